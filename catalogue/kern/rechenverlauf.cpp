#include "catalogue/kern/rechenverlauf.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"

Rechenverlauf::Rechenverlauf() : datei_(QString(verlaufsdatei_name)) {}
Rechenverlauf::~Rechenverlauf() = default;

void Rechenverlauf::beginne_vorgang() {
    ++vorgang_.offen;
}

void Rechenverlauf::beende_vorgang() {
    if (--vorgang_.offen > 0)
        return;
    Vorgang v = std::exchange(vorgang_, Vorgang{});
    if (v.aktion.empty())
        return;
    letzter_ = v.vorgemerkt;
    const long long nummer = ++gegeben_;
    if (std::any_of(v.aktion.begin(), v.aktion.end(),
                    [](const auto& s) { return std::holds_alternative<Eintragsoeffnung>(s); }))
        letzte_oeffnung_ = nummer;
    // The file where the window works now, whatever the process's directory is by the save.
    const QString pfad = QFileInfo(QString(verlaufsdatei_name)).absoluteFilePath();
    auto bericht = std::make_shared<Verlaufsbericht>();
    Speicherschreiber::Meldung melden =
        im_faden_von(&bote_, [this, nummer, bericht](bool) { nimm_bericht(nummer, *bericht); });
    speicher_->gib(pfad, std::move(v.aktion), [bericht, melden](const Verlaufsbericht& gegeben) {
        *bericht = gegeben;
        melden(bericht->gespeichert);
    });
    // The step finds nothing left where an earlier one took this action with those before it.
    // Named as readers wait for it (warte_auf), saved where the window works now.
    Speicherschreiber::fuer(pfad).fuehre_aus(
        QString(verlaufsdatei_name), pfad, [speicher = speicher_, pfad] { speicher->mache_gegebene(pfad); });
}

void Rechenverlauf::nimm_bericht(long long nummer, const Verlaufsbericht& bericht) {
    gemeldet_ = nummer;
    // A later action is still on its way: the copy holds it, its report brings the file's.
    const bool letzter = nummer == gegeben_;
    Korrektur korrektur;
    korrektur.gespeichert = bericht.gespeichert;
    bool sagen = false;
    if (!bericht.gespeichert) {
        // The file holds what it held before.
        if (letzter) {
            datei_.vergiss();
            letzter_.reset();
        }
        // An entry opened later is the window's own now, whatever became of this one.
        if (bericht.vorher_geoeffnet && nummer == letzte_oeffnung_) {
            eigen_.vergiss();
            korrektur.vorher = bericht.vorher_geoeffnet;
            sagen = true;
        } else if (letzter && !bericht.vorher_geoeffnet && nummer != nochmal_gegeben_) {
            // Once only, so that a disk that fails every save is not tried without end.
            korrektur.nochmal = true;
            nochmal_gegeben_ = gegeben_ + 1;
            sagen = true;
        }
    } else if (letzter) {
        datei_.uebernimm(bericht.bytes, bericht.stand);
        eigen_.merke(bericht.eigene_nummer, datei_.fassung(), bericht.bytes);
        if (bericht.eigene_nummer != 0)
            korrektur.eigene_nummer = bericht.eigene_nummer;
        korrektur.vorher = bericht.vorher_geoeffnet;
        sagen = true;
    }
    if (nehmen_ && sagen)
        nehmen_(korrektur);
}

IniArbeitskopie& Rechenverlauf::kopie() {
    // While a save of the window's is on its way, the file's state says nothing of the copy. The
    // copy only mirrors the file here: the writer compares the file's bytes under the lock before
    // it makes the action, and its report brings what it found, so the look needs no read of its
    // own (a step's look, kopie_wie_gespeichert, still compares).
    if (!vorgang_.angesehen && gemeldet_ == gegeben_)
        datei_.sieh_nach_ohne_bytes();
    vorgang_.angesehen = true;
    return datei_.kopie();
}

IniArbeitskopie& Rechenverlauf::kopie_wie_gespeichert() {
    if (!vorgang_.angesehen) {
        Speicherschreiber::warte_auf(QString(verlaufsdatei_name));
        // Saved, but not yet reported: the copy holds what the file may not.
        if (gemeldet_ != gegeben_)
            datei_.vergiss();
        datei_.sieh_nach();
    }
    vorgang_.angesehen = true;
    return datei_.kopie();
}

GeoeffneterVerlaufseintrag Rechenverlauf::oeffne(int fachgebiet, const WString& titel, int option) {
    const GeoeffneterVerlaufseintrag neu = oeffne_verlaufseintrag(kopie(), fachgebiet, titel, option);
    vorgang_.aktion.emplace_back(Eintragsoeffnung{fachgebiet, titel, option});
    eigen_.merke(neu.nummer, datei_.fassung());
    return neu;
}

int Rechenverlauf::aktualisiere(int index, int option, const Verlaufsboxen& boxen) {
    // A keystroke may update twice with the same texts (a key's release whose change left
    // something to run again): while the file holds what the last update left, there is nothing
    // to write. With a save on its way the copy holds it.
    if (vorgang_.aktion.empty() && steht(index, option, boxen) &&
        (gemeldet_ != gegeben_ || datei_.sieh_nach())) {
        vorgang_.angesehen = true;
        return 0;
    }
    IniArbeitskopie& verlauf = kopie();
    const int nummer = eigen_.finde(verlauf, datei_.fassung());
    // The writer looks for the entry itself: the copy may be older than the file.
    vorgang_.aktion.emplace_back(Eintragsstand{index, option, boxen});
    if (nummer == 0)
        return 0;
    schreibe_verlaufsstand_in(verlauf, nummer, option, boxen);
    vorgang_.vorgemerkt = LetzterStand{nummer, option, boxen};
    eigen_.merke(nummer, datei_.fassung());
    return nummer;
}

bool Rechenverlauf::steht(int index, int option, const Verlaufsboxen& boxen) const {
    return letzter_ && letzter_->n == index && letzter_->option == option && letzter_->boxen == boxen;
}
