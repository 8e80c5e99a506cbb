#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, kill, Ctrl+C in the terminal) end the program
// the way the user's own quit does, so that what is pending is saved as at Ctrl+Q: the handler only
// writes a byte into a pipe (async-signal-safe), and the event loop reads it and runs `beenden`.
// A box that stands modal is answered as its Escape would be first, so that the window's own end
// runs outside any box's loop. Signals after the first one change nothing: the end is on its way.

#include <functional>

// Installs the handlers; `beenden` runs on the thread of the event loop. Call once, with the
// application made.
void beende_auf_signal(std::function<void()> beenden);
