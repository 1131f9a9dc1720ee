// Sheet 4, "Zoals op het blaadje" (four questions, row frame, answer marks) and "Extra spelletje"
// (two questions, the sniffing mascots walking to the right ball), played from the chooser.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet04/frmOPGAVE0004.h"
#include "exercises/sheet04/frmOPGAVE0004y.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"
#include "support/ScreenTest.h"

#include <QEvent>
#include <QWidget>
#include <array>
#include <sstream>

namespace kk::test {
namespace {

// Fixture for both sheet 4 screens. Its helpers turn the state of a screen into plain values
// (label names, mark indices, a rectangle, a corner point), so that one comparison covers the
// whole state: an extra label or mark fails a test just as a missing one does.
class Sheet4 : public ScreenTest {
  protected:
    // Collects names in index order among the first `count` items, four on the row screen and two
    // on the ball screen. With question 1 open the result is {"Label1(1)"}; after the last
    // question it is empty.
    static std::vector<std::string> visibleLabels(Form& f, int count) {
        std::vector<std::string> out;
        for (int k = 0; k < count; ++k)
            if (f.label("Label1", k).visible()) out.push_back("Label1(" + std::to_string(k) + ")");
        return out;
    }
    static std::vector<int> visibleMarks(Form& f) { return shownOf(f, "shpANTWOORD", 4); }
    static QRectF rowFrame() {
        Control& s = frmOPGAVE0004().shape("Shape2");
        return {s.left(), s.top(), s.width(), s.height()};
    }
    static QPointF placeOf(const char* mascot) {
        Control& c = frmOPGAVE0004y().image(mascot);
        return {c.left(), c.top()};
    }
    // Question k is answered by hit area k on both screens, so tests use the question number as
    // the index. The other indices up to 11 are wrong while that question is open.
    void clickAnswer(Form& f, int index) { click(f.label("lblANTWOORD", index)); }
};

const std::string kWrong = "geluiden\\kikker.wav";

struct RowQuestion {
    QRectF rowFrame;
    std::string instruction;
    std::string rightSound;
};
// The index is the question number; frames are left, top, width, height. Questions 2 and 3 share
// one row: both have top 5370, and the frame of question 2 ends at 165 + 3915 = 4080, left of 4335
// where the next one begins.
const std::array<RowQuestion, 4> kRowQuestions = {{
    {{840, 675, 8385, 1680}, "geluiden\\op0002.wav", "geluiden\\chime.wav"},
    {{525, 2790, 8565, 2160}, "geluiden\\op0002b.wav", "geluiden\\deurbel.wav"},
    {{165, 5370, 3915, 2355}, "geluiden\\op0002c.wav", "geluiden\\chime.wav"},
    {{4335, 5370, 3915, 2355}, "geluiden\\op0002d.wav", "geluiden\\deurbel.wav"},
}};

// ---- frmOPGAVE0004 ------------------------------------------------------------------------------

TEST_F(Sheet4, RowsRoadFromTheFirstQuestionToTheDoneSound) {
    Form& f = frmOPGAVE0004();
    const std::int64_t opened = clock.nowMs();
    f.show();
    EXPECT_EQ(front(), &f);
    EXPECT_EQ(f.caption(), "Zoek en klik. Zie blaadje 4.");
    // An entry holds the sound, its flags and its start time. heard() also empties the record, so
    // a later check sees just the sounds since the previous call.
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\op0002.wav", 2, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + lengthMs("geluiden\\op0002.wav"))
        << "the screen waits for the first question";
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(visibleLabels(f, 4), std::vector<std::string>{"Label1(0)"});
    EXPECT_TRUE(visibleMarks(f).empty());
    EXPECT_TRUE(f.shape("Shape2").visible());
    EXPECT_EQ(rowFrame(), kRowQuestions[0].rowFrame) << "the set-up moves the row frame to row 1";
    EXPECT_TRUE(f.control("picEINDE").visible());

    for (int k = 0; k < 4; ++k) {
        const auto& q = kRowQuestions[static_cast<std::size_t>(k)];
        SCOPED_TRACE("question " + std::to_string(k));
        click(f.control("picOEFNR"));
        std::int64_t t = clock.nowMs();
        // The click returns when the sound has run out, so the expected start lies one sound
        // length before the present time.
        EXPECT_EQ(heard(), (std::vector<Heard>{{q.instruction, 2, t - lengthMs(q.instruction)}}))
            << "the replay speaks the open question";

        t = clock.nowMs();
        clickAnswer(f, k);
        // The right-answer sound has flag 2 and holds the clock for its length. What follows
        // starts at this moment with flag 3 or 1, and neither of those holds the clock.
        const std::int64_t after = t + lengthMs(q.rightSound);
        std::vector<Heard> expected = {{q.rightSound, 2, t}};
        if (k < 3)
            expected.push_back({kRowQuestions[static_cast<std::size_t>(k + 1)].instruction, 3, after});
        else
            expected.push_back({"geluiden\\gedaan.wav", 1, after});
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(clock.nowMs(), after) << "only the right-answer sound is waited for";

        EXPECT_EQ(gStep, k + 1);
        std::vector<int> marks;
        // Marks pile up instead of moving along: after question 2 the expected list is {0, 1, 2}.
        for (int m = 0; m <= k; ++m)
            marks.push_back(m);
        EXPECT_EQ(visibleMarks(f), marks);
        if (k < 3) {
            EXPECT_EQ(visibleLabels(f, 4), std::vector<std::string>{"Label1(" + std::to_string(k + 1) + ")"});
            EXPECT_TRUE(f.shape("Shape2").visible());
            EXPECT_EQ(rowFrame(), kRowQuestions[static_cast<std::size_t>(k + 1)].rowFrame);
        }
    }
    EXPECT_TRUE(visibleLabels(f, 4).empty());
    EXPECT_FALSE(f.shape("Shape2").visible());
    EXPECT_EQ(front(), &f) << "the finished screen stays until the child leaves it";
}

TEST_F(Sheet4, RowsWrongClicksRingTheFrogAndLeaveTheQuestionOpen) {
    Form& f = frmOPGAVE0004();
    f.show();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        // Every other hit area, the right pictures of the later questions included.
        for (int index = 0; index < 12; ++index) {
            if (index == k) continue;
            // An instruction from opening the screen or from the last right answer is still on
            // record, and the check below compares the complete list.
            forget();
            const std::int64_t t = clock.nowMs();
            clickAnswer(f, index);
            EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 2, t}})) << "hit area " << index;
            // On this screen the frog has flag 2 and is waited for; the ball screen plays it with
            // flag 3 and the clock stands still.
            EXPECT_EQ(clock.nowMs(), t + lengthMs(kWrong));
        }
        EXPECT_EQ(gStep, k);
        EXPECT_EQ(static_cast<int>(visibleMarks(f).size()), k);
        EXPECT_EQ(visibleLabels(f, 4), std::vector<std::string>{"Label1(" + std::to_string(k) + ")"});
        EXPECT_EQ(rowFrame(), kRowQuestions[static_cast<std::size_t>(k)].rowFrame);
        clickAnswer(f, k);
    }
}

