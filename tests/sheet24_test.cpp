// Sheet 24, "Luister en klik": four spoken questions per variant, each answered by a picture of
// its row; the coloured copy covers an answered picture, the row frame follows the open question.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "exercises/sheet24/frmOPGAVE0024.h"
#include "platform/controls/Label.h"
#include "support/ScreenTest.h"

#include <array>
#include <string>
#include <vector>

namespace kk::test {
namespace {

// Drives the sheet through its window the way a child does, with clicks at points, and checks each
// reaction against the simulated clock, the played sounds, the shared globals gStep, gTexts and
// gSoundName, and the controls. A parameterised test walks each variant from opening to the done
// sound; the others pin wrong clicks, repeated clicks, early clicks, returning and reopening.
// Exact comparisons with heard() expect just the sounds since the previous heard() or forget(), so
// the order of those calls matters.
const std::string kRight = "geluiden\\glijfluit.wav";
const std::string kWrong = "geluiden\\kikker.wav";
const std::string kDone = "geluiden\\gedaan.wav";

struct Variant {
    std::array<const char*, 4> texts;
    // Pictures are numbered 0 to 11 in rows of three, so question q has its answer among 3q to 3q
    // + 2: in the first variant 11 / 3 = 3, the last row. The numbers must ascend, because the
    // road test compares them with the shown copies in index order.
    std::array<int, 4> answers; // the right picture of each question
};
const std::array<Variant, 3> kVariants = {{
    {{" Kinderen zwemmen graag in het... ", " Vooraleer ze in het water mogen, moeten ze onder...",
      " Selinde en Korvan spelen met een...", " Onze tweeling springt graag van de..."},
     {2, 4, 6, 11}},
    {{" Als papa schildert, dopt hij de borstel in...", " Als het regent, blijf je droog onder...",
      " Met Pasen zoeken we naar een...", " Met veel stenen bouw je een..."},
     {1, 3, 7, 9}},
    {{" Waar zit de vis? ", " Wat staat er in het bos?", " Dit is heel gezond.",
      " Wat heb je nodig om ergens op te klimmen?"},
     {0, 5, 8, 10}},
}};
// Tops of the row frame by open question. The steps are 1830, 1830 and 1860, so the last one
// cannot be computed from a fixed row height.
constexpr std::array<float, 4> kRowTops = {30, 1860, 3690, 5550};

// Both numbers count from 0: variant 1, question 2 gives "geluiden\\k12.wav".
std::string question(int variant, int q) {
    return "geluiden\\k" + std::to_string(variant) + std::to_string(q) + ".wav";
}

class Sheet24 : public ScreenTest {
  protected:
    Form& open(int variant) { return openOverChooser(frmOPGAVE0024(), 8, variant); }

