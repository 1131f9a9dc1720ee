/*
 * Turns the program's location and the configured folder into a candidate list, then probes it on
 * disk; an unknown location only shortens the list.
 */
#include "platform/DataFolder.h"

#include <system_error>

namespace kk {

namespace fs = std::filesystem;

std::vector<fs::path> dataFolderCandidates(const fs::path& programDir, const fs::path& installDataDir) {
    std::vector<fs::path> out;
    if (!programDir.empty()) {
        out.push_back(programDir);
        // Normalised as text: /usr/bin gives /usr/share/kriebelklas, so the comparison below can
        // recognise an installDataDir spelled the same.
        out.push_back((programDir / ".." / "share" / "kriebelklas").lexically_normal());
    }
    if (!installDataDir.empty() && (out.empty() || out.back() != installDataDir))
        out.push_back(installDataDir);
    return out;
}

std::optional<fs::path> findDataFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& dir : candidates) {
        std::error_code ec;
        // With ec, a folder that cannot be examined counts as absent instead of throwing.
        if (fs::is_directory(dir / "geluiden", ec) && fs::is_directory(dir / "figuren", ec)) return dir;
    }
    return std::nullopt;
}

fs::path programFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

} // namespace kk
