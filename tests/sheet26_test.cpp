// Sheet 26, "Tellen en aanklikken": four rounds of marking boxes and checking the count at the
// goal, played from the chooser.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet26/frmOPGAVE0026.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "support/ScreenTest.h"

#include <array>
#include <functional>

namespace kk::test {
namespace {

// Plays a counting screen through simulated clicks and checks the sounds, captions, colours,
// frames and clock time that follow. The table of rounds supplies the expected values, while the
// fixture opens the form, clicks boxes and the goal, and records pauses through a hook on the
// clock. Progress lives in the globals gStep (the current round, 4 once all are done) and gCount
// (the marks found at the last check). Reading heard() also empties the sound log, so an
// expectation covers just what sounded since the previous reading or forget().
const std::string kFirst = "geluiden\\opq1.wav";
const std::string kBox = "geluiden\\phaser2.wav";
const std::string kGoal = "geluiden\\schot.wav";
const std::string kTooMany = "geluiden\\fq1.wav";
const std::string kTooFew = "geluiden\\fq2.wav";
const std::string kRight = "geluiden\\fq3.wav";
const std::string kDone = "geluiden\\gedaan.wav";

constexpr Color kWhite = rgb(0xFF, 0xFF, 0xFF);

// One round's expected data: the text on its label, the number of boxes to mark, the colour a
// marked box takes and the path of its spoken instruction.
struct Round {
    std::string text;
    int count;
    Color mark;
    std::string instruction;
};
// Indexed by gStep. The counts 1, 8, 3 and 5 are the digits of gAnswers[0], "1835", which the
// first test checks. Round 1 needs all eight of its boxes, so a wrong count there can only be too
// few.
const std::array<Round, 4> kRounds = {{
    {"Klik op evenveel hokjes als er ballen zijn.", 1, rgb(0x00, 0xFF, 0x00), "geluiden\\opq1.wav"},
    {"Klik op evenveel hokjes als er kinderen zijn.", 8, rgb(0x00, 0x00, 0xFF), "geluiden\\opq2.wav"},
    {"Klik op evenveel hokjes als er meisjes zijn.", 3, rgb(0xFF, 0xFF, 0x00), "geluiden\\opq3.wav"},
    {"Klik op evenveel hokjes als er jongens zijn.", 5, rgb(0xFF, 0x00, 0x00), "geluiden\\opq4.wav"},
}};

// A pause of the screen and what the current round's label shows meanwhile.
struct Pause {
    int ms;
    std::string caption;
    bool operator==(const Pause&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Pause& p) {
    return os << p.ms << " ms showing \"" << p.caption << "\"";
}

class Sheet26 : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setClock(&watching_);
        // The caption has to be read while the screen sleeps: after a wrong count the round's text
        // replaces the verdict before the click returns, so a look afterwards would miss it.
        watching_.onSleep = [this](int ms) {
            Form& f = frmOPGAVE0026();
            // Without a loaded form there is no label to read, so such a sleep is not recorded.
            if (!f.isLoaded()) return;
            // gStep reaches 4 after the last round, but the labels run from 0 to 3, so the index
            // is held at 3.
            pauses.push_back({ms, f.control("lblOPDRACHT", gStep < 4 ? gStep : 3).caption()});
        };
    }

    Form& open() {
        Form& f = frmOPGAVE0026();
        f.show();
        return f;
    }

