// Sheet 2, "Op het strand": first every object that does not belong on the beach, then every
// object that does, played from the chooser.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet02/frmOPGAVE0002x.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/controls/Label.h"
#include "support/ScreenTest.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace kk::test {
namespace {

// The sounds tell the tests which branch ran: fade for a find in phase 1, chime for a find in
// phase 2, the frog for a phase 2 object clicked too early, and the done sound at the end.
const std::string kPhase1 = "geluiden\\op0001c.wav";
const std::string kPhase2 = "geluiden\\op0001d.wav";
const std::string kFade = "geluiden\\fade.wav";
const std::string kChime = "geluiden\\chime.wav";
const std::string kFrog = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

// Where each object lies in the scene: its coloured copy, and the hit area laid over it.
const std::array<QRectF, 8> kNiet = {{{3150, 165, 2925, 2070},
                                      {6900, 150, 1995, 2175},
                                      {2730, 2835, 2115, 1710},
                                      {2400, 4875, 3075, 1965},
                                      {135, 2880, 2040, 1200},
                                      {9060, 3570, 1995, 855},
                                      {9195, 0, 1965, 3090},
                                      {6375, 5145, 465, 1455}}};
// Entry 4 is the sandcastle, whose lower right corner lies under the finish picture.
const std::array<QRectF, 5> kTuin = {{{1065, 855, 1380, 1365},
                                      {5310, 3255, 1065, 990},
                                      {0, 5145, 1830, 1530},
                                      {6915, 3000, 1410, 1380},
                                      {7380, 4980, 3810, 1770}}};

class Sheet2Beach : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Replaces the clock after the base set-up so that each sleep can be observed. A click
        // returns after its handler has finished, so what the screen showed during a pause has to
        // be recorded from inside the sleep.
        setClock(&watching_);
        watching_.onSleep = [this](int ms) {
            Form& f = frmOPGAVE0002x();
            // The labels and dots are read from the form's controls, so sleeps while the form is
            // not loaded are left out.
            if (f.isLoaded()) pauses.push_back({ms, labels(), dots()});
        };
    }

    static Form& screen() { return frmOPGAVE0002x(); }
    Form& open() {
        screen().show();
        return screen();
    }

    // The instruction labels shown: 0, 1 or none.
    static std::vector<int> labels() { return shownOf(screen(), "lblOPGAVE", 2); }
    // How many dots are shown, checking that they are dots 0 to n - 1.
    static int dots() {
        // Counts up to the first hidden dot, then checks that the rest are hidden too. With dots
        // 0, 1 and 3 shown it returns 2 and reports dot 3. ADD_FAILURE is used because a fatal
        // assertion cannot stand in a function that returns a value.
        int n = 0;
        while (n < 8 && screen().control("Shape1", n).visible())
            ++n;
        for (int k = n; k < 8; ++k)
            if (screen().control("Shape1", k).visible()) ADD_FAILURE() << "dot " << k << " shown after a gap";
        return n;
    }
    // Gives the indices in rising order, so expected lists must be sorted the same way.
    static std::vector<int> copiesShown(const char* name, int count) {
        std::vector<int> out;
        for (int k = 0; k < count; ++k)
            if (screen().control(name, k).visible()) out.push_back(k);
        return out;
    }
    void clickNiet(int i) { click(screen().control("lblNIET", i)); }
    void clickTuin(int i) { click(screen().control("lblTUIN", i)); }
    // The eighth click also runs the 2000 ms pause, so on return the screen is already in phase 2
    // with five dots. Objects found earlier are clicked again without effect.
    void findPhase1() {
        for (int i = 0; i < 8; ++i)
            clickNiet(i);
    }

    // Whether a click at the point, and a pixel around it, reaches the control: a point on the edge
    // of an object could land a pixel off it on the screen.
    static bool reaches(const Control& target, QPointF at) {
        // The point and four neighbours 30 twips away diagonally must all hit the target; one miss
        // rejects the point.
        for (const QPointF d :
             {QPointF(0, 0), QPointF(-30, -30), QPointF(30, -30), QPointF(-30, 30), QPointF(30, 30)})
            if (screen().controlAt(at + d) != &target) return false;
        return true;
    }
    // A point inside `within` where a click reaches `target`.
    static std::optional<QPointF> pointReaching(const Control& target, QRectF within) {
        // Goes through the rectangle row by row in steps of 30 twips and takes the first point
        // that qualifies. A search is needed because pictures let clicks through where they are
        // see-through, so a fixed point could miss.
        for (double y = within.top() + 30; y < within.bottom(); y += 30)
            for (double x = within.left() + 30; x < within.right(); x += 30)
                if (reaches(target, {x, y})) return QPointF(x, y);
        return std::nullopt;
    }
    void leaveByTheFinishPicture() {
        Control& finish = screen().control("picEINDE");
        const auto at = pointReaching(finish, finish.rectInForm());
        // An assertion in a helper ends the helper alone. The test goes on, and its own check that
        // the form is unloaded then fails too.
        ASSERT_TRUE(at) << "the finish picture takes no click";
        clickAt(screen(), *at);
    }

    struct Pause {
        int ms;
        std::vector<int> labels;
        int dots;
        // Lets whole lists of pauses be compared in one expectation.
        bool operator==(const Pause&) const = default;
        friend void PrintTo(const Pause& p, std::ostream* os) {
            *os << p.ms << " ms, labels";
            for (int k : p.labels)
                *os << ' ' << k;
            *os << ", " << p.dots << " dots";
        }
    };
    std::vector<Pause> pauses;
};

