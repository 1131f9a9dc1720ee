/*
 * Puts a device opened on a second thread behind the AudioOutput interface. Until output_ is set,
 * waiting_ holds only the latest sound. The opening thread hands it over in the same locked step
 * that sets output_, so no start or stop can fall between the two.
 */
#include "platform/BackgroundAudioOutput.h"

#include "platform/SilentAudioOutput.h"

namespace kk {

BackgroundAudioOutput::BackgroundAudioOutput(Opener open, Opening when) : opener_(std::move(open)) {
    if (when == Opening::AtOnce) this->open();
}

BackgroundAudioOutput::~BackgroundAudioOutput() {
    // Never asked for: nothing was opened. Otherwise the opening thread uses this object.
    std::call_once(openOnce_, [] {});
    if (opening_.valid()) opening_.wait();
}

void BackgroundAudioOutput::open() {
    std::call_once(openOnce_, [this] {
        opening_ = std::async(std::launch::async, [this] {
            std::unique_ptr<AudioOutput> opened = opener_();
            if (!opened) opened = std::make_unique<SilentAudioOutput>();
            // Locked only after the slow opening, so start, stop and isPlaying do not block in the
            // meantime.
            const std::lock_guard lock(mutex_);
            output_ = std::move(opened);
            if (waiting_) output_->start(std::move(waiting_));
        });
    });
}

AudioOutput& BackgroundAudioOutput::output() {
    open();
    // Waits without holding mutex_: the opening thread needs it to set output_, so holding it here
    // would deadlock.
    opening_.wait();
    return *output_;
}

void BackgroundAudioOutput::start(std::shared_ptr<const PcmSound> sound) {
    const std::lock_guard lock(mutex_);
    if (output_)
        output_->start(std::move(sound));
    else
        waiting_ = std::move(sound);
}

void BackgroundAudioOutput::stop() {
    const std::lock_guard lock(mutex_);
    if (output_)
        output_->stop();
    else
        waiting_.reset();
}

void BackgroundAudioOutput::waitUntilEnded() {
    output().waitUntilEnded();
}

bool BackgroundAudioOutput::isPlaying() const {
    const std::lock_guard lock(mutex_);
    return output_ ? output_->isPlaying() : waiting_ != nullptr;
}

} // namespace kk
