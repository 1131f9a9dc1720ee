#pragma once
// The game started in this process exactly as the program's main() starts it: the real clock, the
// sound output the machine offers, the game's control kinds and the start page. runUntilFirstPaint()
// runs the event loop until the start page's first frame has been painted and handed to the window
// system, which is the moment the child sees the game.

#include "BenchOutput.h"
#include "platform/BackgroundAudioOutput.h"
#include "platform/Clock.h"
#include "platform/SoundSystem.h"

#include <optional>

namespace kk::bench {

// The sound output as main() makes it: opened once the start page has been shown.
std::unique_ptr<BackgroundAudioOutput> soundOpenedOnceShown();

class GameStart {
  public:
    explicit GameStart(std::unique_ptr<BackgroundAudioOutput> audio = soundOpenedOnceShown());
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
    BackgroundAudioOutput* output_; // owned by sound_
    SoundSystem sound_;
    SteadyTime shownAt_{};
};

} // namespace kk::bench
