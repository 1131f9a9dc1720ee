/*
 * Turns a JSON recipe into one buffer of float samples. Tunes are first rewritten as ordinary
 * voices, so notes and hand-written voices go through the same renderer. Each voice runs sample by
 * sample through oscillator, filter, formants and envelope, and is added to the shared mix, which
 * grows to fit the latest end. Echo comes next, and the final length is applied last. The samples
 * are summed without limiting, so loud voices that overlap can go beyond 1.
 */
#include "Synth.h"

#include "Error.h"
#include "Json.h"
#include "Wav.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kk::assetgen {

namespace {

constexpr double kRate = kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A value that may change over time: a number, or [[t, v], ...] interpolated linearly
// (geometrically for frequencies, so a glide sounds even).
class Course {
  public:
    Course() = default;
    Course(const QJsonValue& v, double fallback, bool geometric, const QString& where)
        : geometric_(geometric) {
        if (v.isDouble()) {
            points_.emplace_back(0, v.toDouble());
        } else if (v.isArray()) {
            for (const QJsonValue p : v.toArray()) {
                const QJsonArray a = p.toArray();
                if (a.size() != 2) throw Error(where + ": a course is [[time, value], ...]");
                points_.emplace_back(a[0].toDouble(), a[1].toDouble());
            }
        }
        // A missing value, an empty list or any other JSON type ends up here, so at() can rely on
        // at least one point.
        if (points_.empty()) points_.emplace_back(0, fallback);
        // The geometric course divides by a point's value and raises the ratio to a power, which
        // needs values above 0.
        if (geometric)
            for (auto& p : points_)
                if (p.second <= 0) throw Error(where + ": frequencies must be above 0");
    }
    [[nodiscard]] double at(double t) const {
        if (t <= points_.front().first) return points_.front().second;
        // Points are searched in the order given, so their times must ascend. Before the first and
        // after the last point the value is held. Two points at the same time make a jump.
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const auto& [t1, v1] = points_[i];
            if (t <= t1) {
                const auto& [t0, v0] = points_[i - 1];
                const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
                // From 200 to 800, halfway through, the geometric course gives 200 * 4^0.5 = 400,
                // one octave from either end, where the linear one would give 500.
                return geometric_ ? v0 * std::pow(v1 / v0, f) : v0 + (v1 - v0) * f;
            }
        }
        return points_.back().second;
    }

  private:
    std::vector<std::pair<double, double>> points_;
    bool geometric_ = false;
};

// Biquad filter (RBJ cookbook), its frequency updated as it runs.
class Biquad {
  public:
    Biquad(QString type, double q) : type_(std::move(type)), q_(std::max(0.1, q)) {}
    float run(float x, double freq) {
        // Coefficients are recomputed only when the frequency has moved by more than 0.5 Hz, which
        // spares the sine and cosine on most samples of a slow glide. The starting value of -1
        // forces the first design. The past samples are kept across a redesign, so the sound runs
        // on without a restart.
        if (std::fabs(freq - freq_) > 0.5) design(freq);
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return static_cast<float>(y);
    }

