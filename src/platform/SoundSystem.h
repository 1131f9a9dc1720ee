#pragma once
// The game's sound call on a real output: resolves the game path, decodes (once per file
// version), and plays by the flags (see Sound.h). A missing or broken file is named once per path
// on standard error and then handled as the flags say: the default sound (flags 1) or silence.
//
// Called on the GUI thread only; the output does its own locking against its audio thread.

#include "platform/AudioOutput.h"
#include "platform/Sound.h"
#include "platform/SoundCache.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace kk {

// Starts decoding the sound that `path` names (a game path, as for playSound) on a thread of its
// own, for a sound that is played soon, even before any SoundSystem exists: the first
// SoundSystem::play of it takes the samples from there (waiting for them if need be), as if it had
// decoded them. Not called while a SoundSystem plays on another thread.
void decodeSoundAhead(std::string_view path);

class SoundSystem final : public SoundPlayer {
  public:
    explicit SoundSystem(std::unique_ptr<AudioOutput> output);
    ~SoundSystem() override;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    void play(std::string_view path, int flags) override;
    void stop() override;

    [[nodiscard]] AudioOutput& output() { return *output_; }

  private:
    // The sound the path names, or null after reporting why there is none.
    std::shared_ptr<const PcmSound> find(std::string_view path);
    void reportOnce(std::string_view path, std::string_view why);

    std::unique_ptr<AudioOutput> output_;
    SoundCache cache_;
    std::set<std::string, std::less<>> reported_;
};

} // namespace kk
