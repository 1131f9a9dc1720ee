// The form lifecycle, stacking and clicks, scaling, and the single-thread rules of the platform.
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/Forms.h"
#include "platform/controls/Label.h"
#include "platform/controls/Timer.h"
#include "support/GameTest.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QTest>
#include <functional>

namespace kk::test {
namespace {

// Positions are in twips, 15 to a pixel at 800 by 600, so the design area is 12000 by 9000 and
// lblCORNER ends exactly in its corner. The overlaps are deliberate: lblTOP and lblUNDER share
// 1500 to 3000 across and 1500 to 2000 down, and the click tests aim at such spots. Moving a
// control means checking the points in those tests.
const char* const kLayout = R"({
  "form": "frmTEST", "caption": "Test", "backColor": "#C0FFFF",
  "controls": [
    {"name": "lblTOP", "kind": "label", "left": 1000, "top": 1000, "width": 2000, "height": 1000, "transparent": true},
    {"name": "lblUNDER", "kind": "label", "left": 1500, "top": 1500, "width": 2000, "height": 1000, "caption": "under"},
    {"name": "shpRING", "kind": "shape", "shape": "circle", "left": 5000, "top": 1000, "width": 1000, "height": 1000},
    {"name": "lblBEHINDSHAPE", "kind": "label", "left": 5000, "top": 1000, "width": 1000, "height": 1000},
    {"name": "lblHIDDEN", "kind": "label", "left": 7000, "top": 1000, "width": 1000, "height": 1000, "visible": false},
    {"name": "lblITEM", "index": 0, "kind": "label", "left": 7000, "top": 1000, "width": 1000, "height": 1000},
    {"name": "lblITEM", "index": 1, "kind": "label", "left": 8500, "top": 1000, "width": 1000, "height": 1000},
    {"name": "lblFIRST", "kind": "label", "left": 1000, "top": 4000, "width": 2000, "height": 1000},
    {"name": "picBOX", "kind": "picturebox", "left": 2000, "top": 4000, "width": 2000, "height": 1000},
    {"name": "fraHOLDER", "kind": "frame", "left": 6000, "top": 4000, "width": 3000, "height": 2000, "border": 0},
    {"name": "lblINNER", "kind": "label", "container": "fraHOLDER", "left": 100, "top": 100, "width": 1000, "height": 1000},
    {"name": "lblOFF", "kind": "label", "left": 1000, "top": 7000, "width": 1000, "height": 1000, "enabled": false},
    {"name": "lblCORNER", "kind": "label", "left": 11700, "top": 8700, "width": 300, "height": 300},
    {"name": "Timer1", "kind": "timer", "interval": 100, "enabled": false}
  ]})";

