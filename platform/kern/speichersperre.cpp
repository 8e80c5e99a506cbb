#include "platform/kern/speichersperre.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStringBuilder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/kern/ganze_datei.h"

namespace {

// The home the system records, whatever the environment says, so that every process of the user
// finds the same; $HOME only for a user it has no entry for (a uid given to a container).
QByteArray heimordner() {
    std::vector<char> puffer(16384);
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    const bool hat = ::getpwuid_r(eigener_benutzer(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0;
    const char* heim = hat && gefunden ? gefunden->pw_dir : std::getenv("HOME");
    return heim != nullptr && heim[0] == '/' ? QByteArray(heim) : QByteArray();
}

// The place opened where only the user can make, remove or rename entries in it; else -1.
int oeffne_ort(const QByteArray& pfad, bool anlegen) {
    if (anlegen)
        ::mkdir(pfad.constData(), 0700);
    int fd = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_uid != eigener_benutzer() || (st.st_mode & 022) != 0))
        ::close(std::exchange(fd, -1));
    return fd;
}

// The first place that serves: first among those that stand, so no process makes one before the one
// the user's others use, then the first that can be made, then the lowest fresh one.
int finde_eigenen_ordner(QByteArray& pfad) {
    const QByteArray uid = QByteArray::number(eigener_benutzer());
    std::vector<std::pair<QByteArray, bool>> orte;  // the place, and whether it is made for the purpose
    if (const char* laufzeit = std::getenv("XDG_RUNTIME_DIR"); laufzeit != nullptr && laufzeit[0] == '/')
        orte.emplace_back(laufzeit, false);
    orte.emplace_back("/run/user/" + uid, false);
    orte.emplace_back("/tmp/nmrl-" + uid, true);
    if (const QByteArray heim = heimordner(); !heim.isEmpty())
        orte.emplace_back(heim + "/.nmrl_sperren", true);
    // Another user can take names in /tmp first, but never remove a folder the user made (the sticky bit).
    const QByteArray frisch = "/tmp/nmrl-" + uid + ".";
    std::set<int> frische;  // of the user's fresh folders now
    for (const QString& name : namen_im_ordner(QStringLiteral("/tmp")))
        if (const int n = nummer_im_namen(name, QString::fromLatin1(frisch.mid(5)), QString()))
            frische.insert(n);
    for (const int n : frische) orte.emplace_back(frisch + QByteArray::number(n), true);
    for (const bool anlegen : {false, true})
        for (const auto& [ort, eigens] : orte)
            if (const int fd = oeffne_ort(ort, anlegen && eigens); fd >= 0) {
                pfad = ort;
                return fd;
            }
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        pfad = frisch + QByteArray::number(n);
        if (::mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST)
            return -1;
        if (const int fd = oeffne_ort(pfad, false); fd >= 0)
            return fd;
    }
    return -1;
}

// The user's private lock for the folder `st` (-1: none), named by device and inode, so every name of
// the folder (a link, a bind mount) takes the same.
int oeffne_eigene_sperre(const struct stat& st, QByteArray& pfad) {
    const QByteArray name = "nmrl_sperre_" + QByteArray::number(static_cast<qulonglong>(st.st_dev)) + "_" +
                            QByteArray::number(static_cast<qulonglong>(st.st_ino));
    // The private locks' folder, opened (-1: none), found once, as every lock must find the same; again
    // once its name leads elsewhere (the last logout, /tmp cleaned) or in a child of another user.
    static struct {
        std::mutex schutz;
        int fd = -1;
        QByteArray pfad;
        struct stat st {};
        uid_t fuer = 0;
    } o;
    const std::lock_guard<std::mutex> halt(o.schutz);
    struct stat jetzt {};
    if (o.fd >= 0 && (o.fuer != eigener_benutzer() || ::stat(o.pfad.constData(), &jetzt) != 0 ||
                      jetzt.st_dev != o.st.st_dev || jetzt.st_ino != o.st.st_ino))
        ::close(std::exchange(o.fd, -1));
    // Twice: the folder found may be gone by the time the lock is made in it.
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (o.fd < 0) {
            o.fd = finde_eigenen_ordner(o.pfad);
            o.fuer = eigener_benutzer();
            if (o.fd < 0 || ::fstat(o.fd, &o.st) != 0)
                return -1;
        }
        const int fd =
            ::openat(o.fd, name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd >= 0)
            pfad = o.pfad + '/' + name;
        if (fd >= 0 || errno != ENOENT)
            return fd;
        ::close(std::exchange(o.fd, -1));
    }
    return -1;
}

void sage(const char* format, const QString& sperrdatei, const QString& folge) {
    std::fprintf(stderr, format, QFile::encodeName(QFileInfo(sperrdatei).absoluteFilePath()).constData(),
                 folge.toLocal8Bit().constData());
}

