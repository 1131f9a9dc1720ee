#pragma once
// The uncoloured drawing of a coloured figure: the same figure with its outlines in grey and
// everything else left white, drawn at the figure's own size from the place's top-left corner, so
// that the coloured figure, set down on the drawing's Left and Top, covers it line for line.

#include <QPainter>
#include <QPointF>

namespace kk::assetgen {

struct PictureRecipe;
struct Studio;

void drawWhiteDrawing(QPainter& p, const PictureRecipe& figure, QPointF topLeft, const Studio& studio,
                      int depth);

} // namespace kk::assetgen
