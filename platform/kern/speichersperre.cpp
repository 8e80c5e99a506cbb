#include "platform/kern/speichersperre.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStringBuilder>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>
#include <set>
#include <utility>

#include "platform/kern/ganze_datei.h"

namespace {

// The place opened where only the user can make, remove or rename entries in it; else -1, with
// errno EPERM where it is not such a folder.
int oeffne_ort(const QByteArray& pfad) {
    int fd = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_uid != eigener_benutzer() || (st.st_mode & 022) != 0)) {
        ::close(std::exchange(fd, -1));
        errno = EPERM;
    }
    return fd;
}

// Whether a place that could not be opened is passed over: where nothing stands or something not
// the user's alone, not where descriptors or memory ran out, which would pass over every place and
// make new ones without end.
bool uebergangen() {
    return errno == EPERM || errno == EACCES || errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
}

// The private locks' folder: /tmp/nmrl-<uid>, or where another took that, the lowest of the user's
// fresh ones beside it that stands, else the lowest that can be made. Only the user's own windows make
// them, and in /tmp (sticky) nobody else removes them, so every process of the user on the machine
// finds the same, whatever its environment.
int finde_eigenen_ordner(QByteArray& pfad) {
    const QByteArray erster = "/tmp/nmrl-" + QByteArray::number(eigener_benutzer());
    const QByteArray frisch = erster + ".";
    // Place 0 is the first folder, place n the fresh one n.
    const auto ort = [&](int n) { return n == 0 ? erster : frisch + QByteArray::number(n); };
    std::set<int> stehende{0};  // with the user's fresh folders now
    for (const QString& name : namen_im_ordner(QStringLiteral("/tmp")))
        if (const int n = nummer_im_namen(name, QString::fromLatin1(frisch.mid(5)), QString()))
            stehende.insert(n);
    for (const int n : stehende) {
        pfad = ort(n);
        if (const int fd = oeffne_ort(pfad); fd >= 0 || !uebergangen())
            return fd;
    }
    for (int n = 0; n < std::numeric_limits<int>::max(); ++n) {
        pfad = ort(n);
        if (::mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST)
            return -1;
        if (const int fd = oeffne_ort(pfad); fd >= 0 || !uebergangen())
            return fd;
    }
    return -1;
}

// The user's private lock for the folder `st` (-1: none), named by device and inode, so every name of
// the folder (a link, a bind mount) takes the same. Looked for where a place is found, not kept:
// every lock must find the folder under its name now, which /tmp's cleaning may have made anew.
int oeffne_eigene_sperre(const struct stat& st, QByteArray& pfad) {
    const QByteArray name = "nmrl_sperre_" + QByteArray::number(qulonglong(st.st_dev)) + "_" +
                            QByteArray::number(qulonglong(st.st_ino));
    // Twice: the folder found may be gone by the time the lock is made in it.
    for (int versuch = 0; versuch < 2; ++versuch) {
        QByteArray ort;
        const Geoeffnet ordner{finde_eigenen_ordner(ort)};
        if (ordner.fd < 0)
            return -1;
        const int fd = ::openat(ordner.fd, name.constData(),
                                O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd >= 0)
            pfad = ort + '/' + name;
        if (fd >= 0 || errno != ENOENT)
            return fd;
    }
    return -1;
}

// The name at `platz` in the user's row of lock files, which begins with sperrdatei_name (place 0)
// and goes on as the row of names every file taken by another passes over (ganze_datei.h).
QByteArray name_in_reihe(long long platz, const QByteArray& eigene) {
    return platz == 0 ? QByteArray(sperrdatei_name)
                      : QFile::encodeName(
                            name_in_reihe(QFile::decodeName(eigene), QString(), static_cast<int>(platz)));
}
// The place of `name` in the row, as the row spells it, so that one file has one place; -1 where it
// is not in the row.
long long platz_in_reihe(const QString& name, const QString& eigene) {
    if (name == QLatin1String(sperrdatei_name))
        return 0;
    const int n = nummer_in_reihe(name, eigene, QString());
    return n > 0 ? n : -1;
}

// The places of the row that `ordner` holds a name at, whoever's, in order; empty where it cannot
// be read (a folder that may be written but not read), which lists not even "." and "..".
std::set<long long> belegte_plaetze(const QByteArray& ordner, const QByteArray& eigene, bool& gelesen) {
    std::set<long long> belegt;
    const QStringList namen = namen_im_ordner(QFile::decodeName(ordner));
    gelesen = !namen.isEmpty();
    const QString eigene_reihe = QFile::decodeName(eigene);
    for (const QString& name : namen)
        if (const long long platz = platz_in_reihe(name, eigene_reihe); platz >= 0)
            belegt.insert(platz);
    return belegt;
}