  private:
    void design(double freq) {
        freq_ = freq;
        // The upper limit stays below half the sample rate, where the sine would reach 0 and the
        // filter would degenerate.
        const double w = kTwoPi * std::clamp(freq, 20.0, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q_);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        if (type_ == "lowpass") {
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        } else if (type_ == "highpass") {
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        } else { // bandpass, 0 dB peak
            // Any type other than lowpass and highpass gets this shape; the formants depend on it.
            b0 = alpha, b1 = 0, b2 = -alpha;
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }
    QString type_;
    double q_;
    double freq_ = -1;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A xorshift generator giving values from -1 to 1. A state of 0 would stay 0 for ever, so a zero
// seed is replaced.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t state_;
};

// Band-limiting step correction for saw and square waves (polyBLEP).
double blep(double t, double dt) {
    // t is the phase from 0 to 1 and dt the phase step per sample; only the one step on either
    // side of the wrap is changed. At phase 0 the result is -1, which lifts a saw from -1 to 0,
    // the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Adds one voice to mix from its start time on, enlarging mix where needed and never shortening
// it, so voices may overlap and come in any order.
void renderVoice(const QJsonObject& v, std::vector<float>& mix, std::uint32_t seed, const QString& where) {
    const double at = number(v, "at", 0);
    const double dur = requireNumber(v, "dur", where);
    const QString wave = string(v, "wave", "sine");
    const Course freq(v.value("freq"), 440, true, where);
    const double attack = number(v, "attack", 0.005);
    const double decay = number(v, "decay", 0);
    // A release longer than the voice is cut to its duration, so the fade cannot begin before the
    // voice does.
    const double release = std::min(number(v, "release", 0.03), dur);
    const double gain = number(v, "gain", 1);
    std::vector<std::pair<double, double>> partials;
    for (const QJsonValue p : v.value("partials").toArray())
        partials.emplace_back(p.toArray().at(0).toDouble(), p.toArray().at(1).toDouble());
    if (partials.empty()) partials.emplace_back(1, 1);
    const QJsonArray vib = v.value("vibrato").toArray();
    const double vibRate = vib.size() == 2 ? vib[0].toDouble() : 0;
    const double vibDepth = vib.size() == 2 ? vib[1].toDouble() : 0;
    const QJsonArray trem = v.value("tremolo").toArray();
    const double tremRate = trem.size() == 2 ? trem[0].toDouble() : 0;
    const double tremDepth = trem.size() == 2 ? trem[1].toDouble() : 0;
    const QJsonArray pulse = v.value("pulse").toArray();
    const double pulseRate = pulse.size() == 2 ? pulse[0].toDouble() : 0;
    const double pulseDuty = pulse.size() == 2 ? pulse[1].toDouble() : 1;

    const QJsonObject filterSpec = v.value("filter").toObject();
    std::optional<Biquad> filter;
    Course filterFreq;
    if (!filterSpec.isEmpty()) {
        filter.emplace(string(filterSpec, "type", "lowpass"), number(filterSpec, "q", 0.707));
        filterFreq = Course(filterSpec.value("freq"), 1000, true, where);
    }
    struct Formant {
        Biquad filter;
        double freq;
        double gain;
    };
    std::vector<Formant> formants;
    for (const QJsonValue f : v.value("formants").toArray()) {
        const QJsonArray a = f.toArray();
        if (a.size() != 3) throw Error(where + ": a formant is [frequency, q, gain]");
        formants.push_back({Biquad("bandpass", a[1].toDouble()), a[0].toDouble(), a[2].toDouble()});
    }

    Noise noise(seed);
    // Each partial carries its own phase, advanced by the current frequency. Computing the sine
    // from f * t instead would make the phase leap whenever the pitch glides or vibrates.
    std::vector<double> phases(partials.size(), 0.0);
    const auto start = static_cast<std::size_t>(std::lround(at * kRate));
    const auto length = static_cast<std::size_t>(std::lround(dur * kRate));
    if (mix.size() < start + length) mix.resize(start + length, 0.0f);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double f = freq.at(t);
        // Depth is in semitones: a depth of 1 at 440 Hz swings between about 415 and 466 Hz.
        if (vibRate > 0) f *= std::pow(2.0, vibDepth / 12.0 * std::sin(kTwoPi * vibRate * t));
        double s = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const double pf = f * partials[k].first;
            const double dt = pf / kRate;
            double& ph = phases[k];
            double x = 0;
            if (wave == "sine") {
                x = std::sin(kTwoPi * ph);
            } else if (wave == "triangle") {
                x = 4 * std::fabs(ph - 0.5) - 1;
            } else if (wave == "saw") {
                x = 2 * ph - 1 - blep(ph, dt);
            } else if (wave == "square") {
                // A square wave has two edges per cycle: the first correction smooths the rise at
                // phase 0, the second, shifted by half a cycle, the fall at 0.5.
                x = (ph < 0.5 ? 1 : -1) + blep(ph, dt) - blep(std::fmod(ph + 0.5, 1.0), dt);
            } else if (wave == "noise") {
                x = noise.next();
            } else {
                throw Error(where + ": unknown wave '" + wave + "' (sine, triangle, saw, square, noise)");
            }
            s += x * partials[k].second;
            ph += dt;
            ph -= std::floor(ph);
        }
        if (filter) s = filter->run(static_cast<float>(s), filterFreq.at(t));
        // Formants run side by side on the same input, not one after another, and their weighted
        // sum replaces the signal.
        if (!formants.empty()) {
            double sum = 0;
            for (Formant& fm : formants)
                sum += fm.filter.run(static_cast<float>(s), fm.freq) * fm.gain;
            s = sum;
        }
        // The envelope is a product: a linear rise, then an exponential fall to about 37% after
        // each decay time, then a linear fade to 0 at the end. A decay of 0 holds the level.
        double env = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        if (decay > 0 && t > attack) env *= std::exp(-(t - attack) / decay);
        if (t > dur - release) env *= std::max(0.0, (dur - t) / release);
        // Starts at full level and dips to 1 - depth in the middle of each cycle, so a depth of
        // 0.4 moves between 1 and 0.6.
        if (tremRate > 0) env *= 1 - tremDepth * 0.5 * (1 - std::cos(kTwoPi * tremRate * t));
        if (pulseRate > 0) {
            // Each pulse is a half sine, so it starts and ends at 0 without a click. Rate 4 with
            // duty 0.5 gives 0.125 s of sound, then 0.125 s of silence.
            const double phase = std::fmod(t * pulseRate, 1.0);
            env *= phase < pulseDuty ? std::sin(std::numbers::pi * phase / pulseDuty) : 0.0;
        }
        mix[start + i] += static_cast<float>(s * env * gain);
    }
}

