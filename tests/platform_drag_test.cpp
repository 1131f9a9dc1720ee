// Manual drags: a mouse-down handler begins the drag of a control, an outline of the control
// follows the pointer while the control stays put, and the release raises DragDrop on the topmost
// visible control under the pointer, with the dragged control and the pointer in its coordinates.
#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "support/GameTest.h"
#include "support/TestData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

namespace kk::test {
namespace {

// A board holding two pieces, and a label on the form beside it.
FormLayout boardLayout() {
    FormLayout l;
    l.controls.push_back(entry("picBOARD", ControlKind::PictureBox, 1000, 1000, 6000, 4000));
    l.controls.push_back(entry("imgPIECE", ControlKind::Image, 300, 300, 900, 600, "picBOARD", 1));
    l.controls.push_back(entry("imgPIECE", ControlKind::Image, 3000, 300, 900, 600, "picBOARD", 2));
    l.controls.push_back(entry("lblSIDE", ControlKind::Label, 8000, 1000, 2000, 1000));
    return l;
}

// Input arrives on whole device pixels: positions agree to within one.
constexpr float kPixel = 15;

struct Drop {
    std::string target;
    int index;
    std::string source;
    float x, y;
};

struct BoardForm final : Form {
    BoardForm() : Form("frmDRAG", boardLayout()) {
        onMouseDown("imgPIECE", [this](int i, const MouseArgs&) {
            ++downs;
            if (dragOnPress) control("imgPIECE", i).drag();
        });
        onMouseUp("imgPIECE", [this](int, const MouseArgs&) { ++ups; });
        onMouseMove("imgPIECE", [this](int, const MouseArgs&) { ++moves; });
        onClick("imgPIECE", [this](int) { ++clicks; });
        const auto record = [this](const char* name) {
            return [this, name](int i, Control& source, float x, float y) {
                drops.push_back({name, i, source.displayName(), x, y});
            };
        };
        onDragDrop("picBOARD", record("picBOARD"));
        onDragDrop("imgPIECE", record("imgPIECE"));
        onDragDrop("lblSIDE", record("lblSIDE"));
    }
    bool dragOnPress = true;
    int downs = 0, ups = 0, moves = 0, clicks = 0;
    std::vector<Drop> drops;
};

class DragTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        form.show();
        processEvents();
    }
    void TearDown() override {
        form.unload();
        GameTest::TearDown();
    }
    void moveTo(QPointF twips) {
        const QPointF at(devicePoint(form, twips));
        QMouseEvent move(QEvent::MouseMove, at, form.window()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form.window(), &move);
    }
    FormWindow& window() { return *dynamic_cast<FormWindow*>(form.window()); }
    BoardForm form;
};

TEST_F(DragTest, ReleaseOnTheBoardDropsThereWithSourceAndBoardPosition) {
    // Grabbed 150/150 inside piece 1 (form 1450, 1450), released on bare board.
    dragTo(form, {1450, 1450}, {3400, 3100});
    ASSERT_EQ(form.drops.size(), 1U);
    EXPECT_EQ(form.drops[0].target, "picBOARD");
    EXPECT_EQ(form.drops[0].index, -1);
    EXPECT_EQ(form.drops[0].source, "imgPIECE(1)");
    EXPECT_NEAR(form.drops[0].x, 2400, kPixel);
    EXPECT_NEAR(form.drops[0].y, 2100, kPixel);
    // The piece has not moved, no mouse-up, move or click reached a handler during the drag.
    EXPECT_FLOAT_EQ(form.control("imgPIECE", 1).left(), 300);
    EXPECT_EQ(form.downs, 1);
    EXPECT_EQ(form.ups, 0);
    EXPECT_EQ(form.moves, 0);
    EXPECT_EQ(form.clicks, 0);
    EXPECT_EQ(window().dragged(), nullptr);
}

TEST_F(DragTest, TheTopmostControlUnderThePointerTakesTheDrop) {
    struct Case {
        QPointF release;
        std::string target;
        int index;
        float x, y;
    };
    const std::vector<Case> cases = {
        {{1450, 1450}, "imgPIECE", 1, 150, 150}, // a plain click: dropped on itself
        {{4150, 1450}, "imgPIECE", 2, 150, 150}, // on the other piece, above the board
        {{8300, 1300}, "lblSIDE", -1, 300, 300}, // off the board
    };
    for (const auto& c : cases) {
        form.drops.clear();
        dragTo(form, {1450, 1450}, c.release);
        ASSERT_EQ(form.drops.size(), 1U) << c.target;
        EXPECT_EQ(form.drops[0].target, c.target);
        EXPECT_EQ(form.drops[0].index, c.index);
        EXPECT_NEAR(form.drops[0].x, c.x, kPixel);
        EXPECT_NEAR(form.drops[0].y, c.y, kPixel);
    }
    // On the bare form nothing takes it.
    form.drops.clear();
    dragTo(form, {1450, 1450}, {300, 6000});
    EXPECT_TRUE(form.drops.empty());
    // A hidden piece is not under the pointer: the board beneath it takes the drop.
    form.control("imgPIECE", 2).setVisible(false);
    dragTo(form, {1450, 1450}, {4150, 1450});
    ASSERT_EQ(form.drops.size(), 1U);
    EXPECT_EQ(form.drops[0].target, "picBOARD");
}

TEST_F(DragTest, TheOutlineFollowsThePointerKeepingTheGrabOffset) {
    press(form, {1450, 1450});
    ASSERT_EQ(window().dragged(), &form.control("imgPIECE", 1));
    EXPECT_EQ(window().dragOutline(), QRectF(1300, 1300, 900, 600));
    moveTo({2950, 2050});
    const QRectF outline = window().dragOutline();
    EXPECT_NEAR(outline.left(), 2800, kPixel);
    EXPECT_NEAR(outline.top(), 1900, kPixel);
    EXPECT_EQ(outline.size(), QSizeF(900, 600));
    // The outline is painted where it stands, the piece where it was.
    form.refresh();
    const QImage shot = form.window()->grab().toImage();
    const QPoint outlineCorner = devicePoint(form, outline.topLeft()) + QPoint(1, 1);
    EXPECT_EQ(QColor(shot.pixel(outlineCorner)), QColor(40, 40, 40));
    release(form, {2950, 2050});
    EXPECT_TRUE(window().dragOutline().isNull());
    EXPECT_EQ(form.drops.size(), 1U);
}

TEST_F(DragTest, WithoutADragAPressAndReleaseIsAnOrdinaryClick) {
    form.dragOnPress = false;
    dragTo(form, {1450, 1450}, {1450, 1450}, 1);
    EXPECT_TRUE(form.drops.empty());
    EXPECT_EQ(form.ups, 1);
    EXPECT_EQ(form.clicks, 1);
}

} // namespace
} // namespace kk::test
