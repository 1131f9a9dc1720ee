#include "recognition/frmOPGAVE0007xxx.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kChoosingInstruction = "geluiden\\opk01.wav";

} // namespace

FrmOPGAVE0007xxx& frmOPGAVE0007xxx() {
    return Forms::instance().get<FrmOPGAVE0007xxx>();
}

FrmOPGAVE0007xxx::FrmOPGAVE0007xxx() : ExerciseScreen("frmOPGAVE0007xxx", true) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0007xxx::Form_Load() {
    control("Label1").setVisible(true);
    refresh();
    // In the background: the screen comes up while it speaks.
    playSound(kChoosingInstruction, 1);
    gInstruction = 1;
}

void FrmOPGAVE0007xxx::picOEFNR_Click() {
    playSound(kChoosingInstruction, 3);
}

} // namespace kk
