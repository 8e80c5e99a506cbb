#include "app/formelbereich_handler.h"

#include "app/form1_numarel.h"
#include "app/kern/einstellungen.h"
#include "catalogue/rechenverlauf.h"
#include "catalogue/waehle_formel.h"
#include "formula_core/anbindung.h"
#include "formula_core/eingabezeilen.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/kern/tastenfilter.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"
#include "platform/wevents.h"

namespace {
// The current formula runs again through the title lookup; outside the six subjects nothing runs.
void rechne_formel_neu(Form1_Numarel& f) {
    if (f.fachgebiet >= 1 && f.fachgebiet <= 6)
        waehle_formel(f, f.fachgebiet, f.aktueller_titel);
}

void rechne_nach_aenderung(Form1_Numarel& f, int zeile) {
    WTextBox* box = zeile != ergebniszeile ? box_von(f, zeile) : nullptr;
    // The box typed in gets its caret at the end below, so the checks on the way need not send it
    // to the start.
    const WTextBox::SchreibmarkeBleibt bleibt(box);
    lies_kommastellen(f);
    const bool alle = pruefe_zeilen(f);
    rechne_formel_neu(f);
    aktualisiere_verlaufseintrag(f);
    if (!alle)
        f.textb_ergebnis->SetText("");
    if (box != nullptr) {
        box->SetFocus(true);
        box->SetCaretPosition(box->GetTextLength(), false);
    }
}

}  // namespace

// The formula pictures come from the three picture-library objects the main form holds for its life.
WBitmap AnbindungDerForm::formelbild(int bildtyp, const WString& schluessel) {
    switch (bildtyp) {
        case 1:
            return f_.bildbibliothek_1.setze_formel(schluessel);
        case 2:
            return f_.bildbibliothek_2.setze_formel(schluessel);
        case 3:
            return f_.bildbibliothek_3.setze_formel(schluessel);
        default:
            return WBitmap();
    }
}

void AnbindungDerForm::lies_kommastellen() {
    ::lies_kommastellen(f_);
}

void AnbindungDerForm::lies_soundeffekt() {
    ::lies_soundeffekt(f_);
}

void AnbindungDerForm::bei_aenderung_parameter(int zeile) {
    rechne_nach_aenderung(f_, zeile);
}

bool bei_zeichen_parameter(Form1_Numarel& f, int zeile, const WCharacterPressEventData& daten) {
    WTextBox* box = box_von(f, zeile);
    if (box == nullptr)
        return false;
    return pruefe_taste(f.eingabeart, daten.character, daten.keyState, box->GetText());
}

bool bei_aenderung_parameter_ereignis(Form1_Numarel& f, int zeile) {
    rechne_nach_aenderung(f, zeile);
    return false;
}

bool bei_klick_option(Form1_Numarel& f, int option) {
    // The new entry and its update reach the history file in one save.
    Verlaufsvorgang vorgang(f);
    beginne_verlaufseintrag(f);
    if (f.aktuelle_option != option) {
        f.bild_neu = true;
        f.zeilen_neu = true;
        setze_zeilensymbole_zurueck(f);
    }
    f.aktuelle_option = option;
    rechne_formel_neu(f);
    aktualisiere_verlaufseintrag(f);
    box_von(f, 1)->SetFocus(true);
    return false;
}

bool bei_klick_vorzeichen(Form1_Numarel& f, bool plus) {
    f.vorzeichen_plus = plus;
    f.optb_vorzeichen_plus->SetChecked(plus, true);
    f.optb_vorzeichen_minus->SetChecked(!plus, true);
    rechne_formel_neu(f);
    aktualisiere_verlaufseintrag(f);
    box_von(f, 1)->SetFocus(true);
    return false;
}
