#include "catalogue/rechenverlauf.h"

#include <memory>
#include <optional>

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/letzter_verlaufsstand.h"
#include "catalogue/waehle_formel.h"
#include "formula_core/formularzugriff.h"

namespace {

const WString& datei() {
    static const WString name(verlaufsdatei_name);
    return name;
}

// The copy of the file an open verlaufsvorgang works on; none outside one.
std::unique_ptr<ini_arbeitskopie>& offener_vorgang() {
    static std::unique_ptr<ini_arbeitskopie> kopie;
    return kopie;
}

// The copy a history write goes to: the open action's, else one read here and saved at the end.
class verlaufszugriff {
  public:
    verlaufszugriff() {
        if (!offener_vorgang())
            eigene_.emplace(datei());
    }
    ~verlaufszugriff() { sichere(); }
    // Saves a copy of its own now; true when the file holds what was written (or nothing was to
    // be written), false when the save failed or the open action saves later.
    bool sichere() {
        if (!eigene_ || gesichert_)
            return false;
        gesichert_ = true;
        return eigene_->speichere();
    }
    verlaufszugriff(const verlaufszugriff&) = delete;
    verlaufszugriff& operator=(const verlaufszugriff&) = delete;
    ini_arbeitskopie& operator*() { return eigene_ ? *eigene_ : *offener_vorgang(); }

  private:
    std::optional<ini_arbeitskopie> eigene_;
    bool gesichert_ = false;
};

letzter_verlaufsstand& letzter_stand() {
    static letzter_verlaufsstand stand;
    return stand;
}

// The first step of both buttons. The boxes are set by the program, so no change handler runs
// and nothing is recorded into the entry still open.
void leere_formelbereich(Katalogbereich& f) {
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) box_von(f, k)->SetText("");
    f.textb_ergebnis->SetText("");
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) zeige_icon(f, k, icon_leer);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) box_von(f, k)->SetBackColor(WColor(8));
    f.eingabeart = 4;
}

// The restore of an entry already read: title, subject and option, the formula, then the seven
// boxes, each followed by its change handler.
void stelle_her(Katalogbereich& f, const verlaufseintrag& eintrag, WObject* quelle, WEventData* daten) {
    f.zeilen_neu = true;
    f.optionen_neu = true;
    f.bild_neu = true;
    f.aktueller_titel = eintrag.titel;
    f.fachgebiet = eintrag.fachgebiet;
    f.aktuelle_option = eintrag.option;
    waehle_keine_option(f);
    // An option number outside 1..15 (a file edited by hand) checks no button.
    if (f.aktuelle_option >= 1 && f.aktuelle_option <= anzahl_optionen)
        optionsknopf_von(f, f.aktuelle_option)->SetChecked(true, true);
    waehle_formel(f, f.fachgebiet, f.aktueller_titel);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        box_von(f, k)->SetText(eintrag.parameter[static_cast<std::size_t>(k - 1)]);
        f.bei_aenderung_parameter(k, quelle, daten);
    }
}

}  // namespace

void beginne_verlaufseintrag(Katalogbereich& f) {
    f.verlauf_aktiv = true;
    letzter_stand().vergiss();
    verlaufszugriff verlauf;
    const geoeffneter_verlaufseintrag neu =
        oeffne_verlaufseintrag(*verlauf, f.fachgebiet, f.aktueller_titel, f.aktuelle_option);
    f.cb_zurueck->SetEnabled(neu.vorher > 0);
    f.cb_vor->SetEnabled(false);
    f.verlauf_index = neu.nummer;
}

void aktualisiere_verlaufseintrag(Katalogbereich& f) {
    if (!f.verlauf_aktiv)
        return;
    verlaufsboxen boxen;
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        WTextBox* box = box_von(f, k);
        if (box->GetVisible())
            boxen[static_cast<std::size_t>(k - 1)] = box->GetText();
    }
    // Inside an open action the file on disk is not yet what the action wrote.
    if (!offener_vorgang() && letzter_stand().steht_schon(datei(), f.verlauf_index, f.aktuelle_option, boxen))
        return;
    verlaufszugriff verlauf;
    schreibe_verlaufsstand(*verlauf, f.verlauf_index, f.aktuelle_option, boxen);
    if (verlauf.sichere())
        letzter_stand().merke(datei(), f.verlauf_index, f.aktuelle_option, boxen);
    else
        letzter_stand().vergiss();
}

verlaufsvorgang::verlaufsvorgang() {
    // An inner scope joins the outer one's copy; the outer one saves.
    if (!offener_vorgang())
        offener_vorgang() = std::make_unique<ini_arbeitskopie>(datei());
    else
        verschachtelt_ = true;
}

verlaufsvorgang::~verlaufsvorgang() {
    if (verschachtelt_)
        return;
    offener_vorgang()->speichere();
    offener_vorgang().reset();
}

void waehle_keine_option(Katalogbereich& f) {
    for (int k = 1; k <= anzahl_optionen; ++k) optionsknopf_von(f, k)->SetChecked(false, true);
}

void bei_klick_zurueck(Katalogbereich& f, WObject* quelle, WEventData* daten) {
    leere_formelbereich(f);
    // One read of the file for the count and the entry shown.
    const ini_arbeitskopie verlauf(datei());
    const int anzahl = zaehle_verlaufseintraege(verlauf);
    if (f.verlauf_aktiv)
        f.verlauf_index = anzahl;
    f.verlauf_aktiv = false;
    --f.verlauf_index;
    if (anzahl > f.verlauf_index)
        f.cb_vor->SetEnabled(true);
    if (f.verlauf_index <= 1)
        f.cb_zurueck->SetEnabled(false);
    stelle_her(f, lies_verlaufseintrag(verlauf, f.verlauf_index), quelle, daten);
}

void bei_klick_vor(Katalogbereich& f, WObject* quelle, WEventData* daten) {
    leere_formelbereich(f);
    const ini_arbeitskopie verlauf(datei());
    f.verlauf_aktiv = false;
    ++f.verlauf_index;
    if (zaehle_verlaufseintraege(verlauf) <= f.verlauf_index)
        f.cb_vor->SetEnabled(false);
    if (f.verlauf_index > 0)
        f.cb_zurueck->SetEnabled(true);
    stelle_her(f, lies_verlaufseintrag(verlauf, f.verlauf_index), quelle, daten);
}

void stelle_verlaufseintrag_her(Katalogbereich& f, WObject* quelle, WEventData* daten) {
    stelle_her(f, lies_verlaufseintrag(datei(), f.verlauf_index), quelle, daten);
}
