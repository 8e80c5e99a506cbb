#pragma once
// What a save made in the background has to tell the user (notes of another window kept beside,
// a file of another user's, a failed save) is said in the window it concerns, in a line at the foot
// of the window that takes neither the focus nor a key: a box that came by itself would take the
// keys typed meanwhile and a Ctrl+Q with them. The user goes on working and closes the line, or
// chooses its retry, when they choose; a later message stands below the ones still shown.

#include <functional>

#include "platform/kern/wstring.h"

class WForm;

// Shows `text` in the message line of `fenster` (a text shown there already is not shown twice).
// With `nochmal` the line offers "Wiederholen", which closes it and runs `nochmal`: for a caller
// that knows a retry can help; else it offers only "OK". On the window's thread (a save's outcome
// comes there through its channel, Speicherkanal); nothing is shown where the window has gone.
void sage_im_fenster(WForm& fenster, const WString& text, std::function<void()> nochmal = {});
