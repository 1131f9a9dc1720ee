#pragma once
// The game started in this process exactly as the program's main() starts it: the real clock, the
// sound output the machine offers, the game's control kinds and the start page. runUntilFirstPaint()
// runs the event loop until the start page's first frame has been painted and handed to the window
// system, which is the moment the child sees the game.

#include "BenchOutput.h"
#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/SoundSystem.h"

#include <optional>

namespace kk::bench {

class GameStart {
  public:
    // With the sound output that main() opens before the application (by default one opened now).
    explicit GameStart(std::unique_ptr<AudioOutput> audio = nullptr);
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    // Shows the start page (startGame) and waits for its first frame; the time it was on the
    // screen, or nothing when no frame came within ten seconds.
    std::optional<SteadyTime> runUntilFirstPaint();

    [[nodiscard]] SoundSystem& sound() { return sound_; }
    [[nodiscard]] RealClock& realClock() { return clock_; }
    // When startGame returned: the start page loaded and shown, not yet painted.
    [[nodiscard]] SteadyTime shownAt() const { return shownAt_; }

  private:
    RealClock clock_;
    SoundSystem sound_;
    SteadyTime shownAt_{};
};

} // namespace kk::bench
