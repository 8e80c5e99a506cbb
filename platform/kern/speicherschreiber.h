#pragma once
// The saves of the program's files, made off the window's thread by one writer per folder that
// saves rename in (speicherordner), so that a window never waits for the disk or for another
// instance's lock. A window hands over each action's change and goes on; the writer makes it
// durable under the folder's Speichersperre, as a save on the window's thread would: the lock,
// a read of the file as it is then, the change, the rename and the syncs.
//
// Changes that pile up while a save runs or while the lock is held elsewhere go to disk together,
// in the order they were given: the changes of a key=value file one after another on one read of
// it, so that what another instance saved meanwhile is kept; a whole file's new bytes only the
// newest. A folder's saves are made one after another, never two at once, so a newer state never
// reaches the disk before an older one.
//
// No change is saved without the lock (Speichersperre: the user's private lock, and the folder's
// file where it serves), also not at the end. While another instance holds it, the changes wait
// and the writer tries again; after `sperre_gesagt_nach` one line on stderr names the lock file.
// Where no lock can exist at all, the changes go to their Beiseite at once, as at the end.
// At the end of the process (beende_alle) the last changes still wait for the lock, up to
// `beiseite_nach`: what is not saved by then (a holder stopped for good) goes to each order's
// Beiseite, which keeps it beside its file, and stderr says so; an order without one is said on
// stderr as not saved.
//
// A writer holds a thread (Fadenvorrat) only while it has something to do: it saves or waits for
// the lock. The writers themselves stay, one per folder, for warte_auf and the orders to come.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/speichersperre.h"

class IniArbeitskopie;
class QObject;

inline constexpr std::chrono::milliseconds beiseite_nach{60000};
// A test's clock for the waits of the end: the writers' clock runs `vor` ahead of the steady one,
// so that the wait of `beiseite_nach` is seen to pass without 60 s of waiting. 0 (the default)
// is the steady clock.
void setze_schreiberuhr_vor(std::chrono::milliseconds vor);

class Speicherschreiber {
  public:
    // Called on the writer's thread once the change has reached the disk or failed: whether the
    // file holds it, and why not. A change that a newer one of the same file replaced learns the
    // newer's result; one that went to its Beiseite at the end learns nothing.
    using Meldung = std::function<void(const Speicherergebnis& ergebnis)>;
    using IniAenderung = std::function<void(IniArbeitskopie& datei)>;
    // A read, change and save of its own, made while the writer holds the lock: it must take no
    // Speichersperre itself, and hands back its result itself (im_faden_von).
    using Schritt = std::function<void()>;
    // Called on the writer's thread, with no lock held, for an order that the end of the process
    // could not save under the lock within `beiseite_nach` (60 s) of the last window closing, or
    // that no lock can be had for at all: it keeps what the order holds beside its file, under a
    // name that says what it is, and returns that name, which stderr then gives; empty where it
    // kept nothing (nothing was left to keep, or the keeping failed, which it says itself), so
    // that stderr never names a file that holds nothing of it.
    // Called for each order of a file in the order given, except a replacement (ersetze) that a
    // newer one of the same file given right after it supersedes: only the newest of those.
    using Beiseite = std::function<QString()>;

    // The writer of the folder in which a save of `datei` renames; made on its first use. Found
    // once for each absolute name and kept for it, with no look at the disk from then on: a key
    // asks for it each time. Should the user's own link on the way point elsewhere later, the
    // file's saves still go through that one writer, in the order given, and still under the lock
    // of the folder they rename in, as each save's lock looks at the way itself.
    static Speicherschreiber& fuer(const QString& datei);
    // The same for a name made absolute already (as QFileInfo::absoluteFilePath gives it): a key's
    // save then makes its name absolute once, not again here.
    static Speicherschreiber& fuer_absolut(const QString& pfad);
    // Every writer's changes on disk, as at the end of the process: each waits for the lock until
    // `warten` has passed and then hands what is still not saved to the orders' Beiseite. Returns
    // once every order is saved, failed or set aside.
    static void beende_alle(std::chrono::milliseconds warten = beiseite_nach);
    // From now on no writer waits for a lock that another instance holds: what it holds off goes to
    // its orders' Beiseite at once, also for orders given later. For the end that a second signal
    // asks for; async-signal-safe, so that the handler itself can call it, and seen by a waiting
    // writer within its pause between tries.
    static void lege_ab_jetzt_beiseite() noexcept;
    // Waits until no change of `datei` (named as given to the writer) is still to be saved; at once
    // when none is, and also when this thread holds a Speichersperre, which the writer would need.
    // For a reader that must see what this process saved last.
    static void warte_auf(const QString& datei);

