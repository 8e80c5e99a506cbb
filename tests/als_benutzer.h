#pragma once
// Runs a step as an ordinary user, for whom a file's permissions mean something: the superuser may
// write any file, so as root the step runs in a child process that has dropped to nobody; otherwise
// in a child process as the current user. Shared by the save's tests and the window's, with the
// bounds of their waits for a child's word or end, and for a step of their own process: a save
// that stands for ever fails its test within the bound, ends what the test started and leaves
// nothing behind, where it would else hang until ctest's timeout.

#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/abbruchordner.h"

inline constexpr uid_t gewoehnlicher_benutzer = 65534;  // nobody
inline constexpr gid_t gewoehnliche_gruppe = 65534;     // nogroup
// A user the password database has no entry for, as a container or a job may run one.
inline constexpr uid_t benutzer_ohne_eintrag = 4242;

inline bool als_root() {
    return ::geteuid() == 0;
}

// Gives `ordner` and everything in it to the user the step runs as, so that it is the user's own
// folder (a folder the superuser made is open to nobody else). As any other user, nothing changes.
inline bool uebergib_ordner(const QByteArray& ordner) {
    if (!als_root())
        return true;
    const auto uebergib = [](const char* pfad, const struct stat*, int, struct FTW*) {
        return ::lchown(pfad, gewoehnlicher_benutzer, gewoehnliche_gruppe);
    };
    return ::nftw(ordner.constData(), uebergib, 16, FTW_PHYS) == 0;
}

// Makes this process the user `uid` for good, as root; as any other user, only the user it is.
inline bool werde_benutzer(uid_t uid, gid_t gid) {
    if (!als_root())
        return ::geteuid() == uid;
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::setuid(0) != 0;
}
// Makes this process the ordinary user for good, as root; as any other user, it already is one.
inline bool werde_gewoehnlicher_benutzer() {
    return !als_root() || werde_benutzer(gewoehnlicher_benutzer, gewoehnliche_gruppe);
}

// The result (0 to 125) in a child's exit status; -1 when it did not end by itself or could not
// become the ordinary user (126 and above).
inline int ergebnis_aus(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) < 126 ? WEXITSTATUS(status) : -1;
}

// How long a test waits for a child's word or its end, or for a step of its own process, where the
// step takes no time of its own by design: far above its slowest honest run, under the sanitizers
// and on a machine loaded to four times its cores. A step that takes seconds by design is given
// those on top.
inline constexpr std::chrono::seconds kind_hoechstens{20};

// The exit status of the child `kind` once it ended within `hoechstens`; none where it did not. Looked
// at once at least, so that a child that has ended is taken also where no time is left.
inline std::optional<int> status_binnen(pid_t kind, std::chrono::milliseconds hoechstens) {
    for (const auto bis = std::chrono::steady_clock::now() + hoechstens;;
         std::this_thread::sleep_for(std::chrono::milliseconds{5})) {
        int status = 0;
        if (kind >= 0 && ::waitpid(kind, &status, WNOHANG) == kind)
            return status;
        if (std::chrono::steady_clock::now() >= bis)
            return std::nullopt;
    }
}

// The processes started by `eltern`, and by those, as /proc shows them now.
inline std::vector<pid_t> nachkommen_von(pid_t eltern) {
    std::vector<pid_t> gefunden;
    std::error_code egal;
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc", egal)) {
        const std::string name = eintrag.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "pid (comm) state ppid ...": the command may hold blanks and brackets, its last ')' ends it.
        std::ifstream stat_datei(eintrag.path() / "stat");
        std::string zeile;
        std::getline(stat_datei, zeile);
        const std::size_t ende = zeile.rfind(')');
        char zustand = 0;
        int von = 0;
        if (ende != std::string::npos &&
            std::sscanf(zeile.c_str() + ende + 1, " %c %d", &zustand, &von) == 2 && von == eltern) {
            const pid_t kind = static_cast<pid_t>(std::stoi(name));
            gefunden.push_back(kind);
            const std::vector<pid_t> weiter = nachkommen_von(kind);
            gefunden.insert(gefunden.end(), weiter.begin(), weiter.end());
        }
    }
    return gefunden;
}

// The child `kind` killed where it still runs, and reaped, with what it started: a grandchild left
// behind would hang on where its parent hung, holding the output ctest reads until its timeout.
inline void toete_kind(pid_t kind) {
    if (kind >= 0 && ::waitpid(kind, nullptr, WNOHANG) == 0) {
        for (const pid_t nachkomme : nachkommen_von(kind)) ::kill(nachkomme, SIGKILL);
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
    }
}

