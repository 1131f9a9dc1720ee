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

void drawWhiteDrawing(QPainter& p, const PictureRecipe& figure, QPointF topLeft, const Studio& studio,
                      int depth) {
    QImage image(figure.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        drawRecipe(q, figure, QRectF(QPointF(0, 0), QSizeF(figure.size)), studio, depth + 1);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = whiteOrGrey(line[x]);
    }
    p.drawImage(topLeft, image);
}

} // namespace kk::assetgen
