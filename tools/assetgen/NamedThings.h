#pragma once
// Things drawn by code because a screen names details that no icon shows: Saint Nicholas with his
// mitre and crosier, a snowman with a red cap, a green scarf and a broom, a wicker dog basket with
// a cushion, a laughing face (for the kite), stacked planks (for the lorry). Each is fitted into its
// target keeping its proportions, standing on the target's bottom.

#include <QPainter>
#include <QRectF>

namespace kk::assetgen {

void drawSaintNicholas(QPainter& p, const QRectF& target);
void drawSnowman(QPainter& p, const QRectF& target);
void drawDogBasket(QPainter& p, const QRectF& target);
// Two closed, laughing eyes and a wide open mouth, filling target (drawn over a kite or a sun).
void drawLaughingFace(QPainter& p, const QRectF& target, bool outlineOnly);
// A stack of three wooden planks, lying lengthwise in target (outlines on white when outlineOnly).
void drawPlanks(QPainter& p, const QRectF& target, bool outlineOnly);

} // namespace kk::assetgen
