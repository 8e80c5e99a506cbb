#include "app/notizen_zum_ende.h"

#include <mutex>
#include <optional>
#include <utility>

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

}  // namespace

void gib_notizen_zum_ende(NotizenZumEnde notizen) {
    notizen.ablage->gib(notizen.inhalt, notizen.geaendert);
    Zuletzt& z = zuletzt();
    const std::lock_guard<std::mutex> halt(z.schutz);
    z.notizen = std::move(notizen);
}

void sichere_zum_ende() {
    Speicherschreiber::beende_alle();
    nimm_antworten();
    const std::optional<NotizenZumEnde> notizen = nimm_notizen_zum_ende();
    if (!notizen)
        return;
    // Saves the window gave before and could not take any more are said too; only the last
    // one's failure matters, since it saved the notes as the window left them.
    const auto ergebnisse = notizen->ablage->nimm_ergebnisse();
    for (const auto& ergebnis : ergebnisse)
        if (ergebnis)
            sage_andere_beiseite_beim_ende(notizen->ablage->datei(), *ergebnis);
    if (ergebnisse.empty() || !ergebnisse.back())
        return;
    const Notizsicherung& letzte = *ergebnisse.back();
    if (letzte.ergebnis.gespeichert || !letzte.eigene_beiseite.isEmpty())
        return;
    // Notes the user never typed into lose nothing where their file could not be made: neither a
    // copy nor a word, which would only alarm.
    if (!notizen->ablage->ist_zu_behalten(notizen->inhalt, notizen->geaendert))
        return;
    // No box asks whether to try again: the window is gone, and at a logout no one would answer
    // it while the process waited for ever. The notes go beside the file, as for a held lock.
    sage_fehlschlag_beim_ende(letzte.ergebnis,
                              notizen->ablage->lege_beiseite(notizen->inhalt, letzte.ergebnis));
}