TEST_F(Sheet2Beach, RoadFromTheFirstInstructionToTheDoneSound) {
    // Taken before opening, because the first instruction starts at this moment and opening
    // returns after it has played.
    const std::int64_t opened = clock.nowMs();
    Form& f = open();
    // Drops what opening recorded. The list is not cleared again during phase 1, so finding
    // exactly one pause at its end also shows that the first seven finds did not wait.
    pauses.clear();
    EXPECT_EQ(front(), &f);
    EXPECT_EQ(f.caption(), "Op het strand. Zie blaadje 2.");
    // Reading heard() also empties it, which is why each later check lists just the sounds since
    // the one before.
    EXPECT_EQ(heard(), (std::vector<Heard>{{kPhase1, 2, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + lengthMs(kPhase1)) << "the screen waits for the instruction";
    EXPECT_EQ(labels(), std::vector<int>{0});
    EXPECT_EQ(dots(), 8);
    // One '1' for each object still to find, in step with the dots.
    EXPECT_EQ(gMarks, "11111111");
    EXPECT_TRUE(copiesShown("imgNIET", 8).empty());
    EXPECT_TRUE(copiesShown("imgTUIN", 5).empty());
    EXPECT_TRUE(f.control("picEINDE").visible());

    // Phase 1, in an order of the child's own.
    const std::array<int, 8> order = {6, 2, 0, 7, 4, 1, 5, 3};
    std::vector<int> found;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int i = order[k];
        SCOPED_TRACE("phase 1, object " + std::to_string(i));
        const std::int64_t t = clock.nowMs();
        clickNiet(i);
        found.push_back(i);
        // The objects are clicked out of order while copiesShown reports rising indices.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(copiesShown("imgNIET", 8), found);
        if (k < 7) {
            EXPECT_EQ(heard(), (std::vector<Heard>{{kFade, 1, t}}));
            EXPECT_EQ(clock.nowMs(), t) << "the right-answer sound plays in the background";
            // After the first find, k is 0 and seven dots remain; after the seventh, one.
            EXPECT_EQ(dots(), static_cast<int>(7 - k));
            EXPECT_EQ(gMarks, std::string(7 - k, '1'));
            EXPECT_EQ(labels(), std::vector<int>{0});
        } else {
            // The last dot goes at once; after 2000 ms the second phase begins.
            EXPECT_EQ(pauses, (std::vector<Pause>{{2000, {0}, 0}}));
            // The find is heard at t and the second instruction once the pause is over. The clock
            // stands at t + 2000 afterwards, so this time the click does not wait for the
            // instruction to end.
            EXPECT_EQ(heard(), (std::vector<Heard>{{kFade, 1, t}, {kPhase2, 3, t + 2000}}));
            EXPECT_EQ(clock.nowMs(), t + 2000);
            EXPECT_EQ(labels(), std::vector<int>{1});
            // Dots and marks start again at five, one for each object that belongs on the beach.
            EXPECT_EQ(dots(), 5);
            EXPECT_EQ(gMarks, "11111");
        }
    }
    // Leaves the list empty so that the pause at the end of phase 2 can be checked alone.
    pauses.clear();

    // Phase 2.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("phase 2, object " + std::to_string(i));
        const std::int64_t t = clock.nowMs();
        clickTuin(i);
        std::vector<int> shown;
        // These objects are clicked in order, so after object i the copies 0 to i are shown.
        for (int k = 0; k <= i; ++k)
            shown.push_back(k);
        EXPECT_EQ(copiesShown("imgTUIN", 5), shown);
        EXPECT_EQ(dots(), 4 - i);
        EXPECT_EQ(gMarks, std::string(static_cast<std::size_t>(4 - i), '1'));
        if (i < 4) {
            EXPECT_EQ(heard(), (std::vector<Heard>{{kChime, 1, t}}));
            EXPECT_EQ(labels(), std::vector<int>{1});
        } else {
            EXPECT_EQ(pauses, (std::vector<Pause>{{2000, {}, 0}})) << "the label goes before the pause";
            // The done sound follows the same 2000 ms pause that separated the two phases.
            EXPECT_EQ(heard(), (std::vector<Heard>{{kChime, 1, t}, {kDone, 1, t + 2000}}));
        }
    }
    EXPECT_TRUE(labels().empty());
    // The copies found in phase 1 stay in view through phase 2.
    EXPECT_EQ(copiesShown("imgNIET", 8).size(), 8U);
    // No click may leave this raised when the exercise ends.
    EXPECT_EQ(gBusy, 0);

    // Finished: nothing on the scene reacts, the replay is silent, the finish picture leaves.
    for (int i = 0; i < 8; ++i)
        clickNiet(i);
    for (int i = 0; i < 5; ++i)
        clickTuin(i);
    click(f.control("picOEFNR"));
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(front(), &f);
    leaveByTheFinishPicture();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());
}

