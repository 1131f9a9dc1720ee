#pragma once
// The sound output opened on a thread of its own: finding and opening a sound device (SDL, a
// sound server, ALSA) takes longer than the start page needs to come up. A sound started before
// the device is open starts as soon as it is; waiting for a sound's end waits for the device too.

#include "platform/AudioOutput.h"

#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace kk {

class BackgroundAudioOutput final : public AudioOutput {
  public:
    using Opener = std::function<std::unique_ptr<AudioOutput>()>;
    // Starts `open` (openAudioOutput by default) at once, on its own thread.
    explicit BackgroundAudioOutput(Opener open = openAudioOutput);
    ~BackgroundAudioOutput() override;

    void start(std::shared_ptr<const PcmSound> sound) override;
    void stop() override;
    void waitUntilEnded() override;
    [[nodiscard]] bool isPlaying() const override;

    // The opened output (waits for it).
    [[nodiscard]] AudioOutput& output();

  private:
    mutable std::mutex mutex_;
    std::unique_ptr<AudioOutput> output_;     // set once, when open
    std::shared_ptr<const PcmSound> waiting_; // started before the device was open
    std::future<void> opening_;
};

} // namespace kk
