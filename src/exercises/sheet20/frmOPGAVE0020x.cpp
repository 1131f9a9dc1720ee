#include "exercises/sheet20/frmOPGAVE0020x.h"

#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0020.wav";

} // namespace

FrmOPGAVE0020x& frmOPGAVE0020x() {
    return Forms::instance().get<FrmOPGAVE0020x>();
}

FrmOPGAVE0020x::FrmOPGAVE0020x() : ExerciseScreen("frmOPGAVE0020x", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0020x::Form_Activate() {
    refresh();
    playSound(kInstruction, 3);
}

void FrmOPGAVE0020x::picOEFNR_Click() {
    playSound(kInstruction, 3);
}

} // namespace kk
