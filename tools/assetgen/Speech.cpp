/*
 * Speaks text through espeak-ng and fits it to a wanted pace. speakAtPace has speak say the whole
 * text, compares the measured pace with the target and tries again at a corrected rate. speak cuts
 * the text into clauses, synthesises them one by one while collect gathers the samples and
 * PhonemeTrace the phonemes, and joins them with pauses of fixed length. The voice, its parameters
 * and the callback are state of the library, set up by the constructor, so a Speaker must exist
 * before anything is spoken.
 */
#include "Speech.h"

#include "Error.h"
#include "SpeechPace.h"
#include "Wav.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace kk::assetgen {

namespace {

// Called by espeak-ng with each block of samples. user_data is the vector that speak passed to the
// synthesis call; 16-bit values are scaled to -1..1. Returning 0 tells the library to go on.
int collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && count > 0 && events) {
        auto* out = static_cast<std::vector<float>*>(events->user_data);
        for (int i = 0; i < count; ++i)
            out->push_back(static_cast<float>(wav[i]) / 32768.0f);
    }
    return 0;
}

void check(espeak_ng_STATUS status, const QString& what) {
    if (status == ENS_OK) return;
    char message[512] = {};
    espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
    throw Error(QString("espeak-ng: %1: %2").arg(what, QString::fromLocal8Bit(message)));
}

// A piece of text that is synthesised by itself, and the silence put after it.
struct Clause {
    QString text;
    double pauseAfter = 0; // seconds
};

// Splits after each run of , ; : . ? ! that ends a clause (followed by a blank or the end), never
// inside [[...]] phonemes, where , marks a secondary stress.
std::vector<Clause> clauses(const QString& text, const VoiceSettings& s) {
    // "Ja, goed." gives "Ja," with the comma pause and "goed." whose sentence pause is then
    // cleared, as it comes last. The marks stay with their clause, so that espeak-ng can shape the
    // intonation by them.
    std::vector<Clause> out;
    qsizetype start = 0;
    bool inPhonemes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == "[[") inPhonemes = true;
        if (text.mid(i, 2) == "]]") inPhonemes = false;
        if (inPhonemes || !QStringLiteral(",;:.?!").contains(text[i])) continue;
        qsizetype end = i;
        bool sentence = false;
        // A run counts as the end of a sentence if any of its marks is one, so "?," gets the
        // longer pause.
        for (; end < text.size() && QStringLiteral(",;:.?!").contains(text[end]); ++end)
            if (QStringLiteral(".?!").contains(text[end])) sentence = true;
        // A mark inside a word or number, as in "3.5", does not split. The index moves to the
        // run's last mark, and the loop's own step then goes past it.
        if (end < text.size() && !text[end].isSpace()) {
            i = end - 1;
            continue;
        }
        if (const QString piece = text.mid(start, end - start).trimmed(); !piece.isEmpty())
            out.push_back({piece, sentence ? s.sentencePause : s.commaPause});
        start = end;
        i = end - 1;
    }
    if (const QString rest = text.mid(start).trimmed(); !rest.isEmpty()) out.push_back({rest, 0});
    if (!out.empty()) out.back().pauseAfter = 0;
    return out;
}

// Reads what espeak-ng wrote to its phoneme trace during one synthesis.
class PhonemeTrace {
  public:
    PhonemeTrace() : stream_(open_memstream(&buffer_, &size_)) {
        if (!stream_) throw Error("espeak-ng: cannot open a memory stream for the phonemes");
        espeak_SetPhonemeTrace(espeakPHONEMES_SHOW | (kPhonemeSeparator << 8), stream_);
    }
    // The trace is detached before its stream closes, so the library is not left with a dead
    // pointer. The buffer may be freed only after fclose, since the stream uses it until then.
    ~PhonemeTrace() {
        espeak_SetPhonemeTrace(0, nullptr);
        if (stream_) std::fclose(stream_);
        std::free(buffer_); // NOLINT(cppcoreguidelines-no-malloc): open_memstream's buffer is the C library's
    }
    PhonemeTrace(const PhonemeTrace&) = delete;
    PhonemeTrace& operator=(const PhonemeTrace&) = delete;
    QString text() {
        // The buffer and its size are only up to date after a flush.
        std::fflush(stream_);
        return QString::fromUtf8(buffer_, static_cast<qsizetype>(size_)).trimmed();
    }

  private:
    // buffer_ and size_ must stay declared before stream_: members are initialised in this order,
    // and open_memstream is given the addresses of both.
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    FILE* stream_ = nullptr;
};

} // namespace

VoiceSettings VoiceSettings::fromJson(const QJsonObject& v) {
    // Each default is the member's own start value, which also stands in for a key of the wrong
    // type.
    VoiceSettings s;
    s.voice = v.value("name").toString(s.voice);
    s.rate = v.value("rate").toInt(s.rate);
    s.pitch = v.value("pitch").toInt(s.pitch);
    s.range = v.value("range").toInt(s.range);
    s.wordGap = v.value("wordGap").toInt(s.wordGap);
    s.syllablesPerSecond = v.value("syllablesPerSecond").toDouble(s.syllablesPerSecond);
    s.commaPause = v.value("commaPause").toDouble(s.commaPause);
    s.sentencePause = v.value("sentencePause").toDouble(s.sentencePause);
    return s;
}

