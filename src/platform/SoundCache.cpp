#include "platform/SoundCache.h"

#include "platform/WavFile.h"

#include <system_error>

namespace kk {

SoundCache::Entry SoundCache::load(const std::filesystem::path& file) {
    std::error_code ec;
    const auto mtime = std::filesystem::last_write_time(file, ec);
    if (ec) return Entry{nullptr, "cannot read file (" + ec.message() + ")"};
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return Entry{nullptr, "cannot read file (" + ec.message() + ")"};

    const auto found = entries_.find(file);
    if (found != entries_.end() && found->second.mtime == mtime && found->second.size == size)
        return found->second.entry;

    WavResult decoded = loadWavFile(file);
    Entry entry;
    if (decoded.ok())
        entry.sound = std::make_shared<const PcmSound>(std::move(*decoded.sound));
    else
        entry.error = std::move(decoded.error);
    entries_[file] = Cached{mtime, size, entry};
    return entry;
}

} // namespace kk
