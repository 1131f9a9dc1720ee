// Sheet 4, "Een beetje anders": sixteen poses of the mascot asked in order, each right one glided
// in from its edge onto its drawing, played from the chooser.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet04/frmOPGAVE0004x.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/controls/Label.h"
#include "support/ScreenTest.h"

#include <array>
#include <cstdio>
#include <functional>
#include <optional>

namespace kk::test {
namespace {

// The number is padded to two digits, so prompt(0) gives geluiden\b00.wav and prompt(10) gives
// geluiden\b10.wav. Either path is 16 characters and fits the buffer with its terminator.
std::string prompt(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "geluiden\\b%02d.wav", k);
    return name;
}

const std::string kMascot = "geluiden\\tobbel2.wav";
const std::string kFrog = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

// Where each coloured figure waits before its glide: the edge of its pose.
const std::array<QPointF, 16> kStarts = {{{12000, 3382.5},
                                          {5235, 9000},
                                          {5000, 0},
                                          {0, 3135},
                                          {5000, 0},
                                          {12000, 3720},
                                          {5000, 0},
                                          {12000, 3720},
                                          {0, 2865},
                                          {5040, 9000},
                                          {12000, 3637.5},
                                          {0, 2895},
                                          {5000, 0},
                                          {0, 3510},
                                          {4980, 9000},
                                          {5085, 9000}}};

// Fixture for the sheet's tests. Its clock hook notes, at every sleep, how long the sleep is and
// where the figure of the open prompt stands, so a glide can be checked step by step afterwards.
class Sheet4Poses : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setClock(&watching_);
        watching_.onSleep = [this](int ms) {
            // The figure is looked up through gStep, which still names the gliding pose during its
            // last rest and moves on only afterwards. Once all sixteen are found gStep is 16, and
            // there is no figure with that index to read.
            if (!screen().isLoaded() || gStep > 15) return;
            const Control& figure = screen().control("imgTOBBEL", gStep);
            pauses.push_back({ms, {figure.left(), figure.top()}});
        };
    }

    static Form& screen() { return frmOPGAVE0004x(); }
    // Showing the form speaks the first prompt, so sleeps noted on the way are dropped here. The
    // sounds are kept: a test that does not want the opening prompt must call forget itself.
    Form& open() {
        screen().show();
        pauses.clear();
        return screen();
    }

    static std::vector<int> dotsShown() { return shownOf(screen(), "Shape1", 16); }
    // The indices 0 to n-1, to compare with dotsShown. Dots vanish from the high end, so with
    // three poses found upTo(13) is expected; upTo(0) is empty.
    static std::vector<int> upTo(int n) {
        std::vector<int> out;
        out.reserve(n);
        for (int k = 0; k < n; ++k)
            out.push_back(k);
        return out;
    }
    static QPointF placeOf(const Control& c) { return {c.left(), c.top()}; }
    void clickPose(int k) { click(screen().control("lblMASK", k)); }
    // Expects a freshly opened sheet. Prompts ask for the poses in index order, so clicking 0 to
    // n-1 answers each one correctly and leaves pose n as the open prompt, with no sounds or
    // pauses left over.
    void answerUpTo(int n) {
        for (int k = 0; k < n; ++k)
            clickPose(k);
        forget();
        pauses.clear();
    }

    struct Pause {
        int ms;
        QPointF figureAt;
        bool operator==(const Pause&) const = default;
        // GoogleTest finds this friend through the argument's type and prints a failed comparison
        // as a time and a place instead of raw bytes.
        friend void PrintTo(const Pause& p, std::ostream* os) {
            *os << p.ms << " ms at " << p.figureAt.x() << ", " << p.figureAt.y();
        }
    };
    std::vector<Pause> pauses;
};

TEST_F(Sheet4Poses, SetUpHidesTheFiguresAtTheirEdgesAndLaysTheHitAreasOverTheDrawings) {
    Form& f = open();
    EXPECT_EQ(f.caption(), "Zoek en klik. Zie blaadje 4.");
    EXPECT_EQ(f.control("lblOPGAVE").caption(), " Klik op Tobbel die met de bal speelt.");
    EXPECT_EQ(gTexts[10], " Tobbel speelt met papier.Vind je hem?");
    EXPECT_EQ(gMarks, "0000000000000000");
    EXPECT_EQ(dotsShown(), upTo(16));
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE("pose " + std::to_string(k));
        const Control& figure = f.control("imgTOBBEL", k);
        EXPECT_FALSE(figure.visible());
        EXPECT_EQ(placeOf(figure), kStarts[static_cast<std::size_t>(k)]);
        const Control& drawing = f.control("imgWIT", k);
        Label& hit = f.label("lblMASK", k);
        EXPECT_TRUE(hit.transparent());
        EXPECT_FALSE(hit.border());
        EXPECT_TRUE(drawing.visible());
        EXPECT_EQ(hit.rectInForm(), drawing.rectInForm());
        // The label must be the topmost control at its centre although it is transparent;
        // otherwise the clicks made by clickPose would reach the drawing instead.
        EXPECT_EQ(f.controlAt(hit.rectInForm().center()), &hit);
    }
}

