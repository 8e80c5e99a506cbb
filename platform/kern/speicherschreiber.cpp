#include "platform/kern/speicherschreiber.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/kern/fadenvorrat.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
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

// The process's writers and the changes of each file not yet done, by the file's name as given.
// Process-wide by design: one writer per folder for every window of the process, so that their
// saves of one file are made in one order, and a reader anywhere can wait for what the process
// gave. Nothing a user reaches changes it but the saves themselves.
struct Register {
    std::mutex schutz;
    std::condition_variable fertig;
    QHash<QString, int> offen;
    // The writer first found for each file's absolute name (fuer).
    QHash<QString, Speicherschreiber*> nach_datei;
    // Last, so that its writers end while the counts they lower are still there.
    std::map<QString, std::unique_ptr<Speicherschreiber>> schreiber;

    // The threads the writers borrow are made first, so that they are there until the writers end.
    Register() { Fadenvorrat::der(); }
    ~Register() { schreiber.clear(); }
};
Register& register_() {
    static Register r;
    return r;
}

void zaehle(const QString& datei, int um) {
    Register& r = register_();
    const std::lock_guard<std::mutex> halt(r.schutz);
    int& n = r.offen[datei];
    n += um;
    if (n == 0) {
        r.offen.remove(datei);
        r.fertig.notify_all();
    }
}

// The working directory is the caller's when the change is given: the save goes where the caller
// meant it, whatever the process's directory is by the time it is made.
QString absolut(const QString& datei) {
    return QFileInfo(datei).absoluteFilePath();
}

}  // namespace

Speicherschreiber& Speicherschreiber::fuer(const QString& datei) {
    // In full: a name from the working directory names another folder once the directory changes.
    return fuer_absolut(absolut(datei));
}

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

void Speicherschreiber::warte_auf(const QString& datei) {
    // The writer could not take the lock this thread holds: the reader gets the file as it is.
    if (haelt_speichersperre())
        return;
    Register& r = register_();
    std::unique_lock<std::mutex> halt(r.schutz);
    r.fertig.wait(halt, [&] { return !r.offen.contains(datei); });
}

Speicherschreiber::Speicherschreiber() = default;

Speicherschreiber::~Speicherschreiber() {
    warte_auf_alles();
    // Until its work has let go of the writer.
    std::unique_lock<std::mutex> halt(schutz_);
    fertig_.wait(halt, [&] { return !laeuft_; });
}

void Speicherschreiber::gib(Auftrag auftrag) {
    zaehle(auftrag.datei, 1);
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

void Speicherschreiber::ersetze(const QString& datei, QByteArray inhalt, Meldung gemeldet,
                                Beiseite beiseite) {
    gib(Auftrag{datei, absolut(datei), std::move(inhalt), {}, {}, std::move(gemeldet), std::move(beiseite)});
}

void Speicherschreiber::aendere(const QString& datei, IniAenderung aenderung, Meldung gemeldet,
                                Beiseite beiseite) {
    gib(Auftrag{datei,
                absolut(datei),
                std::nullopt,
                std::move(aenderung),
                {},
                std::move(gemeldet),
                std::move(beiseite)});
}

void Speicherschreiber::fuehre_aus(const QString& datei, Schritt schritt, Beiseite beiseite) {
    fuehre_aus(datei, absolut(datei), std::move(schritt), std::move(beiseite));
}

void Speicherschreiber::fuehre_aus(const QString& datei, const QString& pfad, Schritt schritt,
                                   Beiseite beiseite) {
    gib(Auftrag{datei, pfad, std::nullopt, {}, std::move(schritt), {}, std::move(beiseite)});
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
        std::vector<QString> gemacht;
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
            std::deque<Auftrag> auftraege = std::exchange(offen_, {});
            in_arbeit_ = static_cast<int>(auftraege.size());
            halt.unlock();
            gemacht = lege_beiseite(std::move(auftraege), sperrdatei, keine);
        } else {
            wartet = false;
            besetzt_gesagt = false;
            pause = milliseconds{1};
            std::deque<Auftrag> auftraege = std::exchange(offen_, {});
            in_arbeit_ = static_cast<int>(auftraege.size());
            halt.unlock();
            gemacht = mache(std::move(auftraege));
            sperre.reset();
        }
        // Done once the lock is free again: a reader that waited for its saves and then takes the
        // lock itself finds it free.
        for (const QString& name : gemacht) zaehle(name, -1);
        halt.lock();
        in_arbeit_ = 0;
        fertig_.notify_all();
    }
}

