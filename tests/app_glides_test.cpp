// The three glides: where the control stands after every step, how long the pauses take, that the
// screen is repainted at each step, and the equal-point, negative-step and overflow cases.
#include "app/Glides.h"
#include "platform/Forms.h"
#include "platform/controls/Image.h"
#include "support/ScreenTest.h"

#include <QEvent>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace kk::test {
namespace {

struct GlideForm final : Form {
    GlideForm()
        : Form("frmGLIDE", parseLayout(R"({"form": "frmGLIDE", "controls": [
            {"name": "imgMOVER", "kind": "image", "left": 300, "top": 400, "width": 600, "height": 600},
            {"name": "imgTARGET", "kind": "image", "left": 5000, "top": 3000, "width": 600, "height": 600}
          ]})",
                                       "glide layout")) {}
};

// Each pause leaves one record in pauses, so a test runs a whole glide first and checks the steps
// afterwards.
class Glides : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        form().show();
        processEvents();
        // The filter goes on after the first showing has been processed, so the counter starts
        // with the glide's own repaints.
        form().window()->installEventFilter(&counter);
        // A look at the mover and at the repaints whenever the glide pauses.
        watching.onSleep = [this, watched = &mover()](int ms) {
            // Taken inside the pause, so position and repaint total are those of the step just
            // made.
            pauses.push_back({ms, QPointF(watched->left(), watched->top()), counter.paints});
        };
        setClock(&watching);
    }
    GlideForm& form() { return Forms::instance().get<GlideForm>("frmGLIDE"); }
    Control& mover() { return form().image("imgMOVER"); }
    Control& target() { return form().image("imgTARGET"); }

    // 20 pauses of `ms`, each after a repaint, with the mover on the straight line from `from` to
    // `to` at step k of 20; the glide ends on `to`.
    void expectSteps(QPointF from, QPointF to, int ms) {
        // A fatal check, since the loop indexes pauses; it leaves this helper, not the calling
        // test.
        ASSERT_EQ(pauses.size(), 20U);
        for (std::size_t k = 0; k < 20; ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1));
            const auto& p = pauses[k];
            EXPECT_EQ(p.ms, ms);
            EXPECT_EQ(p.paints, static_cast<int>(k + 1)) << "the screen is repainted before each pause";
            // Step 1 already lies a twentieth along: from 7 to 1000 it stands at 7 + 993 / 20 =
            // 56.65. The tolerance of 0.01 would catch a step rounded to whole units.
            const QPointF expected = from + (to - from) * (static_cast<double>(k + 1) / 20.0);
            EXPECT_NEAR(p.at.x(), expected.x(), 0.01);
            EXPECT_NEAR(p.at.y(), expected.y(), 0.01);
        }
        EXPECT_NEAR(mover().left(), to.x(), 0.01);
        EXPECT_NEAR(mover().top(), to.y(), 0.01);
        EXPECT_EQ(clock.sleptMs(), 20 * ms);
    }

    struct Pause {
        int ms;
        QPointF at;
        // The running total at this pause, not the repaints of this step alone.
        int paints;
    };
    std::vector<Pause> pauses;
    PaintCounter counter;
    WatchingClock watching{clock};
};

struct Move {
    const char* what;
    std::int16_t fromX, fromY, toX, toY;
};

class GlideSteps : public Glides, public testing::WithParamInterface<Move> {};

TEST_P(GlideSteps, SlowAndFastMoveInTwentyStepsFromTheStartPoint) {
    const Move m = GetParam();
    const QPointF from(m.fromX, m.fromY), to(m.toX, m.toY);
    for (const bool slow : {true, false}) {
        SCOPED_TRACE(slow ? "GlideSlow" : "GlideFast");
        mover().move(9000, 8000); // it stands elsewhere: the glide first puts it on the start point
        // Both glides run in one test; without these resets the second would find 40 pauses and
        // 2400 ms instead of 20 and 400.
        pauses.clear();
        counter.paints = 0;
        clock.resetSlept();
        if (slow)
            GlideSlow(mover(), m.fromX, m.fromY, m.toX, m.toY, form());
        else
            GlideFast(mover(), m.fromX, m.fromY, m.toX, m.toY, form());
        expectSteps(from, to, slow ? 100 : 20);
    }
}

// The first text of each case becomes part of a test name, so it holds letters and underscores
// alone.
INSTANTIATE_TEST_SUITE_P(Moves, GlideSteps,
                         testing::Values(Move{"left_and_up", 6000, 5000, 1000, 800},
                                         Move{"right_and_down", 1000, 800, 6000, 5000},
                                         Move{"uneven_steps", 7, 100, 1000, 13},
                                         Move{"equal_points", 2500, 2500, 2500, 2500},
                                         Move{"negative_positions", -1200, 300, 400, -900}),
                         [](const testing::TestParamInfo<Move>& p) { return std::string(p.param.what); });

TEST_F(Glides, ADifferenceOutsideSixteenBitsIsReportedNotWrapped) {
    mover().move(300, 400);
    // The differences here and in the next call are 1 + 32768 = 32769 and -2 - 32767 = -32769,
    // just past either end of the 16-bit range.
    EXPECT_THROW(GlideFast(mover(), -32768, 0, 1, 0, form()), std::overflow_error);
    EXPECT_THROW(GlideSlow(mover(), 0, 32767, 0, -2, form()), std::overflow_error);
    // Either start point would have set left to -32768 or 0, so 300 shows that the check comes
    // before the mover is placed.
    EXPECT_EQ(mover().left(), 300.0F) << "nothing moved";
    EXPECT_TRUE(pauses.empty());
}

TEST_F(Glides, OntoHidesTheTargetAndMovesTheMoverOntoItsPlace) {
    mover().setVisible(false);
    GlideOnto(target(), mover(), form());
    EXPECT_FALSE(target().visible());
    EXPECT_TRUE(mover().visible());
    // The start is where the mover stood in the layout; the first stop is 300 + 4700 / 20 = 535 by
    // 400 + 2600 / 20 = 530.
    expectSteps({300, 400}, {5000, 3000}, 80);
    EXPECT_EQ(clock.sleptMs(), 1600);
}

TEST_F(Glides, OntoAMoverAlreadyInPlaceOnlyWaits) {
    mover().move(5000, 3000);
    mover().setVisible(false);
    GlideOnto(target(), mover(), form());
    EXPECT_FALSE(target().visible());
    EXPECT_TRUE(mover().visible());
    // No shortcut for a distance of zero: 20 repaints and 20 pauses of 80 ms still make up 1600
    // ms.
    expectSteps({5000, 3000}, {5000, 3000}, 80);
}

} // namespace
} // namespace kk::test
