// Sheet 17, "Klik aan": find every object of a first kind, then every object of a second kind, in a
// scene. Both variants, played from the chooser: the finds with their own sounds, the dots, the
// stage change, the frog of the range gate and of the list test, clicks made while a sound
// plays, and the end.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet17/frmOPGAVE0017.h"
#include "exercises/sheet17/frmOPGAVE0017x.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "support/ScreenTest.h"

#include <array>
#include <functional>
#include <sstream>

namespace kk::test {
namespace {

// What tells the two variants apart.
struct Variant {
    const char* form;
    std::function<Form&()> screen;
    // Hit areas and coloured copies both run from 0 to items - 1. Items above lastOfSecondKind
    // belong to neither kind and croak in both stages: 13 to 15 on frmOPGAVE0017, 8 to 12 on
    // frmOPGAVE0017x.
    int items;
    // The first kind is items 0 to 3 on both variants; the second runs from 4 up to and including
    // this one.
    int lastOfSecondKind;
    // Length of the row of dots, equal to the number of objects of the second kind:
    // lastOfSecondKind - 3, so 12 gives 9 and 7 gives 4. Stage 0 uses only the first four.
    int dots;
    std::array<std::string, 2> instructions;
    // For the instruction on activation and at the stage change. The replay is expected with flags
    // 3 on both variants, so its checks do not use this field.
    int instructionFlags;
    // Asked only for items up to lastOfSecondKind; kSoundsOf17 has thirteen entries for 0 to 12
    // and at() throws for a higher item.
    std::function<std::string(int)> ownSound;
    bool pauseBeforeTheEnd;
    // Decides who gets a click on a found object: the coloured copy, which ignores it, or the hit
    // area, which croaks. Several expectations below branch on it.
    bool copiesAboveHitAreas;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the form name for a
// failing parameter instead of the bytes of the struct.
void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.form;
}

const std::array<std::string, 13> kSoundsOf17 = {
    "geluiden\\auto.wav",  "geluiden\\fiets.wav", "geluiden\\truck.wav",    "geluiden\\traktor.wav",
    "geluiden\\vogel.wav", "geluiden\\r02.wav",   "geluiden\\papegaai.wav", "geluiden\\paard.wav",
    "geluiden\\ezel.wav",  "geluiden\\muis.wav",  "geluiden\\olifant.wav",  "geluiden\\vis.wav",
    "geluiden\\kat.wav",
};

const std::array<Variant, 2> kVariants = {{
    {"frmOPGAVE0017",
     []() -> Form& { return frmOPGAVE0017(); },
     16,
     12,
     9,
     {"geluiden\\op0017.wav", "geluiden\\op0017a.wav"},
     3,
     [](int i) { return kSoundsOf17.at(static_cast<std::size_t>(i)); },
     true,
     false},
    {"frmOPGAVE0017x",
     []() -> Form& { return frmOPGAVE0017x(); },
     13,
     7,
     4,
     {"geluiden\\op0017x.wav", "geluiden\\op0017xa.wav"},
     1,
     [](int i) { return std::string("geluiden\\R0") + std::to_string(i) + ".wav"; },
     false,
     true},
}};

const std::string kFrog = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

class Sheet17 : public ScreenTest, public ::testing::WithParamInterface<Variant> {
  protected:
    Form& open() {
        Form& f = GetParam().screen();
        f.show();
        processEvents();
        return f;
    }

    static std::vector<int> visibleLabels(Form& f) { return shownOf(f, "lblOPGAVE", 2); }
    static std::vector<int> visibleCopies(Form& f) {
        std::vector<int> out;
        for (int i = 0; i < GetParam().items; ++i)
            if (f.control("imgKLEUR", i).visible()) out.push_back(i);
        return out;
    }
    // The dots shown must be the first ones of the row: returns their number, or -1 for a gap.
    static int dotsShown(Form& f) {
        // The size test comes first, so the loop stops before asking for a dot outside the row.
        // Dots 1 1 0 0 give 2; 1 0 1 0 give -1.
        int n = 0;
        while (n < GetParam().dots && f.control("Shape1", n).visible())
            ++n;
        for (int k = n; k < GetParam().dots; ++k)
            if (f.control("Shape1", k).visible()) return -1;
        return n;
    }
    void clickItem(Form& f, int i) { click(f.control("lblMASK", i)); }

