// Sheet 11, "Zoals op het blaadje": three rows of pairs found in six stages, played from the
// chooser.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet11/frmOPGAVE0011.h"
#include "platform/Forms.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"
#include "support/ScreenTest.h"

#include <QWidget>
#include <algorithm>
#include <array>

namespace kk::test {
namespace {

// Plays frmOPGAVE0011 by clicking its figures and compares the sounds, the test clock and the
// shared globals gPairs, gMarks and gStep with what each stage must leave. The first test walks
// the normal road through all six stages; the others try wrong figures, queued clicks, the
// stacking of controls and a restart. gStep is the open stage and gPairs[gStep] holds the figures
// still asked for in it. heard() hands over the sounds since the previous heard() or forget(), so
// the order of clicks and checks matters.
class Sheet11Rows : public ScreenTest {
  protected:
    void clickItem(Form& f, int index) { click(f.label("lblANTWOORD", index)); }
};

const std::string kWrong = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

// ---- frmOPGAVE0011 ------------------------------------------------------------------------------

const std::string kPhaser = "geluiden\\phaser.wav";
// Indexed by stage. The last three stages share one file, so a replay in stage 3, 4 or 5 sounds
// the same and gStep or the visible label has to tell them apart.
const std::array<std::string, 6> kRowInstructions = {"geluiden\\op11a.wav", "geluiden\\op11b.wav",
                                                     "geluiden\\op11c.wav", "geluiden\\op11d.wav",
                                                     "geluiden\\op11d.wav", "geluiden\\op11d.wav"};
// The row frame round row 1, 2, 3 of the stage.
const std::array<QRectF, 3> kRowFrames = {
    {{150, 120, 8295, 2520}, {150, 2610, 8295, 2520}, {150, 5115, 8295, 2205}}};

std::vector<int> visibleRowLabels(Form& f) {
    return shownOf(f, "lblOPGAVE", 6);
}

TEST_F(Sheet11Rows, RowsRoadThroughTheSixStagesToTheDoneSound) {
    Form& f = frmOPGAVE0011();
    // Taken before show(), because the instruction is played with flags 2 and show() returns only
    // after the clock has moved on by its length.
    const std::int64_t opened = clock.nowMs();
    f.show();
    EXPECT_EQ(front(), &f);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kRowInstructions[0], 2, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + lengthMs(kRowInstructions[0])) << "the screen waits for it";
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gMarks, "000000000000");
    // An entry is two digits and a space, and neighbouring entries form a pair: row 1 asks for 0
    // with 1 or 6 with 7. Figures 12, 13 and 14 stand in none of the three lists, so they are
    // never right.
    EXPECT_EQ(gPairs[0], "00 01 06 07 ");
    EXPECT_EQ(gPairs[1], "02 03 08 09 ");
    EXPECT_EQ(gPairs[2], "04 05 10 11 ");
    EXPECT_EQ(visibleRowLabels(f), std::vector<int>{0});
    EXPECT_TRUE(shownOf(f, "Shape1", 15).empty());
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(rectOf(f.label("lblANTWOORD", i)), rectOf(f.shape("Shape1", i))) << "hit area " << i;
    EXPECT_TRUE(f.label("shape2").visible());
    EXPECT_EQ(rectOf(f.label("shape2")), kRowFrames[0]);

