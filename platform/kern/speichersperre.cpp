#include "platform/kern/speichersperre.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/kern/eigene_dateien.h"
#include "platform/kern/ganze_datei.h"

namespace {

// Whether an open folder is one where only the user can make, remove or rename entries.
bool nur_eigen_beschreibbar(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == eigener_benutzer() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folder of the user's private locks, opened; -1 where there is none. Found once for the
// process, as it must be the same for every lock the process takes, and looked for again once its
// name no longer leads to it: a runtime folder removed or unmounted at the last logout, a folder
// in /tmp cleaned away.
struct EigenerOrdner {
    std::mutex schutz;
    int fd = -1;
    QString pfad;
    dev_t geraet = 0;
    ino_t inode = 0;
    uid_t fuer = 0;  // the user it was found for: a child process may have become another
};
EigenerOrdner& eigener_ordner() {
    static EigenerOrdner o;
    return o;
}

// The home folder as the system records it, whatever the environment says, so that every process
// of the user finds the same one; $HOME only for a user the system has no entry for (a uid given
// to a container or a job).
QByteArray heimordner() {
    std::vector<char> puffer(16384);
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    const int fehler = ::getpwuid_r(eigener_benutzer(), &eintrag, puffer.data(), puffer.size(), &gefunden);
    if (fehler == 0 && gefunden)
        return gefunden->pw_dir[0] == '/' ? QByteArray(gefunden->pw_dir) : QByteArray();
    const char* heim = std::getenv("HOME");
    return heim != nullptr && heim[0] == '/' ? QByteArray(heim) : QByteArray();
}

// The places in their order: the session's runtime folder, the one the system makes for the user,
// then a folder of the user's own made for the purpose in /tmp and in the home folder. Each one
// counts only where no one else can write in it: what another user made or put there (a folder,
// a link, a file) is passed over.
struct Ort {
    QByteArray pfad;
    bool anlegen;  // made for the purpose, where it is missing
};
std::vector<Ort> orte_eigener_sperren() {
    std::vector<Ort> orte;
    const QByteArray uid = QByteArray::number(eigener_benutzer());
    const char* laufzeit = std::getenv("XDG_RUNTIME_DIR");
    if (laufzeit != nullptr && laufzeit[0] == '/')
        orte.push_back({laufzeit, false});
    orte.push_back({"/run/user/" + uid, false});
    orte.push_back({"/tmp/nmrl-" + uid, true});
    if (const QByteArray heim = heimordner(); !heim.isEmpty())
        orte.push_back({heim + "/.nmrl_sperren", true});
    return orte;
}

// Where every place above is another user's or cannot be made (a home that cannot be written, or
// none), the user makes a folder of their own afresh in /tmp: the first free name of
// /tmp/nmrl-<uid>.<n>, n = 1, 2, ... Another user can take names before the user does, but never
// the folder the user made: /tmp keeps others from removing it. Each process finds the one with
// the lowest number among those that serve, so that all the user's processes take the same.
constexpr char frisch_ordner[] = "/tmp";
QByteArray frischer_name(int nummer) {
    return QByteArray(frisch_ordner) + "/nmrl-" + QByteArray::number(eigener_benutzer()) + "." +
           QByteArray::number(nummer);
}

// The numbers of the fresh folders of the user's pattern that stand in /tmp now, lowest first.
std::vector<int> frische_nummern() {
    std::vector<int> nummern;
    DIR* ordner = ::opendir(frisch_ordner);
    if (ordner == nullptr)
        return nummern;
    const QByteArray anfang = "nmrl-" + QByteArray::number(eigener_benutzer()) + ".";
    while (const dirent* eintrag = ::readdir(ordner)) {
        const QByteArray name(eintrag->d_name);
        if (!name.startsWith(anfang))
            continue;
        bool zahl = false;
        const int n = name.mid(anfang.size()).toInt(&zahl);
        // Spelled as frischer_name spells it, so that one folder has one number.
        if (zahl && n > 0 && name == anfang + QByteArray::number(n))
            nummern.push_back(n);
    }
    ::closedir(ordner);
    std::sort(nummern.begin(), nummern.end());
    return nummern;
}

// The place opened where it serves as the folder of the user's private locks; -1 where it does not.
int oeffne_ort(const QByteArray& pfad, bool anlegen) {
    // For the user alone.
    if (anlegen)
        ::mkdir(pfad.constData(), 0700);
    const int fd = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && !nur_eigen_beschreibbar(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The first place that serves: first among those that stand already, so that a process never
// makes a place before the one the user's other processes use (the name another user had taken
// may be free again), and only then the first that can be made.
int finde_eigenen_ordner(QByteArray& pfad) {
    std::vector<Ort> orte = orte_eigener_sperren();
    for (const int n : frische_nummern()) orte.push_back({frischer_name(n), true});
    for (const bool anlegen : {false, true}) {
        for (const Ort& ort : orte) {
            if (const int fd = oeffne_ort(ort.pfad, anlegen && ort.anlegen); fd >= 0) {
                pfad = ort.pfad;
                return fd;
            }
        }
    }
    // A fresh one: names that are taken are passed over, up to a first failure of another kind
    // (a /tmp that the user may not write in, no room).
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        pfad = frischer_name(n);
        if (::mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST)
            return -1;
        if (const int fd = oeffne_ort(pfad, false); fd >= 0)
            return fd;
    }
    return -1;
}

// Whether `o` is still the folder its name leads to.
bool noch_da(const EigenerOrdner& o) {
    struct stat st {};
    return ::stat(QFile::encodeName(o.pfad).constData(), &st) == 0 && st.st_dev == o.geraet &&
           st.st_ino == o.inode;
}

// Whether the folder's own lock file, where it serves, stays the one the user's windows lock for
// as long as they use it: in a folder of the user's that no one else may write in, or that keeps
// others from removing what is not theirs (the sticky bit). Elsewhere another user may put a file
// of theirs in its place while a window holds it, and the next window would lock nothing that the
// first holds. A folder of another user's, the superuser's too, is never such a folder: its owner
// may remove anything in it.
bool sperrdatei_bleibt(const struct stat& ordner) {
    return S_ISDIR(ordner.st_mode) && ordner.st_uid == eigener_benutzer() &&
           ((ordner.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (ordner.st_mode & S_ISVTX) != 0);
}

// The user's private lock for the folder `st` describes, opened; -1 where none can be had. Named by
// the folder's device and inode, so that every name of the folder (a link, a bind mount) takes the
// same.
int oeffne_eigene_sperre(const struct stat& st, QString& pfad) {
    const QByteArray name = "nmrl_sperre_" + QByteArray::number(static_cast<qulonglong>(st.st_dev)) + "_" +
                            QByteArray::number(static_cast<qulonglong>(st.st_ino));
    EigenerOrdner& o = eigener_ordner();
    const std::lock_guard<std::mutex> halt(o.schutz);
    if (o.fd >= 0 && (o.fuer != eigener_benutzer() || !noch_da(o))) {
        ::close(o.fd);
        o.fd = -1;
    }
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (o.fd < 0) {
            QByteArray gefunden;
            o.fd = finde_eigenen_ordner(gefunden);
            o.fuer = eigener_benutzer();
            o.pfad = QFile::decodeName(gefunden);
            struct stat st {};
            if (o.fd >= 0 && ::fstat(o.fd, &st) == 0) {
                o.geraet = st.st_dev;
                o.inode = st.st_ino;
            }
        }
        if (o.fd < 0)
            return -1;
        const int fd =
            ::openat(o.fd, name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd >= 0) {
            pfad = o.pfad + "/" + QString::fromLatin1(name);
            return fd;
        }
        if (errno != ENOENT)
            return -1;
        // The folder is gone: another is looked for.
        ::close(o.fd);
        o.fd = -1;
    }
    return -1;
}

// The lock file of the folder, opened; -1 where it cannot be used, and then `untauglich` says
// whether something unfit stands there, rather than no lock file being possible at all.
int oeffne_sperrdatei(const QString& pfad, bool& untauglich) {
    const QByteArray name = QFile::encodeName(pfad);
    // Not through a link, not blocking on a FIFO someone put there, read-only so that a lock file
    // left without write permission still serves; close-on-exec, so that a program started
    // meanwhile does not hold the lock on for the rest of its life.
    const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Something that cannot be opened stands there (a link, a folder, a socket, another user's
        // file); else the folder takes no new file (read-only, gone).
        struct stat st {};
        untauglich = ::lstat(name.constData(), &st) == 0;
        return -1;
    }
    // A file that another user made, or that another user may open, could be held by them for
    // good: such a file is not locked at all.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != eigener_benutzer() ||
        (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        untauglich = true;
        return -1;
    }
    return fd;
}

void sage(const char* format, const QString& sperrdatei, const QString& folge) {
    std::fprintf(stderr, format, QFile::encodeName(QFileInfo(sperrdatei).absoluteFilePath()).constData(),
                 folge.toLocal8Bit().constData());
}

// The lock files said to be unfit, until they serve again: said once, not at every save.
// Process-wide by design, as the line on stderr is the process's.
struct UntauglichGesagt {
    std::mutex schutz;
    QSet<QString> pfade;
};
UntauglichGesagt& untauglich_gesagt() {
    static UntauglichGesagt u;
    return u;
}

void merke_untauglich(const QString& pfad, bool ja, const QString& eigene) {
    UntauglichGesagt& u = untauglich_gesagt();
    const std::lock_guard<std::mutex> halt(u.schutz);
    if (!ja) {
        u.pfade.remove(pfad);
        return;
    }
    if (u.pfade.contains(pfad))
        return;
    u.pfade.insert(pfad);
    sage_sperre_untauglich(pfad, eigene.isEmpty() ? QStringLiteral("ohne Sperre wird nicht gespeichert")
                                                  : "die Sperre liegt stattdessen in " + eigene);
}

// Locks this thread holds.
thread_local int gehaltene_sperren = 0;

}  // namespace

bool haelt_speichersperre() {
    return gehaltene_sperren > 0;
}

Speichersperre::Speichersperre(const QString& datei, std::chrono::milliseconds warten) {
    // The lock of the name's own folder first, and the look along the user's links under it: where
    // the name is no link, as nearly always, that one look tells the folder and is the save's first
    // look at its file as well. Where it leads into another folder, that folder's lock is taken in
    // its place and the way looked along again under it. A way that keeps changing meanwhile (the
    // user's own links, swapped) is taken as the third look finds it: the save follows the way
    // itself.
    const QByteArray name = QFile::encodeName(datei);
    Verweisziel ziel;
    ziel.pfad = name;
    for (int versuch = 0;; ++versuch) {
        const QString ordner = speicherordner(ziel);
        nimm(ordner, warten);
        ziel = ziel_hinter_eigenen_verweisen(name);
        if (speicherordner(ziel) == ordner || versuch == 2)
            break;
        lass_los();
    }
    if (gehalten_ && ziel.da && !ziel.fremd && ziel.pfad == name) {
        timespec jetzt{};
        ::clock_gettime(CLOCK_REALTIME, &jetzt);
        merke_blick(name.constData(), ziel.st, jetzt);
    }
}

void Speichersperre::nimm(const QString& ordner, std::chrono::milliseconds warten) {
    using std::chrono::milliseconds;
    grund_ = Grund::keiner;
    const QString pfad = ordner + "/" + sperrdatei_name;
    QString eigene;
    // The folder's file where it serves, for the user's windows on this machine and on others that
    // share the folder; the private lock as well wherever that file could change hands while a
    // window holds it, so that the user's windows on this machine exclude each other whatever
    // becomes of it meanwhile, and in its place where it does not serve.
    struct stat ordner_st {};
    const QByteArray ordner_kodiert = QFile::encodeName(ordner);
    const bool ordner_da = ::stat(ordner_kodiert.constData(), &ordner_st) == 0;
    if (ordner_da)
        merke_ordnerblick(ordner_kodiert, ordner_st);
    bool untauglich = false;
    int fd = oeffne_sperrdatei(pfad, untauglich);
    int fd_eigen = -1;
    if (ordner_da && (fd < 0 || !sperrdatei_bleibt(ordner_st)))
        fd_eigen = oeffne_eigene_sperre(ordner_st, eigene);
    merke_untauglich(pfad, untauglich, fd_eigen >= 0 ? eigene : QString());
    sperrdatei_ = fd >= 0 || fd_eigen < 0 ? pfad : eigene;
    if (fd < 0 && fd_eigen < 0) {
        grund_ = Grund::keine_datei;
        return;
    }
    // Both or none, tried together, so that no wait holds one of them: a lock that waits while it
    // holds another could wait for ever on one that holds them the other way round.
    const auto anfang = std::chrono::steady_clock::now();
    bool besetzt_gesagt = false;
    milliseconds pause{1};
    for (;;) {
        // The private lock first, then the folder's: every instance takes them in this order.
        int fehler = 0;
        int* versagt = nullptr;
        if (fd_eigen >= 0 && ::flock(fd_eigen, LOCK_EX | LOCK_NB) != 0) {
            fehler = errno;
            versagt = &fd_eigen;
        } else if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            fehler = errno;
            versagt = &fd;
            if (fd_eigen >= 0)
                ::flock(fd_eigen, LOCK_UN);
        }
        if (versagt == nullptr) {
            fd_ordner_ = fd;
            fd_eigen_ = fd_eigen;
            gehalten_ = true;
            ++gehaltene_sperren;
            return;
        }
        // A file system without flock: that lock cannot serve, the other alone does.
        if (fehler != EWOULDBLOCK && fehler != EINTR) {
            ::close(*versagt);
            *versagt = -1;
            if (fd < 0 && fd_eigen < 0) {
                grund_ = Grund::keine_datei;
                return;
            }
            continue;
        }
        // In milliseconds: a wait without end is the largest of them, which no finer unit holds.
        const auto gewartet =
            std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - anfang);
        if (gewartet >= warten) {
            grund_ = Grund::besetzt;
            break;
        }
        // A try says nothing: its caller says itself what it waits for.
        if (warten.count() > 0 && !besetzt_gesagt && gewartet >= sperre_gesagt_nach) {
            besetzt_gesagt = true;
            sage_sperre_besetzt(sperrdatei_, "gespeichert wird, sobald sie frei ist");
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, milliseconds{20});
    }
    if (fd >= 0)
        ::close(fd);
    if (fd_eigen >= 0)
        ::close(fd_eigen);
}

