#include "exercises/sheet20/frmOPGAVE0020.h"

#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kInstruction = "geluiden\\op0020.wav";

} // namespace

FrmOPGAVE0020& frmOPGAVE0020() {
    return Forms::instance().get<FrmOPGAVE0020>();
}

FrmOPGAVE0020::FrmOPGAVE0020() : ExerciseScreen("frmOPGAVE0020", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0020::Form_Activate() {
    refresh();
    playSound(kInstruction, 3);
}

void FrmOPGAVE0020::picOEFNR_Click() {
    playSound(kInstruction, 3);
}

} // namespace kk