// Every child this process started, killed, and what they started: for a process that ends at a
// bound passed, whose children would else be left waiting for it.
inline void toete_alle_kinder() {
    for (const pid_t kind : nachkommen_von(::getpid())) ::kill(kind, SIGKILL);
}

// A child that waits for its parent's word or its kill ends with the parent: a test that stops at a
// failed assertion, or ends at a bound passed, leaves none behind. Asked after its user is changed,
// which clears it.
inline void endet_mit_den_eltern(pid_t eltern) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != eltern)
        ::_exit(126);
}

// The child `kind`, killed where it still runs when this goes, and reaped: a test that stops at a
// failed assertion or a bound passed leaves no child behind, waiting for a word that never comes and
// holding the output ctest reads until its timeout.
struct KindGetoetetAmEnde {
    explicit KindGetoetetAmEnde(pid_t gestartet) : kind(gestartet) {}
    KindGetoetetAmEnde(const KindGetoetetAmEnde&) = delete;
    KindGetoetetAmEnde& operator=(const KindGetoetetAmEnde&) = delete;
    ~KindGetoetetAmEnde() { toete_kind(kind); }
    const pid_t kind;
};

// The next byte from the pipe `fd` where one came within `hoechstens`; none where none did, or its
// writers are gone. A child that ended or hangs before its word then fails its test in that time.
inline std::optional<char> byte_binnen(int fd, std::chrono::milliseconds hoechstens) {
    pollfd warten{fd, POLLIN, 0};
    char byte = 0;
    if (::poll(&warten, 1, static_cast<int>(hoechstens.count())) == 1 && ::read(fd, &byte, 1) == 1)
        return byte;
    return std::nullopt;
}

// The exit status of the child `kind` as it ended within `hoechstens`; none where it did not, or none
// was started: one that did not end is killed, with what it started, and stderr says so. A step caught
// in an endless loop, or standing in a save, then fails its test in that time rather than running
// until ctest's timeout.
inline std::optional<int> status_sonst_getoetet(pid_t kind, std::chrono::milliseconds hoechstens) {
    if (kind < 0)
        return std::nullopt;
    if (const std::optional<int> status = status_binnen(kind, hoechstens))
        return status;
    std::fprintf(stderr, "the child %d did not end within %lld ms: killed\n", static_cast<int>(kind),
                 static_cast<long long>(hoechstens.count()));
    toete_kind(kind);
    return std::nullopt;
}

// The result of a child process as it ended within `hoechstens`; -1 where it did not (killed).
inline int ergebnis_von(pid_t kind, std::chrono::milliseconds hoechstens = kind_hoechstens) {
    const std::optional<int> status = status_sonst_getoetet(kind, hoechstens);
    return status ? ergebnis_aus(*status) : -1;
}

// The results of children started together, each as ergebnis_von gives it, all within one bound of
// `hoechstens` from now: children that all hang then fail their test in that time, not in one bound
// each.
inline std::vector<int> ergebnisse_von(const std::vector<pid_t>& kinder,
                                       std::chrono::milliseconds hoechstens = kind_hoechstens) {
    const auto bis = std::chrono::steady_clock::now() + hoechstens;
    std::vector<int> ergebnisse;
    for (const pid_t kind : kinder) {
        const auto uebrig =
            std::chrono::duration_cast<std::chrono::milliseconds>(bis - std::chrono::steady_clock::now());
        ergebnisse.push_back(ergebnis_von(kind, std::max(uebrig, std::chrono::milliseconds{0})));
    }
    return ergebnisse;
}

// The folder in the temporary folder that holds `pfad` (the temporary folder's own entry that it lies
// in); empty where it lies elsewhere.
inline std::string oberster_ordner_im_temp(const QString& pfad) {
    const QString temp = QDir::cleanPath(QDir::tempPath()) + '/';
    const QString ganz = QDir::cleanPath(QDir(pfad).absolutePath());
    if (!ganz.startsWith(temp) || ganz.size() == temp.size())
        return {};
    const qsizetype ende = ganz.indexOf('/', temp.size());
    return QFile::encodeName(ende == -1 ? ganz : ganz.left(ende)).toStdString();
}