// Whether the user's file `st` describes serves as a lock: none but the user may open it.
bool taugt(const struct stat& st) {
    return (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}
// The user's lock file at `pfad`, open read-only (one without write permission serves) and
// close-on-exec (a program started meanwhile holds no lock); -1 for another's, one others may open
// (they could hold it), anything else there, or nothing (`st` then all zero).
int oeffne_sperrdatei(const QByteArray& pfad, int art, struct stat& st) {
    int fd = oeffne_eigene_datei(pfad, O_RDONLY | art, st);
    if (fd >= 0 && !taugt(st)) {
        ::close(std::exchange(fd, -1));
        errno = EPERM;
    }
    return fd;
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

// The lock files every place of the process keeps open between its tries. Beyond these, a place is
// closed as it is let go and found anew at its next try: a process saving in a thousand folders
// (a test's) would use up a user's descriptors, often 1024, where the program saves in a few.
constexpr int hoechstens_behalten = 64;
std::atomic<int> behaltene_dateien{0};
// A child of fork starts with none of its parent's writers (Schreiberregister), so with none of their
// places: their files, which nothing in the child lets go, count no more, else each place of the child's
// own would be closed at every let-go and found anew at every save.
[[maybe_unused]] const int nach_fork_gezaehlt =
    ::pthread_atfork(nullptr, nullptr, [] { behaltene_dateien = 0; });

}  // namespace

Speichersperre::Speichersperre(const QString& datei, Sperrplatz& platz) : platz_(platz) {
    // The name's own folder first, the look along the user's links under its lock (also the save's
    // first look where the name is no link); where it leads elsewhere, that folder's instead, thrice.
    // In the system's spelling throughout: a key's save takes the lock, and it is read only when said.
    const QByteArray name = platz_.kodiert(datei);
    Verweisziel ziel{.pfad = name};
    for (int versuch = 0;; ++versuch) {
        const QByteArray genommen_fuer = ziel.pfad;
        const QByteArray ordner = ordner_von(genommen_fuer);
        nimm(ordner);
        ziel = ziel_hinter_eigenen_verweisen(name);
        // A name no link led elsewhere lies in the folder taken for it: no second look at its text.
        if (ziel.pfad == genommen_fuer || ordner_von(ziel.pfad) == ordner || versuch == 2)
            break;
        platz_.lass_los();
        grund_ = Grund::besetzt;
    }
    if (gehalten() && ziel.da && !ziel.fremd && ziel.pfad == name) {
        timespec jetzt{};
        ::clock_gettime(CLOCK_REALTIME, &jetzt);
        merke_blick(name, ziel.st, jetzt);
    }
}

void Speichersperre::nimm(const QByteArray& ordner) {
    struct stat ordner_st {};
    const bool ordner_da = ::stat(ordner.constData(), &ordner_st) == 0;
    if (ordner_da)
        merke_ordnerblick(ordner, ordner_st);
    if (!platz_.haelt(ordner, ordner_st))
        platz_.finde(ordner, ordner_st, ordner_da);
    // Held still where the place's owner kept it from the last try; else each in the place's order,
    // all together or none (let go as a whole where one is busy).
    auto& dateien = platz_.dateien_;
    if (!std::exchange(platz_.gehalten_, true))
        for (auto d = dateien.begin(); d != dateien.end();) {
            if (::flock(d->fd, LOCK_EX | LOCK_NB) == 0) {
                ++d;
                continue;
            }
            if (errno == EWOULDBLOCK || errno == EINTR)
                return platz_.lass_los();
            // A file system without flock leaves that one out.
            ::close(d->fd);
            d = dateien.erase(d);
            --behaltene_dateien;
        }
    platz_.gehalten_ = !dateien.empty();
    grund_ = platz_.gehalten_ ? Grund::keiner : Grund::keine_datei;
}

const QByteArray& Sperrplatz::kodiert(const QString& datei) {
    if (datei != datei_) {
        datei_ = datei;
        datei_kodiert_ = QFile::encodeName(datei);
    }
    return datei_kodiert_;
}

bool Sperrplatz::haelt(const QByteArray& ordner, const struct stat& ordner_st) const {
    if (dateien_.empty() || ordner != ordner_ || fuer_ != eigener_benutzer() ||
        !dieselbe_datei(ordner_st, ordner_st_) || ordner_st.st_uid != ordner_st_.st_uid ||
        ordner_st.st_mode != ordner_st_.st_mode)
        return false;
    // The name's look is the descriptor's file's, as long as it leads there: one look for each.
    return std::all_of(dateien_.begin(), dateien_.end(), [&](const Datei& d) {
        struct stat name {};
        return ::lstat(d.pfad.constData(), &name) == 0 && dieselbe_datei(name, d.st) && name.st_nlink > 0 &&
               ist_eigen(name) && taugt(name);
    });
}

void Sperrplatz::finde(const QByteArray& ordner, const struct stat& ordner_st, bool ordner_da) {
    lass_los(true);
    const QByteArray pfad = ordner % '/' % sperrdatei_name;
    const bool eigener_ordner = S_ISDIR(ordner_st.st_mode) && ordner_st.st_uid == eigener_benutzer();
    // Where only the user makes names, the one name serves while it is fit: no look at the folder.
    sperrdatei_ = pfad;
    struct stat st {};
    if (eigener_ordner && (ordner_st.st_mode & 022) == 0)
        if (const int fd = oeffne_sperrdatei(pfad, O_CREAT, st); fd >= 0)
            dateien_.push_back(Datei{fd, pfad, st});
    if (ordner_da && dateien_.empty())
        nimm_reihe(ordner);
    // It stays while held only in the user's folder that no one else may write in, or a sticky one:
    // another's folder (the superuser's too) lets its owner remove anything.
    const bool bleibt =
        eigener_ordner && ((ordner_st.st_mode & 022) == 0 || (ordner_st.st_mode & S_ISVTX) != 0);
    const bool im_ordner = !dateien_.empty();
    QByteArray eigene;
    if (ordner_da && (!im_ordner || !bleibt))
        if (const int fd = oeffne_eigene_sperre(ordner_st, eigene); fd >= 0) {
            st = {};  // where it cannot be looked at, the next try finds the place anew
            ::fstat(fd, &st);
            dateien_.insert(dateien_.begin(), Datei{fd, eigene, st});
        }
    if (!im_ordner && !eigene.isEmpty())
        sperrdatei_ = eigene;
    // Unfit where it is not taken and something else stands there: not where the folder is only
    // read-only, nor where it serves in a folder whose names cannot be read, where no row is taken.
    const bool genommen = im_ordner && sperrdatei_ == pfad;
    const bool untauglich =
        !genommen && ::lstat(pfad.constData(), &st) == 0 && Geoeffnet{oeffne_sperrdatei(pfad, 0, st)}.fd < 0;
    // Said where another of the row serves instead, or the private lock, or none.
    merke_untauglich(pfad, untauglich, sperrdatei_ != pfad ? sperrdatei_ : QByteArray());
    behaltene_dateien += static_cast<int>(dateien_.size());
    ordner_ = ordner;
    ordner_st_ = ordner_st;
    fuer_ = eigener_benutzer();
}

void Sperrplatz::nimm_reihe(const QByteArray& ordner) {
    const QByteArray eigene = QByteArray(sperrdatei_name) + '_' + QByteArray::number(eigener_benutzer());
    // Until the folder's look finds a file of the user's in the row: where none stands, one is made at
    // the first free place, and looked for again with any that another window made meanwhile.
    for (;;) {
        bool gelesen = false;
        const std::set<long long> belegt = belegte_plaetze(ordner, eigene, gelesen);
        // Only this program makes the row beyond its first name: one of the user's there that does not
        // serve tells a file system that keeps no permissions, where a file made anew would not either.
        bool neu_dient_nicht = false;
        for (const long long platz : belegt) {
            struct stat st {};
            const QByteArray datei = ordner + '/' + name_in_reihe(platz, eigene);
            if (const int fd = oeffne_sperrdatei(datei, 0, st); fd >= 0) {
                if (dateien_.empty())
                    sperrdatei_ = datei;
                dateien_.push_back(Datei{fd, datei, st});
            } else {
                neu_dient_nicht = neu_dient_nicht || (platz > 0 && st.st_mode != 0 && ist_eigen(st));
            }
        }
        if (!dateien_.empty() || !gelesen || neu_dient_nicht)
            return;
        long long frei = 0;
        while (belegt.contains(frei)) ++frei;
        struct stat st {};
        const int fd = oeffne_sperrdatei(ordner + '/' + name_in_reihe(frei, eigene), O_CREAT | O_EXCL, st);
        if (fd >= 0)
            ::close(fd);
        else if (errno != EEXIST)
            return;
    }
}

void Sperrplatz::lass_los(bool schliessen) {
    if (std::exchange(gehalten_, false))
        for (const Datei& d : dateien_) ::flock(d.fd, LOCK_UN);
    if (!schliessen && behaltene_dateien.load() <= hoechstens_behalten)
        return;
    behaltene_dateien -= static_cast<int>(dateien_.size());
    for (const Datei& d : dateien_) ::close(d.fd);
    dateien_.clear();
}

std::chrono::milliseconds Sperrwarten::nach_versuch(const Speichersperre& sperre, Uhr::time_point jetzt) {
    const bool keine = sperre.grund() == Speichersperre::Grund::keine_datei;
    if (!sagen_ab_)
        sagen_ab_ = keine ? jetzt : jetzt + sperre_gesagt_nach;
    if (jetzt >= *sagen_ab_) {
        sagen_ab_ = Uhr::time_point::max();
        if (keine)
            sage_ohne_sperre(true, sperre.sperrdatei(), "gespeichert wird, sobald eine zu haben ist");
        else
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
