#include "app/notizen_zum_ende.h"

#include <mutex>
#include <optional>
#include <utility>

#include "app/notizen_meldungen.h"
#include "platform/kern/speicherschreiber.h"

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
    for (;;) {
        Speicherschreiber::beende_alle();
        std::optional<NotizenZumEnde> notizen = nimm_notizen_zum_ende();
        if (!notizen)
            return;
        // Saves the window gave before and could not take any more are said too; only the last
        // one's failure matters, since it saved the notes as the window left them.
        const auto ergebnisse = notizen->ablage->nimm_ergebnisse();
        bool fehler_gesagt = false;
        bool nochmal = false;
        for (std::size_t i = 0; i < ergebnisse.size(); ++i) {
            if (!ergebnisse[i])
                continue;
            if (i + 1 < ergebnisse.size()) {
                if (!ergebnisse[i]->beiseite.isEmpty())
                    melde_andere_notizen_beiseite(notizen->titel, ergebnisse[i]->beiseite);
                continue;
            }
            nochmal = sage_notizsicherung(notizen->titel, *ergebnisse[i], true, fehler_gesagt);
        }
        if (!nochmal)
            return;
        gib_notizen_zum_ende(std::move(*notizen));
    }
}
