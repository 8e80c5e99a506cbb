#pragma once
// The six subject lists: filling them from the title tables, and choosing a formula by a double
// click or the space key on a title. A press of the left button in one list takes the selection
// of the other five and scrolls them to their first row, as emptying and refilling them would.

class Katalogbereich;
class WListBox;
class WObject;
class WEventData;

// The list of a subject (1 Mathematik ... 6 Beruf), nullptr outside 1..6.
WListBox* fachliste(Katalogbereich& f, int fachgebiet);
// The subject whose list is `quelle`, 0 for any other source.
int fachgebiet_der_liste(Katalogbereich& f, const WObject* quelle);

// Appends every title of the subject's table, in table order, to `liste` (a sorted list box
// shows them sorted). The list is not emptied first.
void fuelle_fachliste(WListBox* liste, int fachgebiet);

void bei_maustaste_fachliste(Katalogbereich& f, int fachgebiet);
void bei_doppelklick_fachliste(Katalogbereich& f, int fachgebiet);
// The space key chooses the selected title as a double click does.
void bei_taste_fachliste(Katalogbereich& f, int fachgebiet, const WEventData* daten);
