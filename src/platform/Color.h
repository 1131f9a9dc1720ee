#pragma once
// Colours are kept as the layouts and handlers write them: one 32-bit number with red in the
// lowest byte, then green, then blue (#ECE9D8 is 14215660).

#include <QColor>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kk {

using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int green(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blue(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

inline QColor toQColor(Color c) {
    return {red(c), green(c), blue(c)};
}
inline Color fromQColor(QColor c) {
    return rgb(c.red(), c.green(), c.blue());
}

// "#RRGGBB" -> colour; anything else -> nothing.
std::optional<Color> parseColor(std::string_view text);

// The system's button-face colour: what a fresh picture buffer holds.
inline constexpr Color kButtonFace = rgb(0xEC, 0xE9, 0xD8);
// The system's window colour.
inline constexpr Color kWindowColor = rgb(0xFF, 0xFF, 0xFF);

} // namespace kk
