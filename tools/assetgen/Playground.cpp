#include "Playground.h"

#include "Error.h"
#include "Painting.h"
#include "Things.h"

#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace kk::assetgen {

namespace {

const QColor kWoodBrown(0xC0, 0x84, 0x4E);
const QColor kRope(0xE0, 0x9A, 0x2E);
const QColor kRed(0xE5, 0x39, 0x35);
const QColor kBlue(0x3C, 0x8D, 0xDA);
const QColor kYellow(0xFF, 0xD4, 0x3B);
const QColor kGreen(0x43, 0xA0, 0x47);
const double kLine = 2.2;

void bar(QPainter& p, QPointF a, QPointF b, double width, const QColor& fill) {
    fillAndOutline(p, capsule(a, b, width), fill, 1.6);
}

void box(QPainter& p, const QRectF& r, const QColor& fill, double radius = 0) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    fillAndOutline(p, path, fill, kLine);
}

void oval(QPainter& p, const QRectF& r, const QColor& fill) {
    QPainterPath path;
    path.addEllipse(r);
    fillAndOutline(p, path, fill, kLine);
}

// A ladder between two rails, rungs every `rungGap` along them.
void ladder(QPainter& p, QPointF bottomA, QPointF topA, QPointF bottomB, QPointF topB, int rungs) {
    bar(p, bottomA, topA, 4, kWoodBrown.lighter(110));
    bar(p, bottomB, topB, 4, kWoodBrown.lighter(110));
    p.setPen(QPen(kWoodBrown.darker(140), 2.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 1; k <= rungs; ++k) {
        const double f = static_cast<double>(k) / (rungs + 1);
        p.drawLine(bottomA + (topA - bottomA) * f, bottomB + (topB - bottomB) * f);
    }
}

// 114 x 125: ladder at the left up to the platform (the mascot stands on it at x 40, y 47), the
// chute running down to the right, its end near the ground at the bottom right.
void slide(QPainter& p) {
    bar(p, {52, 50}, {52, 122}, 4, kWoodBrown); // post under the platform
    QPainterPath chute(QPointF(50, 44));
    chute.cubicTo(QPointF(78, 52), QPointF(84, 104), QPointF(112, 108));
    chute.lineTo(QPointF(112, 118));
    chute.cubicTo(QPointF(78, 114), QPointF(70, 62), QPointF(48, 56));
    chute.closeSubpath();
    fillAndOutline(p, chute, kRed, kLine);
    bar(p, {104, 114}, {104, 123}, 3.5, kWoodBrown);
    box(p, QRectF(16, 44, 38, 7), kBlue);              // platform
    bar(p, {18, 44}, {18, 22}, 3, kBlue.lighter(115)); // handrails
    bar(p, {52, 44}, {52, 22}, 3, kBlue.lighter(115));
    bar(p, {18, 24}, {52, 24}, 3, kBlue.lighter(115));
    ladder(p, {6, 123}, {20, 51}, {26, 123}, {38, 51}, 5);
}

// 187 x 111: an A-frame with two swings; the left seat at x 75, y 92.
void swings(QPainter& p) {
    for (const auto& [a, b] : {std::pair{QPointF(4, 108), QPointF(22, 10)},
                               {QPointF(40, 108), QPointF(22, 10)},
                               {QPointF(147, 108), QPointF(165, 10)},
                               {QPointF(183, 108), QPointF(165, 10)}})
        bar(p, a, b, 6, kWoodBrown);
    bar(p, {14, 10}, {173, 10}, 8, kWoodBrown.darker(110));
    p.setPen(QPen(kInk, 1.8));
    for (const double x : {60.0, 90.0, 118.0, 148.0})
        p.drawLine(QPointF(x, 13), QPointF(x, 90));
    box(p, QRectF(54, 89, 42, 7), kRed, 2);
    box(p, QRectF(112, 89, 42, 7), kYellow, 2);
}

// 187 x 95: a turning disc with a canopy and little cars round its rim; the mascot rides round it.
void merryGoRound(QPainter& p) {
    oval(p, QRectF(6, 58, 176, 34), kBlue.darker(110)); // base
    oval(p, QRectF(6, 52, 176, 34), kYellow);           // disc
    bar(p, {94, 20}, {94, 68}, 5, QColor(0x9E, 0x9E, 0x9E));
    QPainterPath canopy(QPointF(94, 2));
    canopy.lineTo(QPointF(146, 24));
    canopy.quadTo(QPointF(94, 34), QPointF(42, 24));
    canopy.closeSubpath();
    fillAndOutline(p, canopy, kRed, kLine);
    // Little cars on the rim: left, front and right.
    const auto car = [&p](QPointF at, const QColor& colour) {
        box(p, QRectF(at.x() - 15, at.y() - 12, 30, 12), colour, 4);
        box(p, QRectF(at.x() - 8, at.y() - 20, 14, 9), QColor(0xBB, 0xDE, 0xFB), 2);
        oval(p, QRectF(at.x() - 12, at.y() - 3, 7, 7), kInk.lighter(200));
        oval(p, QRectF(at.x() + 5, at.y() - 3, 7, 7), kInk.lighter(200));
    };
    car({34, 72}, kGreen);
    car({94, 84}, kRed);
    car({154, 72}, kBlue);
}

void drawNet(QPainter& p, double top, double bottom, double left, double right) {
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k <= 7; ++k) {
        const double x = left + (right - left) * k / 7;
        QPainterPath rope(QPointF(x, top));
        rope.quadTo(QPointF(x + (x - 90) * 0.08, (top + bottom) / 2), QPointF(x, bottom));
        p.drawPath(rope);
    }
    for (int k = 0; k <= 9; ++k) {
        const double y = top + (bottom - top) * k / 9;
        QPainterPath rope(QPointF(left, y));
        rope.quadTo(QPointF(90, y + 8), QPointF(right, y));
        p.drawPath(rope);
    }
}

