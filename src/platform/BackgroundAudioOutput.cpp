#include "platform/BackgroundAudioOutput.h"

#include "platform/SilentAudioOutput.h"

namespace kk {

BackgroundAudioOutput::BackgroundAudioOutput(Opener open) {
    opening_ = std::async(std::launch::async, [this, open = std::move(open)] {
        std::unique_ptr<AudioOutput> opened = open();
        if (!opened) opened = std::make_unique<SilentAudioOutput>();
        const std::lock_guard lock(mutex_);
        output_ = std::move(opened);
        if (waiting_) output_->start(std::move(waiting_));
    });
}

BackgroundAudioOutput::~BackgroundAudioOutput() {
    opening_.wait();
}

AudioOutput& BackgroundAudioOutput::output() {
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
