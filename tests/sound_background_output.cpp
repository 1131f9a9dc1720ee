// The sound output opened on its own thread: what is asked of it before the device is open is
// neither lost nor reordered.
#include "platform/BackgroundAudioOutput.h"

#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class Recording final : public kk::AudioOutput {
  public:
    explicit Recording(std::vector<std::string>& log) : log_(log) {}
    void start(std::shared_ptr<const kk::PcmSound> sound) override {
        log_.push_back("start " + std::to_string(sound->samples.size()));
        playing_ = true;
    }
    void stop() override {
        log_.emplace_back("stop");
        playing_ = false;
    }
    void waitUntilEnded() override { log_.emplace_back("wait"); }
    [[nodiscard]] bool isPlaying() const override { return playing_; }

  private:
    std::vector<std::string>& log_;
    bool playing_ = false;
};

// An output whose device opens (a recording of what it is asked) only when `open` is set.
struct DeviceOpenedLater {
    std::vector<std::string> log;
    std::promise<void> open;
    kk::BackgroundAudioOutput out{[this, opened = open.get_future().share()] {
        opened.wait();
        return std::make_unique<Recording>(log);
    }};
};

std::shared_ptr<const kk::PcmSound> soundOf(std::size_t samples) {
    auto s = std::make_shared<kk::PcmSound>();
    s->samples.resize(samples);
    return s;
}

TEST(BackgroundAudioOutput, ASoundStartedBeforeTheDeviceIsOpenPlaysOnceItIs) {
    DeviceOpenedLater device;
    auto& [log, open, out] = device;
    out.start(soundOf(10));
    out.start(soundOf(20)); // a new sound replaces the one that waits
    EXPECT_TRUE(out.isPlaying());
    open.set_value();
    out.waitUntilEnded();
    EXPECT_EQ(log, (std::vector<std::string>{"start 20", "wait"}));
    out.stop();
    EXPECT_FALSE(out.isPlaying());
}

TEST(BackgroundAudioOutput, ASoundStoppedBeforeTheDeviceIsOpenIsNotHeard) {
    DeviceOpenedLater device;
    auto& [log, open, out] = device;
    out.start(soundOf(10));
    out.stop();
    EXPECT_FALSE(out.isPlaying());
    open.set_value();
    (void)out.output();
    EXPECT_TRUE(log.empty());
}

// Opened only when asked for (as the program does once its first frame is on the screen), or
// when something has to wait for the device.
struct OpenedWhenAsked {
    std::vector<std::string> log;
    int openings = 0;
    kk::BackgroundAudioOutput out{[this] {
                                      ++openings;
                                      return std::make_unique<Recording>(log);
                                  },
                                  kk::BackgroundAudioOutput::Opening::WhenAsked};
};

TEST(BackgroundAudioOutput, HeldBackTheDeviceOpensWhenAskedAndASoundStartedBeforePlaysThen) {
    OpenedWhenAsked device;
    device.out.start(soundOf(10));
    EXPECT_TRUE(device.out.isPlaying());
    EXPECT_EQ(device.openings, 0);
    device.out.open();
    device.out.open(); // once only
    (void)device.out.output();
    EXPECT_EQ(device.openings, 1);
    EXPECT_EQ(device.log, (std::vector<std::string>{"start 10"}));
}

TEST(BackgroundAudioOutput, HeldBackWaitingForASoundOpensTheDeviceItself) {
    OpenedWhenAsked device;
    device.out.start(soundOf(10));
    device.out.waitUntilEnded(); // must not wait for an opening nobody asked for
    EXPECT_EQ(device.openings, 1);
    EXPECT_EQ(device.log, (std::vector<std::string>{"start 10", "wait"}));
}

TEST(BackgroundAudioOutput, HeldBackAndNeverAskedForNothingIsOpened) {
    int openings = 0;
    {
        const kk::BackgroundAudioOutput out(
            [&openings] {
                ++openings;
                return std::unique_ptr<kk::AudioOutput>();
            },
            kk::BackgroundAudioOutput::Opening::WhenAsked);
    }
    EXPECT_EQ(openings, 0);
}

TEST(BackgroundAudioOutput, NoDeviceAtAllPlaysSilently) {
    kk::BackgroundAudioOutput out([] { return std::unique_ptr<kk::AudioOutput>(); });
    out.start(soundOf(441));
    out.waitUntilEnded();
    SUCCEED();
}

} // namespace
