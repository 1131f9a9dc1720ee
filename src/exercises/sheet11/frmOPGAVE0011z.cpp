#include "exercises/sheet11/frmOPGAVE0011z.h"

#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Image.h"

namespace kk {

namespace {

const TwoPairsScreen::Words kWords = {
    {" Klik op twee gelijke bootjes.", " Zoek nog twee gelijke bootjes.", " Klik op het zandkasteel."},
    {"geluiden\\op0011xg.wav", "geluiden\\op0011xh.wav", "geluiden\\op0011xi.wav"},
    2,
};

constexpr int kGreenBoat = 2;
// Twelve waves, each ten steps up and ten down, every step 41 twips to the right.
constexpr int kWaves = 12, kWaveSteps = 10, kWavePauseMs = 20;
constexpr float kSailStep = 41, kWaveStep = 10;
// Then out of sight behind the right edge: narrower by 89 twips a step, the right edge kept.
constexpr int kNarrowSteps = 19, kNarrowPauseMs = 100;
constexpr float kNarrowStep = 89;

constexpr const char* kSeaSound = "geluiden\\zee.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

const ScreenRegistration kScreen{"frmOPGAVE0011z", 11, {2}, makeForm<FrmOPGAVE0011z>};

} // namespace

FrmOPGAVE0011z& frmOPGAVE0011z() {
    return Forms::instance().get<FrmOPGAVE0011z>(kScreen.name());
}

FrmOPGAVE0011z::FrmOPGAVE0011z() : TwoPairsScreen("frmOPGAVE0011z", false, kWords) {
    onClick("lblMASK", [this](int) { lblMASK_Click(); });
}

void FrmOPGAVE0011z::loadOwnParts() {
    control("picBOOTNORPA").setVisible(false);
}

void FrmOPGAVE0011z::lblMASK_Click() {
    // Only once both pairs are found, and only once: the green boat stays hidden after it has
    // sailed, and the narrowed boat could not be narrowed again.
    if (!bothPairsFound() || !image("imgKLEUR", kGreenBoat).visible()) return;
    clearForTheEnd();
    image("imgKLEUR", kGreenBoat).setVisible(false);
    Control& boat = control("picBOOTNORPA");
    boat.setVisible(true);
    playSound(kSeaSound, 3);

    for (int wave = 0; wave < kWaves; ++wave) {
        for (int i = 0; i < kWaveSteps; ++i) {
            boat.move(boat.left() + kSailStep, boat.top() - kWaveStep);
            frame(kWavePauseMs);
        }
        for (int i = 0; i < kWaveSteps; ++i) {
            boat.move(boat.left() + kSailStep, boat.top() + kWaveStep);
            frame(kWavePauseMs);
        }
    }
    for (int i = 0; i < kNarrowSteps; ++i) {
        boat.move(boat.left() + kNarrowStep, boat.top(), boat.width() - kNarrowStep, boat.height());
        frame(kNarrowPauseMs);
    }
    boat.setVisible(false);
    frame(1000);

    playSound(kDoneSound, 1);
    kk::Sleep(1000);
}

} // namespace kk
