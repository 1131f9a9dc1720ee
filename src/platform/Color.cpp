/*
 * Turns seven-character hex text, in either letter case, into a packed colour.
 */
#include "platform/Color.h"

namespace kk {

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int v[6];
    for (std::size_t i = 0; i < 6; ++i) {
        const char ch = text[i + 1];
        if (ch >= '0' && ch <= '9')
            v[i] = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            v[i] = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            v[i] = ch - 'A' + 10;
        else
            return std::nullopt;
    }
    // The first digit of each pair counts sixteen: in "#ECE9D8" red is 14 * 16 + 12 = 236.
    return rgb(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
}

} // namespace kk
