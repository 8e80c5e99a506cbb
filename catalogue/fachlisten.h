#pragma once
// The six subject lists: filling them from the title tables, and the title that a double click or
// the space key on it chooses (the form's handler hands it to the driver,
// catalogue/rechne_nach_aktion.h). A press of the left button in one list takes the selection of
// the other five and scrolls them to their first row, as emptying and refilling them would.

#include <array>

class Katalogbereich;
class WListBox;
class WObject;
class WEventData;
class WWindow;
class WString;

// The list of a subject (1 Mathematik ... 6 Beruf), nullptr outside 1..6.
WListBox* fachliste(Katalogbereich& f, int fachgebiet);
// The subject whose list is `quelle`, 0 for any other source.
int fachgebiet_der_liste(Katalogbereich& f, const WObject* quelle);

// The six lists, then their six captions, in the order a subject button sets them.
std::array<WWindow*, 12> listen_und_titel(Katalogbereich& f);
// A subject button's behaviour: the list and caption of `fachgebiet` (1..6) shown, every other list
// and caption hidden.
void zeige_fachliste(Katalogbereich& f, int fachgebiet);

// Appends every title of the subject's table, in table order, to `liste` (a sorted list box
// shows them sorted). The list is not emptied first.
void fuelle_fachliste(WListBox* liste, int fachgebiet);

void bei_maustaste_fachliste(Katalogbereich& f, int fachgebiet);
// The title selected in the list of `fachgebiet`, which a double click chooses; empty where no
// title is selected or there is no such list.
WString gewaehlter_titel(Katalogbereich& f, int fachgebiet);
// Whether a key pressed in a list chooses its selected title as a double click does: the space
// key.
bool waehlt_titel(const WEventData* daten);
