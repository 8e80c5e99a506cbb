#include "catalogue/verlaufsschritte.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/rechenverlauf.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "formula_core/formularzugriff.h"

namespace {

// What the writer's report of a save tells the window (on its thread); only a good save's comes
// (Rechenverlauf): a failed one's actions stay on their way and reach the file with the next save.
// Where another instance's save moved the window's own entry, recording follows it, and "<<" is
// enabled where the file held entries before the window's new one.
void nimm_verlaufsbericht(Katalogbereich& f, const Verlaufsbericht& bericht) {
    // A step since has left recording, and its position is the step's.
    if (!f.verlauf_aktiv)
        return;
    if (bericht.eigene_nummer != 0)
        f.verlauf_index = bericht.eigene_nummer;
    // The window saw the file as the writer's last report left it, not what another instance
    // saved before the opening. The end takes the reports of saves done after the window has gone,
    // with its buttons.
    if (bericht.vorher_geoeffnet && f.cb_zurueck)
        f.cb_zurueck->SetEnabled(*bericht.vorher_geoeffnet > 0);
}

}  // namespace

Verlaufsvorgang::Verlaufsvorgang(Katalogbereich& f) : f_(f) {
    // The writer reports only actions handed over, and each is handed over at a scope's end.
    if (!f.verlauf.nimmt())
        f.verlauf.bei_bericht([&f](const Verlaufsbericht& bericht) { nimm_verlaufsbericht(f, bericht); });
    f.verlauf.beginne_vorgang();
}

Verlaufsvorgang::~Verlaufsvorgang() {
    f_.verlauf.beende_vorgang();
}

const IniArbeitskopie& Verlaufsvorgang::kopie() {
    return f_.verlauf.kopie();
}

GeoeffneterVerlaufseintrag beginne_verlaufseintrag(Katalogbereich& f, int option) {
    f.verlauf_aktiv = true;
    Verlaufsvorgang vorgang(f);
    const GeoeffneterVerlaufseintrag neu = f.verlauf.oeffne(f.fachgebiet, f.aktueller_titel, option);
    f.verlauf_index = neu.nummer;
    return neu;
}

namespace {

// What an update writes: the texts of the visible boxes.
Verlaufsboxen verlaufsboxen(Katalogbereich& f) {
    Verlaufsboxen boxen;
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        WTextBox* box = box_von(f, k);
        if (box->GetVisible())
            boxen[static_cast<std::size_t>(k - 1)] = box->GetText();
    }
    return boxen;
}

}  // namespace

bool verlaufseintrag_steht(Katalogbereich& f) {
    return f.verlauf.steht(f.verlauf_index, f.aktuelle_option, verlaufsboxen(f));
}

void aktualisiere_verlaufseintrag(Katalogbereich& f) {
    if (!f.verlauf_aktiv)
        return;
    Verlaufsvorgang vorgang(f);
    f.verlauf.aktualisiere(f.verlauf_index, f.aktuelle_option, verlaufsboxen(f));
}

Verlaufsziel schritt_zurueck(Katalogbereich& f, Verlaufsvorgang& vorgang) {
    Verlaufsziel ziel;
    const int anzahl = zaehle_verlaufseintraege(vorgang.kopie());
    if (f.verlauf_aktiv)
        f.verlauf_index = anzahl;
    f.verlauf_aktiv = false;
    --f.verlauf_index;
    if (anzahl > f.verlauf_index)
        ziel.vor = true;
    if (f.verlauf_index <= 1)
        ziel.zurueck = false;
    ziel.eintrag = lies_verlaufseintrag(vorgang.kopie(), f.verlauf_index);
    return ziel;
}

Verlaufsziel schritt_vor(Katalogbereich& f, Verlaufsvorgang& vorgang) {
    Verlaufsziel ziel;
    f.verlauf_aktiv = false;
    ++f.verlauf_index;
    if (zaehle_verlaufseintraege(vorgang.kopie()) <= f.verlauf_index)
        ziel.vor = false;
    if (f.verlauf_index > 0)
        ziel.zurueck = true;
    ziel.eintrag = lies_verlaufseintrag(vorgang.kopie(), f.verlauf_index);
    return ziel;
}
