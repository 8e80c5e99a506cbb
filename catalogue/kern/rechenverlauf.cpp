#include "catalogue/kern/rechenverlauf.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "catalogue/kern/verlauf_beiseite.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"

Rechenverlauf::Rechenverlauf() : datei_(QString(verlaufsdatei_name)) {
    // What an earlier process kept beside the history is taken in at the start, not only with
    // this window's first action.
    const QString pfad = QFileInfo(QString(verlaufsdatei_name)).absoluteFilePath();
    if (liegt_beiseite(verlauf_beiseite_von(pfad)))
        gib_dem_schreiber(pfad);
}
Rechenverlauf::~Rechenverlauf() = default;

void Rechenverlauf::beginne_vorgang() {
    ++offen_;
}

void Rechenverlauf::beende_vorgang() {
    if (--offen_ > 0)
        return;
    angesehen_ = false;
    if (aktion_.empty())
        return;
    const long long nummer = ++gegeben_;
    if (std::any_of(aktion_.begin(), aktion_.end(),
                    [](const auto& s) { return std::holds_alternative<Eintragsoeffnung>(s); }))
        letzte_oeffnung_ = nummer;
    // The look ahead made with the action holds on: the action only moves to those on their way.
    unterwegs_.push_back(Gegeben{nummer, aktion_});
    // The file where the window works now, whatever the process's directory is by the save.
    const QString pfad = QFileInfo(QString(verlaufsdatei_name)).absoluteFilePath();
    auto bericht = std::make_shared<Verlaufsbericht>();
    Speicherschreiber::Meldung melden = im_faden_von(
        &bote_, [this, nummer, bericht](const Speicherergebnis&) { nimm_bericht(nummer, *bericht); });
    speicher_->gib(pfad, std::exchange(aktion_, Verlaufsaktion{}),
                   [bericht, melden](const Verlaufsbericht& gegeben) {
                       *bericht = gegeben;
                       melden(bericht->fehlschlag);
                   });
    gib_dem_schreiber(pfad);
}

void Rechenverlauf::gib_dem_schreiber(const QString& pfad) {
    // The step finds nothing left where an earlier one took this action with those before it.
    // Named as readers wait for it (warte_auf), saved where the window works now.
    Speicherschreiber::fuer_absolut(pfad).fuehre_aus(
        QString(verlaufsdatei_name), pfad, [speicher = speicher_, pfad] { speicher->mache_gegebene(pfad); },
        [speicher = speicher_, pfad] { return speicher->lege_beiseite(pfad); });
}

void Rechenverlauf::nimm_bericht(long long nummer, const Verlaufsbericht& bericht) {
    // Of actions made together only the last one's report brings the file; until it comes, those
    // before it are still on their way.
    if (bericht.gespeichert && !bericht.zuletzt)
        return;
    if (gespeichert_)
        gespeichert_(bericht.gespeichert ? Speicherergebnis{true, false, 0} : bericht.fehlschlag);
    while (!unterwegs_.empty() && unterwegs_.front().nummer <= nummer) unterwegs_.pop_front();
    vorschau_.reset();
    grundlage_.reset();
    bool sagen = false;
    if (!bericht.gespeichert) {
        // The file holds what it held before, the update not among it.
        letzter_.reset();
        if (unterwegs_.empty())
            datei_.vergiss();
        // An entry opened later is the window's own now, whatever became of this one.
        if (bericht.vorher_geoeffnet && nummer == letzte_oeffnung_) {
            eigen_.vergiss();
            sagen = true;
        }
    } else {
        datei_.uebernimm(bericht.bytes, bericht.stand);
        eigen_.merke(bericht.eigene_nummer, datei_.fassung(), bericht.bytes);
        // A later action is still on its way: its report tells what it left.
        sagen = nummer == gegeben_;
    }
    if (nehmen_ && sagen)
        nehmen_(bericht);
}

const IniArbeitskopie& Rechenverlauf::kopie() {
    sieh_voraus();
    return *vorschau_;
}

GemachteVerlaufsaktionen Rechenverlauf::sieh_voraus() {
    // Nothing of the window's on its way: the file as it is now, once per action.
    if (!angesehen_ && unterwegs_.empty() && !datei_.sieh_nach()) {
        vorschau_.reset();
        grundlage_.reset();
    }
    angesehen_ = true;
    if (vorschau_)
        return {};
    if (!grundlage_)
        grundlage_ =
            Grundlage{std::make_unique<IniArbeitskopie>(
                          WString(verlaufsdatei_name),
                          GeleseneDatei{GeleseneDatei::Stand::gelesen, datei_.kopie().auf_der_platte()}),
                      eigen_, 0};
    // Made one after another, the actions leave what they leave made together.
    std::vector<Verlaufsaktion> neue;
    for (const Gegeben& g : unterwegs_)
        if (g.nummer > grundlage_->bis)
            neue.push_back(g.aktion);
    if (!neue.empty()) {
        mache_verlaufsaktionen(*grundlage_->kopie, datei_.fassung(), grundlage_->eigen, neue);
        grundlage_->bis = unterwegs_.back().nummer;
    }
    vorschau_ = std::make_unique<IniArbeitskopie>(
        WString(verlaufsdatei_name),
        GeleseneDatei{GeleseneDatei::Stand::gelesen, grundlage_->kopie->als_datei()});
    EigenerVerlaufseintrag eigen = grundlage_->eigen;
    return mache_verlaufsaktionen(*vorschau_, datei_.fassung(), eigen, {aktion_});
}

GeoeffneterVerlaufseintrag Rechenverlauf::oeffne(int fachgebiet, const WString& titel, int option) {
    aktion_.emplace_back(Eintragsoeffnung{fachgebiet, titel, option});
    vorschau_.reset();
    letzter_.reset();
    const GemachteVerlaufsaktionen gemacht = sieh_voraus();
    const Verlaufsbericht& diese = gemacht.berichte.back();
    return {diese.vorher_geoeffnet.value_or(0), diese.eigene_nummer};
}

void Rechenverlauf::aktualisiere(int index, int option, const Verlaufsboxen& boxen) {
    // A keystroke may update twice with the same texts (a key's release whose change left
    // something to run again): what the last update handed over wrote is not handed again.
    if (steht(index, option, boxen))
        return;
    aktion_.emplace_back(Eintragsstand{index, option, boxen});
    vorschau_.reset();
    letzter_ = LetzterStand{index, option, boxen};
}

bool Rechenverlauf::steht(int index, int option, const Verlaufsboxen& boxen) const {
    return letzter_ && letzter_->n == index && letzter_->option == option && letzter_->boxen == boxen;
}
