#pragma once
// Starting the game: the kinds of control the screens use, and the first screen.

namespace kk {

// Registers the control kinds that live above the platform (the transparent picture control).
void installGameControls();
// Shows the start page; the program runs until the farewell screen or the last screen ends it.
void startGame();

} // namespace kk