    // Everything a frog must leave unchanged.
    struct Snapshot {
        std::string first, second, marks;
        int step;
        std::vector<int> labels, copies;
        int dots;
        // Compares every member, so a field added to Snapshot takes part by itself; snapshot()
        // must then fill it in declaration order.
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot(Form& f) {
        return {gAnswers[0], gAnswers[1], gMarks, gStep, visibleLabels(f), visibleCopies(f), dotsShown(f)};
    }
};

// The expected start of gAnswers[1]: two digits and a space per item, so 7 gives 04 05 06 07, and
// for 12 the entries from 10 on get no padding zero.
std::string stage1List(const Variant& v) {
    std::string list;
    for (int i = 4; i <= v.lastOfSecondKind; ++i)
        list += (i < 10 ? "0" : "") + std::to_string(i) + " ";
    return list;
}

std::string doneList(int entries) {
    std::string s;
    for (int k = 0; k < entries; ++k)
        s += "XX ";
    return s;
}

TEST_P(Sheet17, RoadFromTheFirstInstructionThroughBothStagesToTheDoneSound) {
    const Variant& v = GetParam();
    // Routes the waits through watching_, whose onSleep callback lets the test look at the screen
    // in the middle of a sound.
    setClock(&watching_);
    Form* screen = nullptr;
    struct Seen {
        std::vector<int> copies;
        int dots;
    };
    std::vector<Seen> duringSounds;
    watching_.onSleep = [&](int) {
        // screen is null until open() has returned, so waits during the opening are not recorded.
        if (screen && screen->isLoaded())
            duringSounds.push_back({visibleCopies(*screen), dotsShown(*screen)});
    };

    const std::int64_t opened = clock.nowMs();
    Form& f = open();
    screen = &f;
    EXPECT_EQ(f.caption(), "Klik aan. Zie blaadje 17.");
    EXPECT_EQ(heard(), (std::vector<Heard>{{v.instructions[0], v.instructionFlags, opened}}));
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(visibleLabels(f), std::vector<int>{0});
    EXPECT_EQ(dotsShown(f), 4);
    // Here gMarks holds a 1 for each object still to find and gets shorter with each find; the
    // dots show the same number.
    EXPECT_EQ(gMarks, "1111");
    EXPECT_EQ(gAnswers[0], "00 01 02 03 ");
    EXPECT_EQ(gAnswers[1], stage1List(v));
    EXPECT_TRUE(visibleCopies(f).empty());
    for (int i = 0; i < v.items; ++i) {
        const Control& copy = f.control("imgKLEUR", i);
        const Control& mask = f.control("lblMASK", i);
        EXPECT_EQ(mask.rectInForm(), copy.rectInForm()) << "hit area " << i << " lies over its copy";
    }

    // Stage 0 in any order; the last find of the kind changes the stage.
    std::vector<int> found;
    const std::vector<int> firstKind = {2, 0, 3, 1};
    for (std::size_t n = 0; n < firstKind.size(); ++n) {
        const int i = firstKind[n];
        SCOPED_TRACE("stage 0, item " + std::to_string(i));
        // Cleared per click, so front() below is the state at the first wait of this find's own
        // sound.
        duringSounds.clear();
        const std::int64_t t = clock.nowMs();
        clickItem(f, i);
        found.push_back(i);
        std::sort(found.begin(), found.end());
        const std::int64_t after = t + lengthMs(v.ownSound(i));
        std::vector<Heard> expected = {{v.ownSound(i), 2, t}};
        if (n + 1 == firstKind.size()) expected.push_back({v.instructions[1], v.instructionFlags, after});
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(clock.nowMs(), after) << "the own sound is waited for";
        if (lengthMs(v.ownSound(i)) > 0) {
            ASSERT_FALSE(duringSounds.empty());
            EXPECT_EQ(duringSounds.front().copies, found) << "the copy is shown while its sound plays";
            // Copy and dot change before the sound has ended: after the first find, n = 0, three
            // dots are left while it still plays.
            EXPECT_EQ(duringSounds.front().dots, static_cast<int>(3 - n));
        }
        EXPECT_EQ(visibleCopies(f), found);
        // Left out for the last find, because the stage change has by then refilled dots and marks
        // and switched the label; those values are checked after the loop.
        if (n + 1 < firstKind.size()) {
            EXPECT_EQ(dotsShown(f), static_cast<int>(3 - n));
            EXPECT_EQ(gMarks, std::string(3 - n, '1'));
            EXPECT_EQ(visibleLabels(f), std::vector<int>{0});
        }
    }
    EXPECT_EQ(gAnswers[0], "XX XX XX XX ");
    EXPECT_EQ(visibleLabels(f), std::vector<int>{1});
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(dotsShown(f), v.dots);
    EXPECT_EQ(gMarks, std::string(static_cast<std::size_t>(v.dots), '1'));
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{v.instructions[1], 3, clock.nowMs()}}));

