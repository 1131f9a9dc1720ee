#include "app/Glides.h"

#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/Form.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace kk {

namespace {

constexpr int kSteps = 20;

// The difference of two 16-bit positions must itself fit in 16 bits; one that does not is a fault
// of the caller (every caller passes positions on the screen), reported rather than wrapped round.
float stepOf(std::int16_t from, std::int16_t to, const Control& control) {
    const int difference = from - to;
    if (difference < std::numeric_limits<std::int16_t>::min() ||
        difference > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("glide of " + control.displayName() + " from " + std::to_string(from) +
                                  " to " + std::to_string(to) + " overflows");
    return static_cast<float>(difference) / static_cast<float>(kSteps);
}

void glide(Control& control, std::int16_t fromX, std::int16_t fromY, std::int16_t toX, std::int16_t toY,
           Form& screen, int pauseMs) {
    // Single-precision steps, as the positions themselves are stored.
    const float stepX = stepOf(fromX, toX, control);
    const float stepY = stepOf(fromY, toY, control);
    control.setLeft(fromX);
    control.setTop(fromY);
    // Positions are held exactly (float twips), never rounded to pixels: each step starts from the
    // unrounded position, so the control ends on the end point up to float precision alone.
    for (int step = 1; step <= kSteps; ++step) {
        control.setLeft(control.left() - stepX);
        control.setTop(control.top() - stepY);
        screen.refresh(); // nothing else is drawn while the glide blocks the thread
        Sleep(pauseMs);
    }
}

} // namespace

void GlideSlow(Control& control, std::int16_t fromX, std::int16_t fromY, std::int16_t toX, std::int16_t toY,
               Form& screen) {
    glide(control, fromX, fromY, toX, toY, screen, 100);
}

void GlideFast(Control& control, std::int16_t fromX, std::int16_t fromY, std::int16_t toX, std::int16_t toY,
               Form& screen) {
    glide(control, fromX, fromY, toX, toY, screen, 20);
}

void GlideOnto(Control& target, Control& mover, Form& screen) {
    target.setVisible(false);
    const float moverLeft = mover.left();
    const float moverTop = mover.top();
    const float targetLeft = target.left();
    const float targetTop = target.top();
    // Double-precision steps; each new position is stored as a float again, held exactly as above.
    const double stepX = (static_cast<double>(moverLeft) - static_cast<double>(targetLeft)) / kSteps;
    const double stepY = (static_cast<double>(moverTop) - static_cast<double>(targetTop)) / kSteps;
    mover.setLeft(moverLeft);
    mover.setTop(moverTop);
    mover.setVisible(true);
    for (int step = 1; step <= kSteps; ++step) {
        mover.setLeft(static_cast<float>(static_cast<double>(mover.left()) - stepX));
        mover.setTop(static_cast<float>(static_cast<double>(mover.top()) - stepY));
        screen.refresh();
        Sleep(80);
    }
}

} // namespace kk
