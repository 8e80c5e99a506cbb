#pragma once
// The event handlers of the formula area: the key filter and the change handler of the seven
// parameter boxes, the option buttons and the sign buttons. The form's bound handlers call these;
// each returns what the event should return (true swallows the event).

#include "formula_core/anbindung.h"

class Form1_Numarel;
struct WCharacterPressEventData;

// What the main form supplies to the machinery of its formula area: the pictures of its three
// libraries, the settings and the change handler. The form holds one and sets it on its area.
class AnbindungDerForm final : public Formelanbindung {
  public:
    explicit AnbindungDerForm(Form1_Numarel& f) : f_(f) {}
    WBitmap formelbild(int bildtyp, const WString& schluessel) override;
    void lies_kommastellen() override;
    void lies_soundeffekt() override;
    void bei_aenderung_parameter(int zeile) override;

  private:
    Form1_Numarel& f_;
};

bool bei_zeichen_parameter(Form1_Numarel& f, int zeile, const WCharacterPressEventData& daten);
bool bei_aenderung_parameter_ereignis(Form1_Numarel& f, int zeile);
bool bei_klick_option(Form1_Numarel& f, int option);
bool bei_klick_vorzeichen(Form1_Numarel& f, bool plus);
