#include "platform/kern/eigene_dateien.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace {

// Counts the forks this process came from: a child of a fork counts one more than its parent, so
// that a user asked before the fork is asked again. Process-wide by design: it is the process's.
std::atomic<int> fork_generation{0};
// The effective user as the process last asked the system, -1 before: every save judges by it, and
// nothing of the program changes it. A child of fork may become another (the tests' children do, and
// then save), so the child asks anew.
std::atomic<long long> benutzer_des_prozesses{-1};
[[maybe_unused]] const int fork_gezaehlt = ::pthread_atfork(nullptr, nullptr, [] {
    ++fork_generation;
    benutzer_des_prozesses = -1;
});

uid_t benutzer_dieses_prozesses() {
    long long uid = benutzer_des_prozesses.load(std::memory_order_relaxed);
    if (uid < 0) {
        uid = ::geteuid();
        benutzer_des_prozesses.store(uid, std::memory_order_relaxed);
    }
    return static_cast<uid_t>(uid);
}

thread_local Speicherungsumstand* speicherungsumstand = nullptr;

}  // namespace

Speicherungsumstand::Speicherungsumstand()
    : uid(benutzer_dieses_prozesses()), prozess(fork_generation.load()), vorher(speicherungsumstand) {
    speicherungsumstand = this;
}

Speicherungsumstand::~Speicherungsumstand() {
    if (speicherungsumstand == this)
        speicherungsumstand = vorher;
}

namespace {

// The save standing on this thread, where it was made in this process, not before a fork.
Speicherungsumstand* stehende_speicherung() {
    Speicherungsumstand* s = speicherungsumstand;
    return s != nullptr && s->prozess == fork_generation.load(std::memory_order_relaxed) ? s : nullptr;
}

}  // namespace

uid_t eigener_benutzer() {
    const Speicherungsumstand* s = stehende_speicherung();
    return s != nullptr ? s->uid : ::geteuid();
}

void merke_blick(const QByteArray& pfad, const struct stat& st, const timespec& zeit) {
    if (Speicherungsumstand* s = stehende_speicherung(); s != nullptr && !S_ISLNK(st.st_mode)) {
        s->blick_pfad = pfad;
        s->blick = st;
        s->blick_zeit = zeit;
    }
}

bool nimm_blick(const QByteArray& pfad, struct stat& st, timespec* zeit) {
    Speicherungsumstand* s = stehende_speicherung();
    if (s == nullptr || s->blick_pfad.isEmpty())
        return false;
    const bool passt = std::exchange(s->blick_pfad, {}) == pfad;  // taken out; shared, so never copied
    if (passt) {
        st = s->blick;
        if (zeit != nullptr)
            *zeit = s->blick_zeit;
    }
    return passt;
}

void merke_ordnerblick(const QByteArray& ordner, const struct stat& st) {
    if (Speicherungsumstand* s = stehende_speicherung(); s != nullptr) {
        s->ordner_pfad = ordner;
        s->ordner = st;
    }
}

bool ordnerblick(const QByteArray& ordner, struct stat& st) {
    const Speicherungsumstand* s = stehende_speicherung();
    if (s == nullptr || s->ordner_pfad != ordner)
        return false;
    st = s->ordner;
    return true;
}

bool ist_eigen(const struct stat& st) {
    return st.st_uid == eigener_benutzer();
}

namespace {

// The working folder as the system names it (getcwd), where it was reached through another user's
// link; set once at the start. Process-wide by design: it is the process's working folder.
std::atomic<bool> fremder_ordner_gesetzt{false};
QByteArray& fremder_ordner() {
    static QByteArray pfad;
    return pfad;
}

// Whether `pfad` names an entry right in the working folder reached through another's link.
bool im_fremden_ordner(const QByteArray& pfad) {
    const qsizetype schnitt = pfad.lastIndexOf('/');
    return fremder_ordner_gesetzt.load(std::memory_order_acquire) &&
           (schnitt < 0 || pfad.left(schnitt) == fremder_ordner());
}

}  // namespace

