#include "platform/Form.h"

#include "platform/FormWindow.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Shape.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/Timer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <exception>

namespace kk {

namespace {

std::unique_ptr<Control> makeControl(Form& form, const ControlSpec& entry) {
    if (const auto* factory = Forms::instance().factoryFor(entry.kind)) return (*factory)(form, entry);
    switch (entry.kind) {
    case ControlKind::Frame:
        return std::make_unique<Frame>(form, entry);
    case ControlKind::Label:
        return std::make_unique<Label>(form, entry);
    case ControlKind::TextBox:
        return std::make_unique<TextBox>(form, entry);
    case ControlKind::Button:
        return std::make_unique<CommandButton>(form, entry);
    case ControlKind::Image:
        return std::make_unique<Image>(form, entry);
    case ControlKind::PictureBox:
        return std::make_unique<PictureBox>(form, entry);
    case ControlKind::Shape:
        return std::make_unique<Shape>(form, entry);
    case ControlKind::Timer:
        return std::make_unique<Timer>(form, entry);
    case ControlKind::TransPicture:
        break;
    }
    throw std::runtime_error(form.name() + ": no control kind registered for " + entry.name);
}

// Children of one container from the topmost down: windowed controls above windowless ones,
// within each group the earlier in the layout above the later.
std::vector<Control*> topFirst(std::vector<Control*> children) {
    std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
        if (a->windowed() != b->windowed()) return a->windowed();
        return a->layoutOrder() < b->layoutOrder();
    });
    return children;
}

Control* hitIn(const std::vector<Control*>& children, QPointF formTwips) {
    for (Control* c : topFirst(children)) {
        if (!c->visible() || c->kind() == ControlKind::Timer) continue;
        const QRectF r = c->rectInForm();
        if (!r.contains(formTwips)) continue;
        if (c->isContainer()) {
            if (Control* inner = hitIn(c->children(), formTwips)) return inner;
        }
        if (c->takesClickAt(formTwips - r.topLeft())) return c;
    }
    return nullptr;
}

// The whole pixels that visible opaque controls among these (frames, picture boxes, opaque pictures)
// paint over, whatever lies beneath them. What lies beneath need not be painted there: on a screen
// made of a frame holding a full-screen picture box, filling the same million pixels three times
// over was most of the cost of a repaint.
// The pixels that lie wholly inside a device rectangle.
QRect wholePixels(const QRectF& r) {
    const QPoint from(static_cast<int>(std::ceil(r.left())), static_cast<int>(std::ceil(r.top())));
    const QPoint to(static_cast<int>(std::floor(r.right())), static_cast<int>(std::floor(r.bottom())));
    if (to.x() <= from.x() || to.y() <= from.y()) return {};
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

QRegion coveredBy(const std::vector<Control*>& controls, const Mapper& map) {
    QRegion covered;
    for (const Control* c : controls) {
        if (c->visible() && c->opaque()) covered += wholePixels(map.toDevice(c->rectInForm()));
    }
    return covered;
}

// Paints the children that reach into `exposed` (device pixels; null: everywhere). A control
// outside it is left alone: what it shows there is unchanged, and with it what it holds.
void paintIn(QPainter& p, const Mapper& map, const std::vector<Control*>& children, const QRectF& exposed) {
    const auto order = topFirst(children);
    // Bottom first. (A reverse_view here does not compile with clang 14 on libstdc++ 12.)
    for (auto it = order.rbegin(); it != order.rend(); ++it) { // NOLINT(modernize-loop-convert)
        Control* c = *it;
        if (!c->visible() || c->kind() == ControlKind::Timer) continue;
        const QRectF device = map.toDevice(c->rectInForm());
        if (!exposed.isNull() && !device.adjusted(-2, -2, 2, 2).intersects(exposed)) continue;
        // Children are cut off at the edge of their container: they cover only what lies inside it.
        const QRegion covered =
            c->isContainer() ? coveredBy(c->children(), map) & wholePixels(device) : QRegion();
        if (covered.isEmpty()) {
            c->paint(p, map);
        } else {
            p.save();
            p.setClipRegion(QRegion(device.toAlignedRect()) - covered, Qt::IntersectClip);
            c->paint(p, map);
            p.restore();
        }
        c->notePainted();
        if (c->isContainer() && !c->children().empty()) {
            p.save();
            p.setClipRect(device, Qt::IntersectClip);
            paintIn(p, map, c->children(), exposed);
            p.restore();
        }
    }
}

} // namespace

Form::Form(std::string formName) : name_(std::move(formName)) {}

Form::Form(std::string formName, FormLayout layout)
    : name_(std::move(formName)), layout_(std::move(layout)), layoutRead_(true) {}

Form::~Form() = default;

std::string Form::key(const std::string& name, int index) {
    return name + "#" + std::to_string(index);
}

bool Form::isVisible() const {
    return window_ && window_->isVisible();
}

