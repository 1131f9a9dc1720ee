/*
 * Shows a picture either stretched over the control or at its natural size from the top-left
 * corner. Unless stretched, a picture set later also resizes the control, so size and picture
 * belong together; the opacity test relies on both.
 */
#include "platform/controls/Image.h"

#include "platform/Form.h"
#include "platform/Pictures.h"

namespace kk {

Image::Image(Form& form, const ControlSpec& entry)
    : Control(form, entry), stretch_(entry.stretch), border_(entry.border.value_or(0) == 1) {
    // Calls the base version, which leaves out the resizing below, so loading the layout's picture
    // does not trigger it.
    if (!entry.picture.empty())
        Control::setPicture(layoutPicture(entry.picture, form.name() + "." + displayName()));
}

void Image::setPicture(const QImage& picture) {
    Control::setPicture(picture);
    if (!stretch_) {
        if (picture.isNull())
            setSize(0, 0);
        else
            setSize(static_cast<float>(picture.width() * kTwipsPerPixel),
                    static_cast<float>(picture.height() * kTwipsPerPixel));
    }
}

bool Image::opaque() const {
    // A picture without an alpha channel (Pictures.h keeps opaque pictures so) that fills the
    // control: stretched, or at natural size no smaller than the control.
    if (picture().isNull() || picture().hasAlphaChannel()) return false;
    // Both directions must be covered: a picture wide enough but too short leaves a strip where
    // what lies behind shows through.
    return stretch_ || (static_cast<float>(picture().width()) * kTwipsPerPixel >= width() &&
                        static_cast<float>(picture().height()) * kTwipsPerPixel >= height());
}

void Image::paint(QPainter& p, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    if (stretch_) {
        drawPicture(p, picture(), r);
    } else if (!picture().isNull()) {
        p.save();
        // A picture larger than the control is cut off at its edges.
        p.setClipRect(r, Qt::IntersectClip);
        drawPicture(p, picture(),
                    QRectF(r.topLeft(), QSizeF(map.px(picture().width() * kTwipsPerPixel),
                                               map.px(picture().height() * kTwipsPerPixel))));
        p.restore();
    }
    if (border_) drawSingleBorder(p, r, map.scale);
}

} // namespace kk
