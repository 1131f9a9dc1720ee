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

// Loads the system's font configuration: fontconfig reads and parses its files once per process,
// most of what the first use of a font costs. Called on a thread before the application exists,
// it is done by the time Qt first asks for a font, and Qt finds it loaded.
void loadFontConfiguration();

} // namespace kk
