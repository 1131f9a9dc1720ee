#pragma once
// SIGINT, SIGTERM and SIGHUP end the game at once, whatever it is doing. The handler only notes the
// signal and wakes a pipe; the GUI thread acts on it. While idle the event loop reads the pipe and
// ends the program the ordinary way; the blocking waits of the game (pauses, glides, sounds played
// to their end) watch the same pipe, since no event is handled while they block, and end the
// program from where they are.

#include <functional>

namespace kk {

// Installs the handlers (SDL is told to keep its own out when it is loaded).
void catchEndSignals();

// The signal that asked the program to end, or 0.
[[nodiscard]] int endSignal();

// Waits up to ms milliseconds or until an end signal arrives; true when one has arrived.
bool waitForEndSignal(int ms);

// What ending from inside a blocking wait does before the process goes (stop the sound, close the
// windows). It must not return to the handler that was blocked.
void setEndFromWaitAction(std::function<void()> action);

// Called by a blocking wait that saw an end signal: runs the action, then ends the process with
// the signal's status (0 for SIGTERM, as the farewell screen; INT and HUP end by their signal, so
// that a shell sees the interrupt). Does not return.
[[noreturn]] void endFromWait();

// After an ordinary end through the event loop: an INT or HUP that ended the game ends the
// process by the same signal; returns when there was none, or TERM (which exits with 0).
void passOnEndSignal();

// The pipe's reading end, for the event loop to watch; -1 before catchEndSignals().
[[nodiscard]] int endSignalFd();

} // namespace kk
