#include "platform/WavFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace kk {

namespace {

// No sound of the game comes near these; they keep a hostile or damaged file from taking all
// memory (the 1 Hz rate of a 200 MB file would otherwise ask for 70 days of output).
constexpr std::uint64_t kMaxFileBytes = 256ull * 1024 * 1024;
constexpr std::uint64_t kMaxSeconds = 600;
constexpr std::uint32_t kMaxRate = 384000;
constexpr int kMaxChannels = 8;

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatFloat = 0x0003;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// The tail that every WAVE sub-format GUID shares; its first four bytes hold the format tag.
constexpr std::array<std::uint8_t, 12> kGuidTail = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                    0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

WavResult failure(std::string why) {
    return WavResult{std::nullopt, std::move(why)};
}

class Bytes {
  public:
    explicit Bytes(std::span<const std::uint8_t> b) : b_(b) {}
    [[nodiscard]] std::uint64_t size() const { return b_.size(); }
    // Callers check the bounds before they read.
    [[nodiscard]] std::uint16_t u16(std::uint64_t at) const {
        return static_cast<std::uint16_t>(b_[at] | (b_[at + 1] << 8));
    }
    [[nodiscard]] std::uint32_t u32(std::uint64_t at) const {
        return static_cast<std::uint32_t>(b_[at]) | (static_cast<std::uint32_t>(b_[at + 1]) << 8) |
               (static_cast<std::uint32_t>(b_[at + 2]) << 16) |
               (static_cast<std::uint32_t>(b_[at + 3]) << 24);
    }
    [[nodiscard]] bool tagIs(std::uint64_t at, const char (&tag)[5]) const {
        for (std::uint64_t i = 0; i < 4; ++i) {
            if (b_[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
        }
        return true;
    }
    [[nodiscard]] std::uint8_t at(std::uint64_t i) const { return b_[i]; }

  private:
    std::span<const std::uint8_t> b_;
};

struct Format {
    std::uint16_t tag = 0; // kFormatPcm or kFormatFloat once parsed
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

std::string hex4(unsigned value) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "0x%04X", value);
    return text.data();
}

// Empty on success, otherwise why the format cannot be played.
std::string parseFormat(const Bytes& b, std::uint64_t at, std::uint64_t size, Format& f) {
    if (size < 16) return "format chunk is too short";
    f.tag = b.u16(at);
    f.channels = b.u16(at + 2);
    f.rate = b.u32(at + 4);
    f.blockAlign = b.u16(at + 12);
    f.bits = b.u16(at + 14);
    if (f.tag == kFormatExtensible) {
        if (size < 40 || b.u16(at + 16) < 22) return "extensible format chunk is too short";
        const std::uint64_t guid = at + 24;
        for (std::uint64_t i = 0; i < kGuidTail.size(); ++i) {
            if (b.at(guid + 4 + i) != kGuidTail[i]) return "unknown extensible sub-format";
        }
        const std::uint32_t sub = b.u32(guid);
        if (sub > 0xFFFF) return "unknown extensible sub-format";
        f.tag = static_cast<std::uint16_t>(sub);
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        return "compressed WAV (format " + hex4(f.tag) + ") is not supported";
    if (f.channels < 1 || f.channels > kMaxChannels)
        return "unsupported channel count " + std::to_string(f.channels);
    if (f.rate < 1 || f.rate > kMaxRate) return "unsupported sample rate " + std::to_string(f.rate);
    const bool bitsOk =
        f.tag == kFormatFloat ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!bitsOk) return "unsupported sample size of " + std::to_string(f.bits) + " bits";
    if (f.blockAlign != f.channels * (f.bits / 8)) return "block size does not match the format";
    return {};
}

// One sample in -1..1.
double sampleAt(const Bytes& b, std::uint64_t at, const Format& f) {
    switch (f.bits) {
    case 8:
        return (static_cast<int>(b.at(at)) - 128) / 128.0;
    case 16:
        return static_cast<std::int16_t>(b.u16(at)) / 32768.0;
    case 24: {
        std::int32_t v = b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16);
        if ((v & 0x800000) != 0) v -= 0x1000000;
        return v / 8388608.0;
    }
    default:
        if (f.tag == kFormatFloat) {
            const double v = std::bit_cast<float>(b.u32(at));
            if (std::isnan(v)) return 0.0;
            return std::clamp(v, -1.0, 1.0);
        }
        return static_cast<std::int32_t>(b.u32(at)) / 2147483648.0;
    }
}

double monoFrame(const Bytes& b, std::uint64_t data, std::uint64_t frame, const Format& f) {
    const std::uint64_t at = data + frame * static_cast<std::uint64_t>(f.blockAlign);
    const auto step = static_cast<std::uint64_t>(f.bits / 8);
    double sum = 0.0;
    for (int c = 0; c < f.channels; ++c)
        sum += sampleAt(b, at + static_cast<std::uint64_t>(c) * step, f);
    return sum / f.channels;
}

std::int16_t toInt16(double v) {
    const long scaled = std::lround(v * 32768.0);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768L, 32767L));
}

} // namespace