    // Indexes of the coloured copies now shown, which serves as the record of the answered
    // questions.
    static std::vector<int> coloured(Form& f) { return shownOf(f, "picKLEUR", 12); }
    // A click in the middle of picture k, wherever the child sees it.
    void clickPicture(Form& f, int k) { clickAt(f, f.control("picWIT", k).rectInForm().center()); }
};

class Sheet24Road : public Sheet24, public ::testing::WithParamInterface<int> {};

TEST_P(Sheet24Road, FromTheFirstQuestionToTheDoneSound) {
    const int v = GetParam();
    const Variant& set = kVariants[static_cast<std::size_t>(v)];
    // A sentinel just past the four texts, set before opening so that a set-up writing one entry
    // too many is caught.
    gTexts[4] = "an earlier screen's text";
    const std::int64_t opened = clock.nowMs();
    Form& f = open(v);
    EXPECT_EQ(front(), &f);
    // An entry of kind 2 holds the screen up and moves the clock on by the sound's length; kind 1
    // plays in the background and leaves the clock alone.
    EXPECT_EQ(heard(), (std::vector<Heard>{{question(v, 0), 2, opened}}));
    EXPECT_EQ(clock.nowMs(), opened + lengthMs(question(v, 0))) << "the screen waits for the first question";
    EXPECT_EQ(gSoundName, "k" + std::to_string(v) + "0.wav");
    EXPECT_EQ(gStep, 0);
    for (std::size_t q = 0; q < 4; ++q)
        EXPECT_EQ(gTexts[q], set.texts[q]);
    EXPECT_EQ(gTexts[4], "an earlier screen's text") << "only the set's four texts are written";
    EXPECT_TRUE(coloured(f).empty());
    for (int k = 0; k < 12; ++k) {
        Control& picture = f.control("picWIT", k);
        // The hit area's position is relative to its picture, hence the origin at 0, 0.
        EXPECT_EQ(rectOf(f.control("lblMASK", k)), QRectF(0, 0, picture.width(), picture.height()))
            << "hit area " << k << " fills its picture";
    }
    Label& instruction = f.label("lblOPGAVE");
    EXPECT_TRUE(instruction.shown());
    EXPECT_EQ(instruction.caption(), set.texts[0]);
    EXPECT_EQ(rectOf(f.control("Shape1")), QRectF(150, 30, 7905, 1665));

    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        click(f.control("picOEFNR"));
        EXPECT_EQ(heard(), (std::vector<Heard>{{question(v, q), 1, clock.nowMs()}}))
            << "the replay speaks the open question in the background";
        // After a replay the shared name has no ".wav", unlike the name left by the opening.
        EXPECT_EQ(gSoundName, "k" + std::to_string(v) + std::to_string(q));

        const int right = set.answers[static_cast<std::size_t>(q)];
        // Taken before the click, since the click itself moves the clock on by the length of the
        // right-answer sound.
        const std::int64_t t = clock.nowMs();
        clickPicture(f, right);
        const std::int64_t after = t + lengthMs(kRight);
        const Heard next = q < 3 ? Heard{question(v, q + 1), 1, after} : Heard{kDone, 1, after};
        EXPECT_EQ(heard(), (std::vector<Heard>{{kRight, 2, t}, next}));
        EXPECT_EQ(clock.nowMs(), after) << "only the right-answer sound is waited for";
        EXPECT_EQ(gStep, q + 1);
        EXPECT_EQ(rectOf(f.control("picKLEUR", right)), rectOf(f.control("picWIT", right)))
            << "the coloured copy lies exactly over its picture";
        // With the copy on top, a later click at this spot no longer reaches the white picture.
        EXPECT_EQ(f.controlAt(f.control("picWIT", right).rectInForm().center()),
                  &f.control("picKLEUR", right));
        // gStep reaches 4 after the last answer but there are only four rows, so the index is held
        // at 3.
        EXPECT_EQ(f.control("Shape1").top(), kRowTops[static_cast<std::size_t>(std::min(q + 1, 3))]);
        if (q < 3) {
            EXPECT_EQ(instruction.caption(), set.texts[static_cast<std::size_t>(q + 1)]);
            EXPECT_TRUE(instruction.shown());
        }
    }
    std::vector<int> answers(set.answers.begin(), set.answers.end());
    EXPECT_EQ(coloured(f), answers);
    EXPECT_FALSE(instruction.visible());
    EXPECT_EQ(instruction.caption(), "");
    EXPECT_FALSE(f.control("picOEFNR").enabled());
    EXPECT_EQ(rectOf(f.control("Shape1")), QRectF(150, 5550, 7905, 1665)) << "the row frame stays on row 3";
    EXPECT_EQ(front(), &f) << "the finished screen stays until the child leaves it";
}

INSTANTIATE_TEST_SUITE_P(Variants, Sheet24Road, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "v" + std::to_string(p.param);
                         });

// Pictures 4, 6 and 11 are among the wrong ones here although they answer later questions: only
// the open question counts.
TEST_F(Sheet24, AWrongPictureRingsTheFrogAndChangesNothing) {
    Form& f = open(0);
    forget();
    // The umbrella first, then every other picture that is not the swimming pool.
    for (int k : {3, 0, 1, 4, 5, 6, 7, 8, 9, 10, 11}) {
        const std::int64_t t = clock.nowMs();
        clickPicture(f, k);
        EXPECT_EQ(heard(), (std::vector<Heard>{{kWrong, 1, t}})) << "picture " << k;
        EXPECT_EQ(clock.nowMs(), t);
    }
    EXPECT_EQ(gStep, 0);
    EXPECT_TRUE(coloured(f).empty());
    EXPECT_EQ(f.control("Shape1").top(), 30);
    EXPECT_EQ(f.label("lblOPGAVE").caption(), kVariants[0].texts[0]);

    // The wrong clicks must not have used up the question, so its right picture still works.
    const std::int64_t t = clock.nowMs();
    clickPicture(f, 2);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kRight, 2, t}, {question(0, 1), 1, t + lengthMs(kRight)}}));
    EXPECT_EQ(coloured(f), std::vector<int>{2});
    EXPECT_EQ(f.control("Shape1").top(), 1860);
}

TEST_F(Sheet24, AColouredPictureTakesTheClickWithoutAReaction) {
    Form& f = open(0);
    clickPicture(f, 2);
    forget();
    // Question 1 is open now and its answer is 4, so a click that got through to white picture 2
    // would ring the frog. Silence shows that the copy caught it.
    clickPicture(f, 2);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(gStep, 1);
}

