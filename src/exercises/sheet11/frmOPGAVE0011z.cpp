#include "exercises/sheet11/frmOPGAVE0011z.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

namespace kk {

namespace {

constexpr const char* kFirstText = " Klik op twee gelijke bootjes.";
constexpr const char* kInstruction = "geluiden\\op0011xg.wav";

} // namespace

FrmOPGAVE0011z& frmOPGAVE0011z() {
    return Forms::instance().get<FrmOPGAVE0011z>();
}

FrmOPGAVE0011z::FrmOPGAVE0011z() : ExerciseScreen("frmOPGAVE0011z", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0011z::Form_Load() {
    Label& instruction = label("lblOPDRACHT");
    instruction.setCaption(kFirstText);
    instruction.setVisible(true);
    gStep = 0;
}

void FrmOPGAVE0011z::Form_Activate() {
    refresh();
    playSound(kInstruction, 2);
}

void FrmOPGAVE0011z::picOEFNR_Click() {
    playSound(kInstruction, 1);
}

} // namespace kk
