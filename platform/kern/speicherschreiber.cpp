#include "platform/kern/speicherschreiber.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speichersperre.h"

namespace {

using Uhr = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The process's writers and the changes of each file not yet done, by the file's name as given.
// Process-wide by design: one writer per folder for every window of the process, so that their
// saves of one file are made in one order, and a reader anywhere can wait for what the process
// gave. Nothing a user reaches changes it but the saves themselves.
struct Register {
    std::mutex schutz;
    std::condition_variable fertig;
    QHash<QString, int> offen;
    // Last, so that its writers end while the counts they lower are still there.
    std::map<QString, std::unique_ptr<Speicherschreiber>> schreiber;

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
    const QString ordner = speicherordner(absolut(datei));
    Register& r = register_();
    const std::lock_guard<std::mutex> halt(r.schutz);
    std::unique_ptr<Speicherschreiber>& s = r.schreiber[ordner];
    if (!s)
        s = std::make_unique<Speicherschreiber>();
    return *s;
}

void Speicherschreiber::beende_alle(milliseconds warten) {
    Register& r = register_();
    std::vector<Speicherschreiber*> alle;
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        for (auto& [ordner, s] : r.schreiber) alle.push_back(s.get());
    }
    // All at once: the folders' waits for their locks overlap.
    const auto ab = Uhr::now() + warten;
    for (Speicherschreiber* s : alle) {
        const std::lock_guard<std::mutex> halt(s->schutz_);
        s->ohne_sperre_ab_ = ab;
        s->geweckt_.notify_all();
    }
    for (Speicherschreiber* s : alle) s->warte_auf_alles(warten);
}

void Speicherschreiber::warte_auf(const QString& datei) {
    // The writer could not take the lock this thread holds: the reader gets the file as it is.
    if (haelt_speichersperre())
        return;
    Register& r = register_();
    std::unique_lock<std::mutex> halt(r.schutz);
    r.fertig.wait(halt, [&] { return !r.offen.contains(datei); });
}

Speicherschreiber::Speicherschreiber() {
    faden_ = std::thread([this] { arbeite(); });
}

Speicherschreiber::~Speicherschreiber() {
    warte_auf_alles();
    {
        const std::lock_guard<std::mutex> halt(schutz_);
        ende_ = true;
    }
    geweckt_.notify_all();
    faden_.join();
}

void Speicherschreiber::gib(Auftrag auftrag) {
    zaehle(auftrag.datei, 1);
    const std::lock_guard<std::mutex> halt(schutz_);
    offen_.push_back(std::move(auftrag));
    geweckt_.notify_all();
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
    const auto ab = Uhr::now() + warten;
    if (!ohne_sperre_ab_ || *ohne_sperre_ab_ > ab)
        ohne_sperre_ab_ = ab;
    geweckt_.notify_all();
    fertig_.wait(halt, [&] { return offen_.empty() && in_arbeit_ == 0; });
    ohne_sperre_ab_.reset();
}

void Speicherschreiber::arbeite() {
    Uhr::time_point wartet_seit{};  // the first try that failed, while `wartet`
    bool wartet = false;
    bool besetzt_gesagt = false;
    bool untauglich_gesagt = false;
    milliseconds pause{1};
    std::unique_lock<std::mutex> halt(schutz_);
    for (;;) {
        geweckt_.wait(halt, [&] { return !offen_.empty() || ende_; });
        if (offen_.empty())
            return;
        const QString datei = offen_.front().pfad;
        halt.unlock();
        // Only tried: the writer waits between tries itself, so that new changes join the wait.
        std::optional<Speichersperre> sperre(std::in_place, datei, milliseconds{0});
        halt.lock();
        if (!sperre->gehalten() && sperre->grund() != Speichersperre::Grund::keine_datei) {
            const auto jetzt = Uhr::now();
            const QString sperrdatei = speicherordner(datei) + "/" + sperrdatei_name;
            if (!wartet) {
                wartet = true;
                wartet_seit = jetzt;
            }
            const bool untauglich = sperre->grund() == Speichersperre::Grund::untauglich;
            if (untauglich && !untauglich_gesagt) {
                untauglich_gesagt = true;
                sage_sperre_untauglich(sperrdatei, "gespeichert wird, sobald sie taugt");
            }
            if (!untauglich && !besetzt_gesagt && jetzt - wartet_seit >= sperre_gesagt_nach) {
                besetzt_gesagt = true;
                sage_sperre_besetzt(sperrdatei, "gespeichert wird, sobald sie frei ist");
            }
            if (!ohne_sperre_ab_ || jetzt < *ohne_sperre_ab_) {
                sperre.reset();
                const auto bis = ohne_sperre_ab_ ? std::min(jetzt + pause, *ohne_sperre_ab_) : jetzt + pause;
                geweckt_.wait_until(halt, bis);
                // A holder that is not done at once is slower: the tries grow rarer, up to a few a second.
                pause = std::min(pause * 2, milliseconds{200});
                continue;
            }
            sage_sperre_aufgegeben(sperrdatei);
        }
        if (sperre->gehalten()) {
            wartet = false;
            besetzt_gesagt = false;
            untauglich_gesagt = false;
        }
        pause = milliseconds{1};
        std::deque<Auftrag> auftraege = std::exchange(offen_, {});
        in_arbeit_ = static_cast<int>(auftraege.size());
        halt.unlock();
        const std::vector<QString> gemacht = mache(std::move(auftraege));
        sperre.reset();
        // Done once the lock is free again: a reader that waited for its saves and then takes the
        // lock itself finds it free.
        for (const QString& name : gemacht) zaehle(name, -1);
        halt.lock();
        in_arbeit_ = 0;
        fertig_.notify_all();
    }
}

std::vector<QString> Speicherschreiber::mache(std::deque<Auftrag> auftraege) {
    std::vector<QString> gemacht;
    // Each file's changes in their order; files apart from each other.
    std::vector<std::pair<Meldung, bool>> meldungen;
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
            bool gespeichert = false;
            if (ersetzen) {
                gespeichert = ersetze_datei(datei, *eigene[bis - 1].inhalt);
            } else {
                IniArbeitskopie kopie{WString(datei)};
                for (std::size_t k = von; k < bis; ++k) eigene[k].aenderung(kopie);
                gespeichert = kopie.speichere();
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
    return [wache, meldung = std::move(meldung)](bool gespeichert) {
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
