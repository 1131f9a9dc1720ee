// The monkey over the whole game: random but reproducible clicks, drags, keys, idle time and close
// boxes from the start page onwards, on every screen that the game leads to.
//
// CI plays a few fixed seeds. A long run, for example before a release:
//
//   cd build/release
//   KK_MONKEY_EVENTS=1000000 KK_MONKEY_SEED=8128 QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
//       tests/kriebel_tests --gtest_filter=Monkey*
//
// (a million events take some 10 to 15 minutes). KK_MONKEY_SEED alone plays 20,000 events of that
// seed; KK_MONKEY_EVENTS alone plays that many of seed 1. A failure prints its seed and the shortest
// event list that still fails from a fresh start: paste that list into a regression test below. A
// crash or a hang cannot be cut down in the same process; it prints its seed and the event instead.
#include "app/SharedState.h"
#include "app/frmOPSTART.h"
#include "platform/Form.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/controls/Frame.h"
#include "support/Monkey.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <set>
#include <stdexcept>

namespace kk::test {
namespace {

// Under AddressSanitizer every event costs several times as much: fewer events keep that build's
// test run as short as the release build's.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kEventsPerSeed = 8000;
#else
constexpr std::size_t kEventsPerSeed = 20000;
#endif

std::optional<unsigned long> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    char* end = nullptr;
    const unsigned long n = std::strtoul(value, &end, 10);
    if (*end != '\0') throw std::invalid_argument(std::string(name) + " is not a number: " + value);
    return n;
}

// Every screen there is. The monkey is not steered by this list; it only checks that it found its
// own way to each of them.
std::set<std::string> screensToReach() {
    std::set<std::string> screens;
    for (const ScreenEntry& s : registeredScreens())
        screens.insert(s.name);
    return screens;
}

class MonkeySeed : public MonkeyTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(MonkeySeed, KeepsEveryScreenWorking) {
    const MonkeyStats stats = expectNoFailure(GetParam(), kEventsPerSeed);
    std::string missing;
    for (const std::string& name : screensToReach())
        if (stats.eventsOnScreen.count(name) == 0) missing += " " + name;
    EXPECT_TRUE(missing.empty()) << "never in front:" << missing;
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeySeed, ::testing::Values(1u, 20261221u, 77u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& p) {
                             return "seed_" + std::to_string(p.param);
                         });

TEST_F(MonkeyTest, LongRun) {
    const auto events = fromEnvironment("KK_MONKEY_EVENTS");
    const auto seed = fromEnvironment("KK_MONKEY_SEED");
    if (!events && !seed) GTEST_SKIP() << "set KK_MONKEY_EVENTS and/or KK_MONKEY_SEED for a long run";
    expectNoFailure(static_cast<std::uint32_t>(seed.value_or(1)), events.value_or(20000));
}

// The monkey itself: a fault planted where the chooser's tune starts is found, and cut down to
// what it takes to get there (the name box's Enter, a sheet button, a moment for the timer).
class TuneThatFails final : public SoundPlayer {
  public:
    explicit TuneThatFails(SoundPlayer& inner) : inner_(inner) {}
    void play(std::string_view path, int flags) override {
        if (path == "geluiden\\tune1.wav") throw std::runtime_error("planted fault");
        inner_.play(path, flags);
    }
    void stop() override { inner_.stop(); }

  private:
    SoundPlayer& inner_;
};

TEST_F(MonkeyTest, FindsAPlantedFaultAndShrinksItsEventList) {
    TuneThatFails failing(sound);
    setSoundPlayer(&failing);
    const Run run = play(1, 5000);
    ASSERT_TRUE(run.failure) << "the chooser was never opened";
    EXPECT_THAT(run.failure->what, testing::HasSubstr("planted fault"));
    const std::vector<MonkeyEvent> shortest = shrink(run);
    EXPECT_LE(shortest.size(), 3u) << toText(shortest);
    const auto again = replay(shortest);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->signature, run.failure->signature);
}

// ---- faults the monkey found, replayed from their event lists ------------------------------------

// A click on the park picture took the keyboard focus from the name box to the window, so the name
// typed next went nowhere and Enter never showed the sheet buttons.
TEST_F(MonkeyTest, AClickOnAPictureLeavesTheFocusInTheNameBox) {
    const auto events = parseEvents(R"(
        click 6000 5000  # frmOPSTART.Image1
        key s
        key a
        key m
        key Enter
    )");
    freshStart();
    for (const MonkeyEvent& e : events)
        apply(e);
    EXPECT_TRUE(frmOPSTART().frame("fraOEFENINGEN").visible());
    EXPECT_EQ(gPlayerName, "sam");
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// The event lists survive their round trip through text, so a printed list replays as it ran.
TEST(MonkeyEvents, TextRoundTrip) {
    const std::string script =
        "click 5400 7800  # frmOPSTART.Command1\n"
        "dblclick 1 2\npress 3 4\nrelease 5 6\ndrag 10 20 3000 4000\n"
        "burst 1 1 2 2 3 3\nkey Enter\nkey q\nidle 250\nclose\nswitch 1  # frmSTART0001\n";
    const auto events = parseEvents(script);
    ASSERT_EQ(events.size(), 11u);
    EXPECT_EQ(toText(events), script);
    EXPECT_THROW(parseEvents("jump 1 2"), std::invalid_argument);
    EXPECT_THROW(parseEvents("drag 1 2"), std::invalid_argument);
}

} // namespace
} // namespace kk::test