// Records what the platform does to a form. The counts live in the form object, not in its layout,
// so they run on through an unload and a second load, and the tests compare running totals.
class TestForm final : public Form {
  public:
    explicit TestForm(const std::string& name = "frmTEST") : Form(name, parseLayout(kLayout, "test layout")) {
        for (const char* n : {"lblTOP", "lblUNDER", "lblBEHINDSHAPE", "lblHIDDEN", "lblITEM", "lblFIRST",
                              "picBOX", "fraHOLDER", "lblINNER", "lblOFF", "lblCORNER"}) {
            // The name is captured by value: it points to a string literal and stays good after
            // the loop, which a reference to the loop variable would not. A control outside an
            // array comes with a negative index and is recorded by its bare name, an array member
            // as lblITEM(1).
            onClick(n, [this, n](int index) {
                clicks.push_back(std::string(n) + (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
                // The click is recorded before the wait, so the list gives the order in which
                // handlers started.
                if (blockMs > 0) kk::Sleep(blockMs);
            });
        }
        onTimer("Timer1", [this] { ++ticks; });
    }
    std::vector<std::string> clicks;
    int loads = 0, activations = 0, unloads = 0, ticks = 0;
    int cancelUnload = 0;
    int blockMs = 0;
    // Starts as true, so a test that finds it false knows that Form_Load ran and wrote it.
    bool visibleDuringLoad = true;
    // No handler touches this; a test sets it to see whether the form object outlives an unload.
    int memberSurvives = 0;

  protected:
    void Form_Load() override {
        ++loads;
        // A form that has no window yet while loading counts as not visible.
        visibleDuringLoad = window() != nullptr && window()->isVisible();
    }
    void Form_Activate() override { ++activations; }
    void Form_Unload(int& cancel) override {
        ++unloads;
        // Any attempt is counted, also one that is refused: a non-zero cancel keeps the form
        // loaded.
        cancel = cancelUnload;
    }
};

struct SecondForm final : Form {
    SecondForm() : Form("frmSECOND", parseLayout(R"({"form":"frmSECOND","controls":[]})", "second")) {}
    int activations = 0;
    void Form_Activate() override { ++activations; }
};

class PlatformForms : public GameTest {
  protected:
    // The form is asked for anew at each use, because Forms::reset() discards the old object and
    // the next call gets a fresh one with its counts at zero. Getting it does not load it yet.
    TestForm& form() { return Forms::instance().get<TestForm>("frmTEST"); }
    SecondForm& second() { return Forms::instance().get<SecondForm>("frmSECOND"); }
    // Works in form coordinates, so a container's position is included: lblINNER at 100, 100 in
    // fraHOLDER at 6000, 4000 has its centre at 6600, 4600.
    QPointF centre(const char* name, int index = -1) {
        return form().control(name, index).rectInForm().center();
    }
};

TEST_F(PlatformForms, FirstAccessLoadsBeforeTheScreenIsVisible) {
    EXPECT_FALSE(form().isLoaded());
    form().label("lblTOP"); // any access loads
    EXPECT_TRUE(form().isLoaded());
    EXPECT_EQ(form().loads, 1);
    EXPECT_FALSE(form().isVisible());
    form().show();
    EXPECT_FALSE(form().visibleDuringLoad);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().loads, 1) << "a loaded screen is not loaded again by Show";
    EXPECT_EQ(form().activations, 1);
}

TEST_F(PlatformForms, ShownAgainAfterUnloadRunsItsSetUpAgainButBroughtToFrontDoesNot) {
    form().show();
    // This caption is the marker: it must outlast being covered and brought back, and be gone
    // after an unload and a new load.
    form().label("lblUNDER").setCaption("changed");
    form().memberSurvives = 42;
    form().show(); // already in front: nothing happens
    EXPECT_EQ(form().loads, 1);
    EXPECT_EQ(form().activations, 1);

    second().show();
    form().show(); // brought back to the front: activated, not loaded
    EXPECT_EQ(form().loads, 1);
    EXPECT_EQ(form().activations, 2);
    EXPECT_EQ(form().label("lblUNDER").caption(), "changed");

    // The second screen is still loaded, so this unload does not end the program.
    form().unload();
    EXPECT_EQ(form().unloads, 1);
    EXPECT_FALSE(form().isLoaded());
    EXPECT_EQ(form().memberSurvives, 42) << "form-level variables survive an unload";
    form().show();
    EXPECT_EQ(form().loads, 2);
    EXPECT_EQ(form().label("lblUNDER").caption(), "under") << "loaded afresh from its layout";
}

TEST_F(PlatformForms, UnloadingTheFrontScreenActivatesTheOneBeneath) {
    form().show();
    second().show();
    EXPECT_EQ(Forms::instance().active(), &second());
    second().unload();
    EXPECT_EQ(Forms::instance().active(), &form());
    // One activation from its own show, one from the unload of the screen above it.
    EXPECT_EQ(form().activations, 2);
    EXPECT_FALSE(programEnded);
}

// Only the screen in front can be seen, so only it holds a back buffer; the one that comes back
// to the front has its buffer again, painted whole, before the one over it goes.
TEST_F(PlatformForms, OnlyTheScreenInFrontHoldsABackBuffer) {
    // The store object can outlast its buffer, so its size decides: a width of one pixel or less
    // counts as let go, as does having no store at all.
    const auto holdsBuffer = [](Form& f) {
        const QBackingStore* store = f.window()->backingStore();
        return store != nullptr && store->size().width() > 1;
    };
    const auto covered = [](Form& f) { return static_cast<FormWindow*>(f.window())->covered(); };
    form().show();
    processEvents();
    EXPECT_TRUE(holdsBuffer(form()));

    second().show();
    processEvents();
    EXPECT_TRUE(covered(form()));
    EXPECT_FALSE(holdsBuffer(form()));
    EXPECT_FALSE(covered(second()));

    // Moved aside by the user, the screen in front no longer covers the one beneath.
    const QRect place = second().window()->geometry();
    // A shift of 200 by 100 pixels bares a strip at the left and the top, and that is enough:
    // covered means covered completely.
    second().window()->move(place.topLeft() + QPoint(200, 100));
    processEvents();
    EXPECT_FALSE(covered(form()));
    second().window()->setGeometry(place);
    processEvents();
    EXPECT_TRUE(covered(form()));

    // Shown again over the screen in front: that one lets go of its buffer before this one is
    // painted, so that two are never held at once.
    struct PaintWatch final : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject* /*target*/, QEvent* e) override {
            // An event filter runs before the window handles the event, so the callback sees which
            // buffers exist just before the painting. Returning false afterwards lets the paint go
            // on.
            if (e->type() == QEvent::Paint) onPaint();
            return false;
        }
    } watch;
    bool twoHeld = false;
    // The result sticks: a single paint with both buffers present is enough to fail the test.
    watch.onPaint = [&] { twoHeld = twoHeld || holdsBuffer(second()); };
    form().window()->installEventFilter(&watch);
    // No events are processed between this call and the checks, so show() itself has to do the
    // painting.
    form().show();
    form().window()->removeEventFilter(&watch);
    EXPECT_FALSE(twoHeld);
    EXPECT_TRUE(covered(second()));
    EXPECT_TRUE(holdsBuffer(form()));
    second().show();
    processEvents();

    // Here too the checks follow without processing events: the screen beneath must be repainted
    // within unload(), not at some later turn of the event loop.
    second().unload();
    EXPECT_FALSE(covered(form()));
    EXPECT_TRUE(holdsBuffer(form())) << "painted again before the screen over it went";

    // Hidden, a screen lets go of its buffer too; shown again it is painted afresh.
    second().show();
    second().hide();
    EXPECT_FALSE(covered(form()));
    EXPECT_TRUE(holdsBuffer(form()));
    form().hide();
    // A hidden screen reports itself as covered although nothing lies over it.
    EXPECT_TRUE(covered(form()));
    form().show();
    processEvents();
    EXPECT_FALSE(covered(form()));
    EXPECT_TRUE(holdsBuffer(form()));
}

