// The sound call over the silent output and the virtual clock: what starts, what stops, how long
// each call blocks, and what is said about missing and broken files.

#include "platform/DefaultSound.h"
#include "platform/SilentAudioOutput.h"
#include "platform/SoundSystem.h"
#include "sound_support.h"

#include <gtest/gtest.h>

using namespace kk::test;
using SoundPtr = std::shared_ptr<const kk::PcmSound>;

namespace {

// The silent output, keeping a list of what was started.
class LoggingOutput final : public kk::AudioOutput {
  public:
    void start(SoundPtr sound) override {
        // Keeps a shared reference, so a logged sound stays alive and its address cannot be
        // reused. Tests can therefore compare pointers to tell sounds apart.
        started.push_back(sound);
        silent.start(std::move(sound));
    }
    void stop() override { silent.stop(); }
    void waitUntilEnded() override { silent.waitUntilEnded(); }
    [[nodiscard]] bool isPlaying() const override { return silent.isPlaying(); }

    std::vector<SoundPtr> started;
    kk::SilentAudioOutput silent;
};

// Puts a SoundSystem on top of a LoggingOutput, in a temporary working directory and on a virtual
// clock. Blocking is measured as virtual time, so the expected durations are exact and need no
// slack.
class SoundSystemTest : public ::testing::Test {
  protected:
    // The relative paths work because the work member is constructed before this body runs and has
    // already changed the working directory.
    SoundSystemTest() {
        writeFile("geluiden/R02.wav", wav({}, pcm16(pattern(500)))); // 500 ms
        writeFile("geluiden/kort.wav", wav({}, pcm16(pattern(120))));
        // Twelve bytes with no RIFF or WAVE tag, so this file exists but cannot be decoded.
        writeFile("geluiden/kapot.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '!', '!'});
        auto logging = std::make_unique<LoggingOutput>();
        // The plain pointer is taken before the move. The SoundSystem owns the output from then
        // on, so the pointer is good as long as sounds lives.
        output = logging.get();
        sounds = std::make_unique<kk::SoundSystem>(std::move(logging));
    }

    // Plays and tells how long the call blocked.
    std::int64_t play(std::string_view path, int flags) {
        const std::int64_t before = clock->nowMs();
        sounds->play(path, flags);
        return clock->nowMs() - before;
    }
    // Gives 0 both for no current sound and for an empty one.
    [[nodiscard]] std::size_t lengthOfCurrent() const {
        const SoundPtr current = output->silent.current();
        return current ? current->samples.size() : 0;
    }

    // Members are destroyed from the bottom up: the sound system first, then the old clock comes
    // back, then the directory is removed.
    TempWorkDir work;
    VirtualClockScope clock;
    LoggingOutput* output = nullptr;
    std::unique_ptr<kk::SoundSystem> sounds;
};

// The rows show two independent bits. Bit 1 makes the call return at once, and bit 2 leaves out
// the default sound when the file is missing or broken. Flags 3 with a missing file therefore
// plays nothing and does not block, while flags 0 plays the default to its end.
TEST_F(SoundSystemTest, FollowsTheFlagsTable) {
    enum class Plays { File, Default, Nothing };
    struct Row {
        const char* path;
        int flags;
        Plays plays;
        std::int64_t blocksMs;
    };
    // Asked of the sound itself, so the table holds whatever its length is.
    const std::int64_t defaultMs = kk::defaultSound()->durationMs();
    const std::vector<Row> rows = {
        {"geluiden\\R02.wav", 1, Plays::File, 0},
        {"geluiden\\R02.wav", 2, Plays::File, 500},
        {"geluiden\\R02.wav", 3, Plays::File, 0},
        {"geluiden\\weg.wav", 1, Plays::Default, 0},
        {"geluiden\\weg.wav", 2, Plays::Nothing, 0},
        {"geluiden\\weg.wav", 3, Plays::Nothing, 0},
        {"geluiden\\kapot.wav", 1, Plays::Default, 0},
        {"geluiden\\kapot.wav", 2, Plays::Nothing, 0},
        {"geluiden\\kapot.wav", 3, Plays::Nothing, 0},
        // Never passed by the screens; the bits keep their meaning.
        {"geluiden\\R02.wav", 0, Plays::File, 500},
        {"geluiden\\weg.wav", 0, Plays::Default, defaultMs},
    };
    // The missing and broken rows write messages; they are captured and dropped, as another test
    // checks their text.
    testing::internal::CaptureStderr();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " flags " + std::to_string(row.flags));
        clock->advance(10'000); // whatever played before has ended
        // Emptied for each row, so that a size of 1 means this row started exactly one sound.
        output->started.clear();
        EXPECT_EQ(play(row.path, row.flags), row.blocksMs);
        switch (row.plays) {
        case Plays::File:
            ASSERT_EQ(output->started.size(), 1u);
            // The decoded sound is a different object from the pattern, so the length identifies
            // it: 22050 samples for 500 ms.
            EXPECT_EQ(output->started[0]->samples.size(), pattern(500).size());
            break;
        case Plays::Default:
            ASSERT_EQ(output->started.size(), 1u);
            // Compares pointers: it must be the shared default object itself, not an equal copy.
            EXPECT_EQ(output->started[0], kk::defaultSound());
            break;
        case Plays::Nothing:
            EXPECT_TRUE(output->started.empty());
            break;
        }
        // In the background the sound still plays when the call returns; played to its end it does not.
        EXPECT_EQ(output->isPlaying(), row.plays != Plays::Nothing && row.blocksMs == 0);
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(SoundSystemTest, ANewSoundCutsOffTheOneStillPlaying) {
    EXPECT_EQ(play("geluiden\\R02.wav", 1), 0); // a spoken instruction in the background
    clock->advance(100);
    // If the click waited for the instruction, this would be 400 + 120 = 520 ms.
    EXPECT_EQ(play("geluiden\\kort.wav", 2), 120) << "the click's sound plays alone, to its own end";
    EXPECT_FALSE(output->isPlaying()) << "the instruction does not come back";

    play("geluiden\\R02.wav", 3);
    clock->advance(100);
    play("geluiden\\kort.wav", 3);
    // 120 ms is 5292 samples. The first sound would give 22050.
    EXPECT_EQ(lengthOfCurrent(), pattern(120).size());

    // A call that plays nothing still ends what played: nothing is heard after it.
    testing::internal::CaptureStderr();
    play("geluiden\\weg.wav", 3);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(output->isPlaying());
}

TEST_F(SoundSystemTest, ABackgroundSoundEndsOnItsOwnAfterItsLength) {
    play("geluiden\\R02.wav", 1);
    // One millisecond before the end it still plays; at exactly 500 ms it is over.
    clock->advance(499);
    EXPECT_TRUE(output->isPlaying());
    clock->advance(1);
    EXPECT_FALSE(output->isPlaying());
    EXPECT_EQ(clock->sleptMs(), 0) << "nothing waited";
}

TEST_F(SoundSystemTest, FindsTheFileInAnyLetterCase) {
    for (const char* path : {"geluiden\\r02.wav", "GELUIDEN\\R02.WAV", "geluiden/R02.wav"}) {
        output->started.clear();
        // Flags 2 rules out the default sound, so a file not found would block for 0 ms.
        EXPECT_EQ(play(path, 2), 500) << path;
        ASSERT_EQ(output->started.size(), 1u) << path;
        EXPECT_NE(output->started[0], kk::defaultSound()) << path;
    }
}

TEST_F(SoundSystemTest, DecodesEachFileOnceUntilItChanges) {
    play("geluiden\\R02.wav", 3);
    // Another spelling of the same file has to reach the same decoded sound.
    play("geluiden\\r02.WAV", 3);
    ASSERT_EQ(output->started.size(), 2u);
    // Pointer equality proves the reuse, since decoding again would give equal samples in a new
    // object.
    EXPECT_EQ(output->started[0], output->started[1]) << "the second play reuses the decoded sound";

    // The new content is 50 ms instead of 500, so a stale sound would show in the blocking time.
    writeFile("geluiden/R02.wav", wav({}, pcm16(pattern(50))));
    EXPECT_EQ(play("geluiden\\R02.wav", 2), 50) << "a replaced file is read again";
}

TEST_F(SoundSystemTest, NamesAMissingOrBrokenFileOncePerPath) {
    testing::internal::CaptureStderr();
    // Three rounds make nine calls, but the two bad paths are named once each and the good one not
    // at all. Flags 1 and 2 both report, so the message does not depend on whether a default sound
    // plays.
    for (int i = 0; i < 3; ++i) {
        play("geluiden\\x.wav", 1);
        play("geluiden\\kapot.wav", 2);
        play("geluiden\\R02.wav", 3);
    }
    play("geluiden\\X.wav", 3); // another spelling is another call site: said once more
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kriebelklas: sound geluiden\\x.wav: file not found\n"
              "kriebelklas: sound geluiden\\kapot.wav: not a WAV file\n"
              "kriebelklas: sound geluiden\\X.wav: file not found\n");
}

TEST_F(SoundSystemTest, PathsThatLeaveTheWorkingDirectoryPlayNothing) {
    // A real 500 ms sound beside the working directory, so a lookup that got out would block and
    // be logged. The temporary directory's unique name keeps it from clashing with other files.
    writeFile(work.root().parent_path() / (work.root().filename().string() + "-x.wav"),
              wav({}, pcm16(pattern(500))));
    const std::string outside = "..\\" + work.root().filename().string() + "-x.wav";
    // A second way to the same file, through a link inside the working directory instead of "..".
    std::filesystem::create_symlink(std::filesystem::temp_directory_path(), "uit");
    testing::internal::CaptureStderr();
    for (const std::string& path : {outside, std::string("/etc/passwd"), std::string("C:\\x.wav"),
                                    "uit\\" + work.root().filename().string() + "-x.wav"}) {
        output->started.clear();
        // Flags 2 keeps the default sound out, so an empty list means that the path itself gave
        // nothing.
        EXPECT_EQ(play(path, 2), 0) << path;
        EXPECT_TRUE(output->started.empty()) << path;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // A refused path is reported in the same words as a missing file.
    EXPECT_NE(said.find("kriebelklas: sound " + outside + ": file not found\n"), std::string::npos) << said;
    // Lies outside the directory that TempWorkDir removes, so it has to be deleted here.
    std::filesystem::remove(work.root().parent_path() / (work.root().filename().string() + "-x.wav"));
}

} // namespace
