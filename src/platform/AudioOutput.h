#pragma once
// Where decoded sounds go: one sound at a time, never mixed, never queued.

#include "platform/PcmSound.h"

#include <memory>

namespace kk {

class AudioOutput {
  public:
    AudioOutput() = default;
    virtual ~AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Stops the sound that is playing, if any, and starts this one from its beginning.
    virtual void start(std::shared_ptr<const PcmSound> sound) = 0;
    virtual void stop() = 0;
    // Blocks the calling thread until the current sound has really been heard to its end (every
    // sample consumed and out of the device's buffer); returns at once when nothing plays.
    virtual void waitUntilEnded() = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
};

// The SDL device when one can be opened; otherwise the silent output, after one line on standard
// error that says why.
std::unique_ptr<AudioOutput> openAudioOutput();

} // namespace kk
