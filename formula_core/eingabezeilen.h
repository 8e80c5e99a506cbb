#pragma once
// Steps of the formula area shared by several of its files (not part of the public steps).

struct Formelbereich;

// Boxes and result box emptied, icons blank, boxes white: the start of the row renewal, of the
// option row's rebuild and of a picture change.
void leere_eingabezeilen(Formelbereich& f);
