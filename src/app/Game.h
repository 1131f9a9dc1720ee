#pragma once
// Starting the game: the kinds of control the screens use, and the first screen.

namespace kk {

// Registers the control kinds that live above the platform (the transparent picture control).
void installGameControls();
// Starts on threads what the start page needs that does not need Qt (the font configuration, its
// tune), while the application starts: called before the QApplication is made, in the data folder.
void prepareGame();
// Shows the start page; the program runs until the farewell screen or the last screen ends it.
void startGame();

} // namespace kk
