// What a glide and the farewell screen draw reaches the real screen: the pixels are read back from
// the X server in the middle of a glide (the handler blocks in its pauses) and at each farewell frame.
#include "app/Glides.h"
#include "app/frmEINDE.h"
#include "platform/FormWindow.h"
#include "platform/controls/PictureBox.h"
#include "support/ScreenTest.h"
#include "window/WindowTest.h"

#include <QTest>

namespace kk::test {
namespace {

struct GlideForm final : Form {
    GlideForm()
        : Form("frmGLIDE", parseLayout(R"({"form": "frmGLIDE", "backColor": "#FFFFC0", "controls": [
            {"name": "shpMOVER", "kind": "shape", "left": 600, "top": 1200, "width": 900, "height": 900,
             "fillColor": "#0000FF", "fillSolid": true, "borderColor": "#0000FF"}
          ]})",
                                       "glide layout")) {}
};

class GlidePaint : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        setClock(&pausing);
    }
    void TearDown() override {
        setClock(&clock);
        WindowTest::TearDown();
    }
    // Glides the square from its place 6000 twips to the right and looks at the screen at the
    // tenth pause: it must stand halfway, as the form paints it then.
    void glideAndLook(GlideForm& form) {
        Control& mover = form.control("shpMOVER");
        QImage seen;
        QImage painted;
        QPointF halfway;
        int pauses = 0;
        pausing.onSleep = [&](int) {
            if (++pauses != 10) return;
            seen = grabScreenOf(form);
            painted = renderOf(form);
            halfway = QPointF(mover.left(), mover.top());
        };
        GlideSlow(mover, 600, 1200, 6600, 1200, form);
        pausing.onSleep = nullptr;
        ASSERT_EQ(pauses, 20);
        EXPECT_DOUBLE_EQ(halfway.x(), 3600);
        EXPECT_GE(sameShare(seen, painted), kSame) << "the screen at the tenth step";
        const auto* w = dynamic_cast<FormWindow*>(form.window());
        const QPointF centre = w->mapper().toDevice(halfway + QPointF(450, 450));
        const QPointF start = w->mapper().toDevice(QPointF(600 + 450, 1200 + 450));
        EXPECT_EQ(QColor(seen.pixel(centre.toPoint())), QColor(0, 0, 255)) << "the square halfway";
        EXPECT_EQ(QColor(seen.pixel(start.toPoint())), QColor(0xFF, 0xFF, 0xC0)) << "not left behind";
    }
    WatchingClock pausing{clock};
};

TEST_F(GlidePaint, AGlideOnAScreenThatIsOnTheScreenShowsEveryStep) {
    GlideForm form;
    form.show();
    ASSERT_TRUE(waitUntilOnScreen(form));
    glideAndLook(form);
    form.unload();
}

TEST_F(GlidePaint, AGlideStartedAsTheScreenIsShownShowsEveryStep) {
    // As a handler that shows a screen and glides at once: no event is handled in between.
    GlideForm form;
    form.show();
    glideAndLook(form);
    form.unload();
}

class FarewellPaint : public WindowTest {
  protected:
    // The part of an image inside the picture box that shows the frames.
    static QImage framePart(const QImage& image, const Form& form, Control& box) {
        const auto* w = dynamic_cast<const FormWindow*>(form.window());
        return image.copy(w->mapper().toDevice(box.rectInForm()).toAlignedRect().adjusted(2, 2, -2, -2));
    }
};

TEST_F(FarewellPaint, TheFarewellFramesAreOnTheScreenInTurn) {
    startProgram();
    int enter = 13;
    frmOPSTART().raiseKeyPress(frmOPSTART().textBox("txtNAAM"), enter);
    ASSERT_TRUE(waitUntilOnScreen(frmOPSTART()));
    const QPoint at = devicePoint(frmOPSTART(), frmOPSTART().button("cmdSTART", 10).rectInForm().center());
    // The stop button: the tune plays to its end, then the farewell screen appears with frame 1.
    QTest::mousePress(frmOPSTART().window(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(frmOPSTART().window(), Qt::LeftButton, Qt::NoModifier, at);
    FrmEINDE& farewell = frmEINDE();
    ASSERT_EQ(front(), &farewell);
    EXPECT_GE(sameShare(grabScreenOf(farewell), renderOf(farewell)), kSame)
        << "as it appears: " << likeness(grabScreenOf(farewell), farewell, frmOPSTART());

    PictureBox& shown = farewell.pictureBox("Picture1");
    const QImage frame1 = farewell.pictureBox("Picture2").picture();
    const QImage frame2 = farewell.pictureBox("Picture3").picture();
    const QImage painted1 = framePart(renderOf(farewell), farewell, shown);
    shown.setPicture(frame2);
    const QImage painted2 = framePart(renderOf(farewell), farewell, shown);
    shown.setPicture(frame1);
    // The two frames differ only in the dog's paw: the screen must be nearer the frame shown
    // than halfway to the other one.
    const double framesAlike = sameShare(painted1, painted2);
    ASSERT_LT(framesAlike, 0.999);
    bool sawBoth[2] = {false, false};
    for (int tick = 1; tick <= 4; ++tick) {
        idle(100);
        const bool second = shown.picture() == frame2;
        sawBoth[second ? 1 : 0] = true;
        const QImage seen = framePart(grabScreenOf(farewell), farewell, shown);
        EXPECT_GT(sameShare(seen, second ? painted2 : painted1), (1 + framesAlike) / 2)
            << "frame " << (second ? 2 : 1) << " after 100 ms more";
    }
    EXPECT_TRUE(sawBoth[0] && sawBoth[1]) << "the frames alternate";
    EXPECT_FALSE(programEnded);
}

} // namespace
} // namespace kk::test