void Speichersperre::lass_los() {
    // Closing the only descriptors of the lock files releases the lock.
    if (!gehalten_)
        return;
    if (fd_ordner_ >= 0)
        ::close(fd_ordner_);
    if (fd_eigen_ >= 0)
        ::close(fd_eigen_);
    fd_ordner_ = fd_eigen_ = -1;
    gehalten_ = false;
    --gehaltene_sperren;
}

Speichersperre::~Speichersperre() {
    lass_los();
}

void sage_sperre_besetzt(const QString& sperrdatei, const QString& folge) {
    sage("numarel: %s wird seit 5 s von einer anderen Instanz gehalten; %s.\n", sperrdatei, folge);
}

void sage_sperre_untauglich(const QString& sperrdatei, const QString& folge) {
    sage("numarel: %s taugt nicht als Sperre (nicht die eigene Datei des Benutzers allein); %s.\n",
         sperrdatei, folge);
}

void sage_keine_sperre(const QString& sperrdatei, const QString& folge) {
    sage("numarel: weder %s noch eine eigene Sperre des Benutzers ist zu haben; %s.\n", sperrdatei, folge);
}

void sage_sperre_aufgegeben(const QString& sperrdatei, const QString& folge) {
    sage("numarel: %s war bis zum Ende nicht zu haben; %s.\n", sperrdatei, folge);
}
