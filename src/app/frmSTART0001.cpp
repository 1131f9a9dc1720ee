#include "app/frmSTART0001.h"

#include "app/SharedState.h"
#include "app/frmOPSTART.h"
#include "exercises/ExerciseRouting.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/controls/Timer.h"

#include <cstdint>

namespace kk {

namespace {
constexpr int kBackToStart = 3;
}

FrmSTART0001& frmSTART0001() {
    return Forms::instance().get<FrmSTART0001>();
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
