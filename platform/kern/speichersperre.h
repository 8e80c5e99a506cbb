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

class Speichersperre {
  public:
    // One try at the lock of the folder a save of `datei` renames in.
    explicit Speichersperre(const QString& datei);
    ~Speichersperre() { lass_los(); }
    Speichersperre(const Speichersperre&) = delete;
    Speichersperre& operator=(const Speichersperre&) = delete;
    bool gehalten() const { return grund_ == Grund::keiner; }
    // keiner: it is held; besetzt: another holder has it; keine_datei: neither the private lock nor a
    // lock file in the folder can be had or locked.
    enum class Grund { keiner, besetzt, keine_datei };
    Grund grund() const { return grund_; }
    // The lock file tried, for what is said: the private one where only it serves, else the folder's.
    QString sperrdatei() const { return QFile::decodeName(sperrdatei_); }

  private:
    void nimm(const QByteArray& ordner);
    void nimm_reihe(const QByteArray& ordner);  // every file of the user's row in the folder
    void lass_los();                            // closing its only descriptors releases the lock

    // The user the lock's and its save's looks judge by, and the save's last look at its file: first,
    // so that it stands before the lock's own looks and until the lock is let go.
    Speicherungsumstand umstand_;
    QVarLengthArray<int, 2> fds_ordner_;  // the folder's files of the user's, in the row's order
    int fd_eigen_ = -1;                   // the private lock, where one can be had
    Grund grund_ = Grund::besetzt;
    QByteArray sperrdatei_;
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
