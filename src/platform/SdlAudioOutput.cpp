#include "platform/SdlAudioOutput.h"

#include "platform/EndSignals.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace kk {

namespace {

constexpr int kBufferSamples = 512;
// How long past a sound's length waiting goes on when the device has stopped consuming samples.
constexpr auto kStallMargin = std::chrono::seconds(1);

std::chrono::steady_clock::duration samplesToDuration(std::size_t samples, int rate) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(samples) / rate));
}

// Holds SDL's device lock for one scope.
class DeviceLock {
  public:
    explicit DeviceLock(std::uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    std::uint32_t device_;
};

// Keeps standard error quiet while the device is looked for: without a sound card the sound
// libraries that SDL tries print a screenful of their own complaints, and the one line that
// openAudioOutput() prints with SDL's reason says all that matters.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

void quitAudioSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error) {
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    if (!output->openDevice(error)) return nullptr;
    return output;
}

bool SdlAudioOutput::openDevice(std::string& error) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    subsystemUp_ = true;

    SDL_AudioSpec want{};
    want.freq = PcmSound::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &SdlAudioOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: where the device differs, SDL converts behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        // Quitting the subsystem now would wait for SDL's ALSA hotplug thread to wake from its
        // 100 ms sleep, and hold up the start of a game on a machine without sound by as much;
        // the subsystem is left up until the program ends instead.
        subsystemUp_ = false;
        std::atexit(quitAudioSubsystem);
        return false;
    }
    bufferSamples_ = have.samples;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_); // waits for a running callback
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, std::uint8_t* stream, int length) {
    auto& out = *static_cast<SdlAudioOutput*>(self);
    const auto room = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    std::size_t copied = 0;
    if (out.sound_ && !out.delivered_) {
        const auto& samples = out.sound_->samples;
        copied = std::min(room, samples.size() - out.position_);
        if (out.position_ == 0 && copied > 0) out.firstCopiedAt_ = std::chrono::steady_clock::now();
        std::memcpy(stream, samples.data() + out.position_, copied * sizeof(std::int16_t));
        out.position_ += copied;
        if (out.position_ == samples.size()) {
            out.delivered_ = true;
            // This buffer is heard after the one the device already holds. Nor can a sound have
            // been heard before its own length has passed since it started (SDL's dummy and disk
            // drivers pull samples a little faster than they would be played).
            out.heardUntil_ = std::max(
                std::chrono::steady_clock::now() +
                    samplesToDuration(copied + static_cast<std::size_t>(out.bufferSamples_), PcmSound::kRate),
                out.startedAt_ + samplesToDuration(samples.size(), PcmSound::kRate));
        }
    }
    // Silence for signed 16-bit is 0.
    std::memset(stream + copied * sizeof(std::int16_t), 0,
                static_cast<std::size_t>(length) - copied * sizeof(std::int16_t));
}

void SdlAudioOutput::start(std::shared_ptr<const PcmSound> sound) {
    const auto now = std::chrono::steady_clock::now();
    {
        DeviceLock lock(device_);
        sound_.swap(sound);
        position_ = 0;
        delivered_ = !sound_ || sound_->samples.empty();
        startedAt_ = now;
        firstCopiedAt_ = {};
        heardUntil_ = now;
        giveUpAt_ = now + std::chrono::milliseconds(sound_ ? sound_->durationMs() : 0) + kStallMargin;
    }
    // sound now holds the previous sound, released here outside the lock.
}

void SdlAudioOutput::stop() {
    std::shared_ptr<const PcmSound> previous;
    DeviceLock lock(device_);
    sound_.swap(previous);
    position_ = 0;
    delivered_ = true;
}

bool SdlAudioOutput::playingLocked(TimePoint now) const {
    if (!sound_) return false;
    if (delivered_ && now >= heardUntil_) return false;
    return now < giveUpAt_;
}

void SdlAudioOutput::waitUntilEnded() {
    // Short sleeps rather than a condition variable: the callback must never block, and 1 ms steps
    // cost nothing next to the length of a sound.
    while (isPlaying())
        if (waitForEndSignal(1)) endFromWait();
}

std::chrono::steady_clock::time_point SdlAudioOutput::firstSamplesCopiedAt() const {
    DeviceLock lock(device_);
    return firstCopiedAt_;
}

bool SdlAudioOutput::isPlaying() const {
    const auto now = std::chrono::steady_clock::now();
    DeviceLock lock(device_);
    return playingLocked(now);
}

} // namespace kk