TEST_F(Sheet4Poses, RoadThroughTheSixteenPromptsToTheDoneSound) {
    // Read before opening, because the first prompt starts during show and holds the clock for its
    // whole length.
    const std::int64_t opened = clock.nowMs();
    Form& f = open();
    EXPECT_EQ(heard(), (std::vector<Heard>{{prompt(0), 2, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + lengthMs(prompt(0)));

    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE("prompt " + std::to_string(k));
        const auto i = static_cast<std::size_t>(k);
        click(f.control("picOEFNR"));
        // Taken after the replay click: the replay does not hold the clock, so its start and the
        // start of the coming answer are the same moment.
        std::int64_t t = clock.nowMs();
        EXPECT_EQ(heard(), (std::vector<Heard>{{prompt(k), 3, t}})) << "the replay speaks the open prompt";

        Control& figure = f.control("imgTOBBEL", k);
        const Control& drawing = f.control("imgWIT", k);
        const QPointF target = placeOf(drawing);
        // Leaves only this pose's sleeps in the list, which the count of 21 and the indices below
        // depend on.
        pauses.clear();
        clickPose(k);
        // 20 steps of 80 ms and a rest of 1000 ms make 2600 ms. The next sound starts only then,
        // and does not hold the clock.
        const std::int64_t after = t + 20 * std::int64_t{80} + 1000;
        std::vector<Heard> expected = {{kMascot, 3, t}};
        // After the last pose there is no seventeenth prompt; the done sound takes its place.
        expected.push_back(k < 15 ? Heard{prompt(k + 1), 1, after} : Heard{kDone, 1, after});
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(clock.nowMs(), after);

        // Twenty steps of 80 ms from the edge onto the drawing, then a second's rest.
        ASSERT_EQ(pauses.size(), 21U);
        // The figure moves before each pause, so the first pause already shows it one twentieth of
        // the way. Half a unit of rounding is allowed there, but the final place must match the
        // drawing's.
        const QPointF step = (target - kStarts[i]) / 20;
        const QPointF first = pauses.front().figureAt;
        EXPECT_NEAR(first.x(), kStarts[i].x() + step.x(), 0.5);
        EXPECT_NEAR(first.y(), kStarts[i].y() + step.y(), 0.5);
        EXPECT_EQ(pauses[19].ms, 80);
        EXPECT_EQ(pauses.back(), (Pause{1000, target}));
        EXPECT_TRUE(figure.visible());
        EXPECT_FALSE(drawing.visible());
        EXPECT_EQ(placeOf(figure), target);

        EXPECT_EQ(gStep, k + 1);
        // For k = 3 this is four ones and twelve zeros, and dots 0 to 11 remain.
        EXPECT_EQ(gMarks, std::string(i + 1, '1') + std::string(15 - i, '0'));
        EXPECT_EQ(dotsShown(), upTo(15 - k));
        // Skipped for the last pose, which would read a text and a prompt past the sixteenth.
        // gSoundName holds the file name without its folder.
        if (k < 15) {
            EXPECT_EQ(f.control("lblOPGAVE").caption(), gTexts[i + 1]);
            EXPECT_EQ("geluiden\\" + gSoundName, prompt(k + 1));
        }
    }
    EXPECT_FALSE(f.control("lblOPGAVE").visible());

    // Finished: every pose and the replay stay silent; the finish picture still leaves.
    forget();
    for (int k = 0; k < 16; ++k)
        clickPose(k);
    click(f.control("picOEFNR"));
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(gStep, 16);
    Control& finish = f.control("picEINDE");
    // Searches for a spot where the finish picture itself receives the click. A second point 30
    // units further right and down must belong to it too, which keeps the spot off that rim. The
    // first match ends both loops.
    std::optional<QPointF> on;
    for (double y = 300; y < finish.height() && !on; y += 60)
        for (double x = 300; x < finish.width() && !on; x += 60)
            if (f.controlAt(finish.rectInForm().topLeft() + QPointF(x, y)) == &finish &&
                f.controlAt(finish.rectInForm().topLeft() + QPointF(x + 30, y + 30)) == &finish)
                on = finish.rectInForm().topLeft() + QPointF(x, y);
    ASSERT_TRUE(on);
    clickAt(f, *on);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());
}

TEST_F(Sheet4Poses, AnotherPoseNotYetFoundRingsTheFrogAndChangesNothing) {
    Form& f = open();
    answerUpTo(3);
    for (const int k : {0, 2}) { // found: no reaction
        clickPose(k);
        EXPECT_TRUE(heard().empty()) << "pose " << k;
    }
    // Pose 3 is the open prompt and is left out, since clicking it would be a right answer.
    for (const int k : {4, 9, 15}) {
        const std::int64_t t = clock.nowMs();
        clickPose(k);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kFrog, 3, t}})) << "pose " << k;
        EXPECT_FALSE(f.control("imgTOBBEL", k).visible());
    }
    EXPECT_EQ(gStep, 3);
    EXPECT_EQ(gMarks, "1110000000000000");
    EXPECT_EQ(dotsShown(), upTo(13));
    EXPECT_EQ(f.control("lblOPGAVE").caption(), gTexts[3]);
}

