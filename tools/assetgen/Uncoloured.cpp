#include "Uncoloured.h"

#include "Objects.h"
#include "Recipes.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace kk::assetgen {

namespace {

// Dark pixels (the outlines) keep their darkness; everything lighter fades towards white, so that
// patterns such as dots and stripes stay visible as light greys.
int pencilGrey(QRgb c) {
    const double luma = (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0;
    const double keep = std::clamp((0.36 - luma) / 0.16, 0.0, 1.0); // 1 for outlines, 0 for fills
    const double strength = 0.35 + 0.65 * keep;
    return static_cast<int>(std::lround(255.0 - (1.0 - luma) * strength * 255.0));
}

} // namespace

void drawUncoloured(QPainter& p, const PictureRecipe& recipe, const QRectF& target, const Studio& studio,
                    int depth) {
    // Drawn at the resolution it lands on, so that it matches the coloured copy pixel for pixel.
    const QRectF device = p.transform().mapRect(target);
    const QSize size(std::max(1, static_cast<int>(std::ceil(device.width()))),
                     std::max(1, static_cast<int>(std::ceil(device.height()))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        drawRecipe(q, recipe, QRectF(QPointF(0, 0), QSizeF(size)), studio, depth + 1);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = pencilGrey(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    p.save();
    p.resetTransform();
    p.drawImage(device.topLeft(), image);
    p.restore();
}

} // namespace kk::assetgen
