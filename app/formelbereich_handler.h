#pragma once
// The event handlers of the formula area: the key filter and the change handler of the seven
// parameter boxes, the option buttons and the sign buttons; and of the catalogue's actions that
// run a formula: a title chosen in its list, "<<" and ">>". The form's bound handlers call these;
// each returns what the event should return (true swallows the event).

#include "app/kern/einstellungen.h"
#include "catalogue/rechne_nach_aktion.h"
#include "formula_core/anbindung.h"

class Form1_Numarel;
struct WCharacterPressEventData;

// What the main form supplies to its formula area and the catalogue: the pictures of its three
// libraries and the settings. The form holds one and sets it on its area.
class AnbindungDerForm final : public Formelanbindung {
  public:
    explicit AnbindungDerForm(Form1_Numarel& f);
    WBitmap formelbild(int bildtyp, const WString& schluessel) override;
    Rechenvorgaben vorgaben(Vorgabenblick blick) override;

  private:
    Form1_Numarel& f_;
    GehalteneEinstellungen einstellungen_;
};

bool bei_zeichen_parameter(Form1_Numarel& f, int zeile, const WCharacterPressEventData& daten);
bool bei_aenderung_parameter_ereignis(Form1_Numarel& f, int zeile);
bool bei_loslassen_parameter_ereignis(Form1_Numarel& f, int zeile);
bool bei_klick_option(Form1_Numarel& f, int option);
bool bei_klick_vorzeichen(Form1_Numarel& f, bool plus);
// The title selected in the list of `fachgebiet` chosen (a double click, or the space key on it).
bool bei_titelwahl(Form1_Numarel& f, int fachgebiet);
bool bei_klick_verlaufsschritt(Form1_Numarel& f, Verlaufsschritt schritt);
