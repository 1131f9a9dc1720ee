#include "exercises/sheet14/frmOPGAVE0014y.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op14y.wav";
constexpr int kRightPictures = 8;

} // namespace

FrmOPGAVE0014y& frmOPGAVE0014y() {
    return Forms::instance().get<FrmOPGAVE0014y>();
}

FrmOPGAVE0014y::FrmOPGAVE0014y() : ExerciseScreen("frmOPGAVE0014y", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0014y::Form_Load() {
    for (int k = 0; k < kRightPictures; ++k)
        control("Shape1", k).setVisible(true);
    gStep = 0;
}

void FrmOPGAVE0014y::Form_Activate() {
    refresh();
    playSound(kInstruction, 1);
}

void FrmOPGAVE0014y::picOEFNR_Click() {
    playSound(kInstruction, 1);
}

} // namespace kk
