#pragma once
// The real output: an SDL audio device, 44100 Hz, 16-bit mono, with a 512-sample buffer so a sound
// starts within a few hundredths of a second of its call. SDL's audio thread pulls samples from the
// current sound and plays silence after its end.
//
// The device is open only while there is something to hear: a helper thread closes it once
// nothing has played for a while (an open device keeps the sound server busy even when silent),
// and the next sound opens it again. Closing can take SDL a second or more, which is why it is
// not done on the GUI thread. A device that goes away (sound server restarted, headset unplugged)
// is noted with one line on standard error; play goes on silently with the same timing, and the
// next sound tries the device again.

#include "platform/AudioOutput.h"
#include "platform/SdlLibrary.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kk {

class SdlAudioOutput final : public AudioOutput {
  public:
    // How long the device stays open after the last sound has been heard.
    static constexpr std::chrono::milliseconds kIdleClose{1500};

    // The open device, or null with the reason in error (no sound card, no server, no driver).
    static std::unique_ptr<SdlAudioOutput> open(std::string& error,
                                                std::chrono::milliseconds idleClose = kIdleClose);
    ~SdlAudioOutput() override;

    void start(std::shared_ptr<const PcmSound> sound) override;
    void stop() override;
    void waitUntilEnded() override;
    [[nodiscard]] bool isPlaying() const override;

    // Samples per device buffer, as the device was opened.
    [[nodiscard]] int bufferSamples() const { return bufferSamples_; }
    // When the audio callback first copied samples of the current sound, or a default time point
    // while it has not (yet); the benchmarks take the start latency of the sound call from it.
    [[nodiscard]] std::chrono::steady_clock::time_point firstSamplesCopiedAt() const;
    // Whether a device is open now (not while idle, nor while the device is gone).
    [[nodiscard]] bool deviceOpen() const;
    // Treats the open device as gone, as when the sound server goes away (tests).
    void simulateDeviceLoss();

  private:
    using TimePoint = std::chrono::steady_clock::time_point;
    // What SDL's callback is given: the output and which opening of the device it belongs to, so
    // that a device on its way to being closed never touches the current sound.
    struct Channel {
        SdlAudioOutput* out;
        std::uint64_t generation;
    };
    struct Closing {
        std::uint32_t device;
        std::unique_ptr<Channel> channel;
    };

    SdlAudioOutput(const SdlLibrary& sdl, std::chrono::milliseconds idleClose)
        : sdl_(sdl), idleClose_(idleClose) {}
    bool initSubsystem(std::string& error);
    // Opens a device when none is open; on failure play goes on without one.
    void ensureDevice();
    bool openDevice(std::string& error);
    // Notices a device that SDL has given up on; called with mutex_ held.
    void checkLostLocked(std::unique_lock<std::mutex>& lock);
    void retireDeviceLocked();
    void keeperLoop();
    static void fill(void* channel, std::uint8_t* stream, int length);
    [[nodiscard]] bool playingLocked(TimePoint now) const;

    const SdlLibrary& sdl_;
    const std::chrono::milliseconds idleClose_;
    bool subsystemUp_ = false;
    int bufferSamples_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::uint32_t device_ = 0; // 0 while closed
    std::unique_ptr<Channel> channel_;
    std::uint64_t generation_ = 0;
    std::vector<Closing> closing_;
    bool closingNow_ = false; // the helper thread is closing devices
    bool quit_ = false;
    bool lostReported_ = false; // the loss has been reported and the device not yet back
    bool simulatedLoss_ = false;

    // The current sound; shared with fill().
    std::shared_ptr<const PcmSound> sound_;
    std::size_t position_ = 0;
    TimePoint startedAt_{};
    TimePoint firstCopiedAt_{};
    bool delivered_ = false; // the last sample has been handed to the device
    TimePoint heardUntil_{}; // when that sample will have left the device
    TimePoint endsAt_{};     // the sound's own end, kept while there is no device
    TimePoint giveUpAt_{};   // a device that stops pulling samples must not hang the game
    TimePoint idleSince_{};  // when the last sound ended or stopped

    std::thread keeper_; // started last: it uses everything above
};

} // namespace kk
