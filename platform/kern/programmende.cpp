#include "platform/kern/programmende.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherkanal.h"

namespace {

// Set from a signal's handler too: lock-free, so that a step of it is safe there.
std::atomic<Endestand> stand{Endestand::steht};
static_assert(std::atomic<Endestand>::is_always_lock_free);

}  // namespace

Endestand ende_durch(Endeanlass anlass) noexcept {
    Endestand vorher = stand.load();
    while (!stand.compare_exchange_weak(vorher, stand_nach(vorher, anlass))) {
    }
    return stand_nach(vorher, anlass);
}

bool ende_hat_schon_begonnen() noexcept {
    return stand.load() != Endestand::steht;
}

void Speicherschreiber::lege_ab_jetzt_beiseite() noexcept {
    ende_durch(Endeanlass::sofort);
}

bool ab_jetzt_beiseite_verlangt() noexcept {
    return stand.load() == Endestand::sofort;
}

void sichere_zum_ende() {
    Speicherschreiber::beende_alle();
    nimm_antworten();
}

void beende_sofort(Sofortablegen* lege_beiseite) {
    const void* gehalten = uebergabe_zum_ende();
    // A rename or a part kept beside being written is let through; a step that hangs after it is not.
    for (const auto bis = std::chrono::steady_clock::now() + uebergabe_hoechstens;
         gehalten != nullptr && uebergabe_laeuft(gehalten) && std::chrono::steady_clock::now() < bis;)
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    // A rename not through by now may never be: what it holds is kept beside too.
    LaufendesUmbenennen laufend = uebergabe_umbenannt();
    // A part kept beside whose bytes were on their way may never land, or land after all: those very
    // bytes at a fresh name of its row, which a take-in reads once however many files hold them.
    if (QString genommen; gehalten != nullptr && laufend.beiseite && !laufend.durch &&
                          !laufend.umbenannt_wird.isEmpty() &&
                          lege_beiseite_an(laufend.reihe, laufend.umbenannt_wird, genommen).gespeichert) {
        laufend.durch = true;
        if (laufend.daneben)
            laufend.daneben(genommen);
        sage_beim_sofortende(laufend.pfad, genommen);
    }
    // The answers of saves done, so that what a file holds is pending no more.
    nimm_antworten();
    lege_beiseite(gehalten, laufend);
    std::fflush(stderr);
    ::_exit(0);
}