Speaker::Speaker(const VoiceSettings& s) : settings_(s) {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    // The context is printed and released first, because check throws here.
    if (status != ENS_OK) {
        espeak_ng_PrintStatusCodeMessage(status, stderr, context);
        espeak_ng_ClearErrorContext(&context);
        check(status, "cannot start");
    }
    check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr), "cannot open its output");
    // Samples are used as they come, without resampling, so another rate would change both pitch
    // and pace.
    if (const int rate = espeak_ng_GetSampleRate(); rate != kSampleRate)
        throw Error(
            QString("espeak-ng speaks at %1 Hz, the sounds are made at %2 Hz").arg(rate).arg(kSampleRate));
    check(espeak_ng_SetVoiceByName(s.voice.toUtf8().constData()), "no voice '" + s.voice + "'");
    check(espeak_ng_SetParameter(espeakPITCH, s.pitch, 0), "pitch");
    check(espeak_ng_SetParameter(espeakRANGE, s.range, 0), "range");
    check(espeak_ng_SetParameter(espeakWORDGAP, s.wordGap, 0), "word gap");
    espeak_SetSynthCallback(collect);
}

Speaker::~Speaker() {
    espeak_ng_Terminate();
}

// Returns the joined clauses with their phonemes, syllables and sounding time. Throws if a clause
// yields no sample louder than 0.01, an empty text included.
Spoken Speaker::speak(const QString& text, int rate) {
    check(espeak_ng_SetParameter(espeakRATE, rate, 0), "rate");
    Spoken out;
    out.rate = rate;
    QStringList phonemes;
    auto loud = [](float v) { return std::fabs(v) > 0.01f; };
    for (const Clause& c : clauses(text, settings_)) {
        std::vector<float> samples;
        // A fresh trace for each clause, so that text() holds this clause alone.
        PhonemeTrace trace;
        const QByteArray utf8 = c.text.toUtf8();
        // The size counts the closing zero byte. The samples are complete only after the
        // synchronise call below.
        check(espeak_ng_Synthesize(utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1, 0,
                                   POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &samples),
              "cannot speak \"" + c.text + "\"");
        check(espeak_ng_Synchronize(), "cannot finish \"" + c.text + "\"");
        phonemes << trace.text();
        // Cuts espeak-ng's own silence from both ends, so that the pause between clauses is
        // exactly the one asked for. base() of the reverse search points one past the last loud
        // sample; with no loud sample, first is not before last.
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
        if (first >= last) throw Error("espeak-ng said nothing for \"" + c.text + "\"");
        out.samples.insert(out.samples.end(), first, last);
        out.samples.resize(
            out.samples.size() + static_cast<std::size_t>(std::lround(c.pauseAfter * kSampleRate)), 0.0f);
    }
    if (out.samples.empty()) throw Error("espeak-ng said nothing for \"" + text + "\"");
    out.phonemes = phonemes.join('\n');
    out.syllables = syllableCount(out.phonemes);
    out.seconds = soundingSeconds(out.samples, kSampleRate);
    // A short breath at both ends: sounds played to their end block the screen.
    out.samples.insert(out.samples.begin(), kSampleRate / 20, 0.0f);
    out.samples.resize(out.samples.size() + kSampleRate / 8, 0.0f);
    return out;
}

// Example: 12 syllables at a target of 3.3 should take 3.64 s. With 0.25 s of pauses, 3.39 s is
// left for speech; if the first take at rate 115 had 4.0 s of speech, the next is tried at 115 *
// 4.0 / 3.39, rounded to 136.
Spoken Speaker::speakAtPace(const QString& text) {
    const double target = settings_.syllablesPerSecond;
    Spoken best = speak(text, settings_.rate);
    // Without vowels there is no pace to fit, so the first take stands.
    if (best.syllables == 0) return best;
    double pauses = 0;
    for (const Clause& c : clauses(text, settings_))
        pauses += c.pauseAfter;
    // The pauses are fixed; the speech between them shortens about in proportion to the rate. Near
    // enough is 1.5 %: one step of the rate moves the pace about 1 %, the 10 ms frames as much.
    Spoken current = best;
    for (int step = 0; step < 4 && std::fabs(current.syllablesPerSecond() - target) > 0.015 * target;
         ++step) {
        const double wantedSpeech = current.syllables / target - pauses;
        const double speech = current.seconds - pauses;
        // The pauses alone already use up the wanted time, so no rate can reach the target.
        if (wantedSpeech <= 0 || speech <= 0) break;
        const int rate = std::clamp(static_cast<int>(std::lround(current.rate * speech / wantedSpeech)),
                                    espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
        // The same rate would only repeat the take, whether through rounding or at the end of the
        // allowed range.
        if (rate == current.rate) break;
        current = speak(text, rate);
        // The search goes on from the latest take, which may be worse than an earlier one, so the
        // closest is kept apart.
        if (std::fabs(current.syllablesPerSecond() - target) < std::fabs(best.syllablesPerSecond() - target))
            best = current;
    }
    return best;
}

} // namespace kk::assetgen
