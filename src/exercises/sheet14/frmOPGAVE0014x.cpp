#include "exercises/sheet14/frmOPGAVE0014x.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op14x.wav";
constexpr int kRightPictures = 5;

} // namespace

FrmOPGAVE0014x& frmOPGAVE0014x() {
    return Forms::instance().get<FrmOPGAVE0014x>();
}

FrmOPGAVE0014x::FrmOPGAVE0014x() : ExerciseScreen("frmOPGAVE0014x", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0014x::Form_Load() {
    for (int k = 0; k < kRightPictures; ++k)
        control("Shape1", k).setVisible(true);
    gStep = 0;
}

void FrmOPGAVE0014x::Form_Activate() {
    refresh();
    playSound(kInstruction, 1);
}

void FrmOPGAVE0014x::picOEFNR_Click() {
    playSound(kInstruction, 1);
}

} // namespace kk
