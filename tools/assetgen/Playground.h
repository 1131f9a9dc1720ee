#pragma once
// The playground of sheet 2, drawn by code because the mascot walks over it: each piece has its
// ladder, seat or opening where the mascot's walk stands it. Also the fish bowl and the kennel
// that do not belong there. Each is drawn in colour, or as the uncoloured line drawing that its
// coloured copy covers line for line.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace kk::assetgen {

// `piece`: slide, swings, merryGoRound, climbingNet, playTower, tunnel, seesaw, fishBowl, kennel.
// Drawn in the piece's own design box, stretched to fill target. `coloured` false: black lines
// on white. Throws Error for an unknown piece.
void drawPlayground(QPainter& p, const QString& piece, const QRectF& target, bool coloured);

} // namespace kk::assetgen
