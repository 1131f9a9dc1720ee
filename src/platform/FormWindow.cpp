#include "platform/FormWindow.h"

#include "platform/Control.h"
#include "platform/EndSignals.h"
#include "platform/Form.h"
#include "platform/Forms.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace kk {

namespace {

int buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int shiftOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

MouseArgs argsFor(const Control& c, const QMouseEvent& e, const Mapper& map, int button) {
    const QPointF local = map.toTwips(e.position()) - c.originInForm();
    return MouseArgs{button, shiftOf(e.modifiers()), static_cast<float>(local.x()),
                     static_cast<float>(local.y())};
}

// How long a shown window is waited for. A window system shows a new window within milliseconds;
// one that never does (minimised, on another desktop) must not hold the program.
constexpr int kExposeWaitMs = 2000;

bool isUserInput(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// While it lives, input events that are delivered anyway (posted ones: the window system's own
// input stays queued while events are processed without user input) are held back, and posted
// again in their order when it goes, ahead of anything posted meanwhile.
class HeldInput final : public QObject {
  public:
    HeldInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldInput() override {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto& [receiver, event] : held_)
            if (receiver) QCoreApplication::postEvent(receiver, event.release(), Qt::HighEventPriority);
    }
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (!isUserInput(e->type())) return false;
        held_.emplace_back(receiver, std::unique_ptr<QEvent>(e->clone()));
        return true;
    }

  private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

} // namespace

FormWindow::FormWindow(Form& form) : form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    // Pictures, labels and the form itself take no keyboard focus: a click on them leaves the
    // focus in the name box, so what the child types next still goes there.
    setFocusPolicy(Qt::NoFocus);
    Qt::WindowFlags flags = Qt::Window;
    if (!form.layout().titleBar) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowSystemMenuHint;
        if (form.layout().minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (form.layout().maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
}

void FormWindow::makeBackBufferAhead() {
    (void)winId(); // a window of its own, which has the back buffer
    QBackingStore* store = backingStore();
    if (store == nullptr) return;
    backBufferReady();
    store->resize(size());
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    if (image == nullptr || image->isNull()) return;
    uchar* bits = image->bits();
    const auto bytes = static_cast<std::size_t>(image->sizeInBytes());
    touching_ = std::async(std::launch::async, [bits, bytes] {
        const std::size_t page = 4096;
        for (std::size_t at = 0; at < bytes; at += page)
            bits[at] = 0; // the first paint covers the whole window
    });
}

void FormWindow::backBufferReady() {
    if (touching_.valid()) touching_.get();
}

void FormWindow::showFullScreenArea() {
    // Shown, the window system and Qt may change the buffer at any moment.
    backBufferReady();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) setGeometry(screen->availableGeometry());
    gaveUpExpose_ = false;
    // With a window manager this maximises; without one the geometry above already fills the screen.
    showMaximized();
    bringToTop();
}

void FormWindow::bringToTop() {
    // The headless platform has no stacking to change (and says so on every call).
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
}

void FormWindow::forget(const Control* c) {
    if (pressed_ == c) pressed_ = nullptr;
    if (dragged_ == c) {
        invalidate(dragOutline());
        dragged_ = nullptr;
    }
}

void FormWindow::beginDrag(Control& c) {
    invalidate(dragOutline());
    dragged_ = &c;
    dragGrab_ = pressTwips_ - c.originInForm();
    dragPointer_ = pressTwips_;
    invalidate(dragOutline());
}

QRectF FormWindow::dragOutline() const {
    const Control* c = dragged();
    if (c == nullptr) return {};
    return {dragPointer_ - dragGrab_, QSizeF(c->width(), c->height())};
}

void FormWindow::moveDragOutline(QPointF pointerTwips) {
    invalidate(dragOutline());
    dragPointer_ = pointerTwips;
    invalidate(dragOutline());
}

