/*
 * Raises the form's timer event from a clock timer, with loading and each change of interval or
 * enabling going through restart().
 */
#include "platform/controls/Timer.h"

#include "platform/Form.h"

namespace kk {

Timer::Timer(Form& form, const ControlSpec& entry)
    : Control(form, entry), interval_(entry.interval), wantRunning_(entry.enabled) {
    setVisible(false);
}

Timer::~Timer() {
    // The callback holds this, so it must not outlive the control.
    if (running_ != 0) clock().stopTimer(running_);
}

void Timer::loaded() {
    isLoaded_ = true;
    restart();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::setTimerEnabled(bool on) {
    wantRunning_ = on;
    restart();
}

void Timer::restart() {
    if (running_ != 0) {
        clock().stopTimer(running_);
        running_ = 0;
    }
    // Checked after the stop, so an interval of 0 leaves the timer stopped.
    if (!isLoaded_ || !wantRunning_ || interval_ <= 0) return;
    running_ = clock().startTimer(interval_, [this] { form().raiseTimer(*this); });
}

} // namespace kk
