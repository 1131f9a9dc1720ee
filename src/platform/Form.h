#pragma once
// A screen. One instance per form, reached through its accessor. The first access to a control or
// to Show loads it: the window and its controls are built from the form's layout, then Form_Load
// runs while the window is still hidden. Show brings it to the front and activates it
// (Form_Activate on every activation). Unload runs Form_Unload, destroys window and controls, and
// keeps the form's own member variables; the next access loads it afresh.

#include "platform/Control.h"
#include "platform/Layout.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace kk {

class FormWindow;
class Label;
class Image;
class Shape;
class Frame;
class PictureBox;
class CommandButton;
class TextBox;
class Timer;

// A control name or index that the form does not have: a fault of the handler that asked.
class NoSuchControl : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct MouseArgs {
    int button = 1; // 1 left, 2 right, 4 middle
    int shift = 0;  // 1 shift, 2 ctrl, 4 alt
    float x = 0;    // twips from the control's top-left corner
    float y = 0;
};

class Form {
  public:
    explicit Form(std::string formName);
    // A form with the given layout in place of the built-in one (test fixtures).
    Form(std::string formName, FormLayout layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] bool isVisible() const;

    void load();    // loads if not loaded
    void show();    // modeless, maximised, to the front, activated
    void unload();  // Form_Unload, then window and controls destroyed
    void refresh(); // repaints at once
    void hide();

    [[nodiscard]] std::string caption();
    void setCaption(const std::string& caption);
    [[nodiscard]] Color backColor();

    // Controls, by name and array index (-1 for a single control). Loads the form if needed.
    Control& control(const std::string& name, int index = -1);
    [[nodiscard]] bool hasControl(const std::string& name, int index = -1);
    Label& label(const std::string& name, int index = -1);
    Image& image(const std::string& name, int index = -1);
    Shape& shape(const std::string& name, int index = -1);
    Frame& frame(const std::string& name, int index = -1);
    PictureBox& pictureBox(const std::string& name, int index = -1);
    CommandButton& button(const std::string& name, int index = -1);
    TextBox& textBox(const std::string& name, int index = -1);
    Timer& timer(const std::string& name, int index = -1);
    template <class T> T& as(const std::string& name, int index = -1);

    // The controls of the loaded form in layout order (empty when not loaded).
    [[nodiscard]] std::vector<Control*> controls() const;
    [[nodiscard]] const FormLayout& layout() const { return layout_; }

    // The topmost control that takes a click at this form point (twips), or none.
    [[nodiscard]] Control* controlAt(QPointF formTwips) const;
    // Paints the form's back and every visible control, or only what reaches into `exposed`
    // (device pixels) when that is given.
    void paint(QPainter& painter, const Mapper& map, const QRectF& exposed = {}) const;

    // The window while loaded (tests, the gallery and the platform use it).
    [[nodiscard]] QWidget* window() const;
    // Whether its window lies under another one that fills the screen (see FormWindow).
    void setCovered(bool covered);
    [[nodiscard]] bool coveredByFront() const;

    // ---- events, raised by the window and the timers ---------------------------------------
    void raiseClick(Control& c);
    void raiseDblClick(Control& c);
    void raiseMouseDown(Control& c, const MouseArgs& a);
    void raiseMouseUp(Control& c, const MouseArgs& a);
    void raiseMouseMove(Control& c, const MouseArgs& a);
    void raiseKeyPress(Control& c, int& keyAscii);
    void raiseTimer(Control& c);
    void raiseActivate();
    // The end of a manual drag: the pointer was released over `target` at (x, y), twips from its
    // top-left corner.
    void raiseDragDrop(Control& target, Control& source, float x, float y);
    // The close box: unloads (after Form_Unload, which may cancel).
    void closeRequested();

    [[nodiscard]] bool hasClickHandler(const Control& c) const;
    [[nodiscard]] bool hasMouseDownHandler(const Control& c) const;
    void syncWidgets();

  protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    using IndexHandler = std::function<void(int index)>;
    using MouseHandler = std::function<void(int index, const MouseArgs&)>;
    using KeyHandler = std::function<void(int index, int& keyAscii)>;
    using DropHandler = std::function<void(int index, Control& source, float x, float y)>;
    void onClick(const std::string& control, IndexHandler h) { clicks_[control] = std::move(h); }
    void onDblClick(const std::string& control, IndexHandler h) { dblClicks_[control] = std::move(h); }
    void onMouseDown(const std::string& control, MouseHandler h) { mouseDowns_[control] = std::move(h); }
    void onMouseUp(const std::string& control, MouseHandler h) { mouseUps_[control] = std::move(h); }
    void onMouseMove(const std::string& control, MouseHandler h) { mouseMoves_[control] = std::move(h); }
    void onKeyPress(const std::string& control, KeyHandler h) { keyPresses_[control] = std::move(h); }
    void onTimer(const std::string& control, std::function<void()> h) { timers_[control] = std::move(h); }
    void onDragDrop(const std::string& control, DropHandler h) { dragDrops_[control] = std::move(h); }

  private:
    friend class Forms;
    void build();
    // Starts decoding the layout's pictures while the window and controls are made.
    void prefetchPictures() const;
    void destroy();
    void guarded(const char* what, const std::function<void()>& fn);
    static std::string key(const std::string& name, int index);

    std::string name_;
    FormLayout layout_;
    bool layoutRead_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    std::string caption_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> widgetControls_;
    std::map<std::string, Control*> byKey_;
    std::unique_ptr<FormWindow> window_;

    std::map<std::string, IndexHandler> clicks_, dblClicks_;
    std::map<std::string, MouseHandler> mouseDowns_, mouseUps_, mouseMoves_;
    std::map<std::string, KeyHandler> keyPresses_;
    std::map<std::string, std::function<void()>> timers_;
    std::map<std::string, DropHandler> dragDrops_;
};

template <class T> T& Form::as(const std::string& name, int index) {
    Control& c = control(name, index);
    auto* typed = dynamic_cast<T*>(&c);
    if (typed == nullptr)
        throw NoSuchControl(name_ + "." + c.displayName() + " is not of the kind asked for");
    return *typed;
}

} // namespace kk
