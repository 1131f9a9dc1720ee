/*
 * Looks through the alpha values of a picture to choose the format it is stored in.
 */
#include "WrittenForm.h"

namespace kk::assetgen {

QImage withoutUnusedAlpha(const QImage& image) {
    if (!image.hasAlphaChannel()) return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // The first pixel below 255 settles it, and the original goes back unconverted.
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return image;
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

} // namespace kk::assetgen
