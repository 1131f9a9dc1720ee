/*
 * Writes measured samples to standard output and reads the process's peak resident set from
 * Linux's /proc text.
 */
#include "BenchOutput.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace kk::bench {

void emitSample(std::string_view figure, double value) {
    std::printf("KKBENCH %.*s %.4f\n", static_cast<int>(figure.size()), figure.data(), value);
    // Flushed per sample, so lines already measured are not lost in the buffer if the process
    // later crashes.
    std::fflush(stdout);
}

double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        // "VmHWM:    123456 kB"
        const double kb = std::stod(line.substr(6));
        // The kernel's kB are units of 1024 bytes: 123456 gives 120.5625.
        return kb / 1024.0;
    }
    return -1.0;
}

} // namespace kk::bench
