#include "platform/SdlAudioOutput.h"

#include "platform/EndSignals.h"
#include "platform/SdlLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace kk {

namespace {

constexpr int kBufferSamples = 512;
// How long past a sound's length waiting goes on when the device has stopped consuming samples.
constexpr auto kStallMargin = std::chrono::seconds(1);
// How long a sound waits for the old device to be closed where a driver has room for one only.
constexpr auto kCloseWait = std::chrono::seconds(3);

std::chrono::steady_clock::duration samplesToDuration(std::size_t samples, int rate) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(samples) / rate));
}

void quitAudioSubsystem() {
    std::string error;
    if (const SdlLibrary* sdl = sdlLibrary(error)) sdl->quitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error,
                                                     std::chrono::milliseconds idleClose) {
    const SdlLibrary* sdl = sdlLibrary(error);
    if (sdl == nullptr) return nullptr;
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(*sdl, idleClose));
    if (!output->initSubsystem(error)) return nullptr;
    // Whether there is sound at all is decided here; later the device comes and goes.
    if (!output->openDevice(error)) {
        // Quitting the subsystem now would wait for SDL's ALSA hotplug thread to wake from its
        // 100 ms sleep, and hold up the start of a game on a machine without sound by as much;
        // the subsystem is left up until the program ends instead.
        output->subsystemUp_ = false;
        std::atexit(quitAudioSubsystem);
        return nullptr;
    }
    output->keeper_ = std::thread(&SdlAudioOutput::keeperLoop, output.get());
    return output;
}

bool SdlAudioOutput::initSubsystem(std::string& error) {
    if (sdl_.initSubSystem(SDL_INIT_AUDIO) != 0) {
        error = sdl_.getError();
        return false;
    }
    subsystemUp_ = true;
    return true;
}

bool SdlAudioOutput::openDevice(std::string& error) {
    auto channel = std::make_unique<Channel>(Channel{this, 0});
    {
        const std::lock_guard lock(mutex_);
        channel->generation = ++generation_;
    }
    SDL_AudioSpec want{};
    want.freq = PcmSound::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &SdlAudioOutput::fill;
    want.userdata = channel.get();
    SDL_AudioSpec have{};
    std::uint32_t device = 0;
    // No changes allowed: where the device differs, SDL converts behind the callback.
    device = sdl_.openAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = sdl_.getError();
        return false;
    }
    {
        const std::lock_guard lock(mutex_);
        device_ = device;
        channel_ = std::move(channel);
        bufferSamples_ = have.samples;
        idleSince_ = std::chrono::steady_clock::now();
    }
    sdl_.pauseAudioDevice(device, 0);
    wake_.notify_all();
    return true;
}

void SdlAudioOutput::ensureDevice() {
    {
        std::unique_lock lock(mutex_);
        checkLostLocked(lock);
        if (device_ != 0) return;
    }
    std::string error;
    bool opened = openDevice(error);
    if (!opened) {
        // Some drivers have room for one device only, and the old one may still be closing.
        std::unique_lock lock(mutex_);
        const bool wasClosing = !closing_.empty() || closingNow_;
        wake_.wait_for(lock, kCloseWait, [this] { return closing_.empty() && !closingNow_; });
        lock.unlock();
        if (wasClosing) opened = openDevice(error);
    }
    const std::lock_guard lock(mutex_);
    if (opened) {
        lostReported_ = false;
        return;
    }
    if (lostReported_) return;
    lostReported_ = true;
    std::cerr << "kriebelklas: sound device unavailable (" << error << "); playing silently until it is back"
              << std::endl;
}

