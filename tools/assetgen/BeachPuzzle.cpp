/*
 * Paints three beach scenes, each laid out in its own design box, and fits the chosen one to a
 * target rectangle. drawBeachPuzzle checks the request, sets the scale and hands over to one scene
 * function. A scene paints its landscape first and stops there if only that layer is wanted;
 * otherwise it goes on with sun, castle, children and toys. Painting runs from back to front, so
 * the order of the calls decides what covers what. The helpers leave pen and brush as they last
 * used them, so a scene sets its own before it draws a line or shape directly.
 */
#include "BeachPuzzle.h"

#include "Balls.h"
#include "BeachKids.h"
#include "Error.h"
#include "Painting.h"
#include "SummerThings.h"

#include <QLinearGradient>
#include <QtMath>
#include <cmath>

namespace kk::assetgen {

namespace {

const QColor kSun(0xFF, 0xD2, 0x3F);
const QColor kSand(0xF6, 0xDF, 0xA0);
const QColor kCastle(0xE8, 0xC2, 0x78);
const QColor kWood(0xB9, 0x7A, 0x45);
const QColor kFlag(0xE0, 0x3A, 0x3A);
const QColor kStarfish(0xF7, 0x8C, 0x4A);
// Pixels the sky, sea and sand reach beyond the design box (the complete pictures are larger).
constexpr double kBleed = 40;

// The points join in the order given and the last one is tied back to the first, so that the
// outline has no open side.
QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPolygonF poly;
    for (const QPointF& pt : points)
        poly << pt;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

struct Landscape {
    double horizon;                       // where the sea meets the sky
    double shore;                         // where the sand begins, give or take a wave
    // The list does not own its points, so a Landscape is to be used within the call that writes
    // it out, as the scenes do.
    std::initializer_list<QPointF> waves; // little wave marks on the sea
};

void drawLandscape(QPainter& p, QSize size, const Landscape& l) {
    const double left = -kBleed, right = size.width() + kBleed, bottom = size.height() + kBleed;
    // The gradient starts at y 0; the strip above it, up to the bleed, keeps the first colour.
    QLinearGradient sky(0, 0, 0, l.horizon);
    sky.setColorAt(0, QColor(0xB8, 0xE2, 0xFF));
    sky.setColorAt(1, QColor(0xE4, 0xF4, 0xFF));
    p.fillRect(QRectF(left, -kBleed, right - left, l.horizon + kBleed), sky);
    // The sea runs 8 pixels on below the shore because the edge of the sand dips 3 pixels between
    // its fixed points (half of the 6 of the control point). Without the extra strip the dips
    // would show a gap.
    p.fillRect(QRectF(left, l.horizon, right - left, l.shore - l.horizon + 8), QColor(0x7C, 0xC4, 0xEE));
    QPainterPath sand(QPointF(left, l.shore));
    // Scallops of 40 pixels, until the right edge is passed. In a box 518 wide they start at x
    // -40, and the fifteenth ends at 560, just past the edge at 558.
    for (double x = left; x < right; x += 40)
        sand.quadTo(QPointF(x + 20, l.shore + 6), QPointF(x + 40, l.shore));
    // The last scallop ends less than 40 pixels beyond the right edge, so this corner lies further
    // out still and the side of the sand never cuts into the picture.
    sand.lineTo(right + 40, bottom);
    sand.lineTo(left, bottom);
    sand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kSand);
    p.drawPath(sand);
    p.setPen(inkPen(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(left, l.horizon), QPointF(right, l.horizon));
    // The same curve as the top of the sand, but left open, so that no ink runs down the sides or
    // along the bottom. Both loops must change together.
    QPainterPath shoreLine(QPointF(left, l.shore));
    for (double x = left; x < right; x += 40)
        shoreLine.quadTo(QPointF(x + 20, l.shore + 6), QPointF(x + 40, l.shore));
    p.drawPath(shoreLine);
    p.setPen(inkPen(1.3));
    for (const QPointF& w : l.waves) {
        QPainterPath wave(w);
        // Two humps side by side, each 10 wide and 2 high, since a curve rises to half the height
        // of its control point.
        wave.quadTo(w + QPointF(5, -4), w + QPointF(10, 0));
        wave.quadTo(w + QPointF(15, -4), w + QPointF(20, 0));
        p.drawPath(wave);
    }
}

void drawSun(QPainter& p, QPointF c, double r, bool smiling) {
    p.setPen(inkPen(1.8));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * M_PI * i / 12;
        const QPointF dir(std::cos(a), std::sin(a));
        // Rays start 5 pixels off the disc, and long and short ones take turns. With radius 27
        // they run from 32 to 42 or to 37, so a sun needs 15 pixels of room round its disc.
        p.drawLine(c + dir * (r + 5), c + dir * (r + (i % 2 ? 10 : 15)));
    }
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    fillAndOutline(p, disc, kSun, 2.0);
    if (!smiling) return;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.2), r * 0.1, r * 0.13);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.2), r * 0.1, r * 0.13);
    QPainterPath smile(c + QPointF(-r * 0.45, r * 0.2));
    smile.quadTo(c + QPointF(0, r * 0.7), c + QPointF(r * 0.45, r * 0.2));
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

