// WAV decoding: every accepted sample format lands on the same 16-bit mono 44100 Hz scale, damaged
// files play what they hold or give a reason, and no input reads outside its bytes.

#include "platform/WavFile.h"
#include "sound_support.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

using kk::decodeWav;
using kk::PcmSound;
using namespace kk::test;

namespace {

// A failed decode is recorded with its reason and yields an empty vector, so the caller's
// comparison still runs and r.sound is not touched when there is none.
std::vector<std::int16_t> decodeOk(const Bytes& bytes) {
    const kk::WavResult r = decodeWav(bytes);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.ok() ? r.sound->samples : std::vector<std::int16_t>{};
}

// The bits of each float go out as they are, so a NaN reaches the decoder as a NaN and values
// beyond 1.0 are not altered on the way.
Bytes floats(std::initializer_list<float> values) {
    Bytes b;
    for (const float v : values)
        put32(b, std::bit_cast<std::uint32_t>(v));
    return b;
}

TEST(WavDecode, SixteenBitMonoAt44100PassesThroughUnchanged) {
    // Both ends of the range and odd values are here because a round trip through a scale factor
    // would show first there, such as 32767 coming back as 32766.
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 12345, -23456};
    EXPECT_EQ(decodeOk(wav({}, pcm16(samples))), samples);
}

