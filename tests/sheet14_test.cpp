// Sheet 14, "Wat past niet?": the winter pictures among the summer ones, and what is not Tobbel's,
// played from the chooser.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet14/frmOPGAVE0014x.h"
#include "exercises/sheet14/frmOPGAVE0014y.h"
#include "platform/Forms.h"
#include "support/ScreenTest.h"

#include <QWidget>
#include <algorithm>

namespace kk::test {
namespace {

// Plays the two sheet 14 screens from one table: kScreens supplies the form, the right pictures
// and the expected sounds, and the tests of common behaviour loop over it. The tests of the layout
// use only frmOPGAVE0014x. A click is made by position or straight on a hit area, after which the
// sounds, gMarks, gStep and the visible controls are compared. Both screens keep their game in the
// same shared globals, and each loop turn ends with f.unload() before the next screen is opened.
const std::string kWrong = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

struct Screen {
    const char* name;
    // A plain function pointer, to which the lambdas without captures convert. The form accessor
    // is called inside a test and not while kScreens is being initialised.
    Form& (*form)();
    std::string list;
    // The numbers of list once more as integers; the two must agree, and the size is also the
    // number of dots: 5 for frmOPGAVE0014x, 8 for frmOPGAVE0014y.
    std::vector<int> right;
    std::string rightSound;
    std::string instruction;
    std::string text;
};
const Screen kScreens[] = {
    {"frmOPGAVE0014x",
     []() -> Form& { return frmOPGAVE0014x(); },
     "02 04 05 06 08 ",
     {2, 4, 5, 6, 8},
     "geluiden\\rubbereend.wav",
     "geluiden\\op14x.wav",
     " Klik op alles wat niet bij de zomer past."},
    {"frmOPGAVE0014y",
     []() -> Form& { return frmOPGAVE0014y(); },
     "03 04 05 07 08 09 10 11 ",
     {3, 4, 5, 7, 8, 9, 10, 11},
     "geluiden\\phaser.wav",
     "geluiden\\op14y.wav",
     " Klik op alles wat niet bij Tobbel past."},
};

class Sheet14 : public ScreenTest {
  protected:
    // Shown as the chooser shows it; the window system's activation has arrived.
    void open(Form& f) {
        processEvents(); // the screen left before is gone and the chooser in front
        f.show();
        // The activation is what speaks the instruction, so it must be handled before a test looks
        // at heard().
        processEvents();
    }

    // Counts the visible dots from the left up to the first hidden one, then expects the rest
    // hidden. With 1 1 1 0 0 it returns 3; with 1 0 1 0 0 it returns 1 and reports dot 2.
    static int dotsShown(Form& f, int n) {
        int shown = 0;
        for (int k = 0; k < n; ++k) {
            if (!f.control("Shape1", k).visible()) break;
            ++shown;
        }
        for (int k = shown; k < n; ++k)
            EXPECT_FALSE(f.control("Shape1", k).visible()) << "the dots go from the right: dot " << k;
        return shown;
    }
    static std::vector<int> coloured(Form& f) { return shownOf(f, "imgKLEUR", 12); }
    // Ascending, as shownOf() returns them, whatever the order in gone, so callers may pass finds
    // in click order. allBut({4, 2}) gives 0, 1, 3 and 5 to 11.
    static std::vector<int> allBut(const std::vector<int>& gone) {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i)
            if (std::find(gone.begin(), gone.end(), i) == gone.end()) out.push_back(i);
        return out;
    }
    // A click in the middle of picture i, as the child makes it.
    void clickPicture(Form& f, int i) { clickAt(f, f.control("imgWIT", i).rectInForm().center()); }
};

TEST_F(Sheet14, RoadFromTheInstructionToTheDoneSoundInAnyOrder) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        forget();
        const std::int64_t opened = clock.nowMs();
        open(f);
        EXPECT_EQ(f.caption(), "Wat past niet? Zie blaadje 14.");
        EXPECT_EQ(heard(), (std::vector<Heard>{{s.instruction, 1, opened}}));
        EXPECT_EQ(gAnswers[0], s.list);
        EXPECT_EQ(gMarks, "000000000000");
        EXPECT_EQ(gStep, 0);
        const int n = static_cast<int>(s.right.size());
        EXPECT_EQ(dotsShown(f, static_cast<int>(s.right.size())), n);
        EXPECT_EQ(coloured(f), allBut({}));
        EXPECT_TRUE(f.control("lblOPGAVE").visible());
        EXPECT_EQ(f.control("lblOPGAVE").caption(), s.text);
        for (int i = 0; i < 12; ++i) {
            const QRectF drawing = f.control("imgWIT", i).rectInForm();
            EXPECT_EQ(f.control("imgKLEUR", i).rectInForm(), drawing) << "coloured copy " << i;
            EXPECT_EQ(f.control("lblMASK", i).rectInForm(), drawing) << "hit area " << i;
        }

