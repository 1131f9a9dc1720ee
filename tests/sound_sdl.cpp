// The SDL output on SDL's file-writing ("disk") and silent ("dummy") drivers: the samples reach the
// device unchanged, a new sound cuts the old one, and waiting ends when the sound has been heard.

#include "platform/SdlAudioOutput.h"
#include "platform/SilentAudioOutput.h"
#include "platform/SoundSystem.h"
#include "sound_support.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

using namespace kk::test;
using Ms = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Plays known samples through an SdlAudioOutput and checks both what reached the device and how
// long the calls took. With the disk driver the device is a raw file, so a test destroys the
// output first, then reads the file with readRaw(), trims the silence with heard() and compares
// sample by sample. The dummy driver serves where timing or the choice of output is the question.
// The last tests go through openAudioOutput() and look at the type it returns and the text it
// prints.
std::vector<std::int16_t> readRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Halving rounds down, so an odd last byte is dropped and the copy stays within both buffers.
    // The samples are taken in the machine's own byte order.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

long long msSince(SteadyClock::time_point t) {
    return std::chrono::duration_cast<Ms>(SteadyClock::now() - t).count();
}

// What the device was given, without the silence before and after.
std::vector<std::int16_t> heard(const std::vector<std::int16_t>& device) {
    // Trimming at zeros loses no sound, because pattern() gives values from 1000 to 20999.
    const auto first = std::find_if(device.begin(), device.end(), [](std::int16_t s) { return s != 0; });
    const auto last =
        std::find_if(device.rbegin(), device.rend(), [](std::int16_t s) { return s != 0; }).base();
    // With nothing but zeros, first is the end and last the beginning, so the result is empty
    // instead of a reversed range.
    return first < last ? std::vector<std::int16_t>(first, last) : std::vector<std::int16_t>{};
}

class SdlDiskTest : public ::testing::Test {
  protected:
    // Returns null after a recorded failure. An ASSERT cannot be used in a function that returns a
    // value, so callers assert the result themselves.
    std::unique_ptr<kk::SdlAudioOutput> open() {
        std::string error;
        auto output = kk::SdlAudioOutput::open(error);
        EXPECT_TRUE(output) << error;
        return output;
    }
    // The order matters: file takes its path from work, and both variables are restored before the
    // directory is removed.
    TempWorkDir work;
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file{"SDL_DISKAUDIOFILE", (work.root() / "device.raw").string()};
};

TEST_F(SdlDiskTest, PlaysAFileToItsEndThroughTheSoundCall) {
    const std::vector<std::int16_t> samples = pattern(300);
    writeFile("geluiden/tune1.wav", wav({}, pcm16(samples)));
    auto output = open();
    ASSERT_TRUE(output);
    EXPECT_EQ(output->bufferSamples(), 512);
    {
        // Takes over the output, so the end of this block destroys both before the file is read.
        kk::SoundSystem sounds(std::move(output));
        const auto t0 = SteadyClock::now();
        sounds.play("geluiden\\TUNE1.WAV", 2);
        const long long waited = msSince(t0);
        EXPECT_GE(waited, 300) << "returned before the sound was out";
        EXPECT_LE(waited, 300 + 150) << "returned long after the sound ended";
        EXPECT_FALSE(sounds.output().isPlaying());
    } // closes the device, which flushes its file

    EXPECT_EQ(heard(readRaw(work.root() / "device.raw")), samples) << "every sample, unchanged, once";
}

TEST_F(SdlDiskTest, ANewSoundCutsOffTheCurrentOne) {
    // The seeds keep the two apart: the first sound begins at 6000, the second at 11000.
    const std::vector<std::int16_t> first = pattern(2000, 1);
    const std::vector<std::int16_t> second = pattern(200, 2);
    {
        auto output = open();
        ASSERT_TRUE(output);
        const auto t0 = SteadyClock::now();
        output->start(soundOf(first));
        std::this_thread::sleep_for(Ms(150));
        output->start(soundOf(second));
        output->waitUntilEnded();
        const long long waited = msSince(t0);
        // 150 ms of the first sound plus all 200 ms of the second. The upper limit of 500 ms is
        // far below the first sound's 2000.
        EXPECT_GE(waited, 150 + 200);
        EXPECT_LE(waited, 150 + 200 + 150);
        EXPECT_FALSE(output->isPlaying());
    }
    const std::vector<std::int16_t> device = heard(readRaw(work.root() / "device.raw"));
    // Strictly greater, so that some of the first sound was heard and the subtraction below cannot
    // wrap around.
    ASSERT_GT(device.size(), second.size());
    // The tail is the second sound whole; before it, only the start of the first.
    const std::size_t cut = device.size() - second.size();
    EXPECT_TRUE(std::equal(second.begin(), second.end(), device.begin() + static_cast<std::ptrdiff_t>(cut)));
    EXPECT_TRUE(std::equal(device.begin(), device.begin() + static_cast<std::ptrdiff_t>(cut), first.begin()));
    // A quarter of 88200 samples is 22050, or 500 ms, against the 150 ms it was given.
    EXPECT_LT(cut, first.size() / 4) << "the first sound went on playing";
}

TEST_F(SdlDiskTest, StopEndsTheSoundAndTheWait) {
    auto output = open();
    ASSERT_TRUE(output);
    output->start(soundOf(pattern(3000)));
    std::this_thread::sleep_for(Ms(50));
    EXPECT_TRUE(output->isPlaying());
    output->stop();
    EXPECT_FALSE(output->isPlaying());
    const auto t0 = SteadyClock::now();
    output->waitUntilEnded();
    // Nearly 3000 ms of the sound were left, so a wait that ignored stop() would show here.
    EXPECT_LE(msSince(t0), 5);
    output->start(soundOf({}));
    EXPECT_FALSE(output->isPlaying()) << "an empty sound is over at once";
}

TEST(SdlDummy, WaitingLastsAboutTheSoundsLength) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto output = kk::SdlAudioOutput::open(error);
    ASSERT_TRUE(output) << error;
    // The longest wait allowed for 40 ms is 190, below the least allowed for 250, so a fixed delay
    // cannot pass both.
    for (const int ms : {40, 250}) {
        const auto t0 = SteadyClock::now();
        output->start(soundOf(pattern(ms)));
        EXPECT_TRUE(output->isPlaying());
        output->waitUntilEnded();
        const long long waited = msSince(t0);
        EXPECT_GE(waited, ms) << ms;
        EXPECT_LE(waited, ms + 150) << ms;
    }
}

TEST(AudioOutputFactory, FallsBackToSilenceWithOneLineWhenNoDeviceOpens) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    const auto output = kk::openAudioOutput();
    const std::string said = testing::internal::GetCapturedStderr();
    // The cast gives null for any other kind of output.
    EXPECT_NE(dynamic_cast<kk::SilentAudioOutput*>(output.get()), nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(said.rfind("kriebelklas: no sound device (", 0), 0u) << said;
    EXPECT_TRUE(said.ends_with("); playing silently\n")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The fixed text with empty brackets is the shortest form; anything longer has a reason
    // between them.
    EXPECT_GT(said.size(), std::string("kriebelklas: no sound device (); playing silently\n").size())
        << "the reason is given";
}

TEST(AudioOutputFactory, OpensTheDeviceWhenThereIsOne) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    testing::internal::CaptureStderr();
    const auto output = kk::openAudioOutput();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(dynamic_cast<kk::SdlAudioOutput*>(output.get()), nullptr);
}

} // namespace