    // The 32 boxes share one index range, eight to a round: box k of round r is 8 * r + k, so
    // round 2 owns 16 to 23.
    static Control& box(int i) { return frmOPGAVE0026().control("lblBAL", i); }
    static std::string caption(int round) { return frmOPGAVE0026().control("lblOPDRACHT", round).caption(); }
    static std::vector<int> visibleRounds() { return shownOf(frmOPGAVE0026(), "Frame2", 4); }
    void clickBox(int i) { click(box(i)); }
    void clickGoal() { click(frmOPGAVE0026().control("lblMASK")); }
    // Marks the first `n` boxes of the round.
    void mark(int round, int n) {
        for (int k = 0; k < n; ++k)
            clickBox(8 * round + k);
    }
    // Plays the rounds before `round` with the right counts.
    void playUpTo(int round) {
        // Needs a freshly opened screen at round 0, because box clicks are toggles and a goal
        // click is judged for the round in gStep. Passing 4 finishes the game.
        for (int r = 0; r < round; ++r) {
            mark(r, kRounds[static_cast<std::size_t>(r)].count);
            clickGoal();
        }
        // Drops the sounds and pauses of the rounds just played, so that a test sees only its own.
        forget();
        pauses.clear();
    }

    std::vector<Pause> pauses;
};

TEST_F(Sheet26, RoadFromTheFirstRoundToTheDoneSound) {
    const std::int64_t opened = clock.nowMs();
    Form& f = open();
    EXPECT_EQ(front(), &f);
    EXPECT_EQ(f.caption(), "Tellen en aanklikken. Zie blaadje 26.");
    EXPECT_EQ(heard(), (std::vector<Heard>{{kFirst, 1, opened}}));
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gAnswers[0], "1835");
    EXPECT_EQ(visibleRounds(), std::vector<int>{0});
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(gTexts[static_cast<std::size_t>(r)], kRounds[static_cast<std::size_t>(r)].text);
        EXPECT_EQ(caption(r), kRounds[static_cast<std::size_t>(r)].text);
    }
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(box(i).backColor(), kWhite) << "box " << i;
    EXPECT_TRUE(f.control("picOEFNR").enabled());

    for (int r = 0; r < 4; ++r) {
        const Round& round = kRounds[static_cast<std::size_t>(r)];
        SCOPED_TRACE("round " + std::to_string(r));
        click(f.control("picOEFNR"));
        EXPECT_EQ(heard(), (std::vector<Heard>{{round.instruction, 1, clock.nowMs()}}));
        EXPECT_EQ(gSoundName, "opq" + std::to_string(r + 1) + ".wav");

        for (int k = 0; k < round.count; ++k) {
            const std::int64_t t = clock.nowMs();
            clickBox(8 * r + k);
            EXPECT_EQ(heard(), (std::vector<Heard>{{kBox, 1, t}}));
            EXPECT_EQ(box(8 * r + k).backColor(), round.mark);
        }

        pauses.clear();
        const std::int64_t t = clock.nowMs();
        clickGoal();
        // fq3.wav, logged with 2, holds up the screen until it ends, whereas the goal's shot,
        // logged with 1, does not: both start at t, and what follows starts at t plus the length
        // of fq3.wav.
        const std::int64_t after = t + lengthMs(kRight);
        std::vector<Heard> expected = {{kGoal, 1, t}, {kRight, 2, t}};
        // The verdict stays on screen while fq3.wav plays to its end.
        std::vector<Pause> waits;
        if (lengthMs(kRight) > 0) waits.push_back({static_cast<int>(lengthMs(kRight)), "Dit is juist!"});
        if (r < 3) {
            expected.push_back({kRounds[static_cast<std::size_t>(r + 1)].instruction, 1, after});
            // By this pause gStep has already moved on, so the recorded caption is the next
            // round's text.
            waits.push_back({2000, kRounds[static_cast<std::size_t>(r + 1)].text});
            EXPECT_EQ(pauses, waits);
            EXPECT_EQ(clock.nowMs(), after + 2000);
            EXPECT_EQ(gSoundName, "opq" + std::to_string(r + 2) + ".wav");
        } else {
            expected.push_back({kDone, 1, after});
            EXPECT_EQ(pauses, waits);
            EXPECT_EQ(clock.nowMs(), after);
        }
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(gStep, r + 1);
        EXPECT_EQ(gCount, round.count);
        EXPECT_EQ(caption(r), "Dit is juist!");
        std::vector<int> shown;
        // Frames of finished rounds stay visible: after round 0 frames 0 and 1 show, after round 2
        // all four, and the cap at 3 keeps round 3 from expecting a fifth.
        for (int s = 0; s <= std::min(r + 1, 3); ++s)
            shown.push_back(s);
        EXPECT_EQ(visibleRounds(), shown);
    }
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(caption(r), "Dit is juist!") << "round " << r;
    EXPECT_FALSE(f.control("picOEFNR").enabled());
    EXPECT_EQ(front(), &f) << "the finished screen stays until the child leaves it";
}

