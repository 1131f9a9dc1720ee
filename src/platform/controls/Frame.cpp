/*
 * Fills the frame's area and, when it has a border, draws the etched box and sets the caption into
 * its top line. Without a border the caption is not drawn either.
 */
#include "platform/controls/Frame.h"

#include <QFontMetricsF>

namespace kk {

// A layout entry that gives no border counts as 1, so it gets one.
Frame::Frame(Form& form, const ControlSpec& entry)
    : Control(form, entry), border_(entry.border.value_or(1) == 1) {}

void Frame::paint(QPainter& p, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    fillInBands(p, r, toQColor(backColor()));
    if (!border_) return;
    const QFont f = mapFont(font(), map.scale);
    const QFontMetricsF fm(f);
    // The top line runs through the middle of the caption's height: 8 below the top for a font 16
    // high.
    const double lineY = r.top() + fm.height() / 2.0;
    const double w = std::max(1.0, map.scale);
    const QRectF box(r.left() + w / 2, lineY, r.width() - w, r.bottom() - lineY - w / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(160, 160, 160), w));
    p.drawRect(box);
    p.setPen(QPen(QColor(255, 255, 255), w));
    p.drawRect(box.translated(w, w));
    if (!caption().empty()) {
        const QString text = QString::fromStdString(caption());
        const double tx = r.left() + 6 * map.scale;
        const QRectF textRect(tx - 2 * map.scale, r.top(), fm.horizontalAdvance(text) + 4 * map.scale,
                              fm.height());
        // Painted after both lines, to clear a gap in them for the text.
        p.fillRect(textRect, toQColor(backColor()));
        p.setFont(f);
        p.setPen(toQColor(foreColor()));
        p.drawText(QPointF(tx, r.top() + fm.ascent()), text);
    }
    p.restore();
}

} // namespace kk
