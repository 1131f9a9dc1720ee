#pragma once
// The output without a device: nothing is heard, but every sound lasts as long as it would, timed
// by kk::clock(), so a game without a sound card behaves and paces exactly like one with it.

#include "platform/AudioOutput.h"

#include <cstdint>

namespace kk {

class SilentAudioOutput final : public AudioOutput {
  public:
    void start(std::shared_ptr<const PcmSound> sound) override;
    void stop() override;
    void waitUntilEnded() override;
    [[nodiscard]] bool isPlaying() const override;

    // The sound that is playing now, or null.
    [[nodiscard]] std::shared_ptr<const PcmSound> current() const;

  private:
    std::shared_ptr<const PcmSound> sound_;
    std::int64_t endsAtMs_ = 0;
};

} // namespace kk