void drawCloud(QPainter& p, const QRectF& r) {
    const double h = r.height();
    QPainterPath cloud;
    // The three puffs together touch all four sides of the rectangle, so the cloud is as large as
    // asked.
    for (const QRectF& puff :
         {QRectF(r.left(), r.top() + h * 0.35, r.width() * 0.45, h * 0.65),
          QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.45, h * 0.85),
          QRectF(r.left() + r.width() * 0.45, r.top() + h * 0.2, r.width() * 0.55, h * 0.8)}) {
        QPainterPath one;
        one.addEllipse(puff);
        // United into one shape, so that the outline goes round the whole cloud and not through it
        // where puffs overlap.
        cloud = cloud.united(one);
    }
    fillAndOutline(p, cloud, Qt::white, 1.8);
}

void drawSeagull(QPainter& p, QPointF c, double w) {
    QPainterPath gull(c + QPointF(-w / 2, 0));
    // The wings meet at c. Each rises w / 6 above it, half the height of its control point: nearly
    // 5 pixels for a width of 28.
    gull.quadTo(c + QPointF(-w / 4, -w / 3), c);
    gull.quadTo(c + QPointF(w / 4, -w / 3), c + QPointF(w / 2, 0));
    p.setPen(inkPen(2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gull);
}

void drawKite(QPainter& p, QPointF top, double w, double h, std::initializer_list<QPointF> tail) {
    const QPointF left = top + QPointF(-w / 2, h * 0.45), right = top + QPointF(w / 2, h * 0.45);
    const QPointF bottom = top + QPointF(0, h);
    QPainterPath tailLine(bottom);
    QPointF last = bottom;
    for (const QPointF& t : tail) {
        // The control point lies 8 to the right of the middle, which makes each piece of the tail
        // bulge 4 pixels to the right.
        tailLine.quadTo((last + t) / 2 + QPointF(8, 0), t);
        last = t;
    }
    p.setPen(inkPen(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tailLine);
    // The bows come in a second pass, over the finished tail line: two triangles that touch at
    // each tail point.
    for (const QPointF& t : tail) {
        fillAndOutline(p, polygonPath({t, t + QPointF(-7, -5), t + QPointF(-7, 5)}), QColor(0x3B, 0x7F, 0xE0),
                       1.4);
        fillAndOutline(p, polygonPath({t, t + QPointF(7, -5), t + QPointF(7, 5)}), QColor(0x3B, 0x7F, 0xE0),
                       1.4);
    }
    fillAndOutline(p, polygonPath({top, right, bottom, left}), QColor(0xE8, 0x3E, 0x5A), 2.0);
    // Two opposite quarters are painted over the red: top right here, bottom left next. Their
    // shared corner is the crossing of the sticks, 45% of the way down.
    fillAndOutline(p, polygonPath({top, right, top + QPointF(0, h * 0.45)}), QColor(0xFF, 0xD2, 0x3F), 0);
    fillAndOutline(p, polygonPath({bottom, left, top + QPointF(0, h * 0.45)}), QColor(0xFF, 0xD2, 0x3F), 0);
    p.setPen(inkPen(1.5));
    p.drawLine(top, bottom);
    p.drawLine(left, right);
    // The yellow quarters have covered the inner half of the outline on their sides, so it is
    // drawn once more, without a fill.
    fillAndOutline(p, polygonPath({top, right, bottom, left}), Qt::NoBrush, 2.0);
}

void drawBucket(QPainter& p, const QRectF& r, const QColor& colour) {
    // The handle goes first, so that the rim hides its ends, which lie 4 pixels below the top. It
    // rises well above the rectangle: about 19 pixels for a bucket 58 high.
    QPainterPath handle(QPointF(r.left() + 3, r.top() + 4));
    handle.cubicTo(QPointF(r.left() + 3, r.top() - r.height() * 0.45),
                   QPointF(r.right() - 3, r.top() - r.height() * 0.45), QPointF(r.right() - 3, r.top() + 4));
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    // Each bottom corner moves in by this much, about 8 pixels for a width of 58. The stripe
    // starts at 0.7 of it, since the sloping wall has come in by 0.55 at that height.
    const double in = r.width() * 0.14;
    fillAndOutline(p,
                   polygonPath({r.topLeft(), r.topRight(), r.bottomRight() - QPointF(in, 0),
                                r.bottomLeft() + QPointF(in, 0)}),
                   colour, 2.0);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(r.left() - 2, r.top() - 2, r.width() + 4, r.height() * 0.18), 2, 2);
    fillAndOutline(p, rim, colour.lighter(115), 1.8);
    p.setPen(QPen(QColor(255, 255, 255, 170), 3));
    p.drawLine(QPointF(r.left() + in * 0.7, r.top() + r.height() * 0.55),
               QPointF(r.right() - in * 0.7, r.top() + r.height() * 0.55));
}

// A spade from its grip to the tip of its blade.
void drawSpade(QPainter& p, QPointF grip, QPointF tip, const QColor& blade) {
    // Direction of length 1 from grip to tip. The two points must differ, or this divides by zero.
    const QPointF along = (tip - grip) / std::hypot(tip.x() - grip.x(), tip.y() - grip.y());
    const QPointF across(-along.y(), along.x());
    const double length = std::hypot(tip.x() - grip.x(), tip.y() - grip.y());
    // The blade takes the last 30% of the length, but its width is always 16 pixels. From (268,
    // 302) to (314, 372) the spade is about 84 long, so the neck lies 25 before the tip, near
    // (300, 351).
    const QPointF neck = tip - along * (length * 0.3);
    fillAndOutline(p, capsule(grip, neck, 5), kWood, 1.8);
    fillAndOutline(p, capsule(grip - across * 7, grip + across * 7, 5), kWood, 1.8);
    QPainterPath b(neck - across * 8);
    b.lineTo(neck + across * 8);
    b.quadTo(tip + across * 8, tip);
    b.quadTo(tip - across * 8, neck - across * 8);
    fillAndOutline(p, b, blade, 2.0);
}

// A flag on a pole standing on `foot`; the cloth points to the right.
void drawFlag(QPainter& p, QPointF foot, double height, double cloth) {
    // The cloth hangs from the very top of the pole. With foot (317, 266), height 86 and cloth 36
    // the top is at y 180 and the point of the cloth at (353, 192.6).
    const QPointF top = foot - QPointF(0, height);
    p.setPen(inkPen(2.2));
    p.drawLine(foot, top);
    fillAndOutline(p, polygonPath({top, top + QPointF(cloth, cloth * 0.35), top + QPointF(0, cloth * 0.7)}),
                   kFlag, 1.8);
}

void drawStarfish(QPainter& p, QPointF c, double r, double degrees) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, by turns on an arm's tip and in the notch between two
        // arms. The -90 puts the first tip straight up, and a positive angle turns the star
        // clockwise.
        const double a = qDegreesToRadians(degrees - 90 + 36.0 * i);
        star << c + QPointF(std::cos(a), std::sin(a)) * (i % 2 ? r * 0.42 : r);
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    // The star is joined with its own stroked edge before it is filled, which makes the arms
    // plumper than the bare polygon.
    fillAndOutline(p, strokeShape(path, r * 0.12).united(path), kStarfish, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0x5A, 0x22));
    for (int i = 0; i < 5; ++i) {
        // Steps of 72 degrees from the same start, so each dot lies on the middle line of an arm.
        const double a = qDegreesToRadians(degrees - 90 + 72.0 * i);
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.5, 1.6, 1.6);
    }
}