double noteFrequency(const QString& name, const QString& where) {
    static const QRegularExpression re("^([A-G])(#|b)?(-?\\d)$");
    const auto m = re.match(name);
    if (!m.hasMatch()) throw Error(where + ": '" + name + "' is not a note (C4, F#5, Bb3)");
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int semitone = steps[m.captured(1)[0].unicode() - 'A'];
    if (m.captured(2) == "#") ++semitone;
    if (m.captured(2) == "b") --semitone;
    // Octaves change at C, not at A. A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz; Bb3 gives 48 +
    // 10 = 58, about 233 Hz.
    const int midi = (m.captured(3).toInt() + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// "C5/8 E5/8 G5/4. C5+E5+G5/2 R/4": note (or chord, or R for a rest) / length (4 = a quarter,
// a dot adds half). Each note becomes one voice from the track's instrument.
QJsonArray tuneVoices(const QJsonObject& tune, const QString& where) {
    QJsonArray voices;
    const double beat = 60.0 / requireNumber(tune, "tempo", where);
    for (const QJsonValue trackValue : tune.value("tracks").toArray()) {
        const QJsonObject track = trackValue.toObject();
        const QJsonObject instrument = track.value("instrument").toObject();
        const double legato = number(track, "legato", 0.9);
        const double trackGain = number(track, "gain", 1);
        double t = number(track, "at", 0);
        const QStringList tokens = string(track, "notes").split(' ', Qt::SkipEmptyParts);
        for (const QString& token : tokens) {
            const QStringList parts = token.split('/');
            if (parts.size() != 2) throw Error(where + ": '" + token + "' is not note/length");
            QString len = parts[1];
            const bool dotted = len.endsWith('.');
            if (dotted) len.chop(1);
            bool ok = false;
            const double division = len.toDouble(&ok);
            if (!ok || division <= 0) throw Error(where + ": bad length in '" + token + "'");
            // At tempo 120 a beat lasts 0.5 s, so "G5/4." takes 0.5 * 4 / 4 * 1.5 = 0.75 s.
            const double seconds = beat * 4.0 / division * (dotted ? 1.5 : 1.0);
            if (parts[0] != "R") {
                for (const QString& n : parts[0].split('+')) {
                    QJsonObject v = instrument;
                    v["at"] = t;
                    // Only the sounding time is changed by legato and tail; t still advances by
                    // the full length. A long tail therefore rings into the next note without
                    // shifting the rhythm.
                    v["dur"] = seconds * legato + number(instrument, "tail", 0);
                    v["freq"] = noteFrequency(n, where);
                    v["gain"] = number(instrument, "gain", 1) * trackGain;
                    voices.append(v);
                }
            }
            t += seconds;
        }
    }
    return voices;
}

} // namespace

std::vector<float> synthesize(const QJsonObject& recipe, std::uint32_t seed, const QString& where) {
    QJsonArray voices = recipe.value("voices").toArray();
    if (recipe.contains("tune"))
        for (const QJsonValue v : tuneVoices(recipe.value("tune").toObject(), where))
            voices.append(v);
    if (voices.isEmpty()) throw Error(where + ": a sound needs \"voices\" or a \"tune\"");
    std::vector<float> mix;
    // Each voice gets its own seed, so that noise voices differ from one another. The seed depends
    // on the position, so inserting a voice changes the noise of those after it.
    for (qsizetype i = 0; i < voices.size(); ++i)
        renderVoice(voices[i].toObject(), mix, seed + static_cast<std::uint32_t>(i) * 7919u,
                    QString("%1, voice %2").arg(where).arg(i + 1));
    // A little room: a short echo makes synthetic sounds less dry.
    const double echo = number(recipe, "echo", 0.12);
    if (echo > 0) {
        const auto delay = static_cast<std::size_t>(0.09 * kRate);
        mix.resize(mix.size() + delay, 0.0f);
        // Going backwards reads each earlier sample before its own echo is added, which gives a
        // single repeat. Going forwards would feed the echo into itself.
        for (std::size_t i = mix.size(); i-- > delay;)
            mix[i] += static_cast<float>(echo) * mix[i - delay];
    }
    const double length = number(recipe, "length", 0);
    // Cuts or pads with silence after the echo, so a short length also cuts off the echo's end.
    if (length > 0) mix.resize(static_cast<std::size_t>(length * kRate), 0.0f);
    return mix;
}

} // namespace kk::assetgen
