#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <fontconfig/fontconfig.h>

namespace kk {

namespace {

QString familyFor(const std::string& name) {
    // Liberation Sans has the metrics of Arial; MS Sans Serif was drawn to the same proportions.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* candidate : {"Liberation Sans", "Arimo", "DejaVu Sans"})
            if (families.contains(QString::fromLatin1(candidate))) return QString::fromLatin1(candidate);
        return QString::fromLatin1("Sans Serif");
    }();
    (void)name;
    return family;
}

// A colour emoji font, tried right after the text font: otherwise the first font found that has
// the glyph (often a black-and-white one) draws an emoji typed into the name.
QStringList familiesFor(const std::string& name) {
    static const bool haveEmoji = QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"));
    QStringList families{familyFor(name)};
    if (haveEmoji) families << QStringLiteral("Noto Color Emoji");
    return families;
}

} // namespace

QFont mapFont(const FontSpec& entry, double scale) {
    QFont font;
    font.setFamilies(familiesFor(entry.name));
    const double px = entry.size * 4.0 / 3.0 * scale;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    font.setBold(entry.bold);
    font.setItalic(entry.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void loadFontConfiguration() {
    FcInit();
}

} // namespace kk