// An unfit lock file is said once, not at every save, until it serves again; process-wide, as stderr is.
void merke_untauglich(const QByteArray& pfad, bool ja, const QByteArray& eigene) {
    static std::mutex schutz;
    static std::set<QByteArray> gesagt;
    const std::lock_guard<std::mutex> halt(schutz);
    if (!ja)
        gesagt.erase(pfad);
    else if (gesagt.insert(pfad).second)
        sage("numarel: %s taugt nicht als Sperre (nicht die eigene Datei des Benutzers allein); %s.\n",
             QFile::decodeName(pfad),
             eigene.isEmpty() ? QStringLiteral("ohne Sperre wird nicht gespeichert")
                              : "die Sperre liegt stattdessen in " + QFile::decodeName(eigene));
}

}  // namespace

Speichersperre::Speichersperre(const QString& datei) {
    // The name's own folder first, the look along the user's links under its lock (also the save's
    // first look where the name is no link); where it leads elsewhere, that folder's instead, thrice.
    // In the system's spelling throughout: a key's save takes the lock, and it is read only when said.
    const QByteArray name = QFile::encodeName(datei);
    Verweisziel ziel{.pfad = name};
    for (int versuch = 0;; ++versuch) {
        const QByteArray ordner = ordner_von(ziel.pfad);
        nimm(ordner);
        ziel = ziel_hinter_eigenen_verweisen(name);
        if (ordner_von(ziel.pfad) == ordner || versuch == 2)
            break;
        lass_los();
    }
    if (gehalten() && ziel.da && !ziel.fremd && ziel.pfad == name) {
        timespec jetzt{};
        ::clock_gettime(CLOCK_REALTIME, &jetzt);
        merke_blick(name, ziel.st, jetzt);
    }
}

void Speichersperre::nimm(const QByteArray& ordner) {
    const QByteArray pfad = ordner % '/' % sperrdatei_name;  // in one piece: it is made per key
    QByteArray eigene;
    struct stat ordner_st {};
    const bool ordner_da = ::stat(ordner.constData(), &ordner_st) == 0;
    if (ordner_da)
        merke_ordnerblick(ordner, ordner_st);
    // The folder's lock file read-only (one without write permission serves) and close-on-exec (a program
    // started meanwhile holds no lock); never another's or one others may open: they could hold it.
    struct stat st {};
    fd_ordner_ = oeffne_eigene_datei(pfad, O_RDONLY | O_CREAT, st);
    if (fd_ordner_ >= 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::close(std::exchange(fd_ordner_, -1));
    // Unfit where something stands there, not where the folder is only read-only.
    const bool untauglich = fd_ordner_ < 0 && (st.st_mode != 0 || ::lstat(pfad.constData(), &st) == 0);
    // It stays while held only in the user's folder that no one else may write in, or a sticky one:
    // another's folder (the superuser's too) lets its owner remove anything.
    const bool bleibt = S_ISDIR(ordner_st.st_mode) && ordner_st.st_uid == eigener_benutzer() &&
                        ((ordner_st.st_mode & 022) == 0 || (ordner_st.st_mode & S_ISVTX) != 0);
    if (ordner_da && (fd_ordner_ < 0 || !bleibt))
        fd_eigen_ = oeffne_eigene_sperre(ordner_st, eigene);
    merke_untauglich(pfad, untauglich, eigene);  // empty where no private lock was had
    sperrdatei_ = fd_ordner_ >= 0 || eigene.isEmpty() ? pfad : eigene;
    // The private lock first, as every instance does; a file system without flock leaves that one out.
    for (int* fd : {&fd_eigen_, &fd_ordner_})
        if (*fd >= 0 && ::flock(*fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || errno == EINTR)
                return lass_los();
            ::close(std::exchange(*fd, -1));
        }
    grund_ = fd_ordner_ < 0 && fd_eigen_ < 0 ? Grund::keine_datei : Grund::keiner;
}

void Speichersperre::lass_los() {
    for (int* fd : {&fd_ordner_, &fd_eigen_})
        if (*fd >= 0)
            ::close(std::exchange(*fd, -1));
    grund_ = Grund::besetzt;
}

std::chrono::milliseconds Sperrwarten::nach_versuch(const Speichersperre& sperre, Uhr::time_point jetzt) {
    if (!sagen_ab_)
        sagen_ab_ = jetzt + sperre_gesagt_nach;
    if (jetzt >= *sagen_ab_) {
        sagen_ab_ = Uhr::time_point::max();
        sage("numarel: %s wird seit 5 s von einer anderen Instanz gehalten; %s.\n", sperre.sperrdatei(),
             "gespeichert wird, sobald sie frei ist");
    }
    return std::exchange(pause_, std::min(pause_ * 2, std::chrono::milliseconds{200}));
}

void sage_ohne_sperre(bool keine, const QString& sperrdatei, const QString& folge) {
    sage(keine ? "numarel: weder %s noch eine eigene Sperre des Benutzers ist zu haben; %s.\n"
               : "numarel: %s war bis zum Ende nicht zu haben; %s.\n",
         sperrdatei, folge);
}
