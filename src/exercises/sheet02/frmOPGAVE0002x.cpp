/*
 * Runs a search game in two phases, where a click on a hit area reveals the coloured copy beneath
 * it. Form_Load sets up phase 1; lblNIET_Click takes its finds and, at the last one, swaps the
 * labels and refills the countdown, after which lblTUIN_Click takes the finds of phase 2. The
 * visible lblOPGAVE label records the phase, mFound records the finds, and the length of the
 * shared gMarks decides how many dots show.
 */
#include "exercises/sheet02/frmOPGAVE0002x.h"

#include "app/SharedState.h"
#include "exercises/ProgressStrings.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

namespace kk {

namespace {

constexpr const char* kPhase1Instruction = "geluiden\\op0001c.wav";
constexpr const char* kPhase2Instruction = "geluiden\\op0001d.wav";
constexpr const char* kPhase1Right = "geluiden\\fade.wav";
constexpr const char* kPhase2Right = "geluiden\\chime.wav";
constexpr const char* kWrongSound = "geluiden\\kikker.wav";
constexpr const char* kDoneSound = "geluiden\\gedaan.wav";

constexpr int kPhase1Items = 8; // lblNIET / imgNIET
constexpr int kPhase2Items = 5; // lblTUIN / imgTUIN
constexpr int kDots = 8;
constexpr int kPauseMs = 2000;

// Makes a hit area transparent and lays it exactly over the coloured copy of the same index.
void layOver(Label& hit, const Control& copy) {
    hit.setTransparent(true);
    hit.setLeft(copy.left());
    hit.setTop(copy.top());
    hit.setSize(copy.width(), copy.height());
}

const ScreenRegistration kScreen{"frmOPGAVE0002x", 2, {1}, makeForm<FrmOPGAVE0002x>};

} // namespace

FrmOPGAVE0002x& frmOPGAVE0002x() {
    return Forms::instance().get<FrmOPGAVE0002x>(kScreen.name());
}

// With false, the base class does nothing in Form_Unload, so closing the window does not call up
// the chooser; the picEINDE handler set up by the base class still does.
FrmOPGAVE0002x::FrmOPGAVE0002x() : ExerciseScreen("frmOPGAVE0002x", false) {
    onClick("lblNIET", [this](int index) { lblNIET_Click(index); });
    onClick("lblTUIN", [this](int index) { lblTUIN_Click(index); });
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0002x::Form_Load() {
    control("lblOPGAVE", 0).setVisible(true);
    control("lblOPGAVE", 1).setVisible(false);
    gBusy = 0;
    mFound[0] = std::string(kPhase1Items, '0');
    mFound[1] = std::string(kPhase2Items, '0');
    for (int i = 0; i < kPhase1Items; ++i) {
        Control& copy = control("imgNIET", i);
        copy.setVisible(false);
        layOver(label("lblNIET", i), copy);
    }
    for (int i = 0; i < kPhase2Items; ++i) {
        Control& copy = control("imgTUIN", i);
        copy.setVisible(false);
        layOver(label("lblTUIN", i), copy);
    }
    for (int k = 0; k < kDots; ++k)
        control("Shape1", k).setVisible(true);
    // Each new find turns one '0' into '1' and takes one character off gMarks, so flags and
    // countdown must start from the same number of items.
    gMarks = progress::countdown(kPhase1Items);
    control("picEINDE").setVisible(true);
}

void FrmOPGAVE0002x::Form_Activate() {
    refresh();
    playSound(kPhase1Instruction, 2);
}

void FrmOPGAVE0002x::picOEFNR_Click() {
    if (control("lblOPGAVE", 0).visible()) playSound(kPhase1Instruction, 2);
    if (control("lblOPGAVE", 1).visible()) playSound(kPhase2Instruction, 2);
}

void FrmOPGAVE0002x::updateDots() {
    const int n = progress::remaining(gMarks);
    for (int k = 1; k <= n; ++k) {
        Control& dot = control("Shape1", k - 1);
        dot.setVisible(true);
        dot.refresh();
    }
    // With n = 5, dots 0 to 4 were shown above and 5 to 7 are hidden here; n = 0 hides all eight.
    for (int k = n; k < kDots; ++k) {
        Control& dot = control("Shape1", k);
        dot.setVisible(false);
        dot.refresh();
    }
}

void FrmOPGAVE0002x::lblNIET_Click(int index) {
    // The flags of phase 1 stay '1' after it ends, so later clicks on these areas stop here and
    // cannot shorten the countdown of phase 2.
    if (progress::isFound(mFound[0], index)) return;
    playSound(kPhase1Right, 1);
    control("imgNIET", index).setVisible(true);
    progress::shorten(gMarks);
    updateDots();
    progress::markFound(mFound[0], index);
    if (!progress::noneLeft(mFound[0])) return;

    // The phase change: the last dot is gone, the screen stands still, then phase 2 begins.
    kk::Sleep(kPauseMs);
    gBusy = 0;
    control("lblOPGAVE", 1).setVisible(true);
    control("lblOPGAVE", 0).setVisible(false);
    playSound(kPhase2Instruction, 3);
    // The last updateDots hid all eight dots; the five shown again match the length of the new
    // countdown.
    for (int k = 0; k < kPhase2Items; ++k)
        control("Shape1", k).setVisible(true);
    gMarks = progress::countdown(kPhase2Items);
}

void FrmOPGAVE0002x::lblTUIN_Click(int index) {
    // Tested before the phase: once the game is finished the label is hidden again, and without
    // this test a click would sound the frog.
    if (progress::isFound(mFound[1], index)) return;
    if (!control("lblOPGAVE", 1).visible()) {
        playSound(kWrongSound, 3); // phase 1: these belong on the beach
        return;
    }
    playSound(kPhase2Right, 1);
    control("imgTUIN", index).setVisible(true);
    progress::shorten(gMarks);
    updateDots();
    progress::markFound(mFound[1], index);
    if (!progress::noneLeft(mFound[1])) return;

    gBusy = 0;
    Control& instruction = control("lblOPGAVE", 1);
    instruction.setVisible(false);
    instruction.refresh();
    kk::Sleep(kPauseMs);
    control("fraTITELS").refresh();
    playSound(kDoneSound, 1);
}

} // namespace kk
