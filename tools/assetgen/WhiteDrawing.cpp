#include "WhiteDrawing.h"

#include "Objects.h"
#include "Recipes.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace kk::assetgen {

namespace {

// Dark pixels (the outlines) become a soft grey; fills and accessories become white. Between the
// two the antialiased edge keeps a smooth step.
QRgb whiteOrGrey(QRgb c) {
    const double luma = (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0;
    const double ink = std::clamp((0.42 - luma) / 0.18, 0.0, 1.0); // 1 on an outline, 0 on a fill
    const int g = static_cast<int>(std::lround(255.0 - ink * (255.0 - 110.0)));
    return qRgba(g, g, g, qAlpha(c));
}

} // namespace

namespace {

QImage renderFigure(const PictureRecipe& figure, const Studio& studio, int depth) {
    QImage image(figure.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        drawRecipe(q, figure, QRectF(QPointF(0, 0), QSizeF(figure.size)), studio, depth + 1);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void drawWhiteDrawing(QPainter& p, const PictureRecipe& figure, QPointF topLeft, const Studio& studio,
                      int depth) {
    // The figure in colour gives the shape; its lines come from a second drawing in which the
    // OpenMoji accessories are outlines only. Inside the shape, lines turn grey on white.
    const QImage shape = renderFigure(figure, studio, depth);
    QImage lines;
    {
        const LinesOnly outlines;
        lines = renderFigure(figure, studio, depth);
    }
    QImage image(figure.size, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        const auto* l = reinterpret_cast<const QRgb*>(lines.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The line drawing laid on white, then made grey-or-white.
            const double a = qAlpha(l[x]) / 255.0;
            const auto over = [a](int c) { return static_cast<int>(std::lround(c * a + 255.0 * (1.0 - a))); };
            const QRgb onWhite = qRgb(over(qRed(l[x])), over(qGreen(l[x])), over(qBlue(l[x])));
            out[x] = qRgba(qRed(whiteOrGrey(onWhite)), qGreen(whiteOrGrey(onWhite)),
                           qBlue(whiteOrGrey(onWhite)), std::max(qAlpha(s[x]), qAlpha(l[x])));
        }
    }
    p.drawImage(topLeft, image);
}

} // namespace kk::assetgen
