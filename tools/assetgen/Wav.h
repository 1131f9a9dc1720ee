#pragma once
// Mono 16-bit PCM WAV files, and the loudness rule every sound follows.

#include <QString>
#include <vector>

namespace kk::assetgen {

inline constexpr int kSampleRate = 22050;

// Scales to one loudness (RMS of the sounding part) and keeps every peak below full scale with a
// soft limiter, so that no sound is clipped; short fades at both ends avoid clicks.
void normalise(std::vector<float>& samples, double targetRms);

void writeWav(const QString& path, const std::vector<float>& samples, int sampleRate = kSampleRate);

} // namespace kk::assetgen
