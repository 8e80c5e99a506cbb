#pragma once
// The event handlers of the formula area: the key filter and the change handler of the seven
// parameter boxes, the option buttons and the sign buttons. The form's bound handlers call these;
// each returns what the event should return (true swallows the event).

class Form1_Numarel;
struct WCharacterPressEventData;

// Gives the formula machinery the settings and the change handler it needs (formula_core/anbindung.h);
// the main form calls it when it is made.
void verbinde_formelbereich();

bool bei_zeichen_parameter(Form1_Numarel& f, int zeile, const WCharacterPressEventData& daten);
bool bei_aenderung_parameter_ereignis(Form1_Numarel& f, int zeile);
bool bei_klick_option(Form1_Numarel& f, int option);
bool bei_klick_vorzeichen(Form1_Numarel& f, bool plus);
