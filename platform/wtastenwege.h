#pragma once
// Where the press of each key went, so that a control takes a key's release as its own only
// where that press was its window's. The X server sends a release to the window that has the focus
// when the key comes up: Escape pressed in a secondary window that closes on it comes up in the
// main window, and so do the keys of a shortcut that opened a window, whenever that window comes
// later than the keys. Those releases belong to the other window or to the command, and a box's
// release handler (which calculates and records the history) must not run on them, or it would
// run by the timing of the windows.

class QWidget;

// From the first control on: every key press of the application is looked at (once).
void w_verfolge_tastendruecke();
// `taste` ran a command of the menu's table: its release and those of the keys held with it are
// the command's (every key pressed before: one released already is pressed anew before it can
// come up again).
void w_tasten_fuer_befehl(int taste);
// Whether the release of `taste` (a Qt key) belongs to `fenster`: its press went to that window,
// and ran no command. A key whose press no window saw (held before the program ran) belongs to
// the window it comes up in.
bool w_loslassen_gehoert_zu(int taste, const QWidget* fenster);
