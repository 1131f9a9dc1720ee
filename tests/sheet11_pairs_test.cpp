// Sheet 11, the two screens with two pairs and a final animation: "Een beetje anders" (tents,
// Tobbel crawls into the big tent) and "Extra spelletje" (boats, the green boat sails away),
// played from the chooser.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet11/frmOPGAVE0011x.h"
#include "exercises/sheet11/frmOPGAVE0011z.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shape.h"
#include "support/ScreenTest.h"

#include <QWidget>
#include <array>
#include <functional>

namespace kk::test {
namespace {

// Base of the test groups for both screens. The items are clicked through the labels
// lblANTWOORD(0) to (4), which lie over the pictures.
class Sheet11Pairs : public ScreenTest {
  protected:
    void clickItem(Form& f, int index) { click(f.label("lblANTWOORD", index)); }
};

const std::string kWrong = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

// ---- frmOPGAVE0011x and frmOPGAVE0011z ----------------------------------------------------------

struct PairsScreen {
    const char* name;
    Form& (*form)();
    // Indexed by gStep, like the instructions below: 0 for the first pair, 1 for the second, 2 for
    // the final click.
    std::array<std::string, 3> texts;
    std::array<std::string, 3> instructions;
    // With 2 show() returns after the first instruction has ended, with 1 at once.
    int activateFlags;
    const char* finalControl;
    std::string effect;
    std::int64_t animationMs; // the pauses from the final click to the done sound
    bool tents;
};

void PrintTo(const PairsScreen& s, std::ostream* os) {
    *os << s.name;
}

// The animation times are written out by phase: 5000 + 780 + 1000 = 6780 ms for the tents and 4800
// + 1900 + 1000 = 7700 ms for the boats. The last 1000 is the pause between the figure's
// disappearance and the done sound.
const std::array<PairsScreen, 2> kPairsScreens = {{
    {"frmOPGAVE0011x",
     []() -> Form& { return frmOPGAVE0011x(); },
     {" Klik op twee gelijke tenten.", " Zoek nog twee gelijke tenten.", " Klik op Tobbel."},
     {"geluiden\\op0011xa.wav", "geluiden\\op0011xb.wav", "geluiden\\op0011xc.wav"},
     1,
     "imgTOBBEL",
     "geluiden\\tobbel.wav",
     100 * 50 + 39 * 20 + 1000,
     true},
    {"frmOPGAVE0011z",
     []() -> Form& { return frmOPGAVE0011z(); },
     {" Klik op twee gelijke bootjes.", " Zoek nog twee gelijke bootjes.", " Klik op het zandkasteel."},
     {"geluiden\\op0011xg.wav", "geluiden\\op0011xh.wav", "geluiden\\op0011xi.wav"},
     2,
     "lblMASK",
     "geluiden\\zee.wav",
     12 * 20 * 20 + 19 * 100 + 1000,
     false},
}};

const std::string kLaser = "geluiden\\laser.wav";

class TwoPairs : public Sheet11Pairs, public ::testing::WithParamInterface<PairsScreen> {
  protected:
    Form& open() {
        Form& f = GetParam().form();
        f.show();
        return f;
    }
    // Tobbel is clicked at a point chosen by solidPointOf; for the label over the sandcastle the
    // ordinary click will do.
    void finalClick(Form& f) {
        Control& c = f.control(GetParam().finalControl);
        if (GetParam().tents)
            clickAt(f, solidPointOf(c, kWholePixel));
        else
            click(c);
    }
    static std::string instructionText(Form& f) { return f.label("lblOPDRACHT").caption(); }
};

TEST_P(TwoPairs, RoadFromTheFirstPairToTheFinalAnimationAndTheDoneSound) {
    const PairsScreen& s = GetParam();
    const std::int64_t opened = clock.nowMs();
    Form& f = open();
    EXPECT_EQ(f.caption(), "Gelijke figuren. Zie blaadje 11.");
    EXPECT_EQ(heard(), (std::vector<Heard>{{s.instructions[0], s.activateFlags, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + (s.activateFlags == 2 ? lengthMs(s.instructions[0]) : 0))
        << "only the boat screen waits for its first instruction";
    EXPECT_EQ(gStep, 0);
    // Two-digit item numbers with partners side by side: 0 goes with 3, and 1 with 4. Item 2 has
    // no partner and is a wrong answer at both stages.
    EXPECT_EQ(gPairs[0], "00 03 01 04 ");
    EXPECT_EQ(gIndex, 4) << "the last item the set-up laid out";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gTexts[static_cast<std::size_t>(i)], s.texts[static_cast<std::size_t>(i)]);
    EXPECT_EQ(instructionText(f), s.texts[0]);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_TRUE(f.image("imgKLEUR", i).visible());
        EXPECT_TRUE(f.label("lblANTWOORD", i).visible());
        EXPECT_FALSE(f.shape("Shape1", i).visible());
        EXPECT_EQ(rectOf(f.label("lblANTWOORD", i)), rectOf(f.image("imgKLEUR", i)));
        EXPECT_EQ(rectOf(f.shape("Shape1", i)), rectOf(f.image("imgKLEUR", i)));
        EXPECT_EQ(f.controlAt(f.image("imgKLEUR", i).rectInForm().center())->displayName(),
                  "lblANTWOORD(" + std::to_string(i) + ")")
            << "the hit area lies above its item";
    }
    if (s.tents) {
        EXPECT_EQ(rectOf(f.control("imgTOBBEL")), QRectF(180, 7350, 1455, 960));
        EXPECT_TRUE(f.control("imgTOBBEL").visible());
        EXPECT_FALSE(f.control("picEINDE").visible());
    } else {
        EXPECT_FALSE(f.control("picBOOTNORPA").visible());
        EXPECT_TRUE(f.control("picEINDE").visible());
    }

    // Stage 0: the first right click on item 4 takes the pair 1-4.
    std::int64_t t = clock.nowMs();
    clickItem(f, 4);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kLaser, 2, t}}));
    EXPECT_EQ(clock.nowMs(), t + lengthMs(kLaser));
    // Taking item 4 strikes out everything but its partner 1, so this pair must be finished first.
    // The untouched pair 0 and 3 is kept in gPairs[1] as the task of stage 1.
    EXPECT_EQ(gPairs[0], "XX XX 01 XX ");
    EXPECT_EQ(gPairs[1], "00 03 XX XX ");
    // The other pair, the item without a partner and the item just taken are all wrong now. The
    // frog has flag 1 here and does not hold the clock.
    for (const int i : {0, 3, 2, 4}) {
        t = clock.nowMs();
        clickItem(f, i);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}})) << "item " << i;
    }
    finalClick(f);
    EXPECT_TRUE(heard().empty()) << "the final click waits for both pairs";
    t = clock.nowMs();
    clickItem(f, 1);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kLaser, 2, t}, {s.instructions[1], 3, t + lengthMs(kLaser)}}));
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(instructionText(f), s.texts[1]);
    EXPECT_TRUE(f.label("lblOPDRACHT").visible());
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{s.instructions[1], 1, clock.nowMs()}}));

    // Stage 1: the other pair; the final click is still refused.
    finalClick(f);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(gStep, 1);
    for (const int i : {1, 4, 2}) {
        clickItem(f, i);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, clock.nowMs()}})) << "item " << i;
    }
    clickItem(f, 3);
    // Drops the sound of item 3, the first half of the pair, so the check below covers the
    // completing click alone.
    forget();
    t = clock.nowMs();
    clickItem(f, 0);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kLaser, 2, t}, {s.instructions[2], 3, t + lengthMs(kLaser)}}));
    EXPECT_EQ(gStep, 2);
    EXPECT_EQ(gPairs[1], "XX XX XX XX ");
    EXPECT_EQ(instructionText(f), s.texts[2]);
    // The frames of both pairs stay until the final animation; item 2 has none.
    EXPECT_EQ(shownOf(f, "Shape1", 5), (std::vector<int>{0, 1, 3, 4}));

    // Stage 2: the items are silent; the replay speaks the final prompt.
    for (int i = 0; i < 5; ++i)
        clickItem(f, i);
    EXPECT_TRUE(heard().empty());
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{s.instructions[2], 1, clock.nowMs()}}));

    t = clock.nowMs();
    finalClick(f);
    EXPECT_EQ(heard(), (std::vector<Heard>{{s.effect, 3, t}, {kDone, 1, t + s.animationMs}}));
    // The done sound is not waited for by its length; a fixed pause of one second follows its
    // start.
    EXPECT_EQ(clock.nowMs(), t + s.animationMs + 1000);
    EXPECT_EQ(gStep, 2);
    EXPECT_FALSE(f.label("lblOPDRACHT").visible());
    EXPECT_TRUE(shownOf(f, "Shape1", 5).empty());
    EXPECT_TRUE(f.control("picEINDE").visible());
    if (s.tents) {
        EXPECT_FALSE(f.control("imgTOBBEL").visible());
    } else {
        EXPECT_FALSE(f.control("picBOOTNORPA").visible());
        EXPECT_FALSE(f.image("imgKLEUR", 2).visible());
    }

    // A further final click (the sandcastle stays clickable) and the items do nothing.
    if (!s.tents) click(f.control("lblMASK"));
    for (int i = 0; i < 5; ++i)
        clickItem(f, i);
    EXPECT_TRUE(heard().empty());
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{s.instructions[2], 1, clock.nowMs()}}));

    clickAt(f, s.tents ? solidPointOf(f.control("picEINDE"), kWholePixel)
                       : f.control("picEINDE").rectInForm().center());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());
}

