// The font configuration the game narrows itself to: only the faces it draws with, and still a
// face for letters and emoji that its text family lacks. Each test runs in a process of its own,
// so the narrowed configuration reaches no other test.
#include "platform/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct Face {
    std::string family;
    int width;
};

std::vector<Face> listedFaces() {
    std::vector<Face> faces;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_WIDTH, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, all, objects);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        int width = FC_WIDTH_NORMAL;
        FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family);
        FcPatternGetInteger(fonts->fonts[i], FC_WIDTH, 0, &width);
        faces.push_back({family != nullptr ? reinterpret_cast<const char*>(family) : "", width});
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    return faces;
}

// Whether any face of the configuration has the character.
bool someFaceHas(FcChar32 character) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcCharSetDestroy(set);
    FcPatternDestroy(pattern);
    return found;
}

bool installed(const char* family) {
    for (const Face& face : listedFaces())
        if (face.family == family) return true;
    return false;
}

TEST(FontConfiguration, OnlyTheGameFacesAreLeftWhereItsTextFamilyIsInstalled) {
    FcInit();
    if (!installed("Liberation Sans")) GTEST_SKIP() << "Liberation Sans is not installed";
    const bool emoji = installed("Noto Color Emoji");
    const std::size_t before = listedFaces().size();

    kk::loadFontConfiguration();

    const std::vector<Face> faces = listedFaces();
    std::set<std::string> families;
    for (const Face& face : faces) {
        families.insert(face.family);
        EXPECT_EQ(face.width, FC_WIDTH_NORMAL) << face.family << " (narrow or condensed)";
    }
    EXPECT_TRUE(families.contains("Liberation Sans"));
    for (const std::string& family : families)
        EXPECT_TRUE(family == "Liberation Sans" || family == "DejaVu Sans" || family == "Noto Color Emoji")
            << family;
    EXPECT_EQ(families.contains("Noto Color Emoji"), emoji);
    EXPECT_LE(faces.size(), 8U); // four faces of the text family, two of the fallback, the emoji
    EXPECT_LT(faces.size(), before);
}

TEST(FontConfiguration, LettersAndEmojiTheTextFamilyLacksStillHaveAFace) {
    FcInit();
    // Whatever the system had a face for before, the narrowed configuration still has one.
    const FcChar32 characters[] = {U'ë', U'ж', U'א', U'😀'};
    std::vector<bool> before;
    for (const FcChar32 c : characters)
        before.push_back(someFaceHas(c));

    kk::loadFontConfiguration();

    for (std::size_t i = 0; i < std::size(characters); ++i) {
        EXPECT_TRUE(!before[i] || someFaceHas(characters[i])) << "U+" << std::hex << characters[i];
    }
}

} // namespace