// A scallop shell, its hinge at the bottom.
void drawShell(QPainter& p, QPointF hinge, double r) {
    QPainterPath fan(hinge);
    fan.lineTo(hinge + QPointF(-r, -r * 0.55));
    fan.cubicTo(hinge + QPointF(-r * 0.9, -r * 1.3), hinge + QPointF(r * 0.9, -r * 1.3),
                hinge + QPointF(r, -r * 0.55));
    fan.closeSubpath();
    fillAndOutline(p, fan, QColor(0xFF, 0xC8, 0xD2), 1.6);
    p.setPen(inkPen(1.1));
    // The ribs end 0.95 r above the hinge, and the edge of the fan arches to about 1.11 r in the
    // middle, so they stay inside it.
    for (const double dx : {-0.5, 0.0, 0.5})
        p.drawLine(hinge, hinge + QPointF(r * dx, -r * 0.95));
}

// A sandcastle block with battlements on top.
QPainterPath castleBlock(double left, double right, double top, double bottom) {
    // About one merlon for every 14 pixels, and at least two. The gaps are one fewer and equally
    // wide, so that both ends of the wall are high. A wall from 190 to 232 gets three merlons and
    // two gaps, each 8.4 wide.
    const int merlons = std::max(2, static_cast<int>(std::lround((right - left) / 14)));
    const double step = (right - left) / (2 * merlons - 1);
    QPainterPath path(QPointF(left, bottom));
    path.lineTo(left, top);
    for (int i = 0; i < 2 * merlons - 1; ++i) {
        const double x = left + step * (i + 1);
        // Even pieces are merlons at full height, odd ones are gaps 6 pixels lower. The line after
        // this goes up or down to the next piece, except after the last, where the wall goes down
        // to its foot.
        const double y = i % 2 == 0 ? top : top + 6;
        path.lineTo(x, y);
        if (i + 1 < 2 * merlons - 1) path.lineTo(x, i % 2 == 0 ? top + 6 : top);
    }
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

void drawCastleBlock(QPainter& p, double left, double right, double top, double bottom, bool window) {
    fillAndOutline(p, castleBlock(left, right, top, bottom), kCastle, 2.0);
    if (!window) return;
    // The window reaches from 17 to 30 pixels below the top, under the battlements, so a block
    // with a window must be more than 30 high.
    const double cx = (left + right) / 2, wy = top + 16;
    QPainterPath arch(QPointF(cx - 5, wy + 14));
    arch.lineTo(cx - 5, wy + 5);
    arch.quadTo(QPointF(cx, wy - 3), QPointF(cx + 5, wy + 5));
    arch.lineTo(cx + 5, wy + 14);
    arch.closeSubpath();
    fillAndOutline(p, arch, kCastle.darker(135), 1.6);
}

void drawMound(QPainter& p, double left, double right, double top, double bottom) {
    QPainterPath mound(QPointF(left, bottom));
    // The curve climbs only three quarters of the way to top: from 386 towards 360 it peaks at
    // 366.5.
    mound.cubicTo(QPointF(left + 10, top), QPointF(right - 10, top), QPointF(right, bottom));
    mound.closeSubpath();
    fillAndOutline(p, mound, kSand.darker(106), 1.8);
}

// Variant 0: a boy flying a kite, a sailing boat, the sun, a sandcastle with a flag and a spade,
// a bucket and balls.
void sceneKite(QPainter& p, QSize size, bool all) {
    drawLandscape(p, size, {150, 215, {{30, 172}, {250, 180}, {340, 165}, {430, 190}, {470, 168}}});
    // What follows belongs to the full picture only; the landscape layer ends here.
    if (!all) return;
    drawSun(p, QPointF(293, 62), 27, false);
    drawSailboat(p, QRectF(100, 80, 110, 110), QColor(0xE0, 0x50, 0x3A), Qt::white);
    drawKite(p, QPointF(462, 40), 60, 82, {{452, 150}, {474, 178}, {458, 204}, {478, 224}});

    KidLook boy;
    boy.cap = QColor(0xE0, 0x45, 0x3A);
    KidPose kite;
    // Only the right arm is raised. The other points keep the defaults of KidPose, a child
    // standing still.
    kite.elbowR = {50, 36};
    kite.handR = {58, 22};
    const QPointF head(68, 238);
    drawBeachKid(p, head, 1.1, 0, boy, kite);
    p.setPen(QPen(kInk, 1.2));
    // The string runs from the drawn hand, at about (99, 235), to a point on the kite just below
    // the crossing of its sticks. It must use the head, scale and angle of the boy above.
    p.drawLine(kidPoint(head, 1.1, 0, kite.handR), QPointF(460, 90));

    drawBucket(p, QRectF(150, 294, 58, 58), QColor(0xFF, 0xC9, 0x3C));
    drawMound(p, 232, 398, 360, 386);
    // The wall comes before the towers, which are drawn over it and so stand in front.
    drawCastleBlock(p, 245, 385, 306, 378, false);
    drawCastleBlock(p, 245, 282, 282, 378, true);
    drawCastleBlock(p, 348, 385, 282, 378, true);
    drawCastleBlock(p, 298, 336, 266, 320, true);
    // The foot is at the top of the middle tower. Its 38 pixels give three merlons, and the pole
    // stands on the middle one.
    drawFlag(p, QPointF(317, 266), 86, 36);
    drawSpade(p, QPointF(268, 302), QPointF(314, 372), QColor(0x3B, 0x9F, 0xE0));
    drawBeachBall(p, QRectF(409, 285, 66, 66),
                  {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xFF, 0xFF), QColor(0x1E, 0x88, 0xE5),
                   QColor(0xFF, 0xD2, 0x3F)},
                  QColor(0xFF, 0xFF, 0xFF), 6);
    drawBeachBall(p, QRectF(471, 357, 30, 30), {QColor(0x4C, 0xB8, 0x4A), QColor(0xFF, 0xFF, 0xFF)},
                  QColor(0x4C, 0xB8, 0x4A), 6);
}

