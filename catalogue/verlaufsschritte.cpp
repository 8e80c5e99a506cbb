#include "catalogue/verlaufsschritte.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/rechenverlauf.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "formula_core/formularzugriff.h"

Verlaufsvorgang::Verlaufsvorgang(Katalogbereich& f) : f_(f) {
    f.verlauf.beginne_vorgang();
}

Verlaufsvorgang::~Verlaufsvorgang() {
    f_.verlauf.beende_vorgang();
}

IniArbeitskopie& Verlaufsvorgang::kopie() {
    return f_.verlauf.kopie_wie_gespeichert();
}

void nimm_verlaufskorrektur(Katalogbereich& f, const Rechenverlauf::Korrektur& korrektur) {
    // A step since has left recording, and its position is the step's, read from the file after
    // this save.
    if (!f.verlauf_aktiv)
        return;
    if (korrektur.nochmal) {
        aktualisiere_verlaufseintrag(f);
        return;
    }
    if (!korrektur.gespeichert) {
        f.verlauf_aktiv = false;
        // The file still holds the entries it held before, the newest of them last.
        f.verlauf_index = *korrektur.vorher + 1;
        return;
    }
    if (korrektur.eigene_nummer)
        f.verlauf_index = *korrektur.eigene_nummer;
    // The window's copy may not have held what another instance saved before the opening.
    if (korrektur.vorher)
        f.cb_zurueck->SetEnabled(*korrektur.vorher > 0);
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
    const Verlaufsboxen boxen = verlaufsboxen(f);
    Verlaufsvorgang vorgang(f);
    if (const int nummer = f.verlauf.aktualisiere(f.verlauf_index, f.aktuelle_option, boxen))
        f.verlauf_index = nummer;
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