TEST_F(Sheet24, FinishedEveryUncolouredPictureIsWrongAndTheReplayIsSilent) {
    Form& f = open(0);
    for (int k : kVariants[0].answers)
        clickPicture(f, k);
    // The loop below only makes sense on a finished screen, so the test stops here if an answer
    // was not accepted.
    ASSERT_EQ(gStep, 4);
    forget();
    for (int k = 0; k < 12; ++k) {
        const bool answered = k == 2 || k == 4 || k == 6 || k == 11;
        const std::int64_t t = clock.nowMs();
        clickPicture(f, k);
        const std::vector<Heard> expected =
            answered ? std::vector<Heard>{} : std::vector<Heard>{{kWrong, 1, t}};
        EXPECT_EQ(heard(), expected) << "picture " << k;
    }
    click(f.control("picOEFNR"));
    EXPECT_TRUE(heard().empty()) << "the replay pictogram is disabled";
    EXPECT_EQ(coloured(f), (std::vector<int>{2, 4, 6, 11}));
    EXPECT_EQ(gStep, 4);
}

TEST_F(Sheet24, ClicksMadeWhileTheRightAnswerSoundsAreJudgedAfterwardsAgainstTheNextQuestion) {
    Form& f = open(1);
    forget();
    const std::int64_t t = clock.nowMs();
    // Queued before picture 1 is clicked, yet judged after it: against question 0, picture 3 would
    // be wrong and the frog would sound.
    postClick(f, f.control("picWIT", 3).rectInForm().center()); // question 1's answer, clicked early
    clickPicture(f, 1);
    // If the right-answer sound lasted 1000 ms and t were 0, the four sounds would start at 0,
    // 1000, 1000 and 2000: the next question plays in the background, so the early click is judged
    // at the same moment.
    const std::int64_t after = t + lengthMs(kRight);
    EXPECT_EQ(heard(), (std::vector<Heard>{{kRight, 2, t},
                                           {question(1, 1), 1, after},
                                           {kRight, 2, after},
                                           {question(1, 2), 1, after + lengthMs(kRight)}}));
    EXPECT_EQ(gStep, 2);
    EXPECT_EQ(coloured(f), (std::vector<int>{1, 3}));
}

// Showing the loaded screen again repeats only the opening speech; gStep, the caption and the
// frame stay at question 1, and the replay speaks that question.
TEST_F(Sheet24, BroughtBackHalfWayItSpeaksTheFirstQuestionAndKeepsTheOpenOne) {
    Form& f = open(2);
    clickPicture(f, 0);
    frmSTART0001().show(); // the window system brings the chooser to the front, then the screen
    processEvents();
    forget();
    const std::int64_t t = clock.nowMs();
    f.show();
    processEvents();
    EXPECT_EQ(heard(), (std::vector<Heard>{{question(2, 0), 2, t}}));
    EXPECT_EQ(gStep, 1);
    EXPECT_EQ(f.label("lblOPGAVE").caption(), kVariants[2].texts[1]);
    EXPECT_EQ(f.control("Shape1").top(), 1860);
    click(f.control("picOEFNR"));
    EXPECT_EQ(heard(), (std::vector<Heard>{{question(2, 1), 1, clock.nowMs()}}));
}

TEST_F(Sheet24, LeftAfterVariant0AndOpenedForVariant2ItStartsAfreshWithTheFishbowl) {
    Form& f = open(0);
    clickPicture(f, 2);
    clickPicture(f, 4);
    clickAt(f, solidPointOf(f.control("picEINDE")));
    // The fresh start depends on the screen having been unloaded; a screen still loaded would keep
    // its progress.
    ASSERT_FALSE(f.isLoaded());
    ASSERT_EQ(front(), &frmSTART0001());

    forget();
    // The result is not needed, as f refers to the same form object that is opened again.
    open(2);
    EXPECT_EQ(heard().front().path, question(2, 0));
    EXPECT_EQ(gStep, 0);
    EXPECT_TRUE(coloured(f).empty());
    EXPECT_EQ(f.control("Shape1").top(), 30);
    EXPECT_TRUE(f.control("picOEFNR").enabled());
    forget();
    // Picture 2 was right in variant 0, so the frog here proves that the answers were replaced
    // along with the questions.
    clickPicture(f, 2);
    EXPECT_EQ(heard().front().path, kWrong) << "the swimming pool answers nothing in this set";
    clickPicture(f, 0);
    EXPECT_EQ(heard().front().path, kRight);
    EXPECT_EQ(gStep, 1);
}

} // namespace
} // namespace kk::test
