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
// What it locks, with flock, is a file of its own (sperrdatei_name) in the folder the save renames
// in (speicherordner): one lock serves every file of the folder. The lock file is made for the
// user alone (mode 0600) and taken only when it is the user's own regular file that no one else
// may open, so another user who can read the folder and its files cannot hold the program off:
// the folder itself and the saved files are never locked. The file stays in the folder; removing
// it while another instance holds it would let a third one take a second lock.
//
// Only holders of this lock wait for each other; a program that writes the file without it is not
// held off. A holder of another instance is waited for until it lets go, however long that takes:
// a save that went on without the lock could replace what the other is saving. After
// `sperre_gesagt_nach` one line on stderr names the lock file. A lock file that is not the user's
// own regular file for the user alone is never taken: the lock is not had, at once, and the caller
// must not save, as without the lock this program's own instances could overwrite each other
// (said once on stderr, until the lock is had again). Only where no lock can exist at all (no
// lock file can be made or opened, a file system without flock) may the caller save without one,
// as a save then always did: erlaubt_speichern(). Two locks of one folder in one process exclude
// each other as well: never nest them, the inner one would wait for ever.
//
// Such a wait holds its thread: the window's saves go through the folder's writer
// (Speicherschreiber), which only tries the lock (`warten` 0), says itself what it waits for, and
// waits between its tries, so that new changes join the wait; grund() tells it why a try failed.

#include <QString>
#include <chrono>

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
    // Whether the lock is held: false when a wait of a given length ran out or no lock file could
    // be used.
    bool gehalten() const { return fd_ >= 0; }
    // Whether the caller may save: the lock is held, or none can exist here.
    bool erlaubt_speichern() const { return gehalten() || grund_ == Grund::keine_datei; }
    // Why it is not held.
    enum class Grund {
        keiner,      // it is held
        besetzt,     // another holder had it all the wait asked for
        untauglich,  // the lock file is not the user's own regular file for the user alone
        keine_datei  // none can be made or locked here (a read-only folder, no flock)
    };
    Grund grund() const { return grund_; }

  private:
    int fd_ = -1;
    Grund grund_ = Grund::keiner;
};

// The lines on stderr of a lock that is waited for: held by another instance for
// `sperre_gesagt_nach`, or its file not fit to lock; `folge` says what becomes of the save.
void sage_sperre_besetzt(const QString& sperrdatei, const char* folge);
void sage_sperre_untauglich(const QString& sperrdatei, const char* folge);
// The line at the process's end where the lock was still not to be had and the save went on without.
void sage_sperre_aufgegeben(const QString& sperrdatei);
