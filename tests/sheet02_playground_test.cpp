// Sheet 2, "Zoals op het blaadje": the playground in two phases, and the mascot that walks to every
// piece of equipment found, drawn at each step of the way.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet02/frmOPGAVE0002.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "support/ScreenTest.h"

#include <QEvent>
#include <QWidget>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace kk::test {
namespace {

const std::string kPhase1 = "geluiden\\op0001.wav";
const std::string kPhase2 = "geluiden\\op0001b.wav";
const std::string kThingFound = "geluiden\\glijfluit.wav";
const std::string kMascot = "geluiden\\tobbel2.wav";
const std::string kDone = "geluiden\\gedaan.wav";

// Where each walk ends, and how long it holds the screen (its glides' pauses, its final pause and
// the half second after it).
struct WalkEnd {
    QPointF at;
    int blockedMs;
};
constexpr std::array<WalkEnd, 7> kWalkEnds = {{
    {{1800, 1485}, 4600}, // slide
    {{4155, 810}, 2600},  // swings
    {{2295, 1785}, 5200}, // merry-go-round
    {{660, 3570}, 4600},  // climbing net
    {{8910, 2100}, 4600}, // play tower
    {{6930, 5520}, 2600}, // tunnel
    {{5325, 2775}, 4600}, // seesaw
}};

const QPointF kMascotHome(4965, 6060);

class Playground : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setClock(&watching_);
        watching_.onSleep = [this](int ms) {
            Form& f = frmOPGAVE0002();
            if (!f.isLoaded()) return;
            pauses.push_back({mascotAt(), ms, paints_.paints});
        };
    }

    Form& open() {
        Form& f = frmOPGAVE0002();
        f.show();
        f.window()->installEventFilter(&paints_);
        return f;
    }

    static QPointF mascotAt() {
        Control& c = frmOPGAVE0002().control("imgTOB");
        return {c.left(), c.top()};
    }
    static int dotsShown(Form& f) {
        int n = 0;
        for (int k = 0; k < 7; ++k)
            if (f.control("Shape1", k).visible()) ++n;
        return n;
    }
    static std::vector<int> labelsShown(Form& f) { return shownOf(f, "lblOPGAVE", 2); }
    // A point of the scene (twips in image1) as a point of the form.
    static QPointF inScene(QPointF p) { return frmOPGAVE0002().control("image1").rectInForm().topLeft() + p; }

    void findAllThings(Form& f) {
        for (int i = 0; i < 5; ++i)
            click(f.control("lblNIET", i));
    }

    struct Pause {
        QPointF at;
        int ms;
        int paintsBefore;
    };
    std::vector<Pause> pauses;
    PaintCounter paints_;
};

bool near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 0.05 && std::abs(a.y() - b.y()) < 0.05;
}

TEST_F(Playground, RoadFromTheFirstInstructionThroughBothPhasesToTheDoneSound) {
    const std::int64_t opened = clock.nowMs();
    Form& f = open();
    EXPECT_EQ(f.caption(), "In de speeltuin. Zie blaadje 2.");
    EXPECT_EQ(heard(), (std::vector<Heard>{{kPhase1, 2, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + lengthMs(kPhase1));
    EXPECT_EQ(labelsShown(f), std::vector<int>{0});
    EXPECT_EQ(dotsShown(f), 5);
    EXPECT_EQ(gMarks, "11111");
    EXPECT_EQ(gBusy, 0);
    EXPECT_FALSE(f.control("imgTOB").visible());
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(f.control("lblTUIN", i).visible());
        EXPECT_FALSE(f.control("imgTUIN", i).visible());
    }
    // The hit areas lie over their copies, also where the layout put them elsewhere.
    EXPECT_EQ(f.control("lblNIET", 4).rectInForm(), f.control("imgNIET", 4).rectInForm());
    EXPECT_EQ(f.control("lblTUIN", 3).rectInForm(), f.control("imgTUIN", 3).rectInForm());

    // Phase 1: the five things that do not belong, in any order.
    const std::array<int, 5> order = {3, 0, 4, 1, 2};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int i = order[k];
        SCOPED_TRACE("thing " + std::to_string(i));
        const std::int64_t t = clock.nowMs();
        click(f.control("lblNIET", i));
        std::vector<Heard> expected = {{kThingFound, 1, t}};
        if (k + 1 < order.size()) {
            EXPECT_EQ(clock.nowMs(), t);
            EXPECT_EQ(dotsShown(f), static_cast<int>(4 - k));
        } else {
            expected.push_back({kPhase2, 3, t + 1000});
            EXPECT_EQ(clock.nowMs(), t + 1000);
        }
        EXPECT_EQ(heard(), expected);
        EXPECT_TRUE(f.control("imgNIET", i).visible());
    }
    EXPECT_EQ(labelsShown(f), std::vector<int>{1});
    EXPECT_EQ(dotsShown(f), 7);
    EXPECT_EQ(gMarks, "1111111");
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{kPhase2, 2, clock.nowMs() - lengthMs(kPhase2)}}));

    // Phase 2: each piece sends the mascot there, each walk from where the last one ended.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const auto& end = kWalkEnds[static_cast<std::size_t>(i)];
        const std::int64_t t = clock.nowMs();
        click(f.control("lblTUIN", i));
        std::vector<Heard> expected = {{kMascot, 1, t}};
        if (i == 6) expected.push_back({kDone, 1, t + end.blockedMs});
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(clock.nowMs(), t + end.blockedMs);
        EXPECT_TRUE(f.control("imgTOB").visible());
        EXPECT_TRUE(near(mascotAt(), end.at)) << mascotAt().x() << ", " << mascotAt().y();
        EXPECT_TRUE(f.control("imgTUIN", i).visible());
        EXPECT_EQ(dotsShown(f), 6 - i);
    }
    EXPECT_TRUE(labelsShown(f).empty());
    EXPECT_EQ(gMarks, "");
    EXPECT_EQ(gBusy, 0);

    // Finished: nothing reacts but the finish picture; the mascot stays where it ended.
    for (int i = 0; i < 7; ++i)
        click(f.control("lblTUIN", i));
    for (int i = 0; i < 5; ++i)
        click(f.control("lblNIET", i));
    click(f.control("picOEFNR"));
    click(f.control("imgTOB"));
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(near(mascotAt(), kWalkEnds[6].at));
    EXPECT_EQ(front(), &f);
    EXPECT_TRUE(faults.empty());
}

