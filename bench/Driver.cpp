/*
 * Turns points on a form into synthetic Qt mouse and key events and pumps the event queue after
 * each, so a handler's follow-up work is done before the caller looks at the result. Clicks go
 * from twips through the window's mapper to a pixel, after the window has been given the benchmark
 * size. Virtual time moves only in idle(); settle() spends real time instead. The free functions
 * at the end let a script check which form its last action brought to the front.
 */
#include "Driver.h"

#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <cmath>
#include <stdexcept>

namespace kk::bench {

namespace {

// Floor rather than a plain cast, which rounds towards zero: -0.5 belongs to pixel -1, not 0.
QPoint pixel(QPointF p) {
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// Focus may sit in another form's window; keys then go to this form's window itself.
QWidget* keyTarget(Form& form) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == form.window() ? focus : form.window();
}

} // namespace

void Driver::processEvents() {
    // processEvents() alone leaves deleteLater() objects alive when no event loop is running, so
    // deferred deletions are sent explicitly, before the other events and again for those they
    // cause.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (clock_ != nullptr) clock_->deliverDue();
}

void Driver::idle(int ms) {
    // Time moves first, so that ticks falling due within these ms are delivered by this same call.
    // Without a virtual clock, ms has no effect.
    if (clock_ != nullptr) clock_->advance(ms);
    processEvents();
}

void Driver::settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        processEvents();
        QGuiApplication::sync();
        // Yields between rounds instead of spinning; at 5 ms a round, the default 150 ms allows at
        // most about 30.
        QThread::msleep(5);
    }
    processEvents();
    QGuiApplication::sync();
}

QWidget* Driver::sizedWindow(Form& form) {
    QWidget* w = form.window();
    if (w != nullptr && w->size() != kScreenSize) w->resize(kScreenSize);
    return w;
}

QPointF Driver::devicePoint(Form& form, QPointF formTwips) {
    auto* w = dynamic_cast<FormWindow*>(sizedWindow(form));
    // Also taken when the window is no FormWindow; the caller then gets the point (0, 0).
    if (w == nullptr) return {};
    return w->mapper().toDevice(formTwips);
}

void Driver::click(Control& c) {
    clickAt(c.form(), c.rectInForm().center());
}

void Driver::clickAt(Form& form, QPointF formTwips) {
    QWidget* w = sizedWindow(form);
    if (w == nullptr) return;
    const QPoint p = pixel(devicePoint(form, formTwips));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    // The press may have unloaded the form (and with it the window).
    if (form.window() != nullptr) QTest::mouseRelease(form.window(), Qt::LeftButton, Qt::NoModifier, p);
    processEvents();
}

void Driver::type(Form& form, const QString& text) {
    QTest::keyClicks(keyTarget(form), text);
    processEvents();
}

void Driver::pressEnter(Form& form) {
    QTest::keyClick(keyTarget(form), Qt::Key_Return);
    processEvents();
}

std::string frontName() {
    const Form* f = Forms::instance().active();
    return f != nullptr ? f->name() : std::string();
}

Form& expectFront(const char* expected) {
    Form* f = Forms::instance().active();
    if (f == nullptr || f->name() != expected)
        throw std::runtime_error(std::string("expected ") + expected + " in front, found " +
                                 (f != nullptr ? f->name() : std::string("nothing")));
    return *f;
}

} // namespace kk::bench
