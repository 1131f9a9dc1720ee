#pragma once
// Drawing a recipe: its background, then each object in order. The object kinds ("draw") are
// listed in assets/README.md.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <vector>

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

// Draws the recipe scaled into target (its own size when target is its full rectangle). With
// `only`, the background and every object whose number is not in it are left out.
void drawRecipe(QPainter& p, const PictureRecipe& recipe, const QRectF& target, const Studio& studio,
                int depth = 0, const std::vector<qsizetype>* only = nullptr);

// Some objects of the recipe alone (by number, from 0), at the picture's own size, on a
// transparent background: what one thing of a scene adds to it.
QImage renderObjects(const PictureRecipe& recipe, const Studio& studio, const std::vector<qsizetype>& only);

// While one exists (on this thread), OpenMoji pictures are drawn as their black outlines only.
class LinesOnly {
  public:
    LinesOnly();
    ~LinesOnly();
    LinesOnly(const LinesOnly&) = delete;
    LinesOnly& operator=(const LinesOnly&) = delete;

  private:
    bool was_;
};

// The recipe at its own size times `density` (the same drawing with `density` pixels to each of
// its own), in ARGB32 (not premultiplied), ready to be written.
QImage renderRecipe(const PictureRecipe& recipe, const Studio& studio, int density = 1);

} // namespace kk::assetgen
