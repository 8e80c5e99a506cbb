#include "catalogue/kern/rechenverlauf.h"

#include "catalogue/kern/verlaufsdatei.h"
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
