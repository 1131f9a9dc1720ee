#include "exercises/sheet02/frmOPGAVE0002x.h"

#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0001c.wav";
constexpr int kPhase1Items = 8;

} // namespace

FrmOPGAVE0002x& frmOPGAVE0002x() {
    return Forms::instance().get<FrmOPGAVE0002x>();
}

FrmOPGAVE0002x::FrmOPGAVE0002x() : ExerciseScreen("frmOPGAVE0002x", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0002x::Form_Load() {
    control("lblOPGAVE", 0).setVisible(true);
    for (int k = 0; k < kPhase1Items; ++k)
        control("Shape1", k).setVisible(true);
    control("picEINDE").setVisible(true);
}

void FrmOPGAVE0002x::Form_Activate() {
    refresh();
    playSound(kInstruction, 2);
}

void FrmOPGAVE0002x::picOEFNR_Click() {
    playSound(kInstruction, 2);
}

} // namespace kk
