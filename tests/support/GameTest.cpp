/*
 * Drives the game's forms through Qt mouse and key events and keeps each test apart from the one
 * before. SetUp puts the virtual clock and the recording player in place before forms are made,
 * and TearDown takes them away after the last window is gone. Input methods turn form twips into
 * window pixels with devicePoint, send the events and, postClick excepted, end in processEvents,
 * which also deletes closed windows and fires due timers. A handler may unload its own form, so
 * the window is looked up again between events.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "app/SharedState.h"
#include "app/frmSTART0001.h"
#include "platform/FormWindow.h"
#include "platform/Forms.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace kk::test {

void GameTest::SetUp() {
    setClock(&clock);
    setSoundPlayer(&sound);
    auto& forms = Forms::instance();
    forms.reset();
    resetSharedState();
    // Both handlers capture this fixture, so TearDown has to clear them before it is destroyed.
    forms.setEndAction([this] { programEnded = true; });
    forms.setFaultHandler([this](const std::string& what) {
        faults.push_back(what);
        ADD_FAILURE() << "handler fault: " << what;
    });
    installGameControls();
}

// The order matters: the forms go while the handlers still stand, processEvents then deletes their
// windows and still uses the clock, and only after that are the player and clock withdrawn.
void GameTest::TearDown() {
    auto& forms = Forms::instance();
    forms.reset();
    forms.setEndAction({});
    forms.setFaultHandler({});
    processEvents();
    setSoundPlayer(nullptr);
    setClock(nullptr);
}

Form* GameTest::front() const {
    return Forms::instance().active();
}

// Outside a running event loop, Qt's processEvents leaves deleteLater requests waiting, so they
// are sent explicitly: before, to drop windows closed earlier, and after, for those closed by the
// handlers just run. Timers come last.
void GameTest::processEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.deliverDue();
}

Form* GameTest::openAsChooserDoes(int sheet, int variant) {
    gSheet = static_cast<std::int16_t>(sheet);
    gVariant = static_cast<std::int16_t>(variant);
    openExercise(sheet, variant);
    processEvents();
    Form* screen = exerciseScreenFor(sheet, variant);
    EXPECT_NE(screen, nullptr) << "sheet " << sheet << ", variant " << variant;
    return screen;
}

QPoint GameTest::devicePoint(Form& form, QPointF formTwips) const {
    auto* w = dynamic_cast<FormWindow*>(form.window());
    if (w == nullptr) return {};
    // The mapper works from the window's size, so the resize has to come before the mapping.
    if (w->size() != windowSize) w->resize(windowSize);
    const QPointF p = w->mapper().toDevice(formTwips);
    // Floor picks the pixel that contains the point, left of the origin too: -0.5 becomes -1,
    // where a plain cast would give 0.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void GameTest::click(Control& c, QPointF offset) {
    const QRectF r = c.rectInForm();
    // A negative x, as in the default offset, means the centre; otherwise the offset counts from
    // the control's top left corner.
    const QPointF at = offset.x() < 0 ? r.center() : r.topLeft() + offset;
    clickAt(c.form(), at);
}

void GameTest::clickAt(Form& form, QPointF formTwips) {
    QWidget* w = form.window();
    ASSERT_NE(w, nullptr) << form.name() << " is not loaded";
    const QPoint p = devicePoint(form, formTwips);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    // The press may have unloaded the form; its window is then null and there is nothing left to
    // release on.
    if (form.window() != nullptr) QTest::mouseRelease(form.window(), Qt::LeftButton, Qt::NoModifier, p);
    processEvents();
}

void GameTest::doubleClick(Control& c) {
    Form& form = c.form();
    const QPoint p = devicePoint(form, c.rectInForm().center());
    // What a widget receives of a double click: a press and a release, then the second press as
    // a double-click event, and its release. A handler on the way may unload the form.
    QTest::mousePress(form.window(), Qt::LeftButton, Qt::NoModifier, p);
    if (form.window() != nullptr) QTest::mouseRelease(form.window(), Qt::LeftButton, Qt::NoModifier, p);
    if (form.window() != nullptr) QTest::mouseDClick(form.window(), Qt::LeftButton, Qt::NoModifier, p);
    if (form.window() != nullptr) QTest::mouseRelease(form.window(), Qt::LeftButton, Qt::NoModifier, p);
    processEvents();
}

void GameTest::press(Form& form, QPointF formTwips) {
    QTest::mousePress(form.window(), Qt::LeftButton, Qt::NoModifier, devicePoint(form, formTwips));
    processEvents();
}

void GameTest::release(Form& form, QPointF formTwips) {
    if (form.window() == nullptr) return;
    QTest::mouseRelease(form.window(), Qt::LeftButton, Qt::NoModifier, devicePoint(form, formTwips));
    processEvents();
}

void GameTest::dragTo(Form& form, QPointF from, QPointF to, int steps) {
    press(form, from);
    // With 4 steps from 0 to 1000 the moves land on 250, 500, 750 and 1000. The loop ends early
    // when a move handler unloads the form, and release then does nothing.
    for (int i = 1; i <= steps && form.window() != nullptr; ++i) {
        const QPointF at = from + (to - from) * (static_cast<double>(i) / steps);
        QMouseEvent move(QEvent::MouseMove, QPointF(devicePoint(form, at)),
                         form.window()->mapToGlobal(QPointF(devicePoint(form, at))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.window(), &move);
    }
    release(form, to);
}

void GameTest::type(Form& form, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    // Text goes to the focused widget, such as a text box, only if it belongs to this form's
    // window; focus left in another window must not catch it.
    QWidget* target = focus != nullptr && focus->window() == form.window() ? focus : form.window();
    QTest::keyClicks(target, text);
    processEvents();
}

void GameTest::pressEnter(Form& form) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr && focus->window() == form.window() ? focus : form.window();
    QTest::keyClick(target, Qt::Key_Return);
    processEvents();
}

void GameTest::postClick(Form& form, QPointF formTwips) {
    QWidget* w = form.window();
    const QPointF p(devicePoint(form, formTwips));
    const QPointF g = w->mapToGlobal(p);
    // The queue owns both events and nothing is processed here, so the click waits for the next
    // processEvents, even one made inside a running handler.
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace kk::test
