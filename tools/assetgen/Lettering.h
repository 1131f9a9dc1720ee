#pragma once
// Text in pictures (banners, signs, sheet titles). Fonts are the Debian DejaVu and Liberation
// families, so that the same inputs give the same pixels on every machine set up by setup.sh.

#include <QColor>
#include <QJsonObject>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace kk::assetgen {

struct TextStyle {
    QString family = "DejaVu Sans";
    double pixelSize = 16; // 0: as large as fits the rectangle
    bool bold = true;
    QColor color = Qt::black;
    QColor outline = Qt::transparent;
    double outlineWidth = 0;
    QString align = "center"; // left, center, right
    double letterSpacing = 0; // percent, 100 = normal
};

void drawText(QPainter& p, const QRectF& rect, const QString& text, const TextStyle& style);

// Capitals each in the next colour of `palette`, outlined, as large as fits rect.
void drawRainbowText(QPainter& p, const QRectF& rect, const QString& text, const std::vector<QColor>& palette,
                     const TextStyle& style);

} // namespace kk::assetgen
