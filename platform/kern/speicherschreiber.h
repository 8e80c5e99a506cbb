#pragma once
// The saves of the program's files, made off the window's thread by one writer per folder that
// saves rename in (speicherordner), so that a window never waits for the disk or for another
// instance's lock. A window hands over each action's change and goes on; the writer makes it
// durable under the folder's Speichersperre, as a save on the window's thread would: the lock,
// a read of the file as it is then, the change, the rename and the syncs.
//
// Changes that pile up while a save runs or while the lock is held elsewhere go to disk together,
// in the order they were given, one document's on one read of its file, so that what another
// instance saved meanwhile is kept. A folder's saves are made one after another, never two at once, so a newer state never
// reaches the disk before an older one.
//
// No change is saved without the lock (Speichersperre: the user's private lock, and the folder's
// file where it serves), also not at the end. While another instance holds it, the changes wait
// and the writer tries again; after `sperre_gesagt_nach` one line on stderr names the lock file.
// Where no lock can exist at all, the documents keep their changes beside at once, as at the end.
// At the end of the process (beende_alle) the last changes still wait for the lock, up to
// `beiseite_nach`: what is not saved by then (a holder stopped for good) each document keeps beside
// its file, and stderr says so; a document that keeps nothing beside is said on stderr as not saved.
//
// A writer holds a thread (Fadenvorrat) only while it has something to do: it saves or waits for
// the lock. The writers themselves stay, one per folder, for the orders to come.
//
// The writer runs no code but a document's (Speicherdokument): an order names the document, whose
// changes given so far it applies under the lock with the document's one function of application
// (Speicherkanal makes that function's document for each saved file).

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/kern/speichersperre.h"

inline constexpr std::chrono::milliseconds beiseite_nach{60000};
// A test's clock for the waits of the end: the writers' clock runs `vor` ahead of the steady one,
// so that the wait of `beiseite_nach` is seen to pass without 60 s of waiting. 0 (the default)
// is the steady clock.
void setze_schreiberuhr_vor(std::chrono::milliseconds vor);

// A saved document as the writer sees it: the changes given for it and not yet applied, and the
// document's one way of applying them. Its calls come on a writer's thread, one at a time.
class Speicherdokument {
  public:
    virtual ~Speicherdokument() = default;
    // Under the lock of the folder of `pfad`: every change given for `pfad` applied to the file as
    // it is then, saved, and the result answered. Nothing where none is given.
    virtual void wende_an(const QString& pfad) = 0;
    // The end of the process could not have the lock within `beiseite_nach`, or no lock can be had
    // at all: the changes given for `pfad` kept beside the file, with no lock held. Returns the file
    // that holds them, which stderr then gives; empty where it kept nothing (nothing was left, or the
    // keeping failed, which it says itself), so that stderr never names a file that holds nothing
    // of it; none where the document keeps nothing beside.
    virtual std::optional<QString> lege_beiseite(const QString& pfad) = 0;
};

// The writer's one order: a document, to be applied in the folder that `pfad` saves in.
struct Speicherauftrag {
    QString pfad;  // absolute, as QFileInfo::absoluteFilePath gives it
    std::shared_ptr<Speicherdokument> dokument;
};

class Speicherschreiber {
  public:
    // The writer of the folder in which a save of `pfad` (absolute) renames; made on its first use.
    // Found once for each absolute name and kept for it, with no look at the disk from then on: a
    // key asks for it each time. Should the user's own link on the way point elsewhere later, the
    // file's saves still go through that one writer, in the order given, and still under the lock
    // of the folder they rename in, as each save's lock looks at the way itself.
    static Speicherschreiber& fuer_absolut(const QString& pfad);
    // Every writer's changes on disk, as at the end of the process: each waits for the lock until
    // `warten` has passed and then hands what is still not saved to its documents to keep beside.
    // Returns once every order is saved, failed or set aside.
    static void beende_alle(std::chrono::milliseconds warten = beiseite_nach);
    // From now on no writer waits for a lock that another instance holds: what it holds off goes
    // beside at once, also for orders given later. For the end that a second signal asks for;
    // async-signal-safe, so that the handler itself can call it, and seen by a waiting writer
    // within its pause between tries.
    static void lege_ab_jetzt_beiseite() noexcept;

    // A writer of its own, for a test; the program's writers come from fuer_absolut(). Its orders
    // name files of one folder: what piled up is saved under the lock of the first one's folder.
    Speicherschreiber();
    // Makes what is given, as beende_alle does.
    ~Speicherschreiber();
    Speicherschreiber(const Speicherschreiber&) = delete;
    Speicherschreiber& operator=(const Speicherschreiber&) = delete;

    // The document is applied under the lock after the orders given before it and before those
    // given after; an order of a document that an earlier one of the same batch applied already
    // finds nothing left.
    void gib(Speicherauftrag auftrag);
    // Until everything given so far is saved or failed; after `warten` of waiting for the lock, what
    // is left goes beside.
    void warte_auf_alles(std::chrono::milliseconds warten = beiseite_nach);

  private:
    // The writer's work on a borrowed thread: the lock for what is given, then the saves, until
    // nothing is left to do.
    void arbeite();
    // The orders' documents applied, under the lock.
    static void mache(std::deque<Speicherauftrag> auftraege);
    // The orders' documents kept beside, or said on stderr, where the lock was not to be had: held
    // elsewhere until the end, or, `keine_sperre`, none to be had at all.
    static void lege_beiseite(std::deque<Speicherauftrag> auftraege, const QString& sperrdatei,
                              bool keine_sperre);

    std::mutex schutz_;
    std::condition_variable geweckt_;  // new orders, the end
    std::condition_variable fertig_;   // orders done
    std::deque<Speicherauftrag> offen_;
    int in_arbeit_ = 0;  // taken from offen_ and not yet done
    // From when what the lock holds off goes beside (at the end); none while the writer waits for it.
    std::optional<std::chrono::steady_clock::time_point> beiseite_ab_;
    bool laeuft_ = false;  // arbeite runs, or is given to a thread
};
