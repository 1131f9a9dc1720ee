#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/Pictures.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace kk {

Control::Control(Form& form, const ControlSpec& entry)
    : form_(form), name_(entry.name), index_(entry.index), kind_(entry.kind),
      left_(static_cast<float>(entry.left)), top_(static_cast<float>(entry.top)),
      width_(static_cast<float>(entry.width)), height_(static_cast<float>(entry.height)),
      visible_(entry.visible), enabled_(entry.enabled), caption_(entry.caption),
      backColor_(entry.backColor.value_or(form.layout().backColor)), foreColor_(entry.foreColor),
      font_(entry.font) {}

std::string Control::displayName() const {
    return index_ >= 0 ? name_ + "(" + std::to_string(index_) + ")" : name_;
}

namespace {

// Schedules the repaint of what a control paints at `r`: the whole rectangle, or for a control that
// paints only an outline `outline` twips wide its four edges (a row frame moved from one row of
// pictures to the next repaints two thin frames, not the two rows inside them).
void invalidatePainted(FormWindow& w, const QRectF& r, float outline) {
    if (outline <= 0 || r.width() <= 4 * outline || r.height() <= 4 * outline) {
        w.invalidate(r);
        return;
    }
    const double o = outline;
    w.invalidate({r.left(), r.top(), r.width(), o});
    w.invalidate({r.left(), r.bottom() - o, r.width(), o});
    w.invalidate({r.left(), r.top(), o, r.height()});
    w.invalidate({r.right() - o, r.top(), o, r.height()});
}

} // namespace

void Control::changed() {
    if (auto* w = dynamic_cast<FormWindow*>(form_.window())) {
        invalidatePainted(*w, paintedInForm_, paintedOutline_);
        invalidatePainted(*w, rectInForm(), outlineOnly());
    }
    form_.syncWidgets();
}

void Control::drag() {
    if (auto* w = dynamic_cast<FormWindow*>(form_.window())) w->beginDrag(*this);
}

void Control::refresh() {
    form_.refresh();
}

void Control::setLeft(float v) {
    left_ = v;
    changed();
}
void Control::setTop(float v) {
    top_ = v;
    changed();
}
void Control::move(float left, float top) {
    left_ = left;
    top_ = top;
    changed();
}
void Control::move(float left, float top, float width, float height) {
    move(left, top);
    setSize(width, height);
}
void Control::setSize(float width, float height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    const bool real = width != width_ || height != height_;
    width_ = width;
    height_ = height;
    if (real) resized();
    changed();
}
void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}
bool Control::shown() const {
    for (const Control* c = this; c != nullptr; c = c->container())
        if (!c->visible()) return false;
    return true;
}
void Control::setEnabled(bool v) {
    enabled_ = v;
    changed();
}
void Control::setCaption(std::string text) {
    caption_ = std::move(text);
    changed();
}
void Control::setBackColor(Color c) {
    backColor_ = c;
    changed();
}
void Control::setForeColor(Color c) {
    foreColor_ = c;
    changed();
}
void Control::setPicture(const QImage& picture) {
    picture_ = picture;
    changed();
}

QPointF Control::originInForm() const {
    QPointF p(left_, top_);
    for (const Control* c = container_; c != nullptr; c = c->container())
        p += QPointF(c->left(), c->top());
    return p;
}

QRectF Control::rectInForm() const {
    return {originInForm(), QSizeF(width_, height_)};
}

bool Control::takesClickAt(QPointF /*local*/) const {
    return true;
}

