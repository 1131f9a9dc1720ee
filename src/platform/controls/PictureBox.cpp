#include "platform/controls/PictureBox.h"

#include "platform/Form.h"
#include "platform/Pictures.h"

#include <QRegion>
#include <cmath>

namespace kk {

PictureBox::PictureBox(Form& form, const ControlSpec& entry)
    : Control(form, entry), border_(entry.border.value_or(0) == 1) {
    if (!entry.picture.empty())
        Control::setPicture(layoutPicture(entry.picture, form.name() + "." + displayName()));
}

void PictureBox::paint(QPainter& p, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    const QRectF shown(r.topLeft(), QSizeF(map.px(picture().width() * kTwipsPerPixel),
                                           map.px(picture().height() * kTwipsPerPixel)));
    const QColor back = toQColor(backColor());
    if (!picture().isNull()) {
        // The back colour only where the picture leaves it to be seen: not on the pixels that lie
        // wholly inside both the picture and the box. A picture with see-through pixels is drawn
        // composed over the back colour, so it is as opaque as any other.
        const QRectF both = shown & r;
        const QRect covered(
            QPoint(static_cast<int>(std::ceil(both.left())), static_cast<int>(std::ceil(both.top()))),
            QPoint(static_cast<int>(std::floor(both.right())) - 1,
                   static_cast<int>(std::floor(both.bottom())) - 1));
        p.save();
        p.setClipRegion(QRegion(r.toAlignedRect()) - covered, Qt::IntersectClip);
        fillInBands(p, r, back);
        p.restore();
    } else {
        fillInBands(p, r, back);
    }
    if (!picture().isNull()) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        drawPicture(p, picture(), shown, {}, back);
        p.restore();
    }
    if (border_) drawSunkenBorder(p, r, map.scale);
}

} // namespace kk
