#include "exercises/sheet11/frmOPGAVE0011x.h"

#include "app/SharedState.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"

namespace kk {

namespace {

const TwoPairsScreen::Words kWords = {
    {" Klik op twee gelijke tenten.", " Zoek nog twee gelijke tenten.", " Klik op Tobbel."},
    {"geluiden\\op0011xa.wav", "geluiden\\op0011xb.wav", "geluiden\\op0011xc.wav"},
    1,
};

// Where the set-up puts Tobbel, and where his walk ends: in front of the big tent's opening.
constexpr float kStartLeft = 180, kStartTop = 7350;
constexpr float kGoalLeft = 4500, kGoalTop = 7320;
constexpr int kWalkSteps = 100, kWalkPauseMs = 50;
// Crawling in: he gets narrower from the nose while his tail end moves on, so that his back
// edge stays where it is.
constexpr int kCrawlSteps = 39, kCrawlPauseMs = 20;
constexpr float kCrawlStep = 36;

constexpr const char* kTobbelSound = "geluiden\\tobbel.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

const ScreenRegistration kScreen{"frmOPGAVE0011x", 11, {1}, makeForm<FrmOPGAVE0011x>};

} // namespace

FrmOPGAVE0011x& frmOPGAVE0011x() {
    return Forms::instance().get<FrmOPGAVE0011x>(kScreen.name());
}

FrmOPGAVE0011x::FrmOPGAVE0011x() : TwoPairsScreen("frmOPGAVE0011x", true, kWords) {
    onClick("imgTOBBEL", [this](int) { imgTOBBEL_Click(); });
}

void FrmOPGAVE0011x::loadOwnParts() {
    Control& tobbel = control("imgTOBBEL");
    tobbel.move(kStartLeft, kStartTop);
    tobbel.setVisible(true);
    control("picEINDE").setVisible(false);
}

void FrmOPGAVE0011x::imgTOBBEL_Click() {
    // Only once both pairs are found: that is when the screen asks for Tobbel. Afterwards he is
    // inside the tent, hidden, and takes no click.
    if (!bothPairsFound()) return;
    clearForTheEnd();
    playSound(kTobbelSound, 3);

    Control& tobbel = control("imgTOBBEL");
    const float fromLeft = tobbel.left(), fromTop = tobbel.top();
    const float dx = (kGoalLeft - fromLeft) / kWalkSteps;
    const float dy = (fromTop - kGoalTop) / kWalkSteps;
    for (int i = 1; i <= kWalkSteps; ++i) {
        // Counted from the start, so that the last step lands on the goal.
        tobbel.move(fromLeft + dx * static_cast<float>(i), fromTop - dy * static_cast<float>(i));
        frame(kWalkPauseMs);
    }
    for (int i = 0; i < kCrawlSteps; ++i) {
        tobbel.move(tobbel.left() + kCrawlStep, tobbel.top(), tobbel.width() - kCrawlStep, tobbel.height());
        frame(kCrawlPauseMs);
    }
    tobbel.setVisible(false);
    frame(1000);

    control("picEINDE").setVisible(true);
    gStep = 2;
    refresh();
    playSound(kDoneSound, 1);
    kk::Sleep(1000);
}

} // namespace kk