TEST_F(Sheet4, RowsClickOnADrawingBetweenTheHitAreasDoesNothing) {
    Form& f = frmOPGAVE0004();
    f.show();
    forget();
    // Between the first and the second bone, and between the two children on the left.
    for (const QPointF at : {QPointF(2685, 1400), QPointF(1935, 6000)}) {
        // Makes sure the points still test what they are meant to: if a hit area covered one, the
        // click would count as an answer. The null check has to be an ASSERT, since the next line
        // dereferences the pointer.
        Control* under = f.controlAt(at);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->name().substr(0, 5), "Image") << "the point lies on a drawing";
        clickAt(f, at);
    }
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(gStep, 0);
    EXPECT_TRUE(visibleMarks(f).empty());
}

TEST_F(Sheet4, RowsAfterTheLastAnswerNothingReactsButTheFinishPicture) {
    Form& f = frmOPGAVE0004();
    f.show();
    for (int k = 0; k < 4; ++k)
        clickAnswer(f, k);
    forget();
    // The four areas that were right, 0 to 3, are among these, so even an old right answer must
    // stay silent and leave gStep at 4.
    for (int index = 0; index < 12; ++index)
        clickAnswer(f, index);
    click(f.control("picOEFNR"));
    EXPECT_TRUE(heard().empty()) << "no label is visible, so the replay is silent";
    EXPECT_EQ(gStep, 4);
    EXPECT_EQ(visibleMarks(f), (std::vector<int>{0, 1, 2, 3}));

    clickAt(f, solidPointOf(f.control("picEINDE")));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());
}

// ---- frmOPGAVE0004y -----------------------------------------------------------------------------