TEST_F(PlatformForms, CloseBoxUnloadsUnlessTheUnloadHandlerCancels) {
    form().show();
    second().show();
    form().cancelUnload = 1;
    form().window()->close();
    processEvents();
    EXPECT_TRUE(form().isLoaded());
    form().cancelUnload = 0;
    form().window()->close();
    processEvents();
    EXPECT_FALSE(form().isLoaded());
    // The refused attempt ran the unload handler as well, hence two.
    EXPECT_EQ(form().unloads, 2);
}

TEST_F(PlatformForms, ProgramEndsWhenTheLastScreenUnloadsOrWhenEnded) {
    form().show();
    second().show();
    second().unload();
    EXPECT_FALSE(programEnded);
    form().unload();
    EXPECT_TRUE(programEnded);

    // The second half needs new forms: the first one has already counted an unload, and the check
    // for zero below would fail on it. The flag is cleared by hand for the same reason.
    Forms::instance().reset();
    programEnded = false;
    form().show();
    second().show();
    Forms::instance().endProgram();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(form().unloads, 0) << "ending the program runs no unload handler";
    EXPECT_TRUE(Forms::instance().loaded().empty());
}

TEST_F(PlatformForms, ClickGoesToTheTopmostVisibleControlByTheStackingRule) {
    form().show();
    struct Case {
        QPointF at;
        const char* expected;
    };
    // Each point is chosen from the layout. For example 2500, 4500 lies in both lblFIRST (1000 to
    // 3000 across) and picBOX (2000 to 4000), while 8500, 5500 is inside fraHOLDER but beyond
    // lblINNER, which ends at 7100, 5100.
    const Case cases[] = {
        {QPointF(1700, 1700), "lblTOP"},         // overlap: the earlier label lies above
        {QPointF(3200, 2200), "lblUNDER"},       // only the later one
        {QPointF(5500, 1500), "lblBEHINDSHAPE"}, // a shape takes no click
        {QPointF(7500, 1500), "lblITEM(0)"},     // the hidden label takes none
        {QPointF(9000, 1500), "lblITEM(1)"},     // arrays keep their indices
        {QPointF(2500, 4500), "picBOX"},         // a windowed control lies above an earlier label
        {QPointF(1500, 4500), "lblFIRST"},       {QPointF(6500, 4500), "lblINNER"}, // inside a container
        {QPointF(8500, 5500), "fraHOLDER"},                                         // the container itself
    };
    for (const auto& c : cases) {
        form().clicks.clear();
        clickAt(form(), c.at);
        // Exactly one: a click is not passed on to the controls below. The assertion also guards
        // the access to the first element.
        ASSERT_EQ(form().clicks.size(), 1u) << c.expected;
        EXPECT_EQ(form().clicks[0], c.expected);
    }
    form().clicks.clear();
    clickAt(form(), QPointF(1500, 7500)); // disabled: no reaction
    clickAt(form(), QPointF(500, 500));   // nothing there
    EXPECT_TRUE(form().clicks.empty());
    form().label("lblTOP").setVisible(false);
    clickAt(form(), QPointF(1700, 1700));
    EXPECT_EQ(form().clicks, std::vector<std::string>{"lblUNDER"});
}

