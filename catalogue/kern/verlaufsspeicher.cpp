#include "catalogue/kern/verlaufsspeicher.h"

#include <algorithm>

#include "catalogue/kern/verlauf_beiseite.h"
#include "platform/kern/beiseite_datei.h"

int EigenerVerlaufseintrag::finde(IniArbeitskopie& kopie, int jetzt) {
    if (nummer == 0 || fassung == jetzt)  // the copy it was left in still held
        return nummer;
    const IniArbeitskopie zuletzt(WString(verlaufsdatei_name),
                                  GeleseneDatei{GeleseneDatei::Stand::gelesen, gespeichert});
    const int gefunden = finde_eigenen_eintrag(kopie, verlaufskennung(zuletzt, nummer));
    // Numbered as the file reads cleaned: in a copy left uncleaned, the update would land elsewhere.
    if (gefunden != 0)
        bereinige_verlauf(kopie);
    return gefunden;
}

std::vector<Verlaufsbericht> mache_verlaufsaktionen(GehalteneDatei& datei, EigenerVerlaufseintrag& eigen,
                                                    const std::vector<Verlaufsaktion>& aktionen) {
    IniArbeitskopie& verlauf = datei.kopie();  // read first where none is held: a new fassung
    const int fassung = datei.fassung();
    std::vector<Verlaufsbericht> berichte;
    // The entry of this copy the last update wrote into, and what it wrote; 0 for none.
    int geschrieben_in = eigen.fassung == fassung && eigen.geschrieben ? eigen.nummer : 0;
    std::optional<Eintragsstand> geschrieben = eigen.geschrieben;
    for (const Verlaufsaktion& aktion : aktionen) {
        Verlaufsbericht& bericht = berichte.emplace_back();
        int& nummer = bericht.eigene_nummer;  // as this action's opening or update left it
        for (const auto& schritt : aktion) {
            if (const auto* oeffnung = std::get_if<Eintragsoeffnung>(&schritt)) {
                const GeoeffneterVerlaufseintrag neu =
                    oeffne_verlaufseintrag(verlauf, oeffnung->fachgebiet, oeffnung->titel, oeffnung->option);
                bericht.vorher_geoeffnet = bericht.vorher_geoeffnet.value_or(neu.vorher);
                nummer = neu.nummer;
                geschrieben_in = 0;  // a new entry, also where a shortening gave it the number
                continue;
            }
            if (nummer == 0)
                nummer = eigen.finde(verlauf, fassung);
            if (const auto& stand = std::get<Eintragsstand>(schritt); nummer != 0) {
                if (geschrieben_in == nummer)
                    schreibe_verlaufsstand_in(verlauf, nummer, *geschrieben, stand);
                else
                    schreibe_verlaufsstand_in(verlauf, nummer, stand.option, stand.boxen);
                geschrieben_in = nummer;
                geschrieben = stand;
            }
        }
        if (nummer != 0)
            eigen = {nummer, fassung, {}, geschrieben_in == nummer ? geschrieben : std::nullopt};
    }
    return berichte;
}

Verlaufsspeicher::Antwort Verlaufsspeicher::wende_an(const QString& pfad,
                                                     const std::vector<Aenderung>& aktionen) {
    Antwort antwort;
    antwort.ergebnis.gespeichert = true;  // a retry of nothing, with nothing kept beside to take in
    if (aktionen.empty() && beiseite_gesehen_ == pfad)
        return antwort;
    std::vector<Verlaufsbericht> berichte = mache(pfad, aktionen, antwort);
    if (!berichte.empty())
        antwort.zustand.zuletzt = std::move(berichte.back());
    return antwort;
}

std::optional<Verlaufsspeicher::Antwort> Verlaufsspeicher::lege_beiseite(
    const QString& pfad, const std::vector<Aenderung>& aktionen) {
    return lege_mit_laufendem_beiseite(pfad, aktionen, {});
}

