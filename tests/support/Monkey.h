#pragma once
// A monkey for the whole game: from the start page, a reproducible random stream of clicks, double
// clicks, presses, drags, releases, keys, idle time and close boxes on whatever screen is in front,
// with the invariants that hold on every screen checked after each event. The events are kept as
// data, so a failing stream can be replayed from a fresh start and cut down to a short list that
// still fails.

#include "support/GameTest.h"

#include <QPointF>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kk::test {

struct MonkeyEvent {
    enum class Kind { Click, DoubleClick, Press, Release, Drag, Burst, Key, Idle, Close, Switch };
    Kind kind = Kind::Idle;
    // Form twips on the screen in front: one point, two for a drag (from, to), several for a burst
    // (clicks made while a handler blocks, handled one after the other once it returns).
    std::vector<QPointF> points;
    std::string key; // "a" to "z", "Enter", "Backspace", "Escape"
    int ms = 0;      // idle time
    int window = 0;  // switch: the screen brought to the front, by its place in the order (0 bottom)
    std::string aim; // what the point was aimed at when the event was made, for people reading it
};

// One event per line, as a regression test writes it: "click 5400 7800", "drag 300 400 5000 6000",
// "burst 100 200 300 400", "key Enter", "idle 250", "close", "switch 1" (another window brought to
// the front through the window system, as with Alt+Tab); "#" starts a comment.
std::string toText(const MonkeyEvent& e);
std::string toText(const std::vector<MonkeyEvent>& events);
std::vector<MonkeyEvent> parseEvents(std::string_view script);

struct MonkeyFailure {
    std::size_t eventIndex = 0; // the event after which it was seen, counted from 0
    std::string what;
    // The kind of failure, so that shrinking keeps to the same fault and does not drift to another.
    std::string signature;
};

struct MonkeyStats {
    std::size_t events = 0;
    int restarts = 0;                                  // times the program ended and was started again
    std::map<std::string, std::size_t> eventsOnScreen; // events made with that screen in front
    std::map<std::string, int> deepestStep;            // the highest gStep seen with it in front
    std::chrono::duration<double> elapsed{};
};

class MonkeyTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    struct Run {
        std::vector<MonkeyEvent> events;
        std::optional<MonkeyFailure> failure;
        MonkeyStats stats;
        std::vector<std::size_t> freshStarts; // the program started again after these events
    };
    // Plays `count` random events from the start page with this seed, stopping at the first failure.
    Run play(std::uint32_t seed, std::size_t count);
    // Plays the events from a fresh start; the first failure, if any.
    std::optional<MonkeyFailure> replay(const std::vector<MonkeyEvent>& events);
    // The shortest list found, by removing chunks, that still fails the same way (within a time budget).
    std::vector<MonkeyEvent> shrink(std::vector<MonkeyEvent> events, const MonkeyFailure& failure);
    // The same for a run that failed, starting from its last fresh start before the failure.
    std::vector<MonkeyEvent> shrink(const Run& run);
    // play(), and on a failure one test failure with its seed and the shortest event list.
    MonkeyStats expectNoFailure(std::uint32_t seed, std::size_t count);

    // A fresh program: no forms, shared state and clock as at start, the start page shown.
    void freshStart();
    // One event on the screen in front, its consequences handled.
    void apply(const MonkeyEvent& e);

  private:
    // Starts the program again when the event ended it; tells whether it did.
    bool afterEvent();
    [[nodiscard]] std::optional<MonkeyFailure> check(std::size_t index) const;

    // Input at form twips of the screen in front, to the widget under the point (the name box is
    // a real widget of its own), as a window system delivers it.
    void mouse(int action, QPointF twips);
    void drag(QPointF from, QPointF to);
    void burst(const std::vector<QPointF>& points);
    void key(const std::string& name);
};

} // namespace kk::test