// Variant 1: a girl and a boy building a big sandcastle, a sailing boat, a smiling sun, balls,
// buckets and starfish.
void sceneCastle(QPainter& p, QSize size, bool all) {
    drawLandscape(p, size, {95, 165, {{20, 120}, {230, 112}, {300, 140}, {380, 118}, {60, 150}}});
    if (!all) return;
    drawSun(p, QPointF(48, 45), 24, true);
    drawSailboat(p, QRectF(166, 88, 42, 46), Qt::white, QColor(0xF2, 0xB1, 0x34));
    drawStarfish(p, QPointF(72, 238), 27, 10);
    drawStarfish(p, QPointF(58, 340), 18, -15);

    // The castle: a wide base, two side towers, a middle tower and a slim keep with the flag.
    drawMound(p, 175, 420, 290, 318);
    // The pole is painted before the keep, whose battlements then cover its lower end where they
    // meet.
    drawFlag(p, QPointF(312, 112), 84, 28);
    // From back to front: the keep, the middle tower, the wall, and then the side towers that run
    // down to the foot of the wall.
    drawCastleBlock(p, 298, 326, 110, 176, false);
    drawCastleBlock(p, 298, 362, 172, 252, true);
    drawCastleBlock(p, 190, 405, 250, 306, false);
    drawCastleBlock(p, 190, 232, 202, 306, true);
    drawCastleBlock(p, 365, 405, 207, 306, true);

    KidLook girl;
    girl.girl = true;
    girl.hair = QColor(0xC0, 0x62, 0x2F);
    girl.top = QColor(0xF2, 0x6D, 0x8F);
    girl.dots = true;
    KidPose patting;
    patting.elbowR = {50, 62};
    // At scale 1.25 this hand lands near (188, 196), at the upper left corner of the left tower.
    // She is drawn after the castle, so the hand lies over it.
    patting.handR = {60, 70};
    drawBeachKid(p, QPointF(151, 140), 1.25, 0, girl, patting);

    drawBeachBall(p, QRectF(164, 296, 52, 52),
                  {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xFF, 0xFF), QColor(0x1E, 0x88, 0xE5),
                   QColor(0xFF, 0xFF, 0xFF)},
                  QColor(0xFF, 0xD2, 0x3F), 8);
    drawBeachBall(p, QRectF(264, 313, 64, 64),
                  {QColor(0xFF, 0xD2, 0x3F), QColor(0x4C, 0xB8, 0x4A), QColor(0xE5, 0x39, 0x35),
                   QColor(0x1E, 0x88, 0xE5)},
                  QColor(0xFF, 0xFF, 0xFF), 8);
    drawBucket(p, QRectF(324, 326, 32, 38), QColor(0xE0, 0x3A, 0x3A));

    KidLook boy;
    KidPose digging;
    digging.elbowL = {12, 62};
    // The hands are on either side of x 30, the line along which the spade is placed below, one a
    // little above the other.
    digging.handL = {26, 72};
    digging.elbowR = {48, 58};
    digging.handR = {34, 64};
    const QPointF head(455, 97);
    drawBeachKid(p, head, 1.6, 0, boy, digging);
    // The spade is set out in the boy's own design box, and lands from (455, 159) to (455, 281).
    // That is about 13 pixels below the middle of his feet, so the blade stands in the sand. It is
    // painted after him and covers his hands.
    drawSpade(p, kidPoint(head, 1.6, 0, {30, 64}), kidPoint(head, 1.6, 0, {30, 140}),
              QColor(0x9A, 0xA8, 0xB4));
    drawBucket(p, QRectF(407, 302, 34, 40), QColor(0x3B, 0x9F, 0xE0));
    drawShell(p, QPointF(478, 338), 13);
}

