// The frame that the exercise screens share: the chooser's routing to them, the first instruction on
// opening and on every activation, the replay pictogram, the way back to the chooser through the
// finish picture and the close box, and only one exercise screen loaded at a time.
#include "app/SharedState.h"
#include "app/frmOPSTART.h"
#include "app/frmSTART0001.h"
#include "platform/Forms.h"
#include "support/GameTest.h"

#include <array>
#include <optional>
#include <string>

namespace kk::test {
namespace {

struct Heard {
    std::string path;
    int flags;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.path << " flags " << h.flags;
}

// The chooser loaded and in front over the start page, as after a sheet button; its tune is over.
class ExerciseFrameBase : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        frmOPSTART().show();
        frmSTART0001().show();
        processEvents();
        idle(500);
        sound.clear();
    }

    [[nodiscard]] std::vector<Heard> heard() const {
        std::vector<Heard> out;
        for (const auto& c : sound.calls())
            out.push_back({c.path, c.flags});
        return out;
    }

    // A point of the control that takes the click there (a transparent picture takes clicks only
    // on its visible pixels), or none.
    static std::optional<QPointF> pointOn(Control& c) {
        const QRectF r = c.rectInForm();
        for (double y = r.top() + 60; y < r.bottom(); y += 60)
            for (double x = r.left() + 60; x < r.right(); x += 60)
                if (c.form().controlAt({x, y}) == &c) return QPointF(x, y);
        return std::nullopt;
    }

    void clickOn(Control& c) {
        const auto at = pointOn(c);
        ASSERT_TRUE(at) << c.displayName() << " takes no click anywhere";
        clickAt(c.form(), *at);
    }
};

// ---- the routing table ---------------------------------------------------------------------------

class Routing : public ExerciseFrameBase {};

TEST_F(Routing, EveryCellOfTheTableOpensItsScreenAndEmptyCellsOpenNothing) {
    // Rows: gSheet 1..10; columns: variants 0..2; "" is an empty cell.
    const std::array<std::array<const char*, 3>, 10> table = {{
        {"frmOPGAVE0002", "frmOPGAVE0002x", ""},
        {"frmOPGAVE0004", "frmOPGAVE0004x", "frmOPGAVE0004y"},
        {"frmOPGAVE0007zzz", "frmOPGAVE0007yyy", "frmOPGAVE0007xxx"},
        {"frmOPGAVE0011", "frmOPGAVE0011x", "frmOPGAVE0011z"},
        {"frmOPGAVE0014x", "frmOPGAVE0014y", ""},
        {"frmOPGAVE0017", "frmOPGAVE0017x", ""},
        {"frmOPGAVE0020", "frmOPGAVE0020x", "frmOPGAVE0020y"},
        {"frmOPGAVE0024", "frmOPGAVE0024", "frmOPGAVE0024"},
        {"frmOPGAVE0026", "frmOPGAVE0026", "frmOPGAVE0026"},
        {"frmOPGAVE0029", "frmOPGAVE0029", "frmOPGAVE0029"},
    }};
    for (int sheet = 1; sheet <= 10; ++sheet) {
        for (int variant = 0; variant <= 2; ++variant) {
            SCOPED_TRACE("gSheet " + std::to_string(sheet) + ", variant " + std::to_string(variant));
            const std::string expected =
                table[static_cast<std::size_t>(sheet - 1)][static_cast<std::size_t>(variant)];
            gSheet = static_cast<std::int16_t>(sheet);
            gVariant = static_cast<std::int16_t>(variant);
            openExercise(sheet, variant);
            if (expected.empty()) {
                EXPECT_EQ(front(), &frmSTART0001());
                EXPECT_EQ(Forms::instance().loaded().size(), 2u) << "an empty cell loads no screen";
                continue;
            }
            ASSERT_NE(front(), nullptr);
            EXPECT_EQ(front()->name(), expected);
            EXPECT_TRUE(front()->isLoaded());
            // Back to the chooser for the next cell, as the child would leave.
            front()->unload();
            frmSTART0001().show();
        }
    }
    EXPECT_TRUE(faults.empty());
}

