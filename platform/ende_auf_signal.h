#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, kill, Ctrl+C) end the program as the user's quit
// does, so what is pending is saved: the handler only writes a byte into a pipe (async-signal-safe)
// that the event loop reads. A modal box is answered first as its Escape would be, so the window's end
// runs outside any box's loop. Which signal does what, also while an end waits, is the end's table
// (platform/kern/programmende.h).

#include <functional>

#include "platform/kern/programmende.h"

// `beenden` runs on the thread of the event loop at the first signal; at a second the writers keep
// beside at once what they hold. Call once, with the application made.
void beende_auf_signal(std::function<void()> beenden);