TEST(WavDecode, EverySampleFormatMapsOntoTheSameScale) {
    // One input in one format with the 16-bit samples it must become; name only tells the cases
    // apart in a failure message.
    struct Case {
        const char* name;
        WavSpec entry;
        Bytes data;
        std::vector<std::int16_t> expected;
    };
    // Integer samples keep their top 16 bits: 8-bit 64 gives (64 - 128) * 256 = -16384, and the
    // 24-bit bytes FF FF 7F are 0x7FFFFF, which gives 32767. Floats are scaled by 32768, so 0.5
    // becomes 16384 while 2.0 is held at 32767. Channels are averaged: two of -32768 add up to
    // -65536, so the sum needs more than 16 bits, and seven of 800 with one of -4800 leave 800 / 8
    // = 100.
    const std::vector<Case> cases = {
        {"8-bit unsigned", {1, 1, 44100, 8}, {0, 64, 128, 192, 255}, {-32768, -16384, 0, 16384, 32512}},
        {"24-bit",
         {1, 1, 44100, 24},
         {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0x7F, 0x00, 0x01, 0x00},
         {-32768, 16384, 32767, 1}},
        {"32-bit",
         {1, 1, 44100, 32},
         [] {
             Bytes b;
             // The low half is dropped: 0x00010000 is the smallest positive value that still gives
             // 1, and 0x7FFFFFFF must not round up past 32767.
             for (const std::uint32_t v : {0x80000000u, 0xC0000000u, 0x7FFFFFFFu, 0x00010000u})
                 put32(b, v);
             return b;
         }(),
         {-32768, -16384, 32767, 1}},
        {"32-bit float, clipped, NaN silent",
         {3, 1, 44100, 32},
         floats({0.5f, -1.0f, 2.0f, -3.0f, std::nanf(""), 0.25f}),
         {16384, -32768, 32767, -32768, 0, 8192}},
        {"extensible 16-bit", {1, 1, 44100, 16, true}, pcm16({100, -200}), {100, -200}},
        {"extensible float", {3, 1, 44100, 32, true}, floats({-0.5f}), {-16384}},
        {"stereo mixed to mono",
         {1, 2, 44100, 16},
         pcm16({1000, 3000, -32768, -32768, 32767, -32767}),
         {2000, -32768, 0}},
        {"eight channels", {1, 8, 44100, 16}, pcm16({800, 800, 800, 800, 800, 800, 800, -4800}), {100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeOk(wav(c.entry, c.data)), c.expected) << c.name;
}

TEST(WavDecode, OtherRatesAreResampledToTheDeviceRate) {
    // A 1 kHz sine at 48 kHz, 100 ms: 4410 samples that follow the same sine at 44.1 kHz.
    std::vector<std::int16_t> sine48(4800);
    for (std::size_t i = 0; i < sine48.size(); ++i)
        sine48[i] = static_cast<std::int16_t>(
            std::lround(16000 * std::sin(2 * std::numbers::pi * 1000 * double(i) / 48000)));
    // 4800 frames at 48000 Hz last 0.1 s, which is 4410 samples at 44100 Hz.
    const auto out = decodeOk(wav({1, 1, 48000, 16}, pcm16(sine48)));
    ASSERT_EQ(out.size(), 4410u);
    // Straight lines between 48 kHz neighbours miss the crest of this sine by about 34 at most, so
    // 100 leaves room for that and for rounding, but not for a drift in pitch. The assertion stops
    // at the first sample that is off.
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 16000 * std::sin(2 * std::numbers::pi * 1000 * double(i) / 44100), 100) << i;

    // Up-sampling interpolates between neighbours and keeps the length in time.
    const auto doubled = decodeOk(wav({1, 1, 22050, 16}, pcm16({0, 1000, 1000})));
    // Output sample i lies at input position i / 2: sample 1 falls halfway between 0 and 1000 and
    // gives 500. Sample 5 lies at 2.5, past the last frame, and holds that frame's value.
    EXPECT_EQ(doubled, (std::vector<std::int16_t>{0, 500, 1000, 1000, 1000, 1000}));

    // The lowest rate: two frames a second apart become two seconds of a straight line.
    const auto slow = decodeOk(wav({1, 1, 1, 16}, pcm16({0, 4410})));
    // Two frames of one second each make 2 * 44100 samples. Sample 22050 is half a second in, so
    // 4410 / 2 = 2205; from sample 44100 on there is no next frame and the last value is held.
    ASSERT_EQ(slow.size(), 88200u);
    EXPECT_EQ(slow[0], 0);
    EXPECT_EQ(slow[22050], 2205);
    EXPECT_EQ(slow[44100], 4410);
    EXPECT_EQ(slow.back(), 4410);

    // The highest rate that is accepted; 384001 is refused further down. Nine frames come to
    // little more than one output sample, so only acceptance is checked.
    EXPECT_TRUE(decodeWav(wav({1, 1, 384000, 16}, pcm16({1, 2, 3, 4, 5, 6, 7, 8, 9}))).ok());
}

TEST(WavDecode, DurationIsRoundedUp) {
    PcmSound s;
    // One sample lasts about 0.02 ms yet counts as 1 ms, and 44101 samples count as 1001. No sound
    // with samples in it has length 0.
    EXPECT_EQ(s.durationMs(), 0);
    s.samples.resize(1);
    EXPECT_EQ(s.durationMs(), 1);
    s.samples.resize(44100);
    EXPECT_EQ(s.durationMs(), 1000);
    s.samples.resize(44101);
    EXPECT_EQ(s.durationMs(), 1001);
}

TEST(WavDecode, ReadsTheChunksWhereverTheyAreAndSkipsTheRest) {
    // With 8-bit mono, the data bytes 128, 255 and 0 decode to 0, 32512 and -32768, which is the
    // result wanted from each arrangement of chunks below.
    const Bytes fmt = chunk("fmt ", fmtBody({1, 1, 44100, 8}));
    const Bytes list = chunk("LIST", {'a', 'b', 'c'}); // odd size, padded to 4
    const Bytes data = chunk("data", {128, 255, 0});   // odd data, padded
    const std::vector<std::int16_t> expected = {0, 32512, -32768};
    EXPECT_EQ(decodeOk(riff({list, fmt, list, data})), expected);
    // The data chunk can only be interpreted once the format is known, so its place has to be
    // remembered until the format chunk turns up.
    EXPECT_EQ(decodeOk(riff({data, fmt})), expected) << "data before format";
    EXPECT_EQ(decodeOk(riff({fmt, data, chunk("data", {1, 2})})), expected) << "the first data chunk counts";

    Bytes wrongRiffSize = riff({fmt, data});
    // Bytes 4 to 7 hold the RIFF size. The chunks must be bounded by the real length of the input,
    // as a size of 0 would hide them.
    wrongRiffSize[4] = wrongRiffSize[5] = wrongRiffSize[6] = wrongRiffSize[7] = 0;
    EXPECT_EQ(decodeOk(wrongRiffSize), expected) << "a streaming writer's RIFF size of 0";

    Bytes trailingJunk = riff({fmt, data});
    // Five bytes are too few for the eight of a chunk header, so the walk must end there without
    // reading a size.
    trailingJunk.insert(trailingJunk.end(), {'j', 'u', 'n', 'k', 0xFF});
    EXPECT_EQ(decodeOk(trailingJunk), expected);
}

TEST(WavDecode, PlaysWhatThereIsOfATruncatedDataChunk) {
    const WavSpec stereo{1, 2, 44100, 16};
    // The header claims 1000 frames; the file holds two and a half.
    Bytes b = riff({chunk("fmt ", fmtBody(stereo)), chunk("data", pcm16({10, 30, 20, 40, 99}), 4000)});
    // The frames (10, 30) and (20, 40) average to 20 and 30; the lone 99 is half a frame and is
    // dropped.
    EXPECT_EQ(decodeOk(b), (std::vector<std::int16_t>{20, 30}));
    // The largest size a header can claim: added to an offset in 32 bits it would wrap around and
    // pass a bounds check.
    b = riff({chunk("fmt ", fmtBody(stereo)), chunk("data", {}, 0xFFFFFFFF)});
    EXPECT_TRUE(decodeOk(b).empty()) << "a header and nothing more is an empty sound";
}

TEST(WavDecode, RejectsWhatItCannotPlayWithAReason) {
    const Bytes fmt16 = chunk("fmt ", fmtBody({}));
    const Bytes data = chunk("data", pcm16({1, 2}));
    // Puts enough sample data behind the given format, so that the format is what gets refused and
    // not a lack of data.
    const auto fmtFor = [&](WavSpec s) { return wav(s, pcm16({1, 2, 3, 4, 5, 6, 7, 8})); };
    Bytes notWave = riff({fmt16, data});
    notWave[8] = 'A';
    Bytes shortFmt = riff({chunk("fmt ", Bytes(14, 0)), data});
    Bytes badGuid = fmtFor({1, 1, 44100, 16, true});
    // The format body starts at byte 20, after 12 bytes of RIFF header and 8 of chunk header, and
    // the sub-format GUID lies 24 bytes into it. Byte 10 of the GUID belongs to its fixed tail,
    // not to the format code in its first two bytes.
    badGuid[20 + 24 + 10] ^= 0xFF;

    // The reasons are compared in full, so the order of the decoder's checks matters too: with 0
    // channels and a block size of 2 the channel count must be named, not the block size. At 1 Hz
    // with one byte a frame, 601 bytes are 601 seconds, one more than allowed.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{}, "empty file"},
        {{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "not a WAV file"},
        {{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, "not a WAV file"},
        {notWave, "not a WAV file"},
        {riff({}), "no format chunk"},
        {riff({data}), "no format chunk"},
        {riff({fmt16}), "no data chunk"},
        {riff({chunk("fmt ", fmtBody({}), 400)}), "format chunk is truncated"},
        {shortFmt, "format chunk is too short"},
        {fmtFor({2, 1, 44100, 4}), "compressed WAV (format 0x0002) is not supported"},
        {fmtFor({0x55, 2, 44100, 0}), "compressed WAV (format 0x0055) is not supported"},
        {fmtFor({2, 1, 44100, 4, true}), "compressed WAV (format 0x0002) is not supported"},
        {badGuid, "unknown extensible sub-format"},
        {fmtFor({1, 0, 44100, 16, false, 2}), "unsupported channel count 0"},
        {fmtFor({1, 9, 44100, 16}), "unsupported channel count 9"},
        {fmtFor({1, 1, 0, 16}), "unsupported sample rate 0"},
        {fmtFor({1, 1, 384001, 16}), "unsupported sample rate 384001"},
        {fmtFor({1, 1, 44100, 12, false, 2}), "unsupported sample size of 12 bits"},
        {fmtFor({3, 1, 44100, 16}), "unsupported sample size of 16 bits"},
        {fmtFor({3, 1, 44100, 64}), "unsupported sample size of 64 bits"},
        {fmtFor({1, 2, 44100, 16, false, 2}), "block size does not match the format"},
        {wav({1, 1, 1, 8}, Bytes(601, 128)), "longer than 10 minutes"},
    };
    for (const auto& [bytes, why] : cases) {
        const kk::WavResult r = decodeWav(bytes);
        EXPECT_FALSE(r.ok()) << why;
        EXPECT_EQ(r.error, why);
    }
    EXPECT_TRUE(decodeWav(wav({1, 1, 1, 8}, Bytes(600, 128))).ok()) << "ten minutes exactly";
}

// Any prefix and any damaged header byte of valid files decodes or fails cleanly; under the
// sanitizers this shows that no bound is missing.
TEST(WavDecode, SurvivesTruncationAndDamageAnywhere) {
    const std::vector<Bytes> files = {
        wav({1, 2, 48000, 16}, pcm16({1, 2, 3, 4, 5, 6})),
        wav({3, 3, 22050, 32, true}, floats({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f})),
        wav({1, 1, 8000, 24}, Bytes(9, 7)),
        riff({chunk("LIST", {1, 2, 3}), chunk("fmt ", fmtBody({1, 1, 11025, 8})), chunk("data", {1, 2, 3})}),
    };
    // A fixed seed, and raw generator values instead of library distributions, give the same
    // damage on each run and with each standard library.
    std::mt19937 random(1234);
    for (const Bytes& file : files) {
        // Starts at no bytes at all and ends with the whole file, so cuts inside headers, sizes
        // and samples are included.
        for (std::size_t n = 0; n <= file.size(); ++n) {
            const kk::WavResult r = decodeWav(std::span(file.data(), n));
            EXPECT_TRUE(r.ok() || !r.error.empty());
        }
        for (int round = 0; round < 3000; ++round) {
            Bytes damaged = file;
            const int flips = 1 + static_cast<int>(random() % 3);
            for (int i = 0; i < flips; ++i) {
                // Mostly the header, where the sizes and the format live.
                const std::size_t at = random() % std::min<std::size_t>(damaged.size(), 72);
                damaged[at] = static_cast<std::uint8_t>(random());
            }
            const kk::WavResult r = decodeWav(damaged);
            ASSERT_TRUE(r.ok() || !r.error.empty());
            // Damage that still decodes must stay within ten minutes of output: a rate changed to
            // a very low one would otherwise turn a few frames into a huge allocation.
            if (r.ok()) {
                ASSERT_LE(r.sound->samples.size(), 600u * 44100u);
            }
        }
    }
}

TEST(WavFile, LoadsFromDiskAndNamesWhatGoesWrong) {
    TempWorkDir work;
    writeFile("ok.wav", wav({}, pcm16({5, 6, 7})));
    writeFile("empty.wav", {});
    const kk::WavResult ok = kk::loadWavFile("ok.wav");
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.sound->samples, (std::vector<std::int16_t>{5, 6, 7}));
    // A file that exists but holds nothing gives the decoder's own reason, while for a missing
    // file or a folder only the failure itself is required.
    EXPECT_EQ(kk::loadWavFile("empty.wav").error, "empty file");
    EXPECT_FALSE(kk::loadWavFile("missing.wav").ok());
    EXPECT_FALSE(kk::loadWavFile(".").ok()) << "a folder";
}

} // namespace
