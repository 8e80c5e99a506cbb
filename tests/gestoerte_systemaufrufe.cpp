// Definitions of the C library's calls that a save and a look at a file make, taken before the C
// library's in every object of the program, each handing on to the next definition (the C library's,
// or a sanitizer's in between). Unarmed, each costs one atomic load on the way; reached from a signal
// handler (a write to stderr) it does nothing that is not async-signal-safe, as the next definitions
// are found before main and a save's state is a thread's own plain data.
#include "tests/gestoerte_systemaufrufe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string_view>
#include <utility>

#include <QFile>

#include "platform/kern/ganze_datei.h"

namespace {

// The next definition of a call, found once.
template <class Aufruf>
Aufruf naechster(std::atomic<Aufruf>& gefunden, const char* name) {
    Aufruf aufruf = gefunden.load(std::memory_order_relaxed);
    if (aufruf == nullptr) {
        aufruf = reinterpret_cast<Aufruf>(::dlsym(RTLD_NEXT, name));
        gefunden.store(aufruf, std::memory_order_relaxed);
    }
    return aufruf;
}

std::atomic<int (*)(int, const char*, int, ...)> naechstes_openat{nullptr};
std::atomic<int (*)(const char*, int, ...)> naechstes_open{nullptr};
std::atomic<ssize_t (*)(int, const void*, size_t)> naechstes_write{nullptr};
std::atomic<int (*)(int)> naechstes_fdatasync{nullptr};
std::atomic<int (*)(int)> naechstes_fsync{nullptr};
std::atomic<int (*)(int)> naechstes_close{nullptr};
std::atomic<int (*)(int, int)> naechstes_flock{nullptr};
std::atomic<int (*)(int, const char*, int, const char*)> naechstes_renameat{nullptr};
std::atomic<int (*)(int, const char*, int, const char*, unsigned)> naechstes_renameat2{nullptr};
std::atomic<int (*)(const char*, struct stat*)> naechstes_stat{nullptr};
std::atomic<int (*)(const char*, struct stat*)> naechstes_lstat{nullptr};
std::atomic<int (*)(int, struct stat*)> naechstes_fstat{nullptr};
std::atomic<int (*)(clockid_t, struct timespec*)> naechstes_clock_gettime{nullptr};

// Before main, so that a signal handler never looks one up; what the libraries' own initialisers
// call first is looked up then.
__attribute__((constructor)) void finde_alle() {
    naechster(naechstes_openat, "openat");
    naechster(naechstes_open, "open");
    naechster(naechstes_write, "write");
    naechster(naechstes_fdatasync, "fdatasync");
    naechster(naechstes_fsync, "fsync");
    naechster(naechstes_close, "close");
    naechster(naechstes_flock, "flock");
    naechster(naechstes_renameat, "renameat");
    naechster(naechstes_renameat2, "renameat2");
    naechster(naechstes_stat, "stat");
    naechster(naechstes_lstat, "lstat");
    naechster(naechstes_fstat, "fstat");
    naechster(naechstes_clock_gettime, "clock_gettime");
}

// The save in progress on this thread, from the open of its new file to the folder's sync. Plain
// data, constant-initialised: a thread's first use (a signal handler's write) allocates nothing.
struct LaufendeSpeicherung {
    int neue_datei = -1;  // open until the save closes it
    bool geschrieben = false;
    int ordner = -1;  // renamed in, until its sync
    char ziel[PATH_MAX] = {};
};
thread_local LaufendeSpeicherung laufend __attribute__((tls_model("initial-exec")));

// The target a save's new file is named for (`name` without the save's addition), else empty.
std::string_view ziel_der_neuen_datei(std::string_view name) {
    constexpr std::string_view zusatz = zwischendatei_zusatz;
    const size_t laenge = zusatz.size() + zwischendatei_zufall;
    if (name.size() <= laenge || name.substr(name.size() - laenge, zusatz.size()) != zusatz)
        return {};
    return name.substr(0, name.size() - laenge);
}

// The target's path, `name` in the folder open at `ordner`, kept as the save's; false where it is none.
bool merke_ziel(int ordner, std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos)
        return false;
    ssize_t n = -1;
    if (ordner == AT_FDCWD) {
        if (::getcwd(laufend.ziel, sizeof laufend.ziel) != nullptr)
            n = static_cast<ssize_t>(std::strlen(laufend.ziel));
    } else {
        char verweis[32];
        std::snprintf(verweis, sizeof verweis, "/proc/self/fd/%d", ordner);
        n = ::readlink(verweis, laufend.ziel, sizeof laufend.ziel - 1);
    }
    if (n < 0 || static_cast<size_t>(n) + 1 + name.size() >= sizeof laufend.ziel)
        return false;
    laufend.ziel[n] = '/';
    std::memcpy(laufend.ziel + n + 1, name.data(), name.size());
    laufend.ziel[n + 1 + name.size()] = '\0';
    return true;
}