void Form::load() {
    if (loaded_ || loading_) return;
    if (Forms::instance().ended()) return;
    build();
    loading_ = true;
    guarded("Form_Load", [this] { Form_Load(); });
    loading_ = false;
}

void Form::prefetchPictures() const {
    // Only for the first form, the start page, whose first frame the child waits for at start-up:
    // later screens build fast enough, and decoding on many threads at once would leave each of
    // them a heap of its own, held on to for the rest of the game.
    if (!Forms::instance().loaded().empty()) return;
    // The window will fill the screen's available area: its scale says how dense a copy the
    // pictures shown at once need.
    double scale = 1.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        scale =
            Mapper::forWindow(QSizeF(screen->availableGeometry().size())).scale * screen->devicePixelRatio();
    std::vector<std::string> ids;
    std::vector<std::string> shown;
    for (const auto& entry : layout_.controls) {
        if (entry.picture.empty()) continue;
        ids.push_back(entry.picture);
        if (entry.visible) shown.push_back(entry.picture);
    }
    prefetchLayoutPictures(ids, shown, densityFor(scale));
}

void Form::build() {
    if (!layoutRead_) {
        layout_ = loadLayout(name_);
        layoutRead_ = true;
    }
    prefetchPictures();
    caption_ = layout_.caption;
    window_ = std::make_unique<FormWindow>(*this);
    window_->setWindowTitle(QString::fromStdString(caption_));
    // At the size it is shown at before its controls are made: the text box takes its font for
    // that size once, not first for a window that is never shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window_->setGeometry(screen->availableGeometry());
    if (Forms::instance().loaded().empty()) window_->makeBackBufferAhead();
    controls_.clear();
    byKey_.clear();
    widgetControls_.clear();
    int order = 0;
    for (const auto& entry : layout_.controls) {
        auto c = makeControl(*this, entry);
        c->layoutOrder_ = order++;
        byKey_[key(entry.name, entry.index)] = c.get();
        if (entry.kind == ControlKind::TextBox) widgetControls_.push_back(c.get());
        controls_.push_back(std::move(c));
    }
    // Containers may be listed after what they hold.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const auto& entry = layout_.controls[i];
        if (entry.container.empty()) continue;
        const auto it = byKey_.find(key(entry.container, entry.containerIndex));
        if (it == byKey_.end())
            throw std::runtime_error(name_ + ": " + entry.name + " lies in unknown container " +
                                     entry.container);
        controls_[i]->container_ = it->second;
        it->second->children_.push_back(controls_[i].get());
    }
    loaded_ = true;
    Forms::instance().loadedChanged(*this);
    for (auto& c : controls_)
        c->loaded();
}

void Form::destroy() {
    if (!loaded_) return;
    loaded_ = false;
    Forms::instance().loadedChanged(*this);
    // Its pixels stay on the screen until it is hidden, so its buffer can go before the form
    // beneath is painted again.
    if (window_) window_->setCovered(true);
    Forms::instance().remove(*this);
    if (window_) window_->hide();
    widgetControls_.clear();
    controls_.clear(); // stops timers, lets go of the text box widgets
    byKey_.clear();
    // With the controls go their pictures, and the copies scaled for the window.
    forgetScaledPictures();
    forgetUnusedLayoutPictures();
    // The window may be in the middle of its own event handler (a click that unloads the form):
    // let Qt delete it once that has returned.
    if (window_) window_.release()->deleteLater();
}

void Form::show() {
    if (Forms::instance().ended()) return;
    load();
    if (!loaded_) return;
    if (!window_->isVisible()) {
        // What is on the screen stays there until this window covers it: the window in front can
        // let go of its buffer first, so that two of them are never held at once.
        Forms::instance().coverFront();
        window_->setCovered(false);
        window_->showFullScreenArea();
        // On the screen before Form_Activate runs, which may block on a sound at once.
        window_->present();
    } else {
        // Painted whole before it is raised, when it was under another window; the window in
        // front lets go of its buffer first, as for a new window.
        if (Forms::instance().active() != this) Forms::instance().coverFront();
        window_->setCovered(false);
        window_->bringToTop();
        // What lay under other windows is painted by the next Refresh, as the rest.
        window_->invalidateAll();
    }
    if (!loaded_) return;
    Forms::instance().bringToFront(*this);
}

void Form::hide() {
    if (!loaded_) return;
    // The form that comes to the front is painted while this one still covers it.
    window_->setCovered(true);
    Forms::instance().uncoverBeneath(*this);
    window_->hide();
    Forms::instance().remove(*this);
}

void Form::unload() {
    if (!loaded_ || unloading_) return; // a form being unloaded is not unloaded twice
    unloading_ = true;
    int cancel = 0;
    guarded("Form_Unload", [this, &cancel] { Form_Unload(cancel); });
    unloading_ = false;
    if (cancel != 0 || !loaded_) return;
    destroy();
    if (Forms::instance().loaded().empty()) Forms::instance().endProgram();
}