TEST_F(Routing, ASheetOrVariantOutsideTheTableOpensNothing) {
    for (const auto& [sheet, variant] : {std::pair{0, 0}, {11, 0}, {-1, 1}, {1, 3}, {8, -1}}) {
        EXPECT_EQ(exerciseScreenFor(sheet, variant), nullptr) << sheet << ", " << variant;
        openExercise(sheet, variant);
        EXPECT_EQ(front(), &frmSTART0001());
    }
    EXPECT_TRUE(sound.calls().empty());
}

// ---- the frame of each screen --------------------------------------------------------------------

struct ScreenCase {
    const char* form;
    int sheet; // gSheet
    int variant;
    const char* firstInstruction;
    int activateFlags; // 0: the screen has no activation handler and speaks it once, as it loads
    int replayFlags;
    bool returnsOnClose;
    const char* label;
    int labelIndex;
    const char* labelText;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.form << " variant " << c.variant;
}

constexpr const char* kSuitcaseText = " Klik op een koffer uit   de bovenste rij.     ";
constexpr const char* kPuzzleText = "Sleep elk puzzelstukje naar zijn juiste plaats op de tekening.";

// clang-format off
constexpr std::array<ScreenCase, 24> kScreens = {{
    {"frmOPGAVE0002", 1, 0, "geluiden\\op0001.wav", 2, 2, false, "lblOPGAVE", 0, " Klik aan wat je niet vindt in de speeltuin."},
    {"frmOPGAVE0002x", 1, 1, "geluiden\\op0001c.wav", 2, 2, false, "lblOPGAVE", 0, " Klik op alles wat je niet vindt op het strand."},
    {"frmOPGAVE0004x", 2, 1, "geluiden\\b00.wav", 2, 3, false, "lblOPGAVE", -1, " Klik op Tobbel die met de bal speelt."},
    {"frmOPGAVE0007zzz", 3, 0, "geluiden\\opk01.wav", 0, 3, true, "Label1", -1, kSuitcaseText},
    {"frmOPGAVE0007yyy", 3, 1, "geluiden\\opk01.wav", 0, 3, true, "Label1", -1, kSuitcaseText},
    {"frmOPGAVE0007xxx", 3, 2, "geluiden\\opk01.wav", 0, 3, true, "Label1", -1, kSuitcaseText},
    {"frmOPGAVE0011", 4, 0, "geluiden\\op11a.wav", 2, 1, true, "lblOPGAVE", 0, " Klik twee gelijke tekeningen aan in de eerste rij."},
    {"frmOPGAVE0011x", 4, 1, "geluiden\\op0011xa.wav", 1, 1, true, "lblOPDRACHT", -1, " Klik op twee gelijke tenten."},
    {"frmOPGAVE0011z", 4, 2, "geluiden\\op0011xg.wav", 2, 1, false, "lblOPDRACHT", -1, " Klik op twee gelijke bootjes."},
    {"frmOPGAVE0014x", 5, 0, "geluiden\\op14x.wav", 1, 1, false, "lblOPGAVE", -1, " Klik op alles wat niet bij de zomer past."},
    {"frmOPGAVE0014y", 5, 1, "geluiden\\op14y.wav", 1, 1, false, "lblOPGAVE", -1, " Klik op alles wat niet bij Tobbel past."},
    {"frmOPGAVE0017", 6, 0, "geluiden\\op0017.wav", 3, 3, true, "lblOPGAVE", 0, " Klik op alles wat kan rijden."},
    {"frmOPGAVE0017x", 6, 1, "geluiden\\op0017x.wav", 1, 3, true, "lblOPGAVE", 0, " Klik op alle dieren die kunnen vliegen."},
    {"frmOPGAVE0020", 7, 0, "geluiden\\op0020.wav", 3, 3, false, "lblOPGAVE", -1, kPuzzleText},
    {"frmOPGAVE0020x", 7, 1, "geluiden\\op0020.wav", 3, 3, false, "Label1", -1, kPuzzleText},
    {"frmOPGAVE0020y", 7, 2, "geluiden\\op0020.wav", 3, 3, false, "Label1", -1, kPuzzleText},
    {"frmOPGAVE0024", 8, 0, "geluiden\\k00.wav", 2, 1, false, "lblOPGAVE", -1, " Kinderen zwemmen graag in het... "},
    {"frmOPGAVE0024", 8, 1, "geluiden\\k10.wav", 2, 1, false, "lblOPGAVE", -1, " Als papa schildert, dopt hij de borstel in..."},
    {"frmOPGAVE0024", 8, 2, "geluiden\\k20.wav", 2, 1, false, "lblOPGAVE", -1, " Waar zit de vis? "},
    {"frmOPGAVE0026", 9, 0, "geluiden\\opq1.wav", 1, 1, false, "lblOPDRACHT", 0, "Klik op evenveel hokjes als er ballen zijn."},
    {"frmOPGAVE0029", 10, 0, "geluiden\\m00.wav", 1, 1, false, "lblOPDRACHT", 0, " Selinde draagt een gestreepte jurk. Klik aan."},
    {"frmOPGAVE0029", 10, 1, "geluiden\\m10.wav", 1, 1, false, "lblOPDRACHT", 0, " Selinde draagt een jurk met bolletjes. Klik aan."},
    {"frmOPGAVE0029", 10, 2, "geluiden\\m20.wav", 1, 1, false, "lblOPDRACHT", 0, " Op de jurk van Selinde staan geen strepen en geen bollen. Klik aan."},
    // The sheet-26 screen serves every variant and ignores which one was chosen.
    {"frmOPGAVE0026", 9, 2, "geluiden\\opq1.wav", 1, 1, false, "lblOPDRACHT", 0, "Klik op evenveel hokjes als er ballen zijn."},
}};
// clang-format on

