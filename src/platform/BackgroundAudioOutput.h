#pragma once
// The sound output opened on a thread of its own: finding and opening a sound device (loading SDL,
// a sound server, ALSA) takes longer than the start page needs to come up. A sound started before
// the device is open starts as soon as it is; waiting for a sound's end waits for the device too.
// The opening can be held back until `open()` is called (once the first frame is on the screen, so
// that loading the sound libraries does not compete with it); anything that has to wait for the
// device starts it at once.

#include "platform/AudioOutput.h"

#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace kk {

class BackgroundAudioOutput final : public AudioOutput {
  public:
    using Opener = std::function<std::unique_ptr<AudioOutput>()>;
    enum class Opening { AtOnce, WhenAsked };
    // Starts `open` (openAudioOutput by default) on its own thread: at once, or at `open()`.
    explicit BackgroundAudioOutput(Opener open = openAudioOutput, Opening when = Opening::AtOnce);
    ~BackgroundAudioOutput() override;

    // Starts opening the device, if that has not started yet.
    void open();

    void start(std::shared_ptr<const PcmSound> sound) override;
    void stop() override;
    void waitUntilEnded() override;
    [[nodiscard]] bool isPlaying() const override;

    // The opened output (opens it when it has not been asked for yet, and waits for it).
    [[nodiscard]] AudioOutput& output();

  private:
    Opener opener_;
    std::once_flag openOnce_;
    mutable std::mutex mutex_;
    std::unique_ptr<AudioOutput> output_;     // set once, when open
    std::shared_ptr<const PcmSound> waiting_; // started before the device was open
    std::future<void> opening_;               // valid once the opening has started
};

} // namespace kk
