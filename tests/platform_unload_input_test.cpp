// A form unloaded between a press and its release, or in the middle of a drag, and loaded again: the
// window left from before handles nothing more, and the new window takes the release as one
// without a press, so no handler sees a control that has gone.
#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "support/GameTest.h"
#include "support/TestData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

namespace kk::test {
namespace {

FormLayout unloadLayout() {
    FormLayout l;
    l.controls.push_back(entry("picBOARD", ControlKind::PictureBox, 1000, 1000, 6000, 4000));
    l.controls.push_back(entry("imgPIECE", ControlKind::Image, 300, 300, 900, 600, "picBOARD", 1));
    l.controls.push_back(entry("lblSIDE", ControlKind::Label, 8000, 1000, 2000, 1000));
    return l;
}

struct UnloadForm final : Form {
    UnloadForm() : Form("frmUNLOAD", unloadLayout()) {
        onMouseDown("imgPIECE", [this](int i, const MouseArgs&) {
            control("imgPIECE", i).drag();
            if (reloadOnDown) reload();
        });
        onMouseDown("lblSIDE", [this](int, const MouseArgs&) {
            if (reloadOnDown) reload();
        });
        onMouseUp("lblSIDE", [this](int, const MouseArgs&) { heard.emplace_back("MouseUp"); });
        onClick("lblSIDE", [this](int) { heard.emplace_back("Click"); });
        onMouseUp("imgPIECE", [this](int, const MouseArgs&) { heard.emplace_back("MouseUp"); });
        onClick("imgPIECE", [this](int) { heard.emplace_back("Click"); });
        const auto drop = [this](int, Control&, float, float) { heard.emplace_back("DragDrop"); };
        onDragDrop("picBOARD", drop);
        onDragDrop("lblSIDE", drop);
    }
    // Unloaded and shown again: new controls, a new window.
    void reload() {
        unload();
        show();
    }
    bool reloadOnDown = false;
    std::vector<std::string> heard;
};

struct Case {
    const char* name;
    QPointF press;   // form twips
    QPointF release; // form twips
    bool inHandler;  // unloaded by the MouseDown handler itself, else by the test after the press
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class UnloadDuringInput : public GameTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        keeper.load(); // the program ends when its last form unloads
        form.show();
        processEvents();
    }
    void TearDown() override {
        form.unload();
        keeper.unload();
        GameTest::TearDown();
    }
    void send(QWidget* w, QEvent::Type type, QPointF twips, Qt::MouseButtons buttons) {
        const QPointF at(devicePoint(form, twips));
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    Form keeper{"frmKEEP", FormLayout{}};
    UnloadForm form;
};

TEST_P(UnloadDuringInput, NoHandlerSeesTheControlsThatWent) {
    const Case& c = GetParam();
    form.reloadOnDown = c.inHandler;
    const QPointer<QWidget> before = form.window();
    send(before, QEvent::MouseButtonPress, c.press, Qt::LeftButton);
    if (!c.inHandler) form.reload();
    ASSERT_TRUE(form.isLoaded());
    ASSERT_NE(form.window(), before.data()) << "a new window";
    ASSERT_FALSE(before.isNull()) << "the old window is deleted only when the event loop runs";

    // The rest of the gesture reaches the window it began in (Qt keeps sending to the window that
    // took the press), then the new one.
    send(before, QEvent::MouseMove, (c.press + c.release) / 2, Qt::LeftButton);
    send(before, QEvent::MouseButtonRelease, c.release, Qt::NoButton);
    send(form.window(), QEvent::MouseMove, c.release, Qt::LeftButton);
    send(form.window(), QEvent::MouseButtonRelease, c.release, Qt::NoButton);
    processEvents();
    EXPECT_TRUE(form.heard.empty()) << form.heard.front();
    EXPECT_EQ(dynamic_cast<FormWindow*>(form.window())->dragged(), nullptr);
    EXPECT_EQ(dynamic_cast<FormWindow*>(form.window())->pressed(), nullptr);

    // The form plays on as loaded afresh.
    form.reloadOnDown = false;
    click(form.control("lblSIDE"));
    EXPECT_EQ(form.heard, (std::vector<std::string>{"MouseUp", "Click"}));
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, UnloadDuringInput,
    ::testing::Values(Case{"press_unloaded_by_the_test", {9000, 1500}, {9000, 1500}, false},
                      Case{"press_unloaded_by_its_handler", {9000, 1500}, {9000, 1500}, true},
                      Case{"drag_unloaded_by_the_test", {1450, 1450}, {4000, 3000}, false},
                      Case{"drag_unloaded_by_its_handler", {1450, 1450}, {9000, 1500}, true}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

} // namespace
} // namespace kk::test
