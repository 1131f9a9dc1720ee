#pragma once
// How fast speech goes, measured the same way by the generator (which fits each spoken file to one
// pace) and by the tests (which check the files it wrote): syllables per second of sound.
//   syllables: the vowels in espeak-ng's phoneme output (one per syllable nucleus; a diphthong is
//              one phoneme), so a word spoken with a syllable too many counts one more;
//   seconds:   from the first to the last 10 ms frame that sounds (louder than 35 dB below the
//              loudest frame), pauses between words and sentences included, silence at the ends not.

#include <QString>
#include <vector>

namespace kk::assetgen {

// espeak-ng writes this between the phonemes of a word when asked to separate them.
inline constexpr char16_t kPhonemeSeparator = u'\u00B7';

// The vowels among phonemes separated by kPhonemeSeparator (and words by blanks and line breaks).
int syllableCount(const QString& separatedPhonemes);

// The phonemes as `espeak-ng -x` prints them: separators removed.
QString joinedPhonemes(const QString& separatedPhonemes);

double soundingSeconds(const std::vector<float>& samples, int sampleRate);

// The longest silence (by the same measure) between the first and the last sound, in seconds.
double longestPause(const std::vector<float>& samples, int sampleRate);

} // namespace kk::assetgen
