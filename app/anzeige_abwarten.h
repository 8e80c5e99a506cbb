#pragma once
// Qt ends the program with an abort when its first connection to the X server fails, and an X
// server under load now and then refuses or resets a connection that it takes a moment later. So
// the start waits, for a few seconds at most, until a connection of its own succeeds, before Qt
// makes its own. With another platform named, or no X display, it returns at once; a display that
// never answers is left to Qt, which says so.

void warte_auf_anzeige();
