#pragma once
// Every user action that runs the current formula takes one course: the settings read once, the
// formula run through the title lookup, then each re-run the group asked for, one after the other
// (never one run inside another), and the history recorded once, in one save. The form's handlers
// only call these, and nothing of the catalogue calls them.

class Katalogbereich;
class WString;

// The change or the key release in parameter box `zeile` (1..7): the rows are checked and their
// typed decimals cut before the formula reads them; when a row was missing the result box is
// emptied after it; the box keeps the focus with its caret at the end.
void rechne_nach_eingabe(Katalogbereich& f, int zeile);
// The key's release in parameter box `zeile`: the change again, as above, unless that run would
// change nothing (eingabe_steht).
void rechne_nach_loslassen(Katalogbereich& f, int zeile);
// Whether the last run of the area was the change of box `zeile`, that run left what a run reads
// as it found it, everything is still as it left it (the boxes, the result, the box's focus and
// caret, the area's state, the settings as the file holds them now; see Eingabestand), and the
// history holds what it recorded.
bool eingabe_steht(Katalogbereich& f, int zeile);
// A click on option button `option`: another option than the current one renews the rows and
// the picture; the click opens a new history entry, with the option it found, and the update
// after the run writes the option clicked.
void rechne_nach_option(Katalogbereich& f, int option);
// A click on the sign button "+" (plus) or "-".
void rechne_nach_vorzeichen(Katalogbereich& f, bool plus);
// Title `titel` chosen in the list of `fachgebiet` (1..6; nothing runs for another): option 1,
// rows, options and picture renewed, a new history entry opened with option 1.
void rechne_nach_titelwahl(Katalogbereich& f, int fachgebiet, const WString& titel);
// "<<" or ">>": the area cleared, the step taken in the history (catalogue/verlaufsschritte.h), then
// the entry stepped to restored: its title, subject and option, the formula, then its seven boxes,
// each followed by what a user's edit of it sets off. Recording is off: the restore records nothing.
enum class Verlaufsschritt { zurueck, vor };
void rechne_nach_verlaufsschritt(Katalogbereich& f, Verlaufsschritt schritt);
