#include "exercises/sheet24/frmOPGAVE0024.h"

#include "app/SharedState.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/controls/Label.h"

#include <array>
#include <string>

namespace kk {

namespace {

// The first question of each variant's set.
constexpr std::array<const char*, 3> kFirstQuestions = {
    " Kinderen zwemmen graag in het... ",
    " Als papa schildert, dopt hij de borstel in...",
    " Waar zit de vis? ",
};

// The question sound of variant v and question q is "k", v, q.
std::string questionSound(int variant, int question) {
    return "k" + std::to_string(variant) + std::to_string(question);
}

} // namespace

FrmOPGAVE0024& frmOPGAVE0024() { return Forms::instance().get<FrmOPGAVE0024>(); }

FrmOPGAVE0024::FrmOPGAVE0024() : ExerciseScreen("frmOPGAVE0024", false) {
    onClick("picOEFNR", [this](int) { picOEFNR_Click(); });
}

void FrmOPGAVE0024::Form_Load() {
    gStep = 0;
    Label& question = label("lblOPGAVE");
    question.setCaption(kFirstQuestions.at(static_cast<std::size_t>(gVariant)));
    question.setVisible(true);
}

void FrmOPGAVE0024::Form_Activate() {
    refresh();
    gSoundName = questionSound(gVariant, 0) + ".wav";
    playSound("geluiden\\" + gSoundName, 2);
}

void FrmOPGAVE0024::picOEFNR_Click() {
    gSoundName = questionSound(gVariant, 0);
    playSound("geluiden\\" + gSoundName + ".wav", 1);
}

} // namespace kk
