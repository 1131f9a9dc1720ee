#include "exercises/sheet17/frmOPGAVE0017.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0017.wav";
constexpr int kFirstKind = 4;

} // namespace

FrmOPGAVE0017& frmOPGAVE0017() {
    return Forms::instance().get<FrmOPGAVE0017>();
}

FrmOPGAVE0017::FrmOPGAVE0017() : ExerciseScreen("frmOPGAVE0017", true) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0017::Form_Load() {
    gStep = 0;
    control("lblOPGAVE", 0).setVisible(true);
    for (int k = 0; k < kFirstKind; ++k)
        control("Shape1", k).setVisible(true);
}

void FrmOPGAVE0017::Form_Activate() {
    refresh();
    playSound(kInstruction, 3);
}

void FrmOPGAVE0017::picOEFNR_Click() {
    playSound(kInstruction, 3);
}

} // namespace kk