struct Verdict {
    const char* what;
    int round;
    std::vector<int> boxes; // clicked in this order (a box twice is white again)
    std::string caption;
    std::string sound;
};

TEST_F(Sheet26, WrongCountsShowTheirVerdictForFourSecondsAndTheRoundGoesOn) {
    const std::vector<Verdict> cases = {
        {"nothing marked in round 0", 0, {}, "Te weinig!", kTooFew},
        {"two marked in round 0", 0, {0, 5}, "Te veel!", kTooMany},
        {"a box clicked twice is white again", 0, {3, 3}, "Te weinig!", kTooFew},
        {"seven of the eight children", 1, {8, 9, 10, 11, 12, 13, 14}, "Te weinig!", kTooFew},
        {"four girls", 2, {16, 17, 18, 23}, "Te veel!", kTooMany},
        {"six boys", 3, {24, 25, 26, 27, 28, 29}, "Te veel!", kTooMany},
    };
    for (const Verdict& v : cases) {
        SCOPED_TRACE(v.what);
        Form& f = open();
        playUpTo(v.round);
        for (int i : v.boxes)
            clickBox(i);
        forget();
        const std::int64_t t = clock.nowMs();
        clickGoal();
        // Both sounds start at t and the clock moves exactly 4000 ms, so the pause alone sets the
        // wait, not the length of the verdict's sound.
        EXPECT_EQ(heard(), (std::vector<Heard>{{kGoal, 1, t}, {v.sound, 1, t}}));
        EXPECT_EQ(pauses, (std::vector<Pause>{{4000, v.caption}}));
        EXPECT_EQ(clock.nowMs(), t + 4000);
        EXPECT_EQ(caption(v.round), kRounds[static_cast<std::size_t>(v.round)].text)
            << "the round's text again";
        EXPECT_EQ(gStep, v.round);
        EXPECT_EQ(static_cast<int>(visibleRounds().size()), v.round + 1);
        int marked = 0;
        for (int k = 0; k < 8; ++k)
            marked += box(8 * v.round + k).backColor() != kWhite ? 1 : 0;
        EXPECT_EQ(marked, gCount) << "the marks stay";
        // The next case must start from round 0 with white boxes, which playUpTo relies on.
        f.unload();
    }
}

TEST_F(Sheet26, OnlyTheBoxesOfTheCurrentRoundCount) {
    Form& f = open();
    playUpTo(1);
    // Round 0's frame stays and its boxes still toggle in their own colour.
    clickBox(1);
    clickBox(2);
    EXPECT_EQ(box(1).backColor(), kRounds[0].mark);
    EXPECT_EQ(heard().size(), 2u);
    mark(1, 8);
    forget();
    clickGoal();
    // Entry 0 is the goal's shot and entry 1 the verdict.
    EXPECT_EQ(heard()[1].path, kRight) << "round 1 counts its own eight boxes, not round 0's three";
    EXPECT_EQ(gStep, 2);

    // Now round 0 and round 1 are full of marks; round 2 has none.
    pauses.clear();
    clickGoal();
    EXPECT_EQ(heard()[1].path, kTooFew);
    EXPECT_EQ(gCount, 0);
    EXPECT_EQ(caption(1), "Dit is juist!") << "a right check's caption stays";
    EXPECT_EQ(f.control("lblOPDRACHT", 0).caption(), "Dit is juist!");
}

