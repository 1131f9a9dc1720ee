#pragma once
// What a test hears: one sound call as the recording player kept it, printed readably when an
// expectation fails, and how long a sound played to its end holds the game.

#include <cstdint>
#include <ostream>
#include <string>

namespace kk::test {

struct Heard {
    std::string path;
    int flags;
    std::int64_t atMs;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Heard& h);

// How long a sound played to its end holds the handler (0 for a file that is missing).
std::int64_t lengthMs(const std::string& path);

} // namespace kk::test
