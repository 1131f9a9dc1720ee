/*
 * Turns colour text into QColor values and supplies the pen, path and transform helpers that
 * drawing code builds on. Shapes are made as paths first and painted through fillAndOutline, which
 * leaves its own pen and brush set on the painter.
 */
#include "Painting.h"

#include "Error.h"

#include <QPainterPathStroker>

namespace kk::assetgen {

QColor parseColor(const QString& text, const QString& where) {
    QColor c = QColor::fromString(text);
    if (!c.isValid()) throw Error(QString("%1: '%2' is not a colour").arg(where, text));
    return c;
}

QColor colorParam(const QJsonObject& o, const QString& key, const QColor& fallback, const QString& where) {
    const QJsonValue v = o.value(key);
    // A missing key or a non-string value gives the fallback, but a string that is no colour
    // throws.
    if (!v.isString()) return fallback;
    return parseColor(v.toString(), where + " (" + key + ")");
}

QPen inkPen(double width) {
    QPen pen(kInk, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void fillAndOutline(QPainter& p, const QPainterPath& path, const QBrush& fill, double lineWidth) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    if (lineWidth > 0) {
        p.setPen(inkPen(lineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

QPainterPath strokeShape(const QPainterPath& centreLine, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // A raw stroke can overlap itself at bends; merging it keeps inner edges from showing once it
    // is outlined.
    return stroker.createStroke(centreLine).simplified();
}

QPainterPath capsule(QPointF from, QPointF to, double width) {
    QPainterPath line(from);
    line.lineTo(to);
    return strokeShape(line, width);
}

QTransform fitTransform(const QRectF& design, const QRectF& target, bool mirror, const QString& align) {
    // The smaller ratio keeps the whole design inside: 100 x 50 into 200 x 200 gives min(2, 4) =
    // 2, so it covers 200 x 100.
    const double scale = std::min(target.width() / design.width(), target.height() / design.height());
    const double w = design.width() * scale;
    const double h = design.height() * scale;
    const double x = target.center().x() - w / 2;
    double y = target.bottom() - h;
    if (align == "center") y = target.center().y() - h / 2;
    if (align == "top") y = target.top();
    // Points pass through these calls in reverse order: design corner to 0, 0, then scale, mirror,
    // placement. Mirroring turns x into -x, and the shift by w brings it back into 0..w.
    QTransform t;
    t.translate(x, y);
    if (mirror) {
        t.translate(w, 0);
        t.scale(-1, 1);
    }
    t.scale(scale, scale);
    t.translate(-design.left(), -design.top());
    return t;
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

} // namespace kk::assetgen
