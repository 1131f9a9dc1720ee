// The variant chooser: its tune once per load and after the start page's handler, variant buttons
// clicked while the tune plays, and the way back to the start page.
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "app_support.h"
#include "platform/controls/Frame.h"

namespace kk::test {
namespace {

class Chooser : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        startProgram();
        enterName("Jan");
    }
    FrmSTART0001& chooser() { return frmSTART0001(); }
};

TEST_F(Chooser, TheTunePlaysOnceAfterTheChooserIsOnScreenAndOnlyWhenLoadedAnew) {
    click(frmOPSTART().button("cmdSTART", 1));
    EXPECT_EQ(front(), &chooser());
    EXPECT_EQ(countOf(kChooserTune), 0) << "not inside the start page's handler";
    idle(100);
    ASSERT_EQ(countOf(kChooserTune), 1);
    EXPECT_EQ(sound.calls().back().flags, 2);
    EXPECT_EQ(witness.fronts.back(), &chooser()) << "the chooser is already shown when its tune starts";
    idle(5000);
    EXPECT_EQ(countOf(kChooserTune), 1) << "one tick only";

    // Brought to the front again (as after an exercise): no set-up, no tune.
    frmOPSTART().show();
    chooser().show();
    idle(1000);
    EXPECT_EQ(countOf(kChooserTune), 1);

    // Back to the start page and a sheet again: loaded anew, tune again.
    click(chooser().button("cmdSOORT", 3));
    click(frmOPSTART().button("cmdSTART", 1));
    idle(1000);
    EXPECT_EQ(countOf(kChooserTune), 2);
}

TEST_F(Chooser, AVariantButtonPressedDuringTheTuneActsWhenTheTuneHasEnded) {
    gVariant = 2;
    std::int16_t variantDuringTune = -1;
    witness.onPlay = [&](std::string_view path) {
        if (path != kChooserTune) return;
        variantDuringTune = gVariant;
        postClick(chooser(), chooser().button("cmdSOORT", 0).rectInForm().center());
    };
    click(frmOPSTART().button("cmdSTART", 8)); // sheet 26
    idle(100);
    EXPECT_EQ(variantDuringTune, 2) << "nothing reacts while the tune plays";
    EXPECT_EQ(gVariant, 0);
    Form* exercise = exerciseScreenFor(9, 0);
    ASSERT_NE(exercise, nullptr);
    EXPECT_EQ(front(), exercise);
    EXPECT_TRUE(chooser().isVisible()) << "the chooser stays beneath its exercise screen";

    // Every sound the exercise plays starts after the tune.
    const auto& calls = sound.calls();
    std::size_t tune = 0;
    while (tune < calls.size() && calls[tune].path != kChooserTune)
        ++tune;
    ASSERT_LT(tune, calls.size());
    const std::int64_t tuneEnd = calls[tune].atMs + lengthMs(kChooserTune);
    for (std::size_t k = tune + 1; k < calls.size(); ++k)
        EXPECT_GE(calls[k].atMs, tuneEnd) << calls[k].path;
}

TEST_F(Chooser, NaarBeginpaginaKeepsTheVariantAndTheStartPageAsItWasLeft) {
    chooseSheet(7);
    gVariant = 2;
    click(chooser().button("cmdSOORT", 3));
    EXPECT_EQ(gVariant, 2);
    EXPECT_EQ(gSheet, 8);
    EXPECT_FALSE(chooser().isLoaded());
    EXPECT_EQ(front(), &frmOPSTART());
    EXPECT_TRUE(frmOPSTART().frame("fraOEFENINGEN").visible());
    EXPECT_FALSE(programEnded);
}

TEST_F(Chooser, TheVariantButtonsStoreTheVariantAndOpenTheRoutedScreen) {
    for (int variant = 0; variant <= 2; ++variant) {
        SCOPED_TRACE(variant);
        chooseSheet(7); // sheet 24: one screen for every variant
        idle(1000);
        click(chooser().button("cmdSOORT", variant));
        EXPECT_EQ(gVariant, variant);
        EXPECT_EQ(front(), exerciseScreenFor(8, variant));
        ASSERT_NE(front(), &chooser());
        front()->unload();
        click(chooser().button("cmdSOORT", 3));
    }
}

} // namespace
} // namespace kk::test
