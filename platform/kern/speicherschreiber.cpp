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

// The process's writers. Process-wide by design: one writer per folder for every window of the
// process, so that their saves of one file are made in one order. Nothing a user reaches changes
// it but the saves themselves.
struct Register {
    std::mutex schutz;
    // The writer first found for each file's absolute name (fuer_absolut).
    QHash<QString, Speicherschreiber*> nach_datei;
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
    // Until its work has let go of the writer.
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
    fertig_.wait(halt, [&] { return offen_.empty() && in_arbeit_ == 0; });
    beiseite_ab_.reset();
}

void Speicherschreiber::arbeite() {
    Uhr::time_point wartet_seit{};  // the first try that failed, while `wartet`
    bool wartet = false;
    bool besetzt_gesagt = false;
    milliseconds pause{1};
    std::unique_lock<std::mutex> halt(schutz_);
    for (;;) {
        if (offen_.empty()) {
            // Nothing left: the thread goes back, the writer stays for the next order.
            laeuft_ = false;
            fertig_.notify_all();
            return;
        }
        const QString datei = offen_.front().pfad;
        halt.unlock();
        // Only tried: the writer waits between tries itself, so that new changes join the wait.
        std::optional<Speichersperre> sperre(std::in_place, datei, milliseconds{0});
        halt.lock();
        if (!sperre->gehalten()) {
            const auto jetzt = uhr_jetzt();
            if (!wartet) {
                wartet = true;
                wartet_seit = jetzt;
            }
            if (!besetzt_gesagt && jetzt - wartet_seit >= sperre_gesagt_nach) {
                besetzt_gesagt = true;
                sage_sperre_besetzt(sperre->sperrdatei(), "gespeichert wird, sobald sie frei ist");
            }
            const bool keine = sperre->grund() == Speichersperre::Grund::keine_datei;
            if (!keine && !ab_jetzt_beiseite.load() && (!beiseite_ab_ || jetzt < *beiseite_ab_)) {
                sperre.reset();
                const auto bis = beiseite_ab_ ? std::min(jetzt + pause, *beiseite_ab_) : jetzt + pause;
                geweckt_.wait_for(halt, bis - jetzt);
                // A holder that is not done at once is slower: the tries grow rarer, up to a few a second.
                pause = std::min(pause * 2, milliseconds{200});
                continue;
            }
            // The end, and the lock still held elsewhere, or no lock to be had at all: never saved
            // without it.
            const QString sperrdatei = sperre->sperrdatei();
            sperre.reset();
            std::deque<Speicherauftrag> auftraege = std::exchange(offen_, {});
            in_arbeit_ = static_cast<int>(auftraege.size());
            halt.unlock();
            lege_beiseite(std::move(auftraege), sperrdatei, keine);
        } else {
            wartet = false;
            besetzt_gesagt = false;
            pause = milliseconds{1};
            std::deque<Speicherauftrag> auftraege = std::exchange(offen_, {});
            in_arbeit_ = static_cast<int>(auftraege.size());
            halt.unlock();
            mache(std::move(auftraege));
            sperre.reset();
        }
        // Done once the lock is free again: a reader that waited for its saves and then takes the
        // lock itself finds it free.
        halt.lock();
        in_arbeit_ = 0;
        fertig_.notify_all();
    }
}

namespace {

// Each document once, in the order of its first order, with the file it saves: a document's one
// application takes every change given for that file.
std::vector<Speicherauftrag> je_dokument(std::deque<Speicherauftrag> auftraege) {
    std::vector<Speicherauftrag> einmal;
    for (Speicherauftrag& a : auftraege) {
        const bool schon = std::any_of(einmal.begin(), einmal.end(), [&](const Speicherauftrag& e) {
            return e.dokument == a.dokument && e.pfad == a.pfad;
        });
        if (!schon)
            einmal.push_back(std::move(a));
    }
    return einmal;
}

}  // namespace

void Speicherschreiber::lege_beiseite(std::deque<Speicherauftrag> auftraege, const QString& sperrdatei,
                                      bool keine_sperre) {
    // Each file that holds what a document kept, after the file it was not saved in.
    std::vector<std::pair<QString, QString>> beiseite;
    QStringList verloren;
    for (Speicherauftrag& a : je_dokument(std::move(auftraege))) {
        const std::optional<QString> wo = a.dokument->lege_beiseite(a.pfad);
        if (!wo) {
            if (!verloren.contains(a.pfad))
                verloren.push_back(a.pfad);
            continue;
        }
        const std::pair<QString, QString> gelegt{a.pfad, *wo};
        if (!wo->isEmpty() && std::find(beiseite.begin(), beiseite.end(), gelegt) == beiseite.end())
            beiseite.push_back(gelegt);
    }
    const auto sage = keine_sperre ? &sage_keine_sperre : &sage_sperre_aufgegeben;
    for (const auto& [pfad, wo] : beiseite)
        sage(sperrdatei, "was nicht in " + pfad + " gespeichert ist, steht in " + wo);
    for (const QString& pfad : verloren) sage(sperrdatei, pfad + " bleibt ohne die letzten Änderungen");
}

void Speicherschreiber::mache(std::deque<Speicherauftrag> auftraege) {
    for (Speicherauftrag& a : je_dokument(std::move(auftraege))) a.dokument->wende_an(a.pfad);
}
