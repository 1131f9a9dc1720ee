#include "exercises/sheet11/frmOPGAVE0011x.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

namespace kk {

namespace {

constexpr const char* kFirstText = " Klik op twee gelijke tenten.";
constexpr const char* kInstruction = "geluiden\\op0011xa.wav";

} // namespace

FrmOPGAVE0011x& frmOPGAVE0011x() {
    return Forms::instance().get<FrmOPGAVE0011x>();
}

FrmOPGAVE0011x::FrmOPGAVE0011x() : ExerciseScreen("frmOPGAVE0011x", true) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0011x::Form_Load() {
    Label& instruction = label("lblOPDRACHT");
    instruction.setCaption(kFirstText);
    instruction.setVisible(true);
    control("picEINDE").setVisible(false);
    gStep = 0;
}

void FrmOPGAVE0011x::Form_Activate() {
    refresh();
    playSound(kInstruction, 1);
}

void FrmOPGAVE0011x::picOEFNR_Click() {
    playSound(kInstruction, 1);
}

} // namespace kk
