#include "exercises/sheet17/frmOPGAVE0017x.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0017x.wav";
constexpr int kFirstKind = 4;

} // namespace

FrmOPGAVE0017x& frmOPGAVE0017x() {
    return Forms::instance().get<FrmOPGAVE0017x>();
}

FrmOPGAVE0017x::FrmOPGAVE0017x() : ExerciseScreen("frmOPGAVE0017x", true) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0017x::Form_Load() {
    gStep = 0;
    control("lblOPGAVE", 0).setVisible(true);
    for (int k = 0; k < kFirstKind; ++k)
        control("Shape1", k).setVisible(true);
}

void FrmOPGAVE0017x::Form_Activate() {
    refresh();
    playSound(kInstruction, 1);
}

void FrmOPGAVE0017x::picOEFNR_Click() {
    playSound(kInstruction, 3);
}

} // namespace kk
