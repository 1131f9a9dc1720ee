/*
 * Runs a quiz of three questions over nine pictures, with gVariant choosing the question set and
 * gStep the open question. The set-up lines up the coloured copies and click masks with the
 * pictures and puts the key in gPairs, where each click looks up the expected index. A right click
 * shows the coloured copy, then opens the next question's label and speaks it. On the last
 * question gStep does not advance, so it never leaves the range of the key.
 */
#include "exercises/sheet29/frmOPGAVE0029.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

#include <array>
#include <string>

namespace kk {

namespace {

constexpr int kQuestions = 3;
constexpr int kPictures = 9;
constexpr int kLastQuestion = kQuestions - 1;

// The key has one digit per question, without separators. In "046" question 1 is answered by
// picture 4, in the middle of row 1 (pictures 3 to 5).
struct QuestionSet {
    std::array<const char*, kQuestions> texts;
    const char* key;
};

// Question q of every set is answered by a picture of row q: Selinde, Korvan, Tobbel.
constexpr std::array<QuestionSet, 3> kSets = {{
    {{" Selinde draagt een gestreepte jurk. Klik aan.",
      " Korvan draagt een korte broek en heeft een pet op. Klik aan.",
      " Tobbel heeft een vork en een mes. Zoek hem."},
     "158"},
    {{" Selinde draagt een jurk met bolletjes. Klik aan.",
      " Korvan draagt een korte broek en heeft geen pet op. Klik aan.",
      " Tobbel heeft een vork en een lepel. Zoek hem."},
     "046"},
    {{" Op de jurk van Selinde staan geen strepen en geen bollen. Klik aan.",
      " Korvan draagt een lange broek. Zie je hem?", " Tobbel heeft geen vork. Zoek hem."},
     "237"},
}};

constexpr const char* kRightSound = "geluiden\\glijfluit.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

const ScreenRegistration kScreen{"frmOPGAVE0029", 29, {0, 1, 2}, makeForm<FrmOPGAVE0029>};

} // namespace

FrmOPGAVE0029& frmOPGAVE0029() {
    return Forms::instance().get<FrmOPGAVE0029>(kScreen.name());
}

FrmOPGAVE0029::FrmOPGAVE0029() : ExerciseScreen("frmOPGAVE0029", false) {
    onClick("lblMASK", [this](int index) { lblMASK_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0029::Form_Load() {
    const QuestionSet& set = kSets.at(static_cast<std::size_t>(gVariant));
    for (std::size_t q = 0; q < set.texts.size(); ++q)
        gTexts[q] = set.texts[q];
    // Each variant has its own slot, and the click handler picks it by gVariant again, so the
    // variant must not change between set-up and play.
    gPairs[static_cast<std::size_t>(gVariant)] = set.key;
    for (int k = 0; k < kQuestions; ++k)
        label("lblOPDRACHT", k).setCaption(gTexts[static_cast<std::size_t>(k)]);
    for (int k = 0; k < kPictures; ++k) {
        const Control& picture = control("imgAFB", k);
        Control& coloured = control("imgKLEUR", k);
        // Only the position is copied, so the coloured copy keeps its own size; the mask below
        // takes the picture's size as well, making the whole picture clickable.
        coloured.move(picture.left(), picture.top());
        coloured.setVisible(false);
    }
    for (int k = 0; k < kPictures; ++k) {
        const Control& picture = control("imgAFB", k);
        Label& mask = label("lblMASK", k);
        mask.move(picture.left(), picture.top(), picture.width(), picture.height());
        mask.setTransparent(true);
    }
    for (int k = 0; k < kQuestions; ++k)
        label("lblOPDRACHT", k).setVisible(k == 0);
    gStep = 0;
}

void FrmOPGAVE0029::Form_Activate() {
    refresh();
    // Always the first question, whichever is open; the screen does not wait for it.
    gSoundName = "m" + std::to_string(gVariant) + "0.wav";
    playSound("geluiden\\" + gSoundName, 1);
}

void FrmOPGAVE0029::speakOpenQuestion() {
    // Variant 2 with question 1 open gives m21.wav.
    gSoundName = "m" + std::to_string(gVariant) + std::to_string(gStep) + ".wav";
    playSound("geluiden\\" + gSoundName, 1);
}

void FrmOPGAVE0029::lblMASK_Click(int index) {
    // The field width of 1 must match the one-digit key.
    const int expected = progress::answerField(gPairs[static_cast<std::size_t>(gVariant)], gStep, 1);
    if (index != expected) {
        playSound(kWrongSound, 1);
        return;
    }
    Control& coloured = control("imgKLEUR", index);
    coloured.setVisible(true);
    coloured.refresh(); // seen while the right-answer sound plays
    playSound(kRightSound, 2);

    // Tested before the advance: gStep stays at 2, and a replay after the end still speaks the
    // third question.
    if (gStep == kLastQuestion) {
        // The last question stays open: answering it again repeats the end.
        Sleep(500);
        // Hidden only after the half-second pause, and repainted before the closing sound starts.
        label("lblOPDRACHT", kLastQuestion).setVisible(false);
        refresh();
        playSound(kDoneSound, 1);
        return;
    }
    // Advanced first, since both the label loop and the sound name read the new value; the loop
    // leaves exactly one question visible.
    gStep = static_cast<std::int16_t>(gStep + 1);
    for (int k = 0; k < kQuestions; ++k)
        label("lblOPDRACHT", k).setVisible(k == gStep);
    speakOpenQuestion();
}

void FrmOPGAVE0029::picOEFNR_Click() {
    speakOpenQuestion();
}

} // namespace kk
