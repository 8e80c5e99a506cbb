#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, kill, Ctrl+C) end the program as the user's quit
// does, so what is pending is saved: the handler only writes a byte into a pipe (async-signal-safe)
// that the event loop reads. A modal box is answered first as its Escape would be, so the window's end
// runs outside any box's loop. A signal once the end is on its way ends at once: nothing waits more.

#include <functional>

// `beenden` runs on the thread of the event loop; at a second signal the writers keep beside at once
// what they hold (Speicherschreiber::lege_ab_jetzt_beiseite, async-signal-safe). Call once, with the
// application made.
void beende_auf_signal(std::function<void()> beenden);
// The end is on its way without a signal (the window has gone, the display is lost).
void ende_hat_begonnen() noexcept;
// Whether it has, by a signal or without one: a window then waits for no user.
bool ende_hat_schon_begonnen() noexcept;
