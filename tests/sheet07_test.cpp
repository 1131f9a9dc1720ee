// Sheet 7, the suitcase game on its three screens: choosing an example suitcase, finding the four
// field suitcases of its group (each carried into the hut), the instructions between the groups
// and the done sound; what is ignored, what rings the frog, and a fresh start on every visit.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "platform/Forms.h"
#include "platform/controls/Shape.h"
#include "recognition/frmOPGAVE0007xxx.h"
#include "recognition/frmOPGAVE0007yyy.h"
#include "recognition/frmOPGAVE0007zzz.h"
#include "support/ScreenTest.h"

#include <array>
#include <functional>
#include <ostream>

namespace kk::test {
namespace {

// The game runs the same way on the three screens, so the tests read what differs (texts, sounds,
// flags, drop point) from here and need no screen names of their own. The arrays are indexed by
// group, 0 to 3.
struct Screen {
    const char* form;
    std::function<Form&()> open;
    std::function<SuitcaseGame&()> game;
    std::array<const char*, 4> targets; // "" where the screen has no target label
    const char* searching;
    const char* searchingText;
    // Flags of the choosing instruction after a complete group, looked up by the group just found
    // and not by the order of play.
    std::array<int, 4> choosingAgainFlags;
    float dropLeft;
};

// GoogleTest uses this to print the parameter, so a failure shows the form name instead of raw
// bytes.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.form;
}

const std::array<Screen, 3> kScreens = {{
    {"frmOPGAVE0007zzz",
     []() -> Form& { return frmOPGAVE0007zzz(); },
     []() -> SuitcaseGame& { return frmOPGAVE0007zzz().game(); },
     {"b", "d", "p", "q"},
     "geluiden\\opk02.wav",
     " Klik op al de koffers met hetzelfde lettertje.",
     {3, 3, 3, 1},
     8115},
    {"frmOPGAVE0007yyy",
     []() -> Form& { return frmOPGAVE0007yyy(); },
     []() -> SuitcaseGame& { return frmOPGAVE0007yyy().game(); },
     {"N", "M", "W", "V"},
     "geluiden\\opk02.wav",
     " Klik op al de koffers met hetzelfde lettertje.",
     {1, 3, 3, 1},
     8115},
    {"frmOPGAVE0007xxx",
     []() -> Form& { return frmOPGAVE0007xxx(); },
     []() -> SuitcaseGame& { return frmOPGAVE0007xxx().game(); },
     {"", "", "", ""},
     "geluiden\\opk03.wav",
     " Klik op al de koffers met hetzelfde cijfertje.",
     {1, 3, 3, 3},
     8130},
}};

// This table and the next two are indexed by group from 0, while the control names count from 1:
// kCopies[2], kHits[2] and kEffects[2] go with "Image3".
constexpr std::array<const char*, 4> kCopies = {"imgGEELB", "imgROODD", "imgBLAUWP", "imgGROENQ"};
constexpr std::array<const char*, 4> kHits = {"lblB", "lblD", "lblP", "lblQ"};
constexpr std::array<const char*, 4> kEffects = {"geluiden\\laser2.wav", "geluiden\\floop2.wav",
                                                 "geluiden\\laser2.wav", "geluiden\\floop2.wav"};
const std::string kChoosing = "geluiden\\opk01.wav";
// 20 glide steps of 80 ms and 21 narrowing steps of 50 ms.
constexpr std::int64_t kFindMs = 20 * 80 + 21 * 50;

// Runs each test once per entry of kScreens. Mind the different counting: groups and example
// suitcases start at 0, the suitcases within a group at 1, and mFound keeps group g at index g +
// 1.
class Suitcases : public ScreenTest, public ::testing::WithParamInterface<Screen> {
  protected:
    Form& open() {
        Form& f = GetParam().open();
        f.show();
        processEvents();
        return f;
    }
    SuitcaseGame& game() { return GetParam().game(); }
    // Looks at the first target alone, so a screen has to fill in all four or none.
    [[nodiscard]] bool hasTarget() const { return GetParam().targets[0][0] != '\0'; }

