#include "platform/controls/Shape.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace kk {

namespace {
Shape::Kind kindFrom(const std::string& s) {
    if (s == "rectangle") return Shape::Kind::Rectangle;
    if (s == "square") return Shape::Kind::Square;
    if (s == "oval") return Shape::Kind::Oval;
    if (s == "circle") return Shape::Kind::Circle;
    if (s == "roundedRectangle") return Shape::Kind::RoundedRectangle;
    if (s == "roundedSquare") return Shape::Kind::RoundedSquare;
    throw std::runtime_error("unknown shape '" + s + "'");
}
} // namespace

Shape::Shape(Form& form, const ControlSpec& entry)
    : Control(form, entry), kind_(kindFrom(entry.shape)), borderColor_(entry.borderColor),
      borderWidth_(std::max(1, entry.borderWidth)), borderVisible_(entry.borderStyle != 0),
      fillColor_(entry.fillColor), fillSolid_(entry.fillSolid) {}

void Shape::setBorderColor(Color c) {
    borderColor_ = c;
    changed();
}
void Shape::setFillColor(Color c) {
    fillColor_ = c;
    changed();
}

float Shape::outlineOnly() const {
    // An unfilled rectangle draws its border inside its own edges (pixels of 15 twips); other kinds
    // draw curves or a centred square, which run through the inside.
    if (fillSolid_ || kind_ != Kind::Rectangle) return 0;
    return borderVisible_ ? static_cast<float>(borderWidth_) * 15.0F : 0.0F;
}

void Shape::paint(QPainter& p, const Mapper& map) const {
    QRectF r = deviceRect(map);
    // Squares and circles are centred in the control with the shorter side.
    if (kind_ == Kind::Square || kind_ == Kind::Circle || kind_ == Kind::RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const QPen pen = borderVisible_ ? QPen(toQColor(borderColor_), std::max(1.0, borderWidth_ * map.scale))
                                    : QPen(Qt::NoPen);
    const QBrush brush = fillSolid_ ? QBrush(toQColor(fillColor_)) : QBrush(Qt::NoBrush);
    if (kind_ == Kind::Rectangle || kind_ == Kind::Square) {
        draw(p, r, pen, brush);
        return;
    }
    // Antialiased curves cost a few hundred thousand instructions each to rasterise, and a row of
    // progress dots is a dozen of them on every repaint: a curved shape is drawn once into an image
    // of the whole pixels it touches (its fraction of a pixel kept) and blended from then on.
    const QRect area = r.toAlignedRect();
    if (area.isEmpty()) return;
    const qreal ratio = p.device() != nullptr ? p.device()->devicePixelRatio() : 1.0;
    if (!rendered_.matches(r, pen, brush, ratio)) {
        QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter ip(&image);
        ip.setRenderHints(p.renderHints());
        ip.translate(-QPointF(area.topLeft()));
        draw(ip, r, pen, brush);
        ip.end();
        rendered_ = {r, pen, brush, ratio, std::move(image)};
    }
    p.drawImage(area.topLeft(), rendered_.image);
}

void Shape::draw(QPainter& p, const QRectF& r, const QPen& pen, const QBrush& brush) const {
    // The border lies inside the control's edges.
    const double w = pen.style() == Qt::NoPen ? 0.0 : pen.widthF();
    const QRectF inner = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.save();
    p.setPen(pen);
    p.setBrush(brush);
    switch (kind_) {
    case Kind::Rectangle:
    case Kind::Square:
        p.drawRect(inner);
        break;
    case Kind::Oval:
    case Kind::Circle:
        p.drawEllipse(inner);
        break;
    case Kind::RoundedRectangle:
    case Kind::RoundedSquare: {
        const double radius = std::min(inner.width(), inner.height()) / 6.0;
        p.drawRoundedRect(inner, radius, radius);
        break;
    }
    }
    p.restore();
}

} // namespace kk