    // Stage 1 from the last item of the kind down.
    for (int i = v.lastOfSecondKind; i >= 4; --i) {
        SCOPED_TRACE("stage 1, item " + std::to_string(i));
        const std::int64_t t = clock.nowMs();
        clickItem(f, i);
        // Items come in descending order, so inserting behind the four of the first kind keeps the
        // list ascending: 0 1 2 3 7 becomes 0 1 2 3 6 7.
        found.insert(found.begin() + 4, i);
        const std::int64_t after = t + lengthMs(v.ownSound(i));
        std::vector<Heard> expected = {{v.ownSound(i), 2, t}};
        // Items 4 to i - 1 are still open: after 7 three are left, after 4 none.
        const int left = i - 4;
        if (left == 0) expected.push_back({kDone, 1, after + (v.pauseBeforeTheEnd ? 2000 : 0)});
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(visibleCopies(f), found);
        EXPECT_EQ(dotsShown(f), left);
        EXPECT_EQ(gMarks, std::string(static_cast<std::size_t>(left), '1'));
    }
    EXPECT_EQ(gAnswers[1], doneList(v.lastOfSecondKind - 3));
    EXPECT_TRUE(visibleLabels(f).empty());
    // The end does not raise the step; what stops the game is that the replay pictogram and the
    // hit areas are disabled.
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(gMarks, "");
    EXPECT_FALSE(f.control("picOEFNR").enabled());
    for (int i = 0; i < v.items; ++i)
        EXPECT_FALSE(f.control("lblMASK", i).enabled()) << "hit area " << i;

    // Finished: nothing on the scene and not the replay pictogram reacts; the copies stay.
    for (int i = 0; i < v.items; ++i)
        clickItem(f, i);
    click(f.control("picOEFNR"));
    click(f.control("Image2"));
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(visibleCopies(f), found);
    EXPECT_EQ(front(), &f);
    EXPECT_TRUE(faults.empty());
}

TEST_P(Sheet17, ObjectsOutsideTheOpenStageCroakTheFrogAndChangeNothing) {
    const Variant& v = GetParam();
    Form& f = open();
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const int first = s == 0 ? 0 : 4;
        const int last = s == 0 ? 3 : v.lastOfSecondKind;
        clickItem(f, first); // one found, so that the state is not the start state
        const Snapshot before = snapshot(f);
        for (int i = 0; i < v.items; ++i) {
            if (i >= first && i <= last) continue;
            if (v.copiesAboveHitAreas && i < first) continue; // found: its copy takes the click
            forget();
            const std::int64_t t = clock.nowMs();
            clickItem(f, i);
            // Flags 2 and a moved clock mark the frog of the range gate; the frog for an object
            // found before in the open stage is expected with flags 1 in the next test.
            EXPECT_EQ(heard(), (std::vector<Heard>{{kFrog, 2, t}})) << "item " << i;
            EXPECT_EQ(clock.nowMs(), t + lengthMs(kFrog)) << "the frog is waited for";
        }
        EXPECT_EQ(snapshot(f), before);
        for (int i = first + 1; i <= last; ++i)
            clickItem(f, i);
    }
}