    static int visibleDots(Form& f) {
        int n = 0;
        for (int k = 0; k < 4; ++k)
            if (f.shape("Shape1", k).visible()) ++n;
        return n;
    }
    // Each field suitcase is clicked in the middle of its white picture: the hit area must be
    // the control on top there.
    void clickField(Form& f, int group, int index) {
        click(f.control("Image" + std::to_string(group + 1), index));
    }
    void clickExample(Form& f, int example) { click(f.control("imgVB", example)); }
};

TEST_P(Suitcases, RoadFromTheFirstInstructionToTheDoneSound) {
    const Screen& s = GetParam();
    const std::int64_t opened = clock.nowMs();
    Form& f = open();
    EXPECT_EQ(heard(), (std::vector<Heard>{{kChoosing, 1, opened}}));
    EXPECT_EQ(gInstruction, 1);
    EXPECT_EQ(gBusy, 0);
    EXPECT_EQ(game().mFound, (std::array<std::string, 5>{"0000", "0000", "0000", "0000", "0000"}));
    EXPECT_EQ(game().mChosen, "");
    EXPECT_TRUE(f.control("Label1").shown());
    EXPECT_FALSE(f.control("Label2").visible());
    EXPECT_EQ(visibleDots(f), 0);
    for (int g = 0; g < 4; ++g)
        for (int i = 1; i <= 4; ++i) {
            Control& white = f.control("Image" + std::to_string(g + 1), i);
            Control& copy = f.control(kCopies[static_cast<std::size_t>(g)], i);
            Control& hit = f.control(kHits[static_cast<std::size_t>(g)], i);
            EXPECT_FALSE(copy.visible());
            // The copy is what gets carried to the hut, so it has to start exactly on the white
            // suitcase. The hit area shares that rectangle, so a click in the middle of the
            // picture can reach it.
            EXPECT_EQ(QRectF(copy.left(), copy.top(), copy.width(), copy.height()),
                      QRectF(white.left(), white.top(), white.width(), white.height()));
            EXPECT_EQ(QRectF(hit.left(), hit.top(), hit.width(), hit.height()),
                      QRectF(white.left(), white.top(), white.width(), white.height()));
        }

    // Groups in an order other than the row's, so that the last one is not group 4.
    const std::array<int, 4> order = {2, 0, 3, 1};
    for (std::size_t n = 0; n < order.size(); ++n) {
        const int g = order[n];
        SCOPED_TRACE("group " + std::to_string(g + 1));
        click(f.control("picOEFNR"));
        EXPECT_EQ(heard(), (std::vector<Heard>{{kChoosing, 3, clock.nowMs()}}));

        std::int64_t t = clock.nowMs();
        clickExample(f, g);
        // Effect and instruction carry the same start time: the first is not waited for.
        EXPECT_EQ(heard(),
                  (std::vector<Heard>{{kEffects[static_cast<std::size_t>(g)], 3, t}, {s.searching, 3, t}}));
        // -1 stands while a group is searched; until it is back at 0, a click on another example
        // suitcase does nothing.
        EXPECT_EQ(gBusy, -1);
        EXPECT_EQ(gInstruction, 2);
        // The game names its groups B, D, P and Q on all three screens, also where the target
        // label shows something else, such as N for group 0.
        EXPECT_EQ(game().mChosen, std::string(1, "BDPQ"[g]));
        EXPECT_TRUE(f.control("imgVB", g).shown());
        EXPECT_FALSE(f.control("Label1").visible());
        EXPECT_TRUE(f.control("Label2").shown());
        EXPECT_EQ(f.control("Label2").caption(), s.searchingText);
        EXPECT_EQ(visibleDots(f), 4);
        if (hasTarget()) {
            EXPECT_TRUE(f.control("lblLETTERVB", g).shown());
            EXPECT_TRUE(f.control("lblGEZOCHT").shown());
            EXPECT_EQ(f.control("lblGEZOCHT").caption(), s.targets[static_cast<std::size_t>(g)]);
        }
        click(f.control("picOEFNR"));
        EXPECT_EQ(heard(), (std::vector<Heard>{{s.searching, 3, clock.nowMs()}}));

        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE("suitcase " + std::to_string(i));
            Control& copy = f.control(kCopies[static_cast<std::size_t>(g)], i);
            // Read before the click, because the find leaves the copy narrower and the check below
            // needs the original width.
            const float width = copy.width();
            t = clock.nowMs();
            clickField(f, g, i);
            std::vector<Heard> expected = {{kEffects[static_cast<std::size_t>(g)], 3, t}};
            // Just the fourth suitcase of a group adds a second sound, 1600 + 1050 = 2650 ms after
            // the click: the choosing instruction, or the done sound once the fourth group is
            // complete.
            if (i == 4 && n < 3)
                expected.push_back(
                    {kChoosing, s.choosingAgainFlags[static_cast<std::size_t>(g)], t + kFindMs});
            if (i == 4 && n == 3) expected.push_back({"geluiden\\gedaan.wav", 1, t + kFindMs});
            EXPECT_EQ(heard(), expected);
            EXPECT_EQ(clock.nowMs(), t + kFindMs) << "the find blocks for the glide and the narrowing";
            EXPECT_FALSE(copy.visible());
            // The left edge ends 1050 further right and the width is 1050 smaller, so the right
            // edge stays in place. With a dropLeft of 8115 the left edge ends at 9165.
            EXPECT_EQ(copy.left(), s.dropLeft + 1050) << "the copy narrows from the drop point";
            EXPECT_EQ(copy.width(), width - 1050);
            EXPECT_EQ(f.control("lblCIJFER" + std::to_string(g + 1), i).foreColor(), rgb(0xFF, 0, 0));
            // gCount runs down together with the dots: 3 after the first find, 0 after the fourth.
            EXPECT_EQ(gCount, 4 - i);
            EXPECT_EQ(visibleDots(f), 4 - i);
        }
        EXPECT_EQ(gBusy, 0);
        EXPECT_EQ(game().mFound[static_cast<std::size_t>(g + 1)], "1111");
        EXPECT_FALSE(f.control("Label2").visible());
        if (hasTarget()) {
            EXPECT_FALSE(f.control("lblGEZOCHT").visible());
        }
        if (n < 3) {
            EXPECT_TRUE(f.control("Label1").shown());
            EXPECT_EQ(gInstruction, 1);
        }
    }
    EXPECT_FALSE(f.control("Label1").visible());
    EXPECT_EQ(gInstruction, 2) << "the finished game replays the searching instruction";
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{s.searching, 3, clock.nowMs()}}));

    // Finished: no suitcase reacts any more; the finish picture still leads back.
    clickExample(f, 0);
    clickField(f, 0, 1);
    EXPECT_TRUE(heard().empty());
    click(f.control("picEINDE"), {900, 700});
    EXPECT_EQ(front(), &frmSTART0001());
}

