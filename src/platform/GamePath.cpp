#include "platform/GamePath.h"

#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace kk {

namespace fs = std::filesystem;

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

// The components of a game path, or nothing when the path could name anything outside the
// working directory or is not a plain relative name.
std::optional<std::vector<std::string_view>> splitComponents(std::string_view relative) {
    if (relative.empty()) return std::nullopt;
    std::vector<std::string_view> components;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= relative.size(); ++i) {
        if (i < relative.size() && relative[i] != '\\' && relative[i] != '/') continue;
        const std::string_view component = relative.substr(start, i - start);
        // An empty first component is a leading separator, i.e. an absolute path; ':' is a drive
        // letter ("C:") or an alternate data stream on the systems these paths were written for.
        if (component.empty() || component == "." || component == "..") return std::nullopt;
        if (component.find(':') != std::string_view::npos) return std::nullopt;
        if (component.find('\0') != std::string_view::npos) return std::nullopt;
        components.push_back(component);
        start = i + 1;
    }
    return components;
}

bool hasWantedKind(const fs::path& p, bool wantFile) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec); // follows symlinks; the final check catches escapes
    if (ec) return false;
    return wantFile ? fs::is_regular_file(st) : fs::is_directory(st);
}

// The entry of dir that matches name: the exact spelling if it exists, otherwise the first (by
// byte order, so the choice never depends on the directory's order) that differs only in case.
std::optional<fs::path> findEntry(const fs::path& dir, std::string_view name, bool wantFile) {
    const fs::path exact = dir / fs::path(std::string(name));
    if (hasWantedKind(exact, wantFile)) return exact;

    std::optional<fs::path> found;
    std::string foundName;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entryName = it->path().filename().string();
        if (!equalsIgnoringAsciiCase(entryName, name)) continue;
        if (found && entryName >= foundName) continue;
        if (!hasWantedKind(it->path(), wantFile)) continue;
        found = it->path();
        foundName = std::move(entryName);
    }
    return found;
}

bool liesInside(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        // A trailing separator of outer shows up as an empty last component.
        if (o->empty() && std::next(o) == outer.end()) break;
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

} // namespace

std::optional<fs::path> resolveGamePath(std::string_view relative, const fs::path& base) {
    const auto components = splitComponents(relative);
    if (!components) return std::nullopt;

    fs::path current = base;
    for (std::size_t i = 0; i < components->size(); ++i) {
        const bool last = i + 1 == components->size();
        auto next = findEntry(current, (*components)[i], last);
        if (!next) return std::nullopt;
        current = std::move(*next);
    }

    // The names themselves cannot climb out, but a symlink on the way can.
    std::error_code ec;
    const fs::path realBase = fs::weakly_canonical(base, ec);
    if (ec) return std::nullopt;
    const fs::path realFile = fs::weakly_canonical(current, ec);
    if (ec || !liesInside(realFile, realBase)) return std::nullopt;
    return current;
}

} // namespace kk
