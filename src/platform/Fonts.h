#pragma once
// The layouts name the fonts they were designed with ("MS Sans Serif", "Arial"); we map them to
// installed look-alikes with the same metrics class, at the given point size.

#include <QFont>
#include <string>

namespace kk {

struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// A font for drawing at `scale` device pixels per design pixel (a design pixel is 15 twips;
// 1 point is 20 twips, so 4/3 design pixels).
QFont mapFont(const FontSpec& entry, double scale);

// Loads the font configuration: fontconfig reads and parses the system's files once per process,
// most of what the first use of a font costs. Called on a thread before the application exists,
// it is done by the time Qt first asks for a font, and Qt finds it loaded. Where the game's text
// family is installed, the configuration is then narrowed to the faces the game draws with, a
// wide fallback and the colour emoji (see Fonts.cpp).
void loadFontConfiguration();
// Makes the text family the application's default, for what Qt draws itself (the name box's
// menu): the narrowed configuration has no rules that say what "Sans Serif" is.
void useTextFontByDefault();

} // namespace kk