TEST_F(Sheet26, TheBoxesOfAHiddenRoundFrameTakeNoClick) {
    Form& f = open();
    forget();
    for (int i = 8; i < 32; ++i)
        clickAt(f, box(i).rectInForm().center());
    EXPECT_EQ(heard(), std::vector<Heard>{});
    for (int i = 8; i < 32; ++i)
        EXPECT_EQ(box(i).backColor(), kWhite);
}

TEST_F(Sheet26, AGoalClickMadeDuringARightCheckIsJudgedForTheNextRound) {
    Form& f = open();
    clickBox(4);
    forget();
    const QPointF goal = f.control("lblMASK").rectInForm().center();
    const std::int64_t t = clock.nowMs();
    // One click is queued and another made on the same spot, so one waits while the other is
    // judged. Box 4 makes round 0 right; the waiting click is handled after fq3.wav and the 2000
    // ms pause, when round 1 has no marks and the verdict is too few.
    postClick(f, goal);
    clickAt(f, goal);
    const std::int64_t next = t + lengthMs(kRight) + 2000;
    EXPECT_EQ(heard(), (std::vector<Heard>{{kGoal, 1, t},
                                           {kRight, 2, t},
                                           {kRounds[1].instruction, 1, t + lengthMs(kRight)},
                                           {kGoal, 1, next},
                                           {kTooFew, 1, next}}));
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(caption(1), kRounds[1].text);
}

TEST_F(Sheet26, ActivationSpeaksTheFirstInstructionInAnyRoundAndTheReplayTheCurrentOne) {
    Form& f = open();
    playUpTo(3);
    frmSTART0001().show(); // the window system brings the chooser to the front
    // The chooser's events are handled before forget(), so the next reading holds only what the
    // return of the screen causes.
    processEvents();
    forget();
    f.show();
    processEvents();
    EXPECT_EQ(heard(), (std::vector<Heard>{{kFirst, 1, clock.nowMs()}}));
    EXPECT_EQ(gStep, 3);
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{"geluiden\\opq4.wav", 1, clock.nowMs()}}));
}

TEST_F(Sheet26, AfterTheEndOnlyTheBoxesAndTheGoalsShotStillSound) {
    Form& f = open();
    playUpTo(4);
    click(f.control("picOEFNR"));
    EXPECT_TRUE(heard().empty()) << "the replay pictogram is disabled";

    // Round 3 left boxes 24 to 28 marked, so this click clears its last mark and the next one sets
    // it again.
    clickBox(28);
    EXPECT_EQ(box(28).backColor(), kWhite) << "a marked box of the last round turns white";
    clickBox(28);
    EXPECT_EQ(box(28).backColor(), kRounds[3].mark);
    EXPECT_EQ(heard().size(), 2u);

    const std::int64_t t = clock.nowMs();
    clickGoal();
    EXPECT_EQ(heard(), (std::vector<Heard>{{kGoal, 1, t}})) << "nothing left to judge";
    EXPECT_EQ(clock.nowMs(), t);
    EXPECT_EQ(gStep, 4);
    EXPECT_FALSE(f.control("picOEFNR").enabled());
}

TEST_F(Sheet26, LeftHalfWayAndChosenAgainTheGameStartsAfresh) {
    Form& f = open();
    playUpTo(2);
    clickBox(16);
    clickAt(f, solidPointOf(f.control("picEINDE")));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());

    // open() returns the same form object as before, so f still serves for the checks after this
    // second opening.
    open();
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(visibleRounds(), std::vector<int>{0});
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(box(i).backColor(), kWhite) << "box " << i;
    EXPECT_EQ(caption(0), kRounds[0].text);
    EXPECT_TRUE(f.control("picOEFNR").enabled());
}

} // namespace
} // namespace kk::test
