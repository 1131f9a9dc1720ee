#pragma once
// Where the game's sound and picture folders (geluiden/, figuren/) are: beside the program in a
// build tree, or in share/kriebelklas of the prefix it is installed in. The game makes that folder
// its working directory, since every sound and sheet picture is named relative to it.

#include <filesystem>
#include <optional>
#include <vector>

namespace kk {

// The folders looked in, in order: the program's own folder, ../share/kriebelklas from it, and
// the data folder the build was configured to install to (installDataDir, may be empty).
std::vector<std::filesystem::path> dataFolderCandidates(const std::filesystem::path& programDir,
                                                        const std::filesystem::path& installDataDir);

// The first candidate that holds both geluiden/ and figuren/.
std::optional<std::filesystem::path> findDataFolder(const std::vector<std::filesystem::path>& candidates);

// The folder of the running program (from /proc/self/exe), or empty.
std::filesystem::path programFolder();

} // namespace kk
