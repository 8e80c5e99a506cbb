#pragma once
// The search in a subject list: opened from the menu "Suchen" or by a double click on a list's
// caption, it runs in the system's find dialog over a hidden copy of the list's titles, one per
// line in Richtextfeld_1. Each find-next selects the next title that contains the text; finding
// only selects, it chooses nothing.

class Katalogbereich;

// Opens the search for a subject (1 Mathematik ... 6 Beruf); it continues where the last search
// stopped, even in another list.
void oeffne_listensuche(Katalogbereich& f, int fachgebiet);
// The same from the list's caption: it starts at the first title.
void oeffne_listensuche_vom_anfang(Katalogbereich& f, int fachgebiet);
// One find-next of the dialog.
void suche_in_liste(Katalogbereich& f);
// The dialog was closed: no search is open, and the list searched has the focus.
void beende_listensuche(Katalogbereich& f);
// The subject of the open search, 0 when none is open.
int gesuchtes_fachgebiet(const Katalogbereich& f);
