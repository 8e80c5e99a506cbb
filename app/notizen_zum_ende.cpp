#include "app/notizen_zum_ende.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "app/notizen_meldungen.h"
#include "platform/kern/speicherkanal.h"

namespace {

// Process-wide by design: the window that gave the save is gone when the process's end asks for it.
struct Zuletzt {
    std::mutex schutz;
    std::optional<NotizenZumEnde> notizen;
};
Zuletzt& zuletzt() {
    static Zuletzt z;
    return z;
}

std::optional<NotizenZumEnde> nimm_notizen_zum_ende() {
    Zuletzt& z = zuletzt();
    const std::lock_guard<std::mutex> halt(z.schutz);
    return std::exchange(z.notizen, std::nullopt);
}

// Says what the saves did, and whether the user chose to try the last one again. Notes that cannot
// reach a file of another user's are kept beside it, since no retry can help there.
bool sage_notizsicherung_beim_ende(const NotizenZumEnde& notizen,
                                   const std::vector<std::optional<Notizsicherung>>& ergebnisse) {
    for (const auto& ergebnis : ergebnisse)
        if (ergebnis)
            sage_beiseite_beim_ende(notizen.titel, *ergebnis);
    const Notizsicherung& letzte = *ergebnisse.back();
    if (letzte.ergebnis.gespeichert || !letzte.eigene_beiseite.isEmpty())
        return false;
    if (nochmal_kann_helfen(letzte.ergebnis))
        return frage_nach_fehlgeschlagener_notizsicherung_beim_ende(notizen.titel, letzte.ergebnis);
    const Notizsicherung beiseite = notizen.ablage->lege_beiseite(notizen.inhalt, letzte.ergebnis);
    if (beiseite.eigene_beiseite.isEmpty())
        return frage_nach_fehlgeschlagener_notizsicherung_beim_ende(notizen.titel, beiseite.ergebnis);
    sage_beiseite_beim_ende(notizen.titel, beiseite);
    return false;
}

}  // namespace

void gib_notizen_zum_ende(NotizenZumEnde notizen) {
    notizen.ablage->gib(notizen.inhalt, notizen.geaendert);
    Zuletzt& z = zuletzt();
    const std::lock_guard<std::mutex> halt(z.schutz);
    z.notizen = std::move(notizen);
}

void sichere_zum_ende() {
    for (;;) {
        Speicherschreiber::beende_alle();
        nimm_antworten();
        std::optional<NotizenZumEnde> notizen = nimm_notizen_zum_ende();
        if (!notizen)
            return;
        // Saves the window gave before and could not take any more are said too; only the last
        // one's failure matters, since it saved the notes as the window left them.
        const auto ergebnisse = notizen->ablage->nimm_ergebnisse();
        if (ergebnisse.empty() || !ergebnisse.back() || !sage_notizsicherung_beim_ende(*notizen, ergebnisse))
            return;
        gib_notizen_zum_ende(std::move(*notizen));
    }
}
