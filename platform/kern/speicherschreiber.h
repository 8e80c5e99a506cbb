#pragma once
// The saves of the program's files, made on a thread of their own, one per folder that saves
// rename in (speicherordner), so that a window never waits for the disk or for another
// instance's lock. A window hands over each action's change and goes on; the writer makes it
// durable under the folder's Speichersperre, as a save on the window's thread would: the lock,
// a read of the file as it is then, the change, the rename and the syncs.
//
// Changes that pile up while a save runs or while the lock is held elsewhere go to disk together,
// in the order they were given: the changes of a key=value file one after another on one read of
// it, so that what another instance saved meanwhile is kept; a whole file's new bytes only the
// newest. One thread makes every save of a folder, so a newer state never reaches the disk before
// an older one.
//
// No change is saved without the lock. While another instance holds it, the changes wait and the
// writer tries again; after `sperre_gesagt_nach` one line on stderr names the lock file. A lock
// file that is not fit to lock (another user's, a link, a FIFO, a folder, open to others) is said
// at once and waited out the same way, since saving beside it would let this program's own windows
// overwrite each other. Only where no lock can exist at all (no lock file can be made, a file
// system without flock) does the save go on without one, as a save then always did. At the end of
// the process (beende_alle) the last changes still wait for the lock up to `ohne_sperre_nach`, and
// are then saved without it, said on stderr: losing them would lose more than a clash could.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/kern/speichersperre.h"

class IniArbeitskopie;
class QObject;

inline constexpr std::chrono::milliseconds ohne_sperre_nach{10000};
inline constexpr std::chrono::milliseconds beiseite_nach{60000};

class Speicherschreiber {
  public:
    // Called on the writer's thread once the change has reached the disk or failed: whether the
    // file holds it. A change that a newer one of the same file replaced learns the newer's result.
    using Meldung = std::function<void(bool gespeichert)>;
    using IniAenderung = std::function<void(IniArbeitskopie& datei)>;
    // A read, change and save of its own, made while the writer holds the lock: it must take no
    // Speichersperre itself, and hands back its result itself (im_faden_von).
    using Schritt = std::function<void()>;
    // Called on the writer's thread, with no lock held, for an order that the end of the process
    // could not save under the lock within `beiseite_nach` (60 s) of the last window closing:
    // it keeps what the order holds beside its file, under a name that says what it is.
    using Beiseite = std::function<void()>;

    // The writer of the folder in which a save of `datei` renames; made on its first use.
    static Speicherschreiber& fuer(const QString& datei);
    // Every writer's changes on disk, as at the end of the process: each waits for the lock until
    // `warten` has passed and then saves without it.
    static void beende_alle(std::chrono::milliseconds warten = ohne_sperre_nach);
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
    // Until everything given so far is saved or failed; after `warten` of waiting for the lock,
    // without it.
    void warte_auf_alles(std::chrono::milliseconds warten = ohne_sperre_nach);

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
    // The writer's thread: the lock for what is given, then the saves, until the end.
    void arbeite();
    // The saves of the orders, under the lock; gives the file name of each order done.
    std::vector<QString> mache(std::deque<Auftrag> auftraege);
    void gib(Auftrag auftrag);

    std::mutex schutz_;
    std::condition_variable geweckt_;  // new orders, the end
    std::condition_variable fertig_;   // orders done
    std::deque<Auftrag> offen_;
    int in_arbeit_ = 0;  // taken from offen_ and not yet done
    // From when a save may go without the lock (at the end); none while the writer waits for it.
    std::optional<std::chrono::steady_clock::time_point> ohne_sperre_ab_;
    bool ende_ = false;
    std::thread faden_;
};

// A Meldung that runs `meldung` on the thread of `ziel` (through its event loop), and only while
// `ziel` lives: for a window that takes a save's result.
Speicherschreiber::Meldung im_faden_von(QObject* ziel, Speicherschreiber::Meldung meldung);
