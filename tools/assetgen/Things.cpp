/*
 * Paints the single objects: a computer mouse as in a photograph, a loudspeaker, a hammock, a play
 * tower and a stick. The first two and the tower are drawn in fixed design coordinates that a
 * transform maps onto the target; the hammock and the stick compute their points from the target
 * itself. Parts are painted from back to front, so the order of the blocks decides what covers
 * what. Each function saves the painter and restores it, and bad names are rejected before the
 * save.
 */
#include "Things.h"

#include "Error.h"
#include "Painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace kk::assetgen {

namespace {
const QColor kWood(0xC0, 0x84, 0x4E);
}

void drawMousePhoto(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    // Width and height are scaled separately, so the photograph fills the whole target and is
    // stretched if the target is not 211 to 165.
    p.scale(target.width() / 211.0, target.height() / 165.0);

    // Table top: a soft light background with a gentle fall-off, as in a photograph.
    QRadialGradient table(QPointF(90, 60), 190);
    table.setColorAt(0, QColor(0xF6, 0xF4, 0xF0));
    table.setColorAt(1, QColor(0xC9, 0xCB, 0xD0));
    p.fillRect(QRectF(0, 0, 211, 165), table);

    // The cable winding out of the top.
    QPainterPath cable(QPointF(112, 38));
    cable.cubicTo(QPointF(118, 14), QPointF(150, 26), QPointF(165, 8));
    cable.cubicTo(QPointF(172, 0), QPointF(180, -4), QPointF(190, -6));
    p.setPen(QPen(QColor(0x55, 0x58, 0x5E), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    // A thin light line, shifted up and left on the wide dark one, makes the cable look round and
    // lit from the same side as the body.
    p.setPen(QPen(QColor(0x8A, 0x8E, 0x95), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable.translated(-1, -1));

    // Soft shadow under the mouse, an elliptical fall-off.
    p.setPen(Qt::NoPen);
    // The circle and its gradient are squashed together to 82 by about 26, so the fall-off stays
    // even around the ellipse. The inner save keeps the squash away from the body.
    p.save();
    p.translate(114, 130);
    p.scale(1, 0.32);
    QRadialGradient shadow(QPointF(0, 0), 82);
    shadow.setColorAt(0, QColor(0, 0, 0, 85));
    shadow.setColorAt(0.6, QColor(0, 0, 0, 35));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 82, 82);
    p.restore();

    // The body, tilted a little, lit from the top left.
    p.translate(108, 88);
    p.rotate(-14);
    QPainterPath body;
    body.moveTo(0, -56);
    body.cubicTo(QPointF(34, -56), QPointF(44, -20), QPointF(42, 14));
    body.cubicTo(QPointF(40, 46), QPointF(22, 58), QPointF(0, 58));
    body.cubicTo(QPointF(-22, 58), QPointF(-40, 46), QPointF(-42, 14));
    body.cubicTo(QPointF(-44, -20), QPointF(-34, -56), QPointF(0, -56));
    QRadialGradient grey(QPointF(-16, -26), 90);
    grey.setColorAt(0, QColor(0xD8, 0xDA, 0xDE));
    grey.setColorAt(0.45, QColor(0xA4, 0xA8, 0xAF));
    grey.setColorAt(1, QColor(0x5E, 0x62, 0x69));
    p.setBrush(grey);
    p.setPen(QPen(QColor(0x4A, 0x4D, 0x53), 1.4));
    p.drawPath(body);
    // The two buttons: a parting line and a crease.
    p.setPen(QPen(QColor(0x55, 0x58, 0x5E), 1.6));
    p.drawLine(QPointF(0, -55), QPointF(0, -14));
    QPainterPath crease(QPointF(-38, -12));
    crease.cubicTo(QPointF(-20, -4), QPointF(20, -4), QPointF(38, -12));
    // The crease is an open path; with the grey brush still set, drawPath would fill the area
    // between its curve and its ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(crease);
    // The scroll wheel.
    QLinearGradient wheel(0, -44, 0, -26);
    wheel.setColorAt(0, QColor(0x9A, 0x9E, 0xA5));
    wheel.setColorAt(0.5, QColor(0x3C, 0x3F, 0x44));
    wheel.setColorAt(1, QColor(0x25, 0x27, 0x2B));
    p.setBrush(wheel);
    p.setPen(QPen(QColor(0x2A, 0x2C, 0x30), 1));
    // Painted after the parting line, so that the wheel hides the stretch of it between -45 and
    // -25.
    p.drawRoundedRect(QRectF(-4.5, -45, 9, 20), 4, 4);
    // A soft highlight.
    QRadialGradient shine(QPointF(-18, -30), 26);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(-18, -30), 24, 20);
    p.restore();
}

void drawLoudspeaker(QPainter& p, const QRectF& target) {
    const QRectF design(0, 0, 135, 115);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The last argument combines the fit with the transform already on the painter; without it the
    // caller's own transform would be replaced.
    p.setTransform(fitTransform(design, target, false, "center"), true);
    const QColor red(0xE5, 0x39, 0x35);
    QPainterPath cone;
    cone.moveTo(34, 40);
    cone.lineTo(66, 14);
    cone.quadTo(72, 12, 72, 20);
    cone.lineTo(72, 95);
    cone.quadTo(72, 103, 66, 101);
    cone.lineTo(34, 75);
    cone.closeSubpath();
    QLinearGradient g(34, 0, 72, 0);
    g.setColorAt(0, red.darker(115));
    g.setColorAt(1, red.lighter(118));
    fillAndOutline(p, cone, g, 3);
    QPainterPath box;
    // The box reaches to x = 38 and is painted after the cone, which begins at 34, so it hides the
    // cone's narrow end and no gap shows.
    box.addRoundedRect(QRectF(10, 38, 28, 39), 6, 6);
    fillAndOutline(p, box, red, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(QRectF(15, 43, 8, 14), 3, 3);
    const QColor wave(0x1E, 0x66, 0xD0);
    // Three arcs around (82, 57.5) with radii 16, 30 and 44, thinner towards the outside: 7, 6 and
    // 5. Qt counts arc angles in sixteenths of a degree, so each spans from -45 to 45 degrees and
    // opens to the right.
    for (int i = 0; i < 3; ++i) {
        const double r = 16 + i * 14.0;
        QPen pen(wave, 7 - i, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(82 - r, 57.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    p.restore();
}

// The back layer holds posts, ropes and the shaded inside of the cloth, the front layer the near
// side. Something painted between the two calls appears to lie in the hammock. Both layers derive
// their points from t, so they must be given the same rectangle to meet.
void drawHammock(QPainter& p, const QRectF& t, const QString& layer, const QColor& cloth) {
    if (layer != "back" && layer != "front")
        throw Error(QString("unknown hammock layer '%1' (back, front)").arg(layer));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Line width follows the height within limits: a height of 80 gives 2, while small and large
    // hammocks stop at 1.2 and 3.
    const double line = std::clamp(t.height() / 40.0, 1.2, 3.0);
    const double postW = std::max(4.0, t.width() * 0.045);
    const QPointF hookL(t.left() + postW * 0.9, t.top() + t.height() * 0.22);
    const QPointF hookR(t.right() - postW * 0.9, t.top() + t.height() * 0.22);
    const QPointF endL(t.left() + t.width() * 0.17, t.top() + t.height() * 0.45);
    const QPointF endR(t.right() - t.width() * 0.17, t.top() + t.height() * 0.45);
    const double sag = t.height() * 0.42;
    if (layer == "back") {
        for (double x : {t.left(), t.right() - postW}) {
            QPainterPath post;
            post.addRoundedRect(QRectF(x, t.top(), postW, t.height()), postW / 3, postW / 3);
            QLinearGradient g(x, 0, x + postW, 0);
            g.setColorAt(0, kWood.lighter(112));
            g.setColorAt(1, kWood.darker(115));
            fillAndOutline(p, post, g, line);
        }
        p.setPen(QPen(QColor(0x8A, 0x6A, 0x48), line));
        p.drawLine(hookL, endL);
        p.drawLine(hookR, endR);
        QPainterPath far(endL);
        far.quadTo(QPointF(t.center().x(), endL.y() + sag * 0.55), endR);
        p.setPen(inkPen(line));
        p.setBrush(cloth.darker(125));
        QPainterPath inside(endL);
        // A quadratic curve reaches only halfway to its control point. At a height of 100, with
        // sag 42 and the ends at 45, the inside spans from about 57 to 71 in the middle, and the
        // front cloth from about 65 to 75, so the two overlap.
        inside.quadTo(QPointF(t.center().x(), endL.y() + sag * 0.55), endR);
        inside.quadTo(QPointF(t.center().x(), endL.y() + sag * 1.25), endL);
        p.drawPath(inside);
    } else {
        QPainterPath front(endL);
        front.quadTo(QPointF(t.center().x(), endL.y() + sag * 0.95), endR);
        front.quadTo(QPointF(t.center().x(), endL.y() + sag * 1.45), endL);
        QLinearGradient g(0, endL.y(), 0, endL.y() + sag);
        g.setColorAt(0, cloth.lighter(110));
        g.setColorAt(1, cloth.darker(110));
        fillAndOutline(p, front, g, line);
        // White stripes on the cloth.
        p.save();
        // The stripes are drawn over the full height and trimmed to the cloth by the clip. The
        // inner save and restore drop the clip again.
        p.setClipPath(front);
        p.setPen(QPen(QColor(255, 255, 255, 170), std::max(1.5, t.width() / 60)));
        for (int i = 1; i < 6; ++i) {
            const double x = endL.x() + (endR.x() - endL.x()) * i / 6.0;
            p.drawLine(QPointF(x, t.top()), QPointF(x + t.width() * 0.02, t.bottom()));
        }
        p.restore();
    }
    p.restore();
}

// Builds the tower in a design of 189 by 341. Overlaps hide the joints: the pole ends at 70 behind
// the roof's tip at 62, and the posts begin at 100, inside the roof whose lower edge is at 106.
void drawTower(QPainter& p, const QRectF& target) {
    const QRectF design(0, 0, 189, 341);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(fitTransform(design, target, false, "bottom"), true);
    const double line = 2.4;
    // Flag on its pole.
    fillAndOutline(p, capsule(QPointF(95, 6), QPointF(95, 70), 4), QColor(0x9E, 0x9E, 0x9E), 1.6);
    QPainterPath flag(QPointF(97, 8));
    flag.quadTo(QPointF(118, 2), QPointF(136, 14));
    flag.quadTo(QPointF(118, 22), QPointF(97, 30));
    flag.closeSubpath();
    fillAndOutline(p, flag, QColor(0xE5, 0x39, 0x35), line);
    // Posts.
    for (double x : {34.0, 146.0}) {
        QPainterPath post;
        post.addRect(QRectF(x, 100, 10, 238));
        fillAndOutline(p, post, kWood, line);
    }
    // Roof.
    QPainterPath roof(QPointF(20, 106));
    roof.lineTo(95, 62);
    roof.lineTo(170, 106);
    roof.closeSubpath();
    fillAndOutline(p, roof, QColor(0x3C, 0x8D, 0xDA), line);
    // Platform with its railing.
    QPainterPath platform;
    platform.addRect(QRectF(26, 178, 136, 12));
    fillAndOutline(p, platform, kWood.darker(108), line);
    p.setPen(inkPen(line));
    // Six bars from x = 50 to 130. The limit of 146 is the inner edge of the right post, so no bar
    // is drawn on it.
    for (double x = 50; x < 146; x += 16)
        p.drawLine(QPointF(x, 140), QPointF(x, 178));
    QPainterPath rail;
    // Painted after the bars, whose upper ends at 140 lie within the rail's height of 136 to 142.
    rail.addRect(QRectF(34, 136, 122, 6));
    fillAndOutline(p, rail, kWood, line);
    // Climbing frame below the platform (a net of ropes).
    p.setPen(QPen(QColor(0xE0, 0x9A, 0x2E), 2.2));
    for (double x = 50; x < 146; x += 16)
        p.drawLine(QPointF(x, 190), QPointF(x, 336));
    for (double y = 206; y < 336; y += 18)
        p.drawLine(QPointF(44, y), QPointF(146, y));
    // Ladder leaning at the front left.
    p.setPen(inkPen(line));
    fillAndOutline(p, capsule(QPointF(4, 338), QPointF(28, 184), 5), kWood.lighter(110), 1.6);
    fillAndOutline(p, capsule(QPointF(24, 338), QPointF(46, 184), 5), kWood.lighter(110), 1.6);
    p.setPen(QPen(kWood.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    // Seven rungs, at 0.1 to 0.94 of the ladder's length. Both rails start at y = 338 and end at
    // 184, so points at the same fraction are level and the rungs follow the lean.
    for (double f = 0.1; f < 0.95; f += 0.14) {
        const QPointF a = QPointF(4, 338) + (QPointF(28, 184) - QPointF(4, 338)) * f;
        const QPointF b = QPointF(24, 338) + (QPointF(46, 184) - QPointF(24, 338)) * f;
        p.drawLine(a, b);
    }
    p.restore();
}

void drawStick(QPainter& p, const QRectF& t, const QString& direction, double width) {
    QPointF a, b;
    // Keeps the thickness of the stick inside the target: a width of 6 takes 4 off each side, so
    // the target must measure more than 8 both ways.
    const double inset = width / 2 + 1;
    const QRectF r = t.adjusted(inset, inset, -inset, -inset);
    if (direction == "up") {
        a = {r.center().x(), r.bottom()}, b = {r.center().x(), r.top()};
    } else if (direction == "across") {
        a = {r.left(), r.center().y()}, b = {r.right(), r.center().y()};
    } else if (direction == "rising") {
        a = r.bottomLeft(), b = r.topRight();
    } else if (direction == "falling") {
        a = r.topLeft(), b = r.bottomRight();
    } else {
        throw Error(QString("unknown stick direction '%1' (up, across, rising, falling)").arg(direction));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shading runs from a, the darker end, to b, so the order of the points chosen above
    // matters: an upright stick is darker at its foot, a falling one at its top left.
    QLinearGradient g(a, b);
    g.setColorAt(0, kWood.darker(105));
    g.setColorAt(1, kWood.lighter(112));
    fillAndOutline(p, capsule(a, b, width), g, std::max(1.2, width / 3.5));
    p.restore();
}

} // namespace kk::assetgen