// Variant 2: children playing on the beach, seagulls, a smiling sun, clouds, a sandcastle with a
// flag and a spade.
void sceneChildren(QPainter& p, QSize size, bool all) {
    drawLandscape(p, size, {70, 130, {{20, 100}, {230, 90}, {380, 105}, {470, 92}, {120, 112}}});
    if (!all) return;
    drawSun(p, QPointF(172, 42), 22, true);
    drawCloud(p, QRectF(18, 20, 80, 34));
    drawCloud(p, QRectF(440, 16, 76, 32));
    drawCloud(p, QRectF(266, 24, 72, 34));
    drawSeagull(p, QPointF(318, 86), 28);
    drawSeagull(p, QPointF(410, 62), 22);
    drawSeagull(p, QPointF(232, 98), 18);
    drawSeagull(p, QPointF(96, 74), 20);

    // The girl, surprised, hands at her face.
    KidLook girl;
    girl.girl = true;
    girl.hair = QColor(0xC0, 0x62, 0x2F);
    girl.top = QColor(0xF2, 0x6D, 0x8F);
    girl.dots = true;
    girl.surprised = true;
    KidPose surprise;
    surprise.elbowL = {10, 54};
    // Hands raised to the height of the cheeks. The face is painted after them, so it covers the
    // part that lies within its oval.
    surprise.handL = {17, 32};
    surprise.elbowR = {50, 54};
    surprise.handR = {43, 32};
    drawBeachKid(p, QPointF(166, 104), 0.68, 0, girl, surprise);

    // A boy in a cap, arms spread.
    KidLook capBoy;
    capBoy.cap = QColor(0xE0, 0x45, 0x3A);
    capBoy.top = QColor(0xF3, 0x9C, 0x34);
    capBoy.shorts = QColor(0x3B, 0x7F, 0xE0);
    KidPose spread;
    spread.elbowL = {7, 45};
    // Points may lie outside the design box, even below zero: at scale 0.68 this hand lands about
    // 24 pixels left of the head's middle.
    spread.handL = {-6, 40};
    spread.elbowR = {53, 45};
    spread.handR = {66, 40};
    spread.kneeL = {20, 112};
    spread.footL = {16, 132};
    spread.kneeR = {40, 112};
    spread.footR = {44, 132};
    drawBeachKid(p, QPointF(474, 152), 0.68, 0, capBoy, spread);

    // A girl running.
    KidLook runner;
    runner.girl = true;
    runner.hair = QColor(0xB0, 0x7A, 0x2A);
    runner.top = QColor(0xFF, 0xC8, 0x3D);
    KidPose run;
    run.kneeL = {14, 110};
    run.footL = {2, 126};
    run.kneeR = {44, 106};
    run.footR = {48, 130};
    run.elbowL = {10, 60};
    run.handL = {4, 72};
    run.elbowR = {50, 56};
    run.handR = {58, 44};
    // The turn of 6 degrees is about the head, so the feet swing to the left and she leans forward
    // to the right.
    drawBeachKid(p, QPointF(78, 150), 1.0, 6, runner, run);

    // The castle with its flag and the spade.
    drawMound(p, 262, 462, 318, 394);
    drawFlag(p, QPointF(356, 262), 66, 30);
    drawCastleBlock(p, 282, 430, 300, 350, false);
    drawCastleBlock(p, 282, 318, 278, 350, true);
    drawCastleBlock(p, 394, 430, 278, 350, true);
    drawCastleBlock(p, 338, 374, 262, 316, true);
    drawSpade(p, QPointF(282, 306), QPointF(316, 386), QColor(0xE0, 0x3A, 0x3A));

    // A child on its hands, legs in the air, beside a bucket.
    KidLook acrobat;
    acrobat.top = QColor(0x5B, 0xB8, 0x5B);
    acrobat.shorts = QColor(0xE0, 0x4A, 0x3A);
    KidPose handstand;
    handstand.elbowL = {8, 28};
    // The pose is written as if the child stood upright with its hands above its head; the turn of
    // 180 degrees brings them to the ground. This hand lands near (201, 383), to the right in the
    // picture, and just below the crown of the head at 379, so the hands carry the child.
    handstand.handL = {4, 4};
    handstand.elbowR = {52, 28};
    handstand.handR = {56, 4};
    handstand.kneeL = {22, 112};
    handstand.footL = {14, 132};
    handstand.kneeR = {38, 112};
    handstand.footR = {46, 132};
    drawBeachKid(p, QPointF(180, 366), 0.8, 180, acrobat, handstand);
    drawBucket(p, QRectF(208, 330, 28, 34), QColor(0x3B, 0x9F, 0xE0));

    // A boy diving head first, arms ahead.
    KidLook diver;
    diver.top = QColor(0x3B, 0x7F, 0xE0);
    diver.shorts = QColor(0xF3, 0x9C, 0x34);
    KidPose dive;
    dive.elbowL = {18, 18};
    dive.handL = {22, 0};
    dive.elbowR = {42, 18};
    dive.handR = {38, 0};
    dive.kneeL = {26, 112};
    dive.footL = {26, 132};
    dive.kneeR = {34, 112};
    dive.footR = {34, 132};
    // The shadow must come before the diver, so that he is painted over it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD9, 0xBE, 0x80));
    p.drawEllipse(QRectF(236, 236, 84, 12)); // his shadow on the sand: he is in the air
    // A turn of 118 degrees sends the feet up and to the left, to about y 167. The hands, beyond
    // the head in the design box, then point to the right and slightly down.
    drawBeachKid(p, QPointF(318, 210), 0.8, 118, diver, dive);
}

} // namespace