void FormWindow::invalidate(const QRectF& formTwips) {
    if (formTwips.isEmpty()) return;
    // A margin for antialiased edges and pictures placed on fractional pixels.
    const QRect r = mapper().toDevice(formTwips).toAlignedRect().adjusted(-2, -2, 2, 2) & rect();
    if (r.isEmpty()) return;
    changed_ += r;
    update(r);
}

void FormWindow::repaintChanged() {
    if (!changed_.isEmpty()) repaint(changed_);
}

void FormWindow::invalidateAll() {
    changed_ = QRegion(rect());
}

void FormWindow::setCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    if (covered) {
        // A window system may still show part of it (a window moved aside by the user): its
        // exposure uncovers it again.
        if (!watchingExposure_ && windowHandle() != nullptr) {
            windowHandle()->installEventFilter(this);
            watchingExposure_ = true;
        }
        setUpdatesEnabled(false);
        dropBackBuffer();
        // The pictures scaled for it go too (those of the window in front are made again at its
        // next paint, a blit from then on).
        forgetScaledPictures();
        return;
    }
    // Qt gives the buffer its full size again when it paints next, and then paints everything.
    setUpdatesEnabled(true);
    invalidateAll();
    if (isVisible()) repaintChanged();
}

void FormWindow::dropBackBuffer() {
    backBufferReady();
    if (QBackingStore* store = backingStore(); store != nullptr && store->size() != QSize(1, 1))
        store->resize(QSize(1, 1));
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window system shows part of it (Qt hands that to a window that is already exposed as a
    // paint event). The exposure may also be one that was on its way when the window was covered
    // again: looked at once the events of the moment are handled.
    if (covered_ && (event->type() == QEvent::Expose || event->type() == QEvent::Paint) &&
        watched == windowHandle())
        QTimer::singleShot(0, this, [this] {
            if (covered_ && isVisible() && !coveredByAnother()) setCovered(false);
        });
    return QWidget::eventFilter(watched, event);
}

bool FormWindow::coveredByAnother() const {
    const Form* front = Forms::instance().active();
    const QWidget* over = front != nullptr ? front->window() : nullptr;
    return over != nullptr && over != this && over->isVisible() && !over->isMinimized() &&
           over->frameGeometry().contains(frameGeometry());
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    frontChanged();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) frontChanged();
}

void FormWindow::frontChanged() {
    // The user moved, shrank or minimised the window in front through the window system: what
    // it no longer covers is shown.
    if (live() && Forms::instance().active() == &form_) Forms::instance().coverAllButFront();
}

void FormWindow::present() {
    if (!isVisible()) return;
    waitUntilExposed();
    // Painting a window hands its pixels to the window system at once (the backing store is
    // flushed); one not shown yet keeps them for its first expose.
    repaintChanged();
}