struct WalkStep {
    QPointF at; // where the mascot stands during the pause
    int pauseMs;
};

// The steps of a walk as the child should see them: each step first, then its pause.
std::vector<WalkStep> walkOf(QPointF start, int steps1, QPointF d1, int pause1, int steps2, float d2,
                             int pause2) {
    // Traced for the first mascot: 20 steps of (90, -55) lead from (510, 1230) to (2310, 130),
    // then 190 steps of 30 to the right end at (8010, 130). The pauses add up to 20 * 60 + 190 *
    // 10 = 3100 ms.
    std::vector<WalkStep> out;
    QPointF p = start;
    out.reserve(steps1);
    // The point is moved before it is stored, so the start is not in the list and the first entry
    // is already one step on.
    for (int i = 0; i < steps1; ++i)
        out.push_back({p += d1, pause1});
    for (int i = 0; i < steps2; ++i)
        out.push_back({p += QPointF(d2, 0), pause2});
    return out;
}

// Adds a record of the walks. At each pause the clock calls onSleep, and the hook notes where both
// mascots stand, how long the pause is and how often the window has been painted so far. The
// single steps can then be checked afterwards, although the click returns when the walk is long
// over.
class Sheet4Balls : public Sheet4 {
  protected:
    void SetUp() override {
        Sheet4::SetUp();
        setClock(&watching_);
        watching_.onSleep = [this](int ms) {
            Form& f = frmOPGAVE0004y();
            if (!f.isLoaded()) return;
            pauses.push_back({{placeOf("imgTOB1"), ms}, {placeOf("imgTOB2"), ms}, paints_.paints});
        };
    }
    void open() {
        frmOPGAVE0004y().show();
        // The filter goes on after show(), so paints from opening are not counted. Tests compare
        // counts with each other, which makes the starting value irrelevant.
        frmOPGAVE0004y().window()->installEventFilter(&paints_);
    }
    struct Pause {
        WalkStep tob1, tob2;
        int paintsBefore;
    };
    // The pauses of the walk that began at pause `from`, as seen for one mascot.
    [[nodiscard]] std::vector<WalkStep> walked(std::size_t from, std::size_t count, bool second) const {
        std::vector<WalkStep> out;
        // Stops at the end of the record: a walk that was too short gives a shorter list and a
        // failed comparison, not a read past the vector.
        for (std::size_t i = from; i < from + count && i < pauses.size(); ++i)
            out.push_back(second ? pauses[i].tob2 : pauses[i].tob1);
        return out;
    }
    std::vector<Pause> pauses;
    PaintCounter paints_;
};

// EXPECT_EQ on two step lists needs this. QPointF compares with a small tolerance, so tiny
// rounding differences do no harm, while the pauses must match exactly.
bool operator==(const WalkStep& a, const WalkStep& b) {
    return a.at == b.at && a.pauseMs == b.pauseMs;
}
std::ostream& operator<<(std::ostream& os, const WalkStep& s) {
    return os << "(" << s.at.x() << ", " << s.at.y() << ") " << s.pauseMs << " ms";
}

const std::string kBallQ0 = "geluiden\\op0002e.wav";
const std::string kBallQ1 = "geluiden\\op0002f.wav";
const std::string kSniff = "geluiden\\snuffel.wav";