    // A writer of its own, for a test; the program's writers come from fuer(). Its changes name
    // files of one folder: what piled up is saved under the lock of the first one's folder.
    Speicherschreiber();
    // Makes what is given, as beende_alle does.
    ~Speicherschreiber();
    Speicherschreiber(const Speicherschreiber&) = delete;
    Speicherschreiber& operator=(const Speicherschreiber&) = delete;

    // The file's new bytes, replacing it whole (ersetze_datei); a newer replacement given before
    // this one reaches the disk supersedes it.
    void ersetze(const QString& datei, QByteArray inhalt, Meldung gemeldet = {}, Beiseite beiseite = {});
    // A change of a key=value file, made on the file as the lock finds it, after the changes given
    // before it; saved with them (IniArbeitskopie::speichere).
    void aendere(const QString& datei, IniAenderung aenderung, Meldung gemeldet = {}, Beiseite beiseite = {});
    // Runs `schritt` under the lock of the folder of `datei`, after the orders given before it and
    // before those given after; never merged with others, and warte_auf(datei) waits for it too.
    void fuehre_aus(const QString& datei, Schritt schritt, Beiseite beiseite = {});
    // The same for a caller that has made the name absolute already (`pfad`, as
    // QFileInfo::absoluteFilePath gives it): a key's save then asks for the working directory once.
    void fuehre_aus(const QString& datei, const QString& pfad, Schritt schritt, Beiseite beiseite = {});
    // Until everything given so far is saved or failed; after `warten` of waiting for the lock, what
    // is left goes to its Beiseite.
    void warte_auf_alles(std::chrono::milliseconds warten = beiseite_nach);

  private:
    struct Auftrag {
        QString datei;                     // as given, for warte_auf
        QString pfad;                      // where it is saved
        std::optional<QByteArray> inhalt;  // a replacement; else `aenderung` or `schritt`
        IniAenderung aenderung;
        Schritt schritt;
        Meldung gemeldet;
        Beiseite beiseite;
    };
    // The writer's work on a borrowed thread: the lock for what is given, then the saves, until
    // nothing is left to do.
    void arbeite();
    // The saves of the orders, under the lock; gives the file name of each order done.
    std::vector<QString> mache(std::deque<Auftrag> auftraege);
    // The orders handed to their Beiseite, or said on stderr, where the lock was not to be had:
    // held elsewhere until the end, or, `keine_sperre`, none to be had at all.
    std::vector<QString> lege_beiseite(std::deque<Auftrag> auftraege, const QString& sperrdatei,
                                       bool keine_sperre);
    void gib(Auftrag auftrag);

    std::mutex schutz_;
    std::condition_variable geweckt_;  // new orders, the end
    std::condition_variable fertig_;   // orders done
    std::deque<Auftrag> offen_;
    int in_arbeit_ = 0;  // taken from offen_ and not yet done
    // From when what the lock holds off goes beside (at the end); none while the writer waits for it.
    std::optional<std::chrono::steady_clock::time_point> beiseite_ab_;
    bool laeuft_ = false;  // arbeite runs, or is given to a thread
};

// A Meldung that runs `meldung` on the thread of `ziel` (through its event loop), and only while
// `ziel` lives: for a window that takes a save's result.
Speicherschreiber::Meldung im_faden_von(QObject* ziel, Speicherschreiber::Meldung meldung);