TEST_F(Playground, EveryStepOfAWalkIsDrawnAndPausedAsTheGlidesGo) {
    Form& f = open();
    findAllThings(f);
    // The merry-go-round: one slow leg from the mascot's place in the layout, then three fast legs
    // with a half-second pause after each, then the half second before the piece counts as found.
    pauses.clear();
    click(f.control("lblTUIN", 2));
    ASSERT_EQ(pauses.size(), 84u);
    struct LegCheck {
        QPointF from, to;
        int stepMs;
    };
    const std::array<LegCheck, 4> legs = {{
        {kMascotHome, {1425, 2265}, 100},
        {{1425, 2265}, {2175, 2670}, 20},
        {{2175, 2670}, {3030, 2310}, 20},
        {{3030, 2310}, {2295, 1785}, 20},
    }};
    std::size_t at = 0;
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const LegCheck& l = legs[leg];
        for (int step = 1; step <= 20; ++step, ++at) {
            SCOPED_TRACE("leg " + std::to_string(leg) + ", step " + std::to_string(step));
            const QPointF expected = l.from + (l.to - l.from) * step / 20.0;
            EXPECT_TRUE(near(pauses[at].at, expected)) << pauses[at].at.x() << ", " << pauses[at].at.y();
            EXPECT_EQ(pauses[at].ms, l.stepMs);
            if (at > 0) {
                EXPECT_GT(pauses[at].paintsBefore, pauses[at - 1].paintsBefore) << "the step is drawn";
            }
        }
        if (leg > 0) {
            EXPECT_EQ(pauses[at].ms, 500) << "after fast leg " << leg;
            ++at;
        }
    }
    EXPECT_EQ(pauses[at].ms, 500) << "before the piece counts as found";
    EXPECT_EQ(dotsShown(f), 6);
}

TEST_F(Playground, OverlappingObjectsGoToTheUpperHitAreaOfThePhase) {
    Form& f = open();
    // Where the goldfish bowl overlaps the slide, and the car the play tower.
    const QPointF bowlOnSlide = inScene({2280, 800});
    const QPointF carOnTower = inScene({7800, 800});
    forget();
    clickAt(f, bowlOnSlide);
    clickAt(f, carOnTower);
    EXPECT_EQ(heard().size(), 2u);
    EXPECT_EQ(f.control("imgNIET", 0).visible(), true);
    EXPECT_EQ(f.control("imgNIET", 1).visible(), true);
    EXPECT_FALSE(f.control("imgTOB").visible());

    // In phase 1 a piece of equipment is nothing: no sound, no wrong-answer frog.
    for (const QPointF p : {inScene({6800, 5800}), inScene({1000, 5000}), inScene({4500, 1200})})
        clickAt(f, p);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(dotsShown(f), 3);

    click(f.control("lblNIET", 2));
    click(f.control("lblNIET", 3));
    click(f.control("lblNIET", 4));
    forget();
    const std::int64_t t = clock.nowMs();
    clickAt(f, bowlOnSlide);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kMascot, 1, t}})) << "now the same point finds the slide";
    EXPECT_TRUE(f.control("imgTUIN", 0).visible());
    clickAt(f, carOnTower);
    EXPECT_TRUE(f.control("imgTUIN", 4).visible());
    EXPECT_TRUE(near(mascotAt(), kWalkEnds[4].at));
}

