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
// What it locks is the folder the save renames in (speicherordner), with flock: no file is made
// for it, and one lock serves every file of the folder. Only holders of this lock wait for each
// other; a program that writes the file without it is not held off. A holder of another instance
// is waited for at most `warten`, far longer than any save takes; after that, and where the folder
// cannot be locked at all (it may not be read, its file system has no flock), the caller goes on
// without the lock and saves as an unlocked save does. Two locks of one folder in one process
// exclude each other as well: never nest them, the inner one would wait out its time.

#include <QString>
#include <chrono>

inline constexpr std::chrono::milliseconds speichersperre_wartezeit{5000};

class Speichersperre {
  public:
    explicit Speichersperre(const QString& datei,
                            std::chrono::milliseconds warten = speichersperre_wartezeit);
    ~Speichersperre();
    Speichersperre(const Speichersperre&) = delete;
    Speichersperre& operator=(const Speichersperre&) = delete;
    // Whether the lock is held: false when the wait ran out or the folder cannot be locked.
    bool gehalten() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};
