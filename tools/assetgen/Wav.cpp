/*
 * Puts a sound in its final shape and stores it. normalise changes the samples in place, and
 * writeWav turns floats into the bytes of a WAV file. The two share no state, so the caller picks
 * the order.
 */
#include "Wav.h"

#include "Error.h"

#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kk::assetgen {

namespace {

// Low byte first, as WAV wants. Negative values come out as two's complement: -2 gives FE FF.
void put16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Up to 0.75 a sample passes unchanged; above that, tanh bends it towards 0.97 without a kink. A
// sample of 1.0 becomes about 0.93.
float softLimit(float x) {
    constexpr float knee = 0.75f;
    constexpr float room = 0.97f - knee;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    return std::copysign(knee + room * std::tanh((a - knee) / room), x);
}

} // namespace

void normalise(std::vector<float>& s, double targetRms) {
    if (s.empty()) return;
    // Loudness of the part that sounds: ignore near-silence (pauses between words or notes).
    double sum = 0;
    std::size_t count = 0;
    for (float v : s)
        if (std::fabs(v) > 1e-3f) {
            sum += static_cast<double>(v) * v;
            ++count;
        }
    // Pure silence has no loudness, and the division below would be by zero.
    if (count == 0) return;
    const double rms = std::sqrt(sum / static_cast<double>(count));
    const auto gain = static_cast<float>(targetRms / rms);
    for (float& v : s)
        v = softLimit(v * gain);
    // At most 110 samples, 5 ms; a quarter of the length at most, so that the two fades never
    // overlap.
    const std::size_t fade = std::min<std::size_t>(s.size() / 4, kSampleRate / 200);
    for (std::size_t i = 0; i < fade; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= f;
        s[s.size() - 1 - i] *= f;
    }
}

void writeWav(const QString& path, const std::vector<float>& samples, int sampleRate) {
    QByteArray b;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    b.append("RIFF");
    // The 44 header bytes less the first 8, which RIFF does not count.
    put32(b, 36 + dataBytes);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, static_cast<std::uint32_t>(sampleRate));
    put32(b, static_cast<std::uint32_t>(sampleRate * 2));
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, dataBytes);
    b.reserve(b.size() + static_cast<qsizetype>(dataBytes));
    for (float v : samples)
        put16(b, static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    // QSaveFile replaces the old file only on commit, so a failed write leaves that one whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        throw Error(QString("cannot write %1").arg(path));
}

} // namespace kk::assetgen
