/*
 * Paints a source picture into an off-screen buffer, then cuts the see-through pixels out of such
 * an image. renderPicture sizes and fills the buffer, draws its own picture first and the tiled or
 * stretched source over it, and restores the background colour last. maskedImage works on the
 * finished image, so it runs after a rendering.
 */
#include "controls/TransPictureRender.h"

#include "platform/Mapper.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kk::transpicture {

namespace {

constexpr int kTwips = static_cast<int>(kTwipsPerPixel);

int toPixels(double twips) {
    return twips <= 0 ? 0 : static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QImage freshImage(QSize size) {
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBufferBackground);
    return image;
}

// Qt composites in premultiplied form, so a pixel that stays fully transparent comes back black;
// the buffer holds its background colour there, as a fresh buffer does.
void restoreBackground(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) == 0) line[x] = kBufferBackground;
    }
}

} // namespace

std::vector<QPoint> tileOrigins(int width, int height, int tileWidth, int tileHeight) {
    std::vector<QPoint> out;
    if (tileWidth <= 0 || tileHeight <= 0) return out;
    for (int y = 0; y <= height; y += tileHeight)
        for (int x = 0; x <= width; x += tileWidth)
            out.emplace_back(x, y);
    return out;
}

void renderPicture(RenderBuffer& buffer, const QImage& source, int style, QSizeF surfaceTwips, int density) {
    if (style != kNaturalSize && style != kTiled && style != kStretched) return;
    density = std::max(1, density);
    QSize size;
    if (style == kNaturalSize) {
        buffer.ownPicture = source;
        size = source.size();
    } else {
        // Rounding comes before the density: 100 twips at density 2 give 7 * 2 = 14 pixels, where
        // rounding last would give 13 and fail the size check in denserShown.
        size = QSize(toPixels(surfaceTwips.width()), toPixels(surfaceTwips.height())) * density;
    }
    buffer.image = freshImage(size);
    if (buffer.image.isNull()) return;
    {
        QPainter p(&buffer.image);
        if (!buffer.ownPicture.isNull()) p.drawImage(QPoint(0, 0), buffer.ownPicture);
        if (style == kTiled && !source.isNull()) {
            // Twips, as the picture box measures itself: whole pixels of 15 twips.
            const int w = source.width() / density * kTwips;
            const int h = source.height() / density * kTwips;
            // A source 40 pixels wide at density 2 steps by 20 * 15 = 300 twips, which lands at
            // pixel 300 / 15 * 2 = 40. A source narrower than the density steps by 0, so nothing
            // is tiled.
            for (const QPoint at :
                 tileOrigins(size.width() / density * kTwips, size.height() / density * kTwips, w, h))
                p.drawImage(at / kTwips * density, source);
        } else if (style == kStretched && !source.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRect(QPoint(0, 0), size), source);
        }
    }
    // Without this a transparent corner would be sampled as black, and opaque black pixels would
    // turn see-through.
    restoreBackground(buffer.image);
}

QImage maskedImage(const QImage& picture, const QImage& mask, Color maskColor) {
    if (picture.isNull() || mask.isNull()) return {};
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        // The non-const scanLine detaches the copy, so the caller's picture stays unchanged and m
        // keeps its pixels even when both are one image.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* maskLine = y < m.height() ? reinterpret_cast<const QRgb*>(m.constScanLine(y)) : nullptr;
        for (int x = 0; x < out.width(); ++x) {
            const bool inMask = maskLine != nullptr && x < m.width();
            // A pixel of the mask colour is cleared at alpha 255 but kept at 128, which preserves
            // soft edges.
            if (!inMask || seeThrough(maskLine[x], maskColor)) line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace kk::transpicture
