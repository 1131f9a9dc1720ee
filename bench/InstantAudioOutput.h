#pragma once
// An output that takes every sound and has it "ended" at once: with it the real sound system
// finds, decodes and caches every sound as in the game, without waiting for any to be heard.
// The memory benchmark plays the sheet through with it.

#include "platform/AudioOutput.h"

namespace kk::bench {

class InstantAudioOutput final : public AudioOutput {
  public:
    void start(std::shared_ptr<const PcmSound> sound) override { current_ = std::move(sound); }
    void stop() override { current_.reset(); }
    void waitUntilEnded() override { current_.reset(); }
    [[nodiscard]] bool isPlaying() const override { return current_ != nullptr; }

  private:
    std::shared_ptr<const PcmSound> current_;
};

} // namespace kk::bench
