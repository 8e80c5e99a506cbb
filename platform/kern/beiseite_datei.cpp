#include "platform/kern/beiseite_datei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <map>
#include <set>
#include <thread>

#include "platform/kern/eigene_dateien.h"

namespace {

// Far more than anyone keeps; a folder where all are taken gets no more.
constexpr int meiste_beiseite_namen = 1000;

QString endung_von(const QFileInfo& info) {
    return info.suffix().isEmpty() ? QString() : "." + info.suffix();
}

// The names of the row of `pfad`: 1 is `pfad` itself, then "name_2.ext", "name_3.ext" ...
QString beiseite_name(const QString& pfad, int nummer) {
    return nummer <= 1 ? pfad : mit_zusatz(pfad, QStringLiteral("_%1").arg(nummer));
}

QString privater_name(const QString& pfad, int nummer) {  // of a copy while it is taken in
    return beiseite_name(mit_zusatz(pfad, QStringLiteral("_genommen"), QStringLiteral(".")), nummer);
}

// The number of `name` in the row of `pfad`'s name; 0 where it is none of it.
int nummer_in_reihe(const QString& name, const QString& pfad) {
    const QFileInfo info(pfad);
    if (name == info.fileName())
        return 1;
    const int n = nummer_im_namen(name, info.completeBaseName() + "_", endung_von(info));
    return n >= 2 && n <= meiste_beiseite_namen ? n : 0;
}

// The names of the folder in the row of `pfad` and in that of its private copies, by number.
struct Reihen {
    std::map<int, QString> beiseite;
    std::map<int, QString> privat;
};
Reihen reihen_von(const QString& pfad) {
    Reihen reihen;
    const QString privat = privater_name(pfad, 1);
    for (const QString& name : namen_im_ordner(QFileInfo(pfad).path())) {
        if (const int n = nummer_in_reihe(name, pfad))
            reihen.beiseite[n] = beiseite_name(pfad, n);
        else if (const int p = nummer_in_reihe(name, privat))
            reihen.privat[p] = beiseite_name(privat, p);
    }
    return reihen;
}

bool ist_eigene_datei(const QString& pfad) {  // of one link: the only kind kept beside or taken in
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode) && ist_eigen(st) &&
           st.st_nlink == 1;
}

// False where another holds the file past 5 s (stopped in the middle); no flock holds nobody off.
bool sperre_datei(int fd) {
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds{5};
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL;
        if (std::chrono::steady_clock::now() >= bis)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
    return true;
}

// The user's own file at `name` of one link, opened as `art` and locked; -1 for anything else.
int oeffne_eigene_gesperrt(const QByteArray& name, int art, struct stat& st) {
    const int fd = oeffne_eigene_datei(name, art, st);
    if (fd >= 0 && st.st_nlink == 1 && sperre_datei(fd))
        return fd;
    if (fd >= 0) {
        ::close(fd);
        errno = EPERM;
    }
    return -1;
}

constexpr Speicherergebnis anderes{false, true, EPERM};  // a name of the row that will not do

// Appends `bytes` to the user's own file at `name`, made where the name is free; opened again where a
// take-in moved it away between the open and the lock.
Speicherergebnis haenge_an(const QByteArray& name, const QByteArray& bytes) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        struct stat st {};
        const int fd = oeffne_eigene_gesperrt(name, O_WRONLY | O_APPEND | O_CREAT, st);
        if (fd < 0) {
            const int fehler = errno;  // opened and refused, or something there that cannot be opened
            return st.st_mode != 0 || ::lstat(name.constData(), &st) == 0
                       ? anderes
                       : Speicherergebnis{false, false, fehler};
        }
        struct stat jetzt {};
        if (::lstat(name.constData(), &jetzt) != 0 || jetzt.st_dev != st.st_dev ||
            jetzt.st_ino != st.st_ino) {
            ::close(fd);
            continue;
        }
        if ((st.st_mode & 07777) != 0600)  // an earlier version's was open to all
            (void)::fchmod(fd, 0600);
        const bool geschrieben = schreibe_alles(fd, bytes) && ::fsync(fd) == 0;
        const int fehler = geschrieben ? 0 : errno != 0 ? errno : EIO;
        if (::close(fd) != 0 && geschrieben)
            return {false, false, errno};
        return geschrieben ? Speicherergebnis{true, false, 0} : Speicherergebnis{false, false, fehler};
    }
    return {false, false, EAGAIN};
}

// `versuch` at each name of the row in turn, until one finds no other's or taken name.
template <class Versuch>
Speicherergebnis in_der_reihe(const QString& pfad, QString& genommen, Versuch versuch) {
    Speicherergebnis ergebnis = anderes;
    for (int nummer = 1; nummer <= meiste_beiseite_namen; ++nummer) {
        genommen = beiseite_name(pfad, nummer);
        ergebnis = versuch(genommen);
        if (ergebnis.gespeichert || (ergebnis.fehler != EEXIST && !ergebnis.fremd))
            return ergebnis;
    }
    return ergebnis;
}

}  // namespace

