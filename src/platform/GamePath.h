#pragma once
// Maps the game's own relative paths ("geluiden\\kikker.wav", "figuren\\02R.gif") onto the file
// system: `\` and `/` both separate components, and each component is matched against the directory
// without regard to ASCII letter case (an exact match wins). The result always lies inside base:
// empty, "." and ".." components, absolute paths, drive letters, NUL bytes and symlinks that point
// out of base give no result.

#include <filesystem>
#include <optional>
#include <string_view>

namespace kk {

// The existing regular file the path names, or nothing.
std::optional<std::filesystem::path>
resolveGamePath(std::string_view relative,
                const std::filesystem::path& base = std::filesystem::current_path());

} // namespace kk
