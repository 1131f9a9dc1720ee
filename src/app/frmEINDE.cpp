#include "app/frmEINDE.h"

#include "platform/Forms.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Timer.h"

namespace kk {

namespace {
constexpr int kLastTick = 60;
const ScreenRegistration kScreen{"frmEINDE", 0, {}, makeForm<FrmEINDE>};
} // namespace

FrmEINDE& frmEINDE() {
    return Forms::instance().get<FrmEINDE>(kScreen.name());
}

FrmEINDE::FrmEINDE() : Form("frmEINDE") {
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void FrmEINDE::Form_Load() {
    pictureBox("Picture1").setPicture(pictureBox("Picture2").picture());
    refresh();
    timer("Timer1").setTimerEnabled(true);
    // Played to its end before the screen is made visible: the tune is heard over the start page,
    // and the tick that falls due meanwhile comes once, after the screen has appeared.
    playSound("geluiden\\tune3.wav", SND_NODEFAULT);
}

void FrmEINDE::Timer1_Timer() {
    ++mTicks;
    if (mTicks == kLastTick) {
        timer("Timer1").setTimerEnabled(false);
        Forms::instance().endProgram(); // every window goes; no unload handler runs
        return;
    }
    PictureBox& shown = pictureBox("Picture1");
    const QImage& frame1 = pictureBox("Picture2").picture();
    const QImage& frame2 = pictureBox("Picture3").picture();
    shown.setPicture(shown.picture() == frame2 ? frame1 : frame2);
}

} // namespace kk
