// The help page ("Uitleg" and "Terug", and where the keyboard focus goes) and the farewell road
// from the stop button to the end of the program.
#include "app/frmEINDE.h"
#include "app/frmPICTO.h"
#include "app_support.h"
#include "platform/controls/Frame.h"
#include "platform/controls/PictureBox.h"

#include <QApplication>
#include <QTest>

namespace kk::test {
namespace {

class HelpPage : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        startProgram();
    }
    // Goes there and back through clicks, and checks that the help page is unloaded, not just
    // hidden.
    void openAndCloseHelp() {
        click(frmOPSTART().button("Command1"));
        ASSERT_EQ(front(), &frmPICTO());
        EXPECT_TRUE(frmPICTO().isVisible());
        click(frmPICTO().button("Command1"));
        EXPECT_FALSE(frmPICTO().isLoaded());
        EXPECT_EQ(front(), &frmOPSTART());
    }
};

TEST_F(HelpPage, TerugDuringTheNameEntryPutsTheFocusBackIntoTheNameBox) {
    type(frmOPSTART(), "Ja");
    // Elsewhere on the page first, so that only "Terug" can bring the focus back.
    frmOPSTART().window()->setFocus();
    ASSERT_FALSE(frmOPSTART().textBox("txtNAAM").hasFocus());
    openAndCloseHelp();
    processEvents();
    EXPECT_TRUE(frmOPSTART().textBox("txtNAAM").hasFocus());
    type(frmOPSTART(), "n");
    // Had the text been selected on return, the new letter would have replaced it and left "n";
    // had the caret gone to the front, "nJa".
    EXPECT_EQ(frmOPSTART().textBox("txtNAAM").text(), "Jan") << "typing goes on in the name box";
    openAndCloseHelp(); // any number of times
    EXPECT_TRUE(frmOPSTART().textBox("txtNAAM").hasFocus());
}

TEST_F(HelpPage, TerugAfterTheNameLeavesTheFocusWhereItWas) {
    enterName("Jan");
    QWidget* focusBefore = QApplication::focusWidget();
    openAndCloseHelp();
    processEvents();
    EXPECT_FALSE(frmOPSTART().textBox("txtNAAM").hasFocus());
    EXPECT_FALSE(frmOPSTART().textBox("txtNAAM").visible());
    // Compares pointers, so no focus before and none after counts as equal too.
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
    EXPECT_TRUE(frmOPSTART().frame("fraOEFENINGEN").visible());
}

TEST_F(HelpPage, TerugAfterTheStartPageWasClosedEndsTheProgramWithoutLoadingItAgain) {
    click(frmOPSTART().button("Command1"));
    frmOPSTART().closeRequested(); // its close box, while the help page is open
    ASSERT_FALSE(frmOPSTART().isLoaded());
    EXPECT_FALSE(programEnded) << "the help page is still loaded";
    click(frmPICTO().button("Command1"));
    EXPECT_TRUE(programEnded) << "the last screen is gone";
    // Asking for the page this way does not load it, so the answer is about what "Terug" did.
    EXPECT_FALSE(frmOPSTART().isLoaded());
}

// ---- the farewell screen -----------------------------------------------------------------------

class Farewell : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Notes the time of the end as well. programEnded has to be set here too, because the
        // loops below stop on it.
        Forms::instance().setEndAction([this] {
            programEnded = true;
            endedAtMs = clock.nowMs();
        });
        startProgram();
        enterName("Jan");
        chooseSheet(1);
        // Lets the chooser's tune start and finish, so that after the clearing below no sound can
        // be mistaken for the farewell.
        idle(5000);
        frmOPSTART().show(); // the chooser stays loaded underneath
        sound.clear();
        witness.fronts.clear();
    }
    // Stays at -1 until the end action runs, which would fail the timing check.
    std::int64_t endedAtMs = -1;
};

TEST_F(Farewell, TuneOverTheStartPageThenTheWavingDogThenTheEnd) {
    FrmOPSTART& start = frmOPSTART();
    const std::int64_t pressedAt = clock.nowMs();
    // The click alone, without letting timers tick afterwards.
    QTest::mouseClick(start.window(), Qt::LeftButton, Qt::NoModifier,
                      devicePoint(start, start.button("cmdSTART", 10).rectInForm().center()));

    // Must stop here when nothing was played, since the next lines read the first entry.
    ASSERT_EQ(sound.calls().size(), 1U);
    EXPECT_EQ(sound.calls()[0].path, kFarewellTune);
    EXPECT_EQ(sound.calls()[0].flags, 2);
    EXPECT_EQ(witness.fronts[0], &start) << "the tune plays while the start page is still on screen";
    const std::int64_t shownAt = clock.nowMs();
    EXPECT_EQ(shownAt - pressedAt, lengthMs(kFarewellTune)) << "the tune is played to its end first";

    FrmEINDE& farewell = frmEINDE();
    EXPECT_EQ(front(), &farewell);
    EXPECT_EQ(farewell.caption(), "Eindigen...");
    const QImage frame1 = farewell.pictureBox("Picture2").picture();
    const QImage frame2 = farewell.pictureBox("Picture3").picture();
    ASSERT_FALSE(frame1.isNull());
    ASSERT_FALSE(frame2.isNull());
    // The frames are told apart by comparing images, so equal pictures would make the alternation
    // below meaningless.
    ASSERT_NE(frame1, frame2);
    EXPECT_EQ(farewell.pictureBox("Picture1").picture(), frame1) << "frame 1 first";

    int changes = 0;
    QImage last = frame1;
    // The bound lets a farewell that does not end fail the test after 99 waits of 100 ms instead
    // of hanging it.
    for (int k = 0; k < 100 && !programEnded; ++k) {
        if (k == 0)
            processEvents(); // the tick that fell due during the tune, once
        else
            idle(100);
        if (programEnded) break;
        const QImage now = farewell.pictureBox("Picture1").picture();
        // The expected frame follows from the previous one: after frame 1 comes frame 2, and back
        // again.
        EXPECT_EQ(now, last == frame1 ? frame2 : frame1) << "the frames alternate at tick " << k + 1;
        changes += now != last ? 1 : 0;
        last = now;
    }
    EXPECT_TRUE(programEnded);
    // Ticks 1 to 59 each change the picture; tick 60 ends the program and the loop leaves before
    // counting it. Tick 1 needs no waiting, so the end comes after 59 waits, about 5900 ms.
    EXPECT_EQ(changes, 59);
    EXPECT_NEAR(static_cast<double>(endedAtMs - shownAt), 6000.0, 100.0)
        << "about 6 s after the screen appeared";
    EXPECT_EQ(sound.calls().size(), 1U) << "no further sound";
    EXPECT_TRUE(Forms::instance().loaded().empty()) << "the start page and the chooser end with it";
}

TEST_F(Farewell, ClicksDuringTheTuneAreHandledAfterItAndTheProgramStillEnds) {
    FrmOPSTART& start = frmOPSTART();
    // Posts the click while the tune is being played, so it waits in the queue until the stop
    // button's handler has returned.
    witness.onPlay = [&](std::string_view path) {
        if (path == kFarewellTune)
            postClick(start, start.button("Command1").rectInForm().center()); // "Uitleg"
    };
    click(start.button("cmdSTART", 10));
    EXPECT_EQ(front()->name(), "frmPICTO") << "the help page opened after the tune, over the farewell screen";
    for (int k = 0; k < 100 && !programEnded; ++k)
        idle(100);
    // The open help page does not hold up the farewell, which runs on beneath it.
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(sound.calls().size(), 1U);
}

} // namespace
} // namespace kk::test
