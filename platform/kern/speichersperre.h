#pragma once
// An advisory lock that every instance of the program takes around one read, change and save of
// a file it shares with others (the history, the settings, the notes), so that no save replaces
// the file with a copy read before another instance's save:
//
//     {
//         const Speichersperre sperre(pfad);  // before the read
//         IniArbeitskopie kopie(WString(pfad));
//         ...                                 // the changes
//         kopie.speichere();
//     }                                       // released after the rename
//
// What it locks, with flock, is the folder's own file (sperrdatei_name) of the folder the save
// renames in (speicherordner), wherever that is the user's own regular file that no one else may
// open: the user's windows on this machine and on others that share the folder (a network home)
// take that one. Beside it, or in its place, stands the user's private lock of the folder, in a
// folder where only the user can write: the session's runtime folder ($XDG_RUNTIME_DIR), else
// /run/user/<uid>, else a folder made for the user alone (/tmp/nmrl-<uid>, then ~/.nmrl_sperren,
// the home as the system records it or, for a user it has no entry for, $HOME), the first of them
// that no one else can write in; where another user holds every one of them (a folder, a link or a
// file of theirs put at the name first) or the home cannot be written, a folder the user makes
// afresh in /tmp (/tmp/nmrl-<uid>.<n>, the first free number), which every process of the user
// finds again as the lowest number that serves. A folder that its name no longer leads to (a
// runtime folder removed at the last logout) is looked for again. The lock is named by the working
// folder's device and inode (nmrl_sperre_<dev>_<ino>). It is taken as well wherever another user
// could put a file of their
// own in place of the folder's file while a window holds it (a folder others may write in without
// the sticky bit, or another user's folder), so the user's windows on one machine exclude each
// other also when that file changes hands. Where the folder's file does not serve (another user's,
// a link, a FIFO, a folder, open to others) the private lock alone is taken, and stderr says so
// once; where no file can be made there (a read-only folder, no flock) the private lock alone
// serves as well. Another user who can read the
// folder and its files cannot hold the program off: the folder itself and the saved files are
// never locked, and a file of theirs is never taken. The files stay; removing one while another
// instance holds it would let a third one take a second lock. The two are taken together or not at
// all, in one order, so no wait holds one of them.
//
// Only holders of this lock wait for each other; a program that writes the file without it is not
// held off. A holder of another instance is waited for until it lets go, however long that takes:
// a save that went on without the lock could replace what the other is saving. After
// `sperre_gesagt_nach` one line on stderr names the lock file. Where neither lock can exist (no
// place the user may write in, no flock) nothing is saved: the writer keeps it beside, as at the
// end of the process. Two locks of
// one folder in one process exclude each other as well: never nest them, the inner one would wait
// for ever.
//
// Such a wait holds its thread: the window's saves go through the folder's writer
// (Speicherschreiber), which only tries the lock (`warten` 0), says itself what it waits for, and
// waits between its tries, so that new changes join the wait.

#include <QString>
#include <chrono>

#include "platform/kern/eigene_dateien.h"

// A wait without end.
inline constexpr std::chrono::milliseconds bis_sie_frei_ist = std::chrono::milliseconds::max();
// How long a lock is waited for before stderr names its lock file.
inline constexpr std::chrono::milliseconds sperre_gesagt_nach{5000};
inline constexpr const char* sperrdatei_name = ".nmrl_sperre";

// Whether the calling thread holds a Speichersperre now.
bool haelt_speichersperre();

class Speichersperre {
  public:
    explicit Speichersperre(const QString& datei, std::chrono::milliseconds warten = bis_sie_frei_ist);
    ~Speichersperre();
    Speichersperre(const Speichersperre&) = delete;
    Speichersperre& operator=(const Speichersperre&) = delete;
    // Whether the lock is held: false when a wait of a given length ran out or no lock can exist.
    bool gehalten() const { return gehalten_; }
    // Why it is not held.
    enum class Grund {
        keiner,      // it is held
        besetzt,     // another holder had it all the wait asked for
        keine_datei  // neither the private lock nor the folder's file can be had or locked
    };
    Grund grund() const { return grund_; }
    // The lock file waited for, for what is said of it: the folder's where it serves or neither
    // can be had, else the private one.
    const QString& sperrdatei() const { return sperrdatei_; }

  private:
    // Takes the lock of `ordner` as the constructor describes; lass_los lets go of it.
    void nimm(const QString& ordner, std::chrono::milliseconds warten);
    void lass_los();

    // The user every look of the lock and of the save it holds judges by, asked once, and the
    // save's last look at its file: first, so that it stands before the lock's own looks and until
    // the lock is let go.
    Speicherungsumstand umstand_;
    int fd_ordner_ = -1;  // the folder's file, where it serves
    int fd_eigen_ = -1;   // the private lock, where one can be had
    bool gehalten_ = false;
    Grund grund_ = Grund::keiner;
    QString sperrdatei_;
};

// The lines on stderr of a lock: held by another instance for `sperre_gesagt_nach`, its folder's
// file not fit to lock, or at the process's end still not to be had; `folge` says what becomes of
// the save.
void sage_sperre_besetzt(const QString& sperrdatei, const QString& folge);
void sage_sperre_untauglich(const QString& sperrdatei, const QString& folge);
void sage_sperre_aufgegeben(const QString& sperrdatei, const QString& folge);
// The line on stderr where neither the folder's file `sperrdatei` nor a private lock can be had.
void sage_keine_sperre(const QString& sperrdatei, const QString& folge);