        // Backwards, so that the order of the list does not matter.
        std::vector<int> order(s.right.rbegin(), s.right.rend());
        std::vector<int> found;
        for (int k = 0; k < n; ++k) {
            const int i = order[static_cast<std::size_t>(k)];
            const std::int64_t t = clock.nowMs();
            clickPicture(f, i);
            found.push_back(i);
            const std::int64_t after = t + lengthMs(s.rightSound);
            // A find plays its sound with flags 2 and holds the clock; the done sound is added
            // only at the last find and starts when that sound has ended.
            std::vector<Heard> expected = {{s.rightSound, 2, t}};
            if (k == n - 1) expected.push_back({kDone, 1, after});
            EXPECT_EQ(heard(), expected) << "picture " << i;
            EXPECT_EQ(clock.nowMs(), after);
            EXPECT_EQ(gStep, k + 1);
            EXPECT_EQ(gMarks[static_cast<std::size_t>(i)], '1');
            EXPECT_EQ(dotsShown(f, static_cast<int>(s.right.size())), n - k - 1);
            EXPECT_EQ(coloured(f), allBut(found));
            EXPECT_EQ(f.control("lblOPGAVE").visible(), k < n - 1);
        }
        // For the pictures 2, 4, 5, 6 and 8 this builds 001011101000, one character per picture.
        std::string marks(12, '0');
        for (int i : s.right)
            marks[static_cast<std::size_t>(i)] = '1';
        EXPECT_EQ(gMarks, marks);
        EXPECT_EQ(gAnswers[0], s.list) << "the list is only searched";
        EXPECT_EQ(front(), &f);
        f.unload();
    }
}

TEST_F(Sheet14, WrongPicturesAndTheSpotBesideThemRingTheFrogBeforeAndAfterTheEnd) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        open(f);
        // The first pass ends by finding all right pictures, so the second meets a finished game.
        // The right clicks at the end of the second pass hit found pictures and change nothing.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "playing" : "finished");
            const std::string marks = gMarks;
            const int step = gStep;
            // Goes one past the twelve pictures: lblMASK(12) is a hit area beyond the pictures 0
            // to 11 and must croak as well.
            for (int i = 0; i <= 12; ++i) {
                if (std::find(s.right.begin(), s.right.end(), i) != s.right.end()) continue;
                forget();
                const std::int64_t t = clock.nowMs();
                click(f.control("lblMASK", i));
                EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}})) << "hit area " << i;
                EXPECT_EQ(clock.nowMs(), t) << "the frog plays on in the background";
            }
            EXPECT_EQ(gMarks, marks);
            EXPECT_EQ(gStep, step);
            for (int i : s.right)
                clickPicture(f, i);
        }
        EXPECT_EQ(coloured(f), allBut(s.right)) << "the wrong pictures keep their colour";
        f.unload();
    }
}

TEST_F(Sheet14, AFoundPictureIsSilentAlsoWhenClickedDuringItsOwnSound) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        open(f);
        const int first = s.right.front();
        const QPointF at = f.control("imgWIT", first).rectInForm().center();
        forget();
        const std::int64_t t = clock.nowMs();
        // Posted first, so that it is waiting in the queue while clickAt() plays the sound. One
        // sound and gStep 1 show that the second click counts for nothing.
        postClick(f, at); // the child clicks again while the sound plays
        clickAt(f, at);
        processEvents();
        EXPECT_EQ(heard(), (std::vector<Heard>{{s.rightSound, 2, t}}));
        EXPECT_EQ(gStep, 1);
        clickPicture(f, first);
        EXPECT_TRUE(heard().empty());
        EXPECT_EQ(gStep, 1);
        EXPECT_EQ(dotsShown(f, static_cast<int>(s.right.size())), static_cast<int>(s.right.size()) - 1);

        // After the end too.
        for (int i : s.right)
            clickPicture(f, i);
        // The loop before finished the game; its finds and the done sound are dropped here, so a
        // sound heard next would come from clicks on found pictures.
        forget();
        for (int i : s.right)
            clickPicture(f, i);
        EXPECT_TRUE(heard().empty());
        EXPECT_EQ(gStep, static_cast<int>(s.right.size()));
        f.unload();
    }
}

