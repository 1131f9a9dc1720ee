#pragma once
// The sound call of the screens: playSound("geluiden\\kikker.wav", flags).
//
//   flags 1  returns at once, plays in the background; a missing or unreadable file plays the
//            default sound instead
//   flags 2  returns when the sound has really ended; a missing file is silent and returns at once
//   flags 3  returns at once, plays in the background; a missing file is silent
//
// Starting a sound stops the one still playing: sounds are never mixed and never queued.

#include <cstdint>
#include <string>
#include <string_view>

namespace kk {

inline constexpr int SND_ASYNC = 1;
inline constexpr int SND_NODEFAULT = 2;

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(std::string_view path, int flags) = 0;
    // Stops whatever is playing (used when the program ends).
    virtual void stop() = 0;
};

// The process-wide player; the program installs the real one at start, tests a recording one.
SoundPlayer& soundPlayer();
void setSoundPlayer(SoundPlayer* player);

inline void playSound(std::string_view path, int flags) {
    soundPlayer().play(path, flags);
}

} // namespace kk
