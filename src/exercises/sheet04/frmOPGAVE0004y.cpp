#include "exercises/sheet04/frmOPGAVE0004y.h"

#include "app/SharedState.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

#include <array>

namespace kk {

namespace {

// One phase of a walk: equal steps, each moving the picture by (dx, dy) twips in its frame and
// then pausing.
struct WalkPhase {
    int steps;
    float dx, dy;
    int pauseMs;
};

struct Walk {
    const char* mascot;
    float startLeft, startTop;
    std::array<WalkPhase, 2> phases; // up and along the row, then along the row only
};

// Each walk ends just above the right ball: question 0 at 8010, 130 in Frame1 (after 3100 ms of
// pauses), question 1 at 3750, 290 in Frame2 (after 4520 ms).
constexpr std::array<Walk, 2> kWalks = {{
    {"imgTOB1", 510, 1230, {{{20, 90, -55, 60}, {190, 30, 0, 10}}}},
    {"imgTOB2", 9810, 1230, {{{20, -114, -47, 100}, {126, -30, 0, 20}}}},
}};

constexpr std::array<const char*, 2> kInstructions = {"geluiden\\op0002e.wav", "geluiden\\op0002f.wav"};
constexpr std::array<const char*, 2> kBigBalls = {"imgGROTEBAL1", "imgGROTEBAL2"};

constexpr const char* kSniffSound = "geluiden\\snuffel.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

const ScreenRegistration kScreen{"frmOPGAVE0004y", 4, {2}, makeForm<FrmOPGAVE0004y>};

} // namespace

FrmOPGAVE0004y& frmOPGAVE0004y() {
    return Forms::instance().get<FrmOPGAVE0004y>(kScreen.name());
}

FrmOPGAVE0004y::FrmOPGAVE0004y() : ExerciseScreen("frmOPGAVE0004y", true) {
    onClick("lblANTWOORD", [this](int index) { lblANTWOORD_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0004y::Form_Load() {
    gStep = 0;
    for (const char* ball : kBigBalls)
        image(ball).setVisible(false);
    label("Label1", 0).setVisible(true);
    for (const Walk& w : kWalks)
        image(w.mascot).move(w.startLeft, w.startTop);
    control("picEINDE").setVisible(true);
    gInstruction = 0;
}

void FrmOPGAVE0004y::Form_Activate() {
    refresh();
    playSound(kInstructions[0], 2);
}

void FrmOPGAVE0004y::lblANTWOORD_Click(int index) {
    const int k = gStep;
    if (k < 0 || k >= static_cast<int>(kWalks.size())) return; // both answered
    if (index != k) {
        playSound(kWrongSound, 3);
        return;
    }
    const auto q = static_cast<std::size_t>(k);
    playSound(kSniffSound, 3); // goes on while the mascot walks

    // Every step is drawn, so that the child sees the mascot walk to the ball.
    Image& mascot = image(kWalks[q].mascot);
    for (const WalkPhase& phase : kWalks[q].phases) {
        for (int i = 0; i < phase.steps; ++i) {
            mascot.move(mascot.left() + phase.dx, mascot.top() + phase.dy);
            refresh();
            kk::Sleep(phase.pauseMs);
        }
    }

    Image& bigBall = image(kBigBalls[q]);
    bigBall.setVisible(true);
    bigBall.refresh();
    gStep = static_cast<std::int16_t>(k + 1);
    label("Label1", k).setVisible(false);
    if (k == 0) {
        Label& next = label("Label1", 1);
        next.setVisible(true);
        next.refresh();
        playSound(kInstructions[1], 2);
        gInstruction = 1;
    } else {
        refresh();
        playSound(kDoneSound, 2);
    }
}

void FrmOPGAVE0004y::picOEFNR_Click() {
    // After the end gInstruction stays 1: the second question is spoken again.
    if (gInstruction == 0)
        playSound(kInstructions[0], 2);
    else if (gInstruction == 1)
        playSound(kInstructions[1], 2);
}

} // namespace kk