TEST_P(Sheet17, AFoundObjectClickedAgainCroaksOnTheFirstVariantAndIsIgnoredOnTheSecond) {
    const Variant& v = GetParam();
    Form& f = open();
    for (int s = 0; s < 2; ++s) {
        // One object from the open stage each time, and not its last, so the second click is
        // judged in the same stage.
        const int item = s == 0 ? 1 : 5;
        clickItem(f, item);
        const Snapshot before = snapshot(f);
        forget();
        const std::int64_t t = clock.nowMs();
        clickItem(f, item);
        if (v.copiesAboveHitAreas)
            EXPECT_TRUE(heard().empty()) << "the coloured copy lies on top and takes the click";
        else
            EXPECT_EQ(heard(), (std::vector<Heard>{{kFrog, 1, t}})) << "found before in this stage";
        EXPECT_EQ(snapshot(f), before);
        // Items 0, 2 and 3 with the 1 found above complete stage 0, which makes item 5 a right
        // answer in the next round.
        if (s == 0)
            for (int i : {0, 2, 3})
                clickItem(f, i);
    }
}

TEST_P(Sheet17, ASecondClickMadeWhileTheOwnSoundPlaysIsJudgedAfterIt) {
    const Variant& v = GetParam();
    Form& f = open();
    // Posts both clicks before either is handled, so the second waits in the queue while the first
    // plays its sound. Returns the sounds of just these two clicks.
    auto clickTwice = [&](int item) {
        const QPointF at = f.control("lblMASK", item).rectInForm().center();
        forget();
        postClick(f, at);
        postClick(f, at);
        processEvents();
        return heard();
    };
    auto paths = [](const std::vector<Heard>& h) {
        std::vector<std::pair<std::string, int>> out;
        out.reserve(h.size());
        for (const auto& x : h)
            out.emplace_back(x.path, x.flags);
        return out;
    };
    using Calls = std::vector<std::pair<std::string, int>>;
    const std::string frogAgain = v.copiesAboveHitAreas ? "" : kFrog;

    // In the middle of a stage: found before.
    Calls expected = {{v.ownSound(0), 2}};
    if (!v.copiesAboveHitAreas) expected.push_back({kFrog, 1});
    EXPECT_EQ(paths(clickTwice(0)), expected);
    clickItem(f, 1);
    clickItem(f, 2);
    // The find that completes stage 0: the second click meets the range gate of stage 1.
    expected = {{v.ownSound(3), 2}, {v.instructions[1], v.instructionFlags}};
    // The step has changed to 1 before the second click is judged, so item 3 now lies below the
    // open range, which starts at 4, and gets the range gate's frog with flags 2, not the 1 used
    // above.
    if (!v.copiesAboveHitAreas) expected.push_back({kFrog, 2});
    EXPECT_EQ(paths(clickTwice(3)), expected);
    EXPECT_EQ(gStep, 1);
    for (int i = 5; i <= v.lastOfSecondKind; ++i)
        clickItem(f, i);
    // The find that ends the game: the second click meets a disabled hit area.
    EXPECT_EQ(paths(clickTwice(4)), (Calls{{v.ownSound(4), 2}, {kDone, 1}}));
    EXPECT_TRUE(faults.empty());
}

TEST_P(Sheet17, AClickOnTheSceneOutsideEveryObjectDoesNothing) {
    Form& f = open();
    const Control& scene = f.control("Image2");
    int tried = 0;
    const QRectF r = scene.rectInForm();
    // Walks a grid over the scene in steps of 700 form units and clicks only where the scene
    // itself is the topmost control, up to six places.
    for (double y = r.top() + 150; y < r.bottom() && tried < 6; y += 700) {
        for (double x = r.left() + 150; x < r.right() && tried < 6; x += 700) {
            if (f.controlAt({x, y}) != &scene) continue;
            clickAt(f, {x, y});
            ++tried;
        }
    }
    // Guards the test itself: if objects covered every grid point, no click would be made and the
    // silence would prove nothing.
    EXPECT_EQ(tried, 6) << "free places on the scene";
    EXPECT_TRUE(heard().size() == 1) << "only the first instruction";
    EXPECT_EQ(gMarks, "1111");
    EXPECT_TRUE(visibleCopies(f).empty());
}

