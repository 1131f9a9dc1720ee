#pragma once
// Reads RIFF/WAVE sounds into the device's format (PcmSound: mono, 16-bit, 44100 Hz).
//
// Accepted: PCM 8-bit unsigned and 16-, 24-, 32-bit signed, 32-bit float, plain or as
// WAVE_FORMAT_EXTENSIBLE; 1 to 8 channels (mixed down to mono); any rate from 1 to 384000 Hz
// (resampled linearly). A data chunk cut short by the end of the file plays what is there. Anything
// else, or anything malformed, gives an error text instead of a sound; no input can make the
// decoder read outside the bytes it was given.

#include "platform/PcmSound.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace kk {

struct WavResult {
    std::optional<PcmSound> sound; // set on success
    std::string error;             // why there is no sound, e.g. "not a WAV file"

    [[nodiscard]] bool ok() const { return sound.has_value(); }
};

WavResult decodeWav(std::span<const std::uint8_t> bytes);
WavResult loadWavFile(const std::filesystem::path& file);

} // namespace kk
