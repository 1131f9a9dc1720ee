#pragma once
// The three beach scenes of the sheet-20 puzzle, drawn in the board's own pixels so that the
// objects stay under the holes that the pieces are cut from: the board, the pieces and the
// complete picture all come from one drawing.

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace kk::assetgen {

// The design size of scene `variant` (0, 1, 2): the size of its board picture.
QSize beachPuzzleSize(int variant);

// Draws scene `variant` with its design box stretched onto target (the complete picture of
// variant 1 is stretched by its screen, so it is drawn squeezed to come out right). Sky, sea
// and sand reach past the design box, to whatever the picture shows. layer "all" draws the whole
// scene, "landscape" only the sky, the sea, the sand and their lines.
void drawBeachPuzzle(QPainter& p, const QRectF& target, int variant, const QString& layer);

} // namespace kk::assetgen