TEST_F(Sheet2Beach, HitAreasLieOverTheirObjects) {
    Form& f = open();
    for (std::size_t i = 0; i < kNiet.size(); ++i) {
        Label& hit = f.label("lblNIET", static_cast<int>(i));
        EXPECT_TRUE(hit.transparent());
        EXPECT_EQ(QRectF(hit.left(), hit.top(), hit.width(), hit.height()), kNiet[i]) << "lblNIET " << i;
        // The comparison above uses places within the container, but controlAt works in form
        // coordinates, hence rectInForm(). Hitting the centre shows that no other control covers
        // the middle of the area.
        EXPECT_EQ(f.controlAt(hit.rectInForm().center()), &hit);
    }
    for (std::size_t i = 0; i < kTuin.size(); ++i) {
        Label& hit = f.label("lblTUIN", static_cast<int>(i));
        EXPECT_TRUE(hit.transparent());
        EXPECT_EQ(QRectF(hit.left(), hit.top(), hit.width(), hit.height()), kTuin[i]) << "lblTUIN " << i;
        EXPECT_EQ(f.controlAt(hit.rectInForm().center()), &hit);
    }
}

TEST_F(Sheet2Beach, InPhaseOneTheFrogAnswersWhatBelongsAndNothingChanges) {
    Form& f = open();
    // One find first, so that the counters stand at seven and a wrong answer that reset or lowered
    // them would show.
    clickNiet(3);
    // Drops the opening instruction and the sound of the find, leaving the frog alone to be
    // checked.
    forget();
    for (int i = 0; i < 5; ++i) {
        const std::int64_t t = clock.nowMs();
        clickTuin(i);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kFrog, 3, t}})) << "object " << i;
    }
    EXPECT_TRUE(copiesShown("imgTUIN", 5).empty());
    EXPECT_EQ(dots(), 7);
    EXPECT_EQ(gMarks, "1111111");
    EXPECT_EQ(labels(), std::vector<int>{0});

    // In phase 2 the same clicks find them.
    for (int i = 0; i < 8; ++i)
        clickNiet(i);
    forget();
    clickTuin(2);
    EXPECT_EQ(heard().at(0).path, kChime);
    EXPECT_TRUE(f.control("imgTUIN", 2).visible());
}

