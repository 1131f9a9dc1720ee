#include "controls/cTransPictureBox.h"

#include "platform/Form.h"
#include "platform/Pictures.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace kk {

using namespace transpicture;

namespace {

// The surface keeps its border style and mouse pointer in 16 bits; a value that does not fit is
// an overflow, a fault of the caller.
std::int16_t narrow16(int value, const std::string& what) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error(what + ": " + std::to_string(value) + " does not fit 16 bits");
    return static_cast<std::int16_t>(value);
}

} // namespace

namespace {

PropertyBag settingsOf(const Form& form, const ControlSpec& entry) {
    const std::string usedBy =
        form.name() + "." + entry.name + (entry.index >= 0 ? "(" + std::to_string(entry.index) + ")" : "");
    try {
        return cTransPictureBox::storedSettings(entry, usedBy);
    } catch (const std::exception& e) {
        throw std::runtime_error(usedBy + ": " + e.what());
    }
}

} // namespace

cTransPictureBox::cTransPictureBox(Form& form, const ControlSpec& entry)
    : cTransPictureBox(form, entry, settingsOf(form, entry)) {}

cTransPictureBox::cTransPictureBox(Form& form, const ControlSpec& entry, const PropertyBag& stored)
    : Control(form, entry) {
    UserControl_Initialize();
    UserControl_ReadProperties(stored);
}

std::unique_ptr<Control> cTransPictureBox::create(Form& form, const ControlSpec& entry) {
    return std::make_unique<cTransPictureBox>(form, entry);
}

PropertyBag cTransPictureBox::storedSettings(const ControlSpec& entry, const std::string& usedBy) {
    PropertyBag bag = PropertyBag::fromJson(entry.settings);
    if (!entry.picture.empty() && !bag.contains("PictureFile"))
        bag.write("PictureFile", layoutPicture(entry.picture, usedBy));
    // The layout entry's own size and state are the instance's: every saved instance holds them.
    if (!bag.contains("Enabled")) bag.write("Enabled", entry.enabled);
    if (!bag.contains("Width")) bag.write("Width", static_cast<std::int32_t>(std::lround(entry.width)));
    if (!bag.contains("Height")) bag.write("Height", static_cast<float>(entry.height));
    return bag;
}

QImage cTransPictureBox::placeholder() const {
    return layoutPicture(kPlaceholderPicture, form().name() + "." + displayName());
}

// ---- creation and the stored settings ------------------------------------------------------------

void cTransPictureBox::UserControl_Initialize() {
    mPictureFile = QImage();
    mTransparentColor = 0;
    mBackColor = 0;
    mStyle = kTiled;
    mSyncTransparentColor = kFalse;
}

void cTransPictureBox::UserControl_InitProperties() {
    PictureFile(placeholder());
    TransparentColor(0);
    BackColor(0);
    Style(kTiled);
    SyncTransparentColor(kTrue);
}

void cTransPictureBox::UserControl_ReadProperties(const PropertyBag& bag) {
    // Created tiled and unsynchronised: the picture is first tiled over the present size, then
    // rendered in its stored style (which may resize it), and only the stored size, set last,
    // renders with the mask colour sampled.
    PictureFile(bag.contains("PictureFile") ? bag.readPicture("PictureFile") : placeholder());
    TransparentColor(static_cast<Color>(bag.readInt("TransparentColor", 0)));
    BackColor(static_cast<Color>(bag.readInt("BackColor", 0)));
    Style(bag.readInt("Style", kTiled));
    SyncTransparentColor(bag.readInt("SyncTransColor", kTrue));
    BorderStyle(bag.readInt("BorderStyle", 1));
    MouseIcon(bag.readPicture("MouseIcon"));
    MousePointer(bag.readInt("MousePointer", 0));
    Enabled(bag.readBool("Enabled", true));
    // Without a stored size the instance keeps the one it has rather than collapsing to nothing.
    if (bag.contains("Width")) Width(bag.readInt("Width"));
    if (bag.contains("Height")) setHeight(bag.readFloat("Height"));
    ApplyPicture(mPictureFile, false);
}

void cTransPictureBox::UserControl_WriteProperties(PropertyBag& bag) const {
    bag.write("PictureFile", mPictureFile);
    bag.write("TransparentColor", static_cast<std::int32_t>(mTransparentColor));
    bag.write("BackColor", static_cast<std::int32_t>(mBackColor));
    bag.write("Style", mStyle);
    bag.write("SyncTransColor", mSyncTransparentColor != kFalse);
    // 1 is what reading a missing key gives.
    if (BorderStyle() != 1) bag.write("BorderStyle", BorderStyle());
    bag.write("MouseIcon", surface_.mouseIcon);
    bag.write("MousePointer", MousePointer());
    bag.write("Enabled", Enabled());
    bag.write("Width", Width());
    bag.write("Height", height());
}

// ---- public members ------------------------------------------------------------------------------

void cTransPictureBox::PictureFile(const QImage& picture) {
    ApplyPicture(picture, true);
}

void cTransPictureBox::Style(int value) {
    if (!ValidateStyle(value)) value = kTiled;
    mStyle = value;
    ApplyPicture(mPictureFile, true);
}

