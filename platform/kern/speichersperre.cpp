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

// The lock files whose last wait ran out, until their lock is had again.
struct Ausgewartet {
    std::mutex schutz;
    QSet<QString> pfade;
};
Ausgewartet& ausgewartet() {
    static Ausgewartet a;
    return a;
}

bool wartet_nicht(const QString& pfad) {
    Ausgewartet& a = ausgewartet();
    const std::lock_guard<std::mutex> halt(a.schutz);
    return a.pfade.contains(pfad);
}

void merke_ausgewartet(const QString& pfad, bool ja) {
    Ausgewartet& a = ausgewartet();
    const std::lock_guard<std::mutex> halt(a.schutz);
    if (!ja) {
        a.pfade.remove(pfad);
        return;
    }
    if (a.pfade.contains(pfad))
        return;
    a.pfade.insert(pfad);
    std::fprintf(stderr,
                 "numarel: %s wird von einer anderen Instanz gehalten; bis sie frei ist, wird ohne Sperre "
                 "gespeichert.\n",
                 QFile::encodeName(QFileInfo(pfad).absoluteFilePath()).constData());
}

// Locks this thread holds.
thread_local int gehaltene_sperren = 0;

}  // namespace

bool haelt_speichersperre() {
    return gehaltene_sperren > 0;
}

Speichersperre::Speichersperre(const QString& datei, std::chrono::milliseconds warten) {
    const QString pfad = speicherordner(datei) + "/" + sperrdatei_name;
    const int fd = oeffne_sperrdatei(pfad, grund_);
    if (fd < 0)
        return;
    const bool nur_versuchen = wartet_nicht(pfad);
    // Asked again and again rather than waited for in the kernel, so that the wait has an end
    // without a signal; the pauses grow, since a holder that is not done at once is slower.
    const auto ende = std::chrono::steady_clock::now() + warten;
    std::chrono::milliseconds pause{1};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            ++gehaltene_sperren;
            if (nur_versuchen)
                merke_ausgewartet(pfad, false);
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            grund_ = Grund::keine_datei;
            break;
        }
        if (nur_versuchen || std::chrono::steady_clock::now() >= ende) {
            grund_ = Grund::besetzt;
            if (warten.count() > 0)
                merke_ausgewartet(pfad, true);
            break;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds{20});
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