TEST_P(TwoPairs, LeftHalfWayAndChosenAgainStartsAtStageZero) {
    const PairsScreen& s = GetParam();
    Form& f = open();
    // Items 0 and 3 form a pair, so the pairs are taken in the other order than in the road test
    // and the game stands at stage 1.
    clickItem(f, 0);
    clickItem(f, 3);
    ASSERT_EQ(gStep, 1);
    if (s.tents) {
        f.window()->close(); // its finish picture is not there yet
    } else {
        click(f.control("picEINDE"));
    }
    processEvents();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(front(), &frmSTART0001());

    open();
    EXPECT_EQ(gStep, 0);
    EXPECT_EQ(gPairs[0], "00 03 01 04 ");
    EXPECT_TRUE(shownOf(f, "Shape1", 5).empty());
    EXPECT_EQ(instructionText(f), s.texts[0]);
}

INSTANTIATE_TEST_SUITE_P(Screens, TwoPairs, ::testing::ValuesIn(kPairsScreens),
                         [](const ::testing::TestParamInfo<PairsScreen>& p) {
                             // Leaves out "frm", so the suffixes are "OPGAVE0011x" and
                             // "OPGAVE0011z".
                             return std::string(p.param.name).substr(3);
                         });

// ---- the two final animations, frame by frame ----------------------------------------------------

