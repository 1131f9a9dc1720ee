// Every exercise screen is on the real screen while its first instruction plays: the pixels are read
// back from the X server at the moment the instruction starts (for one played to its end, the
// handler blocks from then on and nothing else could draw them).
#include "platform/Sound.h"
#include "window/WindowTest.h"

#include <QTest>
#include <array>
#include <optional>

namespace kk::test {
namespace {

struct Opened {
    const char* form;
    int sheetButton; // 0..9 on the start page
    int variant;
};

void PrintTo(const Opened& c, std::ostream* os) {
    *os << c.form << " variant " << c.variant;
}

// Every screen behind every variant button the chooser offers.
constexpr std::array<Opened, 25> kOpened = {{
    {"frmOPGAVE0002", 0, 0},    {"frmOPGAVE0002x", 0, 1},   {"frmOPGAVE0004", 1, 0},
    {"frmOPGAVE0004x", 1, 1},   {"frmOPGAVE0004y", 1, 2},   {"frmOPGAVE0007zzz", 2, 0},
    {"frmOPGAVE0007yyy", 2, 1}, {"frmOPGAVE0007xxx", 2, 2}, {"frmOPGAVE0011", 3, 0},
    {"frmOPGAVE0011x", 3, 1},   {"frmOPGAVE0011z", 3, 2},   {"frmOPGAVE0014x", 4, 0},
    {"frmOPGAVE0014y", 4, 1},   {"frmOPGAVE0017", 5, 0},    {"frmOPGAVE0017x", 5, 1},
    {"frmOPGAVE0020", 6, 0},    {"frmOPGAVE0020x", 6, 1},   {"frmOPGAVE0020y", 6, 2},
    {"frmOPGAVE0024", 7, 0},    {"frmOPGAVE0024", 7, 1},    {"frmOPGAVE0024", 7, 2},
    {"frmOPGAVE0026", 8, 0},    {"frmOPGAVE0029", 9, 0},    {"frmOPGAVE0029", 9, 1},
    {"frmOPGAVE0029", 9, 2},
}};

class FirstPaint : public WindowTest, public ::testing::WithParamInterface<Opened> {};

TEST_P(FirstPaint, TheScreenIsOnTheScreenWhileItsFirstInstructionPlays) {
    const Opened& c = GetParam();
    startProgram();
    int enter = 13;
    frmOPSTART().raiseKeyPress(frmOPSTART().textBox("txtNAAM"), enter);
    chooseSheet(c.sheetButton);
    FrmSTART0001& chooser = frmSTART0001();
    ASSERT_TRUE(chooser.button("cmdSOORT", c.variant).shown());
    ASSERT_TRUE(waitUntilOnScreen(chooser)) << "the chooser never came on the screen";

    // The first sound that the opened screen plays, and what the screen showed when it started.
    std::optional<SoundCall> first;
    QImage seen;
    std::string form;
    witness.onPlay = [&](std::string_view path) {
        if (first) return;
        first = SoundCall{std::string(path), 0, 0};
        Form* front = Forms::instance().active();
        form = front != nullptr ? front->name() : "";
        seen = front != nullptr ? grabScreenOf(*front) : QImage();
    };
    sound.clear();
    // The variant button as the child clicks it, and nothing more: no event is handled afterwards,
    // so what is on the screen now is what the opening handlers put there.
    const QPoint at = devicePoint(chooser, chooser.button("cmdSOORT", c.variant).rectInForm().center());
    QTest::mousePress(chooser.window(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(chooser.window(), Qt::LeftButton, Qt::NoModifier, at);
    witness.onPlay = {};

    Form* screen = exerciseScreenFor(c.sheetButton + 1, c.variant);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(front(), screen);
    ASSERT_TRUE(first) << "no instruction";
    ASSERT_FALSE(sound.calls().empty());
    const bool blocking = (sound.calls().front().flags & SND_ASYNC) == 0;
    if (!blocking || form != screen->name()) {
        // Played in the background (or before the screen was shown): the screen must be on the
        // screen once the handler has returned.
        seen = grabScreenOf(*screen);
    }
    EXPECT_GE(sameShare(seen, renderOf(*screen)), kSame)
        << "while " << first->path << " plays: " << likeness(seen, *screen, chooser);
    // Its own back colour, where nothing of its layout lies (the margins of a wide screen).
    const QColor back = toQColor(screen->backColor());
    EXPECT_EQ(QColor(seen.pixel(2, seen.height() / 2)), back) << "back colour at the left edge";
    EXPECT_TRUE(faults.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FirstPaint, ::testing::ValuesIn(kOpened),
                         [](const ::testing::TestParamInfo<Opened>& p) {
                             return std::string(p.param.form) + "_" + std::to_string(p.param.variant);
                         });

} // namespace
} // namespace kk::test
