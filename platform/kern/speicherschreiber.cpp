#include "platform/kern/speicherschreiber.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/kern/fadenvorrat.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/speichersperre.h"

namespace {

using Uhr = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How far a test has put the writers' clock ahead (setze_schreiberuhr_vor).
std::atomic<long long> uhr_vor_ms{0};
Uhr::time_point uhr_jetzt() {
    return Uhr::now() + milliseconds{uhr_vor_ms.load(std::memory_order_relaxed)};
}
// Set by lege_ab_jetzt_beiseite, from a signal handler too: lock-free, so that a store is safe there.
std::atomic<bool> ab_jetzt_beiseite{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The process's writers: one per folder for every window of the process, so that their saves of
// one file are made in one order.
struct Register {
    std::mutex schutz;
    QHash<QString, Speicherschreiber*> nach_datei;  // the writer first found for each name
    std::map<QString, std::unique_ptr<Speicherschreiber>> schreiber;
    // The threads the writers borrow are made first, so that they are there until the writers end.
    Register() { Fadenvorrat::der(); }
};
Register& register_() {
    static Register r;
    return r;
}

}  // namespace

Speicherschreiber& Speicherschreiber::fuer_absolut(const QString& pfad) {
    Register& r = register_();
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        if (const auto gefunden = r.nach_datei.constFind(pfad); gefunden != r.nach_datei.cend())
            return **gefunden;
    }
    const QString ordner = speicherordner(pfad);
    const std::lock_guard<std::mutex> halt(r.schutz);
    std::unique_ptr<Speicherschreiber>& s = r.schreiber[ordner];
    if (!s)
        s = std::make_unique<Speicherschreiber>();
    r.nach_datei.insert(pfad, s.get());
    return *s;
}

void setze_schreiberuhr_vor(std::chrono::milliseconds vor) {
    uhr_vor_ms.store(vor.count(), std::memory_order_relaxed);
}

void Speicherschreiber::beende_alle(milliseconds warten) {
    Register& r = register_();
    std::vector<Speicherschreiber*> alle;
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        for (auto& [ordner, s] : r.schreiber) alle.push_back(s.get());
    }
    // All at once: the folders' waits for their locks overlap.
    const auto ab = uhr_jetzt() + warten;
    for (Speicherschreiber* s : alle) {
        const std::lock_guard<std::mutex> halt(s->schutz_);
        s->beiseite_ab_ = ab;
        s->geweckt_.notify_all();
    }
    for (Speicherschreiber* s : alle) s->warte_auf_alles(warten);
}

void Speicherschreiber::lege_ab_jetzt_beiseite() noexcept {
    ab_jetzt_beiseite.store(true);
}

Speicherschreiber::Speicherschreiber() = default;

Speicherschreiber::~Speicherschreiber() {
    warte_auf_alles();
    std::unique_lock<std::mutex> halt(schutz_);
    fertig_.wait(halt, [&] { return !laeuft_; });
}

void Speicherschreiber::gib(Speicherauftrag auftrag) {
    {
        const std::lock_guard<std::mutex> halt(schutz_);
        offen_.push_back(std::move(auftrag));
        geweckt_.notify_all();
        if (laeuft_)
            return;
        laeuft_ = true;
    }
    try {
        Fadenvorrat::der().gib([this] { arbeite(); });
    } catch (const std::system_error&) {
        // No thread to be had (a process at its limit): the work is done here rather than lost.
        arbeite();
    }
}

void Speicherschreiber::warte_auf_alles(milliseconds warten) {
    std::unique_lock<std::mutex> halt(schutz_);
    const auto ab = uhr_jetzt() + warten;
    if (!beiseite_ab_ || *beiseite_ab_ > ab)
        beiseite_ab_ = ab;
    geweckt_.notify_all();
    fertig_.wait(halt, [&] { return offen_.empty() && !in_arbeit_; });
    beiseite_ab_.reset();
}

