#include "platform/controls/PictureBox.h"

#include "platform/Form.h"
#include "platform/Pictures.h"

namespace kk {

PictureBox::PictureBox(Form& form, const ControlSpec& spec)
    : Control(form, spec), border_(spec.border.value_or(0) == 1) {
    if (!spec.picture.empty()) Control::setPicture(layoutPicture(spec.picture, form.name() + "." + displayName()));
}

void PictureBox::paint(QPainter& p, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    fillInBands(p, r, toQColor(backColor()));
    if (!picture().isNull()) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        drawPicture(p, picture(), QRectF(r.topLeft(), QSizeF(map.px(picture().width() * kTwipsPerPixel),
                                                              map.px(picture().height() * kTwipsPerPixel))));
        p.restore();
    }
    if (border_) drawSunkenBorder(p, r, map.scale);
}

} // namespace kk
