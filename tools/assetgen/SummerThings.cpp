/*
 * Paints a bather, a sitting dog, a tent and a sailboat, each in the fixed design box that
 * fitTransform maps to the target. Within a figure the order of the calls is the depth: what is
 * painted later covers what came before, and joints are hidden that way. Shapes go through
 * fillAndOutline; small details are drawn with the painter directly, and these depend on the pen
 * and brush set just before them. Moving a step can therefore change both what is covered and how
 * it is coloured.
 */
#include "SummerThings.h"

#include "Painting.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace kk::assetgen {

namespace {

const QColor kSkin(0xF6, 0xCF, 0xAE);
const QColor kWhiteFur(0xFB, 0xFA, 0xF6);
const QColor kBrownEar(0xB9, 0x7A, 0x4E);
const QColor kBowYellow(0xFF, 0xD2, 0x2E);

// Lays see-through white bars over an area, each step / 2.5 high: a step of 5 gives bars of 2 with
// gaps of 3. They span the bather's whole 60 units of width and the clip trims them to the shape.
// The clip is intersected, so one set by the caller still holds.
void drawStripes(QPainter& p, const QPainterPath& area, double from, double to, double step) {
    SavedState keep(p);
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (double y = from; y < to; y += step)
        p.drawRect(QRectF(0, y, 60, step / 2.5));
}

// ---- bather: design box 0..60 x 0..150 ----

void drawBatherHair(QPainter& p, const BatherLook& look, bool front) {
    // Called twice by drawBather, before and after the head is painted: the first call gives what
    // lies behind the head, the second the hair over the forehead and the bow. Only a girl has
    // anything behind.
    const bool girl = look.who == "girl";
    if (!front) {
        if (girl) {
            // Pigtails behind the head.
            fillAndOutline(p, ellipse({13, 34}, 6, 11), look.hair, 1.4);
            fillAndOutline(p, ellipse({47, 34}, 6, 11), look.hair, 1.4);
        }
        return;
    }
    QPainterPath hair;
    if (girl) {
        hair.moveTo(15, 28);
        hair.cubicTo(QPointF(12, 6), QPointF(48, 6), QPointF(45, 28));
        // The curve ends where it began, so the outline is closed without closeSubpath.
        hair.cubicTo(QPointF(40, 18), QPointF(22, 14), QPointF(15, 28));
    } else {
        hair.moveTo(16, 24);
        hair.cubicTo(QPointF(14, 7), QPointF(46, 7), QPointF(44, 24));
        // A zigzag fringe between y 16 and 21; closing the path joins its left end to the temple.
        hair.lineTo(40, 18);
        hair.lineTo(35, 21);
        hair.lineTo(30, 16);
        hair.lineTo(25, 21);
        hair.lineTo(20, 18);
        hair.closeSubpath();
    }
    fillAndOutline(p, hair, look.hair, 1.4);
    if (look.bow) {
        // Two triangles that meet in the point (30, 9); the darker knot is painted last to cover
        // the place where they meet.
        fillAndOutline(p, polygon({{30, 9}, {18, 2}, {19, 16}}), kBowYellow, 1.3);
        fillAndOutline(p, polygon({{30, 9}, {42, 2}, {41, 16}}), kBowYellow, 1.3);
        fillAndOutline(p, ellipse({30, 9}, 3.2, 3.2), kBowYellow.darker(115), 1.3);
    }
}

} // namespace

