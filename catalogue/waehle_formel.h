#pragma once
// The one title lookup: runs the selection routine of the formula whose title is `titel` in the
// table of `fachgebiet`. Every run of a formula for a user's action goes through it, from the one
// driver of those actions (catalogue/rechne_nach_aktion.h), inside the machinery's run of a formula
// (formula_core/formellauf.h), which also runs the re-run a routine asks for.

#include "platform/kern/wstring.h"

class Katalogbereich;

// Outside 1..6 nothing happens. Otherwise the formula area is shown and the boxes take at most
// 16 characters; then the routine of the row whose title equals `titel` exactly runs (an
// Informatik row first stores its key filter in `eingabeart`). A title in no row, or whose routine
// is not registered, runs nothing. The title is a copy, so a routine may change `aktueller_titel`.
void waehle_formel(Katalogbereich& f, int fachgebiet, WString titel);
void waehle_berufsformel(Katalogbereich& f, WString titel);

// A key's run of the formula shown: the routine that the choice's run found for the current subject
// and title, without that run's set-up (the area shown, the text limit, the row and the routine
// looked up, an Informatik row's key filter; in the routine the option row and its captions, the
// row labels and the fixed values), all of which the choice left as a key finds them. Where no run
// found a routine for them, the key takes the lookup as waehle_formel does, set-up included.
void rechne_gewaehlte_formel(Katalogbereich& f);
