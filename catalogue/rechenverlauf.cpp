#include "catalogue/rechenverlauf.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/plattenstand.h"
#include "platform/kern/speichersperre.h"

#include <utility>

struct Rechenverlauf::LetzterStand {
    int n;
    int option;
    Verlaufsboxen boxen;
};

Rechenverlauf::Rechenverlauf() = default;
Rechenverlauf::~Rechenverlauf() = default;

bool Rechenverlauf::kopie_gilt() {
    if (angesehen_)
        return kopie_ != nullptr && !geaendert_;
    angesehen_ = true;
    sperre_ = std::make_unique<Speichersperre>(QString(verlaufsdatei_name));
    // Taken before the read, the state can only make the copy look older than it is.
    const Plattenstand jetzt = plattenstand(QString(verlaufsdatei_name));
    geaendert_ = !kopie_ || !stand_ || !jetzt.gleich(*stand_);
    if (!geaendert_ && stand_->unsicher) {
        // The state was taken so soon after a change that a second one need not show in it.
        GeleseneDatei gelesen = lies_datei(QString(verlaufsdatei_name));
        geaendert_ =
            gelesen.zustand != GeleseneDatei::Stand::gelesen || gelesen.bytes != kopie_->auf_der_platte();
        if (geaendert_)
            kopie_ = std::make_unique<IniArbeitskopie>(WString(verlaufsdatei_name), std::move(gelesen));
    } else if (geaendert_) {
        kopie_.reset();
    }
    stand_ = std::make_unique<Plattenstand>(jetzt);
    return !geaendert_;
}

IniArbeitskopie& Rechenverlauf::kopie_fuer_vorgang() {
    kopie_gilt();
    if (!kopie_)
        kopie_ = std::make_unique<IniArbeitskopie>(WString(verlaufsdatei_name));
    benutzt_ = true;
    return *kopie_;
}

bool Rechenverlauf::speichere() {
    const QByteArray vorher = kopie_->auf_der_platte();
    if (!kopie_->speichere()) {
        // The copy holds what the file does not: the next action reads the file.
        kopie_.reset();
        stand_.reset();
        return false;
    }
    const QByteArray jetzt = kopie_->auf_der_platte();
    if (jetzt == vorher)
        return true;
    // Held on, as the save leaves it what a read of the saved bytes gives, with the state the
    // save left. A state of another size is already another's save: then the file is read again.
    const Plattenstand gespeichert = plattenstand(QString(verlaufsdatei_name));
    if (!gespeichert.vorhanden || gespeichert.groesse != jetzt.size()) {
        kopie_.reset();
        stand_.reset();
        return true;
    }
    stand_ = std::make_unique<Plattenstand>(gespeichert);
    return true;
}

Verlaufsvorgang::Verlaufsvorgang(Katalogbereich& f) : f_(f), verlauf_(f.verlauf) {
    ++verlauf_.offen_;
}

Verlaufsvorgang::~Verlaufsvorgang() {
    if (--verlauf_.offen_ > 0)
        return;
    // Released however the action ends, after its save.
    const std::unique_ptr<Speichersperre> sperre = std::move(verlauf_.sperre_);
    verlauf_.angesehen_ = false;
    // An action that neither read nor wrote leaves what the last update left standing.
    if (!std::exchange(verlauf_.benutzt_, false))
        return;
    const bool gesichert = verlauf_.speichere();
    if (!gesichert && verlauf_.vorher_geoeffnet_ >= 0) {
        f_.verlauf_aktiv = false;
        // The file still holds the entries it held before, the newest of them last.
        f_.verlauf_index = verlauf_.vorher_geoeffnet_ + 1;
    }
    verlauf_.letzter_.reset();
    if (gesichert && verlauf_.vorgemerkt_)
        verlauf_.letzter_ = std::move(verlauf_.vorgemerkt_);
    // After a failed save the file holds what it held before: so does the entry this window left.
    if (gesichert && verlauf_.eigen_vorgemerkt_)
        verlauf_.eigen_ = std::move(verlauf_.eigen_vorgemerkt_);
    verlauf_.vorgemerkt_.reset();
    verlauf_.eigen_vorgemerkt_.reset();
    verlauf_.vorher_geoeffnet_ = -1;
}

IniArbeitskopie& Verlaufsvorgang::kopie() {
    return verlauf_.kopie_fuer_vorgang();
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

bool gleich_dem_letzten(const Rechenverlauf::LetzterStand* letzter, const Katalogbereich& f,
                        const Verlaufsboxen& boxen) {
    return letzter && letzter->n == f.verlauf_index && letzter->option == f.aktuelle_option &&
           letzter->boxen == boxen;
}

}  // namespace

bool verlaufseintrag_steht(Katalogbereich& f) {
    return gleich_dem_letzten(f.verlauf.letzter_.get(), f, verlaufsboxen(f));
}

void aktualisiere_verlaufseintrag(Katalogbereich& f) {
    if (!f.verlauf_aktiv)
        return;
    const Verlaufsboxen boxen = verlaufsboxen(f);
    Verlaufsvorgang vorgang(f);
    Rechenverlauf& verlauf = f.verlauf;
    // A keystroke may update twice with the same texts (a key's release whose change left
    // something to run again): while the file holds what the last update left, there is nothing
    // to write.
    if (!verlauf.benutzt_ && verlauf.kopie_gilt() && gleich_dem_letzten(verlauf.letzter_.get(), f, boxen))
        return;
    IniArbeitskopie& kopie = vorgang.kopie();
    const Verlaufskennung* eigen =
        verlauf.eigen_vorgemerkt_ ? verlauf.eigen_vorgemerkt_.get() : verlauf.eigen_.get();
    const int nummer = eigen ? schreibe_verlaufsstand(kopie, *eigen, f.aktuelle_option, boxen) : 0;
    if (nummer == 0)
        return;
    f.verlauf_index = nummer;
    verlauf.vorgemerkt_.reset(new Rechenverlauf::LetzterStand{nummer, f.aktuelle_option, boxen});
    verlauf.eigen_vorgemerkt_ = std::make_unique<Verlaufskennung>(verlaufskennung(kopie, nummer, *eigen));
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
