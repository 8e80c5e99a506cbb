#include "catalogue/kern/verlaufsspeicher.h"

#include "catalogue/kern/verlauf_beiseite.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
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

QString Verlaufsspeicher::lege_beiseite(const QString& pfad) {
    const std::lock_guard<std::mutex> arbeit(arbeit_);
    BeiseiteGelegterVerlauf gelegt;
    {
        const std::lock_guard<std::mutex> halt(gegeben_schutz_);
        for (auto it = gegeben_.begin(); it != gegeben_.end();) {
            if (it->pfad == pfad) {
                gelegt.aktionen.push_back(std::move(it->aktion));
                it = gegeben_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (gelegt.aktionen.empty())
        return {};
    if (datei_ && datei_->pfad() == pfad) {
        gelegt.eigene_nummer = eigen_.nummer();
        gelegt.gespeichert = eigen_.gespeichert();
    }
    QString genommen;
    if (lege_verlauf_beiseite(pfad, gelegt, &genommen))
        return genommen;
    std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n",
                 qUtf8Printable(verlauf_beiseite_von(pfad)));
    return {};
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
    if (aktionen.empty() && beiseite_gesehen_ == pfad)
        return;
    const std::vector<Verlaufsbericht> berichte = mache(pfad, aktionen);
    for (std::size_t k = 0; k < berichte.size(); ++k)
        if (berichten[k])
            berichten[k](berichte[k]);
}

GemachteVerlaufsaktionen mache_verlaufsaktionen(IniArbeitskopie& verlauf, int fassung,
                                                EigenerVerlaufseintrag& eigen,
                                                const std::vector<Verlaufsaktion>& aktionen) {
    GemachteVerlaufsaktionen gemacht;
    gemacht.berichte.resize(aktionen.size());
    for (std::size_t k = 0; k < aktionen.size(); ++k) {
        Verlaufsbericht& bericht = gemacht.berichte[k];
        int nummer = 0;  // the own entry as this action's opening or update left it
        for (const auto& schritt : aktionen[k]) {
            if (const auto* oeffnung = std::get_if<Eintragsoeffnung>(&schritt)) {
                const GeoeffneterVerlaufseintrag neu =
                    oeffne_verlaufseintrag(verlauf, oeffnung->fachgebiet, oeffnung->titel, oeffnung->option);
                // Should an action open two entries, the file held before it what the first one counted.
                if (!bericht.vorher_geoeffnet)
                    bericht.vorher_geoeffnet = neu.vorher;
                nummer = neu.nummer;
                continue;
            }
            const auto& stand = std::get<Eintragsstand>(schritt);
            if (nummer == 0)
                nummer = gemacht.eigene ? *gemacht.eigene : eigen.finde(verlauf, fassung);
            if (nummer == 0)
                continue;
            schreibe_verlaufsstand_in(verlauf, nummer, stand.option, stand.boxen);
        }
        if (nummer != 0)
            gemacht.eigene = nummer;
        bericht.eigene_nummer = nummer;
    }
    return gemacht;
}

std::vector<Verlaufsbericht> Verlaufsspeicher::mache(const QString& pfad,
                                                     const std::vector<Verlaufsaktion>& aktionen) {
    // The window's working folder is where the file is: another folder is another file.
    if (!datei_ || datei_->pfad() != pfad) {
        datei_.emplace(pfad);
        eigen_.vergiss();
    }
    // Under the lock nobody else saves: each action after the first finds the file as the one
    // before left it, as it would after that one's own save.
    datei_->sieh_nach();
    // What an earlier process kept beside the file comes before this one's actions; looked for
    // once per file, as the process starts to work on it.
    // Moved to a private name first: what another window keeps beside meanwhile is taken in next time.
    std::optional<BeiseiteAufnahme> aufnahme;
    std::vector<BeiseiteGelegterVerlauf> beiseite;
    QByteArray unlesbar;
    if (beiseite_gesehen_ != pfad) {
        aufnahme.emplace(verlauf_beiseite_von(pfad));
        for (const QByteArray& text : aufnahme->texte()) {
            std::vector<BeiseiteGelegterVerlauf> teile = lies_verlauf_beiseite(text, unlesbar);
            std::move(teile.begin(), teile.end(), std::back_inserter(beiseite));
        }
    }
    for (const BeiseiteGelegterVerlauf& g : beiseite) {
        EigenerVerlaufseintrag eigen;
        // Of no copy held: the entry is looked for in the file as it is now.
        eigen.merke(g.eigene_nummer, -1, g.gespeichert);
        mache_verlaufsaktionen(datei_->kopie(), datei_->fassung(), eigen, g.aktionen);
    }
    GemachteVerlaufsaktionen gemacht =
        mache_verlaufsaktionen(datei_->kopie(), datei_->fassung(), eigen_, aktionen);
    std::vector<Verlaufsbericht>& berichte = gemacht.berichte;
    QByteArray gespeichert;
    if (!datei_->speichere(&gespeichert)) {
        // The file holds what it held before. An entry an action opened is not the window's: no
        // update given after it may write into whatever entry the file holds under its number.
        const bool geoeffnet = std::any_of(berichte.begin(), berichte.end(), [](const Verlaufsbericht& b) {
            return b.vorher_geoeffnet.has_value();
        });
        if (geoeffnet)
            eigen_.vergiss();
        for (Verlaufsbericht& bericht : berichte) {
            bericht.eigene_nummer = eigen_.nummer();
            bericht.fehlschlag = datei_->speicherergebnis();
        }
        return berichte;
    }
    beiseite_gesehen_ = pfad;
    if (aufnahme)
        aufnahme->erledigt(unlesbar);
    if (gemacht.eigene)
        eigen_.merke(*gemacht.eigene, datei_->fassung(), gespeichert);
    if (berichte.empty())
        return berichte;
    for (Verlaufsbericht& bericht : berichte) bericht.gespeichert = true;
    berichte.back().zuletzt = true;
    berichte.back().bytes = gespeichert;
    berichte.back().stand = datei_->stand();
    return berichte;
}
