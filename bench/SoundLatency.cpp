// Sound: the real sound system on an SDL device. Two figures:
//  - start: from the sound call to the moment SDL's audio callback first copied samples of that
//    sound, each file on its first call (found and decoded then, as in the game);
//  - end: for a short sound played to its end (flags 2), from the end of the sound (its first
//    samples copied plus its length) to the return of the call, which is when the game goes on.
// --label dummy opens SDL's dummy driver; --label device whatever device SDL finds, and reports
// nothing when that is no real device.

#include "BenchOutput.h"
#include "Benchmarks.h"
#include "platform/GamePath.h"
#include "platform/SdlAudioOutput.h"
#include "platform/Sound.h"
#include "platform/SoundSystem.h"
#include "platform/WavFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace kk::bench {

namespace {

namespace fs = std::filesystem;

// The sounds of the sound folder, by name.
std::vector<std::string> soundFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("geluiden", ec))
        if (e.is_regular_file() && e.path().extension() == ".wav")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Waits (up to a second) until the callback has copied samples of the sound started last.
std::optional<SteadyTime> firstSamples(const SdlAudioOutput& out) {
    const SteadyTime giveUp = now() + std::chrono::seconds(1);
    while (now() < giveUp) {
        const SteadyTime t = out.firstSamplesCopiedAt();
        if (t != SteadyTime{}) return t;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return std::nullopt;
}

} // namespace

int runSound(const Options& options, int& /*argc*/, char** /*argv*/) {
    const std::string label = options.label.empty() ? "dummy" : options.label;
    if (label == "dummy") setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<SdlAudioOutput> device = SdlAudioOutput::open(error);
    if (!device) {
        if (label == "device") {
            std::printf("KKNOTE sound on a real device: none opens here (%s)\n", error.c_str());
            return 0;
        }
        std::fprintf(stderr, "kriebel_bench: SDL's %s driver does not open: %s\n", label.c_str(),
                     error.c_str());
        return 1;
    }
    const std::string driver = currentAudioDriver();
    if (label == "device" && (driver == "dummy" || driver == "disk")) {
        std::printf("KKNOTE sound on a real device: none opens here (SDL chose its %s driver)\n",
                    driver.c_str());
        return 0;
    }
    if (label == "device") std::printf("KKNOTE sound on a real device: SDL driver %s\n", driver.c_str());
    SdlAudioOutput& out = *device;
    SoundSystem sound(std::move(device));

    std::vector<std::string> files = soundFiles();
    if (files.empty()) {
        std::fprintf(stderr, "kriebel_bench: no sounds in geluiden/ (run in build/release)\n");
        return 1;
    }
    const std::size_t starts = std::min<std::size_t>(files.size(), options.quick ? 8 : files.size());
    int missed = 0;
    // A child's click comes at any moment of the device's cycle: each call waits a different part
    // of a buffer's length first (always the same parts, so that runs compare).
    std::minstd_rand phase(4);
    std::uniform_int_distribution<int> waitUs(0, 12000);
    for (std::size_t i = 0; i < starts; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs(phase)));
        const std::string path = "geluiden\\" + files[i];
        const SteadyTime called = now();
        sound.play(path, SND_ASYNC | SND_NODEFAULT);
        if (const auto first = firstSamples(out))
            emitSample("sound.start." + label, msBetween(called, *first));
        else
            ++missed;
        sound.stop();
    }

    // Played to the end: the shortest sounds, so that the run stays short.
    std::vector<std::pair<std::size_t, std::string>> byLength; // samples, name
    for (const auto& name : files) {
        const auto file = resolveGamePath("geluiden/" + name);
        if (!file) continue;
        const WavResult wav = loadWavFile(*file);
        if (wav.ok() && !wav.sound->samples.empty()) byLength.emplace_back(wav.sound->samples.size(), name);
    }
    std::sort(byLength.begin(), byLength.end());
    const int ends = options.repetitions(2, 12);
    for (int i = 0; i < ends && !byLength.empty(); ++i) {
        const auto& [samples, name] =
            byLength[static_cast<std::size_t>(i) % std::min<std::size_t>(byLength.size(), 4)];
        sound.play("geluiden\\" + name, SND_NODEFAULT);
        const SteadyTime returned = now();
        const SteadyTime first = out.firstSamplesCopiedAt();
        if (first == SteadyTime{}) {
            ++missed;
            continue;
        }
        const auto length = std::chrono::duration_cast<SteadyTime::duration>(
            std::chrono::duration<double>(static_cast<double>(samples) / PcmSound::kRate));
        const SteadyTime ended = first + length;
        emitSample("sound.end." + label, msBetween(ended, returned));
    }
    if (missed > 0) {
        std::fprintf(stderr, "kriebel_bench: %d sounds never reached the device\n", missed);
        return 1;
    }
    return 0;
}

} // namespace kk::bench
