/*
 * Dresses a child and seats a dog at a laid table by painting in layers: the finished figure comes
 * first, then clothes or table over it, so the order of the calls decides what is hidden. Clothes
 * use fixed coordinates in the child's design box and reach the target through one transform,
 * while the table scene is measured in fractions of its target. Unknown words for dress, trousers
 * or cutlery throw an Error.
 */
#include "Outfits.h"

#include "Children.h"
#include "Dog.h"
#include "Error.h"
#include "Painting.h"

#include <QLinearGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kk::assetgen {

namespace {

// The design box and the body of the standing child as drawChild draws it, so that clothes laid
// over it fit.
const QRectF kChildDesign(-8, 0, 76, 142);
// Points in the design box, with y running down; the body's middle line is x = 30.
const QPointF kHipL(25, 90), kHipR(35, 90);
const QPointF kHead(30, 25);
constexpr double kLegLength = 42, kLegAngle = 3;

const QColor kDressPink(0xF2, 0x6D, 0x8F);
const QColor kPlainDress(0x9B, 0x7B, 0xE0);
const QColor kTrousers(0x5B, 0xAA, 0x5B);
const QColor kCap(0xE0, 0x3A, 0x3A);
const QColor kSteel(0xC9, 0xD0, 0xD8);
const QColor kWood(0xB8, 0x7A, 0x48);
const QColor kCloth(0xFF, 0xF4, 0xD6);

// The angle is measured from straight down, and the left leg leans to smaller x. From kHipL with
// length 35 the end is near (23.2, 125).
QPointF legEnd(QPointF hip, bool left, double length) {
    const double a = qDegreesToRadians(kLegAngle) * (left ? -1 : 1);
    return hip + QPointF(std::sin(a) * length, std::cos(a) * length);
}

// Symmetric about x = 30, from 18 wide at y = 42 to 40 wide at y = 92. The curved hem reaches down
// to 94.5 in the middle.
QPainterPath dressPath() {
    QPainterPath dress(QPointF(21, 42));
    dress.lineTo(39, 42);
    dress.quadTo(QPointF(44, 60), QPointF(50, 92));
    dress.quadTo(QPointF(30, 97), QPointF(10, 92));
    dress.quadTo(QPointF(16, 60), QPointF(21, 42));
    return dress;
}

void drawDress(QPainter& p, const QString& kind) {
    const QPainterPath dress = dressPath();
    const QColor base = kind == "plain" ? kPlainDress : kDressPink;
    QLinearGradient g(0, 42, 0, 95);
    g.setColorAt(0, base.lighter(110));
    g.setColorAt(1, base.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(dress);
    if (kind == "stripes") {
        p.save();
        // The stripes are plain rectangles wider than the dress, and the clip cuts them to its
        // shape.
        p.setClipPath(dress, Qt::IntersectClip);
        p.setBrush(QColor(255, 255, 255, 225));
        // Gives six stripes, at 49, 58, 67, 76, 85 and 94; the last shows only where the hem
        // curves below 94.
        for (double y = 49; y < 96; y += 9)
            p.drawRect(QRectF(5, y, 50, 4));
        p.restore();
    }
    // The outline comes last so that the stripes do not cover its inner half.
    p.setPen(inkPen(2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dress);
}

void drawLongTrousers(QPainter& p) {
    // The trouser legs stop 7 short of the full leg length, at 35.
    const double length = kLegLength - 7;
    // The legs start 4 above the hips, at y = 86, inside the top part that reaches down to 92. The
    // overlap lets the union become one shape with no line across it.
    QPainterPath legs = capsule(kHipL + QPointF(0, -4), legEnd(kHipL, true, length), 11)
                            .united(capsule(kHipR + QPointF(0, -4), legEnd(kHipR, false, length), 11));
    QPainterPath top;
    top.addRoundedRect(QRectF(19, 72, 22, 20), 3, 3);
    fillAndOutline(p, legs.united(top).simplified(), kTrousers, 2.2);
    // The union leaves no line between the legs near the top, so the seam is drawn separately.
    p.setPen(inkPen(1.6));
    p.drawLine(QPointF(30, 82), QPointF(30, 95));
}

void drawCap(QPainter& p) {
    // The curve peaks at y = 7, and the button below is centred at 8.5, just under that peak. The
    // brim runs from x = 32 to 54, past the crown's right edge at 45.5.
    QPainterPath crown(kHead + QPointF(-15.5, -3));
    crown.cubicTo(kHead + QPointF(-15, -23), kHead + QPointF(15, -23), kHead + QPointF(15.5, -3));
    crown.closeSubpath();
    QPainterPath brim;
    brim.addRoundedRect(QRectF(kHead.x() + 2, kHead.y() - 6, 22, 5), 2.5, 2.5);
    fillAndOutline(p, crown.united(brim).simplified(), kCap, 2.0);
    QPainterPath button;
    button.addEllipse(kHead + QPointF(0, -16.5), 2.2, 1.6);
    fillAndOutline(p, button, kCap.lighter(125), 1.2);
}

void drawFork(QPainter& p, const QRectF& r) {
    const double cx = r.center().x();
    const double w = r.width();
    QPainterPath fork = capsule(QPointF(cx, r.top() + r.height() * 0.38), QPointF(cx, r.bottom()), w * 0.28);
    QPainterPath head;
    head.addRoundedRect(QRectF(cx - w * 0.4, r.top() + r.height() * 0.28, w * 0.8, r.height() * 0.12), 2, 2);
    fork = fork.united(head);
    for (int i = 0; i < 4; ++i) {
        // The four prongs lie at about -0.34, -0.11, 0.11 and 0.34 of the width from the middle.
        // They end at 33% of the height, inside the crossbar that spans 28% to 40%, so all parts
        // join.
        const double x = cx - w * 0.34 + i * w * 0.226;
        fork = fork.united(
            capsule(QPointF(x, r.top() + w * 0.08), QPointF(x, r.top() + r.height() * 0.33), w * 0.13));
    }
    fillAndOutline(p, fork.simplified(), kSteel, 1.3);
}

void drawSpoon(QPainter& p, const QRectF& r) {
    const double cx = r.center().x();
    const double w = r.width();
    QPainterPath spoon = capsule(QPointF(cx, r.top() + r.height() * 0.3), QPointF(cx, r.bottom()), w * 0.28);
    QPainterPath bowl;
    bowl.addEllipse(QPointF(cx, r.top() + r.height() * 0.17), w * 0.42, r.height() * 0.17);
    fillAndOutline(p, spoon.united(bowl).simplified(), kSteel, 1.3);
}

void drawKnife(QPainter& p, const QRectF& r) {
    const double cx = r.center().x();
    const double w = r.width();
    QPainterPath blade(QPointF(cx - w * 0.2, r.top() + r.height() * 0.58));
    blade.lineTo(cx - w * 0.2, r.top() + r.height() * 0.12);
    blade.quadTo(QPointF(cx - w * 0.1, r.top()), QPointF(cx + w * 0.32, r.top() + r.height() * 0.06));
    blade.lineTo(cx + w * 0.2, r.top() + r.height() * 0.58);
    blade.closeSubpath();
    fillAndOutline(p, blade, kSteel, 1.3);
    QPainterPath handle;
    // Starts at 56% of the height, above the blade's end at 58%, and is painted later so that it
    // covers the blade's lower edge.
    handle.addRoundedRect(QRectF(cx - w * 0.24, r.top() + r.height() * 0.56, w * 0.48, r.height() * 0.44), 3,
                          3);
    fillAndOutline(p, handle, kWood, 1.3);
}

void drawCutlery(QPainter& p, const QString& kind, const QRectF& r) {
    if (kind == "fork")
        drawFork(p, r);
    else if (kind == "spoon")
        drawSpoon(p, r);
    else if (kind == "knife")
        drawKnife(p, r);
    else
        throw Error(QString("unknown cutlery '%1' (fork, spoon, knife)").arg(kind));
}

} // namespace

void drawDressedChild(QPainter& p, const QRectF& target, const Outfit& outfit) {
    const bool girl = outfit.who == "girl";
    // The words are checked before anything is painted, and only those that apply: a girl's
    // trousers and a boy's dress are ignored. A `who` other than "girl" takes the boy's branch.
    if (girl && outfit.dress != "dots" && outfit.dress != "stripes" && outfit.dress != "plain")
        throw Error(QString("unknown dress '%1' (dots, stripes, plain)").arg(outfit.dress));
    if (!girl && outfit.trousers != "short" && outfit.trousers != "long")
        throw Error(QString("unknown trousers '%1' (short, long)").arg(outfit.trousers));
    ChildLook look;
    look.who = outfit.who;
    drawChild(p, target, look);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // true combines this with the painter's present transform; replacing it would lose the scale
    // and position set by the caller.
    p.setTransform(fitTransform(kChildDesign, target, false), true);
    // "dots" and "short" add nothing, leaving the child as drawChild painted it.
    if (girl && outfit.dress != "dots") drawDress(p, outfit.dress);
    if (!girl && outfit.trousers == "long") drawLongTrousers(p);
    if (!girl && outfit.cap) drawCap(p);
    p.restore();
}

void drawDogAtTable(QPainter& p, const QRectF& target, const QStringList& cutlery) {
    if (cutlery.size() != 2) throw Error("a dog at table holds two pieces of cutlery");
    const double w = target.width(), h = target.height();
    // Turns fractions of the target into a rectangle: in a target of 200 by 100 at the origin,
    // (0.05, 0.1, 0.13, 0.56) gives 26 by 56 at (10, 10).
    const auto at = [&](double x, double y, double rw, double rh) {
        return QRectF(target.left() + x * w, target.top() + y * h, rw * w, rh * h);
    };
    // Tobbel stands behind the table; its cloth hides his legs.
    DogLook dog;
    drawDog(p, at(0.17, 0.0, 0.66, 0.8), dog, "bottom");

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The cutlery held up on either side of the plate, its lower end behind the table.
    drawCutlery(p, cutlery[0], at(0.05, 0.1, 0.13, 0.56));
    drawCutlery(p, cutlery[1], at(0.82, 0.1, 0.13, 0.56));
    QPainterPath legs;
    legs.addRect(at(0.1, 0.8, 0.05, 0.2));
    legs.addRect(at(0.85, 0.8, 0.05, 0.2));
    fillAndOutline(p, legs, kWood, 1.6);
    // The table top with its cloth hanging down in front.
    QPainterPath cloth;
    cloth.addRoundedRect(at(0.02, 0.6, 0.96, 0.26), 3, 3);
    fillAndOutline(p, cloth, kCloth, 1.8);
    // The line is 2.5% of the height but at least 1.5: 5 for a height of 200, 1.5 for a height of
    // 40.
    p.setPen(QPen(QColor(0xE0, 0x5A, 0x5A), std::max(1.5, h * 0.025)));
    p.drawLine(at(0.04, 0.8, 0.92, 0).topLeft(), at(0.04, 0.8, 0.92, 0).topRight());
    p.setPen(inkPen(1.4));
    p.drawLine(at(0.02, 0.66, 0.96, 0).topLeft(), at(0.02, 0.66, 0.96, 0).topRight());
    // The plate on the table, seen from the front.
    QPainterPath plate;
    // Reaches from 0.56 to 0.66, so it rises above the cloth's top at 0.6 and touches the edge
    // line at 0.66.
    plate.addEllipse(at(0.32, 0.56, 0.36, 0.1));
    fillAndOutline(p, plate, Qt::white, 1.5);
    QPainterPath rim;
    rim.addEllipse(at(0.39, 0.58, 0.22, 0.06));
    p.setPen(QPen(QColor(0x8C, 0xC8, 0xE8), 1.2));
    // Without this the path would also be filled with the current brush.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rim);
    p.restore();
}

} // namespace kk::assetgen
