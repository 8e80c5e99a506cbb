#pragma once
// Steps of the formula area shared by several of its files and by the catalogue's driver (not part
// of the public steps a group uses).

struct Formelbereich;

// Boxes and result box emptied, icons blank, boxes white: the start of the row renewal, of the
// option row's rebuild, of a picture change and of a step through the history.
void leere_eingabezeilen(Formelbereich& f);