class ExerciseFrame : public ExerciseFrameBase, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    // Opens the screen as the chooser's variant button does.
    Form& open() {
        const ScreenCase& c = GetParam();
        return *openAsChooserDoes(c.sheet, c.variant);
    }
    [[nodiscard]] Heard firstInstruction() const {
        const ScreenCase& c = GetParam();
        return {c.firstInstruction, c.activateFlags != 0 ? c.activateFlags : 1};
    }
    [[nodiscard]] static bool finishHidden() { return std::string(GetParam().form) == "frmOPGAVE0011x"; }
};

TEST_P(ExerciseFrame, OpensInFrontWithItsFirstInstructionShownAndSpoken) {
    const ScreenCase& c = GetParam();
    Form& screen = open();
    EXPECT_EQ(front(), &screen);
    EXPECT_EQ(screen.name(), c.form);
    const std::string sheetNumber = std::to_string(kSheetNumbers[static_cast<std::size_t>(c.sheet - 1)]);
    EXPECT_TRUE(screen.caption().ends_with(" Zie blaadje " + sheetNumber + "."));

    Control& instruction = screen.control(c.label, c.labelIndex);
    EXPECT_TRUE(instruction.shown());
    EXPECT_EQ(instruction.caption(), c.labelText);
    EXPECT_TRUE(screen.control("picOEFNR").shown());
    EXPECT_EQ(screen.control("picEINDE").shown(), !finishHidden());

    EXPECT_EQ(heard(), std::vector<Heard>{firstInstruction()});
    EXPECT_EQ(gStep, 0);
    EXPECT_TRUE(faults.empty());
}

TEST_P(ExerciseFrame, ReplayPictogramSpeaksTheFirstInstructionAgain) {
    Form& screen = open();
    sound.clear();
    clickOn(screen.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{GetParam().firstInstruction, GetParam().replayFlags}}));
}