// An append's target, the file itself at `pfad`, absolute or in the working folder.
bool merke_anhang(const char* pfad) {
    const std::string_view name = pfad;
    if (name.empty() || name.front() != '/')
        return merke_ziel(AT_FDCWD, name);
    if (name.size() >= sizeof laufend.ziel)
        return false;
    std::memcpy(laufend.ziel, name.data(), name.size());
    laufend.ziel[name.size()] = '\0';
    return true;
}

// The stand-in's answer for `schritt` of the save kept; where it is an error, errno holds it.
bool gestoert(SpeicherStoerung stoerung, Speicherschritt schritt) {
    const int fehler = stoerung(schritt, QFile::decodeName(laufend.ziel));
    errno = fehler;
    return fehler != 0;
}

// The open of a save's new file, or of a file an append goes to: its write and its sync follow.
template <class Oeffnen>
int oeffne_gestoert(SpeicherStoerung stoerung, Oeffnen weiter) {
    laufend.neue_datei = -1;
    laufend.ordner = -1;
    if (gestoert(stoerung, Speicherschritt::anlegen))
        return -1;
    const int fd = weiter();
    laufend.neue_datei = fd;
    laufend.geschrieben = false;
    return fd;
}

// A rename by `weiter`, asked first where it is a save's new file's over its target in one folder,
// whose sync is asked next.
template <class Umbenennen>
int benenne_um(int ordner, const char* neu, int zielordner, const char* name, Umbenennen weiter) {
    const SpeicherStoerung stoerung = speicher_stoerung.load(std::memory_order_relaxed);
    const bool speicherung = stoerung != nullptr && ordner == zielordner &&
                             ziel_der_neuen_datei(neu) == std::string_view(name) && merke_ziel(ordner, name);
    laufend.ordner = -1;
    if (speicherung && gestoert(stoerung, Speicherschritt::umbenennen))
        return -1;
    const int ergebnis = weiter();
    // Where the file system cannot refuse a rename over a name, the save links the name instead, and
    // the folder's sync follows that.
    if (speicherung && (ergebnis == 0 || errno == EINVAL || errno == ENOSYS))
        laufend.ordner = zielordner;
    return ergebnis;
}

