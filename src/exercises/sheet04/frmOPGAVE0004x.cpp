#include "exercises/sheet04/frmOPGAVE0004x.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

namespace kk {

namespace {

constexpr const char* kFirstPrompt = " Klik op Tobbel die met de bal speelt.";
constexpr const char* kInstruction = "geluiden\\b00.wav";
constexpr int kPoses = 16;

} // namespace

FrmOPGAVE0004x& frmOPGAVE0004x() {
    return Forms::instance().get<FrmOPGAVE0004x>();
}

FrmOPGAVE0004x::FrmOPGAVE0004x() : ExerciseScreen("frmOPGAVE0004x", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0004x::Form_Load() {
    gStep = 0;
    label("lblOPGAVE").setCaption(kFirstPrompt);
    for (int k = 0; k < kPoses; ++k)
        control("Shape1", k).setVisible(true);
    control("picEINDE").setVisible(true);
}

void FrmOPGAVE0004x::Form_Activate() {
    refresh();
    playSound(kInstruction, 2);
}

void FrmOPGAVE0004x::picOEFNR_Click() {
    playSound(kInstruction, 3);
}

} // namespace kk