namespace {

// Each document's orders for each file, in the order of its first: one application takes them all.
std::vector<std::vector<Speicherauftrag>> je_dokument(std::deque<Speicherauftrag> auftraege) {
    std::vector<std::vector<Speicherauftrag>> je;
    for (Speicherauftrag& a : auftraege) {
        auto gruppe = std::find_if(je.begin(), je.end(), [&](const std::vector<Speicherauftrag>& g) {
            return g.front().dokument == a.dokument && g.front().pfad == a.pfad;
        });
        if (gruppe == je.end())
            gruppe = je.emplace(je.end());
        gruppe->push_back(std::move(a));
    }
    return je;
}

// The orders kept beside, or said on stderr as not saved, where the lock was held elsewhere until
// the end or, `keine_sperre`, none can be had.
void lege_beiseite(std::deque<Speicherauftrag> auftraege, const QString& sperrdatei, bool keine_sperre) {
    std::vector<std::pair<QString, QString>> beiseite;  // each file not saved, and what holds it now
    QStringList verloren;
    for (std::vector<Speicherauftrag>& gruppe : je_dokument(std::move(auftraege))) {
        const QString pfad = gruppe.front().pfad;
        const std::optional<QString> wo = gruppe.front().dokument->lege_beiseite(gruppe);
        if (!wo) {
            if (!verloren.contains(pfad))
                verloren.push_back(pfad);
            continue;
        }
        const std::pair<QString, QString> gelegt{pfad, *wo};
        if (!wo->isEmpty() && std::find(beiseite.begin(), beiseite.end(), gelegt) == beiseite.end())
            beiseite.push_back(gelegt);
    }
    const auto sage = keine_sperre ? &sage_keine_sperre : &sage_sperre_aufgegeben;
    for (const auto& [pfad, wo] : beiseite)
        sage(sperrdatei, "was nicht in " + pfad + " gespeichert ist, steht in " + wo);
    for (const QString& pfad : verloren) sage(sperrdatei, pfad + " bleibt ohne die letzten Änderungen");
}

}  // namespace

void Speicherschreiber::arbeite() {
    Sperrwarten wartet;
    std::unique_lock<std::mutex> halt(schutz_);
    while (!offen_.empty()) {
        const QString datei = offen_.front().pfad;
        halt.unlock();
        std::optional<Speichersperre> sperre(std::in_place, datei);
        halt.lock();
        const Speichersperre::Grund grund = sperre->grund();
        const QString sperrdatei = sperre->sperrdatei();
        if (grund == Speichersperre::Grund::keiner) {
            wartet = Sperrwarten();
        } else {
            const auto jetzt = uhr_jetzt();
            const milliseconds pause = wartet.nach_versuch(*sperre, jetzt);
            sperre.reset();
            if (grund == Speichersperre::Grund::besetzt && !ab_jetzt_beiseite.load() &&
                (!beiseite_ab_ || jetzt < *beiseite_ab_)) {
                geweckt_.wait_for(
                    halt, (beiseite_ab_ ? std::min(jetzt + pause, *beiseite_ab_) : jetzt + pause) - jetzt);
                continue;
            }
        }
        in_arbeit_ = true;
        std::deque<Speicherauftrag> auftraege = std::exchange(offen_, {});
        halt.unlock();
        if (sperre) {
            for (std::vector<Speicherauftrag>& gruppe : je_dokument(std::move(auftraege)))
                gruppe.front().dokument->wende_an(gruppe);
            // Let go before the orders count as done: a reader that waited for its saves and then
            // takes the lock itself finds it free.
            sperre.reset();
        } else {
            // The end, and the lock still held elsewhere, or no lock to be had at all: never saved
            // without it.
            lege_beiseite(std::move(auftraege), sperrdatei, grund == Speichersperre::Grund::keine_datei);
        }
        halt.lock();
        in_arbeit_ = false;
        fertig_.notify_all();
    }
    // Nothing left: the thread goes back, the writer stays for the next order.
    laeuft_ = false;
    fertig_.notify_all();
}
