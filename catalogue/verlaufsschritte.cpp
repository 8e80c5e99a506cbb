#include "catalogue/verlaufsschritte.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/rechenverlauf.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "formula_core/formularzugriff.h"

Verlaufsvorgang::Verlaufsvorgang(Katalogbereich& f) : f_(f) {
    f.verlauf.beginne_vorgang();
}

Verlaufsvorgang::~Verlaufsvorgang() {
    if (const std::optional<int> vorher = f_.verlauf.beende_vorgang()) {
        f_.verlauf_aktiv = false;
        // The file still holds the entries it held before, the newest of them last.
        f_.verlauf_index = *vorher + 1;
    }
}

IniArbeitskopie& Verlaufsvorgang::kopie() {
    return f_.verlauf.kopie();
}

void Verlaufsvorgang::eintrag_geoeffnet(const GeoeffneterVerlaufseintrag& neu) {
    f_.verlauf.eintrag_geoeffnet(neu);
}

GeoeffneterVerlaufseintrag beginne_verlaufseintrag(Katalogbereich& f, int option) {
    f.verlauf_aktiv = true;
    Verlaufsvorgang vorgang(f);
    const GeoeffneterVerlaufseintrag neu =
        oeffne_verlaufseintrag(vorgang.kopie(), f.fachgebiet, f.aktueller_titel, option);
    f.verlauf_index = neu.nummer;
    vorgang.eintrag_geoeffnet(neu);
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
