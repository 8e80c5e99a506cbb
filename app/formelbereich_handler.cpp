#include "app/formelbereich_handler.h"

#include "app/form1_numarel.h"
#include "app/speichermeldung.h"
#include "catalogue/fachlisten.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/kern/tastenfilter.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/wbitmap.h"
#include "platform/wevents.h"

// The settings' take-in at the start names in the window's line the file that keeps what it could
// not read, as the history's does, and the one that keeps what a later save overtook, or that none could.
AnbindungDerForm::AnbindungDerForm(Form1_Numarel& f)
    : f_(f), einstellungen_([&f](const QString& unlesbar, const QString& ueberholt, bool ueberholt_verloren) {
          sage_unlesbares(f, Gespeichertes::einstellungen, unlesbar, ueberholt, ueberholt_verloren);
      }) {}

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

Rechenvorgaben AnbindungDerForm::vorgaben(Vorgabenblick blick) {
    const GehalteneEinstellungen::Rechenwerte& werte =
        einstellungen_.rechenwerte(blick == Vorgabenblick::nachsehen);
    return {werte.parameter, werte.ergebnis, werte.effekt};
}

bool bei_zeichen_parameter(Form1_Numarel& f, int zeile, const WCharacterPressEventData& daten) {
    WTextBox* box = box_von(f, zeile);
    if (box == nullptr)
        return false;
    return pruefe_taste(f.eingabeart, daten.character, daten.keyState, box->GetText());
}

bool bei_aenderung_parameter_ereignis(Form1_Numarel& f, int zeile) {
    rechne_nach_eingabe(f, zeile);
    return false;
}

bool bei_loslassen_parameter_ereignis(Form1_Numarel& f, int zeile) {
    rechne_nach_loslassen(f, zeile);
    return false;
}

bool bei_klick_option(Form1_Numarel& f, int option) {
    rechne_nach_option(f, option);
    return false;
}

bool bei_klick_vorzeichen(Form1_Numarel& f, bool plus) {
    rechne_nach_vorzeichen(f, plus);
    return false;
}

bool bei_titelwahl(Form1_Numarel& f, int fachgebiet) {
    // Space in a list with no title selected chooses nothing: an empty title would open a nameless
    // history entry beside the formula still shown, and take its later keys.
    const WString titel = gewaehlter_titel(f, fachgebiet);
    if (!titel.IsEmpty())
        rechne_nach_titelwahl(f, fachgebiet, titel);
    return false;
}

bool bei_klick_verlaufsschritt(Form1_Numarel& f, Verlaufsschritt schritt) {
    rechne_nach_verlaufsschritt(f, schritt);
    return false;
}
