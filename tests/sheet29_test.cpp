// Sheet 29, "Luister en klik": three spoken questions per variant about Selinde's dresses,
// Korvan's outfits and Tobbel's cutlery; the last question stays open after it is answered.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet29/frmOPGAVE0029.h"
#include "platform/controls/Label.h"
#include "support/ScreenTest.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kk::test {
namespace {

// Drives a picture-choosing screen through its three question sets and checks the sounds, the
// clock, the visible question and the coloured pictures. The variant number given on opening picks
// the texts, the right pictures and the sound files. A right picture shows its coloured copy and
// moves gStep to the next question, except at the last one, which stays open; a wrong one only
// sounds. heard() empties the sound log as it is read, so the order of readings and forget() calls
// matters.
const std::string kRight = "geluiden\\glijfluit.wav";
const std::string kWrong = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

// One question set: the label texts, the string the screen puts into gPairs and the right picture
// for each question. The key spells the same pictures as the answers, "158" for 1, 5 and 8.
struct Variant {
    std::array<const char*, 3> texts;
    const char* key;
    std::array<int, 3> answers;
};
// Question 0 is answered among pictures 0 to 2, question 1 among 3 to 5 and question 2 among 6 to
// 8, and each picture is right in exactly one variant. The leading spaces belong to the expected
// captions, which are compared exactly.
const std::array<Variant, 3> kVariants = {{
    {{" Selinde draagt een gestreepte jurk. Klik aan.",
      " Korvan draagt een korte broek en heeft een pet op. Klik aan.",
      " Tobbel heeft een vork en een mes. Zoek hem."},
     "158",
     {1, 5, 8}},
    {{" Selinde draagt een jurk met bolletjes. Klik aan.",
      " Korvan draagt een korte broek en heeft geen pet op. Klik aan.",
      " Tobbel heeft een vork en een lepel. Zoek hem."},
     "046",
     {0, 4, 6}},
    {{" Op de jurk van Selinde staan geen strepen en geen bollen. Klik aan.",
      " Korvan draagt een lange broek. Zie je hem?", " Tobbel heeft geen vork. Zoek hem."},
     "237",
     {2, 3, 7}},
}};

std::string question(int variant, int q) {
    // The first digit is the variant and the second the question, both from zero: question(2, 1)
    // ends in m21.wav.
    return "geluiden\\m" + std::to_string(variant) + std::to_string(q) + ".wav";
}

class Sheet29 : public ScreenTest {
  protected:
    Form& open(int variant) { return openOverChooser(frmOPGAVE0029(), 10, variant); }

    static std::vector<int> coloured(Form& f) { return shownOf(f, "imgKLEUR", 9); }
    static std::vector<int> visibleQuestions(Form& f) { return shownOf(f, "lblOPDRACHT", 3); }
    // Clicks by position, because the transparent lblMASK lying over the picture is what receives
    // the click.
    void clickPicture(Form& f, int k) { clickAt(f, f.control("imgAFB", k).rectInForm().center()); }
};

class Sheet29Road : public Sheet29, public ::testing::WithParamInterface<int> {};

TEST_P(Sheet29Road, FromTheFirstQuestionToTheDoneSound) {
    const int v = GetParam();
    const Variant& set = kVariants[static_cast<std::size_t>(v)];
    // Filling every entry first shows that opening writes only the one at the variant's index.
    for (std::string& pairs : gPairs)
        pairs = "left alone";
    const std::int64_t opened = clock.nowMs();
    Form& f = open(v);
    EXPECT_EQ(heard(), (std::vector<Heard>{{question(v, 0), 1, opened}}));
    EXPECT_EQ(clock.nowMs(), opened) << "the screen does not wait for the first question";
    EXPECT_EQ(gSoundName, "m" + std::to_string(v) + "0.wav");
    EXPECT_EQ(gStep, 0);
    for (std::size_t k = 0; k < gPairs.size(); ++k)
        EXPECT_EQ(gPairs[k], static_cast<int>(k) == v ? set.key : "left alone") << "gPairs(" << k << ")";
    for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(gTexts[static_cast<std::size_t>(q)], set.texts[static_cast<std::size_t>(q)]);
        EXPECT_EQ(f.control("lblOPDRACHT", q).caption(), set.texts[static_cast<std::size_t>(q)]);
    }
    EXPECT_EQ(visibleQuestions(f), std::vector<int>{0});
    EXPECT_TRUE(coloured(f).empty());
    for (int k = 0; k < 9; ++k) {
        Control& picture = f.control("imgAFB", k);
        EXPECT_EQ(rectOf(f.label("lblMASK", k)), rectOf(picture)) << "hit area " << k;
        EXPECT_TRUE(f.label("lblMASK", k).transparent());
        EXPECT_EQ(rectOf(f.control("imgKLEUR", k)), rectOf(picture)) << "coloured copy " << k;
    }

    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        click(f.control("picOEFNR"));
        EXPECT_EQ(heard(), (std::vector<Heard>{{question(v, q), 1, clock.nowMs()}}));