TEST_P(Sheet17, LeavingInTheMiddleAndComingBackStartsAfresh) {
    const Variant& v = GetParam();
    Form& f = open();
    for (int i = 0; i < 4; ++i)
        clickItem(f, i);
    // One find in stage 1, so that step, lists and dots are all off their start values when the
    // screen is left.
    clickItem(f, 4);
    clickAt(f, solidPointOf(f.control("picEINDE")));
    ASSERT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());

    forget();
    const std::int64_t t = clock.nowMs();
    open();
    EXPECT_EQ(heard(), (std::vector<Heard>{{v.instructions[0], v.instructionFlags, t}}));
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gMarks, "1111");
    EXPECT_EQ(gAnswers[0], "00 01 02 03 ");
    EXPECT_EQ(gAnswers[1], stage1List(v));
    EXPECT_EQ(visibleLabels(f), std::vector<int>{0});
    EXPECT_EQ(dotsShown(f), 4);
    EXPECT_TRUE(visibleCopies(f).empty());
    EXPECT_TRUE(f.control("picOEFNR").enabled());
    // Item 4 was right in stage 1 before leaving; a frog now shows that the range gate is back at
    // stage 0.
    clickItem(f, 4);
    EXPECT_EQ(heard().back().path, kFrog) << "stage 0 again";
}

TEST_P(Sheet17, ComingBackInStageOneSpeaksTheFirstInstructionAndTheReplayTheSecond) {
    const Variant& v = GetParam();
    Form& f = open();
    for (int i = 0; i < 4; ++i)
        clickItem(f, i);
    frmSTART0001().show();
    processEvents();
    forget();
    f.show();
    processEvents();
    const std::int64_t t = clock.nowMs();
    EXPECT_EQ(heard(), (std::vector<Heard>{{v.instructions[0], v.instructionFlags, t}}));
    EXPECT_EQ(visibleLabels(f), std::vector<int>{1}) << "still stage 1";
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{v.instructions[1], 3, t}}));
}

INSTANTIATE_TEST_SUITE_P(Variants, Sheet17, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& p) {
                             // Drops the leading frm: the names become OPGAVE0017 and OPGAVE0017x,
                             // which are unique and use only characters GoogleTest accepts.
                             return std::string(p.param.form).substr(3);
                         });

// ---- what only one variant has -------------------------------------------------------------------

class Sheet17Only : public ScreenTest {
  protected:
};

TEST_F(Sheet17Only, TheSecondVariantNamesTheSoundOfEachFindInTheSharedSoundName) {
    Form& f = frmOPGAVE0017x();
    f.show();
    for (int i : {3, 0}) {
        click(f.control("lblMASK", i));
        EXPECT_EQ(gSoundName, "R0" + std::to_string(i) + ".wav");
    }
    // The butterfly: the built name and the first variant's name are one file.
    const auto built = resolveGamePath("geluiden\\R02.wav");
    // The two spellings differ only in the case of the R, so both must resolve to one file also
    // where the file system tells cases apart.
    const auto named = resolveGamePath("geluiden\\r02.wav");
    ASSERT_TRUE(built && named);
    EXPECT_EQ(*built, *named);
}

TEST_F(Sheet17Only, WhereObjectsOfTheSecondVariantOverlapTheStackingDecides) {
    Form& f = frmOPGAVE0017x();
    f.show();
    // The parrot (1) and the elephant (11) overlap in a strip: the elephant's hit area lies on
    // top, so a click there is a frog...
    const QRectF strip = f.control("lblMASK", 1).rectInForm() & f.control("lblMASK", 11).rectInForm();
    ASSERT_FALSE(strip.isEmpty());
    EXPECT_EQ(f.controlAt(strip.center()), &f.control("lblMASK", 11));
    sound.clear();
    clickAt(f, strip.center());
    ASSERT_EQ(sound.calls().size(), 1u);
    EXPECT_EQ(sound.calls()[0].path, kFrog);
    // ...until the parrot is found: its copy lies above every hit area and takes the click.
    click(f.control("lblMASK", 1));
    EXPECT_EQ(f.controlAt(strip.center()), &f.control("imgKLEUR", 1));
    sound.clear();
    clickAt(f, strip.center());
    EXPECT_TRUE(sound.calls().empty());

    // On the first variant a found object's hit area stays on top.
    frmOPGAVE0017x().unload();
    // Opened after the other variant is unloaded, as both keep their game in the same shared
    // globals.
    Form& g = frmOPGAVE0017();
    g.show();
    click(g.control("lblMASK", 0));
    const QPointF car = g.control("lblMASK", 0).rectInForm().center();
    EXPECT_EQ(g.controlAt(car), &g.control("lblMASK", 0));
}

} // namespace
} // namespace kk::test