    // Stage by stage the pair the child clicks: in stages 0 to 2 the pair it takes first, in
    // stages 3 to 5 the pair left waiting in that row.
    struct Stage {
        int first, second;
        std::string listAfterFirst, laterList;
    };
    // In stage 0 a click on 6 strikes 06 from gPairs[0] and takes the pair 00 01 out as well,
    // leaving only the partner 07. The pair taken out is written to gPairs[3] with the chosen pair
    // struck, which is why stage 3 of this table clicks 0 and 1.
    const std::array<Stage, 6> stages = {{
        {6, 7, "XX XX XX 07 ", "00 01 XX XX "},
        {2, 3, "XX 03 XX XX ", "XX XX 08 09 "},
        {10, 11, "XX XX XX 11 ", "04 05 XX XX "},
        {0, 1, "XX 01 XX XX ", ""},
        {8, 9, "XX XX XX 09 ", ""},
        {4, 5, "XX 05 XX XX ", ""},
    }};
    std::vector<int> marks;
    for (int r = 0; r < 6; ++r) {
        const Stage& s = stages[static_cast<std::size_t>(r)];
        SCOPED_TRACE("stage " + std::to_string(r));
        click(f.control("picOEFNR"));
        EXPECT_EQ(heard(),
                  (std::vector<Heard>{{kRowInstructions[static_cast<std::size_t>(r)], 1, clock.nowMs()}}));

        std::int64_t t = clock.nowMs();
        clickItem(f, s.first);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kPhaser, 2, t}}));
        EXPECT_EQ(clock.nowMs(), t + lengthMs(kPhaser));
        EXPECT_EQ(gPairs[static_cast<std::size_t>(r)], s.listAfterFirst);
        if (r < 3) {
            EXPECT_EQ(gPairs[static_cast<std::size_t>(r + 3)], s.laterList);
        }
        // One figure of a pair does not move the game on; the stage changes at the partner.
        EXPECT_EQ(gStep, r);

        t = clock.nowMs();
        clickItem(f, s.second);
        const std::int64_t after = t + lengthMs(kPhaser);
        const Heard next = r < 5 ? Heard{kRowInstructions[static_cast<std::size_t>(r + 1)], 1, after}
                                 : Heard{kDone, 1, after};
        EXPECT_EQ(heard(), (std::vector<Heard>{{kPhaser, 2, t}, next}));
        EXPECT_EQ(clock.nowMs(), after) << "the next instruction plays in the background";
        EXPECT_EQ(gPairs[static_cast<std::size_t>(r)], "XX XX XX XX ");

        marks.push_back(s.first);
        marks.push_back(s.second);
        // marks grows in click order while shownOf() gives ascending indexes: in stage 1 it is 6,
        // 7, 2, 3 and must become 2, 3, 6, 7.
        std::sort(marks.begin(), marks.end());
        EXPECT_EQ(shownOf(f, "Shape1", 15), marks);
        if (r < 5) {
            EXPECT_EQ(gStep, r + 1);
            EXPECT_EQ(visibleRowLabels(f), std::vector<int>{r + 1});
            // The frame goes round the three rows twice: after stage 2 the index is 3 % 3 = 0, row
            // 1 again.
            EXPECT_EQ(rectOf(f.label("shape2")), kRowFrames[static_cast<std::size_t>((r + 1) % 3)]);
        }
    }
    // The step stays on the last stage instead of going to 6, so the replay below still finds an
    // instruction for it.
    EXPECT_EQ(gStep, 5);
    EXPECT_TRUE(visibleRowLabels(f).empty());
    EXPECT_FALSE(f.label("shape2").visible());
    EXPECT_EQ(shownOf(f, "Shape1", 15), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // Finished: every figure rings the frog, the replay speaks the last instruction.
    for (int i = 0; i < 15; ++i) {
        const std::int64_t t = clock.nowMs();
        clickItem(f, i);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}})) << "figure " << i;
    }
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\op11d.wav", 1, clock.nowMs()}}));
    EXPECT_EQ(gStep, 5);
    EXPECT_EQ(front(), &f);

    clickAt(f, solidPointOf(f.control("picEINDE"), kWholePixel));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());
}

