#include "catalogue/rechenverlauf.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speichersperre.h"

#include <utility>

Rechenverlauf::Rechenverlauf() : datei_(QString(verlaufsdatei_name)) {}
Rechenverlauf::~Rechenverlauf() = default;

void Rechenverlauf::beginne_vorgang() {
    ++vorgang_.offen;
}

std::optional<int> Rechenverlauf::beende_vorgang() {
    if (--vorgang_.offen > 0)
        return std::nullopt;
    // Its lock released however the action ends, after its save.
    const Vorgang v = std::exchange(vorgang_, Vorgang{});
    // An action that neither read nor wrote leaves what the last update left standing.
    if (!v.benutzt)
        return std::nullopt;
    QByteArray gespeichert;
    if (!datei_.speichere(&gespeichert)) {
        // The file holds what it held before: so does the entry this window left.
        letzter_.reset();
        return v.vorher_geoeffnet >= 0 ? std::optional<int>(v.vorher_geoeffnet) : std::nullopt;
    }
    letzter_ = v.vorgemerkt;
    if (v.eigene_nummer != 0)
        eigen_ = EigenerEintrag{v.eigene_nummer, gespeichert, datei_.fassung(), std::nullopt};
    return std::nullopt;
}

bool Rechenverlauf::sieh_nach() {
    if (!vorgang_.angesehen) {
        vorgang_.angesehen = true;
        vorgang_.sperre = datei_.sperre();
        vorgang_.unveraendert = datei_.sieh_nach();
    }
    return vorgang_.unveraendert;
}

IniArbeitskopie& Rechenverlauf::kopie() {
    sieh_nach();
    vorgang_.benutzt = true;
    return datei_.kopie();
}

void Rechenverlauf::eintrag_geoeffnet(const GeoeffneterVerlaufseintrag& neu) {
    // Should an action open two entries, the file held before it what the first one counted.
    if (vorgang_.vorher_geoeffnet < 0)
        vorgang_.vorher_geoeffnet = neu.vorher;
    kopie();
    vorgang_.eigene_nummer = neu.nummer;
}

int Rechenverlauf::eigene_nummer(const IniArbeitskopie& kopie) {
    if (vorgang_.eigene_nummer != 0)
        return vorgang_.eigene_nummer;
    if (!eigen_)
        return 0;
    // The copy the last save left is still held: the entry stands where that save left it.
    if (eigen_->fassung == datei_.fassung())
        return eigen_->nummer;
    if (!eigen_->kennung) {
        const IniArbeitskopie gespeichert(WString(verlaufsdatei_name),
                                          GeleseneDatei{GeleseneDatei::Stand::gelesen, eigen_->gespeichert});
        eigen_->kennung = verlaufskennung(gespeichert, eigen_->nummer);
    }
    return finde_eigenen_eintrag(kopie, *eigen_->kennung);
}

int Rechenverlauf::aktualisiere(int index, int option, const Verlaufsboxen& boxen) {
    // A keystroke may update twice with the same texts (a key's release whose change left
    // something to run again): while the file holds what the last update left, there is nothing
    // to write.
    if (!vorgang_.benutzt && sieh_nach() && steht(index, option, boxen))
        return 0;
    IniArbeitskopie& verlauf = kopie();
    const int nummer = eigene_nummer(verlauf);
    if (nummer == 0)
        return 0;
    schreibe_verlaufsstand_in(verlauf, nummer, option, boxen);
    vorgang_.vorgemerkt = LetzterStand{nummer, option, boxen};
    vorgang_.eigene_nummer = nummer;
    return nummer;
}

bool Rechenverlauf::steht(int index, int option, const Verlaufsboxen& boxen) const {
    return letzter_ && letzter_->n == index && letzter_->option == option && letzter_->boxen == boxen;
}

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

namespace {

// The first step of both buttons. The boxes are set by the program, so no change handler runs
// and nothing is recorded into the entry still open.
void leere_formelbereich(Katalogbereich& f) {
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) box_von(f, k)->SetText("");
    f.textb_ergebnis->SetText("");
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) zeige_icon(f, k, icon_leer);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) box_von(f, k)->SetBackColor(WColor(8));
    f.eingabeart = 4;
}

}  // namespace

void beginne_verlaufseintrag(Katalogbereich& f) {
    beginne_verlaufseintrag(f, f.aktuelle_option);
}

void beginne_verlaufseintrag(Katalogbereich& f, int option) {
    f.verlauf_aktiv = true;
    Verlaufsvorgang vorgang(f);
    const GeoeffneterVerlaufseintrag neu =
        oeffne_verlaufseintrag(vorgang.kopie(), f.fachgebiet, f.aktueller_titel, option);
    f.cb_zurueck->SetEnabled(neu.vorher > 0);
    f.cb_vor->SetEnabled(false);
    f.verlauf_index = neu.nummer;
    vorgang.eintrag_geoeffnet(neu);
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

void waehle_keine_option(Katalogbereich& f) {
    for (int k = 1; k <= anzahl_optionen; ++k) optionsknopf_von(f, k)->SetChecked(false, true);
}

Verlaufseintrag schritt_zurueck(Katalogbereich& f, Verlaufsvorgang& vorgang) {
    leere_formelbereich(f);
    const int anzahl = zaehle_verlaufseintraege(vorgang.kopie());
    if (f.verlauf_aktiv)
        f.verlauf_index = anzahl;
    f.verlauf_aktiv = false;
    --f.verlauf_index;
    if (anzahl > f.verlauf_index)
        f.cb_vor->SetEnabled(true);
    if (f.verlauf_index <= 1)
        f.cb_zurueck->SetEnabled(false);
    return lies_verlaufseintrag(vorgang.kopie(), f.verlauf_index);
}

Verlaufseintrag schritt_vor(Katalogbereich& f, Verlaufsvorgang& vorgang) {
    leere_formelbereich(f);
    f.verlauf_aktiv = false;
    ++f.verlauf_index;
    if (zaehle_verlaufseintraege(vorgang.kopie()) <= f.verlauf_index)
        f.cb_vor->SetEnabled(false);
    if (f.verlauf_index > 0)
        f.cb_zurueck->SetEnabled(true);
    return lies_verlaufseintrag(vorgang.kopie(), f.verlauf_index);
}