// Works from the legs up to the face. The suit must follow the body and the head must follow the
// back hair, or the wrong one would be on top.
void drawBather(QPainter& p, const QRectF& target, const BatherLook& look) {
    SavedState keep(p);
    p.setRenderHint(QPainter::Antialiasing);
    // The true combines this with the transform already on the painter instead of replacing it, so
    // a caller may have moved or scaled the painter first.
    p.setTransform(fitTransform(QRectF(0, 0, 60, 150), target, false), true);

    // Legs and feet.
    fillAndOutline(p, capsule({25, 88}, {23.5, 140}, 8.5), kSkin, 1.4);
    fillAndOutline(p, capsule({35, 88}, {36.5, 140}, 8.5), kSkin, 1.4);
    fillAndOutline(p, ellipse({21, 143}, 6, 3.2), kSkin, 1.4);
    fillAndOutline(p, ellipse({39, 143}, 6, 3.2), kSkin, 1.4);

    // Arms, hanging beside the body.
    fillAndOutline(p, capsule({20, 47}, {11, 85}, 7.5), kSkin, 1.4);
    fillAndOutline(p, capsule({40, 47}, {49, 85}, 7.5), kSkin, 1.4);

    // Body.
    QPainterPath torso;
    torso.addRoundedRect(QRectF(17.5, 40, 25, 54), 9, 9);
    fillAndOutline(p, torso, kSkin, 1.4);

    // Swimwear, laid over the body.
    QPainterPath suit;
    // Any value other than "onePiece" and "trunks" gives the suit in two parts.
    if (look.suit == "onePiece") {
        suit.addRoundedRect(QRectF(17.5, 52, 25, 42), 7, 7);
        suit.addRect(QRectF(21, 42, 3, 12));
        suit.addRect(QRectF(36, 42, 3, 12));
        // The straps run down to y 54 and the suit starts at 52. Under the default odd-even rule
        // that overlap would be a hole; the winding rule fills it, and simplified() merges the
        // parts so that no lines show inside.
        suit.setFillRule(Qt::WindingFill);
        suit = suit.simplified();
    } else if (look.suit == "trunks") {
        suit.addRoundedRect(QRectF(16.5, 78, 27, 20), 4, 4);
    } else {
        suit.addRoundedRect(QRectF(17.5, 51, 25, 10), 4, 4);
        suit.addRoundedRect(QRectF(17.5, 80, 25, 14), 4, 4);
    }
    fillAndOutline(p, suit, look.suitColor, 1.4);
    // Bars start at y 80, 85, 90 and 95. Trunks reach 98 and show all four, the other suits end at
    // 94 and show three; the upper part of a two-part suit stays plain.
    if (look.stripes) drawStripes(p, suit, 80, 98, 5);
    if (look.suit == "trunks") {
        // The gap between the legs.
        p.setPen(inkPen(1.2));
        p.drawLine(QPointF(30, 89), QPointF(30, 98));
    }

    // Head.
    drawBatherHair(p, look, false);
    // The neck goes over the body and suit, and the head then covers its upper end.
    fillAndOutline(p, capsule({30, 35}, {30, 42}, 9), kSkin, 1.4);
    fillAndOutline(p, ellipse({30, 26}, 14, 15), kSkin, 1.4);
    drawBatherHair(p, look, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(25, 27), 1.8, 2.2);
    p.drawEllipse(QPointF(35, 27), 1.8, 2.2);
    p.setBrush(QColor(0xF4, 0x9A, 0x9A, 150));
    p.drawEllipse(QPointF(21, 32), 3, 2);
    p.drawEllipse(QPointF(39, 32), 3, 2);
    QPainterPath smile(QPointF(25, 33));
    smile.quadTo(QPointF(30, 38), QPointF(35, 33));
    // Without this the open curve would be filled with the cheek colour that is still set.
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.3));
    p.drawPath(smile);
}

