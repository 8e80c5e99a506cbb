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

Verlaufsbericht Verlaufsspeicher::mache(const QString& pfad, const Verlaufsaktion& aktion) {
    // The window's working folder is where the file is: another folder is another file.
    if (!datei_ || datei_->pfad() != pfad) {
        datei_.emplace(pfad);
        letzter_.reset();
        eigen_.vergiss();
    }
    const bool unveraendert = datei_->sieh_nach();
    bool benutzt = false;
    int nummer = 0;  // the own entry as the action's opening or update left it
    std::optional<int> vorher_geoeffnet;
    std::optional<LetzterStand> vorgemerkt;
    for (const auto& schritt : aktion) {
        if (const auto* oeffnung = std::get_if<Eintragsoeffnung>(&schritt)) {
            const GeoeffneterVerlaufseintrag neu = oeffne_verlaufseintrag(
                datei_->kopie(), oeffnung->fachgebiet, oeffnung->titel, oeffnung->option);
            // Should an action open two entries, the file held before it what the first one counted.
            if (!vorher_geoeffnet)
                vorher_geoeffnet = neu.vorher;
            nummer = neu.nummer;
            benutzt = true;
            continue;
        }
        const auto& stand = std::get<Eintragsstand>(schritt);
        // A keystroke may update twice with the same texts (a key's release whose change left
        // something to run again): while the file holds what the last update left, there is
        // nothing to write.
        if (!benutzt && unveraendert && letzter_ && letzter_->n == stand.index &&
            letzter_->option == stand.option && letzter_->boxen == stand.boxen)
            continue;
        IniArbeitskopie& verlauf = datei_->kopie();
        benutzt = true;
        if (nummer == 0)
            nummer = eigen_.finde(verlauf, datei_->fassung());
        if (nummer == 0)
            continue;
        schreibe_verlaufsstand_in(verlauf, nummer, stand.option, stand.boxen);
        vorgemerkt = LetzterStand{nummer, stand.option, stand.boxen};
    }
    Verlaufsbericht bericht;
    bericht.vorher_geoeffnet = vorher_geoeffnet;
    // An action that neither read nor wrote leaves what the last update left standing.
    if (!benutzt) {
        bericht.gespeichert = true;
        bericht.eigene_nummer = eigen_.nummer();
        return bericht;
    }
    QByteArray gespeichert;
    if (!datei_->speichere(&gespeichert)) {
        // The file holds what it held before. An entry this action opened is not the window's:
        // no update given after it may write into whatever entry the file holds under its number.
        letzter_.reset();
        if (vorher_geoeffnet)
            eigen_.vergiss();
        bericht.eigene_nummer = eigen_.nummer();
        return bericht;
    }
    letzter_ = vorgemerkt;
    if (nummer != 0)
        eigen_.merke(nummer, datei_->fassung(), gespeichert);
    bericht.gespeichert = true;
    bericht.bytes = gespeichert;
    bericht.stand = datei_->stand();
    bericht.eigene_nummer = nummer;
    return bericht;
}