TEST_F(Sheet4Balls, RoadWithBothWalksFromTheFirstQuestionToTheDoneSound) {
    const std::int64_t opened = clock.nowMs();
    open();
    Form& f = frmOPGAVE0004y();
    EXPECT_EQ(f.caption(), "Zoek en klik. Zie blaadje 4.");
    EXPECT_EQ(heard(), (std::vector<Heard>{{kBallQ0, 2, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + lengthMs(kBallQ0));
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gInstruction, 0);
    EXPECT_EQ(visibleLabels(f, 2), std::vector<std::string>{"Label1(0)"});
    EXPECT_FALSE(f.image("imgGROTEBAL1").visible());
    EXPECT_FALSE(f.image("imgGROTEBAL2").visible());
    EXPECT_EQ(placeOf("imgTOB1"), QPointF(510, 1230));
    EXPECT_EQ(placeOf("imgTOB2"), QPointF(9810, 1230));
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{kBallQ0, 2, clock.nowMs() - lengthMs(kBallQ0)}}));

    // Question 0: the three-colour ball; the first mascot walks up and along the upper row.
    pauses.clear();
    std::int64_t t = clock.nowMs();
    clickAnswer(f, 0);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kSniff, 3, t}, {kBallQ1, 2, t + 3100}}));
    EXPECT_EQ(clock.nowMs(), t + 3100 + lengthMs(kBallQ1));
    EXPECT_EQ(walked(0, 210, false), walkOf({510, 1230}, 20, {90, -55}, 60, 190, 30, 10));
    // An ASSERT, because the loop below indexes up to 209. More pauses are accepted, as the record
    // may go on after the walk.
    ASSERT_GE(pauses.size(), 210u);
    // Starts at 1 to compare neighbours. A strictly growing count means at least one paint between
    // two pauses; without this check the positions could be right while the child sees the mascot
    // jump.
    for (std::size_t i = 1; i < 210; ++i)
        EXPECT_GT(pauses[i].paintsBefore, pauses[i - 1].paintsBefore) << "step " << i << " is drawn";
    EXPECT_EQ(placeOf("imgTOB1"), QPointF(8010, 130));
    EXPECT_EQ(placeOf("imgTOB2"), QPointF(9810, 1230));
    EXPECT_TRUE(f.image("imgGROTEBAL1").visible());
    EXPECT_FALSE(f.image("imgGROTEBAL2").visible());
    EXPECT_EQ(visibleLabels(f, 2), std::vector<std::string>{"Label1(1)"});
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(gInstruction, 1);
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{kBallQ1, 2, clock.nowMs() - lengthMs(kBallQ1)}}));

    // Question 1: the middle ball; the second mascot walks up and back along the lower row.
    pauses.clear();
    t = clock.nowMs();
    clickAnswer(f, 1);
    // The second walk takes 20 * 100 + 126 * 20 = 4520 ms. The done sound has flag 2 here, so
    // unlike on the row screen the click returns after it has ended.
    EXPECT_EQ(heard(), (std::vector<Heard>{{kSniff, 3, t}, {"geluiden\\gedaan.wav", 2, t + 4520}}));
    EXPECT_EQ(clock.nowMs(), t + 4520 + lengthMs("geluiden\\gedaan.wav"));
    // This mascot goes left: 20 steps of (-114, -47) reach (7530, 290), and 126 steps of -30 end
    // at (3750, 290).
    EXPECT_EQ(walked(0, 146, true), walkOf({9810, 1230}, 20, {-114, -47}, 100, 126, -30, 20));
    EXPECT_EQ(placeOf("imgTOB1"), QPointF(8010, 130));
    EXPECT_EQ(placeOf("imgTOB2"), QPointF(3750, 290));
    EXPECT_TRUE(f.image("imgGROTEBAL1").visible());
    EXPECT_TRUE(f.image("imgGROTEBAL2").visible());
    EXPECT_TRUE(visibleLabels(f, 2).empty());
    EXPECT_EQ(gStep, 2);

    // Finished: the balls no longer react; the replay still speaks the second question.
    for (int index = 0; index < 12; ++index)
        clickAnswer(f, index);
    EXPECT_TRUE(heard().empty());
    click(f.control("picOEFNR"));
    // Both labels are hidden by now, yet the question is spoken; on the finished row screen the
    // same click is silent.
    EXPECT_EQ(heard(), (std::vector<Heard>{{kBallQ1, 2, clock.nowMs() - lengthMs(kBallQ1)}}));
    EXPECT_EQ(placeOf("imgTOB2"), QPointF(3750, 290));
}

TEST_F(Sheet4Balls, WrongBallsAndTheEmptyBackgroundRingTheFrogInTheBackground) {
    open();
    Form& f = frmOPGAVE0004y();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        // Hit areas 2 and 3 lie on the empty background below the lower row; during question 1
        // hit area 0 is the three-colour ball again.
        for (int index = 0; index < 12; ++index) {
            if (index == k) continue;
            forget();
            const std::int64_t t = clock.nowMs();
            clickAnswer(f, index);
            EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 3, t}})) << "hit area " << index;
            EXPECT_EQ(clock.nowMs(), t);
        }
        EXPECT_EQ(gStep, k);
        EXPECT_EQ(visibleLabels(f, 2), std::vector<std::string>{"Label1(" + std::to_string(k) + ")"});
        clickAnswer(f, k);
    }
}