namespace {

// Pictures scaled to the size they are drawn at, most recently drawn first.
struct ScaledPicture {
    qint64 key;
    QSize size;
    QRgb under;   // the colour it was composed over, or 0
    QImage image; // the picture itself (shared) where no scaling is needed
};
std::vector<ScaledPicture>& scaledPictures() {
    static std::vector<ScaledPicture> cache;
    return cache;
}

// Qt's raster painting hands a fill or blit of more than 95 lines to its thread pool in pieces and
// waits for them. For the pictures and areas of these screens the hand-over costs more than the
// threads save (a blit took two to four times as long as in bands, measured), and a repaint is made
// of dozens of them; so they are painted in bands of 64 lines, which Qt paints at once.
constexpr int kBand = 64;

// Blits the image with its top-left corner at `at` (rounded to whole pixels, as a blit is).
void blitInBands(QPainter& painter, QPointF at, const QImage& image) {
    const QPoint corner = at.toPoint();
    if (image.height() <= kBand) {
        painter.drawImage(corner, image);
        return;
    }
    for (int y = 0; y < image.height(); y += kBand)
        painter.drawImage(corner + QPoint(0, y), image,
                          QRect(0, y, image.width(), std::min(kBand, image.height() - y)));
}

} // namespace

void fillInBands(QPainter& painter, const QRectF& rect, const QColor& color) {
    // Band edges on whole lines: an opaque colour covers each line once, whatever the antialiasing.
    for (double y = rect.top(); y < rect.bottom();) {
        const double next = std::min(rect.bottom(), std::floor(y) + kBand);
        painter.fillRect(QRectF(rect.left(), y, rect.width(), next - y), color);
        y = next;
    }
}

void drawPicture(QPainter& painter, const QImage& picture, const QRectF& target, const DenserCopy& denser,
                 const QColor& under) {
    if (picture.isNull() || target.isEmpty()) return;
    // Scaled once per size and cached: a repaint only blits.
    const QSize size(std::max(1, static_cast<int>(std::lround(target.width()))),
                     std::max(1, static_cast<int>(std::lround(target.height()))));
    auto& cache = scaledPictures();
    const qint64 key = picture.cacheKey();
    const QRgb composedOver =
        under.isValid() && under.alpha() == 255 && picture.hasAlphaChannel() ? under.rgba() : 0;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->key == key && it->size == size && it->under == composedOver) {
            if (it != cache.begin()) std::rotate(cache.begin(), it, it + 1);
            blitInBands(painter, target.topLeft(), cache.front().image);
            return;
        }
    }
    // Enlarged, it is scaled down from the copy with at least as many pixels, when there is one:
    // sharp edges and lettering at any size of the screen.
    QImage from = picture;
    const double enlarged = std::max(static_cast<double>(size.width()) / picture.width(),
                                     static_cast<double>(size.height()) / picture.height());
    if (enlarged > 1.0) {
        const int density = densityFor(enlarged);
        QImage dense = denser ? denser(density) : denserPictureScaledTo(picture, density, size);
        if (dense.isNull() && !denser) dense = denserPicture(picture, density);
        if (!dense.isNull()) from = std::move(dense);
    }
    QImage scaled =
        from.size() == size ? from : from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (composedOver != 0) {
        // Composed once: every repaint is then a copy, not a fill of the colour and a blend. In
        // place, so that a scene is not held twice while it is composed.
        {
            QPainter composer(&scaled);
            composer.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            composer.fillRect(scaled.rect(), QColor::fromRgba(composedOver));
        }
        scaled.convertTo(QImage::Format_RGB32);
    }
    cache.insert(cache.begin(), ScaledPicture{key, size, composedOver, scaled});
    if (cache.size() > 400) cache.pop_back();
    blitInBands(painter, target.topLeft(), scaled);
}

void forgetScaledPictures() {
    scaledPictures().clear();
}

void drawSingleBorder(QPainter& painter, const QRectF& rect, double scale) {
    const double w = std::max(1.0, scale);
    QPen pen(Qt::black, w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    painter.restore();
}

void drawSunkenBorder(QPainter& painter, const QRectF& rect, double scale) {
    const double w = std::max(1.0, std::round(scale));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(128, 128, 128), w));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(QPen(QColor(255, 255, 255), w));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.restore();
}

} // namespace kk
