/*
 * Runs a counting game of four rounds in which the colour of the boxes is the only record of what
 * the child has marked. Box clicks just toggle colours; nothing is judged until the goal is
 * clicked, when the marked boxes of round gStep are counted into gCount and compared with that
 * round's digit in gAnswers[0]. A wrong count shows a verdict and leaves the round open with its
 * marks intact, so the child can correct them. A right count advances gStep and reveals the next
 * frame, or ends the game after round 3.
 */
#include "exercises/sheet26/frmOPGAVE0026.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"

#include <array>
#include <string>

namespace kk {

namespace {

constexpr int kRounds = 4;
constexpr int kBoxesPerRound = 8;

constexpr std::array<const char*, kRounds> kRoundTexts = {
    "Klik op evenveel hokjes als er ballen zijn.",
    "Klik op evenveel hokjes als er kinderen zijn.",
    "Klik op evenveel hokjes als er meisjes zijn.",
    "Klik op evenveel hokjes als er jongens zijn.",
};
// The expected count of round r is character r: one ball, eight children, three girls, five boys.
constexpr const char* kAnswerKey = "1835";

// A box always turns the colour of its own round, whichever round is being played.
constexpr Color kUnmarked = rgb(0xFF, 0xFF, 0xFF);
constexpr std::array<Color, kRounds> kMarkColours = {rgb(0x00, 0xFF, 0x00), rgb(0x00, 0x00, 0xFF),
                                                     rgb(0xFF, 0xFF, 0x00), rgb(0xFF, 0x00, 0x00)};

constexpr const char* kFirstInstruction = "geluiden\\opq1.wav";
constexpr const char* kBoxSound = "geluiden\\phaser2.wav";
constexpr const char* kGoalSound = "geluiden\\schot.wav";
constexpr const char* kTooManySound = "geluiden\\fq1.wav";
constexpr const char* kTooFewSound = "geluiden\\fq2.wav";
constexpr const char* kRightSound = "geluiden\\fq3.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

constexpr int kVerdictMs = 4000;
constexpr int kNextRoundPauseMs = 2000;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

const ScreenRegistration kScreen{"frmOPGAVE0026", 26, {0, 1, 2}, makeForm<FrmOPGAVE0026>};

} // namespace

FrmOPGAVE0026& frmOPGAVE0026() {
    return Forms::instance().get<FrmOPGAVE0026>(kScreen.name());
}

FrmOPGAVE0026::FrmOPGAVE0026() : ExerciseScreen("frmOPGAVE0026", false) {
    onClick("lblBAL", [this](int index) { lblBAL_Click(index); });
    onClick("lblMASK", [this](int) { lblMASK_Click(); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0026::Form_Load() {
    for (int i = 0; i < kRounds; ++i)
        gTexts[at(i)] = kRoundTexts[at(i)];
    // The check reads the key back from this shared slot, so it must stay intact while the screen
    // is played.
    gAnswers[0] = kAnswerKey;
    for (int i = 0; i < kRounds; ++i)
        control("lblOPDRACHT", i).setCaption(gTexts[at(i)]);
    for (int i = 0; i < kRounds; ++i)
        control("Frame2", i).setVisible(false);
    control("Frame2", 0).setVisible(true);
    gStep = 0;
}

void FrmOPGAVE0026::Form_Activate() {
    refresh();
    playSound(kFirstInstruction, 1);
}

void FrmOPGAVE0026::lblBAL_Click(int index) {
    playSound(kBoxSound, 1);
    Control& box = control("lblBAL", index);
    // Anything but exact white counts as marked, both here and in the count, so a mark colour must
    // never be white. Box 19 belongs to round 19 / 8 = 2 and turns yellow.
    if (box.backColor() == kUnmarked)
        box.setBackColor(kMarkColours[at(index / kBoxesPerRound)]);
    else
        box.setBackColor(kUnmarked);
}

void FrmOPGAVE0026::lblMASK_Click() {
    playSound(kGoalSound, 1);
    const int r = gStep;
    // After the fourth round there is nothing left to judge: the key has no fifth count and
    // there are no boxes beyond the last round's.
    if (r < 0 || r >= kRounds) return;

    // For round 1 this is the digit 8, and the loop below covers boxes 8 to 15. Marks in other
    // rounds' boxes do not affect the result.
    const int expected = progress::answerField(gAnswers[0], r, 1);
    gCount = 0;
    for (int i = kBoxesPerRound * r; i < kBoxesPerRound * (r + 1); ++i)
        if (control("lblBAL", i).backColor() != kUnmarked) ++gCount;

    if (gCount > expected) {
        showVerdict(r, "Te veel!", kTooManySound);
    } else if (gCount < expected) {
        showVerdict(r, "Te weinig!", kTooFewSound);
    } else {
        // Unlike a wrong verdict, this text is not replaced afterwards: the finished round keeps
        // it.
        Control& text = control("lblOPDRACHT", r);
        text.setCaption("Dit is juist!");
        text.refresh();
        playSound(kRightSound, 2);
        // Must precede the instruction, whose file number is gStep + 1: after round 0, gStep
        // becomes 1 and opq2.wav is played.
        gStep = static_cast<std::int16_t>(r + 1);
        if (gStep < kRounds) {
            control("Frame2", gStep).setVisible(true);
            refresh();
            speakRoundInstruction();
            // The instruction plays in the background, so this pause runs while it is being
            // spoken.
            kk::Sleep(kNextRoundPauseMs);
        } else {
            // gStep is now 4, and a replay would ask for opq5.wav, a round that does not exist.
            control("picOEFNR").setEnabled(false);
            playSound(kDoneSound, 1);
        }
    }
}

void FrmOPGAVE0026::showVerdict(int round, const char* text, const char* sound) {
    Control& label = control("lblOPDRACHT", round);
    label.setCaption(text);
    // Repainted before the pause, so that the verdict is on screen during the four seconds.
    label.refresh();
    playSound(sound, 1);
    kk::Sleep(kVerdictMs);
    // The original wording comes from gTexts, which the set-up filled for all four rounds.
    label.setCaption(gTexts[at(round)]);
    label.refresh();
}

void FrmOPGAVE0026::picOEFNR_Click() {
    speakRoundInstruction();
}

void FrmOPGAVE0026::speakRoundInstruction() {
    gSoundName = "opq" + std::to_string(gStep + 1) + ".wav";
    playSound("geluiden\\" + gSoundName, 1);
}

} // namespace kk
