#pragma once
// The transparent picture control: a picture that stands on the screen without its background.
// It keeps a source picture, renders it into an off-screen buffer at natural size, tiled or
// stretched, shows the rendered image and uses the same image as its mask, so that every pixel of
// the mask colour is see-through (drawn as nothing, and a click there goes to what lies beneath).
// With synchronisation on, the mask colour is taken from the rendered image's top-left pixel.
// It renders again after every change of its size, never on a move.
//
// The screens use it through the platform's Left/Top/Width/Height/Visible and its Click; its own
// members carry the names of its stored settings (a Get is the name, a Let/Set the name with the
// value). Mouse events reach the form's handlers through the platform as for any control: the
// surface and its container both measure in twips, so the coordinates need no conversion beyond
// the platform's own (twips from the control's top-left corner).

#include "controls/PropertyBag.h"
#include "controls/TransPictureRender.h"
#include "platform/Control.h"

#include <cstdint>
#include <memory>

namespace kk {

class cTransPictureBox final : public Control {
  public:
    // Booleans as the stored settings and SyncTransparentColor hold them (16 bits).
    static constexpr int kTrue = -1;
    static constexpr int kFalse = 0;
    // The surface's own picture, used by an instance without a stored picture.
    static constexpr const char* kPlaceholderPicture = "shared/tobbel_stand";

    // Creates the instance and loads its stored settings from the layout entry.
    cTransPictureBox(Form& form, const ControlSpec& entry);
    // Creates the instance at the entry's place and size and loads the given stored settings.
    cTransPictureBox(Form& form, const ControlSpec& entry, const PropertyBag& stored);
    // The factory the forms use for the kind (see installGameControls).
    static std::unique_ptr<Control> create(Form& form, const ControlSpec& entry);

    // ---- public members -----------------------------------------------------------------------
    [[nodiscard]] const QImage& PictureFile() const { return mPictureFile; }
    void PictureFile(const QImage& picture); // null: no picture
    [[nodiscard]] int Style() const { return mStyle; }
    void Style(int value); // outside 0 to 2: tiled
    [[nodiscard]] Color TransparentColor() const { return mTransparentColor; }
    void TransparentColor(Color value);
    [[nodiscard]] Color BackColor() const { return mBackColor; } // stored and saved, never drawn
    void BackColor(Color value) { mBackColor = value; }
    [[nodiscard]] int SyncTransparentColor() const { return mSyncTransparentColor; }
    void SyncTransparentColor(int value); // counts from the next rendering
    [[nodiscard]] int BorderStyle() const { return surface_.borderStyle; }
    void BorderStyle(int value); // std::overflow_error outside 16 bits
    [[nodiscard]] const QImage& MouseIcon() const { return surface_.mouseIcon; }
    void MouseIcon(const QImage& icon) { surface_.mouseIcon = icon; }
    [[nodiscard]] int MousePointer() const { return surface_.mousePointer; }
    void MousePointer(int value); // std::overflow_error outside 16 bits
    [[nodiscard]] bool Enabled() const { return enabled(); }
    void Enabled(bool value) { setEnabled(value); }
    // The width in whole twips (the platform's width() is the unrounded one).
    [[nodiscard]] std::int32_t Width() const;
    void Width(std::int32_t value) { setWidth(static_cast<float>(value)); }

    // ---- the stored settings ------------------------------------------------------------------
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const PropertyBag& bag);
    void UserControl_WriteProperties(PropertyBag& bag) const;
    // The stored settings of a layout entry: its "settings" object, its picture as "PictureFile",
    // and its size and enabled state where the settings do not give them.
    static PropertyBag storedSettings(const ControlSpec& entry, const std::string& usedBy);

    // Design mode (the container's ambient user mode off) checks SyncTransparentColor; the
    // program always runs in run mode.
    void setDesignMode(bool on) { designMode_ = on; }
    [[nodiscard]] bool designMode() const { return designMode_; }

    // ---- what the platform asks -----------------------------------------------------------------
    [[nodiscard]] bool windowed() const override { return true; }
    [[nodiscard]] bool takesClickAt(QPointF local) const override;
    void paint(QPainter& painter, const Mapper& map) const override;
    void setPicture(const QImage& picture) override { PictureFile(picture); }
    // The rendered image (at 1 pixel per 15 twips) and what is shown of it.
    [[nodiscard]] const QImage& renderedImage() const { return buffer_.image; }
    [[nodiscard]] const QImage& shownImage() const { return shown_; }
    [[nodiscard]] Color maskColor() const { return surface_.maskColor; }
    // What is shown, rendered again from the denser copies of the pictures (see Pictures.h) at
    // `density` times its pixels; null when they are not there. Only drawing uses it: which pixels
    // take a click is decided on the rendered image.
    [[nodiscard]] QImage denserShown(int density) const;
    // Every real change of size renders again (a move renders nothing).
    void resized() override { UserControl_Resize(); }

  private:
    void UserControl_Initialize();
    void UserControl_Resize();
    [[nodiscard]] static bool ValidateStyle(int value);
    [[nodiscard]] static bool ValidateBoolean(int value);
    void RenderPicture();
    void ApplyPicture(const QImage& picture, bool resize);

    void recordPicture(const QImage& picture);
    void updateShown();
    [[nodiscard]] QImage placeholder() const;

    // The control's own fields, named as the control was designed (m and the setting's name).
    QImage mPictureFile;
    Color mTransparentColor = 0;
    Color mBackColor = 0;
    std::int32_t mStyle = transpicture::kTiled;
    std::int16_t mSyncTransparentColor = kFalse;

    // The user-control surface it is drawn on, which the platform would own: its picture, mask
    // picture and mask colour, border and mouse pointer. The fields above are the control's own.
    struct Surface {
        QImage picture;
        QImage maskPicture;
        Color maskColor = 0;
        std::int16_t borderStyle = 0;
        std::int16_t mousePointer = 0;
        QImage mouseIcon;
    };
    Surface surface_;
    bool designMode_ = false;

    // The constituent controls: the source holder and the render buffer.
    QImage source_;
    transpicture::RenderBuffer buffer_;

    // What paint draws; rebuilt only when the surface's picture, mask or mask colour changes.
    QImage shown_;
    qint64 shownFrom_[2] = {0, 0};
    Color shownMaskColor_ = 0;
};

} // namespace kk
