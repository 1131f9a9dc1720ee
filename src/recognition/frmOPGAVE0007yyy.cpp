#include "recognition/frmOPGAVE0007yyy.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kChoosingInstruction = "geluiden\\opk01.wav";

} // namespace

FrmOPGAVE0007yyy& frmOPGAVE0007yyy() {
    return Forms::instance().get<FrmOPGAVE0007yyy>();
}

FrmOPGAVE0007yyy::FrmOPGAVE0007yyy() : ExerciseScreen("frmOPGAVE0007yyy", true) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0007yyy::Form_Load() {
    control("Label1").setVisible(true);
    refresh();
    // In the background: the screen comes up while it speaks.
    playSound(kChoosingInstruction, 1);
    gInstruction = 1;
}

void FrmOPGAVE0007yyy::picOEFNR_Click() {
    playSound(kChoosingInstruction, 3);
}

} // namespace kk