void Form::closeRequested() {
    unload();
}

void Form::refresh() {
    if (loaded_ && window_->isVisible()) window_->present();
}

std::string Form::caption() {
    load();
    return caption_;
}

void Form::setCaption(const std::string& caption) {
    load();
    caption_ = caption;
    if (window_) window_->setWindowTitle(QString::fromStdString(caption));
}

Color Form::backColor() {
    return layoutRead_ ? layout_.backColor : (load(), layout_.backColor);
}

Control& Form::control(const std::string& name, int index) {
    load();
    const auto it = byKey_.find(key(name, index));
    if (it == byKey_.end())
        throw NoSuchControl(name_ + " has no control " + name +
                            (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
    return *it->second;
}

bool Form::hasControl(const std::string& name, int index) {
    load();
    return byKey_.count(key(name, index)) != 0;
}

Label& Form::label(const std::string& name, int index) {
    return as<Label>(name, index);
}
Image& Form::image(const std::string& name, int index) {
    return as<Image>(name, index);
}
Shape& Form::shape(const std::string& name, int index) {
    return as<Shape>(name, index);
}
Frame& Form::frame(const std::string& name, int index) {
    return as<Frame>(name, index);
}
PictureBox& Form::pictureBox(const std::string& name, int index) {
    return as<PictureBox>(name, index);
}
CommandButton& Form::button(const std::string& name, int index) {
    return as<CommandButton>(name, index);
}
TextBox& Form::textBox(const std::string& name, int index) {
    return as<TextBox>(name, index);
}
Timer& Form::timer(const std::string& name, int index) {
    return as<Timer>(name, index);
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    out.reserve(controls_.size());
    for (const auto& c : controls_)
        out.push_back(c.get());
    return out;
}

QWidget* Form::window() const {
    return window_.get();
}

void Form::setCovered(bool covered) {
    if (window_) window_->setCovered(covered);
}

bool Form::coveredByFront() const {
    return window_ && window_->coveredByAnother();
}

Control* Form::controlAt(QPointF formTwips) const {
    std::vector<Control*> roots;
    for (const auto& c : controls_)
        if (c->container() == nullptr) roots.push_back(c.get());
    return hitIn(roots, formTwips);
}

void Form::paint(QPainter& p, const Mapper& map, const QRectF& exposed) const {
    std::vector<Control*> roots;
    for (const auto& c : controls_)
        if (c->container() == nullptr) roots.push_back(c.get());
    const QRect area = exposed.isNull() ? p.viewport() : exposed.toAlignedRect();
    for (const QRect& r : QRegion(area) - coveredBy(roots, map))
        fillInBands(p, r, toQColor(layout_.backColor));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    paintIn(p, map, roots, exposed);
}

void Form::guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Forms::instance().reportFault(name_ + "." + what + ": " + e.what());
    }
}

namespace {
template <class Map> auto* find(Map& m, const std::string& name) {
    const auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}
} // namespace

void Form::syncWidgets() {
    for (Control* c : widgetControls_)
        c->syncWidget();
}

bool Form::hasClickHandler(const Control& c) const {
    return clicks_.count(c.name()) != 0;
}

bool Form::hasMouseDownHandler(const Control& c) const {
    return mouseDowns_.count(c.name()) != 0;
}

void Form::raiseClick(Control& c) {
    if (auto* h = find(clicks_, c.name())) guarded("Click", [&] { (*h)(c.index()); });
}
void Form::raiseDblClick(Control& c) {
    if (auto* h = find(dblClicks_, c.name())) guarded("DblClick", [&] { (*h)(c.index()); });
}
void Form::raiseMouseDown(Control& c, const MouseArgs& a) {
    if (auto* h = find(mouseDowns_, c.name())) guarded("MouseDown", [&] { (*h)(c.index(), a); });
}
void Form::raiseMouseUp(Control& c, const MouseArgs& a) {
    if (auto* h = find(mouseUps_, c.name())) guarded("MouseUp", [&] { (*h)(c.index(), a); });
}
void Form::raiseMouseMove(Control& c, const MouseArgs& a) {
    if (auto* h = find(mouseMoves_, c.name())) guarded("MouseMove", [&] { (*h)(c.index(), a); });
}
void Form::raiseKeyPress(Control& c, int& keyAscii) {
    if (auto* h = find(keyPresses_, c.name())) guarded("KeyPress", [&] { (*h)(c.index(), keyAscii); });
}
void Form::raiseTimer(Control& c) {
    if (auto* h = find(timers_, c.name())) guarded("Timer", [&] { (*h)(); });
}
void Form::raiseDragDrop(Control& target, Control& source, float x, float y) {
    if (auto* h = find(dragDrops_, target.name()))
        guarded("DragDrop", [&] { (*h)(target.index(), source, x, y); });
}
void Form::raiseActivate() {
    if (loaded_) guarded("Form_Activate", [this] { Form_Activate(); });
}

} // namespace kk
