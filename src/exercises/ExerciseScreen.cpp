#include "exercises/ExerciseScreen.h"

#include "app/frmSTART0001.h"

namespace kk {

ExerciseScreen::ExerciseScreen(std::string formName, bool returnsOnClose)
    : Form(std::move(formName)), returnsOnClose_(returnsOnClose) {
    onClick("picEINDE", [this](int) { returnToChooser(); });
}

void ExerciseScreen::returnToChooser() {
    unload();
    frmSTART0001().show();
}

void ExerciseScreen::unloadWithoutReturn() {
    skipReturn_ = true;
    unload();
    skipReturn_ = false;
}

void ExerciseScreen::Form_Unload(int& /*cancel*/) {
    if (!returnsOnClose_ || skipReturn_) return;
    // Started by the finish picture, the unload asked for here does nothing (the screen is
    // already being unloaded) and the chooser is shown twice, which changes nothing.
    unload();
    frmSTART0001().show();
}

} // namespace kk
