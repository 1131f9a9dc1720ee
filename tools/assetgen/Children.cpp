/*
 * Draws one of two children as layered shapes in a fixed design space, which a single transform
 * then fits into the target rectangle. The pose name selects limb angles and a lean; limbEnd turns
 * those angles into hand and foot points, while the clothes and the head keep fixed coordinates.
 * Later shapes cover earlier ones, so the drawing order is the depth order: legs, arms, clothes,
 * pigtails, face, fringe.
 */
#include "Children.h"

#include "Error.h"
#include "Painting.h"

#include <QLinearGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kk::assetgen {

namespace {

const QColor kSkin(0xFF, 0xDB, 0xB8);
const QColor kGirlHair(0xC0, 0x62, 0x2F);
const QColor kBoyHair(0x6B, 0x42, 0x26);
const QColor kDress(0xF2, 0x6D, 0x8F);
const QColor kShirt(0x4A, 0x90, 0xE2);
const QColor kShorts(0x5B, 0xAA, 0x5B);
const QColor kShoe(0xD9, 0x3A, 0x3A);

// Angles in degrees from straight down; positive swings the limb away from the body's centre.
struct Limbs {
    double leftArm = 12, rightArm = 12, leftLeg = 3, rightLeg = 3;
    double lean = 0;
};

// The end point of a limb, with y growing downwards: 0 degrees hangs straight down, 90 is level
// and 180 points straight up. The sign flip for the left side lets equal angles give a symmetrical
// figure. An arm of length 30 at 150 degrees ends 15 outwards and about 26 above its shoulder.
QPointF limbEnd(QPointF from, double length, double degreesFromDown, bool leftSide) {
    const double a = qDegreesToRadians(degreesFromDown) * (leftSide ? -1 : 1);
    return from + QPointF(std::sin(a) * length, std::cos(a) * length);
}

} // namespace