void FormWindow::waitUntilExposed() {
    const QPointer<QWindow> handle = windowHandle();
    if (handle == nullptr || handle->isExposed() || gaveUpExpose_) return;
    // The headless platform shows nothing anywhere: there is nothing to wait for.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    // A window that has just been mapped is shown by the window system some time later (a window
    // manager first frames and places it); until then whatever is painted is thrown away. Only the
    // window system's own events are handled meanwhile: no timer and no input.
    const HeldInput held;
    const QPointer<FormWindow> self(this);
    QElapsedTimer waited;
    waited.start();
    while (self && isVisible() && handle && !handle->isExposed() && waited.elapsed() < kExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        // An end signal ends the program from here, as from any other wait of the game.
        if (self && handle && !handle->isExposed() && waitForEndSignal(1)) endFromWait();
    }
    // Waited for once: every Refresh of a glide on a window that is not shown must not wait again.
    if (self && handle && !handle->isExposed()) gaveUpExpose_ = true;
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    form_.paint(p, mapper(), QRectF(event->rect()));
    if (dragged() != nullptr) {
        // The outline of the dragged control: a dark dotted frame two pixels wide.
        const double w = std::max(2.0, 2 * mapper().scale);
        QPen pen(QColor(40, 40, 40), w, Qt::DotLine);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(mapper().toDevice(dragOutline()).adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }
    changed_ -= event->region();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frontChanged();
    // Real child widgets (the text box) follow the scale.
    for (Control* c : form_.controls())
        if (c->kind() == ControlKind::TextBox) c->resized();
}

bool FormWindow::live() const {
    return form_.isLoaded() && form_.window() == this;
}

Control* FormWindow::hit(QPointF devicePos) const {
    return form_.controlAt(mapper().toTwips(devicePos));
}

void FormWindow::activateFromUser() {
    auto& forms = Forms::instance();
    if (forms.active() != &form_ && live()) forms.bringToFront(form_);
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    activateFromUser();
    if (!live()) return;
    Control* c = hit(e->position());
    pressed_ = c;
    pressTwips_ = mapper().toTwips(e->position());
    if (dragged() != nullptr) return; // a second button during a drag
    if (c == nullptr || !c->enabled()) return;
    form_.raiseMouseDown(*c, argsFor(*c, *e, mapper(), buttonOf(e->button())));
    if (!live()) return; // the handler unloaded the form, and `c` with it
    if (c->kind() == ControlKind::Button) update();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (!live()) return;
    if (Control* source = dragged()) {
        // The drag ends here: DragDrop on what lies under the pointer, and no MouseUp or Click.
        invalidate(dragOutline());
        dragged_ = nullptr;
        pressed_ = nullptr;
        afterDoubleClick_ = false;
        const QPointF at = mapper().toTwips(e->position());
        if (Control* target = form_.controlAt(at)) {
            const QPointF local = at - target->originInForm();
            form_.raiseDragDrop(*target, *source, static_cast<float>(local.x()),
                                static_cast<float>(local.y()));
        }
        return;
    }
    Control* c = pressed();
    pressed_ = nullptr;
    const bool afterDouble = afterDoubleClick_;
    afterDoubleClick_ = false;
    if (c == nullptr || !c->enabled()) return;
    const bool button = c->kind() == ControlKind::Button;
    form_.raiseMouseUp(*c, argsFor(*c, *e, mapper(), buttonOf(e->button())));
    if (!live()) return; // a handler may have unloaded the form
    if (button) update();
    // A click is a press and a release on the same control (buttons: left button only).
    if (!afterDouble && e->button() == Qt::LeftButton && hit(e->position()) == c && c->shown())
        form_.raiseClick(*c);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!live()) return;
    Control* c = hit(e->position());
    pressed_ = c;
    if (c == nullptr || !c->enabled()) return;
    // The second click of a double click is a double click, not another click; buttons take both
    // as clicks, as command buttons do.
    if (c->kind() == ControlKind::Button) return;
    afterDoubleClick_ = true;
    form_.raiseMouseDown(*c, argsFor(*c, *e, mapper(), buttonOf(e->button())));
    if (live() && e->button() == Qt::LeftButton) form_.raiseDblClick(*c);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!live()) return;
    if (dragged() != nullptr) {
        moveDragOutline(mapper().toTwips(e->position()));
        return;
    }
    Control* c = pressed() != nullptr ? pressed() : hit(e->position());
    if (c == nullptr || !c->enabled()) return;
    int button = 0;
    if (e->buttons() & Qt::LeftButton) button |= 1;
    if (e->buttons() & Qt::RightButton) button |= 2;
    form_.raiseMouseMove(*c, argsFor(*c, *e, mapper(), button));
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The form decides; its unload destroys this window.
    e->ignore();
    if (live()) form_.closeRequested();
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && isActiveWindow()) {
        // The user brought this window to the front through the window system.
        activateFromUser();
    }
    // Read before: handling the event may delete this window (a deferred delete).
    const bool updateRequest = e->type() == QEvent::UpdateRequest;
    const bool handled = QWidget::event(e);
    // A repaint asked for before the window was covered gives the buffer its size again.
    if (updateRequest && covered_) dropBackBuffer();
    return handled;
}

} // namespace kk
