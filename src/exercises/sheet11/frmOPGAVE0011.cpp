#include "exercises/sheet11/frmOPGAVE0011.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op11a.wav";

} // namespace

FrmOPGAVE0011& frmOPGAVE0011() {
    return Forms::instance().get<FrmOPGAVE0011>();
}

FrmOPGAVE0011::FrmOPGAVE0011() : ExerciseScreen("frmOPGAVE0011", true) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0011::Form_Load() {
    gStep = 0;
    control("lblOPGAVE", 0).setVisible(true);
}

void FrmOPGAVE0011::Form_Activate() {
    refresh();
    playSound(kInstruction, 2);
}

void FrmOPGAVE0011::picOEFNR_Click() {
    playSound(kInstruction, 1);
}

} // namespace kk
