#include "platform/DefaultSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kk {

namespace {

struct Note {
    double startMs;
    double hz;
    double amplitude;
};

// A falling major third (E6, then C6), the second note struck while the first still rings. Each
// note is a sine with a little octave overtone for a bell-like colour, a smooth 6 ms attack (no click)
// and an exponential decay; the whole ends in a short fade so the last sample is silent.
PcmSound synthesize() {
    constexpr double kLengthMs = 250.0;
    constexpr Note kNotes[] = {{0.0, 1318.51, 0.30}, {90.0, 1046.50, 0.34}};
    constexpr double kAttackMs = 6.0;
    constexpr double kDecayPerMs = 1.0 / 45.0;
    constexpr double kFadeMs = 20.0;

    const auto count = static_cast<std::size_t>(kLengthMs * PcmSound::kRate / 1000.0);
    PcmSound sound;
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double ms = static_cast<double>(i) * 1000.0 / PcmSound::kRate;
        double v = 0.0;
        for (const Note& note : kNotes) {
            const double t = ms - note.startMs;
            if (t < 0.0) continue;
            const double rise = t < kAttackMs ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttackMs) : 1.0;
            const double envelope = rise * std::exp(-t * kDecayPerMs);
            const double phase = 2.0 * std::numbers::pi * note.hz * t / 1000.0;
            v += note.amplitude * envelope * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
        }
        v *= std::clamp((kLengthMs - ms) / kFadeMs, 0.0, 1.0);
        const double scaled = std::clamp(v, -1.0, 1.0) * 32767.0;
        sound.samples[i] = static_cast<std::int16_t>(std::lround(scaled));
    }
    return sound;
}

} // namespace

std::shared_ptr<const PcmSound> defaultSound() {
    static const auto sound = std::make_shared<const PcmSound>(synthesize());
    return sound;
}

} // namespace kk