TEST_F(Sheet4Balls, ClicksMadeDuringAWalkAreJudgedAfterItAgainstTheQuestionThenOpen) {
    open();
    Form& f = frmOPGAVE0004y();
    const QPointF threeColourBall = f.label("lblANTWOORD", 0).rectInForm().center();
    const QPointF middleBall = f.label("lblANTWOORD", 1).rectInForm().center();

    forget();
    std::int64_t t = clock.nowMs();
    postClick(f, threeColourBall); // the child clicks again while the mascot walks
    // Both clicks hit the same spot, so it does not matter which of them starts the walk. The
    // other is judged when the walk and the spoken question 1 are over; by then this ball is
    // wrong, and the frog rings at walkEnd.
    clickAt(f, threeColourBall);
    const std::int64_t walkEnd = t + 3100 + lengthMs(kBallQ1);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kSniff, 3, t}, {kBallQ1, 2, t + 3100}, {kWrong, 3, walkEnd}}));
    EXPECT_EQ(gStep, 1);
    EXPECT_FALSE(f.image("imgGROTEBAL2").visible());

    t = clock.nowMs();
    postClick(f, middleBall);
    clickAt(f, middleBall);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kSniff, 3, t}, {"geluiden\\gedaan.wav", 2, t + 4520}}))
        << "the second click finds the game finished";
    EXPECT_EQ(gStep, 2);
}

// ---- both screens -------------------------------------------------------------------------------

struct Screen {
    const char* name;
    // A function instead of a reference, so the form is asked for inside a test and not while the
    // table is built.
    Form& (*form)();
    std::string firstInstruction;
};
const Screen kScreens[] = {
    {"frmOPGAVE0004", []() -> Form& { return frmOPGAVE0004(); }, "geluiden\\op0002.wav"},
    {"frmOPGAVE0004y", []() -> Form& { return frmOPGAVE0004y(); }, "geluiden\\op0002e.wav"},
};

TEST_F(Sheet4, ReactivatedHalfWayTheFirstQuestionIsSpokenAndTheOpenOneStays) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        f.show();
        clickAnswer(f, 0);
        frmSTART0001().show(); // the chooser brought to the front by the window system
        forget();
        f.show();
        // The first instruction is spoken although question 1 is open, so the sound does not tell
        // where the game stands; gStep and the label do.
        EXPECT_EQ(heard(), (std::vector<Heard>{
                               {s.firstInstruction, 2, clock.nowMs() - lengthMs(s.firstInstruction)}}));
        EXPECT_EQ(gStep, 1);
        EXPECT_EQ(visibleLabels(f, 2), std::vector<std::string>{"Label1(1)"});
        f.unload();
    }
}

TEST_F(Sheet4, LeftHalfWayAndChosenAgainTheGameStartsAfresh) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        f.show();
        clickAnswer(f, 0);
        clickAt(f, solidPointOf(f.control("picEINDE")));
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(front(), &frmSTART0001());
        EXPECT_FALSE(programEnded);

        forget();
        f.show();
        EXPECT_EQ(heard(), (std::vector<Heard>{
                               {s.firstInstruction, 2, clock.nowMs() - lengthMs(s.firstInstruction)}}));
        EXPECT_EQ(gStep, 0);
        EXPECT_EQ(visibleLabels(f, 2), std::vector<std::string>{"Label1(0)"});
        f.unload();
    }
    // These look at what the answered question 0 had changed: a mark, the frame on row 2, the big
    // ball, and the first mascot, which had walked to (8010, 130).
    Form& rows = frmOPGAVE0004();
    EXPECT_TRUE(visibleMarks(rows).empty());
    EXPECT_EQ(rowFrame(), kRowQuestions[0].rowFrame);
    Form& balls = frmOPGAVE0004y();
    EXPECT_FALSE(balls.image("imgGROTEBAL1").visible());
    EXPECT_EQ(placeOf("imgTOB1"), QPointF(510, 1230));
    EXPECT_EQ(placeOf("imgTOB2"), QPointF(9810, 1230));
    EXPECT_EQ(gInstruction, 0);
}

// The window's own close box must lead the same way out as the finish picture: screen unloaded,
// chooser in front, program still running.
TEST_F(Sheet4, TheCloseBoxBringsTheChooserBack) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Form& f = s.form();
        f.show();
        clickAnswer(f, 0);
        f.window()->close();
        processEvents();
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(front(), &frmSTART0001());
        EXPECT_TRUE(frmSTART0001().isVisible());
        EXPECT_FALSE(programEnded);
    }
}

} // namespace
} // namespace kk::test
