#pragma once
// Spoken Dutch with libespeak-ng. The library keeps global state, so one Speaker speaks at a
// time; the sound stage gives all speech to one thread.

#include <QString>
#include <vector>

namespace kk::assetgen {

struct VoiceSettings {
    QString voice = "nl";
    int rate = 135;  // words per minute
    int pitch = 60;  // 0..100
    int range = 60;  // 0..100
    int wordGap = 1; // pause between words, in 10 ms
};

class Speaker {
  public:
    explicit Speaker(const VoiceSettings& settings);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Samples at kSampleRate, leading and trailing silence trimmed to a short breath.
    std::vector<float> speak(const QString& text);

  private:
    int m_rate = 0;
};

} // namespace kk::assetgen
