#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, kill, Ctrl+C in the terminal) end the program
// the way the user's own quit does, so that what is pending is saved as at Ctrl+Q: the handler only
// writes a byte into a pipe (async-signal-safe), and the event loop reads it and runs `beenden`.
// A box that stands modal is answered as its Escape would be first, so that the window's own end
// runs outside any box's loop. A signal once the end is on its way (a second one, or one after the
// window has gone while the end waits for a lock) asks for the end at once: the handler runs
// `sofort`, which lets nothing wait any more, and the end goes on without waiting.

#include <functional>

// Installs the handlers; `beenden` runs on the thread of the event loop; `sofort` in the signal
// handler, so it must be async-signal-safe. Call once, with the application made.
void beende_auf_signal(std::function<void()> beenden, void (*sofort)() noexcept);
// The end is on its way without a signal (the window has gone, the display is lost): a signal
// from now on asks for it at once.
void ende_hat_begonnen() noexcept;
