/*
 * Paints the button from the back forwards: fill, outline and edge lines, then picture and caption
 * as one vertically centred block. Whether it is down is not stored here but asked of the window
 * at each paint, and it changes both the edge colours and the position of the contents. Sizes
 * follow the map's scale, so the layout is worked out anew each time.
 */
#include "platform/controls/CommandButton.h"

#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/Pictures.h"

#include <QFontMetricsF>

namespace kk {

CommandButton::CommandButton(Form& form, const ControlSpec& entry) : Control(form, entry) {
    if (!entry.picture.empty())
        Control::setPicture(layoutPicture(entry.picture, form.name() + "." + displayName()));
}

void CommandButton::paint(QPainter& p, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    const auto* window = dynamic_cast<const FormWindow*>(form().window());
    // Without a FormWindow the button is drawn up.
    const bool down = window != nullptr && window->pressed() == this;
    // Whole pixels, at least one: a scale of 0.4 rounds to 0 and becomes 1, a scale of 1.6 gives
    // 2.
    const double e = std::max(1.0, std::round(map.scale)); // edge width
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, toQColor(backColor()));
    // Raised edge (sunken while pressed): light top-left, dark bottom-right, black outline.
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    const QRectF in = r.adjusted(e, e, -e, -e);
    p.setPen(QPen(Qt::black, e));
    // A pen is centred on its line, so half its width is taken off each side to keep the stroke
    // inside the button.
    p.drawRect(r.adjusted(e / 2, e / 2, -e / 2, -e / 2));
    p.setPen(QPen(light, e));
    p.drawLine(QPointF(in.left() + e / 2, in.top() + e / 2), QPointF(in.right() - e / 2, in.top() + e / 2));
    p.drawLine(QPointF(in.left() + e / 2, in.top() + e / 2), QPointF(in.left() + e / 2, in.bottom() - e / 2));
    p.setPen(QPen(dark, e));
    p.drawLine(QPointF(in.left() + e / 2, in.bottom() - e / 2),
               QPointF(in.right() - e / 2, in.bottom() - e / 2));
    p.drawLine(QPointF(in.right() - e / 2, in.top() + e / 2),
               QPointF(in.right() - e / 2, in.bottom() - e / 2));
    p.restore();

    // While pressed, picture and caption move right and down by one edge width.
    const double shift = down ? e : 0.0;
    const QFont f = mapFont(font(), map.scale);
    const QFontMetricsF fm(f);
    const QString text = QString::fromStdString(caption());
    const double textH = text.isEmpty() ? 0.0 : fm.height();
    double y = r.top() + shift;
    if (!picture().isNull()) {
        const QSizeF ps(map.px(picture().width() * kTwipsPerPixel),
                        map.px(picture().height() * kTwipsPerPixel));
        const double gap = text.isEmpty() ? 0.0 : 2 * map.scale;
        // With height 60, picture 32, gap 2, text 14 and an edge of 1, the space above is (60 -
        // 48) / 2 = 6, so the caption starts at 40. A block too tall for the button starts three
        // edges down and runs over at the bottom.
        const double top = r.top() + std::max(3 * e, (r.height() - ps.height() - gap - textH) / 2.0) + shift;
        drawPicture(p, picture(), QRectF(QPointF(r.center().x() - ps.width() / 2 + shift, top), ps));
        y = top + ps.height() + gap;
    } else {
        y = r.top() + (r.height() - textH) / 2.0 + shift;
    }
    if (!text.isEmpty()) {
        p.save();
        // Keeps a long caption off the outline.
        p.setClipRect(in, Qt::IntersectClip);
        p.setFont(f);
        p.setPen(enabled() ? toQColor(foreColor()) : QColor(128, 128, 128));
        p.drawText(QRectF(r.left() + shift, y, r.width(), textH), Qt::AlignHCenter | Qt::AlignTop, text);
        p.restore();
    }
}

} // namespace kk
