#pragma once
// Spoken Dutch with libespeak-ng. The library keeps global state, so one Speaker speaks at a
// time; the sound stage gives all speech to one thread.

#include <QJsonObject>
#include <QString>
#include <vector>

namespace kk::assetgen {

struct VoiceSettings {
    QString voice = "nl";
    int rate = 115; // words per minute: where the search for each text's pace starts
    int pitch = 60; // 0..100
    int range = 60; // 0..100
    // Pause between words, in 10 ms. Keep it 0: espeak-ng drops a word's last consonant where the
    // next word takes it over ("hokjes zijn" as hokje-sijn), and a gap undoes only the taking
    // over, so that the child hears "hokje zijn" and "me de bal".
    int wordGap = 0;
    // One even pace for every text (see SpeechPace.h for how it is measured).
    double syllablesPerSecond = 3.3;
    double commaPause = 0.25;    // seconds of silence after a comma, semicolon or colon
    double sentencePause = 0.40; // after a full stop, question or exclamation mark

    // From the "voice" object of speech.json; a key left out keeps its value here.
    static VoiceSettings fromJson(const QJsonObject& voice);
};

struct Spoken {
    std::vector<float> samples; // at kSampleRate, with a short breath of silence at both ends
    QString phonemes;           // what espeak-ng said, phonemes separated by kPhonemeSeparator
    int rate = 0;               // the espeak-ng rate it was said at, in words per minute
    int syllables = 0;
    double seconds = 0; // sounding time, pauses included
    [[nodiscard]] double syllablesPerSecond() const { return seconds > 0 ? syllables / seconds : 0.0; }
};

class Speaker {
  public:
    explicit Speaker(const VoiceSettings& settings);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Says the text (which may hold phonemes in espeak-ng's [[...]] notation) at the given rate,
    // clause by clause: each clause keeps its own intonation, and the pauses between them are the
    // fixed ones of the settings, whatever the rate.
    Spoken speak(const QString& text, int rate);

    // Says the text at the rate that brings it to the settings' syllables per second.
    Spoken speakAtPace(const QString& text);

  private:
    VoiceSettings settings_;
};

} // namespace kk::assetgen
