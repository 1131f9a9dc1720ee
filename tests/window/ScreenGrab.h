#pragma once
// What the X server really shows, read back from the root window, against what a form paints.

#include <QImage>
#include <QRect>
#include <string>

namespace kk {
class Form;
}

namespace kk::test {

// The pixels of the screen inside the form's window, as the window system shows them now.
QImage grabScreenOf(const Form& form);
// What the form would show in its window now, painted here.
QImage renderOf(const Form& form);
// The share of pixels (0..1) whose colours lie within a small distance of each other.
double sameShare(const QImage& a, const QImage& b);
// "78 % like frmOPGAVE0004, 12 % like frmSTART0001" for a failure message.
std::string likeness(const QImage& grabbed, const Form& expected, const Form& other);

} // namespace kk::test