TEST_F(PlatformForms, ClicksReachTheSameControlsAtEveryWindowSize) {
    // The first two sizes have the shape of the design area and leave no margin. At 1920 by 1080
    // the scale is the smaller of 2.4 and 1.8, so the design area is 1440 pixels wide and 480
    // remain beside it.
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080), QSize(1366, 768)}) {
        windowSize = size;
        form().show();
        form().window()->resize(size);
        const Mapper map = Mapper::forWindow(QSizeF(size));
        EXPECT_NEAR(map.scale, std::min(size.width() / 800.0, size.height() / 600.0), 1e-9);
        form().clicks.clear();
        clickAt(form(), centre("lblCORNER")); // the bottom-right corner of the design area
        // Only 20 twips inside the top right corner of lblITEM(1), little more than a pixel at the
        // smallest size, so a small error in the mapping would miss it.
        clickAt(form(), QPointF(9000 + 480, 1000 + 20));
        EXPECT_EQ(form().clicks, (std::vector<std::string>{"lblCORNER", "lblITEM(1)"})) << size.width();
        // The margins lie outside the design area: a click there reaches no control.
        if (map.offset.x() > 2) {
            form().clicks.clear();
            // Given straight in window pixels, since the point lies outside the area that twips
            // describe.
            QTest::mouseClick(form().window(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(static_cast<int>(map.offset.x() / 2), size.height() / 2));
            EXPECT_TRUE(form().clicks.empty());
        }
        // The next size starts with a new form and window instead of one that is already shown.
        Forms::instance().reset();
    }
}

TEST_F(PlatformForms, ClicksMadeWhileAHandlerBlocksAreHandledAfterwardsInOrder) {
    RealClock real;
    setClock(&real);
    form().show();
    form().blockMs = 60;
    // The clicks are only queued here; all three are waiting before the first handler starts to
    // block.
    postClick(form(), centre("lblITEM", 0));
    postClick(form(), centre("lblITEM", 1));
    postClick(form(), centre("lblFIRST"));
    const auto start = real.nowMs();
    processEvents();
    // Three handlers of 60 ms take 180 ms one after the other; the limit leaves 10 ms for the
    // clock's rounding.
    EXPECT_GE(real.nowMs() - start, 170);
    EXPECT_EQ(form().clicks, (std::vector<std::string>{"lblITEM(0)", "lblITEM(1)", "lblFIRST"}));
    // The forms go while the real clock is still set, and the fixture's clock returns before the
    // local one is destroyed; otherwise the platform would keep a pointer to a dead clock.
    Forms::instance().reset();
    setClock(&clock);
}

TEST_F(PlatformForms, ATimerTickThatFellDueWhileBlockedComesOnce) {
    form().show();
    form().timer("Timer1").setTimerEnabled(true);
    // Ticks fall at 100 and 200 ms. The block then runs from 250 to 1250 ms, past ten due times,
    // and yields one tick.
    idle(250);
    EXPECT_EQ(form().ticks, 2);
    form().blockMs = 1000; // a handler that blocks for ten intervals
    clickAt(form(), centre("lblFIRST"));
    EXPECT_EQ(form().ticks, 3) << "one tick after the block, not ten";
    idle(100);
    EXPECT_EQ(form().ticks, 4);
    form().unload();
    idle(1000);
    EXPECT_EQ(form().ticks, 4) << "an unloaded form's timer is gone";
}

TEST_F(PlatformForms, RealTimerAlsoCoalescesMissedTicks) {
    RealClock real;
    setClock(&real);
    form().show();
    form().timer("Timer1").setInterval(20);
    form().timer("Timer1").setTimerEnabled(true);
    // Sleeping on the clock directly runs no event loop, so nothing can tick until the events are
    // processed below.
    real.sleep(200); // blocked: ten intervals pass
    QCoreApplication::processEvents();
    EXPECT_EQ(form().ticks, 1);
    Forms::instance().reset();
    setClock(&clock);
}

TEST_F(PlatformForms, AHandlerThatUnloadsItsOwnScreenIsSafe) {
    struct Closer final : Form {
        Closer()
            : Form("frmCLOSER", parseLayout(R"({"form":"frmCLOSER","controls":[
                {"name":"lblX","kind":"label","left":0,"top":0,"width":12000,"height":9000}]})",
                                            "closer")) {
            // The form is unloaded while the click on its own label is still being delivered, so
            // nothing may use that label once the handler returns.
            onClick("lblX", [this](int) { unload(); });
        }
    };
    // Gives the closing screen another one beneath it, which must become the active one.
    form().show();
    auto& closer = Forms::instance().get<Closer>("frmCLOSER");
    closer.show();
    clickAt(closer, QPointF(6000, 4500));
    EXPECT_FALSE(closer.isLoaded());
    EXPECT_EQ(Forms::instance().active(), &form());
}

TEST_F(PlatformForms, UnknownControlIsAReportedFaultNotACrash) {
    form().show();
    EXPECT_THROW(form().label("lblITEM", 7), NoSuchControl);
    // The name exists but belongs to a label: asking for the wrong kind fails in the same way as
    // an index that is not there.
    EXPECT_THROW(form().shape("lblTOP"), NoSuchControl);
}

} // namespace
} // namespace kk::test
