#include "formula_core/formellauf.h"

#include <QtGlobal>
#include <utility>

#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"

// A change of a box as its handler runs it: the rows checked first, then the formula. The box
// keeps its caret while the checks on the way set its text.
struct Formellauf::Aenderung {
    explicit Aenderung(WTextBox* b) : box(b), bleibt(b) {}
    WTextBox* box;
    WTextBox::SchreibmarkeBleibt bleibt;
    bool alle = false;
};

void verlange_neuberechnung(Formelbereich& f, int zeile) {
    f.neuberechnung_nach_zeile = zeile;
}

int verlangte_neuberechnung(Formelbereich& f) {
    return std::exchange(f.neuberechnung_nach_zeile, 0);
}

Formellauf::Formellauf(Formelbereich& f, Formel formel) : f_(f), formel_(std::move(formel)) {}

Formellauf::~Formellauf() {
    schliesse_aenderungen_ab(0);
}

void Formellauf::rechne() {
    const std::size_t tiefe = aenderungen_.size();
    formel_(f_);
    rechne_neuberechnungen();
    schliesse_aenderungen_ab(tiefe);
}

void Formellauf::aendere(int zeile) {
    const std::size_t tiefe = aenderungen_.size();
    beginne_aenderung(zeile);
    rechne_neuberechnungen();
    schliesse_aenderungen_ab(tiefe);
}

void Formellauf::beginne_aenderung(int zeile) {
    aenderungen_.push_back(std::make_unique<Aenderung>(box_von(f_, zeile)));
    // The routine's closing check finds the rows as this one left them unless it changed them; once
    // the routine is done, the change's end moves the caret, and what was found is kept no longer.
    f_.zeilenpruefung = {.behalten = true};
    aenderungen_.back()->alle = pruefe_eingabezeilen(f_);
    geaendert_ = true;
    formel_(f_);
    f_.zeilenpruefung = {};
}

// Each re-run is the change handler of its box, after the run that asked for it.
void Formellauf::rechne_neuberechnungen() {
    for (int n = 0; n < hoechstens_neuberechnungen; ++n) {
        const int zeile = verlangte_neuberechnung(f_);
        if (zeile == 0)
            return;
        beginne_aenderung(zeile);
    }
    if (const int zeile = verlangte_neuberechnung(f_))
        qWarning(
            "Numarel: \"%s\" verlangt nach %d Neuberechnungen die von Zeile %d noch einmal; "
            "sie bleibt aus.",
            qUtf8Printable(f_.aktueller_titel.qt()), hoechstens_neuberechnungen, zeile);
}

// The ends of the changes begun since `tiefe`, the latest first, as nested handlers would end.
void Formellauf::schliesse_aenderungen_ab(std::size_t tiefe) {
    while (aenderungen_.size() > tiefe) {
        const Aenderung& a = *aenderungen_.back();
        if (!a.alle)
            verwirf_ergebnis(f_);
        a.box->SetFocus(true);
        a.box->SetCaretPosition(a.box->GetTextLength(), false);
        aenderungen_.pop_back();
    }
}
