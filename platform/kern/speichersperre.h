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
// held off. A holder of another instance is waited for at most `warten`, far longer than any save
// takes; after that, and where no lock file can be made or opened (a read-only folder, a file
// system without flock, a lock file that is not the user's alone), the caller goes on without the
// lock and saves as an unlocked save does. Once a wait for a folder's lock has run out, later
// locks of that folder are only tried, not waited for, until one is had again: a holder that
// never lets go (a stopped instance) would otherwise stall every action by the whole wait. The
// first such wait says so on stderr, once. Two locks of one folder in one process exclude each
// other as well: never nest them, the inner one would wait out its time.
//
// The folder's writer (Speicherschreiber) only tries the lock (`warten` 0) and waits between its
// tries itself, so that it never saves without it; grund() tells it why a try failed.

#include <QString>
#include <chrono>

inline constexpr std::chrono::milliseconds speichersperre_wartezeit{5000};
inline constexpr const char* sperrdatei_name = ".nmrl_sperre";

// Whether the calling thread holds a Speichersperre now.
bool haelt_speichersperre();

class Speichersperre {
  public:
    explicit Speichersperre(const QString& datei,
                            std::chrono::milliseconds warten = speichersperre_wartezeit);
    ~Speichersperre();
    Speichersperre(const Speichersperre&) = delete;
    Speichersperre& operator=(const Speichersperre&) = delete;
    // Whether the lock is held: false when the wait ran out or no lock file could be used.
    bool gehalten() const { return fd_ >= 0; }
    // Why it is not held.
    enum class Grund {
        keiner,      // it is held
        besetzt,     // another holder had it all the wait
        untauglich,  // the lock file is not the user's own regular file for the user alone
        keine_datei  // none can be made or locked here (a read-only folder, no flock)
    };
    Grund grund() const { return grund_; }

  private:
    int fd_ = -1;
    Grund grund_ = Grund::keiner;
};
