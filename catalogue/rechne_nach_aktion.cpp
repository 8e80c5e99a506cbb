#include "catalogue/rechne_nach_aktion.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/fachlisten.h"
#include "catalogue/katalogbereich.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/rechenverlauf.h"
#include "catalogue/waehle_formel.h"
#include "formula_core/anbindung.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"
#include "platform/wlistbox.h"

namespace {

// One user action's runs of the current formula.
class Aktionslauf {
  public:
    explicit Aktionslauf(Katalogbereich& f) : f_(f), option_vorher_(f.aktuelle_option) {
        f.nach_eingabe.zeile = 0;
        lies_vorgaben(f);
    }
    ~Aktionslauf() { schliesse_aenderungen_ab(0); }
    Aktionslauf(const Aktionslauf&) = delete;
    Aktionslauf& operator=(const Aktionslauf&) = delete;

    // The formula through the title lookup, then the re-runs it asks for.
    void rechne() {
        const std::size_t tiefe = aenderungen_.size();
        rechne_formel_neu();
        rechne_neuberechnungen();
        schliesse_aenderungen_ab(tiefe);
    }

    // A user's edit of box `zeile`, with the re-runs it sets off.
    void aendere(int zeile) {
        const std::size_t tiefe = aenderungen_.size();
        beginne_aenderung(zeile);
        rechne_neuberechnungen();
        schliesse_aenderungen_ab(tiefe);
    }

    // The history, once the formula has run: the action's new entry opened (with the option the
    // action found), then the entry updated; both in one read and one save of the file. An
    // action that records nothing of its own still records what a re-run changed.
    void schreibe_verlauf(bool eintrag_oeffnen, bool aktualisieren) {
        Verlaufsvorgang vorgang(f_);
        if (eintrag_oeffnen)
            beginne_verlaufseintrag(f_, option_vorher_);
        if (aktualisieren || geaendert_)
            aktualisiere_verlaufseintrag(f_);
    }

  private:
    // A change of a box as its handler runs it: the rows checked first, then the formula. The box
    // keeps its caret while the checks on the way set its text.
    struct Aenderung {
        Aenderung(WTextBox* b, bool a) : box(b), bleibt(b), alle(a) {}
        WTextBox* box;
        WTextBox::SchreibmarkeBleibt bleibt;
        bool alle;
    };

    // The current formula through the title lookup; outside the six subjects nothing runs.
    void rechne_formel_neu() {
        if (f_.fachgebiet >= 1 && f_.fachgebiet <= anzahl_fachgebiete)
            waehle_formel(f_, f_.fachgebiet, f_.aktueller_titel);
    }

    void beginne_aenderung(int zeile) {
        WTextBox* box = box_von(f_, zeile);
        aenderungen_.push_back(std::make_unique<Aenderung>(box, false));
        aenderungen_.back()->alle = pruefe_eingabezeilen(f_);
        geaendert_ = true;
        rechne_formel_neu();
    }

    // Each re-run is the change handler of its box, after the run that asked for it.
    void rechne_neuberechnungen() {
        while (const int zeile = verlangte_neuberechnung(f_)) beginne_aenderung(zeile);
    }

    // The ends of the changes begun since `tiefe`, the latest first, as nested handlers would end:
    // the result box emptied where a change's check found a row missing, its box focused with the
    // caret at the end.
    void schliesse_aenderungen_ab(std::size_t tiefe) {
        while (aenderungen_.size() > tiefe) {
            const Aenderung& a = *aenderungen_.back();
            if (!a.alle)
                verwirf_ergebnis(f_);
            a.box->SetFocus(true);
            a.box->SetCaretPosition(a.box->GetTextLength(), false);
            aenderungen_.pop_back();
        }
    }

