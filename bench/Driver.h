#pragma once
// Plays screens as a child would: real Qt mouse and key events at the mapped position of a
// control in its window, so that scaling, stacking and hit testing are part of every figure.
// With a virtual clock, idle time lets its timers tick.

#include <QPointF>
#include <QSize>
#include <QString>
#include <string>

class QWidget;

namespace kk {
class Control;
class Form;
class VirtualClock;
} // namespace kk

namespace kk::bench {

// The window size of every benchmark screen: a common monitor.
inline constexpr QSize kScreenSize{1920, 1080};

class Driver {
  public:
    explicit Driver(VirtualClock* clock = nullptr) : clock_(clock) {}

    // Handles every pending event (repaints included) and the virtual timer ticks now due.
    void processEvents();
    // Lets idle time pass on the virtual clock.
    void idle(int ms);
    // Handles events for `ms` of real time and waits until the window system has drawn every
    // frame handed to it: a screen just shown is on the screen before anything is timed on it.
    void settle(int ms = 150);

    // Press and release: the click lands on whatever control is topmost at that point.
    void click(Control& c);
    void clickAt(Form& form, QPointF formTwips);
    void type(Form& form, const QString& text);
    void pressEnter(Form& form);

    // The form's window, sized to kScreenSize (or null when the form is not loaded).
    static QWidget* sizedWindow(Form& form);
    [[nodiscard]] static QPointF devicePoint(Form& form, QPointF formTwips);

  private:
    VirtualClock* clock_;
};

// The form in front, by name ("" when none).
std::string frontName();
// The form in front, which must be the one named; otherwise throws std::runtime_error saying
// which one is.
Form& expectFront(const char* expected);

} // namespace kk::bench