TEST_F(Playground, TheMascotAndAShownCopyTakeTheirClicksAndDoNothing) {
    Form& f = open();
    findAllThings(f);
    click(f.control("lblTUIN", 0));
    forget();
    // The found slide's copy lies over its hit area; the bed's hit area over the merry-go-round's
    // top edge stays above it in phase 2.
    clickAt(f, f.control("imgTUIN", 0).rectInForm().center());
    clickAt(f, inScene({3500, 3400}));
    // The mascot, at the foot of the slide, stands over the top of the merry-go-round.
    Control& mascot = f.control("imgTOB");
    const QRectF merryGoRound = f.control("lblTUIN", 2).rectInForm();
    std::optional<QPointF> onMascot;
    for (float y = 30; y < mascot.height() && !onMascot; y += 30)
        for (float x = 30; x < mascot.width() && !onMascot; x += 30) {
            const QPointF at = mascot.rectInForm().topLeft() + QPointF(x, y);
            if (mascot.takesClickAt(QPointF(x, y)) && merryGoRound.contains(at)) onMascot = at;
        }
    ASSERT_TRUE(onMascot) << "no visible pixel of the mascot over the merry-go-round";
    EXPECT_EQ(f.controlAt(*onMascot), &mascot);
    clickAt(f, *onMascot);
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(f.control("imgTUIN", 2).visible());
    EXPECT_EQ(dotsShown(f), 6);
    EXPECT_TRUE(near(mascotAt(), kWalkEnds[0].at));
}

TEST_F(Playground, ClicksMadeDuringAWalkAreHandledAfterItFromWhereTheMascotStopped) {
    Form& f = open();
    findAllThings(f);
    forget();
    const QPointF tunnel = f.control("lblTUIN", 5).rectInForm().center();
    const QPointF swings = f.control("lblTUIN", 1).rectInForm().center();
    const std::int64_t t = clock.nowMs();
    postClick(f, tunnel); // the same piece again: found by then
    postClick(f, swings); // another piece: its walk follows
    clickAt(f, tunnel);
    processEvents();
    EXPECT_EQ(heard(), (std::vector<Heard>{{kMascot, 1, t}, {kMascot, 1, t + 2600}}));
    EXPECT_EQ(clock.nowMs(), t + 2600 + 2600);
    EXPECT_TRUE(near(mascotAt(), kWalkEnds[1].at));
    EXPECT_EQ(dotsShown(f), 5);
}

TEST_F(Playground, ActivatedAgainInPhase2TheFirstInstructionIsSpokenAndTheMascotStays) {
    Form& f = open();
    findAllThings(f);
    click(f.control("lblTUIN", 5));
    frmSTART0001().show();
    forget();
    f.show();
    EXPECT_EQ(heard(), (std::vector<Heard>{{kPhase1, 2, clock.nowMs() - lengthMs(kPhase1)}}));
    EXPECT_EQ(labelsShown(f), std::vector<int>{1});
    EXPECT_TRUE(f.control("imgTOB").visible());
    EXPECT_TRUE(near(mascotAt(), kWalkEnds[5].at));
    EXPECT_EQ(dotsShown(f), 6);
}

TEST_F(Playground, LeftHalfWayAndOpenedAgainItStartsAfreshWithTheMascotHidden) {
    Form& f = open();
    findAllThings(f);
    click(f.control("lblTUIN", 6));
    clickAt(f, solidPointOf(f.control("picEINDE")));
    ASSERT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());

    open();
    EXPECT_EQ(labelsShown(f), std::vector<int>{0});
    EXPECT_EQ(dotsShown(f), 5);
    EXPECT_EQ(gMarks, "11111");
    EXPECT_FALSE(f.control("imgTOB").visible());
    EXPECT_EQ(mascotAt(), kMascotHome);
    EXPECT_FALSE(f.control("imgNIET", 0).visible());
    EXPECT_FALSE(f.control("imgTUIN", 6).visible());
    // The first walk of the new visit starts on the layout's place again.
    findAllThings(f);
    pauses.clear();
    click(f.control("lblTUIN", 1));
    ASSERT_FALSE(pauses.empty());
    EXPECT_TRUE(near(pauses[0].at, kMascotHome + (QPointF(4155, 810) - kMascotHome) / 20.0));
}

} // namespace
} // namespace kk::test