TEST_P(ExerciseFrame, FinishPictureLeadsBackToTheChooserWithoutItsTune) {
    Form& screen = open();
    if (finishHidden()) {
        // Hidden during play: it takes no click, and the screen stays.
        EXPECT_FALSE(pointOn(screen.control("picEINDE")));
        return;
    }
    sound.clear();
    clickOn(screen.control("picEINDE"));
    EXPECT_FALSE(screen.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());
    idle(500);
    EXPECT_TRUE(sound.calls().empty()) << "the chooser, only brought back, plays no tune";
    EXPECT_FALSE(programEnded);
}

TEST_P(ExerciseFrame, CloseBoxBringsTheChooserBackOnlyWhereTheScreenHandlesItsUnload) {
    Form& screen = open();
    // Closing the screen while it is in front leaves the chooser in front either way.
    screen.closeRequested();
    processEvents();
    EXPECT_FALSE(screen.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());

    // With the start page brought over the screen, only the unload handler brings the chooser back.
    open();
    frmOPSTART().show();
    processEvents();
    sound.clear();
    screen.closeRequested();
    processEvents();
    EXPECT_FALSE(screen.isLoaded());
    EXPECT_EQ(front(), GetParam().returnsOnClose ? static_cast<Form*>(&frmSTART0001()) : &frmOPSTART());
    idle(500);
    EXPECT_TRUE(sound.calls().empty());
}

TEST_P(ExerciseFrame, EveryActivationSpeaksTheFirstInstructionWithoutANewSetUp) {
    Form& screen = open();
    // The window system brings the chooser to the front, then the screen again.
    frmSTART0001().show();
    processEvents();
    sound.clear();
    screen.control(GetParam().label, GetParam().labelIndex).setCaption("still the same visit");
    screen.show();
    processEvents();
    EXPECT_EQ(front(), &screen);
    if (GetParam().activateFlags == 0) {
        EXPECT_TRUE(sound.calls().empty()) << "the suitcase screens speak only as they load";
    } else {
        EXPECT_EQ(heard(), std::vector<Heard>{firstInstruction()});
    }
    EXPECT_EQ(screen.control(GetParam().label, GetParam().labelIndex).caption(), "still the same visit");
}

INSTANTIATE_TEST_SUITE_P(Screens, ExerciseFrame, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                             return std::string(p.param.form).substr(3) + "_v" +
                                    std::to_string(p.param.variant);
                         });

// ---- one exercise screen at a time ---------------------------------------------------------------

class OneScreenAtATime : public ExerciseFrameBase {};

TEST_F(OneScreenAtATime, OpeningASecondScreenUnloadsTheFirstWithoutItsReturn) {
    // The first has an unload handler that would bring the chooser back.
    openExercise(4, 0);
    Form* first = front();
    ASSERT_EQ(first->name(), "frmOPGAVE0011");
    // The window system brings the chooser to the front; the child picks sheet 14 there.
    frmSTART0001().show();
    sound.clear();
    openExercise(5, 0);
    EXPECT_FALSE(first->isLoaded());
    ASSERT_EQ(front()->name(), "frmOPGAVE0014x");
    EXPECT_EQ(Forms::instance().stack(), (std::vector<Form*>{&frmOPSTART(), &frmSTART0001(), front()}));
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\op14x.wav", 1}}));

    // Without a chooser loaded, the unload of the first must not load one (and play its tune).
    frmSTART0001().unload();
    openExercise(4, 0);
    openExercise(6, 0);
    EXPECT_FALSE(frmSTART0001().isLoaded());
    ASSERT_EQ(front()->name(), "frmOPGAVE0017");
    EXPECT_EQ(Forms::instance().loaded().size(), 2u);
    idle(500);
    EXPECT_FALSE(programEnded);
}

TEST_F(OneScreenAtATime, TheSameScreenOpenedAgainStartsAfreshWithTheVariantChosenNow) {
    gVariant = 0;
    openExercise(8, 0);
    Form& screen = *front();
    frmSTART0001().show();
    sound.clear();
    gVariant = 2;
    openExercise(8, 2);
    EXPECT_EQ(front(), &screen);
    EXPECT_EQ(screen.control("lblOPGAVE").caption(), " Waar zit de vis? ");
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\k20.wav", 2}}));
}

} // namespace
} // namespace kk::test
