// The second click of a double click is a double click and no second click: on every screen whose
// items are hit areas, a double click on a right item does what one click does, no more (it counts
// once, and the next question hears no frog).
#include "app/Game.h"
#include "app/SharedState.h"
#include "app/frmOPSTART.h"
#include "app/frmSTART0001.h"
#include "platform/Forms.h"
#include "support/GameTest.h"

#include <array>
#include <string>
#include <vector>

namespace kk::test {
namespace {

struct RightItem {
    const char* form;
    int sheet; // gSheet
    int variant;
    const char* hitArea;
    int index; // an item that is right (or, on the suitcase and pair screens, taken) at the first step
};

void PrintTo(const RightItem& c, std::ostream* os) {
    *os << c.form << " " << c.hitArea << "(" << c.index << ")";
}

// clang-format off
constexpr std::array<RightItem, 16> kRightItems = {{
    {"frmOPGAVE0002", 1, 0, "lblNIET", 0},
    {"frmOPGAVE0002x", 1, 1, "lblNIET", 0},
    {"frmOPGAVE0004", 2, 0, "lblANTWOORD", 0},
    {"frmOPGAVE0004x", 2, 1, "lblMASK", 0},
    {"frmOPGAVE0004y", 2, 2, "lblANTWOORD", 0},
    {"frmOPGAVE0007zzz", 3, 0, "lblSELECT", 0},
    {"frmOPGAVE0011", 4, 0, "lblANTWOORD", 0},
    {"frmOPGAVE0011x", 4, 1, "lblANTWOORD", 0},
    {"frmOPGAVE0011z", 4, 2, "lblANTWOORD", 0},
    {"frmOPGAVE0014x", 5, 0, "lblMASK", 2},
    {"frmOPGAVE0014y", 5, 1, "lblMASK", 3},
    {"frmOPGAVE0017", 6, 0, "lblMASK", 0},
    {"frmOPGAVE0017x", 6, 1, "lblMASK", 0},
    {"frmOPGAVE0024", 8, 0, "lblMASK", 2},
    {"frmOPGAVE0026", 9, 0, "lblBAL", 0},
    {"frmOPGAVE0029", 10, 0, "lblMASK", 1},
}};
// clang-format on

// What a screen heard and kept after the item was clicked.
struct Outcome {
    std::vector<std::string> sounds;
    int step;
    std::string marks;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    os << "gStep " << o.step << ", gMarks \"" << o.marks << "\", sounds";
    for (const auto& s : o.sounds)
        os << " " << s;
    return os;
}

class DoubleClick : public GameTest, public ::testing::WithParamInterface<RightItem> {
  protected:
    // The screen opened afresh from the chooser, its first instruction over.
    Form& open() {
        const RightItem& c = GetParam();
        Forms::instance().reset();
        resetSharedState();
        installGameControls();
        frmOPSTART().show();
        frmSTART0001().show();
        processEvents();
        idle(500);
        Form* screen = openAsChooserDoes(c.sheet, c.variant);
        sound.clear();
        return *screen;
    }
    [[nodiscard]] Outcome outcome() const { return {soundNames(), gStep, gMarks}; }
};

TEST_P(DoubleClick, OnARightItemDoesWhatOneClickDoes) {
    const RightItem& c = GetParam();
    Form& once = open();
    ASSERT_EQ(once.name(), c.form);
    Control& item = once.control(c.hitArea, c.index);
    ASSERT_EQ(once.controlAt(item.rectInForm().center()), &item) << "the item takes the click";
    click(item);
    const Outcome clicked = outcome();
    ASSERT_FALSE(clicked.sounds.empty()) << "the click is heard";

    Form& twice = open();
    doubleClick(twice.control(c.hitArea, c.index));
    const Outcome doubleClicked = outcome();
    EXPECT_EQ(doubleClicked, clicked);
    for (const auto& s : doubleClicked.sounds)
        EXPECT_NE(s, "kikker.wav") << "no frog for a second click";
    EXPECT_TRUE(faults.empty());
}

INSTANTIATE_TEST_SUITE_P(HitAreaScreens, DoubleClick, ::testing::ValuesIn(kRightItems),
                         [](const ::testing::TestParamInfo<RightItem>& p) {
                             return std::string(p.param.form);
                         });

} // namespace
} // namespace kk::test
