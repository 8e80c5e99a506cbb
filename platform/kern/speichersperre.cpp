#include "platform/kern/speichersperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/kern/ganze_datei.h"

Speichersperre::Speichersperre(const QString& datei, std::chrono::milliseconds warten) {
    // Close-on-exec: a program started meanwhile must not hold the lock on for the rest of its life.
    const int fd =
        ::open(QFile::encodeName(speicherordner(datei)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Asked again and again rather than waited for in the kernel, so that the wait has an end
    // without a signal; the pauses grow, since a holder that is not done at once is slower.
    const auto ende = std::chrono::steady_clock::now() + warten;
    std::chrono::milliseconds pause{1};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= ende)
            break;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds{20});
    }
    ::close(fd);
}

Speichersperre::~Speichersperre() {
    // Closing the only descriptor of the open folder releases the lock.
    if (fd_ >= 0)
        ::close(fd_);
}
