#pragma once
// Maps the design area of every form (12000 x 9000 twips, 800 x 600 design pixels) onto a window
// of any size: one uniform scale, centred, the margins left to the form's back colour.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

namespace kk {

inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr double kDesignWidthTwips = 12000.0;
inline constexpr double kDesignHeightTwips = 9000.0;

struct Mapper {
    double scale = 1.0; // device pixels per design pixel
    QPointF offset;     // device position of twips (0, 0)

    static Mapper forWindow(QSizeF window) {
        Mapper m;
        m.scale = std::min(window.width() / 800.0, window.height() / 600.0);
        if (m.scale <= 0) m.scale = 1.0;
        m.offset =
            QPointF((window.width() - 800.0 * m.scale) / 2.0, (window.height() - 600.0 * m.scale) / 2.0);
        return m;
    }
    [[nodiscard]] double px(double twips) const { return twips * scale / kTwipsPerPixel; }
    [[nodiscard]] QPointF toDevice(QPointF twips) const { return offset + twips * (scale / kTwipsPerPixel); }
    [[nodiscard]] QRectF toDevice(const QRectF& twips) const {
        return {toDevice(twips.topLeft()), QSizeF(px(twips.width()), px(twips.height()))};
    }
    [[nodiscard]] QPointF toTwips(QPointF device) const {
        return (device - offset) * (kTwipsPerPixel / scale);
    }
};

} // namespace kk
