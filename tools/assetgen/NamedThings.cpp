/*
 * Paints a saint, a snowman, a dog basket, a laughing face and a stack of planks from layered
 * shapes. The first three are drawn in a grid of their own that fitTransform maps to the target;
 * the last two work out their points from the target rectangle itself. Later shapes cover earlier
 * ones, so the order of the statements is the order of depth and cannot be changed freely.
 */
#include "NamedThings.h"

#include "Painting.h"

#include <QLinearGradient>

namespace kk::assetgen {

namespace {

// Shared by the cloak, the sleeve and the mitre, which keeps them one red.
const QColor kRobe(0xD2, 0x2F, 0x27);
const QColor kGold(0xF1, 0xB3, 0x1C);
const QColor kSkin(0xFA, 0xD7, 0xB8);
const QColor kBeard(0xF4, 0xF4, 0xF2);
// The base tone of the basket; its rims, wall and weave are lighter or darker versions of it.
const QColor kWicker(0xC8, 0x94, 0x58);

} // namespace

void drawSaintNicholas(QPainter& p, const QRectF& target) {
    const SavedState saved(p);
    p.setRenderHint(QPainter::Antialiasing);
    // The final true adds this to the painter's present transform instead of replacing it, so the
    // caller's own scaling still counts. Line widths below are in grid units and scale along.
    p.setTransform(fitTransform(QRectF(0, 0, 70, 100), target, false), true);
    const double line = 1.6;

    // The crosier: a golden staff with its curl, held in his right hand (on the left).
    QPainterPath staff(QPointF(12, 98));
    // Only the middle line of the staff; the 4.2 given to strokeShape below is its thickness.
    staff.lineTo(12, 22);
    staff.cubicTo(QPointF(12, 8), QPointF(28, 8), QPointF(27, 20));
    staff.cubicTo(QPointF(26, 27), QPointF(18, 26), QPointF(19, 20));
    fillAndOutline(p, strokeShape(staff, 4.2), kGold, line);

    // The long red cloak and the white alb below it.
    fillAndOutline(p, polygon({{24, 44}, {46, 44}, {50, 98}, {20, 98}}), Qt::white, line);
    // Begins and ends at the neck. The notch from (27, 98) up to y = 56 and down to (43, 98)
    // leaves the front open, and the alb, painted before, shows through it.
    QPainterPath cloak(QPointF(35, 38));
    cloak.cubicTo(QPointF(20, 40), QPointF(14, 60), QPointF(10, 98));
    cloak.lineTo(27, 98);
    cloak.lineTo(33, 56);
    cloak.lineTo(37, 56);
    cloak.lineTo(43, 98);
    cloak.lineTo(60, 98);
    cloak.cubicTo(QPointF(56, 60), QPointF(50, 40), QPointF(35, 38));
    fillAndOutline(p, cloak, kRobe, line);
    // The golden edges of the cloak.
    p.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Both edges stop a unit above the hem at 98, because the round cap adds another 1.1.
    p.drawLine(QPointF(33, 57), QPointF(27.5, 97));
    p.drawLine(QPointF(37, 57), QPointF(42.5, 97));
    // The arm holding the staff, the hand round it.
    fillAndOutline(p, capsule({28, 50}, {13, 58}, 7), kRobe, line);
    // Centred almost on the staff at x = 12 and painted after it, so the hand seems to close round
    // it.
    fillAndOutline(p, ellipse({12.5, 58}, 3.6, 3.6), kSkin, line);

    // Face, the long white beard, the mitre.
    fillAndOutline(p, ellipse({35, 30}, 9, 10), kSkin, line);
    // As wide as the face, from 26 to 44. Its upper edge sags to y = 34.5 in the middle (a quarter
    // of 30 plus three quarters of 36), which leaves the eyes at 28 free.
    QPainterPath beard(QPointF(26, 30));
    beard.cubicTo(QPointF(25, 46), QPointF(31, 54), QPointF(35, 56));
    beard.cubicTo(QPointF(39, 54), QPointF(45, 46), QPointF(44, 30));
    beard.cubicTo(QPointF(41, 36), QPointF(29, 36), QPointF(26, 30));
    fillAndOutline(p, beard, kBeard, line);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(31.5, 28), 1.2, 1.4);
    p.drawEllipse(QPointF(38.5, 28), 1.2, 1.4);
    QPainterPath mitre(QPointF(26, 22));
    mitre.lineTo(27, 8);
    mitre.quadTo(QPointF(31, 2), QPointF(35, -0.5));
    mitre.quadTo(QPointF(39, 2), QPointF(43, 8));
    mitre.lineTo(44, 22);
    mitre.closeSubpath();
    fillAndOutline(p, mitre, kRobe, line);
    // Runs from 19 to 23 and so hides both the foot of the mitre at 22 and the top of the face at
    // 20.
    fillAndOutline(p, polygon({{26, 19}, {44, 19}, {44, 23}, {26, 23}}), kGold, 1.2);
    // The golden cross on the mitre.
    p.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35, 6), QPointF(35, 16));
    p.drawLine(QPointF(31.5, 10), QPointF(38.5, 10));
}

