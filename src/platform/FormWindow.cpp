#include "platform/FormWindow.h"

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Forms.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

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

void FormWindow::showFullScreenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) setGeometry(screen->availableGeometry());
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
    if (dragged_ == nullptr) return {};
    return {dragPointer_ - dragGrab_, QSizeF(dragged_->width(), dragged_->height())};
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

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    form_.paint(p, mapper(), QRectF(event->rect()));
    if (dragged_ != nullptr) {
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
    // Real child widgets (the text box) follow the scale.
    for (Control* c : form_.controls())
        if (c->kind() == ControlKind::TextBox) c->resized();
}

Control* FormWindow::hit(QPointF devicePos) const {
    return form_.controlAt(mapper().toTwips(devicePos));
}

void FormWindow::activateFromUser() {
    auto& forms = Forms::instance();
    if (forms.active() != &form_ && form_.isLoaded()) forms.bringToFront(form_);
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    activateFromUser();
    if (!form_.isLoaded()) return;
    Control* c = hit(e->position());
    pressed_ = c;
    pressTwips_ = mapper().toTwips(e->position());
    if (dragged_ != nullptr) return; // a second button during a drag
    if (c == nullptr || !c->enabled()) return;
    form_.raiseMouseDown(*c, argsFor(*c, *e, mapper(), buttonOf(e->button())));
    if (c->kind() == ControlKind::Button) update();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (!form_.isLoaded()) return;
    if (dragged_ != nullptr) {
        // The drag ends here: DragDrop on what lies under the pointer, and no MouseUp or Click.
        Control* source = dragged_;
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
    Control* c = pressed_;
    pressed_ = nullptr;
    const bool afterDouble = afterDoubleClick_;
    afterDoubleClick_ = false;
    if (c == nullptr || !c->enabled()) return;
    const bool button = c->kind() == ControlKind::Button;
    form_.raiseMouseUp(*c, argsFor(*c, *e, mapper(), buttonOf(e->button())));
    if (!form_.isLoaded()) return; // a handler may have unloaded the form
    if (button) update();
    // A click is a press and a release on the same control (buttons: left button only).
    if (!afterDouble && e->button() == Qt::LeftButton && hit(e->position()) == c && c->shown())
        form_.raiseClick(*c);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!form_.isLoaded()) return;
    Control* c = hit(e->position());
    pressed_ = c;
    if (c == nullptr || !c->enabled()) return;
    // The second click of a double click is a double click, not another click; buttons take both
    // as clicks, as command buttons do.
    if (c->kind() == ControlKind::Button) return;
    afterDoubleClick_ = true;
    form_.raiseMouseDown(*c, argsFor(*c, *e, mapper(), buttonOf(e->button())));
    if (form_.isLoaded() && e->button() == Qt::LeftButton) form_.raiseDblClick(*c);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!form_.isLoaded()) return;
    if (dragged_ != nullptr) {
        moveDragOutline(mapper().toTwips(e->position()));
        return;
    }
    Control* c = pressed_ != nullptr ? pressed_ : hit(e->position());
    if (c == nullptr || !c->enabled()) return;
    int button = 0;
    if (e->buttons() & Qt::LeftButton) button |= 1;
    if (e->buttons() & Qt::RightButton) button |= 2;
    form_.raiseMouseMove(*c, argsFor(*c, *e, mapper(), button));
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The form decides; its unload destroys this window.
    e->ignore();
    form_.closeRequested();
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && isActiveWindow()) {
        // The user brought this window to the front through the window system.
        activateFromUser();
    }
    return QWidget::event(e);
}

} // namespace kk
