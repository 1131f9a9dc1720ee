#pragma once
#include "platform/Clock.h"
#include "platform/Control.h"

namespace kk {

// Ticks every `interval` ms while enabled and its form is loaded; ticks go through the clock.
class Timer final : public Control {
  public:
    Timer(Form& form, const ControlSpec& entry);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    [[nodiscard]] int interval() const { return interval_; }
    void setInterval(int ms);
    [[nodiscard]] bool timerEnabled() const { return running_ != 0 || wantRunning_; }
    void setTimerEnabled(bool on);
    [[nodiscard]] bool takesClickAt(QPointF) const override { return false; }
    void paint(QPainter&, const Mapper&) const override {}
    void loaded() override;

  private:
    void restart();
    int interval_;
    bool wantRunning_;
    bool isLoaded_ = false;
    Clock::TimerId running_ = 0;
};

} // namespace kk
