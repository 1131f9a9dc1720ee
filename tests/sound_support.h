#pragma once
// Helpers shared by the sound tests: a temporary working directory, WAV files built byte by byte,
// the virtual clock installed for one test, and environment variables set for one test.

#include "platform/Clock.h"
#include "platform/PcmSound.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kk::test {

using Bytes = std::vector<std::uint8_t>;

// Makes a fresh directory the working directory; puts the old one back and removes the new one.
class TempWorkDir {
  public:
    TempWorkDir() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kk-sound-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = std::filesystem::canonical(pattern);
        std::filesystem::current_path(root_);
    }
    ~TempWorkDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_)
            setenv(name_.c_str(), previous_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

class VirtualClockScope {
  public:
    VirtualClockScope() : previous_(&kk::clock()) { kk::setClock(&clock_); }
    ~VirtualClockScope() { kk::setClock(previous_); }
    VirtualClockScope(const VirtualClockScope&) = delete;
    VirtualClockScope& operator=(const VirtualClockScope&) = delete;

    kk::VirtualClock& operator*() { return clock_; }
    kk::VirtualClock* operator->() { return &clock_; }

  private:
    kk::VirtualClock clock_;
    kk::Clock* previous_;
};

inline void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
inline void putTag(Bytes& b, std::string_view tag) {
    b.insert(b.end(), tag.begin(), tag.end());
}

inline Bytes pcm16(const std::vector<std::int16_t>& samples) {
    Bytes b;
    for (const std::int16_t s : samples)
        put16(b, static_cast<std::uint16_t>(s));
    return b;
}

struct WavSpec {
    // A constructor rather than an aggregate, so that cases can name the leading fields only.
    WavSpec(unsigned tag_ = 1, unsigned channels_ = 1, std::uint32_t rate_ = 44100, unsigned bits_ = 16,
            bool extensible_ = false, std::optional<unsigned> blockAlign_ = {})
        : tag(tag_), channels(channels_), rate(rate_), bits(bits_), extensible(extensible_),
          blockAlign(blockAlign_) {}
    unsigned tag; // 1 PCM, 3 float, anything else compressed
    unsigned channels;
    std::uint32_t rate;
    unsigned bits;
    bool extensible;                    // written as WAVE_FORMAT_EXTENSIBLE with tag as sub-format
    std::optional<unsigned> blockAlign; // default channels * bits / 8
};

inline Bytes fmtBody(const WavSpec& s) {
    const unsigned align = s.blockAlign.value_or(s.channels * s.bits / 8);
    Bytes b;
    put16(b, s.extensible ? 0xFFFE : s.tag);
    put16(b, s.channels);
    put32(b, s.rate);
    put32(b, s.rate * align);
    put16(b, align);
    put16(b, s.bits);
    if (s.extensible) {
        put16(b, 22);
        put16(b, s.bits);
        put32(b, 0); // channel mask
        put32(b, s.tag);
        const std::uint8_t guidTail[] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                         0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), std::begin(guidTail), std::end(guidTail));
    }
    return b;
}

// A chunk with its pad byte; sizeField overrides the size written in its header.
inline Bytes chunk(std::string_view id, const Bytes& body, std::optional<std::uint32_t> sizeField = {}) {
    Bytes b;
    putTag(b, id);
    put32(b, sizeField.value_or(static_cast<std::uint32_t>(body.size())));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) b.push_back(0);
    return b;
}

inline Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    putTag(b, "RIFF");
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

inline Bytes wav(const WavSpec& entry, const Bytes& data) {
    return riff({chunk("fmt ", fmtBody(entry)), chunk("data", data)});
}

inline void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 16-bit mono 44100 Hz file of the given length; every sample differs from 0 and from its
// neighbours so that a copy of it can be found and compared exactly.
inline std::vector<std::int16_t> pattern(int ms, int seed = 1) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(ms) * 441 / 10);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            1000 + static_cast<int>((i * 37 + static_cast<std::size_t>(seed) * 5000) % 20000));
    return samples;
}

// A decoded sound made of the given samples, as the sound cache hands them to an output.
inline std::shared_ptr<const PcmSound> soundOf(std::vector<std::int16_t> samples) {
    return std::make_shared<const PcmSound>(PcmSound{std::move(samples)});
}

} // namespace kk::test
