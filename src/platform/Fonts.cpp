#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <string>
#include <vector>

namespace kk {

namespace {

// The text families the game draws with, the first installed one used.
constexpr const char* kTextFamilies[] = {"Liberation Sans", "Arimo", "DejaVu Sans"};

QString familyFor(const std::string& name) {
    // Liberation Sans has the metrics of Arial; MS Sans Serif was drawn to the same proportions.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* candidate : kTextFamilies)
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

namespace {

// The files of the upright and italic, regular and bold faces of `family` at normal width (not the
// narrow, condensed or light members that some families also name themselves after).
std::vector<std::string> faceFiles(FcConfig* config, const char* family) {
    std::vector<std::string> files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_WIDTH, FC_WEIGHT, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        FcChar8* first = nullptr;
        int width = FC_WIDTH_NORMAL;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(font, FC_WIDTH, 0, &width);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetString(font, FC_FAMILY, 0, &first) != FcResultMatch)
            continue;
        const bool ownFace = std::string(reinterpret_cast<const char*>(first)) == family;
        if (ownFace && width == FC_WIDTH_NORMAL && (weight == FC_WEIGHT_REGULAR || weight == FC_WEIGHT_BOLD))
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

// The game's own configuration: only the faces it draws with, a wide fallback for letters that
// the text family lacks, and the colour emoji. Qt then lists, matches and sets up each font among
// a dozen faces under no rules instead of among every font of the system under all of its rules:
// most of the time the start page takes to come up went there. Null when the text family is not
// installed: the system's configuration is kept then, to find whatever can stand in for it.
FcConfig* gameFontConfiguration(FcConfig* system) {
    std::vector<std::string> files;
    for (const char* family : kTextFamilies) {
        files = faceFiles(system, family);
        if (!files.empty()) break;
    }
    if (files.empty()) return nullptr;
    for (const char* extra : {"DejaVu Sans", "Noto Color Emoji"})
        for (std::string& file : faceFiles(system, extra))
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(std::move(file));
    FcConfig* config = FcConfigCreate();
    for (const std::string& file : files)
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    return config;
}

} // namespace

void useTextFontByDefault() {
    QFont font = QGuiApplication::font();
    font.setFamilies(familiesFor({}));
    font.setHintingPreference(QFont::PreferNoHinting); // as the game's own text
    QGuiApplication::setFont(font);
}

void loadFontConfiguration() {
    FcInit();
    if (FcConfig* own = gameFontConfiguration(FcConfigGetCurrent())) {
        FcConfigSetCurrent(own); // holds its own reference, and lets go of the system's
        FcConfigDestroy(own);
    }
}

} // namespace kk
