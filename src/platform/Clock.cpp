#include "platform/Clock.h"

#include "platform/EndSignals.h"

#include <QTimer>
#include <chrono>

namespace kk {

namespace {
Clock* gClock = nullptr;
} // namespace

Clock& clock() {
    if (gClock == nullptr) {
        static RealClock fallback;
        gClock = &fallback;
    }
    return *gClock;
}

void setClock(Clock* c) {
    gClock = c;
}

// ---- RealClock ----------------------------------------------------------------------------------

struct RealClock::Impl {
    int nextId = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> timers;
};

RealClock::RealClock() : impl_(std::make_unique<Impl>()) {}
RealClock::~RealClock() = default;

std::int64_t RealClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::sleep(int ms) {
    // An end signal cuts the pause short and ends the program from here: nothing else would
    // notice it while the thread blocks.
    if (ms > 0 && waitForEndSignal(ms)) endFromWait();
}

Clock::TimerId RealClock::startTimer(int intervalMs, std::function<void()> tick) {
    const TimerId id = impl_->nextId++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    // QTimer coalesces the ticks missed while the thread was blocked into one.
    QObject::connect(timer.get(), &QTimer::timeout, [fn = std::move(tick)] { fn(); });
    timer->start();
    impl_->timers[id] = std::move(timer);
    return id;
}

void RealClock::stopTimer(TimerId id) {
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end()) return;
    it->second->stop();
    // The timer may be stopped from inside its own tick: let Qt delete it afterwards.
    it->second.release()->deleteLater();
    impl_->timers.erase(it);
}

// ---- VirtualClock -------------------------------------------------------------------------------

void VirtualClock::sleep(int ms) {
    if (ms <= 0) return;
    now_ += ms;
    slept_ += ms;
}

Clock::TimerId VirtualClock::startTimer(int intervalMs, std::function<void()> tick) {
    const TimerId id = nextId_++;
    const int interval = intervalMs > 0 ? intervalMs : 1;
    timers_[id] = Timer{interval, now_ + interval, std::make_shared<std::function<void()>>(std::move(tick))};
    return id;
}

void VirtualClock::stopTimer(TimerId id) {
    timers_.erase(id);
}

bool VirtualClock::fireOneDue(std::int64_t until) {
    auto earliest = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.due <= until && (earliest == timers_.end() || it->second.due < earliest->second.due))
            earliest = it;
    }
    if (earliest == timers_.end()) return false;
    if (earliest->second.due > now_) now_ = earliest->second.due;
    // One tick, however many intervals were missed; the next one is an interval from now.
    earliest->second.due = now_ + earliest->second.interval;
    const auto tick = earliest->second.tick; // keeps the handler alive if it stops its own timer
    (*tick)();
    return true;
}

void VirtualClock::advance(int ms) {
    const std::int64_t until = now_ + (ms > 0 ? ms : 0);
    while (fireOneDue(until)) {
    }
    if (now_ < until) now_ = until;
}

void VirtualClock::deliverDue() {
    const std::int64_t until = now_;
    while (fireOneDue(until)) {
    }
}

} // namespace kk