void drawChild(QPainter& p, const QRectF& target, const ChildLook& look, const QString& align) {
    const bool girl = look.who == "girl";
    // Both name checks come before p.save(), so an error leaves the caller's painter as it was.
    if (!girl && look.who != "boy") throw Error(QString("unknown child '%1' (girl, boy)").arg(look.who));
    // The defaults are the stand pose, which is why "stand" has no branch of its own below and is
    // merely kept from the error.
    Limbs l;
    if (look.pose == "wave") {
        l.rightArm = 150, l.leftArm = 20;
    } else if (look.pose == "waveBoth") {
        l.rightArm = 145, l.leftArm = 145;
    } else if (look.pose == "run") {
        // The negative left angle swings that arm inwards across the body: its hand lands near x =
        // 38, where the clothes drawn later cover it.
        l.rightArm = 60, l.leftArm = -35, l.rightLeg = 28, l.leftLeg = 22, l.lean = 8;
    } else if (look.pose == "hold") {
        l.rightArm = 85, l.leftArm = -30, l.rightLeg = 26, l.leftLeg = 22, l.lean = 8;
    } else if (look.pose == "balance") {
        l.rightArm = 75, l.leftArm = 75, l.leftLeg = 8, l.rightLeg = 8;
    } else if (look.pose != "stand") {
        throw Error(
            QString("unknown child pose '%1' (stand, wave, waveBoth, run, hold, balance)").arg(look.pose));
    }
    // Its middle is x = 30, the figure's own centre line.
    const QRectF design(-8, 0, 76, 142);
    QRectF box = target;
    if (look.handAt) {
        const double s = std::min(target.width() / design.width(), target.height() / design.height());
        const double top = target.bottom() - design.height() * s;
        // The wanted hand height in design units. The shoulder is at y = 47 and the arm is 30
        // long, so the angle's cosine is (yd - 47) / 30; yd = 47 gives a level arm. The clamp
        // turns a point out of reach into an arm straight up or down, where acos would otherwise
        // return NaN.
        const double yd = (look.handAt->y() - top) / s;
        const double angle = std::acos(std::clamp((yd - 47) / 30, -1.0, 1.0));
        l.rightArm = qRadiansToDegrees(angle);
        // A lean would turn the hand away from the point worked out here.
        l.lean = 0;
        // Distance of the hand from the box's left edge: a level arm gives 39 + 30 + 8 = 77.
        // Mirrored, the same distance counts from the right edge. The 39, 47 and 30 must match
        // shoulderR and the arm length used for handR below.
        const double xd = 39 + 30 * std::sin(angle) - design.left();
        const double w = design.width() * s;
        const double left = look.facingLeft ? look.handAt->x() - w + xd * s : look.handAt->x() - xd * s;
        box = QRectF(left, top, w, design.height() * s);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Children run or hold out their hand to the viewer's right; mirrored for the left.
    p.setTransform(fitTransform(design, box, look.facingLeft, align), true);
    // Leans the figure about the ground point between its feet, so that the head moves most and
    // the feet hardly at all.
    p.translate(30, 140);
    p.rotate(l.lean);
    p.translate(-30, -140);
    const double line = 2.2;

    // Legs and shoes.
    const QPointF hipL(25, 90), hipR(35, 90);
    const QPointF footL = limbEnd(hipL, 42, l.leftLeg, true);
    const QPointF footR = limbEnd(hipR, 42, l.rightLeg, false);
    fillAndOutline(p, capsule(hipL, footL, 8).united(capsule(hipR, footR, 8)), kSkin, line);
    for (const QPointF& foot : {footL, footR}) {
        QPainterPath shoe;
        // Decided by where the foot is, so each shoe points away from the centre line.
        const bool outward = foot.x() > 30;
        shoe.addEllipse(foot + QPointF(outward ? 2 : -2, 1), 6.5, 4);
        fillAndOutline(p, shoe, kShoe, 1.8);
    }

    // Arms behind the clothes, hands at the end.
    const QPointF shoulderL(21, 47), shoulderR(39, 47);
    const QPointF handL = limbEnd(shoulderL, 30, l.leftArm, true);
    const QPointF handR = limbEnd(shoulderR, 30, l.rightArm, false);
    fillAndOutline(p, capsule(shoulderL, handL, 7).united(capsule(shoulderR, handR, 7)), kSkin, line);
    QPainterPath hands;
    hands.addEllipse(handL, 4.3, 4.3);
    hands.addEllipse(handR, 4.3, 4.3);
    // simplified() merges the two circles where they overlap; the path's default odd-even fill
    // would leave a gap there.
    fillAndOutline(p, hands.simplified(), kSkin, 1.8);

    // Clothes: a dress for Selinde, shirt and shorts for Korvan.
    if (girl) {
        QPainterPath dress(QPointF(21, 42));
        dress.lineTo(39, 42);
        dress.quadTo(QPointF(44, 60), QPointF(50, 92));
        dress.quadTo(QPointF(30, 97), QPointF(10, 92));
        dress.quadTo(QPointF(16, 60), QPointF(21, 42));
        QLinearGradient g(0, 42, 0, 95);
        g.setColorAt(0, kDress.lighter(110));
        g.setColorAt(1, kDress.darker(108));
        fillAndOutline(p, dress, g, line);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        for (QPointF dot :
             {QPointF(26, 58), QPointF(35, 66), QPointF(24, 78), QPointF(40, 82), QPointF(31, 86)})
            p.drawEllipse(dot, 1.8, 1.8);
    } else {
        // The shorts go first: the shirt reaches down to y = 77 and hides their top edge at 72.
        QPainterPath shorts;
        shorts.addRoundedRect(QRectF(19, 72, 22, 20), 3, 3);
        fillAndOutline(p, shorts, kShorts, line);
        p.setPen(inkPen(1.6));
        p.drawLine(QPointF(30, 80), QPointF(30, 92));
        QPainterPath shirt;
        shirt.addRoundedRect(QRectF(18, 41, 24, 36), 6, 6);
        QLinearGradient g(0, 41, 0, 77);
        g.setColorAt(0, kShirt.lighter(112));
        g.setColorAt(1, kShirt.darker(106));
        fillAndOutline(p, shirt, g, line);
        p.setPen(QPen(QColor(255, 255, 255, 180), 2.2));
        p.drawLine(QPointF(20, 58), QPointF(40, 58));
    }

    // Head, hair and a friendly face.
    const QPointF head(30, 25);
    const QColor hair = girl ? kGirlHair : kBoyHair;
    if (girl) {
        // Drawn before the face, which covers their inner edges.
        QPainterPath tails;
        tails.addEllipse(head + QPointF(-16, 6), 6, 9);
        tails.addEllipse(head + QPointF(16, 6), 6, 9);
        fillAndOutline(p, tails.simplified(), hair, line);
    }
    QPainterPath face;
    face.addEllipse(head, 15, 16);
    fillAndOutline(p, face, kSkin, line);
    QPainterPath fringe(head + QPointF(-15.5, 2));
    // The curve peaks 16 above the head's centre, level with the top of the face ellipse, so no
    // skin shows above the hair.
    fringe.cubicTo(head + QPointF(-16, -22), head + QPointF(16, -22), head + QPointF(15.5, 2));
    fringe.quadTo(head + QPointF(8, -8), head + QPointF(-2, -7));
    fringe.quadTo(head + QPointF(-10, -6), head + QPointF(-15.5, 2));
    fillAndOutline(p, fringe, hair, line);
    if (girl) {
        QPainterPath bow;
        bow.addEllipse(head + QPointF(11, -12), 4, 3);
        fillAndOutline(p, bow, QColor(0xFF, 0xE0, 0x4D), 1.4);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(head + QPointF(-5.5, 2), 2.1, 2.6);
    p.drawEllipse(head + QPointF(5.5, 2), 2.1, 2.6);
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(-4.8, 1.1), 0.8, 0.8);
    p.drawEllipse(head + QPointF(6.2, 1.1), 0.8, 0.8);
    p.setBrush(QColor(255, 130, 140, 110));
    p.drawEllipse(head + QPointF(-9, 8), 3, 2);
    p.drawEllipse(head + QPointF(9, 8), 3, 2);
    QPainterPath smile(head + QPointF(-5, 8));
    smile.quadTo(head + QPointF(0, 13), head + QPointF(5, 8));
    p.setPen(inkPen(1.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

} // namespace kk::assetgen
