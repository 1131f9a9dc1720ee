/*
 * Measures speech in two ways: syllables are counted from phoneme text, time from the samples.
 * Both time measures rest on soundingFrames, which marks 10 ms frames as sounding or silent; they
 * then look only between the first and the last sounding frame. For the frames 1 0 0 1 0 the
 * sounding time is 0.04 s and the longest pause 0.02 s.
 */
#include "SpeechPace.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kk::assetgen {

namespace {

// Whether each 10 ms frame sounds: louder than 35 dB below the loudest frame.
std::vector<bool> soundingFrames(const std::vector<float>& samples, int sampleRate) {
    const std::size_t frame = static_cast<std::size_t>(sampleRate) / 100;
    std::vector<double> energy;
    // A rest shorter than a frame at the end is left out; samples shorter than one frame give no
    // frames at all.
    for (std::size_t at = 0; frame > 0 && at + frame <= samples.size(); at += frame) {
        double sum = 0;
        for (std::size_t i = at; i < at + frame; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        energy.push_back(sum / static_cast<double>(frame));
    }
    std::vector<bool> sounding(energy.size(), false);
    if (energy.empty()) return sounding;
    // Energy is a mean of squares, so decibels are divided by 10, not 20: the threshold is about
    // 0.000316 of the loudest frame's energy.
    const double threshold = *std::max_element(energy.begin(), energy.end()) * std::pow(10.0, -35.0 / 10.0);
    for (std::size_t i = 0; i < energy.size(); ++i)
        sounding[i] = energy[i] > threshold && energy[i] > 0;
    return sounding;
}

constexpr double kFrameSeconds = 0.01;

} // namespace

int syllableCount(const QString& separatedPhonemes) {
    static const QRegularExpression between(QString(R"([\s%1]+)").arg(QChar(kPhonemeSeparator)));
    int count = 0;
    // With "·" as separator, "h·'O·k·j·@" counts 2: the O once its stress mark is gone, and the @.
    for (QString ph : separatedPhonemes.split(between, Qt::SkipEmptyParts)) {
        // Stress marks stand before the vowel they belong to.
        while (!ph.isEmpty() && (ph[0] == '\'' || ph[0] == ',' || ph[0] == '%' || ph[0] == '='))
            ph.remove(0, 1);
        // espeak-ng's vowel mnemonics start with a vowel letter, @ (schwa) or a digit (8 = the u
        // of "jurk"); consonants, pauses (_) and marks (! ; : |) do not.
        if (!ph.isEmpty() && QStringLiteral("aeiouyAEIOUVWY@0236789").contains(ph[0])) ++count;
    }
    return count;
}

QString joinedPhonemes(const QString& separatedPhonemes) {
    QString s = separatedPhonemes;
    s.remove(QChar(kPhonemeSeparator));
    return s.trimmed();
}

double soundingSeconds(const std::vector<float>& samples, int sampleRate) {
    const std::vector<bool> sounding = soundingFrames(samples, sampleRate);
    const auto first = std::find(sounding.begin(), sounding.end(), true);
    if (first == sounding.end()) return 0.0;
    // base() of the reverse search is one past the last sounding frame, so the distance counts
    // both end frames.
    const auto last = std::find(sounding.rbegin(), sounding.rend(), true).base();
    return static_cast<double>(std::distance(first, last)) * kFrameSeconds;
}

double longestPause(const std::vector<float>& samples, int sampleRate) {
    const std::vector<bool> sounding = soundingFrames(samples, sampleRate);
    const auto first = std::find(sounding.begin(), sounding.end(), true);
    if (first == sounding.end()) return 0.0;
    const auto last = std::find(sounding.rbegin(), sounding.rend(), true).base();
    std::ptrdiff_t longest = 0, run = 0;
    for (auto it = first; it != last; ++it) {
        // A sounding frame sets the run back to 0, so only silent frames in a row add up.
        run = *it ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return static_cast<double>(longest) * kFrameSeconds;
}

} // namespace kk::assetgen