TEST_P(Suitcases, ClicksThatDoNotFitTheStateAreIgnoredOrRingTheFrog) {
    Form& f = open();
    // Throws away the opening instruction, so the next check sees the sound of the click alone.
    heard();
    clickField(f, 1, 2);
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\kikker.wav", 3, clock.nowMs()}}))
        << "before any choice a field suitcase is wrong";
    // Index 2 is group 1, the group of the suitcase just clicked: the wrong click was not noted as
    // a find.
    EXPECT_EQ(game().mFound[2], "0000");

    clickExample(f, 0);
    heard();
    clickExample(f, 1);
    EXPECT_TRUE(heard().empty()) << "the row is locked while a group is searched";
    EXPECT_FALSE(f.control("imgVB", 1).visible());
    clickField(f, 3, 1);
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\kikker.wav", 3, clock.nowMs()}}));
    EXPECT_EQ(visibleDots(f), 4);

    clickField(f, 0, 3);
    heard();
    const std::int64_t t = clock.nowMs();
    clickField(f, 0, 3);
    EXPECT_TRUE(heard().empty()) << "a suitcase carried away gives no reaction";
    // The clock has not moved, so no second glide was played either.
    EXPECT_EQ(clock.nowMs(), t);
    EXPECT_EQ(visibleDots(f), 3);

    // Number 3 was found above; with these three the group is complete and the row is open again.
    for (int i : {1, 2, 4})
        clickField(f, 0, i);
    heard();
    clickExample(f, 0);
    EXPECT_TRUE(heard().empty()) << "an example suitcase is chosen once";
    clickField(f, 0, 2);
    EXPECT_TRUE(heard().empty()) << "found suitcases stay silent, whichever group is searched";
    clickExample(f, 1);
    EXPECT_EQ(game().mChosen, "D") << "after a complete group the next one can be chosen";
}

