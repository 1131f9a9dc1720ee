/*
 * Turns a game path into a sound and hands it to the output, which is then started, waited for or
 * stopped as the flags ask. Samples come from the cache, which on a miss either reads the file or
 * collects the result of a decode begun ahead. That pending work sits in one map shared by the
 * whole process, outside any SoundSystem.
 */
#include "platform/SoundSystem.h"

#include "platform/DefaultSound.h"
#include "platform/GamePath.h"
#include "platform/WavFile.h"

#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>

namespace kk {

namespace {

// Sounds being decoded ahead of their first play, by file.
std::map<std::filesystem::path, std::future<WavResult>>& decodingAhead() {
    // Built on first use, so a decode can be queued before a SoundSystem exists.
    static std::map<std::filesystem::path, std::future<WavResult>> decoding;
    return decoding;
}

std::optional<std::filesystem::path> soundFile(std::string_view path) {
    std::error_code ec;
    const auto workingDir = std::filesystem::current_path(ec);
    return ec ? std::nullopt : resolveGamePath(path, workingDir);
}

} // namespace

void decodeSoundAhead(std::string_view path) {
    const auto file = soundFile(path);
    if (!file || decodingAhead().contains(*file)) return;
    decodingAhead().emplace(*file,
                            std::async(std::launch::async, [file = *file] { return loadWavFile(file); }));
}

SoundSystem::SoundSystem(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

SoundSystem::~SoundSystem() {
    output_->stop();
}

void SoundSystem::play(std::string_view path, int flags) {
    std::shared_ptr<const PcmSound> sound = find(path);
    // Flags 1 lacks the value 2 and falls back to the default sound; 2 and 3 contain it and stay
    // silent.
    if (!sound && (flags & SND_NODEFAULT) == 0) sound = defaultSound();
    if (!sound) {
        // Nothing plays after this call, so whatever played before stops as for any new sound.
        output_->stop();
        return;
    }
    output_->start(std::move(sound));
    if ((flags & SND_ASYNC) == 0) output_->waitUntilEnded();
}

void SoundSystem::stop() {
    output_->stop();
}

std::shared_ptr<const PcmSound> SoundSystem::find(std::string_view path) {
    const auto file = soundFile(path);
    if (!file) {
        reportOnce(path, "file not found");
        return nullptr;
    }
    SoundCache::Entry entry;
    if (const auto ahead = decodingAhead().find(*file); ahead != decodingAhead().end()) {
        // Taken out of the map before loading, so each result is used once. If the cache already
        // holds this version, the callback never runs, and the future's destructor still waits for
        // the thread.
        std::future<WavResult> decoding = std::move(ahead->second);
        decodingAhead().erase(ahead);
        entry = cache_.load(*file, [&decoding] { return decoding.get(); });
    } else {
        entry = cache_.load(*file);
    }
    if (!entry.sound) reportOnce(path, entry.error);
    return entry.sound;
}

void SoundSystem::reportOnce(std::string_view path, std::string_view why) {
    // The set is keyed by path alone, so a second, different reason for the same path is not
    // printed.
    if (!reported_.emplace(path).second) return;
    std::cerr << "kriebelklas: sound " << path << ": " << why << std::endl;
}

} // namespace kk
