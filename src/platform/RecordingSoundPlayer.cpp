/*
 * Logs each call with its time, then spends on kk::clock() the time a synchronous call would
 * block, so that the timing around sounds can be tested without audio.
 */
#include "platform/RecordingSoundPlayer.h"

#include "platform/Clock.h"
#include "platform/DefaultSound.h"
#include "platform/GamePath.h"

#include <system_error>

namespace kk {

void RecordingSoundPlayer::play(std::string_view path, int flags) {
    calls_.push_back(SoundCall{std::string(path), flags, clock().nowMs()});
    // Asynchronous calls are already logged at this point but take no time.
    if ((flags & SND_ASYNC) != 0) return;

    // Blocks as long as the real player would: the file's length, the default sound's, or not at all.
    std::shared_ptr<const PcmSound> sound;
    std::error_code ec;
    const auto workingDir = std::filesystem::current_path(ec);
    // When the working directory cannot be read, no file is looked for and the default sound's
    // rule below applies.
    if (const auto file = ec ? std::nullopt : resolveGamePath(path, workingDir))
        sound = cache_.load(*file).sound;
    if (!sound && (flags & SND_NODEFAULT) == 0) sound = defaultSound();
    if (sound) clock().sleep(sound->durationMs());
}

std::vector<std::string> RecordingSoundPlayer::names() const {
    std::vector<std::string> result;
    result.reserve(calls_.size());
    for (const SoundCall& call : calls_) {
        // Either separator ends the folder: in "geluiden\\R02.wav" it is at index 8, so the name
        // starts at 9 and becomes "r02.wav".
        const auto slash = call.path.find_last_of("\\/");
        std::string name = slash == std::string::npos ? call.path : call.path.substr(slash + 1);
        for (char& c : name) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        result.push_back(std::move(name));
    }
    return result;
}

} // namespace kk