// Each scene's coordinates are written for exactly this size, so a change here stretches the scene
// and moves the edges of its landscape.
QSize beachPuzzleSize(int variant) {
    switch (variant) {
    case 0:
        return {518, 397};
    case 1:
        return {519, 388};
    case 2:
        return {531, 400};
    default:
        throw Error(QString("beach puzzle variant %1 does not exist (0, 1, 2)").arg(variant));
    }
}

void drawBeachPuzzle(QPainter& p, const QRectF& target, int variant, const QString& layer) {
    // Both checks, this one and the one for the variant, come before the painter is touched, so a
    // wrong request throws with nothing drawn.
    if (layer != "all" && layer != "landscape")
        throw Error(QString("unknown layer '%1' (all, landscape)").arg(layer));
    const QSize size = beachPuzzleSize(variant);
    const SavedState keep(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    // Design pixels now fill the target. A box of 518 by 397 in a target of 1036 by 794 at (10,
    // 20) doubles, and design point (100, 80) lands at (210, 180). Width and height scale apart,
    // so a target of another shape stretches the scene.
    p.scale(target.width() / size.width(), target.height() / size.height());
    const bool all = layer == "all";
    // One of the three always matches, as any other variant has already thrown in beachPuzzleSize.
    if (variant == 0) sceneKite(p, size, all);
    if (variant == 1) sceneCastle(p, size, all);
    if (variant == 2) sceneChildren(p, size, all);
}

} // namespace kk::assetgen
