#pragma once
// Objects drawn by code because they must show something specific: the mouse "photograph", the
// loudspeaker, the hammock between its posts, the climbing tower, a stick.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace kk::assetgen {

// A grey computer mouse on a soft table top, shaded like a photograph (fills target).
void drawMousePhoto(QPainter& p, const QRectF& target);

// A red loudspeaker with three sound waves, fitted into target.
void drawLoudspeaker(QPainter& p, const QRectF& target);

// Two posts with a red hammock between them. layer "back" draws the posts and the hammock's far
// edge, "front" the sagging cloth, so that whoever lies in it can be drawn in between.
void drawHammock(QPainter& p, const QRectF& target, const QString& layer, const QColor& cloth);

// A wooden climbing tower with a ladder, a climbing frame, a roof and a flag (fills target).
void drawTower(QPainter& p, const QRectF& target);

// A wooden stick along the diagonal, the vertical or the horizontal of target.
void drawStick(QPainter& p, const QRectF& target, const QString& direction, double width);

} // namespace kk::assetgen
