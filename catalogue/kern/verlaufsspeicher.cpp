#include "catalogue/kern/verlaufsspeicher.h"

#include <algorithm>

int EigenerVerlaufseintrag::finde(IniArbeitskopie& kopie, int jetzt) {
    if (nummer == 0 || fassung == jetzt)  // the copy it was left in still held
        return nummer;
    const IniArbeitskopie zuletzt(WString(verlaufsdatei_name), als_gelesen(gespeichert));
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

namespace {

// `gelegt` kept beside the history at `pfad`: the answer that names where; none where it could be kept
// nowhere, so that the end says the file stays without those actions.
std::optional<Verlaufsspeicher::Antwort> lege_gelegten_beiseite(const QString& pfad,
                                                                const BeiseiteGelegterVerlauf& gelegt) {
    Verlaufsspeicher::Antwort antwort;
    antwort.zustand.beiseite = true;
    antwort.beiseite = lege_verlauf_beiseite(pfad, gelegt);
    if (antwort.beiseite.isEmpty())
        return std::nullopt;
    return antwort;
}

}  // namespace

std::optional<Verlaufsspeicher::Antwort> Verlaufsspeicher::lege_beiseite(
    const QString& pfad, const std::vector<Aenderung>& aktionen) {
    return lege_mit_laufendem_beiseite(pfad, aktionen, {});
}

std::optional<Verlaufsspeicher::Antwort> Verlaufsspeicher::lege_mit_laufendem_beiseite(
    const QString& pfad, const std::vector<Aenderung>& aktionen, const Laufender& vorn) {
    BeiseiteGelegterVerlauf gelegt;
    if (datei_.gehalten(pfad))
        gelegt = {eigen_.nummer, eigen_.gespeichert, {}};
    gelegt.aktionen = aktionen;
    // The writer stands in that rename, or after it (umbenannt): eigen_ is still as last saved.
    if (vorn.anzahl > 0)
        gelegt.laufend = LaufenderVerlauf{vorn.anzahl, laufend_eigen_.load(), vorn.umbenannt_wird};
    return lege_gelegten_beiseite(pfad, gelegt);
}

std::optional<Verlaufsspeicher::Antwort> Verlaufsspeicher::lege_nach_laufendem_beiseite(
    const QString& pfad, const std::vector<Aenderung>& aktionen) {
    // The own entry as last saved knows nothing of an opening in the running save: the actions after
    // it would find no entry at the next start.
    return lege_gelegten_beiseite(pfad, {laufend_eigen_.load(), lies_datei(pfad).bytes, aktionen});
}

std::vector<Verlaufsbericht> Verlaufsspeicher::mache(const QString& pfad,
                                                     const std::vector<Verlaufsaktion>& aktionen,
                                                     Antwort& gesagt) {
    if (datei_.halte(pfad))  // another working folder is another file
        eigen_.nummer = 0;
    GehalteneDatei& datei = datei_.datei();
    EigenerVerlaufseintrag eigen = eigen_;  // eigen_ stays as saved until the save succeeds
    std::vector<Verlaufsbericht> berichte;
    // Under the lock nobody else saves: each action finds the file as the one before left it. What an
    // earlier process kept beside comes first, looked for once per file.
    const auto nimm_auf = [&](const std::vector<BeiseiteText>& texte) {
        AufnehmendeDatei::Rest rest;
        for (const BeiseiteGelegterVerlauf& g : lies_verlauf_beiseite(texte, rest.unlesbar)) {
            EigenerVerlaufseintrag gelegt{0, -1, {}};  // -1, no copy: looked for
            const std::size_t da = schon_im_verlauf(datei.kopie(), g, gelegt.nummer, gelegt.gespeichert);
            mache_verlaufsaktionen(datei, gelegt,
                                   {g.aktionen.begin() + static_cast<std::ptrdiff_t>(da), g.aktionen.end()});
        }
        // The parts taken in may have written into the own entry, or renumbered it: the next update
        // writes whole.
        if (!texte.empty())
            eigen.geschrieben.reset();
        berichte = mache_verlaufsaktionen(datei, eigen, aktionen);
        laufend_eigen_.store(eigen.nummer);
        return rest;
    };
    const std::optional<QByteArray> gespeichert =
        datei_.speichere(beiseite_gesehen_ != pfad, nimm_auf, gesagt);
    // The file holds what it held before: the actions are made again with the next save, their
    // openings too, and the own entry stays as last saved.
    if (!gespeichert)
        return berichte;
    beiseite_gesehen_ = pfad;
    eigen_ = std::move(eigen);
    gesagt.bytes = *gespeichert;
    if (std::ranges::any_of(berichte, [](const auto& b) { return b.eigene_nummer != 0; }))
        eigen_ = {eigen_.nummer, datei.fassung(), gesagt.bytes, eigen_.geschrieben};
    for (Verlaufsbericht& bericht : berichte) bericht.gespeichert = true;
    gesagt.stand = datei.stand();
    return berichte;
}