void cTransPictureBox::TransparentColor(Color value) {
    mTransparentColor = value;
    surface_.maskColor = value;
    updateShown();
}

void cTransPictureBox::SyncTransparentColor(int value) {
    if (designMode_ && !ValidateBoolean(value)) value = kTrue;
    // Run mode takes the value unchecked: any value but 0 is on.
    mSyncTransparentColor = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

void cTransPictureBox::BorderStyle(int value) {
    surface_.borderStyle = narrow16(value, form().name() + "." + displayName() + ".BorderStyle");
    changed();
}

void cTransPictureBox::MousePointer(int value) {
    surface_.mousePointer = narrow16(value, form().name() + "." + displayName() + ".MousePointer");
}

std::int32_t cTransPictureBox::Width() const {
    return static_cast<std::int32_t>(std::lround(width()));
}

// ---- rendering -----------------------------------------------------------------------------------

bool cTransPictureBox::ValidateStyle(int value) {
    return value >= kNaturalSize && value <= kStretched;
}

bool cTransPictureBox::ValidateBoolean(int value) {
    const auto low = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
    return low == kTrue || low == kFalse;
}

void cTransPictureBox::UserControl_Resize() {
    ApplyPicture(mPictureFile, false);
}

void cTransPictureBox::RenderPicture() {
    renderPicture(buffer_, source_, mStyle, QSizeF(width(), height()));
}

void cTransPictureBox::ApplyPicture(const QImage& picture, bool resize) {
    source_ = picture;
    if (picture.isNull()) {
        TransparentColor(0);
        surface_.maskPicture = QImage();
        surface_.picture = QImage();
        recordPicture(QImage());
        updateShown();
        return;
    }
    // Recorded before the resizing below: the rendering that each size change runs inside this
    // one then uses the new picture, not the one it replaces.
    recordPicture(picture);
    RenderPicture();
    if (mSyncTransparentColor != kFalse && !buffer_.image.isNull())
        TransparentColor(colorOf(buffer_.image.pixel(0, 0)));
    if (resize) {
        const double twips = kTwipsPerPixel;
        Width(static_cast<std::int32_t>(std::lround(buffer_.image.width() * twips)));
        setHeight(static_cast<float>(buffer_.image.height() * twips));
    }
    surface_.maskPicture = buffer_.image;
    surface_.picture = buffer_.image;
    updateShown();
}

void cTransPictureBox::recordPicture(const QImage& picture) {
    mPictureFile = picture;
    Control::setPicture(picture);
}

void cTransPictureBox::updateShown() {
    const qint64 picture = surface_.picture.cacheKey();
    const qint64 mask = surface_.maskPicture.cacheKey();
    if (picture == shownFrom_[0] && mask == shownFrom_[1] && surface_.maskColor == shownMaskColor_) return;
    shownFrom_[0] = picture;
    shownFrom_[1] = mask;
    shownMaskColor_ = surface_.maskColor;
    shown_ = maskedImage(surface_.picture, surface_.maskPicture, surface_.maskColor);
    changed();
}

QImage cTransPictureBox::denserShown(int density) const {
    // The same rendering from the denser copies, with the same mask colour; which pixels take a
    // click is still decided at density 1 (takesClickAt).
    if (surface_.picture.isNull() || surface_.picture.cacheKey() != buffer_.image.cacheKey()) return {};
    const QImage source = denserPicture(source_, density);
    if (source.isNull()) return {};
    RenderBuffer dense;
    if (!buffer_.ownPicture.isNull()) {
        dense.ownPicture = buffer_.ownPicture.cacheKey() == source_.cacheKey()
                               ? source
                               : denserPicture(buffer_.ownPicture, density);
        if (dense.ownPicture.isNull()) return {};
    }
    renderPicture(dense, source, mStyle, QSizeF(width(), height()), density);
    if (dense.image.size() != buffer_.image.size() * density) return {};
    return maskedImage(dense.image, dense.image, surface_.maskColor);
}

// ---- what the platform asks ----------------------------------------------------------------------

bool cTransPictureBox::takesClickAt(QPointF local) const {
    // Outside the mask picture (the strip under a natural-size picture in a taller control) the
    // control is not there at all.
    if (surface_.maskPicture.isNull()) return false;
    const int x = static_cast<int>(std::floor(local.x() / kTwipsPerPixel));
    const int y = static_cast<int>(std::floor(local.y() / kTwipsPerPixel));
    if (x < 0 || y < 0 || x >= surface_.maskPicture.width() || y >= surface_.maskPicture.height())
        return false;
    return !seeThrough(surface_.maskPicture.pixel(x, y), surface_.maskColor);
}

void cTransPictureBox::paint(QPainter& painter, const Mapper& map) const {
    const QRectF r = deviceRect(map);
    if (!shown_.isNull()) {
        // From the top-left corner at natural pixel scale; what lies outside the control is cut off.
        const QSizeF size(map.px(shown_.width() * kTwipsPerPixel), map.px(shown_.height() * kTwipsPerPixel));
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
        drawPicture(painter, shown_, QRectF(r.topLeft(), size),
                    [this](int density) { return denserShown(density); });
        painter.restore();
    }
    if (surface_.borderStyle == 1) drawSingleBorder(painter, r, map.scale);
}

} // namespace kk
