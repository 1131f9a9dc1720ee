#include "recognition/frmOPGAVE0007zzz.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kChoosingInstruction = "geluiden\\opk01.wav";

} // namespace

FrmOPGAVE0007zzz& frmOPGAVE0007zzz() {
    return Forms::instance().get<FrmOPGAVE0007zzz>();
}

FrmOPGAVE0007zzz::FrmOPGAVE0007zzz() : ExerciseScreen("frmOPGAVE0007zzz", true) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0007zzz::Form_Load() {
    control("Label1").setVisible(true);
    refresh();
    // In the background: the screen comes up while it speaks.
    playSound(kChoosingInstruction, 1);
    gInstruction = 1;
}

void FrmOPGAVE0007zzz::picOEFNR_Click() {
    playSound(kChoosingInstruction, 3);
}

} // namespace kk
