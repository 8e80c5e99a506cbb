#pragma once
// The saves of the program's files, made off the window's thread by one writer per folder that
// saves rename in (speicherordner), so that a window never waits for the disk or for another
// instance's lock. Orders that pile up while a save runs or the lock is held elsewhere go to disk
// together, in the order given, one document's on one read of its file, so that what another
// instance saved meanwhile is kept and a newer state never reaches the disk before an older one.
//
// No change is saved without the lock, also not at the end. While another instance holds it, the
// writer waits by the lock's one rule (Sperrwarten) and new orders join the wait; where no lock
// can exist at all, the documents keep their changes beside at once. At the end (beende_alle) the
// last changes wait for the lock up to `beiseite_nach`; what is not saved by then each document
// keeps beside its file, and stderr says so, or says it is not saved. All folders' writers
// (Schreibarbeit) work on one thread (Arbeitsfaden), to which the window's thread only hands calls.

#include <QSemaphore>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>

#include "platform/kern/programmende.h"
#include "platform/kern/speicherauftrag.h"

// How long the writers' thread waits for work before it ends.
inline constexpr std::chrono::milliseconds faden_ruht_hoechstens{2000};

class Schreibarbeit;

// What an end that waits for no writer (a second signal) keeps beside itself, on the window's thread:
// a channel's pending changes, while the writer may hang in a step of a save.
class Sofortablage {
  public:
    virtual ~Sofortablage() = default;
    // `gehalten`: the document whose running save or keeping beside had begun to hold its changes;
    // `laufend` whether its rename is through, and what it renames.
    virtual void lege_sofort_beiseite(const void* gehalten, const LaufendesUmbenennen& laufend) = 0;
};

class Speicherschreiber {
  public:
    // The writer of the folder in which a save of `pfad` (absolute) renames. Found once for each
    // name, with no look at the disk from then on: a key asks for it each time. Should the user's
    // link on the way point elsewhere later, the saves still go through that writer, in order, and
    // under the lock of the folder they rename in, as each lock looks at the way itself.
    static Speicherschreiber& fuer_absolut(const QString& pfad);
    // Every writer's orders done, as at the end: after `warten` for the lock, the rest beside.
    static void beende_alle(std::chrono::milliseconds warten = beiseite_nach);
    // From now on what another instance's lock holds off goes beside at once: for the end that a
    // second signal asks for; async-signal-safe, seen by a waiting writer within its pause. An end
    // waiting for the writers then keeps every channel's pending changes beside itself, also where a
    // save hangs, and leaves the process at once (_exit).
    static void lege_ab_jetzt_beiseite() noexcept;
    // Kept beside by the end that the second signal asks for, on the window's thread, while it lives.
    static void melde_an(std::weak_ptr<Sofortablage> ablage);

    // A writer of its own, for a test; its orders name files of one folder.
    Speicherschreiber();
    ~Speicherschreiber();  // after what is given is done, as beende_alle does
    Speicherschreiber(const Speicherschreiber&) = delete;
    Speicherschreiber& operator=(const Speicherschreiber&) = delete;

    // Applied under the lock after the orders given before and before those given after.
    void gib(Speicherauftrag auftrag);
    // Until everything given so far is saved or failed; after `warten` for the lock, the rest beside.
    void warte_auf_alles(std::chrono::milliseconds warten = beiseite_nach);

    struct Versuch {
        QString pfad;  // the file whose changes the window would stay for
        QSemaphore fertig;
        std::atomic<bool> wartet_auf_sperre{false};
    };
    // The end's save of this writer's orders made now, for a window that stays while the changes of
    // `pfad` can be neither saved nor kept beside: what fails is tried again, and that file's changes
    // are kept beside as at the end. The other files' failed changes stay with the writer: the window
    // may stay, and a change made in it later needs what came before it in the same place. Whether
    // that is done within `hoechstens`; not where the lock is held elsewhere or the disk is slow,
    // which the writer then waits out as at the end.
    bool versuche_zum_ende(const QString& pfad, std::chrono::milliseconds hoechstens);

  private:
    std::unique_ptr<Schreibarbeit> arbeit_;
};
