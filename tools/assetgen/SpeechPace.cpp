#include "SpeechPace.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kk::assetgen {

int syllableCount(const QString& separatedPhonemes) {
    static const QRegularExpression between(QString(R"([\s%1]+)").arg(QChar(kPhonemeSeparator)));
    int count = 0;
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
    const std::size_t frame = static_cast<std::size_t>(sampleRate) / 100;
    if (frame == 0 || samples.size() < frame) return 0.0;
    std::vector<double> energy;
    for (std::size_t at = 0; at + frame <= samples.size(); at += frame) {
        double sum = 0;
        for (std::size_t i = at; i < at + frame; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        energy.push_back(sum / static_cast<double>(frame));
    }
    const double loudest = *std::max_element(energy.begin(), energy.end());
    if (loudest <= 0) return 0.0;
    const double threshold = loudest * std::pow(10.0, -35.0 / 10.0);
    const auto first = std::find_if(energy.begin(), energy.end(), [&](double e) { return e > threshold; });
    const auto last = std::find_if(energy.rbegin(), energy.rend(), [&](double e) { return e > threshold; });
    const auto frames = static_cast<double>(std::distance(first, last.base()));
    return frames * static_cast<double>(frame) / sampleRate;
}

} // namespace kk::assetgen
