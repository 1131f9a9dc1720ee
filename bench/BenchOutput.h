#pragma once
// What every benchmark prints: one line per measured sample, "KKBENCH <figure> <value>", on
// standard output, where bench/run.sh collects them; notes and diagnostics go to standard error.
// Times are taken on the steady clock (CLOCK_MONOTONIC on Linux), which is one clock for every
// process, so a parent's timestamp can be compared with its child's.

#include <chrono>
#include <cstdint>
#include <string_view>

namespace kk::bench {

using SteadyTime = std::chrono::steady_clock::time_point;

inline SteadyTime now() {
    return std::chrono::steady_clock::now();
}

inline double msBetween(SteadyTime from, SteadyTime to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Nanoseconds since the steady clock's epoch: a timestamp that can be passed to a child process.
inline std::int64_t steadyNs(SteadyTime t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

inline SteadyTime fromSteadyNs(std::int64_t ns) {
    return SteadyTime(std::chrono::duration_cast<SteadyTime::duration>(std::chrono::nanoseconds(ns)));
}

void emitSample(std::string_view figure, double value);

// The peak resident set of this process so far (VmHWM), in MiB; negative when it cannot be read.
double peakResidentMb();

} // namespace kk::bench