// 179 x 205: a rope net between two posts; its foot at the bottom, the mascot climbs up it to x 72,
// y 60.
void climbingNet(QPainter& p) {
    bar(p, {10, 4}, {10, 204}, 7, kWoodBrown);
    bar(p, {169, 4}, {169, 204}, 7, kWoodBrown);
    bar(p, {6, 8}, {173, 8}, 7, kWoodBrown.darker(110));
    const double top = 12, bottom = 200, left = 14, right = 165;
    // Each rope twice: a dark edge under its colour, so that the line drawing keeps it.
    for (const QPen& pen : {QPen(kInk, 3.6), QPen(kRope, 2.0)}) {
        p.setPen(pen);
        drawNet(p, top, bottom, left, right);
    }
}

// 129 x 91: a tube on two trestles; its opening at the right, where the mascot creeps in.
void tunnel(QPainter& p) {
    for (const double x : {28.0, 86.0}) {
        bar(p, {x - 10, 90}, {x, 70}, 4, kWoodBrown);
        bar(p, {x + 10, 90}, {x, 70}, 4, kWoodBrown);
    }
    QPainterPath tube(QPointF(12, 14));
    tube.lineTo(QPointF(112, 14));
    tube.lineTo(QPointF(112, 78));
    tube.lineTo(QPointF(12, 78));
    tube.arcTo(QRectF(2, 14, 20, 64), 270, -180);
    fillAndOutline(p, tube, kGreen, kLine);
    p.setPen(QPen(kGreen.darker(140), 1.6));
    for (const double x : {38.0, 62.0, 86.0})
        p.drawLine(QPointF(x, 15), QPointF(x, 77));
    oval(p, QRectF(100, 14, 24, 64), kGreen.lighter(120));
    oval(p, QRectF(104, 20, 16, 52), kInk.lighter(170));
}

// 149 x 134: the beam on its stand, raised at the right (seat at x 137, y 43), down at the left
// (seat at x 16, near the ground).
void seesaw(QPainter& p) {
    QPainterPath stand(QPointF(75, 84));
    stand.lineTo(QPointF(98, 132));
    stand.lineTo(QPointF(52, 132));
    stand.closeSubpath();
    fillAndOutline(p, stand, kBlue, kLine);
    const QPointF low(6, 122), high(146, 40);
    bar(p, low, high, 8, kWoodBrown);
    oval(p, QRectF(70, 78, 10, 10), QColor(0x9E, 0x9E, 0x9E));
    box(p, QRectF(8, 110, 22, 7), kRed, 2);     // low seat
    box(p, QRectF(126, 34, 22, 7), kYellow, 2); // raised seat
    bar(p, {32, 112}, {32, 96}, 3, kRed);       // handles
    bar(p, {124, 42}, {124, 26}, 3, kYellow);
}

void playTower(QPainter& p) {
    drawTower(p, QRectF(0, 0, 189, 341));
}

