#pragma once
// Moving a control across its screen in 20 equal steps, repainting the screen and pausing after
// each step, so that a figure visibly walks, slides or flies to its new place. Each returns only
// when the whole movement is over; the screen reacts to nothing meanwhile.

#include <cstdint>

namespace kk {

class Control;
class Form;

// From (fromX, fromY) to (toX, toY), twips in the control's container; 100 ms a step (2 s).
// The control first jumps to the start point, wherever it stood.
void GlideSlow(Control& control, std::int16_t fromX, std::int16_t fromY, std::int16_t toX, std::int16_t toY,
               Form& screen);
// The same, 20 ms a step (0.4 s).
void GlideFast(Control& control, std::int16_t fromX, std::int16_t fromY, std::int16_t toX, std::int16_t toY,
               Form& screen);
// Hides `target`, shows `mover` where it stands and moves it onto the place of `target`; 80 ms a
// step (1.6 s). `target` stays hidden, `mover` stays shown.
void GlideOnto(Control& target, Control& mover, Form& screen);

} // namespace kk