std::optional<Verlaufsspeicher::Antwort> Verlaufsspeicher::lege_mit_laufendem_beiseite(
    const QString& pfad, const std::vector<Aenderung>& aktionen, const Laufender& vorn) {
    BeiseiteGelegterVerlauf gelegt;
    if (datei_ && datei_->pfad() == pfad)
        gelegt = {eigen_.nummer, eigen_.gespeichert, {}};
    gelegt.aktionen = aktionen;
    // The writer stands in that rename, or after it (umbenannt): eigen_ is still as last saved.
    if (vorn.anzahl > 0)
        gelegt.laufend = LaufenderVerlauf{vorn.anzahl, laufend_eigen_.load(), vorn.umbenannt_wird};
    Antwort antwort;
    antwort.zustand.beiseite = true;
    antwort.beiseite = lege_verlauf_beiseite(pfad, gelegt);
    return antwort;
}

std::optional<Verlaufsspeicher::Antwort> Verlaufsspeicher::lege_nach_laufendem_beiseite(
    const QString& pfad, const std::vector<Aenderung>& aktionen) {
    // The own entry as last saved knows nothing of an opening in the running save: the actions after
    // it would find no entry at the next start.
    BeiseiteGelegterVerlauf gelegt{laufend_eigen_.load(), lies_datei(pfad).bytes, aktionen};
    Antwort antwort;
    antwort.zustand.beiseite = true;
    antwort.beiseite = lege_verlauf_beiseite(pfad, gelegt);
    return antwort;
}

std::vector<Verlaufsbericht> Verlaufsspeicher::mache(const QString& pfad,
                                                     const std::vector<Verlaufsaktion>& aktionen,
                                                     Antwort& gesagt) {
    if (!datei_ || datei_->pfad() != pfad) {  // another working folder is another file
        datei_.emplace(pfad);
        beiseite_.emplace(verlauf_beiseite_von(pfad));
        eigen_.nummer = 0;
        quittung_stand_ = false;
    }
    // Under the lock nobody else saves: each action finds the file as the one before left it.
    // A receipt only another's take-in writes, before its save, which replaces the file also where its
    // bytes stay: this look sees it as another's write. One that stood at this writer's last save is
    // carried on by each: only then is one looked for. A first look, with no copy held, counts as
    // another's write.
    const bool nach_fremdem = !datei_->sieh_nach() || quittung_stand_;
    // What an earlier process kept beside comes first, looked for once per file.
    BeiseiteAufnahme aufnahme(*beiseite_, pfad, beiseite_gesehen_ != pfad);
    QByteArray unlesbare_teile;
    for (const BeiseiteGelegterVerlauf& g : lies_verlauf_beiseite(aufnahme.texte(), unlesbare_teile)) {
        EigenerVerlaufseintrag eigen{0, -1, {}};  // -1, no copy: looked for
        const std::size_t da = schon_im_verlauf(datei_->kopie(), g, eigen.nummer, eigen.gespeichert);
        mache_verlaufsaktionen(*datei_, eigen,
                               {g.aktionen.begin() + static_cast<std::ptrdiff_t>(da), g.aktionen.end()});
    }
    EigenerVerlaufseintrag eigen = eigen_;  // eigen_ stays as saved until the save succeeds
    // The parts taken in may have written into the own entry, or renumbered it: the next update writes whole.
    if (!aufnahme.texte().empty())
        eigen.geschrieben.reset();
    std::vector<Verlaufsbericht> berichte = mache_verlaufsaktionen(*datei_, eigen, aktionen);
    laufend_eigen_.store(eigen.nummer);
    quittung_stand_ =
        aufnahme.vor_dem_speichern([this] { return datei_->kopie().zu_speichern(); }, nach_fremdem);
    const std::optional<QByteArray> gespeichert = datei_->speichere(!aufnahme.texte().empty());
    gesagt.ergebnis = datei_->speicherergebnis();
    // The file holds what it held before: the actions are made again with the next save, their
    // openings too, and the own entry stays as last saved.
    if (!gespeichert)
        return berichte;
    beiseite_gesehen_ = pfad;
    gesagt.unlesbar = aufnahme.erledigt(unlesbare_teile).first;
    eigen_ = std::move(eigen);
    gesagt.bytes = *gespeichert;
    if (std::ranges::any_of(berichte, [](const auto& b) { return b.eigene_nummer != 0; }))
        eigen_ = {eigen_.nummer, datei_->fassung(), gesagt.bytes, eigen_.geschrieben};
    for (Verlaufsbericht& bericht : berichte) bericht.gespeichert = true;
    gesagt.stand = datei_->stand();
    return berichte;
}
