#pragma once
// Decoded sounds by file, so that a sound played again costs a stat and nothing more. A file is
// decoded again only when its modification time or size changes; a file that fails to decode keeps
// its error the same way. The decoded samples are held within a byte budget: past it, the sounds
// played least recently are let go (a sound that is playing stays alive with its player) and are
// decoded again, before the sound call returns, when they are next played.

#include "platform/PcmSound.h"
#include "platform/WavFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kk {

class SoundCache {
  public:
    // The sounds a screen plays again and again (its effects, the question just asked) with room
    // to spare; one that was let go is read again in well under a millisecond.
    static constexpr std::size_t kDefaultBudgetBytes = 1u << 20;

    struct Entry {
        std::shared_ptr<const PcmSound> sound; // null when the file cannot be played
        std::string error;                     // then why
    };

    explicit SoundCache(std::size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

    Entry load(const std::filesystem::path& file);
    // As load(), with `decode` in place of reading the file when the cache does not hold it.
    Entry load(const std::filesystem::path& file, const std::function<WavResult()>& decode);

    // Bytes of decoded samples held now.
    [[nodiscard]] std::size_t heldBytes() const { return held_; }
    [[nodiscard]] std::size_t heldSounds() const;

  private:
    struct Cached {
        std::filesystem::file_time_type mtime;
        std::uintmax_t size = 0;
        Entry entry;
        std::uint64_t lastUse = 0;
    };
    static std::size_t bytesOf(const Cached& c);
    void keepWithinBudget(const std::filesystem::path& justUsed);

    std::size_t budget_;
    std::size_t held_ = 0;
    std::uint64_t uses_ = 0;
    std::map<std::filesystem::path, Cached> entries_;
};

} // namespace kk