// Times cut to whole steps of the clock asked for.
void schneide(struct timespec& zeit, std::int64_t schritt) {
    const std::int64_t ns = static_cast<std::int64_t>(zeit.tv_sec) * 1'000'000'000 + zeit.tv_nsec;
    const std::int64_t geschnitten = ns - ns % schritt;
    zeit.tv_sec = static_cast<time_t>(geschnitten / 1'000'000'000);
    zeit.tv_nsec = static_cast<long>(geschnitten % 1'000'000'000);
}

int schneide_zeiten(int ergebnis, struct stat* st) {
    const std::int64_t schritt = dateizeit_schritt.load(std::memory_order_relaxed).count();
    if (ergebnis == 0 && schritt > 0) {
        schneide(st->st_atim, schritt);
        schneide(st->st_mtim, schritt);
        schneide(st->st_ctim, schritt);
    }
    return ergebnis;
}

// The mode an open that makes a file is given, the argument after `art`; 0 for any other open.
mode_t mitgegebener_modus(int art, va_list& rest) {
    const bool macht = (art & O_CREAT) != 0 || (art & O_TMPFILE) == O_TMPFILE;
    return macht ? static_cast<mode_t>(va_arg(rest, int)) : 0;
}

}  // namespace

extern "C" {

int openat(int ordner, const char* name, int art, ...) {
    va_list rest;
    va_start(rest, art);
    const mode_t modus = mitgegebener_modus(art, rest);
    va_end(rest);
    const auto weiter = naechster(naechstes_openat, "openat");
    if (const VorDemOeffnen vor = vor_dem_oeffnen.load(std::memory_order_relaxed); vor != nullptr)
        vor(ordner, name);
    const SpeicherStoerung stoerung = speicher_stoerung.load(std::memory_order_relaxed);
    if (stoerung == nullptr || (art & (O_CREAT | O_EXCL)) != (O_CREAT | O_EXCL) ||
        !merke_ziel(ordner, ziel_der_neuen_datei(name)))
        return weiter(ordner, name, art, modus);
    return oeffne_gestoert(stoerung, [&] { return weiter(ordner, name, art, modus); });
}

// An append to a file kept beside, which has no new file: its open, first write and fsync are a save's
// anlegen, schreiben and sync, its target the file itself.
int open(const char* pfad, int art, ...) {
    va_list rest;
    va_start(rest, art);
    const mode_t modus = mitgegebener_modus(art, rest);
    va_end(rest);
    const auto weiter = naechster(naechstes_open, "open");
    const SpeicherStoerung stoerung = speicher_stoerung.load(std::memory_order_relaxed);
    if (stoerung == nullptr || (art & O_APPEND) == 0 || !merke_anhang(pfad))
        return weiter(pfad, art, modus);
    return oeffne_gestoert(stoerung, [&] { return weiter(pfad, art, modus); });
}

ssize_t write(int fd, const void* bytes, size_t anzahl) {
    const SpeicherStoerung stoerung = speicher_stoerung.load(std::memory_order_relaxed);
    if (stoerung != nullptr && fd >= 0 && fd == laufend.neue_datei && !laufend.geschrieben) {
        laufend.geschrieben = true;
        if (gestoert(stoerung, Speicherschritt::schreiben))
            return -1;
    }
    return naechster(naechstes_write, "write")(fd, bytes, anzahl);
}

// Also the write step of a save of nothing, which writes no byte.
int fdatasync(int fd) {
    const SpeicherStoerung stoerung = speicher_stoerung.load(std::memory_order_relaxed);
    if (stoerung != nullptr && fd >= 0 && fd == laufend.neue_datei) {
        if (!std::exchange(laufend.geschrieben, true) && gestoert(stoerung, Speicherschritt::schreiben))
            return -1;
        if (gestoert(stoerung, Speicherschritt::sync))
            return -1;
    }
    return naechster(naechstes_fdatasync, "fdatasync")(fd);
}

int close(int fd) {
    if (fd >= 0 && fd == laufend.neue_datei)
        laufend.neue_datei = -1;
    return naechster(naechstes_close, "close")(fd);
}

int flock(int fd, int art) noexcept {
    if (const VorDemSperren vor = vor_dem_sperren.load(std::memory_order_relaxed); vor != nullptr)
        vor(fd);
    return naechster(naechstes_flock, "flock")(fd, art);
}

int renameat(int ordner, const char* neu, int zielordner, const char* name) noexcept {
    return benenne_um(ordner, neu, zielordner, name, [&] {
        return naechster(naechstes_renameat, "renameat")(ordner, neu, zielordner, name);
    });
}

int renameat2(int ordner, const char* neu, int zielordner, const char* name, unsigned art) noexcept {
    return benenne_um(ordner, neu, zielordner, name, [&] {
        return naechster(naechstes_renameat2, "renameat2")(ordner, neu, zielordner, name, art);
    });
}

// The folder's sync after a save's rename in it; the target is forgotten, so a stand-in may save again.
// An append's sync is its sync step; any other file's sync is asked of its own stand-in.
int fsync(int fd) {
    const SpeicherStoerung stoerung = speicher_stoerung.load(std::memory_order_relaxed);
    if (fd >= 0 && fd == laufend.ordner) {
        laufend.ordner = -1;
        if (stoerung != nullptr && gestoert(stoerung, Speicherschritt::ordner_sync))
            return -1;
    } else if (stoerung != nullptr && fd >= 0 && fd == laufend.neue_datei) {
        if (gestoert(stoerung, Speicherschritt::sync))
            return -1;
    } else if (const SyncStoerung stoerung = sync_stoerung.load(std::memory_order_relaxed);
               stoerung != nullptr) {
        if (const int fehler = stoerung(fd); fehler != 0) {
            errno = fehler;
            return -1;
        }
    }
    return naechster(naechstes_fsync, "fsync")(fd);
}

int stat(const char* pfad, struct stat* st) noexcept {
    return schneide_zeiten(naechster(naechstes_stat, "stat")(pfad, st), st);
}

int lstat(const char* pfad, struct stat* st) noexcept {
    return schneide_zeiten(naechster(naechstes_lstat, "lstat")(pfad, st), st);
}

int fstat(int fd, struct stat* st) noexcept {
    return schneide_zeiten(naechster(naechstes_fstat, "fstat")(fd, st), st);
}

int clock_gettime(clockid_t uhr, struct timespec* zeit) noexcept {
    const int ergebnis = naechster(naechstes_clock_gettime, "clock_gettime")(uhr, zeit);
    if (ergebnis != 0 || uhr != CLOCK_REALTIME)
        return ergebnis;
    if (const std::int64_t versatz = uhr_vor.load(std::memory_order_relaxed).count(); versatz != 0) {
        const std::int64_t ns =
            static_cast<std::int64_t>(zeit->tv_sec) * 1'000'000'000 + zeit->tv_nsec + versatz;
        zeit->tv_sec = static_cast<time_t>(ns / 1'000'000'000);
        zeit->tv_nsec = static_cast<long>(ns % 1'000'000'000);
    }
    const std::int64_t schritt = dateizeit_schritt.load(std::memory_order_relaxed).count();
    if (schritt > 0)
        schneide(*zeit, schritt);
    return ergebnis;
}

// The seconds of the same wall clock, for what asks for them alone.
time_t time(time_t* sekunden) noexcept {
    struct timespec jetzt {};
    clock_gettime(CLOCK_REALTIME, &jetzt);
    if (sekunden != nullptr)
        *sekunden = jetzt.tv_sec;
    return jetzt.tv_sec;
}

}  // extern "C"
