#include "catalogue/rechenverlauf.h"

#include "app/form1_numarel.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/waehle_formel.h"
#include "formula_core/formularzugriff.h"

namespace {

const WString& datei() {
    static const WString name(verlaufsdatei_name);
    return name;
}

// The first step of both buttons. The boxes are set by the program, so no change handler runs
// and nothing is recorded into the entry still open.
void leere_formelbereich(Form1_Numarel& f) {
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) box_von(f, k)->SetText("");
    f.textb_ergebnis->SetText("");
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) zeige_icon(f, k, icon_leer);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) box_von(f, k)->SetBackColor(WColor(8));
    f.eingabeart = 4;
}

}  // namespace

void beginne_verlaufseintrag(Form1_Numarel& f) {
    f.verlauf_aktiv = true;
    int n = zaehle_verlaufseintraege(datei());
    f.cb_zurueck->SetEnabled(n > 0);
    f.cb_vor->SetEnabled(false);
    if (n >= hoechstzahl_verlaufseintraege) {
        kuerze_rechenverlauf(datei());
        n = zaehle_verlaufseintraege(datei());
    }
    f.verlauf_index = n + 1;
    schreibe_verlaufsanfang(datei(), f.verlauf_index, f.fachgebiet, f.aktueller_titel, f.aktuelle_option);
}

void aktualisiere_verlaufseintrag(Form1_Numarel& f) {
    if (!f.verlauf_aktiv)
        return;
    schreibe_verlaufsoption(datei(), f.verlauf_index, f.aktuelle_option);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        WTextBox* box = box_von(f, k);
        if (box->GetVisible())
            schreibe_verlaufsparameter(datei(), f.verlauf_index, k, box->GetText());
    }
}

void waehle_keine_option(Form1_Numarel& f) {
    for (int k = 1; k <= anzahl_optionen; ++k) optionsknopf_von(f, k)->SetChecked(false, true);
}

void bei_klick_zurueck(Form1_Numarel& f, WObject* quelle, WEventData* daten) {
    leere_formelbereich(f);
    if (f.verlauf_aktiv)
        f.verlauf_index = zaehle_verlaufseintraege(datei());
    f.verlauf_aktiv = false;
    --f.verlauf_index;
    if (zaehle_verlaufseintraege(datei()) > f.verlauf_index)
        f.cb_vor->SetEnabled(true);
    if (f.verlauf_index <= 1)
        f.cb_zurueck->SetEnabled(false);
    stelle_verlaufseintrag_her(f, quelle, daten);
}

void bei_klick_vor(Form1_Numarel& f, WObject* quelle, WEventData* daten) {
    leere_formelbereich(f);
    f.verlauf_aktiv = false;
    ++f.verlauf_index;
    if (zaehle_verlaufseintraege(datei()) <= f.verlauf_index)
        f.cb_vor->SetEnabled(false);
    if (f.verlauf_index > 0)
        f.cb_zurueck->SetEnabled(true);
    stelle_verlaufseintrag_her(f, quelle, daten);
}

void stelle_verlaufseintrag_her(Form1_Numarel& f, WObject* quelle, WEventData* daten) {
    f.zeilen_neu = true;
    f.optionen_neu = true;
    f.bild_neu = true;
    const verlaufseintrag eintrag = lies_verlaufseintrag(datei(), f.verlauf_index);
    f.aktueller_titel = eintrag.titel;
    f.fachgebiet = eintrag.fachgebiet;
    f.aktuelle_option = eintrag.option;
    waehle_keine_option(f);
    // An option number outside 1..15 (a file edited by hand) checks no button.
    if (f.aktuelle_option >= 1 && f.aktuelle_option <= anzahl_optionen)
        optionsknopf_von(f, f.aktuelle_option)->SetChecked(true, true);
    waehle_formel(f, f.fachgebiet, f.aktueller_titel);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        box_von(f, k)->SetText(eintrag.parameter[k - 1]);
        f.bei_aenderung_parameter(k, quelle, daten);
    }
}
