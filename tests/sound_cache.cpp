// The decoded-sound cache stays within its byte budget by letting go of the sounds played least
// recently; a sound let go is decoded again, whole, when it is next asked for.

#include "platform/SoundCache.h"
#include "sound_support.h"

#include <gtest/gtest.h>

using namespace kk::test;

namespace {

TEST(SoundCacheTest, KeepsWithinItsBudgetByLettingGoOfTheLeastRecentlyPlayed) {
    const TempWorkDir work;
    // 100 ms of samples is 8820 bytes: the budget has room for two such sounds, not three.
    const std::size_t oneSound = pattern(100).size() * sizeof(std::int16_t);
    kk::SoundCache cache(2 * oneSound + oneSound / 2);
    for (const char* name : {"a", "b", "c"})
        writeFile(work.root() / (std::string(name) + ".wav"), wav({}, pcm16(pattern(100, name[0]))));

    const auto a = cache.load(work.root() / "a.wav").sound;
    cache.load(work.root() / "b.wav");
    cache.load(work.root() / "a.wav"); // a is now used more recently than b
    cache.load(work.root() / "c.wav");
    EXPECT_EQ(cache.heldSounds(), 2u);
    EXPECT_LE(cache.heldBytes(), 2 * oneSound + oneSound / 2);

    // b went; a and c are the same decoded sounds as before.
    EXPECT_EQ(cache.load(work.root() / "a.wav").sound, a);
    const auto b = cache.load(work.root() / "b.wav").sound; // decoded again, and c goes
    ASSERT_TRUE(b);
    EXPECT_EQ(b->samples, pattern(100, 'b'));
    EXPECT_EQ(cache.heldSounds(), 2u);

    // A sound that is playing lives on with its player when the cache lets it go.
    cache.load(work.root() / "c.wav");
    cache.load(work.root() / "b.wav");
    EXPECT_NE(cache.load(work.root() / "a.wav").sound, a) << "a was let go and decoded again";
    EXPECT_EQ(a->samples, pattern(100, 'a'));
}

TEST(SoundCacheTest, ASoundLargerThanTheBudgetIsStillPlayed) {
    const TempWorkDir work;
    kk::SoundCache cache(1000);
    writeFile(work.root() / "long.wav", wav({}, pcm16(pattern(200))));
    const auto sound = cache.load(work.root() / "long.wav").sound;
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, pattern(200));
}

} // namespace
