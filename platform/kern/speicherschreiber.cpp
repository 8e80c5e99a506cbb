#include "platform/kern/speicherschreiber.h"

#include <pthread.h>

#include <QHash>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "platform/kern/arbeitsfaden.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/schreibarbeit.h"

using std::chrono::milliseconds;

// The process's writers, one per folder for every window, so that their saves of one file are made
// in one order, and the one thread they work on. Only the giving thread (the window's) enters it,
// but for fuer_absolut and beende_alle; the writers' thread only counts `unerledigt` down.
struct Schreiberregister {
    std::mutex schutz;
    QHash<QString, Speicherschreiber*> nach_datei;  // the writer first found for each name
    std::map<QString, Speicherschreiber> schreiber;
    Arbeitsfaden faden{faden_ruht_hoechstens};
    std::atomic<long long> unerledigt{0};              // orders handed over and not yet done, of every writer
    std::vector<std::weak_ptr<Sofortablage>> ablagen;  // of the window's thread, for the end at once

    Schreiberregister() {
        // A child of fork has none of its parent's threads: it starts with no writers and no thread.
        // The parent's are kept, never destroyed, as their calls would run nowhere.
        static Schreiberregister* const selbst = this;
        ::pthread_atfork([] { selbst->schutz.lock(), selbst->faden.vor_fork(); },
                         [] { selbst->faden.nach_fork(false), selbst->schutz.unlock(); },
                         [] {
                             Schreiberregister& r = *selbst;
                             r.faden.nach_fork(true);
                             new (&r.schreiber) std::map<QString, Speicherschreiber>;
                             r.nach_datei.clear();
                             r.ablagen.clear();
                             r.unerledigt = 0;
                             r.schutz.unlock();
                         });
    }
};

namespace {

Schreiberregister& register_() {
    // Never destroyed: its thread ends with the process, after beende_alle has done its work.
    static Schreiberregister* r = new Schreiberregister;
    return *r;
}

}  // namespace

Speicherschreiber& Speicherschreiber::fuer_absolut(const QString& pfad) {
    Schreiberregister& r = register_();
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        if (Speicherschreiber* gefunden = r.nach_datei.value(pfad))
            return *gefunden;
    }
    const QString ordner = speicherordner(pfad);
    const std::lock_guard<std::mutex> halt(r.schutz);
    Speicherschreiber& s = r.schreiber[ordner];
    r.nach_datei.insert(pfad, &s);
    return s;
}

void Speicherschreiber::melde_an(std::weak_ptr<Sofortablage> ablage) {
    Schreiberregister& r = register_();
    const std::lock_guard<std::mutex> halt(r.schutz);
    std::erase_if(r.ablagen, [](const std::weak_ptr<Sofortablage>& a) { return a.expired(); });
    r.ablagen.push_back(std::move(ablage));
}

namespace {

// The end at once's keeping beside, on the window's thread: by every channel that lives then.
void lege_alle_sofort_beiseite(const void* gehalten, const LaufendesUmbenennen& laufend) {
    Schreiberregister& r = register_();
    std::vector<std::shared_ptr<Sofortablage>> ablagen;
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        for (const std::weak_ptr<Sofortablage>& a : r.ablagen)
            if (std::shared_ptr<Sofortablage> ablage = a.lock())
                ablagen.push_back(std::move(ablage));
    }
    for (const std::shared_ptr<Sofortablage>& ablage : ablagen)
        ablage->lege_sofort_beiseite(gehalten, laufend);
}

// Until each of `arbeiten` has done what it took (Schreibarbeit::tue_alles).
void warte_auf(const std::vector<Schreibarbeit*>& arbeiten, Arbeitsfaden::Zeitpunkt ab, bool am_ende) {
    Schreiberregister& r = register_();
    const auto fertig = std::make_shared<QSemaphore>();
    bool faden = true;
    for (Schreibarbeit* a : arbeiten)
        faden = r.faden.gib(a, std::bind(&Schreibarbeit::tue_alles, a, ab, am_ende, fertig)) && faden;
    const int alle = static_cast<int>(arbeiten.size());
    // Where no thread would start, the pauses of the lock are waited out here.
    while (!faden && !fertig->tryAcquire(alle)) {
        std::this_thread::sleep_for(milliseconds{1});
        faden = r.faden.gib(nullptr, [] {});
    }
    // Looked at between waits: the signal's handler can only set a flag.
    constexpr int blick_ms = 20;
    while (faden && !fertig->tryAcquire(alle, blick_ms))
        if (ab_jetzt_beiseite_verlangt())
            beende_sofort(&lege_alle_sofort_beiseite);
}

}  // namespace

void Speicherschreiber::beende_alle(milliseconds warten) {
    Schreiberregister& r = register_();
    std::vector<Schreibarbeit*> alle;
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        for (auto& [ordner, s] : r.schreiber) alle.push_back(s.arbeit_.get());
    }
    // All at once: the folders' waits for their locks overlap.
    warte_auf(alle, schreiberuhr() + warten, true);
    // Then the thread through with those calls, of writers with nothing to do too: none may run at exit.
    r.faden.warte_bis_durch();
}

Speicherschreiber::Speicherschreiber() : arbeit_(std::make_unique<Schreibarbeit>(register_().unerledigt)) {}

Speicherschreiber::~Speicherschreiber() {
    warte_auf_alles();
    register_().faden.gib_weg(std::move(arbeit_));
}

void Speicherschreiber::gib(Speicherauftrag auftrag) {
    Schreiberregister& r = register_();
    ++r.unerledigt;
    r.faden.gib(arbeit_.get(), std::bind(&Schreibarbeit::nimm, arbeit_.get(), std::move(auftrag)));
}

bool Speicherschreiber::versuche_zum_ende(const QString& pfad, milliseconds hoechstens) {
    const auto versuch = std::make_shared<Versuch>();
    versuch->pfad = pfad;
    // Where no thread would start, nothing is tried here: the end does it.
    if (!register_().faden.gib(arbeit_.get(),
                               std::bind(&Schreibarbeit::versuche_zum_ende, arbeit_.get(), versuch)))
        return false;
    return versuch->fertig.tryAcquire(1, static_cast<int>(hoechstens.count())) && !versuch->wartet_auf_sperre;
}

void Speicherschreiber::warte_auf_alles(milliseconds warten) {
    if (register_().unerledigt != 0)
        warte_auf({arbeit_.get()}, schreiberuhr() + warten, false);
}
