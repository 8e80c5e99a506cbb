#include "catalogue/rechenverlauf.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/rechne_nach_aktion.h"
#include "formula_core/formularzugriff.h"

// An update: its entry, option and boxes, and the file's bytes once it was saved.
struct Rechenverlauf::LetzterStand {
    int n;
    int option;
    Verlaufsboxen boxen;
    QByteArray datei;
};

Rechenverlauf::Rechenverlauf() = default;
Rechenverlauf::~Rechenverlauf() = default;

Verlaufsvorgang::Verlaufsvorgang(Katalogbereich& f) : f_(f), verlauf_(f.verlauf) {
    ++verlauf_.offen_;
}

Verlaufsvorgang::~Verlaufsvorgang() {
    if (--verlauf_.offen_ > 0)
        return;
    // Without a copy the action neither read nor wrote: what the last update left still stands.
    if (!verlauf_.kopie_)
        return;
    const bool gesichert = verlauf_.kopie_->speichere();
    if (!gesichert && verlauf_.vorher_geoeffnet_ >= 0) {
        f_.verlauf_aktiv = false;
        // The file still holds the entries it held before, the newest of them last.
        f_.verlauf_index = verlauf_.vorher_geoeffnet_ + 1;
    }
    verlauf_.letzter_.reset();
    if (gesichert && verlauf_.vorgemerkt_) {
        verlauf_.vorgemerkt_->datei = verlauf_.kopie_->auf_der_platte();
        verlauf_.letzter_ = std::move(verlauf_.vorgemerkt_);
    }
    // After a failed save the file holds what it held before: so does the entry this window left.
    if (gesichert && verlauf_.eigen_vorgemerkt_)
        verlauf_.eigen_ = std::move(verlauf_.eigen_vorgemerkt_);
    verlauf_.vorgemerkt_.reset();
    verlauf_.eigen_vorgemerkt_.reset();
    verlauf_.kopie_.reset();
    verlauf_.vorher_geoeffnet_ = -1;
}

IniArbeitskopie& Verlaufsvorgang::kopie() {
    if (!verlauf_.kopie_)
        verlauf_.kopie_ = std::make_unique<IniArbeitskopie>(WString(verlaufsdatei_name));
    return *verlauf_.kopie_;
}

void Verlaufsvorgang::eintrag_geoeffnet(const GeoeffneterVerlaufseintrag& neu) {
    // Should an action open two entries, the file held before it what the first one counted.
    if (verlauf_.vorher_geoeffnet_ < 0)
        verlauf_.vorher_geoeffnet_ = neu.vorher;
    verlauf_.eigen_vorgemerkt_ = std::make_unique<Verlaufskennung>(verlaufskennung(kopie(), neu.nummer));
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

void aktualisiere_verlaufseintrag(Katalogbereich& f) {
    if (!f.verlauf_aktiv)
        return;
    Verlaufsboxen boxen;
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        WTextBox* box = box_von(f, k);
        if (box->GetVisible())
            boxen[static_cast<std::size_t>(k - 1)] = box->GetText();
    }
    Verlaufsvorgang vorgang(f);
    Rechenverlauf& verlauf = f.verlauf;
    if (!verlauf.kopie_) {
        // A keystroke updates twice, on the change and on the key's release, with the same texts:
        // while the file holds exactly the bytes the last update left, there is nothing to write.
        // The whole file is compared, so a change by anyone else is seen.
        GeleseneDatei gelesen = lies_datei(QString(verlaufsdatei_name));
        const Rechenverlauf::LetzterStand* letzter = verlauf.letzter_.get();
        if (letzter && gelesen.zustand == GeleseneDatei::Stand::gelesen && letzter->n == f.verlauf_index &&
            letzter->option == f.aktuelle_option && letzter->boxen == boxen &&
            letzter->datei == gelesen.bytes)
            return;
        verlauf.kopie_ = std::make_unique<IniArbeitskopie>(WString(verlaufsdatei_name), std::move(gelesen));
    }
    const Verlaufskennung* eigen =
        verlauf.eigen_vorgemerkt_ ? verlauf.eigen_vorgemerkt_.get() : verlauf.eigen_.get();
    const int nummer = eigen ? schreibe_verlaufsstand(*verlauf.kopie_, *eigen, f.aktuelle_option, boxen) : 0;
    if (nummer == 0)
        return;
    f.verlauf_index = nummer;
    verlauf.vorgemerkt_.reset(new Rechenverlauf::LetzterStand{nummer, f.aktuelle_option, boxen, {}});
    verlauf.eigen_vorgemerkt_ = std::make_unique<Verlaufskennung>(verlaufskennung(*verlauf.kopie_, nummer));
}

void waehle_keine_option(Katalogbereich& f) {
    for (int k = 1; k <= anzahl_optionen; ++k) optionsknopf_von(f, k)->SetChecked(false, true);
}

void bei_klick_zurueck(Katalogbereich& f) {
    leere_formelbereich(f);
    // One read of the file for the count and the entry shown.
    Verlaufsvorgang vorgang(f);
    const int anzahl = zaehle_verlaufseintraege(vorgang.kopie());
    if (f.verlauf_aktiv)
        f.verlauf_index = anzahl;
    f.verlauf_aktiv = false;
    --f.verlauf_index;
    if (anzahl > f.verlauf_index)
        f.cb_vor->SetEnabled(true);
    if (f.verlauf_index <= 1)
        f.cb_zurueck->SetEnabled(false);
    rechne_verlaufseintrag(f, lies_verlaufseintrag(vorgang.kopie(), f.verlauf_index));
}

void bei_klick_vor(Katalogbereich& f) {
    leere_formelbereich(f);
    Verlaufsvorgang vorgang(f);
    f.verlauf_aktiv = false;
    ++f.verlauf_index;
    if (zaehle_verlaufseintraege(vorgang.kopie()) <= f.verlauf_index)
        f.cb_vor->SetEnabled(false);
    if (f.verlauf_index > 0)
        f.cb_zurueck->SetEnabled(true);
    rechne_verlaufseintrag(f, lies_verlaufseintrag(vorgang.kopie(), f.verlauf_index));
}
