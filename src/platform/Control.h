#pragma once
// A control of a form: a light object in the form's control tree (not a widget of its own). Its
// position and size are in twips relative to its container, as the layouts give them.

#include "platform/Color.h"
#include "platform/Fonts.h"
#include "platform/Layout.h"
#include "platform/Mapper.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kk {

class Form;
class Control;

// A reference to a control that reads as none once the control is gone (its form unloaded): what
// the window remembers between a press and its release, or during a drag.
class ControlRef {
  public:
    ControlRef() = default;
    ControlRef(Control* c); // NOLINT(google-explicit-constructor): stands in for the pointer
    [[nodiscard]] Control* get() const { return alive_.expired() ? nullptr : control_; }
    [[nodiscard]] bool operator==(const Control* c) const { return get() == c; }

  private:
    Control* control_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

class Control {
  public:
    Control(Form& form, const ControlSpec& entry);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] ControlKind kind() const { return kind_; }
    [[nodiscard]] std::string displayName() const;
    [[nodiscard]] Form& form() const { return form_; }
    [[nodiscard]] Control* container() const { return container_; }
    [[nodiscard]] const std::vector<Control*>& children() const { return children_; }
    [[nodiscard]] int layoutOrder() const { return layoutOrder_; }

    // Position and size, twips in the container's coordinates (single precision, as stored).
    [[nodiscard]] float left() const { return left_; }
    [[nodiscard]] float top() const { return top_; }
    [[nodiscard]] float width() const { return width_; }
    [[nodiscard]] float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v) { setSize(v, height_); }
    void setHeight(float v) { setSize(width_, v); }
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    void setSize(float width, float height);

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v);
    // Visible itself and every container up to the form.
    [[nodiscard]] bool shown() const;
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    [[nodiscard]] const std::string& caption() const { return caption_; }
    virtual void setCaption(std::string text);
    [[nodiscard]] Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    [[nodiscard]] Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    [[nodiscard]] const FontSpec& font() const { return font_; }

    [[nodiscard]] const QImage& picture() const { return picture_; }
    virtual void setPicture(const QImage& picture);

    // The control's rectangle in form twips.
    [[nodiscard]] QRectF rectInForm() const;
    [[nodiscard]] QPointF originInForm() const;

    // Stacking: controls with a window of their own lie above those without.
    [[nodiscard]] virtual bool windowed() const { return false; }
    [[nodiscard]] virtual bool isContainer() const { return false; }
    // Whether the control paints every pixel of its rectangle in opaque colours, hiding whatever
    // lies beneath (which then need not be painted there).
    [[nodiscard]] virtual bool opaque() const { return false; }
    // Whether a click at this point (twips, relative to the control) is the control's. Shapes take
    // none; a transparent picture passes clicks on its see-through pixels on to what lies beneath.
    [[nodiscard]] virtual bool takesClickAt(QPointF local) const;
    // Paints the control (children are painted by the form).
    virtual void paint(QPainter& painter, const Mapper& map) const = 0;
    // Called once after every control of the form exists.
    virtual void loaded() {}
    // Called after every real change of size.
    virtual void resized() {}
    // Keeps a real child widget in step with the control tree (visibility of its containers).
    virtual void syncWidget() {}

    // Begins a manual drag of this control, from a mouse-down handler: until the button is released
    // an outline of the control follows the pointer (the control stays where it is) and no mouse
    // handler runs; the release raises DragDrop on the control under the pointer.
    void drag();

    // Repaints at once what has changed on the form.
    void refresh();
    // Called by the form as it paints the control: where it stands now, so that a later change
    // repaints both the place it leaves and the place it takes.
    void notePainted() {
        paintedInForm_ = rectInForm();
        paintedOutline_ = outlineOnly();
    }
    // The width (twips) of the outline when the control paints nothing but the outline of its
    // rectangle, leaving the inside to what lies beneath; 0 when it paints its whole rectangle.
    [[nodiscard]] virtual float outlineOnly() const { return 0; }

  protected:
    void changed(); // schedules a repaint of the control's old and new place
    [[nodiscard]] QRectF deviceRect(const Mapper& map) const { return map.toDevice(rectInForm()); }
    void setSizeQuiet(float width, float height) {
        width_ = width;
        height_ = height;
    }

  private:
    friend class Form;
    friend class ControlRef;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true); // for ControlRef
    Form& form_;
    std::string name_;
    int index_;
    ControlKind kind_;
    Control* container_ = nullptr;
    std::vector<Control*> children_;
    int layoutOrder_ = 0;
    float left_, top_, width_, height_;
    bool visible_, enabled_;
    std::string caption_;
    Color backColor_;
    Color foreColor_;
    FontSpec font_;
    QImage picture_;
    QRectF paintedInForm_;
    float paintedOutline_ = 0;
};

inline ControlRef::ControlRef(Control* c) : control_(c) {
    if (c != nullptr) alive_ = c->alive_;
}

// Shared drawing helpers.
// Draws the picture scaled to `target`; enlarged, from its denser copy where it has one (by
// default the one denserPicture finds; `denser` gives it otherwise, or null). With an opaque
// `under`, the picture is drawn as if over that colour: opaque, whatever lies below it.
using DenserCopy = std::function<QImage(int density)>;
void drawPicture(QPainter& painter, const QImage& picture, const QRectF& target,
                 const DenserCopy& denser = {}, const QColor& under = QColor());
// fillRect with an opaque colour, painted in bands for speed (see Control.cpp).
void fillInBands(QPainter& painter, const QRectF& rect, const QColor& color);
// Forgets the scaled copies that drawPicture keeps: when a form unloads its pictures go with them,
// and those of the forms still loaded are scaled again when they are next painted.
void forgetScaledPictures();
void drawSingleBorder(QPainter& painter, const QRectF& rect, double scale);
void drawSunkenBorder(QPainter& painter, const QRectF& rect, double scale);

} // namespace kk
