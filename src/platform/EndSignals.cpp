#include "platform/EndSignals.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace kk {

namespace {

std::atomic<int> gSignal{0};
int gPipe[2] = {-1, -1};
std::function<void()> gEndFromWait;

extern "C" void onEndSignal(int sig) {
    const int saved = errno;
    int expected = 0;
    gSignal.compare_exchange_strong(expected, sig);
    if (gPipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto n = ::write(gPipe[1], &byte, 1);
    }
    errno = saved;
}

} // namespace

void catchEndSignals() {
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) gPipe[0] = gPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &action, nullptr);
}

int endSignal() {
    return gSignal.load();
}

int endSignalFd() {
    return gPipe[0];
}

bool waitForEndSignal(int ms) {
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(ms);
    while (endSignal() == 0) {
        const auto left = until - steady_clock::now();
        if (left <= steady_clock::duration::zero()) return false;
        if (gPipe[0] < 0) {
            std::this_thread::sleep_for(left);
            continue;
        }
        // Microsecond timing as a plain sleep has: poll()'s millisecond timeout would cut a pause
        // short or stretch it.
        const auto ns = duration_cast<nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(ns / 1'000'000'000),
                               static_cast<long>(ns % 1'000'000'000)};
        pollfd fd{gPipe[0], POLLIN, 0};
        // The pipe is never drained, so every later wait returns at once too.
        ::ppoll(&fd, 1, &timeout, nullptr);
    }
    return true;
}

void setEndFromWaitAction(std::function<void()> action) {
    gEndFromWait = std::move(action);
}

void endFromWait() {
    if (gEndFromWait) gEndFromWait();
    std::fflush(nullptr);
    passOnEndSignal();
    ::_exit(0);
}

void passOnEndSignal() {
    const int sig = endSignal();
    if (sig == 0 || sig == SIGTERM) return;
    // Leaves by the signal itself, as a program without a handler would.
    std::fflush(nullptr);
    std::signal(sig, SIG_DFL);
    ::raise(sig);
    ::_exit(128 + sig);
}

} // namespace kk
