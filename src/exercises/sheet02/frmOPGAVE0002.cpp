#include "exercises/sheet02/frmOPGAVE0002.h"

#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0001.wav";
constexpr int kPhase1Items = 5;

} // namespace

FrmOPGAVE0002& frmOPGAVE0002() {
    return Forms::instance().get<FrmOPGAVE0002>();
}

FrmOPGAVE0002::FrmOPGAVE0002() : ExerciseScreen("frmOPGAVE0002", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0002::Form_Load() {
    control("lblOPGAVE", 0).setVisible(true);
    for (int k = 0; k < kPhase1Items; ++k)
        control("Shape1", k).setVisible(true);
}

void FrmOPGAVE0002::Form_Activate() {
    refresh();
    playSound(kInstruction, 2);
}

void FrmOPGAVE0002::picOEFNR_Click() {
    playSound(kInstruction, 2);
}

} // namespace kk