// Builds the dog from the body upwards, so that the scarf covers the tops of the front legs and
// the head covers the scarf's upper edge. The look chooses the mouth and either sunglasses or
// eyes.
void drawBeachDog(QPainter& p, const QRectF& target, const BeachDogLook& look) {
    SavedState keep(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(fitTransform(QRectF(0, 0, 100, 125), target, false), true);

    // Sitting body, hind paws and front legs.
    fillAndOutline(p, ellipse({50, 92}, 30, 28), kWhiteFur, 1.6);
    fillAndOutline(p, ellipse({26, 116}, 11, 6), kWhiteFur, 1.6);
    fillAndOutline(p, ellipse({74, 116}, 11, 6), kWhiteFur, 1.6);
    fillAndOutline(p, capsule({41, 86}, {40, 116}, 11), kWhiteFur, 1.6);
    fillAndOutline(p, capsule({59, 86}, {60, 116}, 11), kWhiteFur, 1.6);

    // Scarf knotted under the chin, its point hanging on the chest.
    fillAndOutline(p, polygon({{30, 68}, {70, 68}, {50, 96}}), look.scarf, 1.5);
    QPainterPath band;
    band.addRoundedRect(QRectF(27, 64, 46, 9), 4, 4);
    fillAndOutline(p, band, look.scarf, 1.5);

    // Ears: the brown one flops, the white one stands a little.
    QPainterPath leftEar;
    // Both ears are painted before the head, which covers their inner edges. The right one mirrors
    // the left about x 50, so 30 becomes 70 and 8 becomes 92; change them together to keep the
    // head even.
    leftEar.moveTo(30, 26);
    leftEar.cubicTo(QPointF(10, 22), QPointF(8, 50), QPointF(18, 60));
    leftEar.cubicTo(QPointF(26, 56), QPointF(30, 44), QPointF(34, 34));
    leftEar.closeSubpath();
    fillAndOutline(p, leftEar, kBrownEar, 1.6);
    QPainterPath rightEar;
    rightEar.moveTo(70, 26);
    rightEar.cubicTo(QPointF(90, 22), QPointF(92, 50), QPointF(82, 60));
    rightEar.cubicTo(QPointF(74, 56), QPointF(70, 44), QPointF(66, 34));
    rightEar.closeSubpath();
    fillAndOutline(p, rightEar, kWhiteFur.darker(104), 1.6);

    // Head and muzzle.
    fillAndOutline(p, ellipse({50, 42}, 25, 24), kWhiteFur, 1.6);
    fillAndOutline(p, ellipse({50, 55}, 14, 10), QColor(0xFF, 0xFF, 0xFF), 1.3);
    if (look.mouthOpen) {
        QPainterPath mouth(QPointF(41, 58));
        // The curve goes only halfway to its control point: from y 58 towards 76 its lowest point
        // is 67. The tongue below reaches 69.5 and so hangs a little over the lip.
        mouth.quadTo(QPointF(50, 76), QPointF(59, 58));
        mouth.closeSubpath();
        fillAndOutline(p, mouth, QColor(0xD8, 0x2A, 0x2A), 1.3);
        fillAndOutline(p, ellipse({50, 66}, 4.5, 3.5), QColor(0xF4, 0x8F, 0xA8), 1.0);
    } else {
        QPainterPath mouth(QPointF(43, 60));
        mouth.quadTo(QPointF(46.5, 63), QPointF(50, 59));
        mouth.quadTo(QPointF(53.5, 63), QPointF(57, 60));
        p.setPen(inkPen(1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
    }
    fillAndOutline(p, ellipse({50, 51}, 5.5, 4), kInk, 1.0);
    // The pen stays off for the eyes further down as well; the sunglasses branch sets its own.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(48.5, 50), 1.5, 1);

    if (look.sunglasses) {
        // The lenses replace the eyes rather than cover them. The bridge spans the gap between
        // them, from x 47 to 53.
        QPainterPath glasses;
        glasses.addRoundedRect(QRectF(31, 32, 16, 11), 4, 4);
        glasses.addRoundedRect(QRectF(53, 32, 16, 11), 4, 4);
        fillAndOutline(p, glasses, QColor(0x22, 0x22, 0x2E), 1.4);
        p.setPen(inkPen(2));
        p.drawLine(QPointF(47, 36), QPointF(53, 36));
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.4));
        p.drawLine(QPointF(34, 35), QPointF(38, 35));
        p.drawLine(QPointF(56, 35), QPointF(60, 35));
    } else {
        p.setBrush(kInk);
        p.drawEllipse(QPointF(40, 38), 3, 3.6);
        p.drawEllipse(QPointF(60, 38), 3, 3.6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(41, 37), 1, 1);
        p.drawEllipse(QPointF(61, 37), 1, 1);
    }
}

// Paints the shadow first, then the long side, the front and its dark opening, and the lines last.
void drawTent(QPainter& p, const QRectF& target, const QColor& cloth, bool openingRight) {
    SavedState keep(p);
    p.setRenderHint(QPainter::Antialiasing);
    // Design 0..120 x 0..68: the long side on the right, the front with its opening on the left.
    p.setTransform(fitTransform(QRectF(0, 0, 120, 68), target, openingRight), true);
    const QColor dark = cloth.darker(125);
    // Shadow on the grass.
    p.setPen(Qt::NoPen);
    // The shadow spans y 58 to 68 and the cloth ends at 63, so only its lower half shows in front
    // of the tent.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(4, 58, 114, 10));
    // The long side, the front triangle and the opening.
    QLinearGradient side(0, 6, 0, 64);
    side.setColorAt(0, cloth.lighter(112));
    side.setColorAt(1, cloth.darker(108));
    fillAndOutline(p, polygon({{30, 6}, {106, 10}, {118, 63}, {56, 63}}), side, 1.6);
    // Shares the edge from (30, 6) to (56, 63) with the long side; change those two corners in
    // both polygons or a gap opens.
    fillAndOutline(p, polygon({{30, 6}, {2, 63}, {56, 63}}), dark, 1.6);
    fillAndOutline(p, polygon({{30, 16}, {16, 63}, {42, 63}}), QColor(0x3A, 0x2E, 0x2A), 1.2);
    // Seam along the ridge, pole tip and guy lines.
    p.setPen(inkPen(1.2));
    p.drawLine(QPointF(30, 6), QPointF(30, 1));
    p.setPen(QPen(QColor(0x8A, 0x7A, 0x6A), 1));
    p.drawLine(QPointF(30, 6), QPointF(0, 40));
    p.drawLine(QPointF(106, 10), QPointF(120, 40));
    p.setPen(QPen(cloth.lighter(135), 1.4));
    // Joins the middles of the long side's upper and lower edges: (30 + 106) / 2 = 68 and (56 +
    // 118) / 2 = 87.
    p.drawLine(QPointF(68, 8), QPointF(87, 63));
}

// Sails and mast come before the hull, which hides the foot of the mast: the mast runs to y 74,
// the deck lies at 72.
void drawSailboat(QPainter& p, const QRectF& target, const QColor& hull, const QColor& sail) {
    SavedState keep(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(fitTransform(QRectF(0, 0, 100, 100), target, false), true);
    // Mast, then the main sail (behind the mast, trailing) and the small fore sail (ahead).
    fillAndOutline(p, polygon({{48, 8}, {48, 70}, {14, 70}}), sail, 1.6);
    fillAndOutline(p, polygon({{53, 18}, {53, 70}, {82, 70}}), sail.lighter(118), 1.6);
    p.setPen(inkPen(2.4));
    p.drawLine(QPointF(50.5, 5), QPointF(50.5, 74));
    fillAndOutline(p, polygon({{50.5, 5}, {62, 8}, {50.5, 11}}), QColor(0xE0, 0x3A, 0x3A), 1.0);
    // Hull, its bow pointing right.
    QPainterPath body(QPointF(6, 72));
    body.lineTo(96, 72);
    body.quadTo(QPointF(88, 88), QPointF(76, 90));
    body.lineTo(22, 90);
    // Ends at the starting point, which closes the hull.
    body.quadTo(QPointF(12, 86), QPointF(6, 72));
    fillAndOutline(p, body, hull, 1.6);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.2));
    // Kept short of the curved ends, so that the line stays within the hull without a clip.
    p.drawLine(QPointF(12, 78), QPointF(90, 78));
    // A little wave under the hull.
    QPainterPath wave(QPointF(0, 92));
    // Five arcs of 20 units fill the width of 100; the last ends at x 100. Each crest rises to y
    // 89, halfway to its control point, and so just overlaps the bottom of the hull at 90.
    for (int i = 0; i < 5; ++i)
        wave.quadTo(QPointF(10 + 20 * i, 86), QPointF(20 + 20 * i, 92));
    p.setPen(QPen(QColor(0x2E, 0x7C, 0xC8), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

} // namespace kk::assetgen
