#include "exercises/sheet26/frmOPGAVE0026.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

namespace kk {

namespace {

constexpr const char* kFirstText = "Klik op evenveel hokjes als er ballen zijn.";
constexpr const char* kInstruction = "geluiden\\opq1.wav";

} // namespace

FrmOPGAVE0026& frmOPGAVE0026() {
    return Forms::instance().get<FrmOPGAVE0026>();
}

FrmOPGAVE0026::FrmOPGAVE0026() : ExerciseScreen("frmOPGAVE0026", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0026::Form_Load() {
    control("lblOPDRACHT", 0).setCaption(kFirstText);
    control("Frame2", 0).setVisible(true);
    gStep = 0;
}

void FrmOPGAVE0026::Form_Activate() {
    refresh();
    playSound(kInstruction, 1);
}

void FrmOPGAVE0026::picOEFNR_Click() {
    playSound(kInstruction, 1);
}

} // namespace kk