void drawSnowman(QPainter& p, const QRectF& target) {
    const SavedState saved(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(fitTransform(QRectF(0, 0, 80, 102), target, false), true);
    const double line = 1.8;
    const QColor snow(0xFB, 0xFD, 0xFF);

    // The broom behind him, leaning on his side.
    fillAndOutline(p, capsule({66, 18}, {58, 96}, 3.4), QColor(0xA5, 0x79, 0x39), line);
    fillAndOutline(p, polygon({{62, 6}, {74, 8}, {70, 30}, {63, 29}}), QColor(0xE8, 0xC8, 0x6A), line);
    p.setPen(QPen(kInk, 0.9));
    for (double x : {65.0, 68.0, 71.0})
        p.drawLine(QPointF(x, 9), QPointF(x - 1.5, 28));

    // The body reaches from y = 52 to 100 and the head from 24 to 56, so they overlap by 4 units;
    // the scarf later covers the join.
    fillAndOutline(p, ellipse({38, 76}, 25, 24), snow, line);
    fillAndOutline(p, ellipse({38, 40}, 17, 16), snow, line);
    // The arm that holds the broom.
    fillAndOutline(p, capsule({52, 46}, {64, 54}, 3), QColor(0x8B, 0x5A, 0x2B), line);
    // Coal buttons.
    p.setPen(Qt::NoPen);
    // The eyes further down also rely on this brush and on having no pen.
    p.setBrush(kInk);
    for (double y : {64.0, 74.0, 84.0})
        p.drawEllipse(QPointF(38, y), 2.2, 2.2);
    // Face: coal eyes, a carrot nose, a smile.
    p.drawEllipse(QPointF(33, 20 + 14), 1.8, 2);
    p.drawEllipse(QPointF(43, 20 + 14), 1.8, 2);
    fillAndOutline(p, polygon({{38, 38}, {50, 41}, {38, 42}}), QColor(0xF2, 0x8C, 0x28), 1.1);
    QPainterPath smile(QPointF(32, 45));
    smile.quadTo(QPointF(38, 50), QPointF(44, 45));
    p.setPen(inkPen(1.3));
    // The smile is an open curve, and drawPath would fill the area it spans with whatever brush is
    // set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);

    // The green scarf round his neck, one end hanging.
    fillAndOutline(p, capsule({23, 55}, {53, 55}, 7), QColor(0x3C, 0xA8, 0x4A), line);
    fillAndOutline(p, polygon({{44, 55}, {51, 56}, {50, 72}, {43, 71}}), QColor(0x3C, 0xA8, 0x4A), line);
    // The red cap with its bobble.
    QPainterPath cap(QPointF(23, 30));
    cap.cubicTo(QPointF(22, 12), QPointF(36, 6), QPointF(46, 10));
    cap.cubicTo(QPointF(52, 14), QPointF(54, 22), QPointF(53, 30));
    // Closes straight along y = 30; the white band from 27 to 32 then covers that seam.
    cap.closeSubpath();
    fillAndOutline(p, cap, QColor(0xE0, 0x3A, 0x3A), line);
    fillAndOutline(p, polygon({{21, 27}, {55, 27}, {55, 32}, {21, 32}}), Qt::white, 1.4);
    fillAndOutline(p, ellipse({46, 7}, 4.5, 4.5), Qt::white, 1.4);
}

void drawDogBasket(QPainter& p, const QRectF& target) {
    const SavedState saved(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(fitTransform(QRectF(0, 0, 140, 78), target, false), true);
    const double line = 2;

    // The far rim, the cushion inside, then the front wall of woven cane.
    fillAndOutline(p, ellipse({70, 30}, 66, 24), kWicker.darker(108), line);
    // Lies wholly inside the far rim, so a border of cane stays visible; the front wall hides its
    // lower part.
    fillAndOutline(p, ellipse({70, 33}, 56, 16), QColor(0xE8, 0x6E, 0x8A), line);
    QPainterPath front(QPointF(4, 30));
    front.cubicTo(QPointF(4, 62), QPointF(30, 76), QPointF(70, 76));
    front.cubicTo(QPointF(110, 76), QPointF(136, 62), QPointF(136, 30));
    front.cubicTo(QPointF(128, 44), QPointF(100, 52), QPointF(70, 52));
    front.cubicTo(QPointF(40, 52), QPointF(12, 44), QPointF(4, 30));
    // A low dip in the front, where the dog steps in.
    QLinearGradient cane(0, 30, 0, 76);
    // The gradient runs in grid units from the wall's top at 30 to its foot at 76, so it scales
    // with the basket.
    cane.setColorAt(0, kWicker.lighter(110));
    cane.setColorAt(1, kWicker.darker(112));
    fillAndOutline(p, front, cane, line);
    // The weave: rows of short slanting strokes, alternating.
    p.save();
    // The strokes run past the wall and are cut off at its edge. The restore after the loop lifts
    // the clip, or the rim would be cut too.
    p.setClipPath(front);
    p.setPen(QPen(kWicker.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 5; ++row) {
        const double y = 44 + row * 7;
        // Odd rows start 5 units further: row 0 has strokes at 2, 12, 22 and row 1 at 7, 17, 27.
        // Each is 6 wide, leaving gaps of 4.
        for (double x = 2 + (row % 2) * 5; x < 140; x += 10)
            p.drawLine(QPointF(x, y), QPointF(x + 6, y + 5));
    }
    p.restore();
    // The rim, a thick rolled edge.
    QPainterPath rim(QPointF(4, 30));
    // The same points as the upper edge of the front wall, in the opposite direction. Change both
    // together, or the rolled edge leaves the wall.
    rim.cubicTo(QPointF(12, 44), QPointF(40, 52), QPointF(70, 52));
    rim.cubicTo(QPointF(100, 52), QPointF(128, 44), QPointF(136, 30));
    fillAndOutline(p, strokeShape(rim, 5), kWicker.lighter(115), 1.4);
}

// All positions are fractions of r, so a rectangle that is not square stretches the face. With
// outlineOnly the mouth is white and the cheeks are left out.
void drawLaughingFace(QPainter& p, const QRectF& r, bool outlineOnly) {
    const SavedState saved(p);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    // 6 percent of the shorter side: 4.8 for 100 by 80. Below about 23 the minimum of 1.4 takes
    // over.
    const double line = std::max(1.4, std::min(w, h) * 0.06);
    // Eyes shut with laughter: two arches.
    p.setPen(inkPen(line));
    p.setBrush(Qt::NoBrush);
    for (double cx : {0.3, 0.7}) {
        QPainterPath eye(QPointF(r.left() + w * (cx - 0.12), r.top() + h * 0.34));
        // The control point at 0.12 pulls the arch up only half way, so its top lies at 0.23 of
        // the height.
        eye.quadTo(QPointF(r.left() + w * cx, r.top() + h * 0.12),
                   QPointF(r.left() + w * (cx + 0.12), r.top() + h * 0.34));
        p.drawPath(eye);
    }
    // The open mouth, red inside.
    QPainterPath mouth(QPointF(r.left() + w * 0.18, r.top() + h * 0.52));
    mouth.lineTo(r.left() + w * 0.82, r.top() + h * 0.52);
    // With both control points at the full height, the curve's lowest point is 0.88 (a quarter of
    // 0.52 plus three quarters of 1.0).
    mouth.cubicTo(QPointF(r.left() + w * 0.8, r.top() + h * 1.0),
                  QPointF(r.left() + w * 0.2, r.top() + h * 1.0),
                  QPointF(r.left() + w * 0.18, r.top() + h * 0.52));
    fillAndOutline(p, mouth, outlineOnly ? QColor(Qt::white) : QColor(0xD2, 0x2F, 0x27), line);
    if (outlineOnly) return;
    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    // Partly transparent, so what lies beneath shows through.
    p.setBrush(QColor(255, 140, 160, 120));
    p.drawEllipse(QPointF(r.left() + w * 0.1, r.top() + h * 0.52), w * 0.08, h * 0.07);
    p.drawEllipse(QPointF(r.left() + w * 0.9, r.top() + h * 0.52), w * 0.08, h * 0.07);
}

void drawPlanks(QPainter& p, const QRectF& r, bool outlineOnly) {
    const SavedState saved(p);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = r.height() / 3;
    const QColor wood(0xD9, 0xA4, 0x62);
    for (int i = 0; i < 3; ++i) {
        // Shifts the middle plank by the 6 percent that each plank is narrower than r: at a width
        // of 100 they span 0 to 94, 6 to 100 and 0 to 94, so the ends are staggered within r.
        const double shift = (i % 2) * r.width() * 0.06;
        QPainterPath plank;
        plank.addRect(QRectF(r.left() + shift, r.top() + h * i, r.width() - r.width() * 0.06, h));
        // The darker middle sets the planks apart in colour; with outlineOnly all three are white
        // and only the lines divide them.
        fillAndOutline(p, plank,
                       outlineOnly ? QColor(Qt::white)
                       : i == 1    ? wood.darker(108)
                                   : wood,
                       std::max(1.0, h * 0.18));
    }
}

} // namespace kk::assetgen