std::vector<QString> Speicherschreiber::lege_beiseite(std::deque<Auftrag> auftraege,
                                                      const QString& sperrdatei, bool keine_sperre) {
    std::vector<QString> gemacht;
    // Each file that holds what an order kept, after the file it was not saved in.
    std::vector<std::pair<QString, QString>> beiseite;
    QStringList verloren;
    for (std::size_t i = 0; i < auftraege.size(); ++i) {
        Auftrag& a = auftraege[i];
        gemacht.push_back(a.datei);
        // A replacement that the next order of its file replaces holds nothing that one does not.
        bool ueberholt = false;
        for (std::size_t k = i + 1; a.inhalt && k < auftraege.size(); ++k) {
            if (auftraege[k].pfad == a.pfad && auftraege[k].datei == a.datei) {
                ueberholt = auftraege[k].inhalt.has_value();
                break;
            }
        }
        if (ueberholt)
            continue;
        if (!a.beiseite) {
            if (!verloren.contains(a.pfad))
                verloren.push_back(a.pfad);
            continue;
        }
        const std::pair<QString, QString> gelegt{a.pfad, a.beiseite()};
        if (!gelegt.second.isEmpty() && std::find(beiseite.begin(), beiseite.end(), gelegt) == beiseite.end())
            beiseite.push_back(gelegt);
    }
    const auto sage = keine_sperre ? &sage_keine_sperre : &sage_sperre_aufgegeben;
    for (const auto& [pfad, wo] : beiseite)
        sage(sperrdatei, "was nicht in " + pfad + " gespeichert ist, steht in " + wo);
    for (const QString& pfad : verloren) sage(sperrdatei, pfad + " bleibt ohne die letzten Änderungen");
    return gemacht;
}

std::vector<QString> Speicherschreiber::mache(std::deque<Auftrag> auftraege) {
    std::vector<QString> gemacht;
    // Each file's changes in their order; files apart from each other.
    std::vector<std::pair<Meldung, Speicherergebnis>> meldungen;
    while (!auftraege.empty()) {
        const QString datei = auftraege.front().pfad;
        const QString name = auftraege.front().datei;
        std::vector<Auftrag> eigene;
        for (auto it = auftraege.begin(); it != auftraege.end();) {
            if (it->pfad == datei && it->datei == name) {
                eigene.push_back(std::move(*it));
                it = auftraege.erase(it);
            } else {
                ++it;
            }
        }
        for (std::size_t von = 0; von < eigene.size();) {
            // A step on its own, a run of replacements, or a run of changes on one read.
            if (eigene[von].schritt) {
                eigene[von].schritt();
                ++von;
                continue;
            }
            const bool ersetzen = eigene[von].inhalt.has_value();
            std::size_t bis = von;
            while (bis < eigene.size() && !eigene[bis].schritt && eigene[bis].inhalt.has_value() == ersetzen)
                ++bis;
            Speicherergebnis gespeichert;
            if (ersetzen) {
                gespeichert = ersetze_datei_mit_ergebnis(datei, *eigene[bis - 1].inhalt);
            } else {
                IniArbeitskopie kopie{WString(datei)};
                for (std::size_t k = von; k < bis; ++k) eigene[k].aenderung(kopie);
                kopie.speichere();
                gespeichert = kopie.speicherergebnis();
            }
            for (std::size_t k = von; k < bis; ++k)
                if (eigene[k].gemeldet)
                    meldungen.emplace_back(std::move(eigene[k].gemeldet), gespeichert);
            von = bis;
        }
        gemacht.insert(gemacht.end(), eigene.size(), name);
    }
    for (auto& [meldung, gespeichert] : meldungen) meldung(gespeichert);
    return gemacht;
}

Speicherschreiber::Meldung im_faden_von(QObject* ziel, Speicherschreiber::Meldung meldung) {
    QPointer<QObject> wache(ziel);
    return [wache, meldung = std::move(meldung)](const Speicherergebnis& gespeichert) {
        // The application, not `ziel`: it may be going while the writer posts.
        QCoreApplication* anwendung = QCoreApplication::instance();
        if (anwendung == nullptr)
            return;
        QMetaObject::invokeMethod(
            anwendung,
            [wache, meldung, gespeichert] {
                if (wache)
                    meldung(gespeichert);
            },
            Qt::QueuedConnection);
    };
}
