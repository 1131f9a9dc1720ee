#pragma once
// Drawing a recipe: its background, then each object in order. The object kinds ("draw") are
// listed in assets/README.md.

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace kk::assetgen {

struct PictureRecipe;
struct RecipeBook;
class Layouts;
class OpenMoji;

struct Studio {
    const Layouts& layouts;
    const OpenMoji& openMoji;
    const RecipeBook& recipes;
};

// Draws the recipe scaled into target (its own size when target is its full rectangle).
void drawRecipe(QPainter& p, const PictureRecipe& recipe, const QRectF& target, const Studio& studio,
                int depth = 0);

// The recipe at its own size, in ARGB32 (not premultiplied), ready to be written.
QImage renderRecipe(const PictureRecipe& recipe, const Studio& studio);

} // namespace kk::assetgen
