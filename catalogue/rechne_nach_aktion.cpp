#include "catalogue/rechne_nach_aktion.h"

#include <optional>
#include <utility>

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/verlaufsschritte.h"
#include "catalogue/waehle_formel.h"
#include "formula_core/anbindung.h"
#include "formula_core/eingabezeilen.h"
#include "formula_core/formellauf.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"

namespace {

// What an action records in the history once the formula has run.
struct Verlaufsauftrag {
    // The option a new entry opens with; none: the action opens no entry.
    std::optional<int> neuer_eintrag;
    // Whether the entry is updated; an action that records nothing of its own still records what
    // a re-run changed.
    bool aktualisieren = true;
};

// How an action runs the current formula: through the title lookup with the title's set-up, or
// as a key runs it, the routine its choice found (rechne_gewaehlte_formel).
enum class Formelaufruf { mit_titelwahl, wie_gewaehlt };

// One user action's runs of the current formula.
class Aktionslauf {
  public:
    explicit Aktionslauf(Katalogbereich& f, Formelaufruf aufruf = Formelaufruf::mit_titelwahl)
        : f_(f), lauf_(f, [&k = f, aufruf](Formelbereich&) { rechne_formel_neu(k, aufruf); }) {
        f.nach_eingabe.zeile = 0;
        lies_vorgaben(f);
    }
    Aktionslauf(const Aktionslauf&) = delete;
    Aktionslauf& operator=(const Aktionslauf&) = delete;

    // The formula, then the re-runs it asks for.
    void rechne() { lauf_.rechne(); }
    // A user's edit of box `zeile`, with the re-runs it sets off.
    void aendere(int zeile) { lauf_.aendere(zeile); }

    // The history, once the formula has run: the new entry opened, then the entry updated; both
    // in one read and one save of the file.
    void schreibe_verlauf(const Verlaufsauftrag& auftrag) {
        Verlaufsvorgang vorgang(f_);
        if (auftrag.neuer_eintrag) {
            const GeoeffneterVerlaufseintrag neu = beginne_verlaufseintrag(f_, *auftrag.neuer_eintrag);
            f_.cb_zurueck->SetEnabled(neu.vorher > 0);
            f_.cb_vor->SetEnabled(false);
        }
        if (auftrag.aktualisieren || lauf_.geaendert())
            aktualisiere_verlaufseintrag(f_);
    }

  private:
    // The current formula; outside the six subjects nothing runs.
    static void rechne_formel_neu(Katalogbereich& f, Formelaufruf aufruf) {
        if (f.fachgebiet < 1 || f.fachgebiet > anzahl_fachgebiete)
            return;
        if (aufruf == Formelaufruf::wie_gewaehlt)
            rechne_gewaehlte_formel(f);
        else
            waehle_formel(f, f.fachgebiet, f.aktueller_titel);
    }

    Katalogbereich& f_;
    Formellauf lauf_;
};

// What the boxes hold now, by their change counts.
Boxenstand boxenstand(const Katalogbereich& f) {
    Boxenstand s;
    for (int k = 1; k <= anzahl_parameterzeilen; ++k)
        s.parameter[static_cast<std::size_t>(k - 1)] = box_von(f, k)->aenderungsstand();
    s.ergebnis = f.textb_ergebnis->aenderungsstand();
    return s;
}

// What a run of box `zeile`'s change reads and sets, as the area holds it now.
Eingabestand eingabestand(const Katalogbereich& f, int zeile) {
    const WTextBox* box = box_von(f, zeile);
    return {.zeile = zeile,
            .boxen = boxenstand(f),
            .formel = f,
            .katalog = f,
            .getippt = {.fokus = box->HasFocus(),
                        .schreibmarke = box->GetCaretPosition(),
                        .auswahl = box->HasSelectedText()}};
}

// Unchecks all 15 option buttons.
void waehle_keine_option(Katalogbereich& f) {
    for (int k = 1; k <= anzahl_optionen; ++k) optionsknopf_von(f, k)->SetChecked(false, true);
}

// A history entry restored: its title, subject and option, the formula, then its seven boxes,
// each followed by what a user's edit of it sets off.
void rechne_verlaufseintrag(Katalogbereich& f, Aktionslauf& lauf, const Verlaufseintrag& eintrag) {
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
    lauf.rechne();
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        box_von(f, k)->SetText(eintrag.parameter[static_cast<std::size_t>(k - 1)]);
        lauf.aendere(k);
    }
    lauf.schreibe_verlauf({});
}

}  // namespace

