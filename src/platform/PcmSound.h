#pragma once
// A decoded sound ready for the output device: mono, 16-bit, at the one rate the device runs at.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kk {

struct PcmSound {
    static constexpr int kRate = 44100;

    std::vector<std::int16_t> samples;

    // Rounded up, so that a wait of this length never ends before the last sample.
    [[nodiscard]] int durationMs() const {
        const auto n = static_cast<std::int64_t>(samples.size());
        return static_cast<int>((n * 1000 + kRate - 1) / kRate);
    }
};

} // namespace kk