TEST_F(Sheet2Beach, AFoundObjectClickedAgainDoesNothing) {
    Form& f = open();
    clickNiet(5);
    forget();
    clickNiet(5); // on the shown coloured copy, or the hit area beside it
    click(f.control("lblNIET", 5), QPointF(15, 15));
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(dots(), 7);

    // Object 5 is clicked once more here, and the phase still needs the seven others to end.
    findPhase1();
    clickTuin(0);
    forget();
    clickTuin(0);
    EXPECT_TRUE(heard().empty());
    // Five dots for phase 2 less the one find; the repeated click took none away.
    EXPECT_EQ(dots(), 4);
    // The objects of phase 1 are all found: nothing in phase 2.
    for (int i = 0; i < 8; ++i)
        clickNiet(i);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(dots(), 4);
}

TEST_F(Sheet2Beach, ReplaySpeaksThePhaseButActivationAlwaysTheFirstInstruction) {
    Form& f = open();
    forget();
    click(f.control("picOEFNR"));
    // The replay in phase 1 holds the click until the sound has ended, so its start is the present
    // time less its length.
    EXPECT_EQ(heard().at(0), (Heard{kPhase1, 2, clock.nowMs() - lengthMs(kPhase1)}));

    findPhase1();
    forget();
    std::int64_t t = clock.nowMs();
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{kPhase2, 2, t}}));

    // Another form has to come to the front first, since showing the one already there would not
    // activate it. The events are processed each time so that the activation takes place.
    frmSTART0001().show();
    processEvents();
    forget();
    t = clock.nowMs();
    f.show();
    processEvents();
    EXPECT_EQ(heard(), (std::vector<Heard>{{kPhase1, 2, t}}));
    EXPECT_EQ(labels(), std::vector<int>{1}) << "activation runs no set-up";
    EXPECT_EQ(dots(), 5);
}

// Leaves partway through phase 2, with four marks and several copies shown, so that anything kept
// from the old round would be seen in the new one.
TEST_F(Sheet2Beach, LeavingAndComingBackStartsAfresh) {
    Form& f = open();
    findPhase1();
    clickTuin(1);
    leaveByTheFinishPicture();
    EXPECT_FALSE(f.isLoaded());

    open();
    EXPECT_EQ(labels(), std::vector<int>{0});
    EXPECT_EQ(dots(), 8);
    EXPECT_EQ(gMarks, "11111111");
    EXPECT_TRUE(copiesShown("imgNIET", 8).empty());
    EXPECT_TRUE(copiesShown("imgTUIN", 5).empty());
    // Drops the instruction played on opening, so the first sound read is that of the click.
    forget();
    clickNiet(0);
    EXPECT_EQ(heard().at(0).path, kFade);
}

TEST_F(Sheet2Beach, TheFinishPictureOverTheSandcastleLeavesWhereItIsDrawn) {
    Form& f = open();
    // The sandcastle has to count as a right answer; in phase 1 a click on it would bring the
    // frog.
    findPhase1();
    Control& finish = f.control("picEINDE");
    const QRectF overlap = finish.rectInForm().intersected(f.control("lblTUIN", 4).rectInForm());
    // In the container the picture starts at 9945, 5940 and the sandcastle ends at 7380 + 3810 =
    // 11190 and 4980 + 1770 = 6750. The container shifts both by -15 and 990, so the overlap is
    // 1245 by 810 at 9930, 6930.
    EXPECT_EQ(overlap, QRectF(9945 - 15, 5940 + 990, 11190 - 9945, 6750 - 5940)) << "in the form";
    ASSERT_FALSE(overlap.isEmpty());

    // A see-through pixel of the finish picture passes the click to the sandcastle.
    Control& sandcastle = f.control("lblTUIN", 4);
    const auto clear = pointReaching(sandcastle, overlap);
    ASSERT_TRUE(clear);
    forget();
    clickAt(f, *clear);
    EXPECT_EQ(heard().at(0).path, kChime);
    EXPECT_TRUE(f.control("imgTUIN", 4).visible());

    // Searched after the sandcastle's coloured copy has appeared, so the point found shows that
    // the finish picture still takes clicks above it.
    const auto solid = pointReaching(finish, overlap);
    ASSERT_TRUE(solid);
    clickAt(f, *solid);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());
}

} // namespace
} // namespace kk::test