// A bound on steps of this very process, which nothing can end from outside it (a save that stands,
// a writer that never answers), from its making to its end: where it still stands after
// `hoechstens`, stdout and stderr say that `was` did not come, and the process kills the children
// it started, removes the test's folder that holds `ordner` in the temporary folder (which its
// fixture no longer can) and every Testordner it still has, and ends with 1, so that its test fails
// in that time and leaves nothing behind.
class EigenerSchrittBinnen {
  public:
    EigenerSchrittBinnen(std::string was, const QString& ordner,
                         std::chrono::milliseconds hoechstens = kind_hoechstens)
        : was_(std::move(was)), ordner_(oberster_ordner_im_temp(ordner)), wache_([this, hoechstens] {
              std::unique_lock<std::mutex> warten(schutz_);
              wacht_ = true;
              gekommen_.notify_all();
              if (!gekommen_.wait_for(warten, hoechstens, [this] { return fertig_; }))
                  beende_den_test(hoechstens);
          }) {
        // Only once the watch waits: a child forked while its thread still starts would get the
        // locks that start holds (the sanitizers' allocator's among them), taken for ever.
        std::unique_lock<std::mutex> warten(schutz_);
        gekommen_.wait(warten, [this] { return wacht_; });
    }
    ~EigenerSchrittBinnen() {
        {
            const std::lock_guard<std::mutex> halt(schutz_);
            fertig_ = true;
        }
        gekommen_.notify_one();
        wache_.join();
    }
    EigenerSchrittBinnen(const EigenerSchrittBinnen&) = delete;
    EigenerSchrittBinnen& operator=(const EigenerSchrittBinnen&) = delete;

  private:
    // Said on stdout too, where the test framework says its failures: its capture of stderr may
    // hold stderr, and its file is removed with the rest.
    [[noreturn]] void beende_den_test(std::chrono::milliseconds hoechstens) const {
        for (FILE* ausgabe : {stdout, stderr})
            std::fprintf(ausgabe, "%s did not come within %lld ms: the test ends here\n", was_.c_str(),
                         static_cast<long long>(hoechstens.count()));
        std::fflush(nullptr);
        toete_alle_kinder();
        std::error_code egal;
        if (!ordner_.empty())
            std::filesystem::remove_all(ordner_, egal);
        for (const std::string& auch : beim_abbruch_zu_entfernen()) std::filesystem::remove_all(auch, egal);
        for (const auto& offen : std::filesystem::directory_iterator("/proc/self/fd", egal)) {
            const std::filesystem::path datei = std::filesystem::read_symlink(offen.path(), egal);
            if (datei.filename().string().rfind("gtest_captured_stream", 0) == 0)
                std::filesystem::remove(datei, egal);
        }
        ::_exit(1);
    }
    const std::string was_;
    const std::string ordner_;
    std::mutex schutz_;
    std::condition_variable gekommen_;
    bool wacht_ = false;
    bool fertig_ = false;
    std::thread wache_;  // last: it starts once the rest is made
};

// The step's result as a child process forked from this one returned it within `hoechstens`, run as
// the ordinary user. The step must not touch the test framework: what it finds goes into its result.
// (A process that has painted with Qt must not fork a step that paints: see tests/ui/testprozess.h.)
inline int als_benutzer(const std::function<int()>& schritt,
                        std::chrono::milliseconds hoechstens = kind_hoechstens) {
    const pid_t eltern = ::getpid();
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (!werde_gewoehnlicher_benutzer())
            ::_exit(126);
        endet_mit_den_eltern(eltern);
        ::_exit(schritt());
    }
    return ergebnis_von(kind, hoechstens);
}

// A child process forked from this one that runs `schritt` as the ordinary user and stays, holding
// what the step holds (a lock, an open file), until it is killed: the step hands `melde` one byte
// of what it found, and from then on the child waits, until its parent goes at the latest. Returns
// the child (SIGKILL and ergebnis_von end it) and puts the byte into `gemeldet`; false there where
// the child told nothing within kind_hoechstens, and then it is killed.
inline pid_t haltend_als_benutzer(const std::function<void(const std::function<void(char)>& melde)>& schritt,
                                  char& gemeldet, bool& hat_gemeldet) {
    int rohr[2];
    hat_gemeldet = false;
    if (::pipe(rohr) != 0)
        return -1;
    const pid_t eltern = ::getpid();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (!werde_gewoehnlicher_benutzer())
            ::_exit(126);
        endet_mit_den_eltern(eltern);
        schritt([&](char byte) {
            if (::write(rohr[1], &byte, 1) != 1)
                ::_exit(1);
            for (;;) ::pause();
        });
        ::_exit(1);
    }
    ::close(rohr[1]);
    const std::optional<char> byte = kind > 0 ? byte_binnen(rohr[0], kind_hoechstens) : std::nullopt;
    ::close(rohr[0]);
    hat_gemeldet = byte.has_value();
    gemeldet = byte.value_or(gemeldet);
    if (!hat_gemeldet && kind > 0) {
        std::fprintf(stderr, "the child %d told nothing within %lld s\n", static_cast<int>(kind),
                     static_cast<long long>(kind_hoechstens.count()));
        toete_kind(kind);
    }
    return kind;
}

// What mit_eigenem_tmp answers where the system gives no mount namespace (not root, or a container
// without the right): the step did not run.
inline constexpr int ohne_eigenes_tmp = 125;