        const int right = set.answers[static_cast<std::size_t>(q)];
        const std::int64_t t = clock.nowMs();
        clickPicture(f, right);
        // The right sound is logged with 2 and holds up the screen until it ends, so the next
        // question starts at t plus its length.
        const std::int64_t after = t + lengthMs(kRight);
        if (q < 2) {
            EXPECT_EQ(heard(), (std::vector<Heard>{{kRight, 2, t}, {question(v, q + 1), 1, after}}));
            EXPECT_EQ(clock.nowMs(), after);
            EXPECT_EQ(gStep, q + 1);
            EXPECT_EQ(visibleQuestions(f), std::vector<int>{q + 1});
        } else {
            EXPECT_EQ(heard(), (std::vector<Heard>{{kRight, 2, t}, {kDone, 1, after + 500}}));
            EXPECT_EQ(clock.nowMs(), after + 500) << "a pause of half a second before the done sound";
            EXPECT_EQ(gStep, 2) << "the last question stays open";
            EXPECT_TRUE(visibleQuestions(f).empty());
        }
        EXPECT_TRUE(f.control("imgKLEUR", right).visible());
    }
    std::vector<int> answers(set.answers.begin(), set.answers.end());
    // The coloured pictures are listed by index, so the answers are put in that order too; the
    // present sets are ascending already.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(coloured(f), answers);
    EXPECT_TRUE(f.control("picOEFNR").enabled());
}

INSTANTIATE_TEST_SUITE_P(Variants, Sheet29Road, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "v" + std::to_string(p.param);
                         });

TEST_F(Sheet29, WrongPicturesRingTheFrogInTheBackgroundAndChangeNothing) {
    Form& f = open(0);
    forget();
    // Leaves out picture 1, the right one for the first question. Pictures 5 and 8 are right later
    // in this set, yet count as wrong now.
    for (int k : {0, 2, 3, 4, 5, 6, 7, 8}) {
        const std::int64_t t = clock.nowMs();
        clickPicture(f, k);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}})) << "picture " << k;
        EXPECT_EQ(clock.nowMs(), t);
    }
    EXPECT_EQ(gStep, 0);
    EXPECT_TRUE(coloured(f).empty());
    EXPECT_EQ(visibleQuestions(f), std::vector<int>{0});
}

TEST_F(Sheet29, AnAnsweredPictureStillTakesClicksAndIsWrongForTheNextQuestion) {
    Form& f = open(1);
    // Picture 0 answers question 0 of variant 1; question 1 wants picture 4, so the same click is
    // wrong the second time.
    clickPicture(f, 0);
    ASSERT_EQ(gStep, 1);
    const QPointF middle = f.control("imgAFB", 0).rectInForm().center();
    EXPECT_EQ(f.controlAt(middle), &f.control("lblMASK", 0)) << "the hit area lies above the coloured copy";
    forget();
    const std::int64_t t = clock.nowMs();
    clickPicture(f, 0);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}}));
    EXPECT_EQ(gStep, 1);
}

TEST_F(Sheet29, FinishedTheLastRightPictureRepeatsTheEndAndTheReplaySpeaksTheLastQuestion) {
    Form& f = open(2);
    for (int k : kVariants[2].answers)
        clickPicture(f, k);
    forget();
    std::int64_t t = clock.nowMs();
    // gStep is still 2 after the finish, so picture 7 is judged as a right answer to the last
    // question once more.
    clickPicture(f, 7);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kRight, 2, t}, {kDone, 1, t + lengthMs(kRight) + 500}}));
    EXPECT_EQ(gStep, 2);
    // Pictures 2 and 3 are already coloured, but with question 2 open they are as wrong as the
    // others.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 8}) {
        t = clock.nowMs();
        clickPicture(f, k);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}})) << "picture " << k;
    }
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{question(2, 2), 1, clock.nowMs()}}));
    EXPECT_EQ(coloured(f), (std::vector<int>{2, 3, 7}));
}

TEST_F(Sheet29, BroughtBackHalfWayItSpeaksTheFirstQuestionAndKeepsTheOpenOne) {
    Form& f = open(0);
    clickPicture(f, 1);
    frmSTART0001().show(); // the window system brings the chooser to the front, then the screen
    processEvents();
    forget();
    const std::int64_t t = clock.nowMs();
    f.show();
    processEvents();
    // Activation speaks question 0 although gStep is 1 and the label of question 1 is the visible
    // one.
    EXPECT_EQ(heard(), (std::vector<Heard>{{question(0, 0), 1, t}}));
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(visibleQuestions(f), std::vector<int>{1});
    EXPECT_EQ(coloured(f), std::vector<int>{1});
}

TEST_F(Sheet29, OpenedAgainItStartsAfreshWithTheSetOfTheVariantChosenNow) {
    Form& f = open(0);
    clickPicture(f, 1);
    clickPicture(f, 5);
    f.unload();
    frmSTART0001().show();
    forget();
    open(1);
    EXPECT_EQ(heard().front().path, question(1, 0));
    EXPECT_EQ(gStep, 0);
    EXPECT_TRUE(coloured(f).empty());
    EXPECT_EQ(visibleQuestions(f), std::vector<int>{0});
    EXPECT_EQ(f.control("lblOPDRACHT", 0).caption(), kVariants[1].texts[0]);
    forget();
    // Picture 1 was right in variant 0 and is wrong in variant 1, whose first answer is picture 0,
    // so answers kept from the old set would show here.
    clickPicture(f, 1);
    EXPECT_EQ(heard().front().path, kWrong);
    clickPicture(f, 0);
    EXPECT_EQ(heard().front().path, kRight);
}

} // namespace
} // namespace kk::test
