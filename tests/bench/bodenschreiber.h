#pragma once
// The floors' save as a program must make it so that its window never waits for the disk: handed
// to a thread of its own and made there under a lock that only the user's windows share. The lock
// file opened without following a link and taken only when it is the user's own, `flock`, the file's
// entry looked at (lstat) and compared with the look taken after the last save, the new bytes written
// beside it, stamped with the clock's time, synced, renamed over it, the folder synced through a
// descriptor kept open, the new entry looked at; then a report queued back to the thread that handed
// the save over. Plain system calls, no code of the program, so that the floor stays what it is
// whatever the program's saves become.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class Bodenschreiber : public QObject {
  public:
    // Saves `datei` (a name in the working folder as it is now, kept open for the writer's life)
    // under the lock file `sperrdatei` beside it.
    explicit Bodenschreiber(std::string datei = "referenz.log", std::string sperrdatei = ".referenz_sperre")
        : datei_(std::move(datei)),
          neu_(datei_ + ".neu"),
          sperrdatei_(std::move(sperrdatei)),
          ordner_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          faden_([this] { arbeite(); }) {}
    ~Bodenschreiber() override {
        {
            const std::lock_guard<std::mutex> halt(schutz_);
            ende_ = true;
        }
        geweckt_.notify_all();
        faden_.join();
        if (ordner_ < 0)
            return;
        for (const std::string* name : {&neu_, &datei_, &sperrdatei_}) ::unlinkat(ordner_, name->c_str(), 0);
        ::close(ordner_);
    }
    Bodenschreiber(const Bodenschreiber&) = delete;
    Bodenschreiber& operator=(const Bodenschreiber&) = delete;

    // Hands the file's new bytes over and returns at once; a newer hand-over that comes before the
    // thread took this one replaces it, as a writer that saves the newest state does.
    void ersetze(QByteArray inhalt) {
        {
            const std::lock_guard<std::mutex> halt(schutz_);
            offen_ = std::move(inhalt);
        }
        geweckt_.notify_one();
    }

    // Until everything handed over is on disk and its report has reached this thread.
    void warte() {
        {
            std::unique_lock<std::mutex> halt(schutz_);
            fertig_.wait(halt, [&] { return !offen_ && !am_speichern_; });
        }
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }

    // From now on each step of a save that a slow disk slows (the new file's create, its write, its
    // sync, the rename) runs `schritt` first, on the writer's thread, as a network home's disk takes
    // its time: the floor of a program whose saves are slowed so.
    void verlangsame(std::function<void()> schritt) {
        const std::lock_guard<std::mutex> halt(schutz_);
        langsam_ = std::move(schritt);
    }

    // Saves reported back as failed: a floor whose saves fail costs less than it should.
    long long fehlgeschlagen() const { return fehlgeschlagen_; }

  private:
    void arbeite() {
        std::unique_lock<std::mutex> halt(schutz_);
        for (;;) {
            geweckt_.wait(halt, [&] { return ende_ || offen_; });
            if (!offen_)
                return;
            const QByteArray inhalt = std::move(*offen_);
            offen_.reset();
            am_speichern_ = true;
            const std::function<void()> langsam = langsam_;
            halt.unlock();
            const bool gespeichert = speichere(inhalt, langsam);
            QMetaObject::invokeMethod(
                this, [this, gespeichert] { fehlgeschlagen_ += gespeichert ? 0 : 1; }, Qt::QueuedConnection);
            halt.lock();
            am_speichern_ = false;
            fertig_.notify_all();
        }
    }

    // The lock file, when it is a plain file of the user's alone.
    int nimm_sperre() const {
        const int fd = ::openat(ordner_, sperrdatei_.c_str(),
                                O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || ::flock(fd, LOCK_EX) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // The file's entry as it stands now: a program learns from it whether another window saved
    // since its own last save, without reading the file.
    struct Blick {
        dev_t geraet = 0;
        ino_t knoten = 0;
        off_t groesse = -1;
        timespec geaendert{}, status{};
        bool operator==(const Blick& b) const {
            return geraet == b.geraet && knoten == b.knoten && groesse == b.groesse &&
                   geaendert.tv_sec == b.geaendert.tv_sec && geaendert.tv_nsec == b.geaendert.tv_nsec &&
                   status.tv_sec == b.status.tv_sec && status.tv_nsec == b.status.tv_nsec;
        }
    };
    Blick blick() const {
        struct stat st {};
        if (::fstatat(ordner_, datei_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }

    static void schritt(const std::function<void()>& langsam) {
        if (langsam)
            langsam();
    }

    bool schreibe(const QByteArray& inhalt, const std::function<void()>& langsam) const {
        schritt(langsam);
        const int fd =
            ::openat(ordner_, neu_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        bool gut = true;
        schritt(langsam);
        for (qsizetype geschrieben = 0; gut && geschrieben < inhalt.size();) {
            const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
            gut = n > 0;
            geschrieben += n > 0 ? n : 0;
        }
        // The clock's own time on the contents: else the rename's stamp would be the same step of the
        // file system's clock, and a look at the entry could not tell another's later write of the
        // same size within that step from this one.
        timespec zeiten[2] = {{0, UTIME_OMIT}, {}};
        if (gut && ::clock_gettime(CLOCK_REALTIME, &zeiten[1]) == 0)
            (void)::futimens(fd, zeiten);
        if (gut)
            schritt(langsam);
        gut = gut && ::fdatasync(fd) == 0;
        return ::close(fd) == 0 && gut;
    }

    bool speichere(const QByteArray& inhalt, const std::function<void()>& langsam) {
        const int sperre = nimm_sperre();
        if (sperre < 0)
            return false;
        fremd_gespeichert_ += blick() == zuletzt_ ? 0 : 1;
        bool gut = schreibe(inhalt, langsam);
        if (gut)
            schritt(langsam);
        gut = gut && ::renameat(ordner_, neu_.c_str(), ordner_, datei_.c_str()) == 0;
        if (gut) {
            gut = ::fsync(ordner_) == 0;
            zuletzt_ = blick();
        }
        ::close(sperre);
        return gut;
    }

    const std::string datei_, neu_, sperrdatei_;
    const int ordner_;
    std::mutex schutz_;
    std::condition_variable geweckt_, fertig_;
    std::optional<QByteArray> offen_;
    bool am_speichern_ = false;
    bool ende_ = false;
    std::function<void()> langsam_;
    // The thread's own.
    Blick zuletzt_;
    long long fremd_gespeichert_ = 0;
    // The window's thread's.
    long long fehlgeschlagen_ = 0;
    std::thread faden_;
};