void SdlAudioOutput::checkLostLocked(std::unique_lock<std::mutex>&) {
    if (device_ == 0) return;
    if (!simulatedLoss_ && sdl_.getAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return;
    simulatedLoss_ = false;
    retireDeviceLocked();
    if (lostReported_) return;
    lostReported_ = true;
    std::cerr << "kriebelklas: sound device lost; playing silently until it is back" << std::endl;
}

void SdlAudioOutput::retireDeviceLocked() {
    if (device_ == 0) return;
    closing_.push_back(Closing{device_, std::move(channel_)});
    device_ = 0;
    ++generation_; // its callback, until the device is closed, plays silence
    wake_.notify_all();
}

void SdlAudioOutput::keeperLoop() {
    using namespace std::chrono;
    constexpr auto kLookAgain = milliseconds(200);
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (!closing_.empty()) {
            std::vector<Closing> batch = std::move(closing_);
            closing_.clear();
            closingNow_ = true;
            lock.unlock();
            for (const Closing& c : batch)
                sdl_.closeAudioDevice(c.device); // waits for its callback; slow on some servers
            batch.clear();
            lock.lock();
            closingNow_ = false;
            wake_.notify_all();
            continue;
        }
        if (device_ == 0) {
            wake_.wait(lock);
            continue;
        }
        checkLostLocked(lock);
        if (device_ == 0) continue;
        const auto now = steady_clock::now();
        if (playingLocked(now)) {
            wake_.wait_for(lock, kLookAgain);
            continue;
        }
        // Heard to its end (or given up on, or stopped): the device closes a while after.
        TimePoint endedAt = idleSince_;
        if (sound_) endedAt = std::max(endedAt, std::min(delivered_ ? heardUntil_ : giveUpAt_, giveUpAt_));
        const TimePoint closeAt = endedAt + idleClose_;
        if (now >= closeAt) {
            retireDeviceLocked();
            continue;
        }
        wake_.wait_until(lock, std::min(closeAt, now + kLookAgain));
    }
}

SdlAudioOutput::~SdlAudioOutput() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        retireDeviceLocked();
    }
    wake_.notify_all();
    if (keeper_.joinable()) keeper_.join();
    for (const Closing& c : closing_)
        sdl_.closeAudioDevice(c.device);
    closing_.clear();
    if (subsystemUp_) sdl_.quitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* userdata, std::uint8_t* stream, int length) {
    const auto& channel = *static_cast<const Channel*>(userdata);
    auto& out = *channel.out;
    const auto room = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    std::size_t copied = 0;
    const std::lock_guard lock(out.mutex_);
    if (channel.generation == out.generation_ && out.sound_ && !out.delivered_) {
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
    ensureDevice();
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(mutex_);
        sound_.swap(sound);
        position_ = 0;
        delivered_ = !sound_ || sound_->samples.empty();
        startedAt_ = now;
        firstCopiedAt_ = {};
        heardUntil_ = now;
        endsAt_ = now + samplesToDuration(sound_ ? sound_->samples.size() : 0, PcmSound::kRate);
        giveUpAt_ = now + std::chrono::milliseconds(sound_ ? sound_->durationMs() : 0) + kStallMargin;
    }
    wake_.notify_all();
    // sound now holds the previous sound, released here outside the lock.
}

void SdlAudioOutput::stop() {
    std::shared_ptr<const PcmSound> previous;
    {
        const std::lock_guard lock(mutex_);
        sound_.swap(previous);
        position_ = 0;
        delivered_ = true;
        idleSince_ = std::chrono::steady_clock::now();
    }
    wake_.notify_all();
}

bool SdlAudioOutput::playingLocked(TimePoint now) const {
    if (!sound_) return false;
    // Without a device the sound lasts as long as it would have been heard.
    if (device_ == 0) return now < endsAt_;
    if (delivered_ && now >= heardUntil_) return false;
    return now < giveUpAt_;
}

void SdlAudioOutput::waitUntilEnded() {
    // Short sleeps rather than a condition variable: the callback must never block, and 1 ms steps
    // cost nothing next to the length of a sound. The wait also watches for the end signals and
    // for a device that goes away meanwhile.
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            checkLostLocked(lock);
            if (!playingLocked(std::chrono::steady_clock::now())) return;
        }
        if (waitForEndSignal(1)) endFromWait();
    }
}

std::chrono::steady_clock::time_point SdlAudioOutput::firstSamplesCopiedAt() const {
    const std::lock_guard lock(mutex_);
    return firstCopiedAt_;
}

bool SdlAudioOutput::isPlaying() const {
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(mutex_);
    return playingLocked(now);
}

bool SdlAudioOutput::deviceOpen() const {
    const std::lock_guard lock(mutex_);
    return device_ != 0;
}

void SdlAudioOutput::simulateDeviceLoss() {
    const std::lock_guard lock(mutex_);
    simulatedLoss_ = true;
}

} // namespace kk
