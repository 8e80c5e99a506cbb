#pragma once
// An advisory lock every instance takes around one read, change and save of a shared file (the history,
// the settings, the notes), so that no save replaces it with a copy read before another's save. Only
// tried: a waiter pauses by Sperrwarten, and the writer takes new changes meanwhile.
//
// It flocks a lock file of the user's own in the folder the save renames in, so the user's windows on
// every machine sharing the folder take it, whatever their environment. The file is sperrdatei_name,
// or where that is another's or unfit, the first of the user's row beside it (sperrdatei_name, "_",
// the uid, then "_2", "_3" and so on): a name another took is passed over, and the row has no end.
// Where others may make names in the folder, every file of the user's in the row is taken, in the
// row's order: a window that found a later one (its name taken by another then, since let go) still
// meets every window after it. Beside them, where another user could remove the file while held (or
// instead, where the folder can take none), stands the user's private lock of the folder in /tmp, in
// the first folder there only the user can write in. Another user cannot hold the program off: the
// folder and the saved files are never locked, a file of theirs never taken. Lock files stay:
// removing a held one would let a third take a second lock. All are taken in one order, together or
// not at all; where none can be had the writer waits as for a held one. Two locks of one folder in
// one process exclude each other: never nest.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVarLengthArray>
#include <chrono>
#include <optional>

#include "platform/kern/eigene_dateien.h"

// How long a lock is waited for before stderr names its lock file.
inline constexpr std::chrono::milliseconds sperre_gesagt_nach{5000};
inline constexpr const char* sperrdatei_name = ".nmrl_sperre";

// A user's place in a folder's lock row, found once and kept while it holds, with its lock files
// open: a try then neither opens a file nor lists the folder, so the names others made there (planted
// ones, or their own windows' lock files) cost the try that finds the place, not every save. It holds
// while each kept file's name still leads to its descriptor, still linked and the user's alone, and
// the folder is the one it was found in, of the same owner and mode, for the same user; else it is
// found anew. Nothing else can have changed what it takes: a window makes a file of the row only
// where it finds none of the user's, and a kept one stands in the row for it to find. Its files are
// its owner's alone, as a lock's are (two owners in one process exclude each other); let go, they
// stay open for the next try.
class Sperrplatz {
  public:
    Sperrplatz() = default;
    ~Sperrplatz() { lass_los(true); }
    Sperrplatz(const Sperrplatz&) = delete;
    Sperrplatz& operator=(const Sperrplatz&) = delete;
    // The lock, where it is held; its files stay open but where `schliessen` is asked or the process
    // keeps many.
    void lass_los(bool schliessen = false);

  private:
    friend class Speichersperre;
    struct Datei {
        int fd;
        QByteArray pfad;
        struct stat st;  // the descriptor's when found: its device and inode tell it by its name
    };
    // `ordner_st` the folder now (all zero where none stands): whether the place found holds for it.
    bool haelt(const QByteArray& ordner, const struct stat& ordner_st) const;
    void finde(const QByteArray& ordner, const struct stat& ordner_st, bool da);
    void nimm_reihe(const QByteArray& ordner);  // every file of the user's row in the folder
    // `datei` as the system spells it, kept for the next try: a writer saves one file again and again.
    const QByteArray& kodiert(const QString& datei);

    QByteArray ordner_;  // found for
    struct stat ordner_st_ {};
    uid_t fuer_ = 0;
    // In the order they are taken: the private lock first, where one can be had, then the folder's
    // files of the user's, in the row's order.
    QVarLengthArray<Datei, 2> dateien_;
    bool gehalten_ = false;
    QByteArray sperrdatei_;
    QString datei_;  // the file of the last try, and its name as the system spells it
    QByteArray datei_kodiert_;
};

class Speichersperre {
  public:
    // One try at the lock of the folder a save of `datei` renames in, let go at its end.
    explicit Speichersperre(const QString& datei) : Speichersperre(datei, eigener_) {}
    // The same with a place kept from try to try, held beyond this one's end until platz.lass_los().
    Speichersperre(const QString& datei, Sperrplatz& platz);
    Speichersperre(const Speichersperre&) = delete;
    Speichersperre& operator=(const Speichersperre&) = delete;
    bool gehalten() const { return grund_ == Grund::keiner; }
    // keiner: it is held; besetzt: another holder has it; keine_datei: neither the private lock nor a
    // lock file in the folder can be had or locked.
    enum class Grund { keiner, besetzt, keine_datei };
    Grund grund() const { return grund_; }
    // The lock file tried, for what is said: the private one where only it serves, else the folder's.
    QString sperrdatei() const { return QFile::decodeName(platz_.sperrdatei_); }

  private:
    void nimm(const QByteArray& ordner);

    // The user the lock's and its save's looks judge by, and the save's last look at its file: first,
    // so that it stands before the lock's own looks and until the lock is let go.
    Speicherungsumstand umstand_;
    Sperrplatz eigener_;  // the place of a try of its own, let go with it
    Sperrplatz& platz_;
    Grund grund_ = Grund::besetzt;
};

// The one rule for waiting on another instance's lock: tries that grow rarer, up to a few a second (a
// holder not done at once is slow), and after `sperre_gesagt_nach` one stderr line; where no lock can
// be had at all, that line at once.
class Sperrwarten {
  public:
    using Uhr = std::chrono::steady_clock;
    // After a try that did not get `sperre`, at `jetzt`: the pause before the next try.
    std::chrono::milliseconds nach_versuch(const Speichersperre& sperre, Uhr::time_point jetzt);

  private:
    std::optional<Uhr::time_point> sagen_ab_;  // when the wait is said: the end of time once it is
    std::chrono::milliseconds pause_{1};
};

// Says on stderr a lock not had by the end, or (`keine`) none to be had; `folge`: what the save becomes.
void sage_ohne_sperre(bool keine, const QString& sperrdatei, const QString& folge);