TEST_F(Sheet14, TheBackgroundOutsideEveryHitAreaDoesNothing) {
    Form& f = frmOPGAVE0014x();
    open(f);
    forget();
    // Picture1 between the pictures: above the dunes, between the dinghy and the hammock, and
    // between the sunbathers and the tent.
    const QPointF corner = f.control("Picture1").rectInForm().topLeft();
    // Offsets from the corner of Picture1, in form units. controlAt() first proves that no hit
    // area lies at the point; otherwise silence would say nothing about the background.
    for (const QPointF at : {QPointF(3300, 600), QPointF(6000, 2800), QPointF(10000, 3150)}) {
        EXPECT_EQ(f.controlAt(corner + at), &f.control("Picture1"));
        clickAt(f, corner + at);
        idle(1000);
    }
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(gMarks, "000000000000");
}

TEST_F(Sheet14, WhereTwoPicturesOverlapTheLaterOneTakesTheClick) {
    Form& f = frmOPGAVE0014x();
    open(f);
    // The corner shared by the sandcastle (9) and the children in the grass (11).
    const QRectF corner =
        f.control("imgWIT", 9).rectInForm().intersected(f.control("imgWIT", 11).rectInForm());
    // Without an overlap the centre would be a meaningless point and the stacking untested.
    ASSERT_FALSE(corner.isEmpty());
    EXPECT_EQ(f.controlAt(corner.center()), &f.control("lblMASK", 11));
}

TEST_F(Sheet14, TheSnowmanIsSqueezedIntoTheSizeOfItsDrawing) {
    Form& f = frmOPGAVE0014x();
    open(f);
    Control& copy = f.control("imgKLEUR", 4);
    // The coloured picture is larger than the drawing, 83 x 107 against 76 x 97 pixels, yet the
    // control keeps the drawing's size: 76 * 15 = 1140 and 97 * 15 = 1455 form units.
    EXPECT_EQ(copy.picture().size(), QSize(83, 107));
    EXPECT_EQ(f.control("imgWIT", 4).picture().size(), QSize(76, 97));
    EXPECT_EQ(copy.width(), 1140);
    EXPECT_EQ(copy.height(), 1455);
}

TEST_F(Sheet14, TheReplayAndEveryActivationSpeakTheInstructionInAnyState) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        open(f);
        for (int i : s.right)
            clickPicture(f, i);
        forget();
        click(f.control("picOEFNR"));
        EXPECT_EQ(heard(), (std::vector<Heard>{{s.instruction, 1, clock.nowMs()}}));
        // Brings the chooser to the front without unloading f, so the f.show() below activates a
        // form that is still loaded: the instruction sounds again, but the finished state must
        // stay.
        frmSTART0001().show();
        processEvents();
        forget();
        f.show();
        processEvents();
        EXPECT_EQ(heard(), (std::vector<Heard>{{s.instruction, 1, clock.nowMs()}}));
        EXPECT_FALSE(f.control("lblOPGAVE").visible()) << "no new set-up";
        f.unload();
    }
}

TEST_F(Sheet14, LeftHalfWayAndChosenAgainTheGameStartsAfresh) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        open(f);
        clickPicture(f, s.right[0]);
        clickPicture(f, s.right[1]);
        clickAt(f, solidPointOf(f.control("picEINDE")));
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(front(), &frmSTART0001());

        // Two finds were made before leaving, so a state carried over would show as gStep 2 and
        // two missing dots.
        open(f);
        EXPECT_EQ(gStep, 0);
        EXPECT_EQ(gMarks, "000000000000");
        EXPECT_EQ(coloured(f), allBut({}));
        EXPECT_EQ(dotsShown(f, static_cast<int>(s.right.size())), static_cast<int>(s.right.size()));
        EXPECT_TRUE(f.control("lblOPGAVE").visible());
        f.unload();
    }
}

} // namespace
} // namespace kk::test