class FinalAnimation : public Sheet11Pairs {
  protected:
    void SetUp() override {
        Sheet11Pairs::SetUp();
        setClock(&watching_);
    }
    void TearDown() override {
        // Puts the ordinary clock back before the base class tears down, so that stage no longer
        // runs on the watching one.
        setClock(&clock);
        Sheet11Pairs::TearDown();
    }
    // Plays both pairs, then records the picture at every pause of the final click.
    std::vector<std::pair<QRectF, int>> playToTheEnd(Form& f, const char* moving,
                                                     const std::function<void()>& finalClick) {
        f.show();
        for (const int i : {0, 3, 1, 4})
            click(f.label("lblANTWOORD", i));
        EXPECT_EQ(gStep, 2);
        std::vector<std::pair<QRectF, int>> frames;
        // Set after both pairs have been played, so the list holds the pauses of the final click
        // alone. A hidden figure is stored as an empty rectangle, which lets a test see when it
        // disappears.
        watching_.onSleep = [&](int ms) {
            const Control& c = f.control(moving);
            frames.emplace_back(c.visible() ? rectOf(c) : QRectF(), ms);
        };
        finalClick();
        // The hook holds references to `frames` and the parameters, so it has to go before this
        // method returns and their lifetime ends.
        watching_.onSleep = nullptr;
        return frames;
    }
};

