/*
 * Reads and rewrites the progress strings by character position. The numeric reads cut out a slice
 * with field and hand it to readNumber, so a slice past the end becomes empty and then 0. The
 * overwriting functions put in as many characters as they take out, which keeps later positions
 * valid; only shorten makes a string shorter.
 */
#include "exercises/ProgressStrings.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace kk::progress {

namespace {

// The characters [start, start + count) of s, cut at its end: a field that lies (partly) past the
// end of its string is read as far as the string goes, never beyond.
std::string_view field(std::string_view s, long long start, long long count) {
    // substr throws when start lies past the end, so that case is caught here; a count that is too
    // long is simply cut.
    if (start < 0 || count <= 0 || start >= static_cast<long long>(s.size())) return {};
    return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

} // namespace

int readNumber(std::string_view text) {
    long long value = 0;
    bool any = false;
    for (const char c : text) {
        // Blanks are skipped between digits as well, so "1 2" reads 12.
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        any = true;
        value = value * 10 + (c - '0');
        // Capping after each digit keeps value small enough that the next multiplication by ten
        // cannot overflow long long.
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return any ? static_cast<int>(value) : 0;
}

std::string entryText(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", index);
    return text;
}

bool inList(std::string_view list, int index) {
    return list.find(entryText(index)) != std::string_view::npos;
}

bool markInList(std::string& list, int index) {
    const auto at = list.find(entryText(index));
    if (at == std::string::npos) return false;
    list.replace(at, 2, "XX");
    return true;
}

std::string doneList(int entries) {
    std::string out;
    for (int i = 0; i < entries; ++i)
        out += "XX ";
    return out;
}

bool listDone(std::string_view list, int entries) {
    return list == doneList(entries);
}

int entryAt(std::string_view list, int k) {
    return readNumber(field(list, 3LL * k, 2));
}

std::string pairText(std::string_view list, int pair) {
    if (pair != 0 && pair != 1) return {};
    return std::string(field(list, 6LL * pair, 6));
}

void settlePair(std::string& list, int pair) {
    if (pair != 0 && pair != 1) return;
    // A list shorter than its two pairs gets what fits, never a longer string.
    const auto start = static_cast<std::size_t>(6 * pair);
    if (start >= list.size()) return;
    const std::string_view settled = "XX XX ";
    // With 8 characters and pair 1, start is 6 and n is 2, so only "XX" is written.
    const std::size_t n = std::min(settled.size(), list.size() - start);
    list.replace(start, n, settled.substr(0, n));
}

int answerField(std::string_view key, int k, int width) {
    if (width <= 0) return 0;
    // Field 2 of "02 04 06 11 " at width 3 starts at position 6 and reads "06 " as 6.
    return readNumber(field(key, static_cast<long long>(width) * k, width));
}

int positionField(std::string_view table, int k) {
    return readNumber(field(table, 5LL * k, 4));
}

bool isFound(std::string_view flags, int item) {
    const std::string_view c = field(flags, item, 1);
    return !c.empty() && c.front() == '1';
}

void markFound(std::string& flags, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= flags.size()) return;
    flags[static_cast<std::size_t>(item)] = '1';
}

bool noneLeft(std::string_view flags) {
    // An empty string passes as well; allOnes also checks the length.
    return flags.find('0') == std::string_view::npos;
}

bool allOnes(std::string_view flags, int items) {
    return items >= 0 && flags == std::string(static_cast<std::size_t>(items), '1');
}

void shorten(std::string& countdown) {
    if (!countdown.empty()) countdown.pop_back();
}

} // namespace kk::progress
