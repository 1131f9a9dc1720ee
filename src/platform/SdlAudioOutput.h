#pragma once
// The real output: one SDL audio device, 44100 Hz, 16-bit mono, with a 512-sample buffer so a sound
// starts within a few hundredths of a second of its call. The device runs from opening to closing;
// SDL's audio thread pulls samples from the current sound and plays silence after its end.

#include "platform/AudioOutput.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kk {

class SdlAudioOutput final : public AudioOutput {
  public:
    // The open device, or null with the reason in error (no sound card, no server, no driver).
    static std::unique_ptr<SdlAudioOutput> open(std::string& error);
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

  private:
    using TimePoint = std::chrono::steady_clock::time_point;

    SdlAudioOutput() = default;
    bool openDevice(std::string& error);
    // SDL's audio callback; runs on SDL's thread with the device locked.
    static void fill(void* self, std::uint8_t* stream, int length);
    [[nodiscard]] bool playingLocked(TimePoint now) const;

    bool subsystemUp_ = false;
    std::uint32_t device_ = 0;
    int bufferSamples_ = 0;

    // Shared with fill(); guarded by SDL_LockAudioDevice.
    std::shared_ptr<const PcmSound> sound_;
    std::size_t position_ = 0;
    TimePoint startedAt_{};
    TimePoint firstCopiedAt_{};
    bool delivered_ = false; // the last sample has been handed to the device
    TimePoint heardUntil_{}; // when that sample will have left the device
    TimePoint giveUpAt_{};   // a device that stops pulling samples must not hang the game
};

} // namespace kk
