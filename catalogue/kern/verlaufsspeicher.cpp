#include "catalogue/kern/verlaufsspeicher.h"

#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"

#include <utility>

void EigenerVerlaufseintrag::merke(int nummer, int fassung, QByteArray gespeichert) {
    nummer_ = nummer;
    fassung_ = fassung;
    gespeichert_ = std::move(gespeichert);
    kennung_.reset();
}

int EigenerVerlaufseintrag::finde(const IniArbeitskopie& kopie, int fassung) {
    if (nummer_ == 0)
        return 0;
    // The copy the last opening or update left is still held: the entry stands where it left it.
    if (fassung_ == fassung)
        return nummer_;
    if (gespeichert_.isEmpty())
        return 0;
    if (!kennung_) {
        const IniArbeitskopie gespeichert(WString(verlaufsdatei_name),
                                          GeleseneDatei{GeleseneDatei::Stand::gelesen, gespeichert_});
        kennung_ = verlaufskennung(gespeichert, nummer_);
    }
    return finde_eigenen_eintrag(kopie, *kennung_);
}

void Verlaufsspeicher::gib(const QString& pfad, Verlaufsaktion aktion, Berichtet berichtet) {
    const std::lock_guard<std::mutex> halt(gegeben_schutz_);
    gegeben_.push_back(Gegeben{pfad, std::move(aktion), std::move(berichtet)});
}

void Verlaufsspeicher::mache_gegebene(const QString& pfad) {
    const std::lock_guard<std::mutex> arbeit(arbeit_);
    std::vector<Verlaufsaktion> aktionen;
    std::vector<Berichtet> berichten;
    {
        const std::lock_guard<std::mutex> halt(gegeben_schutz_);
        // Another folder's actions are left to its own writer, which holds that folder's lock.
        for (auto it = gegeben_.begin(); it != gegeben_.end();) {
            if (it->pfad == pfad) {
                aktionen.push_back(std::move(it->aktion));
                berichten.push_back(std::move(it->berichtet));
                it = gegeben_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (aktionen.empty())
        return;
    const std::vector<Verlaufsbericht> berichte = mache(pfad, aktionen);
    for (std::size_t k = 0; k < berichte.size(); ++k)
        if (berichten[k])
            berichten[k](berichte[k]);
}

std::vector<Verlaufsbericht> Verlaufsspeicher::mache(const QString& pfad,
                                                     const std::vector<Verlaufsaktion>& aktionen) {
    // The window's working folder is where the file is: another folder is another file.
    if (!datei_ || datei_->pfad() != pfad) {
        datei_.emplace(pfad);
        letzter_.reset();
        eigen_.vergiss();
    }
    // Under the lock nobody else saves: each action after the first finds the file as the one
    // before left it, as it would after that one's own save.
    bool unveraendert = datei_->sieh_nach();
    std::optional<LetzterStand> letzter = letzter_;  // as the actions so far leave the file
    std::optional<int> eigene;  // the own entry as an action so far left it; none: as eigen_ has it
    bool benutzt = false;       // by any action
    bool geoeffnet = false;     // an entry, by any action
    std::vector<Verlaufsbericht> berichte(aktionen.size());
    for (std::size_t k = 0; k < aktionen.size(); ++k) {
        bool von_dieser = false;  // the file read or written by this action
        int nummer = 0;           // the own entry as this action's opening or update left it
        std::optional<LetzterStand> vorgemerkt;
        for (const auto& schritt : aktionen[k]) {
            if (const auto* oeffnung = std::get_if<Eintragsoeffnung>(&schritt)) {
                const GeoeffneterVerlaufseintrag neu = oeffne_verlaufseintrag(
                    datei_->kopie(), oeffnung->fachgebiet, oeffnung->titel, oeffnung->option);
                // Should an action open two entries, the file held before it what the first one counted.
                if (!berichte[k].vorher_geoeffnet)
                    berichte[k].vorher_geoeffnet = neu.vorher;
                nummer = neu.nummer;
                von_dieser = true;
                geoeffnet = true;
                continue;
            }
            const auto& stand = std::get<Eintragsstand>(schritt);
            // A keystroke may update twice with the same texts (a key's release whose change left
            // something to run again): while the file holds what the last update left, there is
            // nothing to write.
            if (!von_dieser && unveraendert && letzter && letzter->n == stand.index &&
                letzter->option == stand.option && letzter->boxen == stand.boxen)
                continue;
            IniArbeitskopie& verlauf = datei_->kopie();
            von_dieser = true;
            if (nummer == 0)
                nummer = eigene ? *eigene : eigen_.finde(verlauf, datei_->fassung());
            if (nummer == 0)
                continue;
            schreibe_verlaufsstand_in(verlauf, nummer, stand.option, stand.boxen);
            vorgemerkt = LetzterStand{nummer, stand.option, stand.boxen};
        }
        // An action that neither read nor wrote leaves what the last update left standing.
        if (!von_dieser) {
            berichte[k].eigene_nummer = eigene ? *eigene : eigen_.nummer();
            continue;
        }
        benutzt = true;
        unveraendert = true;
        letzter = vorgemerkt;
        if (nummer != 0)
            eigene = nummer;
        berichte[k].eigene_nummer = nummer;
    }
    if (!benutzt) {
        for (Verlaufsbericht& bericht : berichte) bericht.gespeichert = true;
        return berichte;
    }
    QByteArray gespeichert;
    if (!datei_->speichere(&gespeichert)) {
        // The file holds what it held before. An entry an action opened is not the window's: no
        // update given after it may write into whatever entry the file holds under its number.
        letzter_.reset();
        if (geoeffnet)
            eigen_.vergiss();
        for (Verlaufsbericht& bericht : berichte) bericht.eigene_nummer = eigen_.nummer();
        return berichte;
    }
    letzter_ = letzter;
    if (eigene)
        eigen_.merke(*eigene, datei_->fassung(), gespeichert);
    for (Verlaufsbericht& bericht : berichte) bericht.gespeichert = true;
    berichte.back().bytes = gespeichert;
    berichte.back().stand = datei_->stand();
    return berichte;
}