// 70 x 63: a round glass bowl of water with a goldfish.
void fishBowl(QPainter& p) {
    QPainterPath bowl;
    bowl.addEllipse(QRectF(3, 6, 64, 56));
    QPainterPath water;
    water.addRect(QRectF(0, 20, 70, 50));
    fillAndOutline(p, bowl, QColor(0xE3, 0xF2, 0xFD), kLine);
    fillAndOutline(p, bowl.intersected(water), QColor(0x81, 0xC7, 0xF5), 0);
    p.setPen(inkPen(kLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bowl);
    box(p, QRectF(17, 3, 36, 6), QColor(0xE3, 0xF2, 0xFD), 3); // rim
    QPainterPath fish;
    fish.addEllipse(QRectF(20, 30, 24, 15));
    QPainterPath tail(QPointF(43, 37));
    tail.lineTo(QPointF(54, 29));
    tail.lineTo(QPointF(54, 46));
    tail.closeSubpath();
    fillAndOutline(p, tail, QColor(0xFB, 0x8C, 0x00), 1.6);
    fillAndOutline(p, fish, QColor(0xFB, 0x8C, 0x00), 1.6);
    oval(p, QRectF(25, 34, 4, 4), kInk);
}

// 117 x 67: a dog house with a name board over its round door, and a food bowl beside it.
void kennel(QPainter& p) {
    box(p, QRectF(6, 24, 72, 41), kWoodBrown);
    QPainterPath roof(QPointF(0, 28));
    roof.lineTo(QPointF(42, 2));
    roof.lineTo(QPointF(84, 28));
    roof.closeSubpath();
    fillAndOutline(p, roof, kRed, kLine);
    QPainterPath door(QPointF(28, 65));
    door.lineTo(QPointF(28, 46));
    door.arcTo(QRectF(28, 36, 28, 20), 180, -180);
    door.lineTo(QPointF(56, 65));
    door.closeSubpath();
    fillAndOutline(p, door, kInk.lighter(160), kLine);
    box(p, QRectF(24, 26, 36, 9), QColor(0xFF, 0xF8, 0xE1), 2); // name board
    p.setPen(inkPen(1.2));
    for (const double x : {29.0, 35.0, 41.0, 47.0, 53.0})
        p.drawLine(QPointF(x, 28), QPointF(x + 2, 33)); // the name, as little strokes
    QPainterPath bowl(QPointF(86, 54));
    bowl.lineTo(QPointF(114, 54));
    bowl.lineTo(QPointF(109, 65));
    bowl.lineTo(QPointF(91, 65));
    bowl.closeSubpath();
    fillAndOutline(p, bowl, kBlue, kLine);
    oval(p, QRectF(88, 48, 24, 9), QColor(0xA1, 0x6E, 0x3B)); // food
}

struct Piece {
    QSizeF design;
    std::function<void(QPainter&)> draw;
};

const std::map<QString, Piece>& pieces() {
    static const std::map<QString, Piece> table = {
        {"slide", {{114, 125}, slide}},
        {"swings", {{187, 111}, swings}},
        {"merryGoRound", {{187, 95}, merryGoRound}},
        {"climbingNet", {{179, 205}, climbingNet}},
        {"playTower", {{189, 341}, playTower}},
        {"tunnel", {{129, 91}, tunnel}},
        {"seesaw", {{149, 134}, seesaw}},
        {"fishBowl", {{70, 63}, fishBowl}},
        {"kennel", {{117, 67}, kennel}},
    };
    return table;
}

// The line drawing of a coloured drawing: dark lines stay ink, light fills go white, what lies
// between goes grey, and see-through stays see-through.
void toLines(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            const int alpha = qAlpha(c);
            if (alpha == 0) continue;
            // Premultiplied: undo it to judge the colour itself.
            const double r = qRed(c) * 255.0 / alpha, g = qGreen(c) * 255.0 / alpha,
                         b = qBlue(c) * 255.0 / alpha;
            const double lum = (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
            const double t = std::clamp((lum - 0.2) / 0.15, 0.0, 1.0);
            const auto mix = [t](int ink) { return ink + (255 - ink) * t; };
            const auto v = [alpha](double channel) {
                return static_cast<int>(std::lround(channel * alpha / 255.0));
            };
            row[x] = qRgba(v(mix(kInk.red())), v(mix(kInk.green())), v(mix(kInk.blue())), alpha);
        }
    }
}

} // namespace

void drawPlayground(QPainter& p, const QString& piece, const QRectF& target, bool coloured) {
    const auto found = pieces().find(piece);
    if (found == pieces().end()) throw Error(QString("unknown playground piece '%1'").arg(piece));
    const Piece& d = found->second;
    // Drawn at the scale it is shown, so that the lines come out the same in both styles.
    const QTransform onDevice = p.worldTransform();
    const QRectF deviceTarget = onDevice.mapRect(target);
    const QRect pixels = deviceTarget.toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(deviceTarget.topLeft() - QPointF(pixels.topLeft()));
        q.scale(deviceTarget.width() / d.design.width(), deviceTarget.height() / d.design.height());
        d.draw(q);
    }
    if (!coloured) toLines(image);
    const SavedState saved(p);
    p.resetTransform();
    p.drawImage(pixels.topLeft(), image);
}

} // namespace kk::assetgen