QString mit_zusatz(const QString& pfad, const QString& zusatz, const QString& vorne) {
    const QFileInfo info(pfad);
    const QString name = vorne + info.completeBaseName() + zusatz + endung_von(info);
    return pfad.contains('/') ? info.path() + "/" + name : name;
}

QString haenge_beiseite_an(const QString& pfad, const QByteArray& bytes) {
    QString name;
    if (!in_der_reihe(pfad, name, [&](const QString& n) {
             return haenge_an(QFile::encodeName(n), bytes);
         }).gespeichert)
        return {};
    if (name != pfad)
        std::fprintf(
            stderr,
            "Numarel: %s ist keine eigene Datei des Benutzers; was beiseite gelegt wird, steht in %s.\n",
            qUtf8Printable(pfad), qUtf8Printable(QFileInfo(name).fileName()));
    return name;
}

QString lege_zum_ende_beiseite(const QString& pfad, const QByteArray& bytes) {
    const QString genommen = haenge_beiseite_an(pfad, bytes);
    if (genommen.isEmpty())
        std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n", qUtf8Printable(pfad));
    return genommen;
}

Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen) {
    return in_der_reihe(pfad, genommen, [&](const QString& n) { return lege_datei_an(n, bytes); });
}

QStringList eigene_beiseite_dateien(const QString& pfad) {
    QStringList eigene;
    for (const auto& [nummer, name] : reihen_von(pfad).beiseite)
        if (ist_eigene_datei(name))
            eigene.push_back(name);
    return eigene;
}

bool liegt_beiseite(const QString& pfad) {
    const Reihen reihen = reihen_von(pfad);
    for (const auto* reihe : {&reihen.privat, &reihen.beiseite})
        for (const auto& [nummer, name] : *reihe)
            if (ist_eigene_datei(name))
                return true;
    return false;
}

std::vector<QByteArray> schneide_vor(const QByteArray& text, const std::vector<QByteArray>& anfaenge) {
    std::set<qsizetype> schnitte;
    for (const QByteArray& anfang : anfaenge)
        for (qsizetype bei = text.indexOf(anfang); bei >= 0; bei = text.indexOf(anfang, bei + 1))
            schnitte.insert(bei);
    std::vector<QByteArray> teile;
    qsizetype von = 0;
    for (const qsizetype bei : schnitte) {
        teile.push_back(text.mid(von, bei - von));
        von = bei;
    }
    teile.push_back(text.mid(von));
    return teile;
}

BeiseiteAufnahme::BeiseiteAufnahme(const QString& pfad) : pfad_(pfad) {
    Reihen reihen = reihen_von(pfad);
    // After the copies left before, each under the next free private name: in the order kept.
    int naechste = reihen.privat.empty() ? 1 : reihen.privat.rbegin()->first + 1;
    const Geoeffnet ordner{
        ::open(QFile::encodeName(QFileInfo(pfad).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (const auto& [nummer, name] : reihen.beiseite) {
        if (ordner.fd < 0 || !ist_eigene_datei(name))
            continue;
        const QByteArray alt = QFile::encodeName(QFileInfo(name).fileName());
        for (; naechste <= meiste_beiseite_namen; ++naechste) {
            const QString privat = privater_name(pfad, naechste);
            if (benenne(ordner.fd, alt, QFile::encodeName(QFileInfo(privat).fileName()), false)) {
                reihen.privat[naechste++] = privat;
                break;
            }
            if (errno != EEXIST)
                break;
        }
    }
    for (const auto& [nummer, privat] : reihen.privat) {
        // Held while read: an append that opened it before the move is done first, or appends anew.
        struct stat st {};
        QByteArray bytes;
        const Geoeffnet offen{oeffne_eigene_gesperrt(QFile::encodeName(privat), O_RDONLY, st)};
        if (offen.fd >= 0 && lies_alles(offen.fd, st, bytes)) {
            texte_.push_back(std::move(bytes));
            gelesen_.push_back(privat);
        }
    }
}

QString BeiseiteAufnahme::erledigt(const QByteArray& unlesbar) {
    QString genommen;
    if (!unlesbar.isEmpty()) {
        genommen = haenge_beiseite_an(mit_zusatz(pfad_, QStringLiteral("_unlesbar")), unlesbar);
        std::fprintf(stderr,
                     "Numarel: In %s war nicht alles zu lesen; das Lesbare ist übernommen, der Rest %s.\n",
                     qUtf8Printable(QFileInfo(pfad_).fileName()),
                     genommen.isEmpty() ? "konnte nicht aufgehoben werden"
                                        : qUtf8Printable("steht in " + QFileInfo(genommen).fileName()));
    }
    for (const QString& privat : gelesen_) QFile::remove(privat);
    gelesen_.clear();
    return genommen;
}
