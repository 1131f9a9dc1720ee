// The first sound after idle: the device closes while nothing plays (an open device keeps the
// sound server busy), so the sound call after a quiet spell opens it again. From the call to the
// moment SDL's audio callback first copied samples of that sound, each time after the device has
// closed. Only on a real device (bench/idle_sound.sh starts a sound server for it).

#include "BenchOutput.h"
#include "Benchmarks.h"
#include "platform/SdlAudioOutput.h"
#include "platform/Sound.h"
#include "platform/SoundSystem.h"

#include <cstdio>
#include <random>
#include <string>
#include <thread>

namespace kk::bench {

namespace {

template <class F> bool waitFor(F condition, std::chrono::milliseconds limit) {
    const SteadyTime giveUp = now() + limit;
    while (!condition()) {
        if (now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace

int runSoundAfterIdle(const Options& options) {
    std::string error;
    std::unique_ptr<SdlAudioOutput> device = SdlAudioOutput::open(error);
    const std::string driver = currentAudioDriver();
    if (!device || driver == "dummy" || driver == "disk") {
        std::printf("KKNOTE first sound after idle: no real device opens here (%s)\n",
                    device ? driver.c_str() : error.c_str());
        return 0;
    }
    SdlAudioOutput& out = *device;
    SoundSystem sound(std::move(device));
    const int runs = options.repetitions(3, 10);
    std::minstd_rand phase(7);
    std::uniform_int_distribution<int> waitUs(0, 12000);
    for (int i = 0; i < runs; ++i) {
        if (!waitFor([&] { return !out.deviceOpen(); }, std::chrono::seconds(10))) {
            std::fprintf(stderr, "kriebel_bench: the device stays open while nothing plays\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs(phase)));
        const SteadyTime called = now();
        sound.play("geluiden\\kikker.wav", SND_ASYNC | SND_NODEFAULT);
        if (!waitFor([&] { return out.firstSamplesCopiedAt() != SteadyTime{}; }, std::chrono::seconds(1))) {
            std::fprintf(stderr, "kriebel_bench: a sound after idle never reached the device\n");
            return 1;
        }
        emitSample("sound.start.afteridle", msBetween(called, out.firstSamplesCopiedAt()));
        out.waitUntilEnded();
    }
    std::printf("KKNOTE first sound after idle: SDL driver %s, device closed %lld ms after the last sound\n",
                driver.c_str(), static_cast<long long>(SdlAudioOutput::kIdleClose.count()));
    return 0;
}

} // namespace kk::bench
