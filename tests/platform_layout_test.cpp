// Reading layouts: what a person may get wrong in a layout file fails loudly, naming the place.
#include "platform/Layout.h"

#include <gtest/gtest.h>

namespace kk {
namespace {

// Gives the message of the std::runtime_error that parseLayout throws, or an empty string when the
// text parses. An empty result holds none of the phrases looked for below, so a mistake that gets
// through unnoticed fails its case. An exception of another type is not caught here and fails the
// test by itself.
std::string errorOf(const char* json) {
    try {
        parseLayout(json, "frmX.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(LayoutFile, ReadsControlsInLayoutOrderWithTheirContainers) {
    // The raw string needs its J delimiter because the container "Frame1(1)" puts a bracket right
    // before a quote, which would end a plain raw string there.
    const auto f = parseLayout(R"J({"form":"frmX","caption":"X","backColor":"#ECE9D8","controls":[
        {"name":"Frame1","index":1,"kind":"frame","left":10,"top":20,"width":300,"height":400},
        {"name":"Label1","kind":"label","container":"Frame1(1)","caption":" Hallo","font":{"size":12,"bold":true}}]})J",
                               "frmX.json");
    ASSERT_EQ(f.controls.size(), 2u);
    // The colour is stored with red in the lowest byte: #ECE9D8 becomes 0xD8E9EC, which is
    // 14215660.
    EXPECT_EQ(f.backColor, 14215660u);
    EXPECT_EQ(f.controls[0].index, 1);
    EXPECT_EQ(f.controls[1].container, "Frame1");
    EXPECT_EQ(f.controls[1].containerIndex, 1);
    EXPECT_EQ(f.controls[1].caption, " Hallo");
    EXPECT_TRUE(f.controls[1].font.bold);
    EXPECT_DOUBLE_EQ(f.controls[1].font.size, 12);
}

TEST(LayoutFile, MistakesNameTheFileTheControlAndTheKey) {
    const struct {
        const char* json;
        // A part of the message is enough, so each case gives just the piece it is about.
        const char* says;
    } cases[] = {
        {R"({"controls":[{"name":"lblA","kind":"label","width":"100"}]})",
         "frmX.json: lblA: 'width' has the wrong type"},
        {R"({"controls":[{"name":"lblA","index":2,"kind":"label","caption":5}]})",
         "lblA(2): 'caption' has the wrong type"},
        {R"({"controls":[{"name":"lblA","kind":"lable"}]})", "unknown control kind 'lable'"},
        {R"({"controls":[{"name":"lblA","kind":"label","backColor":"red"}]})", "bad colour in 'backColor'"},
        {R"({"controls":[{"kind":"label"}]})", "control without a name"},
        {R"({"controls":[)", "frmX.json: not a layout"},
    };
    for (const auto& c : cases)
        EXPECT_NE(errorOf(c.json).find(c.says), std::string::npos) << errorOf(c.json);
}

} // namespace
} // namespace kk