TEST_F(Sheet11Rows, RowsOnlyThePartnerOfTheFirstFigureCompletesTheStage) {
    Form& f = frmOPGAVE0011();
    f.show();
    clickItem(f, 1); // takes pair 0-1: the other pair of row 1 waits for stage 3
    EXPECT_EQ(gPairs[0], "00 XX XX XX ");
    EXPECT_EQ(gPairs[3], "XX XX 06 07 ");
    // The figure itself again, the other pair, the odd one, figures of other rows.
    for (const int i : {1, 6, 7, 12, 2, 8, 13, 4, 14}) {
        forget();
        const std::int64_t t = clock.nowMs();
        clickItem(f, i);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}})) << "figure " << i;
        EXPECT_EQ(clock.nowMs(), t) << "the frog plays in the background";
    }
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gPairs[0], "00 XX XX XX ");
    EXPECT_EQ(shownOf(f, "Shape1", 15), std::vector<int>{1});

    clickItem(f, 0);
    EXPECT_EQ(gStep, 1);
    // Both rows are taken the other way round than in the first test: 8-9 and 4-5 go now, which
    // leaves 2-3 for stage 4 and 10-11 for stage 5.
    clickItem(f, 8);
    clickItem(f, 9);
    clickItem(f, 4);
    clickItem(f, 5);
    ASSERT_EQ(gStep, 3);
    EXPECT_EQ(rectOf(f.label("shape2")), kRowFrames[0]) << "back to row 1";
    EXPECT_EQ(f.label("lblOPGAVE", 3).caption(), " Klik nog twee gelijke tekeningen aan in deze rij.");
    forget();
    clickItem(f, 0); // found in stage 0: no longer asked
    EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, clock.nowMs()}}));
    EXPECT_TRUE(f.shape("Shape1", 0).visible()) << "its mark stays";
    clickItem(f, 7);
    clickItem(f, 6);
    EXPECT_EQ(gStep, 4);
    EXPECT_EQ(gPairs[4], "02 03 XX XX ");
}

TEST_F(Sheet11Rows, RowsAClickMadeWhileTheRightSoundPlaysIsJudgedAfterIt) {
    Form& f = frmOPGAVE0011();
    f.show();
    forget();
    const QPointF partner = f.label("lblANTWOORD", 7).rectInForm().center();
    const QPointF again = f.label("lblANTWOORD", 6).rectInForm().center();
    // While the phaser holds the screen the child clicks the partner, then the same figure again.
    postClick(f, partner);
    // Both posted clicks are in the queue before the click on 6 is made. Figure 6 then sounds at
    // t, 7 one phaser later, and after two phasers come both the instruction and the frog, since
    // the instruction does not hold the clock.
    postClick(f, again);
    const std::int64_t t = clock.nowMs();
    click(f.label("lblANTWOORD", 6));
    const std::int64_t first = t + lengthMs(kPhaser), second = first + lengthMs(kPhaser);
    EXPECT_EQ(
        heard(),
        (std::vector<Heard>{
            {kPhaser, 2, t}, {kPhaser, 2, first}, {kRowInstructions[1], 1, second}, {kWrong, 1, second}}))
        << "the partner completes row 1; figure 6 is then no longer asked for";
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(shownOf(f, "Shape1", 15), (std::vector<int>{6, 7}));
}

TEST_F(Sheet11Rows, RowsAClickOnAFigureReachesItsHitAreaThroughTheDrawing) {
    Form& f = frmOPGAVE0011();
    f.show();
    for (int i = 0; i < 15; ++i) {
        const QPointF centre = f.shape("Shape1", i).rectInForm().center();
        const Control* under = f.controlAt(centre);
        ASSERT_NE(under, nullptr);
        // displayName() carries the index, as in lblANTWOORD(3), so a neighbour's hit area on top
        // would be noticed.
        EXPECT_EQ(under->displayName(), "lblANTWOORD(" + std::to_string(i) + ")");
    }
    // The finish picture lies on top of the drawing's frame.
    const Control* over = f.controlAt(solidPointOf(f.control("picEINDE"), kWholePixel));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->name(), "picEINDE");
}

TEST_F(Sheet11Rows, RowsLeftHalfWayAndChosenAgainStartsAtStageZero) {
    Form& f = frmOPGAVE0011();
    f.show();
    clickItem(f, 0);
    clickItem(f, 1);
    clickItem(f, 2);
    // By now pair 0-1 is found and figure 2 of row 2 is clicked, so lists, marks, label and frame
    // all differ from the start state and the checks after the second show() mean something.
    ASSERT_EQ(gStep, 1);
    f.window()->close(); // the close box, too, leads back to the chooser
    processEvents();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());

    f.show();
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gPairs[0], "00 01 06 07 ");
    EXPECT_EQ(gPairs[1], "02 03 08 09 ");
    EXPECT_EQ(gPairs[2], "04 05 10 11 ");
    EXPECT_TRUE(shownOf(f, "Shape1", 15).empty());
    EXPECT_EQ(visibleRowLabels(f), std::vector<int>{0});
    EXPECT_EQ(rectOf(f.label("shape2")), kRowFrames[0]);
}

} // namespace
} // namespace kk::test
