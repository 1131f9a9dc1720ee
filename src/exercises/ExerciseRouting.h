#pragma once
// Which exercise screen the chooser opens for a sheet position (gSheet, 1..10) and a variant.

namespace kk {

class Form;

// The screen of the routing table, or none for an empty cell or a sheet outside 1..10.
Form* exerciseScreenFor(int sheet, int variant);
// Shows that screen (nothing for an empty cell). Only one exercise screen is loaded at a time:
// another one still loaded (the chooser was brought to the front by the window system) is
// unloaded first, so no screen ever plays on with another screen's shared state.
void openExercise(int sheet, int variant);

} // namespace kk