// Starts `schritt` as root in a child process that has the machine's shared places to itself: a
// fresh, empty /tmp (mode 1777) and /run/user, and no XDG_RUNTIME_DIR, so that what it puts there
// for the users it becomes, or takes away, touches no other test and no other program; a machine of
// its own, as far as those places go. Ends with the step's result (0 to 124), ohne_eigenes_tmp where
// it could not have those places.
// The folder a test runs in stays where it is, as a class folder on the network does on every
// machine, also where it lies below /tmp (a clone of the tree made there): it is bound back at its
// path into the fresh /tmp, through the descriptor kept of it before. So is the top folder below
// /tmp that holds the test program and its libraries, which a window started anew from it needs.
// False where that fails.
inline bool binde_zurueck(const QByteArray& pfad, int fd) {
    for (qsizetype ende = pfad.indexOf('/', 5); ende != -1; ende = pfad.indexOf('/', ende + 1))
        ::mkdir(pfad.left(ende).constData(), 0755);
    ::mkdir(pfad.constData(), 0755);
    const QByteArray quelle = "/proc/self/fd/" + QByteArray::number(fd);
    return ::mount(quelle.constData(), pfad.constData(), nullptr, MS_BIND | MS_REC, nullptr) == 0;
}
// The top folder below /tmp of what `pfad` names ("/tmp/x" of "/tmp/x/build/bin/ui_tests"); empty
// where it lies elsewhere.
inline QByteArray oberster_ordner_in_tmp(const QByteArray& pfad) {
    if (!pfad.startsWith("/tmp/"))
        return {};
    const qsizetype ende = pfad.indexOf('/', 5);
    return ende == -1 ? pfad : pfad.left(ende);
}
inline bool behalte_arbeitsordner(const QByteArray& hier, int hier_fd, const QByteArray& programm,
                                  int programm_fd) {
    if (!programm.isEmpty() && !binde_zurueck(programm, programm_fd))
        return false;
    if (!hier.startsWith("/tmp/") || (!programm.isEmpty() && (hier + '/').startsWith(programm + '/')))
        return ::chdir(hier.constData()) == 0;
    return binde_zurueck(hier, hier_fd) && ::chdir(hier.constData()) == 0;
}
// Those places for this process itself, as root, in the folder it works in; false where the system
// gives none.
inline bool nimm_eigenes_tmp() {
    struct stat st {};
    char hier[PATH_MAX];
    char programm[PATH_MAX] = {};
    const ssize_t laenge = ::readlink("/proc/self/exe", programm, sizeof programm - 1);
    const QByteArray programm_ordner =
        oberster_ordner_in_tmp(laenge > 0 ? QByteArray(programm, laenge) : QByteArray());
    int hier_fd = -1, programm_fd = -1;  // opened in the new namespace: a bind takes no mount of another one
    if (!::getcwd(hier, sizeof hier) || ::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        (hier_fd = ::open(hier, O_PATH | O_DIRECTORY | O_CLOEXEC)) < 0 ||
        (!programm_ordner.isEmpty() &&
         (programm_fd = ::open(programm_ordner.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)) < 0) ||
        ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0 ||
        !behalte_arbeitsordner(hier, hier_fd, programm_ordner, programm_fd) ||
        (::stat("/run/user", &st) == 0 && ::mount("tmpfs", "/run/user", "tmpfs", 0, "mode=0755") != 0))
        return false;
    ::close(hier_fd);
    if (programm_fd >= 0)
        ::close(programm_fd);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("TMPDIR");
    return true;
}
inline pid_t starte_mit_eigenem_tmp(const std::function<int()>& schritt) {
    if (!als_root())
        return -1;
    const pid_t eltern = ::getpid();
    const pid_t kind = ::fork();
    if (kind == 0) {
        endet_mit_den_eltern(eltern);
        ::_exit(nimm_eigenes_tmp() ? schritt() : ohne_eigenes_tmp);
    }
    return kind;
}
// The result of a step started so, as it returned it within `hoechstens`; ohne_eigenes_tmp where
// none could start, -1 where it did not end by itself, or not in that time (then it is killed, with
// what it started, and stderr says so).
inline int warte_auf_tmp_schritt(pid_t kind, std::chrono::milliseconds hoechstens = kind_hoechstens) {
    if (!als_root())
        return ohne_eigenes_tmp;
    const std::optional<int> status = status_sonst_getoetet(kind, hoechstens);
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}
// The step started so and waited for.
inline int mit_eigenem_tmp(const std::function<int()>& schritt,
                           std::chrono::milliseconds hoechstens = kind_hoechstens) {
    return warte_auf_tmp_schritt(starte_mit_eigenem_tmp(schritt), hoechstens);
}