WavResult decodeWav(std::span<const std::uint8_t> bytes) {
    const Bytes b(bytes);
    if (b.size() == 0) return failure("empty file");
    if (b.size() < 12 || !b.tagIs(0, "RIFF") || !b.tagIs(8, "WAVE")) return failure("not a WAV file");

    // The RIFF size is not trusted (writers that stream leave it 0 or too large): the chunks are
    // walked up to the real end of the bytes.
    Format format;
    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t dataAt = 0;
    std::uint64_t dataSize = 0;
    std::uint64_t pos = 12;
    while (pos + 8 <= b.size() && !(haveFormat && haveData)) {
        const std::uint64_t size = b.u32(pos + 4);
        const std::uint64_t body = pos + 8;
        const std::uint64_t available = b.size() - body;
        if (b.tagIs(pos, "fmt ") && !haveFormat) {
            if (size > available) return failure("format chunk is truncated");
            if (std::string why = parseFormat(b, body, size, format); !why.empty()) return failure(why);
            haveFormat = true;
        } else if (b.tagIs(pos, "data") && !haveData) {
            dataAt = body;
            dataSize = std::min(size, available); // cut short: play what is there
            haveData = true;
        }
        if (size > available) break;    // nothing can follow a chunk that runs past the end
        pos = body + size + (size & 1); // chunks are padded to an even length
    }
    if (!haveFormat) return failure("no format chunk");
    if (!haveData) return failure("no data chunk");

    const std::uint64_t frames = dataSize / static_cast<std::uint64_t>(format.blockAlign);
    if (frames > kMaxSeconds * format.rate) return failure("longer than 10 minutes");

    constexpr auto outRate = static_cast<std::uint64_t>(PcmSound::kRate);
    std::uint64_t outCount = (frames * outRate + format.rate / 2) / format.rate;
    if (frames > 0 && outCount == 0) outCount = 1;

    // Each frame read once (a sound at half the output rate is read twice per frame otherwise).
    std::vector<double> mono(static_cast<std::size_t>(frames));
    for (std::uint64_t i = 0; i < frames; ++i)
        mono[static_cast<std::size_t>(i)] = monoFrame(b, dataAt, i, format);

    PcmSound sound;
    sound.samples.resize(static_cast<std::size_t>(outCount));
    // Exact integer positions, so long sounds do not drift: output sample i lies at frame
    // i * rate / outRate, stepped without a division per sample.
    std::uint64_t whole = 0;
    std::uint64_t rest = 0;
    for (std::uint64_t i = 0; i < outCount; ++i, rest += format.rate) {
        while (rest >= outRate) {
            rest -= outRate;
            ++whole;
        }
        const std::uint64_t index = std::min(whole, frames - 1);
        double v = mono[static_cast<std::size_t>(index)];
        if (rest != 0 && index + 1 < frames) {
            const double t = static_cast<double>(rest) / static_cast<double>(outRate);
            v += (mono[static_cast<std::size_t>(index + 1)] - v) * t;
        }
        sound.samples[static_cast<std::size_t>(i)] = toInt16(v);
    }
    return WavResult{std::move(sound), {}};
}

WavResult loadWavFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return failure("cannot read file (" + ec.message() + ")");
    if (size > kMaxFileBytes) return failure("file too large");

    std::ifstream in(file, std::ios::binary);
    if (!in) return failure("cannot open file");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank since file_size is decoded as far as it goes.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return failure("cannot read file");
    return decodeWav(bytes);
}

} // namespace kk