TEST_F(FinalAnimation, TobbelWalksToTheBigTentAndCrawlsInNoseFirst) {
    Form& f = frmOPGAVE0011x();
    const auto frames =
        playToTheEnd(f, "imgTOBBEL", [&] { clickAt(f, solidPointOf(f.control("imgTOBBEL"), kWholePixel)); });
    // 100 walking steps, 39 crawling steps and two closing pauses. An ASSERT, because the checks
    // below index up to 140.
    ASSERT_EQ(frames.size(), 100u + 39u + 2u);
    for (std::size_t i = 0; i < 100; ++i) {
        const auto step = static_cast<double>(i + 1);
        // The way from 180 to 4500 and from 7350 to 7320 in 100 steps: 43.2 to the right and 0.3
        // up each time. Such fractions have no exact binary form, hence the tolerance.
        EXPECT_NEAR(frames[i].first.left(), 180 + 43.2 * step, 0.01) << "step " << i;
        EXPECT_NEAR(frames[i].first.top(), 7350 - 0.3 * step, 0.01) << "step " << i;
        EXPECT_EQ(frames[i].first.width(), 1455);
        EXPECT_EQ(frames[i].second, 50);
    }
    EXPECT_EQ(frames[99].first.topLeft(), QPointF(4500, 7320)) << "the walk ends on the goal";
    for (std::size_t i = 0; i < 39; ++i) {
        const QRectF& r = frames[100 + i].first;
        // Each step takes 36 off the width while the right edge stays at 4500 + 1455 = 5955. After
        // 39 steps 1455 - 1404 = 51 is left, and then Tobbel is hidden.
        EXPECT_FLOAT_EQ(static_cast<float>(r.width()), static_cast<float>(1455 - 36 * (i + 1)));
        EXPECT_FLOAT_EQ(static_cast<float>(r.right()), 5955) << "the back edge stays";
        EXPECT_EQ(frames[100 + i].second, 20);
    }
    EXPECT_EQ(frames[138].first.width(), 51);
    EXPECT_EQ(frames[139], std::make_pair(QRectF(), 1000)) << "hidden, then a pause";
    EXPECT_EQ(frames[140], std::make_pair(QRectF(), 1000)) << "the pause after the done sound";
}

TEST_F(FinalAnimation, TheGreenBoatSailsTwelveWavesAndOutOfSightOnce) {
    Form& f = frmOPGAVE0011z();
    const auto frames = playToTheEnd(f, "picBOOTNORPA", [&] { click(f.control("lblMASK")); });
    ASSERT_EQ(frames.size(), 240u + 19u + 2u);
    // The position before the first step; the loop moves it on before comparing, as a frame is
    // recorded after the move.
    float left = 30, top = 2580;
    for (std::size_t i = 0; i < 240; ++i) {
        left += 41;
        // i / 10 is even for steps 0 to 9 and odd for 10 to 19: ten steps up, ten down. A wave
        // climbs from 2580 to 2480 and comes back, and twelve waves carry the boat 240 * 41 = 9840
        // to the right, from 30 to 9870.
        top += (i / 10) % 2 == 0 ? -10.0F : 10.0F;
        ASSERT_EQ(frames[i].first, QRectF(left, top, 1785, 1680)) << "step " << i;
        EXPECT_EQ(frames[i].second, 20);
    }
    EXPECT_EQ(frames[239].first.topLeft(), QPointF(9870, 2580)) << "back at its starting height";
    for (std::size_t i = 0; i < 19; ++i) {
        const QRectF& r = frames[240 + i].first;
        // The boat narrows by 89 a step against a fixed right edge at 9870 + 1785 = 11655, as if
        // it passed behind it. After 19 steps 1785 - 1691 = 94 is left.
        EXPECT_EQ(r.width(), 1785 - 89 * static_cast<double>(i + 1));
        EXPECT_EQ(r.right(), 11655);
        EXPECT_EQ(frames[240 + i].second, 100);
    }
    EXPECT_EQ(frames[258].first.width(), 94);
    EXPECT_EQ(frames[259].first, QRectF());
    EXPECT_FALSE(f.image("imgKLEUR", 2).visible());

    // The sandcastle stays clickable, but the boat has sailed: nothing more happens.
    forget();
    const std::int64_t t = clock.nowMs();
    click(f.control("lblMASK"));
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(clock.nowMs(), t);
    // Still the width of the last narrowing step, so the click did not set the boat up for another
    // trip.
    EXPECT_EQ(f.control("picBOOTNORPA").width(), 94);
}

} // namespace
} // namespace kk::test