    Katalogbereich& f_;
    const int option_vorher_;
    std::vector<std::unique_ptr<Aenderung>> aenderungen_;
    bool geaendert_ = false;
};

// What a run of box `zeile`'s change reads and sets, as the area holds it now.
Eingabestand eingabestand(Katalogbereich& f, int zeile) {
    Eingabestand s;
    s.zeile = zeile;
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        const WTextBox* box = box_von(f, k);
        s.texte[static_cast<std::size_t>(k - 1)] = box->GetText();
        s.sichtbar[static_cast<std::size_t>(k - 1)] = box->GetVisible();
        s.nur_lesen[static_cast<std::size_t>(k - 1)] = box->GetReadOnly();
    }
    s.ergebnis = f.textb_ergebnis->GetText();
    const WTextBox* box = box_von(f, zeile);
    s.fokus = box->HasFocus();
    s.schreibmarke = box->GetCaretPosition();
    s.auswahl = box->HasSelectedText();
    s.titel = f.aktueller_titel;
    s.fachgebiet = f.fachgebiet;
    s.option = f.aktuelle_option;
    s.eingabeart = f.eingabeart;
    s.zeilenzahl = f.zeilenzahl;
    s.nachkomma_parameter = f.nachkomma_parameter;
    s.nachkomma_ergebnis = f.nachkomma_ergebnis;
    s.sound_effekt = f.sound_effekt;
    s.neuberechnung_nach_zeile = f.neuberechnung_nach_zeile;
    s.ergebnis_wert = std::bit_cast<std::uint64_t>(f.ergebnis_wert);
    s.bild_neu = f.bild_neu;
    s.vorzeichen_plus = f.vorzeichen_plus;
    s.symbole_neu = f.symbole_neu;
    s.zeilen_neu = f.zeilen_neu;
    s.optionen_neu = f.optionen_neu;
    s.verlauf_aktiv = f.verlauf_aktiv;
    s.verlauf_index = f.verlauf_index;
    return s;
}

}  // namespace

void rechne_nach_eingabe(Katalogbereich& f, int zeile) {
    if (box_von(f, zeile) == nullptr || zeile == ergebniszeile)
        return;
    const Eingabestand vorher = eingabestand(f, zeile);
    {
        Aktionslauf lauf(f);
        lauf.aendere(zeile);
        lauf.schreibe_verlauf(false, true);
    }
    f.nach_eingabe = eingabestand(f, zeile);
    // A run that changed what it reads has not settled: the key's release runs it again.
    if (!liest_dasselbe(vorher, f.nach_eingabe))
        f.nach_eingabe.zeile = 0;
}

bool eingabe_steht(Katalogbereich& f, int zeile) {
    if (zeile == 0 || f.nach_eingabe.zeile != zeile)
        return false;
    lies_vorgaben(f);
    return eingabestand(f, zeile) == f.nach_eingabe && (!f.verlauf_aktiv || verlaufseintrag_steht(f));
}

void rechne_nach_loslassen(Katalogbereich& f, int zeile) {
    if (!eingabe_steht(f, zeile))
        rechne_nach_eingabe(f, zeile);
}

void rechne_nach_option(Katalogbereich& f, int option) {
    Aktionslauf lauf(f);
    if (f.aktuelle_option != option) {
        f.bild_neu = true;
        f.zeilen_neu = true;
        setze_zeilensymbole_zurueck(f);
    }
    f.aktuelle_option = option;
    lauf.rechne();
    lauf.schreibe_verlauf(true, true);
    box_von(f, 1)->SetFocus(true);
}

void rechne_nach_vorzeichen(Katalogbereich& f, bool plus) {
    Aktionslauf lauf(f);
    f.vorzeichen_plus = plus;
    f.optb_vorzeichen_plus->SetChecked(plus, true);
    f.optb_vorzeichen_minus->SetChecked(!plus, true);
    lauf.rechne();
    lauf.schreibe_verlauf(false, true);
    box_von(f, 1)->SetFocus(true);
}

void rechne_nach_titelwahl(Katalogbereich& f, int fachgebiet) {
    WListBox* liste = fachliste(f, fachgebiet);
    if (!liste)
        return;
    // The Informatik rows bring their own key filter.
    if (fachgebiet != 4)
        f.eingabeart = 4;
    f.aktuelle_option = 1;
    f.fachgebiet = fachgebiet;
    f.zeilen_neu = true;
    f.optionen_neu = true;
    f.bild_neu = true;
    optionsknopf_von(f, 1)->SetChecked(true, true);
    const int gewaehlt = liste->GetSelected();
    f.aktueller_titel = gewaehlt >= 0 ? liste->GetText(gewaehlt) : WString("");
    Aktionslauf lauf(f);
    lauf.rechne();
    lauf.schreibe_verlauf(true, false);
    box_von(f, 1)->SetFocus();
}

void rechne_verlaufseintrag(Katalogbereich& f, const Verlaufseintrag& eintrag) {
    Aktionslauf lauf(f);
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
    lauf.schreibe_verlauf(false, true);
}
