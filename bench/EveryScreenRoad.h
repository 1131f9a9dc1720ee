#pragma once
// Every exercise screen opened once, as a child reaches it: from the start page (the game started
// and showing it) each sheet button, in the chooser each variant button that is shown, a while on
// the screen (its first instruction, its timers), and back to the chooser by the mascot or, where
// the mascot is not shown yet, by unloading the screen; at the end back to the start page.

#include <string>

namespace kk::bench {

class Driver;

// The number of exercise screens opened, or -1 with `why`.
int openEveryScreen(Driver& driver, std::string& why);

} // namespace kk::bench
