/*
 * Prints a heard sound for failure messages and gives a file's playing time, 0 if it cannot be
 * found or loaded, from one cache kept between calls.
 */
#include "support/Heard.h"

#include "platform/GamePath.h"
#include "platform/SoundCache.h"

namespace kk::test {

std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.path << " flags " << h.flags << " at " << h.atMs;
}

std::int64_t lengthMs(const std::string& path) {
    static SoundCache cache;
    const auto file = resolveGamePath(path);
    if (!file) return 0;
    const auto entry = cache.load(*file);
    return entry.sound ? entry.sound->durationMs() : 0;
}

} // namespace kk::test
