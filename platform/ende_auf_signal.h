#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, kill, Ctrl+C) end the program as the user's
// quit does, so that what is pending is saved: the handler only writes a byte into a pipe
// (async-signal-safe), which the event loop reads. A modal box is answered first as its Escape
// would be, so that the window's end runs outside any box's loop. A signal once the end is on its
// way (a second one, or one while the end waits for a lock) ends at once: nothing waits any more.

#include <functional>

// `beenden` runs on the thread of the event loop, `sofort` in the handler (so async-signal-safe).
// Call once, with the application made.
void beende_auf_signal(std::function<void()> beenden, void (*sofort)() noexcept);
// The end is on its way without a signal (the window has gone, the display is lost).
void ende_hat_begonnen() noexcept;
