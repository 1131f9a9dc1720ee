#include "exercises/sheet29/frmOPGAVE0029.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

#include <array>
#include <string>

namespace kk {

namespace {

// The first question of each variant's set.
constexpr std::array<const char*, 3> kFirstQuestions = {
    " Selinde draagt een gestreepte jurk. Klik aan.",
    " Selinde draagt een jurk met bolletjes. Klik aan.",
    " Op de jurk van Selinde staan geen strepen en geen bollen. Klik aan.",
};

// The question sound of variant v and question q is "m", v, q, ".wav".
std::string questionSound(int variant, int question) {
    return "m" + std::to_string(variant) + std::to_string(question) + ".wav";
}

} // namespace

FrmOPGAVE0029& frmOPGAVE0029() {
    return Forms::instance().get<FrmOPGAVE0029>();
}

FrmOPGAVE0029::FrmOPGAVE0029() : ExerciseScreen("frmOPGAVE0029", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0029::Form_Load() {
    Control& question = control("lblOPDRACHT", 0);
    question.setCaption(kFirstQuestions.at(static_cast<std::size_t>(gVariant)));
    question.setVisible(true);
    gStep = 0;
}

void FrmOPGAVE0029::Form_Activate() {
    refresh();
    gSoundName = questionSound(gVariant, 0);
    playSound("geluiden\\" + gSoundName, 1);
}

void FrmOPGAVE0029::picOEFNR_Click() {
    gSoundName = questionSound(gVariant, 0);
    playSound("geluiden\\" + gSoundName, 1);
}

} // namespace kk
