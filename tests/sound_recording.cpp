// The recording player: what the road tests and the monkey test read back.

#include "platform/RecordingSoundPlayer.h"
#include "sound_support.h"

#include <gtest/gtest.h>

using namespace kk::test;

namespace {

// Installs a RecordingSoundPlayer, makes calls through playSound() and reads back their paths,
// flags and virtual times. A wait moves the virtual clock, so it shows in the time of the next
// call. The player is a local object and is uninstalled before it goes out of scope.
TEST(RecordingSoundPlayer, RecordsEachCallAndTakesTheTimeOfASoundPlayedToItsEnd) {
    TempWorkDir work;
    VirtualClockScope clock;
    writeFile("geluiden/tune1.wav",
              wav({1, 2, 22050, 16}, pcm16(std::vector<std::int16_t>(2 * 22050 * 3 / 10))));
    writeFile("geluiden/kapot.wav", {'x'});
    kk::RecordingSoundPlayer player;
    kk::setSoundPlayer(&player);

    kk::playSound("geluiden\\TUNE1.wav", 2); // 300 ms
    kk::playSound("geluiden\\tune1.wav", 1);
    kk::playSound("geluiden\\tune1.wav", 3);
    clock->advance(40);
    kk::playSound("geluiden\\weg.wav", 2);   // missing: no wait
    kk::playSound("geluiden\\kapot.wav", 2); // broken: no wait
    kk::playSound("R02.wav", 1);
    kk::setSoundPlayer(nullptr);

    // The 40 ms from advance() are not sleep.
    EXPECT_EQ(clock->sleptMs(), 300);
    const auto& calls = player.calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].path, "geluiden\\TUNE1.wav");
    EXPECT_EQ(calls[0].flags, 2);
    // Flags 2 waits 300 ms; flags 1 and 3 add nothing; then advance() makes 340.
    const std::vector<std::int64_t> times = {0, 300, 300, 340, 340, 340};
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].atMs, times[i]) << i;
    EXPECT_EQ(player.names(), (std::vector<std::string>{"tune1.wav", "tune1.wav", "tune1.wav", "weg.wav",
                                                        "kapot.wav", "r02.wav"}));
    player.clear();
    EXPECT_TRUE(player.calls().empty());
}

TEST(SoundCall, WithNoPlayerInstalledDoesNothing) {
    kk::setSoundPlayer(nullptr);
    kk::playSound("geluiden\\tune1.wav", 2);
    kk::soundPlayer().stop();
}

} // namespace
