#include "platform/kern/speichersperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/kern/ganze_datei.h"

namespace {

// The lock file of the folder, opened; -1 where none can be made or it is not fit to lock, and
// then `grund` says which.
int oeffne_sperrdatei(const QString& pfad, Speichersperre::Grund& grund) {
    // Not through a link, not blocking on a FIFO someone put there, read-only so that a lock file
    // left without write permission still serves; close-on-exec, so that a program started
    // meanwhile does not hold the lock on for the rest of its life.
    const int fd = ::open(QFile::encodeName(pfad).constData(),
                          O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A link, or a name opened as a folder would be, stands where the lock file belongs.
        grund = errno == ELOOP || errno == EISDIR ? Speichersperre::Grund::untauglich
                                                  : Speichersperre::Grund::keine_datei;
        return -1;
    }
    // A file that another user made, or that another user may open, could be held by them for
    // good: such a file is not locked at all.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        grund = Speichersperre::Grund::untauglich;
        return -1;
    }
    return fd;
}

void sage(const char* format, const QString& sperrdatei, const char* folge) {
    std::fprintf(stderr, format, QFile::encodeName(QFileInfo(sperrdatei).absoluteFilePath()).constData(),
                 folge);
}

// The lock files said to be unfit, until their lock is had again: said once, not at every save.
// Process-wide by design, as the line on stderr is the process's.
struct UntauglichGesagt {
    std::mutex schutz;
    QSet<QString> pfade;
};
UntauglichGesagt& untauglich_gesagt() {
    static UntauglichGesagt u;
    return u;
}

void merke_untauglich(const QString& pfad, bool ja) {
    UntauglichGesagt& u = untauglich_gesagt();
    const std::lock_guard<std::mutex> halt(u.schutz);
    if (!ja) {
        u.pfade.remove(pfad);
        return;
    }
    if (u.pfade.contains(pfad))
        return;
    u.pfade.insert(pfad);
    sage_sperre_untauglich(pfad, "ohne sie wird nicht gespeichert");
}

// Locks this thread holds.
thread_local int gehaltene_sperren = 0;

}  // namespace

bool haelt_speichersperre() {
    return gehaltene_sperren > 0;
}

Speichersperre::Speichersperre(const QString& datei, std::chrono::milliseconds warten) {
    using std::chrono::milliseconds;
    const QString pfad = speicherordner(datei) + "/" + sperrdatei_name;
    // A try says nothing: its caller says itself what it waits for.
    const bool sagen = warten.count() > 0;
    const int fd = oeffne_sperrdatei(pfad, grund_);
    if (fd < 0) {
        if (sagen && grund_ == Grund::untauglich)
            merke_untauglich(pfad, true);
        return;
    }
    // Asked again and again rather than waited for in the kernel, so that a wait of a given
    // length has an end without a signal; the pauses grow, since a holder that is not done at
    // once is slower.
    const auto anfang = std::chrono::steady_clock::now();
    bool besetzt_gesagt = false;
    milliseconds pause{1};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            ++gehaltene_sperren;
            if (sagen)
                merke_untauglich(pfad, false);
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            grund_ = Grund::keine_datei;
            break;
        }
        // In milliseconds: a wait without end is the largest of them, which no finer unit holds.
        const auto gewartet =
            std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - anfang);
        if (gewartet >= warten) {
            grund_ = Grund::besetzt;
            break;
        }
        if (sagen && !besetzt_gesagt && gewartet >= sperre_gesagt_nach) {
            besetzt_gesagt = true;
            sage_sperre_besetzt(pfad, "gespeichert wird, sobald sie frei ist");
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, milliseconds{20});
    }
    ::close(fd);
}

Speichersperre::~Speichersperre() {
    // Closing the only descriptor of the lock file releases the lock.
    if (fd_ >= 0) {
        ::close(fd_);
        --gehaltene_sperren;
    }
}

void sage_sperre_besetzt(const QString& sperrdatei, const char* folge) {
    sage("numarel: %s wird seit 5 s von einer anderen Instanz gehalten; %s.\n", sperrdatei, folge);
}

void sage_sperre_untauglich(const QString& sperrdatei, const char* folge) {
    sage("numarel: %s taugt nicht als Sperre (nicht die eigene Datei des Benutzers allein); %s.\n",
         sperrdatei, folge);
}

void sage_sperre_aufgegeben(const QString& sperrdatei) {
    sage("numarel: %s war bis zum Ende nicht zu haben; %s.\n", sperrdatei, "ohne Sperre gespeichert");
}
