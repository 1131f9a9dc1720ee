/*
 * Draws the dog from the side, looking right, from a table of joint positions for each pose.
 * poseFor turns the look into a Pose in design units; drawDog fits that pose's box into the
 * target, merges the limbs and body into one silhouette, and then adds patch, collar, ear and face
 * on top. Positions on the head are offsets from its centre, turned with the snout, so a new pose
 * needs no face coordinates of its own. drawBone stands alone and also serves for the bone in the
 * mouth.
 */
#include "Dog.h"

#include "Error.h"
#include "Painting.h"

#include <QFont>
#include <QLinearGradient>
#include <QtMath>

namespace kk::assetgen {

namespace {

const QColor kTag(0xF2, 0xC2, 0x30);
const QColor kBone(0xFA, 0xF0, 0xDC);
const QColor kSign(0x2E, 0xC4, 0xB6);

// One pose in design units. The defaults suit the standing dog, and the other poses override what
// differs. Joints are absolute positions: bodyAngle turns the body ellipse and the patch but not
// the legs, neck or tail, so these have to be placed to match the tilt.
struct Pose {
    QPointF bodyCentre{52, 58};
    QSizeF bodyRadius{28, 17};
    QPointF neckFrom{70, 54};
    QPointF head{88, 28};
    double headRadius = 15;
    double snoutAngle = 0;  // degrees, 0 = straight ahead, positive = down
    // The legs have no useful default: a point left out stays at (0, 0), and the leg would stretch
    // to the corner. Every pose therefore sets all eight points.
    QPointF nearLegs[2][2]; // [front, back][hip, foot]
    QPointF farLegs[2][2];
    QPointF tailFrom{27, 52}, tailControl{12, 48}, tailTo{13, 31};
    double bodyAngle = 0;       // degrees the body is tilted (positive: the front raised)
    QPointF patchAt{-6, -14};   // the back patch, from the body's centre
    double earSwing = 0;        // degrees the ear swings back (running)
    QPointF earAnchor{-4, -10}; // where the ear hangs from, from the head's centre
    // The part of the design space that is fitted into the target; it also sets the range of the
    // fur's shading.
    QRectF box{2, 8, 118, 93};
};

// Builds the pose for a look, starting from the defaults. It throws on an unknown name, before
// drawDog has changed the painter.
Pose poseFor(const DogLook& look) {
    Pose p;
    const QString& n = look.pose;
    if (n == "stand" || n == "sign") {
        p.nearLegs[0][0] = {76, 62}, p.nearLegs[0][1] = {79, 96};
        p.nearLegs[1][0] = {34, 62}, p.nearLegs[1][1] = {31, 96};
        p.farLegs[0][0] = {67, 62}, p.farLegs[0][1] = {68, 95};
        p.farLegs[1][0] = {43, 62}, p.farLegs[1][1] = {42, 95};
        // The same dog as in "stand", with the box extended up and to the right to hold the board,
        // which ends at x = 166 and starts at y = -24. In the same target the dog itself may
        // therefore come out smaller.
        if (n == "sign") p.box = QRectF(2, -26, 166, 127);
    } else if (n == "run") {
        p.bodyCentre = {52, 54};
        p.neckFrom = {70, 50};
        p.head = {89, 26};
        p.nearLegs[0][0] = {74, 58}, p.nearLegs[0][1] = {98, 80};
        p.farLegs[0][0] = {68, 60}, p.farLegs[0][1] = {84, 91};
        p.nearLegs[1][0] = {34, 58}, p.nearLegs[1][1] = {10, 84};
        p.farLegs[1][0] = {42, 60}, p.farLegs[1][1] = {28, 92};
        p.tailFrom = {27, 50}, p.tailControl = {12, 44}, p.tailTo = {4, 36};
        p.earSwing = 28;
        p.box = QRectF(-4, 8, 124, 90);
    } else if (n == "sniff") {
        p.bodyCentre = {50, 56};
        p.neckFrom = {68, 56};
        p.head = {90, 76};
        p.headRadius = 14;
        p.snoutAngle = 38;
        p.earSwing = -30;
        p.earAnchor = {-9, -7};
        p.nearLegs[0][0] = {72, 62}, p.nearLegs[0][1] = {74, 97};
        p.nearLegs[1][0] = {32, 60}, p.nearLegs[1][1] = {27, 97};
        p.farLegs[0][0] = {64, 62}, p.farLegs[0][1] = {64, 96};
        p.farLegs[1][0] = {41, 62}, p.farLegs[1][1] = {38, 96};
        p.tailFrom = {25, 49}, p.tailControl = {12, 40}, p.tailTo = {16, 24};
        p.box = QRectF(4, 20, 118, 81);
    } else if (n == "lie") {
        p.bodyCentre = {54, 62};
        p.bodyRadius = {31, 14};
        p.neckFrom = {74, 58};
        p.head = {92, 42};
        p.patchAt = {-6, -11};
        p.nearLegs[0][0] = {76, 66}, p.nearLegs[0][1] = {94, 72};
        // Replaces just the near front leg, and the box stays the same, so the rest of the dog
        // neither moves nor changes size when the paw goes up. Other poses ignore pawUp.
        if (look.pawUp) p.nearLegs[0][0] = {66, 60}, p.nearLegs[0][1] = {63, 24};
        p.farLegs[0][0] = {70, 66}, p.farLegs[0][1] = {86, 74};
        p.nearLegs[1][0] = {34, 66}, p.nearLegs[1][1] = {20, 74};
        p.farLegs[1][0] = {40, 66}, p.farLegs[1][1] = {28, 76};
        p.tailFrom = {24, 60}, p.tailControl = {12, 64}, p.tailTo = {8, 78};
        p.box = QRectF(2, 18, 118, 64);
    } else if (n == "sit") {
        // Haunches on the ground, chest up, front legs straight.
        p.bodyCentre = {44, 68};
        p.bodyRadius = {24, 17};
        p.bodyAngle = 42;
        p.patchAt = {-8, -12};
        p.neckFrom = {58, 52};
        p.head = {68, 28};
        p.nearLegs[0][0] = {60, 62}, p.nearLegs[0][1] = {63, 97};
        p.farLegs[0][0] = {53, 64}, p.farLegs[0][1] = {54, 96};
        p.nearLegs[1][0] = {34, 80}, p.nearLegs[1][1] = {50, 96};
        p.farLegs[1][0] = {30, 82}, p.farLegs[1][1] = {42, 96};
        p.tailFrom = {24, 84}, p.tailControl = {10, 92}, p.tailTo = {6, 80};
        p.box = QRectF(1, 10, 94, 91);
    } else if (n == "upright") {
        // Walking on its hind legs: the body upright, front paws held out, one hind leg forward.
        p.bodyCentre = {48, 58};
        p.bodyRadius = {25, 14};
        p.bodyAngle = 78;
        p.patchAt = {-6, -10};
        p.neckFrom = {52, 38};
        p.head = {60, 20};
        p.nearLegs[0][0] = {56, 46}, p.nearLegs[0][1] = {76, 50};
        p.farLegs[0][0] = {52, 44}, p.farLegs[0][1] = {70, 40};
        p.nearLegs[1][0] = {50, 76}, p.nearLegs[1][1] = {62, 97};
        p.farLegs[1][0] = {44, 76}, p.farLegs[1][1] = {34, 96};
        p.tailFrom = {40, 78}, p.tailControl = {24, 80}, p.tailTo = {18, 66};
        p.box = QRectF(12, 3, 78, 98);
    } else if (n == "handstand") {
        // Standing on its front paws: the body upright, head low in front, hind legs in the air.
        p.bodyCentre = {50, 42};
        p.bodyRadius = {24, 14};
        p.bodyAngle = -84;
        // Positive y here, unlike in the other poses: tilting the front down by 84 degrees carries
        // the ellipse's upper side round to the right, so the patch must start on the lower side
        // to end up on the left, about 10.6 from the centre.
        p.patchAt = {-6, 10};
        p.neckFrom = {56, 60};
        p.head = {74, 66};
        p.headRadius = 14;
        p.snoutAngle = 20;
        p.nearLegs[0][0] = {54, 58}, p.nearLegs[0][1] = {56, 97};
        p.farLegs[0][0] = {47, 58}, p.farLegs[0][1] = {45, 96};
        p.nearLegs[1][0] = {52, 24}, p.nearLegs[1][1] = {64, 2};
        p.farLegs[1][0] = {46, 24}, p.farLegs[1][1] = {36, 3};
        p.tailFrom = {50, 20}, p.tailControl = {40, 8}, p.tailTo = {46, -4};
        p.box = QRectF(26, -8, 72, 109);
    } else {
        throw Error(
            QString("unknown dog pose '%1' (stand, run, sniff, lie, sit, upright, handstand, sign)").arg(n));
    }
    // Makes room for the bone. In "stand" its far end lies at x = 125, beyond the usual right edge
    // of 120 but inside 130.
    if (!look.carry.isEmpty()) p.box.setRight(p.box.right() + 10);
    return p;
}

// Turns v about the origin. With y pointing down, positive degrees turn clockwise on the screen,
// as QPainter::rotate does: (1, 0) turned by 90 becomes (0, 1), which is why a positive snoutAngle
// points down.
QPointF rotated(QPointF v, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

} // namespace

// Draws a bone whose tips lie exactly at a and b, apart from the outline. The two points must be
// more than 1.2 times the thickness apart, or no length is left for the shaft. It uses whatever
// antialiasing the caller has set.
void drawBone(QPainter& p, QPointF a, QPointF b, double thickness, double lineWidth, bool bitten) {
    const QLineF axis(a, b);
    const double length = axis.length();
    p.save();
    p.translate(a);
    // QLineF measures angles counter-clockwise and QPainter turns clockwise, hence the minus. From
    // here on the bone lies along the x axis from 0 to length.
    p.rotate(-axis.angle());
    // Each end is a pair of circles set one radius in from the tip. For a thickness of 4.5 the
    // radius is 2.7 and the offset 2.25, so the ends are 9.9 tall.
    const double knob = thickness * 0.6;
    const double spread = thickness * 0.5;
    QPainterPath bone;
    bone.addRoundedRect(QRectF(knob, -thickness / 2, length - 2 * knob, thickness), thickness * 0.2,
                        thickness * 0.2);
    for (double x : {knob, length - knob})
        for (double y : {-spread, spread}) {
            QPainterPath k;
            k.addEllipse(QPointF(x, y), knob, knob);
            bone = bone.united(k);
        }
    if (bitten) {
        QPainterPath bite;
        // Three bites side by side along one edge, the first centred 36 percent of the way from a.
        // That edge is the upper one when b lies to the right of a, so swapping the points moves
        // the bites to the other side.
        const double r = thickness * 0.55;
        for (int i = 0; i < 3; ++i)
            bite.addEllipse(QPointF(length * 0.36 + i * r * 1.35, -thickness / 2 - r * 0.05), r, r);
        bone = bone.subtracted(bite);
    }
    QLinearGradient shade(0, -knob - spread, 0, knob + spread);
    shade.setColorAt(0, kBone.lighter(104));
    shade.setColorAt(1, kBone.darker(110));
    fillAndOutline(p, bone, shade, lineWidth);
    p.restore();
}

// Paints from back to front, and the order matters: fur, patch, then outline, so that the patch
// cannot cover the line; collar, ear and face follow, and things held in the mouth come last.
void drawDog(QPainter& painter, const QRectF& target, const DogLook& look, const QString& align) {
    const Pose pose = poseFor(look);
    if (!look.carry.isEmpty() && look.carry != "bone" && look.carry != "thickBone")
        throw Error(QString("unknown thing for the dog to carry '%1' (bone, thickBone)").arg(look.carry));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(fitTransform(pose.box, target, look.facingLeft, align), true);
    const double line = 2.2;

    const QColor furShade = look.fur.darker(112);
    const QColor farFur = look.fur.darker(106);

    // Far legs first, a little greyer, behind the body.
    QPainterPath farLegs;
    for (const auto& leg : pose.farLegs)
        farLegs = farLegs.united(capsule(leg[0], leg[1], 10));
    fillAndOutline(painter, farLegs, farFur, line);

    // Tail, body, neck, head and near legs as one silhouette, so the outline runs round it cleanly.
    QPainterPath tailLine(pose.tailFrom);
    tailLine.quadTo(pose.tailControl, pose.tailTo);
    QPainterPath body;
    body.addEllipse(pose.bodyCentre, pose.bodyRadius.width(), pose.bodyRadius.height());
    // Turns the ellipse about its own centre. The operations apply to the path from the last to
    // the first: centre to origin, turn, and back. The angle is negated because a positive
    // bodyAngle raises the front.
    body = QTransform()
               .translate(pose.bodyCentre.x(), pose.bodyCentre.y())
               .rotate(-pose.bodyAngle)
               .translate(-pose.bodyCentre.x(), -pose.bodyCentre.y())
               .map(body);
    body = body.united(strokeShape(tailLine, 7));
    body = body.united(capsule(pose.neckFrom, pose.head, 21));
    QPainterPath head;
    head.addEllipse(pose.head, pose.headRadius, pose.headRadius);
    // The snout's centre swings round the head, and the ellipse is then turned by the same angle
    // about itself, so it keeps pointing away from the head.
    const QPointF snoutCentre = pose.head + rotated({13, 4}, pose.snoutAngle);
    QPainterPath snout;
    snout.addEllipse(snoutCentre, 11, 8.5);
    snout = QTransform()
                .translate(snoutCentre.x(), snoutCentre.y())
                .rotate(pose.snoutAngle)
                .translate(-snoutCentre.x(), -snoutCentre.y())
                .map(snout);
    body = body.united(head).united(snout);
    for (const auto& leg : pose.nearLegs)
        body = body.united(capsule(leg[0], leg[1], 11));
    body = body.simplified();

    // The fur keeps its plain colour down to 55 percent of the box and darkens below that. For
    // "stand" the change starts at about y = 59; the taller box of "sign" brings it up to about
    // 44.
    QLinearGradient shade(0, pose.box.top(), 0, pose.box.bottom());
    shade.setColorAt(0.0, look.fur);
    shade.setColorAt(0.55, look.fur);
    shade.setColorAt(1.0, furShade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(body);

    // The brown patch on the back, inside the silhouette.
    painter.save();
    // The clip keeps the patch inside the fur where it would cross the edge of the back. The inner
    // save and restore remove it again before the outline is drawn.
    painter.setClipPath(body);
    painter.setBrush(look.patch);
    // Turned by the same angle as the body so that it stays on the back: in "upright" the offset
    // (-6, -10) becomes about (-11, 4), to the left of the centre.
    painter.drawEllipse(pose.bodyCentre + rotated(pose.patchAt, -pose.bodyAngle), 11, 8);
    painter.restore();

    painter.setPen(inkPen(line));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);

    // Collar round the neck, across the neck's direction.
    const QLineF neck(pose.neckFrom, pose.head);
    const QPointF mid = neck.pointAt(0.52);
    // A unit vector along the neck, turned a quarter and stretched to 11.5, so the collar's ends
    // lie 23 apart, a little more than the 21 given for the neck. neckFrom and head must differ,
    // or this divides by zero.
    const QPointF across = rotated(QPointF(neck.dx(), neck.dy()) / neck.length(), 90) * 11.5;
    fillAndOutline(painter, capsule(mid - across, mid + across, 6), look.collar, 1.6);
    QPainterPath tag;
    // With the head raised, the plus end of the collar is at the throat, and the tag hangs 4 below
    // it. In "sniff" the tag sits near the collar's middle instead.
    tag.addEllipse(mid + across * (look.pose == "sniff" ? 0.2 : 1.0) + QPointF(0, 4), 3.2, 3.2);
    fillAndOutline(painter, tag, kTag, 1.3);

    // Ear: a floppy teardrop hanging from the back of the head.
    painter.save();
    painter.translate(pose.head + pose.earAnchor);
    // The ear follows half of the snout's turn in addition to its own swing. In "sniff" that gives
    // -30 + 19 = -11 degrees.
    painter.rotate(pose.earSwing + pose.snoutAngle * 0.5);
    painter.scale(0.85, 0.85);
    QPainterPath ear(QPointF(0, 0));
    ear.cubicTo(QPointF(-12, 2), QPointF(-13, 20), QPointF(-6, 25));
    ear.cubicTo(QPointF(-1, 28), QPointF(5, 14), QPointF(6, 3));
    ear.closeSubpath();
    fillAndOutline(painter, ear, look.patch, 1.8);
    painter.restore();

    // Face: eye with a glint, nose, smile, a touch of pink on the cheek.
    const QPointF eye = pose.head + rotated({4, -3}, pose.snoutAngle * 0.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 150, 160, 90));
    painter.drawEllipse(pose.head + rotated({7, 6}, pose.snoutAngle), 3.4, 2.6);
    painter.setBrush(kInk);
    painter.drawEllipse(eye, 2.8, 3.2);
    painter.setBrush(Qt::white);
    painter.drawEllipse(eye + QPointF(0.9, -1.1), 1.0, 1.0);
    // The snout ends 13 + 11 = 24 ahead of the head's centre, so at 23.5 the nose sits on its tip.
    const QPointF noseAt = pose.head + rotated({23.5, 0.5}, pose.snoutAngle);
    painter.setBrush(kInk);
    painter.drawEllipse(noseAt, 3.8, 3.1);
    painter.setBrush(Qt::white);
    painter.drawEllipse(noseAt + QPointF(-1, -1.2), 1.1, 0.8);
    QPainterPath smile(pose.head + rotated({22, 8}, pose.snoutAngle));
    smile.quadTo(pose.head + rotated({17, 12.5}, pose.snoutAngle),
                 pose.head + rotated({11, 9}, pose.snoutAngle));
    painter.setPen(inkPen(1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);

    const QPointF mouth = pose.head + rotated({18, 10}, pose.snoutAngle);
    if (look.carry == "bone" || look.carry == "thickBone") {
        // Held crosswise in the mouth, below the nose, sticking out in front.
        const bool thick = look.carry == "thickBone";
        const QPointF along = rotated({1, 0}, pose.snoutAngle);
        const QPointF at = mouth + rotated({2, thick ? 4 : 2.5}, pose.snoutAngle);
        // The bone is 26 long, with 9 behind the holding point and 17 in front. The thick one is
        // held a little lower, as its ends are taller.
        drawBone(painter, at - along * 9, at + along * 17, thick ? 9 : 4.5, 1.5);
    }

    if (look.pose == "sign") {
        // A stick held in the mouth, the turquoise sign on top.
        const QRectF sign(100, -24, 66, 31);
        fillAndOutline(painter,
                       capsule(mouth + QPointF(-3, 2), QPointF(sign.center().x(), sign.bottom() - 2), 4.5),
                       QColor(0xB9, 0x7A, 0x45), 1.6);
        QPainterPath board;
        board.addRoundedRect(sign, 7, 7);
        QLinearGradient g(sign.topLeft(), sign.bottomLeft());
        g.setColorAt(0, kSign.lighter(112));
        g.setColorAt(1, kSign.darker(108));
        fillAndOutline(painter, board, g, 2.2);
        QFont f("DejaVu Sans");
        f.setBold(true);
        f.setPixelSize(20);
        painter.setFont(f);
        painter.setPen(Qt::white);
        painter.drawText(sign.translated(0, -1), Qt::AlignCenter, look.signText);
    }
    painter.restore();
}

} // namespace kk::assetgen
