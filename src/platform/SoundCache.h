#pragma once
// Decoded sounds by file, so that a sound played again costs a stat and nothing more. A file is
// decoded again only when its modification time or size changes; a file that fails to decode keeps
// its error the same way.

#include "platform/PcmSound.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace kk {

class SoundCache {
  public:
    struct Entry {
        std::shared_ptr<const PcmSound> sound; // null when the file cannot be played
        std::string error;                     // then why
    };

    Entry load(const std::filesystem::path& file);

  private:
    struct Cached {
        std::filesystem::file_time_type mtime;
        std::uintmax_t size = 0;
        Entry entry;
    };
    std::map<std::filesystem::path, Cached> entries_;
};

} // namespace kk
