#pragma once
// The uncoloured drawing of a coloured picture: the same drawing in soft pencil greys, its
// outlines kept dark, so that the coloured copy laid over it covers it line for line.

#include <QPainter>
#include <QRectF>

namespace kk::assetgen {

struct PictureRecipe;
struct Studio;

// Draws `recipe` into `target` as its uncoloured drawing.
void drawUncoloured(QPainter& p, const PictureRecipe& recipe, const QRectF& target, const Studio& studio,
                    int depth);

} // namespace kk::assetgen
