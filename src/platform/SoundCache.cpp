/*
 * Looks a file up by path and hands back the stored result while its modification time and size
 * still match; otherwise it decodes, stores the outcome and trims to the budget. The running byte
 * total has to change together with the map, because the trimming loop goes by that total alone.
 */
#include "platform/SoundCache.h"

#include <system_error>

namespace kk {

std::size_t SoundCache::bytesOf(const Cached& c) {
    return c.entry.sound ? c.entry.sound->samples.size() * sizeof(std::int16_t) : 0;
}

std::size_t SoundCache::heldSounds() const {
    std::size_t n = 0;
    for (const auto& [file, cached] : entries_)
        n += cached.entry.sound ? 1 : 0;
    return n;
}

SoundCache::Entry SoundCache::load(const std::filesystem::path& file) {
    return load(file, [&file] { return loadWavFile(file); });
}

SoundCache::Entry SoundCache::load(const std::filesystem::path& file,
                                   const std::function<WavResult()>& decode) {
    std::error_code ec;
    const auto mtime = std::filesystem::last_write_time(file, ec);
    // Not stored, so the next call looks at the file again.
    if (ec) return Entry{nullptr, "cannot read file (" + ec.message() + ")"};
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return Entry{nullptr, "cannot read file (" + ec.message() + ")"};

    const auto found = entries_.find(file);
    if (found != entries_.end() && found->second.mtime == mtime && found->second.size == size) {
        found->second.lastUse = ++uses_;
        return found->second.entry;
    }
    // The outdated entry goes first: emplace leaves an existing key as it is, and the old bytes
    // would stay counted.
    if (found != entries_.end()) {
        held_ -= bytesOf(found->second);
        entries_.erase(found);
    }

    WavResult decoded = decode();
    Cached cached{mtime, size, {}, ++uses_};
    if (decoded.ok())
        cached.entry.sound = std::make_shared<const PcmSound>(std::move(*decoded.sound));
    else
        cached.entry.error = std::move(decoded.error);
    held_ += bytesOf(cached);
    Entry entry = cached.entry;
    entries_.emplace(file, std::move(cached));
    keepWithinBudget(file);
    return entry;
}

void SoundCache::keepWithinBudget(const std::filesystem::path& justUsed) {
    while (held_ > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // A stored error holds no samples, so dropping it would free nothing.
            if (!it->second.entry.sound || it->first == justUsed) continue;
            if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == entries_.end()) return; // only the sound just played is left: it stays
        // With a budget of 100 and sounds of 40 (use 3), 60 (use 5) and 30 (just loaded), 130 are
        // held; the 40 goes, and 90 fits.
        held_ -= bytesOf(oldest->second);
        entries_.erase(oldest);
    }
}

} // namespace kk