TEST_F(Sheet4Poses, AFoundPoseGivesNoReactionAnywhereOnItsFigure) {
    Form& f = open();
    answerUpTo(1);
    // Pose 0's figure is wider than its drawing: its hit area and the part beyond it.
    const Control& figure = f.control("imgTOBBEL", 0);
    int clicks = 0;
    // Samples the figure on a grid. The skipped points would ring the frog, as pose 2 is not yet
    // found; the count afterwards makes sure the silence was tested on enough points.
    for (float y = 60; y < figure.height(); y += 300)
        for (float x = 30; x < figure.width(); x += 150) {
            const QPointF at = figure.rectInForm().topLeft() + QPointF(x, y);
            // Its lower right corner reaches over the hit area of pose 2, which answers there.
            if (f.controlAt(at) == &f.control("lblMASK", 2)) continue;
            clickAt(f, at);
            ++clicks;
        }
    EXPECT_GT(clicks, 30);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(gStep, 1);
}

TEST_F(Sheet4Poses, ClicksDuringTheGlideAreJudgedAgainstTheNextPrompt) {
    Form& f = open();
    forget();
    // While pose 0 glides the child clicks it again and then pose 1.
    bool posted = false;
    // Replaces the fixture's hook, so no pauses are noted in this test. The flag limits posting to
    // the first sleep; without it every later step, including those of pose 1's glide, would queue
    // two more clicks.
    watching_.onSleep = [&](int) {
        if (posted) return;
        posted = true;
        postClick(f, f.control("lblMASK", 0).rectInForm().center());
        postClick(f, f.control("lblMASK", 1).rectInForm().center());
    };
    clickPose(0);
    processEvents();
    std::vector<std::string> paths;
    for (const Heard& h : heard())
        paths.push_back(h.path);
    // The second click on pose 0 is silent because it is found by then, and pose 1 is right
    // because its prompt is open. Judged during the glide, pose 1 would have rung the frog.
    EXPECT_EQ(paths, (std::vector<std::string>{kMascot, prompt(1), kMascot, prompt(2)}));
    EXPECT_EQ(gStep, 2);
}

TEST_F(Sheet4Poses, ActivationSpeaksTheFirstPromptAndReopeningStartsAfresh) {
    Form& f = open();
    answerUpTo(5);
    frmSTART0001().show();
    processEvents();
    forget();
    const std::int64_t t = clock.nowMs();
    f.show();
    processEvents();
    // Activation speaks prompt 0 even though the sheet stands at step 5; the text and the progress
    // stay where they were.
    EXPECT_EQ(heard(), (std::vector<Heard>{{prompt(0), 2, t}}));
    EXPECT_EQ(f.control("lblOPGAVE").caption(), gTexts[5]);
    EXPECT_EQ(gStep, 5);

    // Showing a loaded form keeps its progress, so it must be unloaded before opening starts again
    // from step 0. The reference f stays usable, as the checks below read the reopened form
    // through it.
    f.unload();
    open();
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gMarks, std::string(16, '0'));
    EXPECT_EQ(dotsShown(), upTo(16));
    for (int k = 0; k < 16; ++k) {
        EXPECT_FALSE(f.control("imgTOBBEL", k).visible());
        EXPECT_TRUE(f.control("imgWIT", k).visible());
    }
    EXPECT_EQ(f.control("lblOPGAVE").caption(), gTexts[0]);
}

} // namespace
} // namespace kk::test
