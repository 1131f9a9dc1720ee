#pragma once
// One clock for every wait of the game: pauses, glides, sounds played to their end and timers.
// The real clock blocks the GUI thread for real (no events are handled meanwhile, as the screens
// expect); the virtual clock makes every wait instant while it keeps the time that would have passed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace kk {

class Clock {
  public:
    using TimerId = int;
    virtual ~Clock() = default;

    // Milliseconds on a monotonic scale.
    [[nodiscard]] virtual std::int64_t nowMs() const = 0;
    // Blocks the calling (GUI) thread; handles no events and fires no timers meanwhile.
    virtual void sleep(int ms) = 0;

    // A repeating timer. A tick that falls due while the thread is blocked comes once, afterwards.
    virtual TimerId startTimer(int intervalMs, std::function<void()> tick) = 0;
    virtual void stopTimer(TimerId id) = 0;
};

class RealClock final : public Clock {
  public:
    RealClock();
    ~RealClock() override;
    RealClock(const RealClock&) = delete;
    RealClock& operator=(const RealClock&) = delete;

    [[nodiscard]] std::int64_t nowMs() const override;
    void sleep(int ms) override;
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Time only moves when something waits (sleep) or when a test advances it.
class VirtualClock final : public Clock {
  public:
    [[nodiscard]] std::int64_t nowMs() const override { return now_; }
    void sleep(int ms) override;
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

    // Lets ms of idle time pass, delivering every timer tick that falls due on the way at its time.
    // A tick whose handler blocks pushes the time on; ticks missed meanwhile come once.
    void advance(int ms);
    // Delivers the ticks that are already due (after a blocking handler returned).
    void deliverDue();
    // Total time spent in sleep() since construction or the last reset.
    [[nodiscard]] std::int64_t sleptMs() const { return slept_; }
    void resetSlept() { slept_ = 0; }
    [[nodiscard]] int runningTimers() const { return static_cast<int>(timers_.size()); }

  private:
    struct Timer {
        int interval;
        std::int64_t due;
        std::shared_ptr<std::function<void()>> tick;
    };
    bool fireOneDue(std::int64_t until);
    std::int64_t now_ = 0;
    std::int64_t slept_ = 0;
    int nextId_ = 1;
    std::map<TimerId, Timer> timers_;
};

// The process-wide clock. The program installs a RealClock at start; tests install a VirtualClock.
Clock& clock();
void setClock(Clock* clock);

// The fixed pause of the screens.
inline void Sleep(int ms) {
    clock().sleep(ms);
}

} // namespace kk