void rechne_nach_eingabe(Katalogbereich& f, int zeile) {
    if (box_von(f, zeile) == nullptr || zeile == ergebniszeile)
        return;
    const Eingabestand vorher = eingabestand(f, zeile);
    {
        Aktionslauf lauf(f, Formelaufruf::wie_gewaehlt);
        lauf.aendere(zeile);
        lauf.schreibe_verlauf({});
    }
    f.nach_eingabe = eingabestand(f, zeile);
    f.vorgaben_der_eingabe_gesehen = true;
    // A run that changed what it reads has not settled: the key's release runs it again.
    if (!liest_dasselbe(vorher, f.nach_eingabe))
        f.nach_eingabe.zeile = 0;
}

bool eingabe_steht(Katalogbereich& f, int zeile) {
    // The release of the key whose change looked a moment ago: a settings file another instance
    // changed meanwhile shows at the next key's look, the values this process set at once.
    const bool gesehen = std::exchange(f.vorgaben_der_eingabe_gesehen, false);
    if (zeile == 0 || f.nach_eingabe.zeile != zeile)
        return false;
    lies_vorgaben(f, gesehen ? Vorgabenblick::wie_zuletzt_gesehen : Vorgabenblick::nachsehen);
    return eingabestand(f, zeile) == f.nach_eingabe && (!f.verlauf_aktiv || verlaufseintrag_steht(f));
}

void rechne_nach_loslassen(Katalogbereich& f, int zeile) {
    if (!eingabe_steht(f, zeile))
        rechne_nach_eingabe(f, zeile);
}

void rechne_nach_option(Katalogbereich& f, int option) {
    Aktionslauf lauf(f);
    const int gefunden = f.aktuelle_option;
    if (f.aktuelle_option != option) {
        f.bild_neu = true;
        f.zeilen_neu = true;
        setze_zeilensymbole_zurueck(f);
    }
    f.aktuelle_option = option;
    lauf.rechne();
    lauf.schreibe_verlauf({.neuer_eintrag = gefunden});
    box_von(f, 1)->SetFocus(true);
}

void rechne_nach_vorzeichen(Katalogbereich& f, bool plus) {
    Aktionslauf lauf(f);
    f.vorzeichen_plus = plus;
    f.optb_vorzeichen_plus->SetChecked(plus, true);
    f.optb_vorzeichen_minus->SetChecked(!plus, true);
    lauf.rechne();
    lauf.schreibe_verlauf({});
    box_von(f, 1)->SetFocus(true);
}

void rechne_nach_titelwahl(Katalogbereich& f, int fachgebiet, const WString& titel) {
    if (fachgebiet < 1 || fachgebiet > anzahl_fachgebiete)
        return;
    Aktionslauf lauf(f);
    // The Informatik rows bring their own key filter.
    if (fachgebiet != 4)
        f.eingabeart = 4;
    f.aktuelle_option = 1;
    f.fachgebiet = fachgebiet;
    f.zeilen_neu = true;
    f.optionen_neu = true;
    f.bild_neu = true;
    optionsknopf_von(f, 1)->SetChecked(true, true);
    f.aktueller_titel = titel;
    lauf.rechne();
    lauf.schreibe_verlauf({.neuer_eintrag = 1, .aktualisieren = false});
    box_von(f, 1)->SetFocus();
}

void rechne_nach_verlaufsschritt(Katalogbereich& f, Verlaufsschritt schritt) {
    Aktionslauf lauf(f);
    // One read of the file for the count and the entry shown, and one save.
    Verlaufsvorgang vorgang(f);
    // The area cleared first. The program sets the boxes, so no change handler runs and nothing is
    // recorded into the entry still open; the key filter is the decimal one until an Informatik
    // title brings its own.
    leere_eingabezeilen(f);
    f.eingabeart = 4;
    const Verlaufsziel ziel =
        schritt == Verlaufsschritt::zurueck ? schritt_zurueck(f, vorgang) : schritt_vor(f, vorgang);
    // A button that the step leaves alone stays as it was.
    if (ziel.vor)
        f.cb_vor->SetEnabled(*ziel.vor);
    if (ziel.zurueck)
        f.cb_zurueck->SetEnabled(*ziel.zurueck);
    rechne_verlaufseintrag(f, lauf, ziel.eintrag);
}
