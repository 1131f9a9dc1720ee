/*
 * Draws a child of any pose from simple filled shapes, all given in one small design box. A single
 * transform takes that box to the picture, and kidPoint uses the same one, so that a kite string
 * or spade meets the hand that was drawn. The parts are painted from back to front: limbs first,
 * then clothes, head, hair, cap and face.
 */
#include "BeachKids.h"

#include "Painting.h"

#include <QTransform>
#include <cmath>

namespace kk::assetgen {

namespace {

const QColor kSkin(0xFF, 0xDB, 0xB8);
const QColor kShoe(0xD9, 0x3A, 0x3A);
// Outlines in design units at scale 1; a bigger child gets a little less than its scale.
constexpr double kLine = 2.2;
const QPointF kHead(30, 25);

QTransform kidTransform(QPointF head, double scale, double degrees) {
    QTransform t;
    t.translate(head.x(), head.y());
    t.rotate(degrees);
    t.scale(scale, scale);
    t.translate(-kHead.x(), -kHead.y());
    return t;
}

// The limb runs straight to the joint and straight on, so a knee or elbow is a plain corner.
QPainterPath bentLimb(QPointF from, QPointF joint, QPointF to, double width) {
    QPainterPath line(from);
    line.lineTo(joint);
    line.lineTo(to);
    return strokeShape(line, width);
}

} // namespace

// Head, scale and degrees must be those given to drawBeachKid, or the held thing comes loose from
// the hand.
QPointF kidPoint(QPointF head, double scale, double degrees, QPointF design) {
    return kidTransform(head, scale, degrees).map(design);
}

void drawBeachKid(QPainter& p, QPointF head, double scale, double degrees, const KidLook& look,
                  const KidPose& pose) {
    // Callers go on drawing in picture pixels, so the transform set below may not outlast this
    // call.
    const SavedState keep(p);
    p.setRenderHint(QPainter::Antialiasing);
    // Combined with the transform already set, so the child also follows the fit of the whole
    // picture to its target.
    p.setTransform(kidTransform(head, scale, degrees), true);
    // The transform multiplies this width by the scale again, which leaves 2.2 times the root of
    // the scale: 2.8 pixels at scale 1.6, and 1.8 at 0.68. The scale must be above zero.
    const double line = kLine / std::sqrt(scale);

    // Legs and shoes.
    const QPointF hipL(25, 90), hipR(35, 90);
    // Both legs are united before the outline is drawn, so no ink crosses the place where they
    // overlap.
    fillAndOutline(
        p, bentLimb(hipL, pose.kneeL, pose.footL, 8).united(bentLimb(hipR, pose.kneeR, pose.footR, 8)), kSkin,
        line);
    for (const QPointF& foot : {pose.footL, pose.footR}) {
        QPainterPath shoe;
        // The toe points away from the body's middle line at x 30. The foot's place decides this,
        // not its left or right name: a foot at (48, 130) gets its shoe round (50, 131).
        shoe.addEllipse(foot + QPointF(foot.x() > 30 ? 2 : -2, 1), 6.5, 4);
        fillAndOutline(p, shoe, kShoe, 1.8);
    }

    // Arms behind the clothes, hands at the end.
    const QPointF shoulderL(21, 47), shoulderR(39, 47);
    fillAndOutline(p,
                   bentLimb(shoulderL, pose.elbowL, pose.handL, 7)
                       .united(bentLimb(shoulderR, pose.elbowR, pose.handR, 7)),
                   kSkin, line);
    QPainterPath hands;
    hands.addEllipse(pose.handL, 4.3, 4.3);
    hands.addEllipse(pose.handR, 4.3, 4.3);
    // Hands that overlap become one shape here; the path's odd-even filling would otherwise leave
    // a hole where they meet.
    fillAndOutline(p, hands.simplified(), kSkin, 1.8);

    if (look.girl) {
        QPainterPath dress(QPointF(21, 42));
        dress.lineTo(39, 42);
        dress.quadTo(QPointF(44, 60), QPointF(50, 92));
        dress.quadTo(QPointF(30, 97), QPointF(10, 92));
        dress.quadTo(QPointF(16, 60), QPointF(21, 42));
        fillAndOutline(p, dress, look.top, line);
        if (look.dots) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 210));
            for (QPointF dot :
                 {QPointF(26, 58), QPointF(35, 66), QPointF(24, 78), QPointF(40, 82), QPointF(31, 86)})
                p.drawEllipse(dot, 1.8, 1.8);
        }
    } else {
        QPainterPath shorts;
        shorts.addRoundedRect(QRectF(19, 72, 22, 20), 3, 3);
        fillAndOutline(p, shorts, look.shorts, line);
        p.setPen(inkPen(1.6));
        p.drawLine(QPointF(30, 80), QPointF(30, 92));
        QPainterPath shirt;
        shirt.addRoundedRect(QRectF(18, 41, 24, 36), 6, 6);
        // The shirt comes after the shorts and hides their top, from y 72 to 77.
        fillAndOutline(p, shirt, look.top, line);
    }

    // Head, hair (or a cap) and a face.
    if (look.girl) {
        QPainterPath tails;
        tails.addEllipse(kHead + QPointF(-16, 6), 6, 9);
        tails.addEllipse(kHead + QPointF(16, 6), 6, 9);
        fillAndOutline(p, tails.simplified(), look.hair, line);
    }
    QPainterPath face;
    face.addEllipse(kHead, 15, 16);
    fillAndOutline(p, face, kSkin, line);
    QPainterPath fringe(kHead + QPointF(-15.5, 2));
    fringe.cubicTo(kHead + QPointF(-16, -22), kHead + QPointF(16, -22), kHead + QPointF(15.5, 2));
    fringe.quadTo(kHead + QPointF(8, -8), kHead + QPointF(-2, -7));
    fringe.quadTo(kHead + QPointF(-10, -6), kHead + QPointF(-15.5, 2));
    fillAndOutline(p, fringe, look.hair, line);
    // A default QColor is not valid, so a look that sets no cap colour goes bareheaded. The cap
    // lies over the fringe and must follow it.
    if (look.cap.isValid()) {
        QPainterPath cap(kHead + QPointF(-15, -3));
        cap.cubicTo(kHead + QPointF(-15, -23), kHead + QPointF(15, -23), kHead + QPointF(15, -3));
        cap.lineTo(kHead + QPointF(27, -1)); // the peak, to the right
        cap.quadTo(kHead + QPointF(22, -7), kHead + QPointF(13, -8));
        cap.quadTo(kHead + QPointF(0, -9), kHead + QPointF(-15, -3));
        fillAndOutline(p, cap, look.cap, line);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(kHead + QPointF(-5.5, 2), 2.1, 2.6);
    p.drawEllipse(kHead + QPointF(5.5, 2), 2.1, 2.6);
    p.setBrush(QColor(255, 130, 140, 110));
    p.drawEllipse(kHead + QPointF(-9, 8), 3, 2);
    p.drawEllipse(kHead + QPointF(9, 8), 3, 2);
    p.setPen(inkPen(1.7));
    p.setBrush(Qt::NoBrush);
    if (look.surprised) {
        p.drawEllipse(kHead + QPointF(0, 10), 2.4, 3);
    } else {
        QPainterPath smile(kHead + QPointF(-5, 8));
        smile.quadTo(kHead + QPointF(0, 13), kHead + QPointF(5, 8));
        p.drawPath(smile);
    }
}

} // namespace kk::assetgen
