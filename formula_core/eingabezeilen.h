#pragma once
// Steps of the formula area shared by several of its files (not part of the public steps).

struct Formelbereich;
class WString;

// Boxes and result box emptied, icons blank, boxes white: the start of the row renewal, of the
// option row's rebuild and of a picture change.
void leere_eingabezeilen(Formelbereich& f);

// The row rule over all seven rows, with the decimals cut of editable boxes; true when every row
// is given. Shared by the calculation's check and the change handler.
bool pruefe_zeilen(Formelbereich& f);

// The picture `schluessel` of library `bildtyp` (1..3); the empty bitmap for a key it lacks.
class WBitmap;
WBitmap formelbild_aus_bibliothek(Formelbereich& f, int bildtyp, const WString& schluessel);