bool arbeitsordner_ueber_fremden_verweis() {
    const char* weg = std::getenv("PWD");
    struct stat logisch {};
    struct stat hier {};
    // A PWD that names another folder than the working one says nothing of how it was reached.
    if (weg == nullptr || weg[0] != '/' || ::stat(weg, &logisch) != 0 || ::stat(".", &hier) != 0 ||
        !dieselbe_datei(logisch, hier))
        return false;
    const QByteArray ganz(weg);
    for (qsizetype ende = 1; ende <= ganz.size(); ++ende) {
        if (ende < ganz.size() && ganz[ende] != '/')
            continue;
        struct stat st {};
        if (::lstat(ganz.left(ende).constData(), &st) != 0 || !S_ISLNK(st.st_mode) || ist_eigen(st) ||
            st.st_uid == 0)
            continue;
        fremder_ordner() = QFile::encodeName(QDir::currentPath());
        fremder_ordner_gesetzt.store(true, std::memory_order_release);
        std::fprintf(stderr,
                     "numarel: %s wird über einen Verweis eines anderen Benutzers erreicht; dort wird nichts "
                     "gespeichert.\n",
                     weg);
        return true;
    }
    return false;
}

bool folge_eigenem_verweis(QByteArray& pfad) {
    const int fd = ::open(pfad.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat st {};
    char verweis[PATH_MAX];
    ssize_t n = -1;
    const bool ist_verweis = ::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode);
    if (ist_verweis && ist_eigen(st))
        n = ::readlinkat(fd, "", verweis, sizeof verweis);
    ::close(fd);
    if (ist_verweis && !ist_eigen(st))
        return false;
    // Nothing read (no link), or a text as long as the buffer, which may be cut: not followed, so
    // the way ends at this link.
    if (n < 0 || n == static_cast<ssize_t>(sizeof verweis))
        return true;
    QByteArray weiter(verweis, n);
    if (!weiter.startsWith('/'))
        weiter.prepend(pfad.left(pfad.lastIndexOf('/') + 1));
    pfad = std::move(weiter);
    return true;
}

Verweisziel ziel_hinter_eigenen_verweisen(QByteArray pfad) {
    if (im_fremden_ordner(pfad))
        return {.pfad = pfad, .fremd = true};
    Verweisziel ziel;
    // The save's look at its file where the lock's holder just took one: the first step only, a
    // link's target is always looked at anew.
    const bool gemerkt = nimm_blick(pfad, ziel.st);
    for (int schritt = 0;; ++schritt) {
        ziel.pfad = pfad;
        ziel.da = (gemerkt && schritt == 0) || ::lstat(pfad.constData(), &ziel.st) == 0;
        if (!ziel.da) {
            ziel.fehler = errno == ENOENT ? 0 : errno;
            return ziel;
        }
        ziel.fremd = !ist_eigen(ziel.st);
        if (ziel.fremd || !S_ISLNK(ziel.st.st_mode) || schritt == laengste_verweiskette)
            return ziel;
        // Looked at once more through the link's own descriptor: what is followed is what was judged.
        // Where it names no link now (replaced since the look, or a text too long), it is taken as it
        // is now, at the next step.
        ziel.fremd = !folge_eigenem_verweis(pfad);
        if (ziel.fremd)
            return ziel;
    }
}

void sage_fremd(const QString& pfad) {
    static std::mutex schutz;
    static std::set<QString> gesagt;
    const QString ganz = QFileInfo(pfad).absoluteFilePath();
    const std::lock_guard<std::mutex> halt(schutz);
    if (!gesagt.insert(ganz).second)
        return;
    std::fprintf(stderr,
                 "numarel: %s gehört einem anderen Benutzer (die Datei oder ein Verweis auf dem Weg zu ihr); "
                 "sie wird weder gelesen noch gespeichert.\n",
                 QFile::encodeName(ganz).constData());
}
