/*
 * Runs a quiz of four questions over twelve pictures, with gVariant choosing the question set and
 * gStep holding the open question. The set-up copies the set's texts and key, after which each
 * click is compared with the key field for gStep. A right click uncovers the coloured copy,
 * advances gStep and then updates the caption, the speech and the row frame from the new value.
 * After the fourth answer gStep is 4, which closes the quiz until the set-up runs again.
 */
#include "exercises/sheet24/frmOPGAVE0024.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

namespace kk {

namespace {

constexpr int kQuestions = 4;
constexpr int kPictures = 12;

// The key holds three characters per question, two digits and a space. In "02 04 06 11 " question
// 2 is answered by picture 6, the first of row 2 (pictures 6 to 8).
struct QuestionSet {
    std::array<const char*, kQuestions> texts;
    const char* key;
};

// Question q of every set is answered by a picture of row q.
constexpr std::array<QuestionSet, 3> kSets = {{
    {{" Kinderen zwemmen graag in het... ", " Vooraleer ze in het water mogen, moeten ze onder...",
      " Selinde en Korvan spelen met een...", " Onze tweeling springt graag van de..."},
     "02 04 06 11 "},
    {{" Als papa schildert, dopt hij de borstel in...", " Als het regent, blijf je droog onder...",
      " Met Pasen zoeken we naar een...", " Met veel stenen bouw je een..."},
     "01 03 07 09 "},
    {{" Waar zit de vis? ", " Wat staat er in het bos?", " Dit is heel gezond.",
      " Wat heb je nodig om ergens op te klimmen?"},
     "00 05 08 10 "},
}};

constexpr const char* kRightSound = "geluiden\\glijfluit.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

const ScreenRegistration kScreen{"frmOPGAVE0024", 24, {0, 1, 2}, makeForm<FrmOPGAVE0024>};

} // namespace

FrmOPGAVE0024& frmOPGAVE0024() {
    return Forms::instance().get<FrmOPGAVE0024>(kScreen.name());
}

FrmOPGAVE0024::FrmOPGAVE0024() : ExerciseScreen("frmOPGAVE0024", false) {
    onClick("lblMASK", [this](int index) { lblMASK_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0024::Form_Load() {
    const QuestionSet& set = kSets.at(static_cast<std::size_t>(gVariant));
    // gVariant must be 0 to 2; at() throws for anything else.
    for (std::size_t q = 0; q < set.texts.size(); ++q)
        gTexts[q] = set.texts[q];
    mKey = set.key;
    for (int k = 0; k < kPictures; ++k) {
        control("picKLEUR", k).setVisible(false);
        const Control& picture = control("picWIT", k);
        control("lblMASK", k).move(0, 0, picture.width(), picture.height());
    }
    gStep = 0;
    mRowTops = {0, 1860, 3690, 5550};
    Label& question = label("lblOPGAVE");
    question.setCaption(gTexts[0]);
    question.setVisible(true);
}

void FrmOPGAVE0024::Form_Activate() {
    refresh();
    // Always the first question, whichever is open, and the screen waits until it is spoken.
    gSoundName = "k" + std::to_string(gVariant) + "0.wav";
    playSound("geluiden\\" + gSoundName, 2);
}

void FrmOPGAVE0024::speakOpenQuestion() {
    // Variant 1 with question 2 open gives k12. The extension is added only in the play call, so
    // gSoundName is left without it here, whereas the activation stores the full name.
    gSoundName = "k" + std::to_string(gVariant) + std::to_string(gStep);
    playSound("geluiden\\" + gSoundName + ".wav", 1);
}

void FrmOPGAVE0024::lblMASK_Click(int index) {
    // Once all four are answered no picture is expected any more.
    const bool open = gStep >= 0 && gStep < kQuestions;
    // The open test comes first so that the key is not read at field 4, past its end, when gStep
    // is 4.
    if (!open || index != progress::answerField(mKey, gStep, 3)) {
        playSound(kWrongSound, 1);
        return;
    }
    const Control& picture = control("picWIT", index);
    Control& coloured = control("picKLEUR", index);
    // The coloured copy takes over the place and size of the white picture just before it is
    // shown, so its own layout position does not matter.
    coloured.move(picture.left(), picture.top(), picture.width(), picture.height());
    coloured.setVisible(true);
    coloured.refresh(); // seen while the right-answer sound plays
    playSound(kRightSound, 2);
    // Advanced before the caption, sound and frame below, which all index by the new question.
    gStep = static_cast<std::int16_t>(gStep + 1);

    if (gStep < kQuestions) {
        label("lblOPGAVE").setCaption(gTexts[static_cast<std::size_t>(gStep)]);
        speakOpenQuestion();
        control("Shape1").setTop(mRowTops[static_cast<std::size_t>(gStep)]);
        return;
    }
    // With gStep at 4 a replay would ask for a fifth question's sound, so the pictogram is
    // switched off.
    control("picOEFNR").setEnabled(false);
    Label& question = label("lblOPGAVE");
    question.setCaption("");
    question.setVisible(false);
    control("fraTITELS").refresh();
    playSound(kDoneSound, 1); // the row frame stays round the last row
}

void FrmOPGAVE0024::picOEFNR_Click() {
    speakOpenQuestion();
}

} // namespace kk
