// A screen under another one lets go of its back buffer; when the child comes back to it, it is on
// the screen as before, whole: the chooser after an exercise, the start page after the chooser.
#include "window/WindowTest.h"

#include <QBackingStore>
#include <QTest>

namespace kk::test {
namespace {

class CoveredWindows : public WindowTest {
  protected:
    static bool holdsItsBuffer(const Form& form) {
        const QBackingStore* store = form.window()->backingStore();
        return store != nullptr && store->size().width() > 1;
    }
    void clickAs(Form& form, Control& c) {
        const QPoint at = devicePoint(form, c.rectInForm().center());
        QTest::mouseClick(form.window(), Qt::LeftButton, Qt::NoModifier, at);
        processEvents();
    }
};

TEST_F(CoveredWindows, TheScreenBeneathIsBackOnTheScreenWhenTheOneOverItGoes) {
    startProgram();
    int enter = 13;
    frmOPSTART().raiseKeyPress(frmOPSTART().textBox("txtNAAM"), enter);
    chooseSheet(0);
    FrmSTART0001& chooser = frmSTART0001();
    ASSERT_TRUE(waitUntilOnScreen(chooser));
    EXPECT_FALSE(holdsItsBuffer(frmOPSTART())) << "the start page lies under the chooser";

    clickAs(chooser, chooser.button("cmdSOORT", 0));
    Form* screen = front();
    ASSERT_NE(screen, &chooser);
    ASSERT_TRUE(waitUntilOnScreen(*screen));
    EXPECT_FALSE(holdsItsBuffer(chooser));
    EXPECT_TRUE(holdsItsBuffer(*screen));

    // The finish picture takes the child back to the chooser.
    clickAs(*screen, screen->control("picEINDE"));
    ASSERT_EQ(front(), &chooser);
    EXPECT_TRUE(waitUntilOnScreen(chooser)) << likeness(grabScreenOf(chooser), chooser, frmOPSTART());
    EXPECT_TRUE(holdsItsBuffer(chooser));

    clickAs(chooser, chooser.button("cmdSOORT", 3)); // back to the start page
    ASSERT_EQ(front(), &frmOPSTART());
    EXPECT_TRUE(waitUntilOnScreen(frmOPSTART()))
        << likeness(grabScreenOf(frmOPSTART()), frmOPSTART(), chooser);
    EXPECT_TRUE(holdsItsBuffer(frmOPSTART()));
    EXPECT_TRUE(faults.empty());
}

TEST_F(CoveredWindows, TheStartPageMakesItsBufferBeforeItIsShownAndComesOnTheScreenWhole) {
    frmOPSTART().load();
    EXPECT_FALSE(frmOPSTART().isVisible());
    EXPECT_TRUE(holdsItsBuffer(frmOPSTART())) << "made while the controls were made";
    frmOPSTART().show();
    EXPECT_TRUE(waitUntilOnScreen(frmOPSTART()));
    EXPECT_TRUE(faults.empty());
}

} // namespace
} // namespace kk::test
