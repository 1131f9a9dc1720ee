#include "Speech.h"

#include "Error.h"
#include "Wav.h"

#include <cmath>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace kk::assetgen {

namespace {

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

} // namespace

Speaker::Speaker(const VoiceSettings& s) {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
        espeak_ng_PrintStatusCodeMessage(status, stderr, context);
        espeak_ng_ClearErrorContext(&context);
        check(status, "cannot start");
    }
    check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr), "cannot open its output");
    m_rate = espeak_ng_GetSampleRate();
    if (m_rate != kSampleRate)
        throw Error(
            QString("espeak-ng speaks at %1 Hz, the sounds are made at %2 Hz").arg(m_rate).arg(kSampleRate));
    check(espeak_ng_SetVoiceByName(s.voice.toUtf8().constData()), "no voice '" + s.voice + "'");
    check(espeak_ng_SetParameter(espeakRATE, s.rate, 0), "rate");
    check(espeak_ng_SetParameter(espeakPITCH, s.pitch, 0), "pitch");
    check(espeak_ng_SetParameter(espeakRANGE, s.range, 0), "range");
    check(espeak_ng_SetParameter(espeakWORDGAP, s.wordGap, 0), "word gap");
    espeak_SetSynthCallback(collect);
}

Speaker::~Speaker() {
    espeak_ng_Terminate();
}

std::vector<float> Speaker::speak(const QString& text) {
    std::vector<float> samples;
    const QByteArray utf8 = text.toUtf8();
    check(espeak_ng_Synthesize(utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1, 0, POS_CHARACTER,
                               0, espeakCHARS_UTF8, nullptr, &samples),
          "cannot speak \"" + text + "\"");
    check(espeak_ng_Synchronize(), "cannot finish \"" + text + "\"");
    // Trim silence to a short breath at both ends: sounds played to their end block the screen.
    auto loud = [](float v) { return std::fabs(v) > 0.01f; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first >= last) throw Error("espeak-ng said nothing for \"" + text + "\"");
    const std::size_t lead = kSampleRate / 20, tail = kSampleRate / 8;
    std::vector<float> out(lead, 0.0f);
    out.insert(out.end(), first, last);
    out.resize(out.size() + tail, 0.0f);
    return out;
}

} // namespace kk::assetgen
