#include "app/frmSTART0001.h"

#include "app/OpenedFromChooser.h"
#include "app/SharedState.h"
#include "app/frmOPSTART.h"
#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Timer.h"

#include <cstdint>

namespace kk {

namespace {
constexpr int kBackToStart = 3;
const ScreenRegistration kScreen{"frmSTART0001", 0, {}, makeForm<FrmSTART0001>};
} // namespace

FrmSTART0001& frmSTART0001() {
    return Forms::instance().get<FrmSTART0001>(kScreen.name());
}

FrmSTART0001::FrmSTART0001() : Form("frmSTART0001") {
    onTimer("Timer1", [this] { Timer1_Timer(); });
    onClick("cmdSOORT", [this](int index) { cmdSOORT_Click(index); });
}

void FrmSTART0001::Form_Load() {
    // The tune comes from the timer, so it starts only after the start page's handler that
    // loaded the chooser has returned and the chooser is on screen.
    timer("Timer1").setTimerEnabled(true);
}

void FrmSTART0001::Timer1_Timer() {
    // Played to its end: the thread is blocked, so no second tick comes before the timer is off.
    playSound("geluiden\\tune1.wav", SND_NODEFAULT);
    timer("Timer1").setTimerEnabled(false);
}

Form* exerciseScreenFor(int sheet, int variant) {
    if (sheet < 1 || sheet > static_cast<int>(kSheetNumbers.size())) return nullptr;
    const ScreenEntry* entry = screenForSheet(kSheetNumbers[static_cast<std::size_t>(sheet - 1)], variant);
    return entry != nullptr ? &entry->form() : nullptr;
}

void openExercise(int sheet, int variant) {
    Form* screen = exerciseScreenFor(sheet, variant);
    if (screen == nullptr) return;
    // The screens keep their progress in the shared variables, which the next set-up overwrites, so
    // a screen still loaded (the chooser was brought to the front by the window system) cannot
    // play on. It goes, without bringing the chooser back; the screen asked for, even when it is
    // that one, then starts afresh with the sheet and variant chosen now.
    for (Form* loaded : Forms::instance().loaded())
        if (auto* opened = dynamic_cast<OpenedFromChooser*>(loaded)) opened->unloadWithoutReturn();
    screen->show();
}

void FrmSTART0001::cmdSOORT_Click(int index) {
    if (index == kBackToStart) {
        unload();
        frmOPSTART().show();
        return; // gVariant keeps its value
    }
    gVariant = static_cast<std::int16_t>(index);
    openExercise(gSheet, index);
}

} // namespace kk
