/*
 * Keeps the sound and the clock time at which it would end, and works out from that time whether
 * it is still playing.
 */
#include "platform/SilentAudioOutput.h"

#include "platform/Clock.h"

namespace kk {

void SilentAudioOutput::start(std::shared_ptr<const PcmSound> sound) {
    sound_ = std::move(sound);
    // A null sound gets a length of 0, so waiting for it returns at once.
    endsAtMs_ = clock().nowMs() + (sound_ ? sound_->durationMs() : 0);
}

void SilentAudioOutput::stop() {
    sound_.reset();
}

void SilentAudioOutput::waitUntilEnded() {
    if (!isPlaying()) return;
    clock().sleep(static_cast<int>(endsAtMs_ - clock().nowMs()));
    sound_.reset();
}

bool SilentAudioOutput::isPlaying() const {
    return sound_ != nullptr && clock().nowMs() < endsAtMs_;
}

std::shared_ptr<const PcmSound> SilentAudioOutput::current() const {
    return isPlaying() ? sound_ : nullptr;
}

} // namespace kk
