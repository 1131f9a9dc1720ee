#include "exercises/sheet20/frmOPGAVE0020y.h"

#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0020.wav";

} // namespace

FrmOPGAVE0020y& frmOPGAVE0020y() {
    return Forms::instance().get<FrmOPGAVE0020y>();
}

FrmOPGAVE0020y::FrmOPGAVE0020y() : ExerciseScreen("frmOPGAVE0020y", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0020y::Form_Activate() {
    refresh();
    playSound(kInstruction, 3);
}

void FrmOPGAVE0020y::picOEFNR_Click() {
    playSound(kInstruction, 3);
}

} // namespace kk