TEST_P(Suitcases, ASecondClickDuringTheAnimationIsIgnoredAndAnotherSuitcaseIsFoundAfterIt) {
    Form& f = open();
    clickExample(f, 2);
    heard();
    const std::int64_t t = clock.nowMs();
    // Both clicks wait in the queue while the first find blocks the screen.
    postClick(f, f.control("Image3", 1).rectInForm().center());
    // When this repeated click comes up, suitcase 1 has already been found, so it is dropped. The
    // click on suitcase 2 is a find of its own and starts 2650 ms after the first.
    postClick(f, f.control("Image3", 1).rectInForm().center());
    postClick(f, f.control("Image3", 2).rectInForm().center());
    processEvents();
    EXPECT_EQ(heard(),
              (std::vector<Heard>{{"geluiden\\laser2.wav", 3, t}, {"geluiden\\laser2.wav", 3, t + kFindMs}}));
    // One character per suitcase, in order: 1 and 2 are found, 3 and 4 still open. Index 3 is
    // group 2, the one with the pictures Image3.
    EXPECT_EQ(game().mFound[3], "1100");
    EXPECT_EQ(visibleDots(f), 2);
}

TEST_P(Suitcases, LeavingHalfWayAndComingBackStartsAFreshGame) {
    Form& f = open();
    clickExample(f, 3);
    clickField(f, 3, 1);
    click(f.control("picEINDE"), {900, 700});
    EXPECT_EQ(front(), &frmSTART0001());
    // Opening the screen therefore has to do the reset. The checks after open() go through what a
    // half-played game leaves behind: finds, choice, lock, instruction, dots and example picture.
    EXPECT_EQ(game().mFound[4], "1000") << "the state outlives the unload";

    Form& again = open();
    EXPECT_EQ(game().mFound, (std::array<std::string, 5>{"0000", "0000", "0000", "0000", "0000"}));
    EXPECT_EQ(game().mChosen, "");
    EXPECT_EQ(gBusy, 0);
    EXPECT_EQ(gInstruction, 1);
    EXPECT_TRUE(again.control("Label1").shown());
    EXPECT_EQ(visibleDots(again), 0);
    EXPECT_FALSE(again.control("imgVB", 3).visible());
    heard();
    // A suitcase of the group that was being searched before leaving; the frog shows that the old
    // choice no longer counts.
    clickField(again, 3, 2);
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\kikker.wav", 3, clock.nowMs()}}));
}

INSTANTIATE_TEST_SUITE_P(Sheet7, Suitcases, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             // Cuts off the 13 characters "frmOPGAVE0007" and leaves "zzz", "yyy"
                             // or "xxx". GoogleTest needs these suffixes to be unique and free of
                             // punctuation.
                             return std::string(p.param.form).substr(13);
                         });

} // namespace
} // namespace kk::test
