/*
 * Draws a pencil from four paths whose sizes all follow from the height of the target. The paths
 * are built once and then painted from back to front, either as bare outlines or with fills, where
 * later parts cover the edges of earlier ones. The painter's state is restored on return.
 */
#include "Pencil.h"

#include "Painting.h"

#include <array>

namespace kk::assetgen {

void drawPencil(QPainter& p, const QRectF& target, bool outlineOnly) {
    const SavedState saved(p);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = std::max(1.2, target.height() * 0.08);
    // The outline is centred on its path, so the inset keeps it inside the target: at height 40
    // the line is 3.2 and r is 33.6 high.
    const QRectF r = target.adjusted(line, line, -line, -line);
    const double tip = r.height() * 1.6;  // the sharpened cone
    const double lead = tip * 0.35;       // the dark point
    const double end = r.height() * 0.55; // the rubber at the back
    // The rubber and cone take 0.55 + 1.6 heights, so r must be wider than 2.15 times its height
    // to leave a body.
    const QRectF body(r.left() + end, r.top(), r.width() - end - tip, r.height());

    QPainterPath cone;
    cone.moveTo(body.right(), body.top());
    cone.lineTo(r.right(), r.center().y());
    cone.lineTo(body.right(), body.bottom());
    cone.closeSubpath();
    QPainterPath point;
    // Half the cone's height at this x, by similar triangles (lead / tip = 0.35), so the corners
    // lie on the cone's slanted edges.
    point.moveTo(r.right() - lead, r.center().y() - body.height() * 0.5 * lead / tip);
    point.lineTo(r.right(), r.center().y());
    point.lineTo(r.right() - lead, r.center().y() + body.height() * 0.5 * lead / tip);
    point.closeSubpath();
    QPainterPath rubber;
    rubber.addRoundedRect(QRectF(r.left(), r.top(), end + line, r.height()), r.height() * 0.3,
                          r.height() * 0.3);
    QPainterPath bodyPath;
    bodyPath.addRect(body);

    if (outlineOnly) {
        fillAndOutline(p, rubber, Qt::NoBrush, line);
        fillAndOutline(p, bodyPath, Qt::NoBrush, line);
        fillAndOutline(p, cone, Qt::NoBrush, line);
        fillAndOutline(p, point, Qt::NoBrush, line);
        return;
    }
    const std::array<QColor, 6> rainbow = {QColor(0xE8, 0x3B, 0x3B), QColor(0xF5, 0x8E, 0x2A),
                                           QColor(0xF7, 0xD3, 0x38), QColor(0x4C, 0xB8, 0x4A),
                                           QColor(0x3B, 0x7F, 0xE0), QColor(0x8E, 0x4F, 0xC8)};
    fillAndOutline(p, rubber, QColor(0xF4, 0x9C, 0xB6), line);
    const double band = body.width() / static_cast<double>(rainbow.size());
    // Each band runs 0.5 wide into the next to hide seams; the body outline must follow, or the
    // bands would cover its inner half.
    for (std::size_t i = 0; i < rainbow.size(); ++i)
        p.fillRect(QRectF(body.left() + band * static_cast<double>(i), body.top(), band + 0.5, body.height()),
                   rainbow[i]);
    fillAndOutline(p, bodyPath, Qt::NoBrush, line);
    fillAndOutline(p, cone, QColor(0xF1, 0xCF, 0x9B), line);
    fillAndOutline(p, point, QColor(0x4A, 0x40, 0x40), line);
}

} // namespace kk::assetgen
