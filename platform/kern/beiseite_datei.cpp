#include "platform/kern/beiseite_datei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <thread>

#include "platform/kern/eigene_dateien.h"

namespace {

// The row's last number only where an int ends: far beyond any folder's names.
constexpr int letzte_nummer = std::numeric_limits<int>::max();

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

QString quittung_von(const QString& pfad) {  // the first name of the receipts' row
    return mit_zusatz(pfad, QStringLiteral("_quittung"), QStringLiteral("."));
}

// The bytes of the user's own file at `name`; none where it is no such file or cannot be read.
QByteArray lies_eigene(const QString& name) {
    struct stat st {};
    QByteArray bytes;
    const Geoeffnet offen{oeffne_eigene_datei(QFile::encodeName(name), O_RDONLY, st)};
    if (offen.fd >= 0)
        (void)lies_alles(offen.fd, st, bytes);
    return bytes;
}

// The number of `name` in the row of the file `info`: 1 for its own name, n for "name_n.ext"; 0 for
// no name of the row.
int nummer_in_reihe(const QFileInfo& info, const QString& name) {
    return name == info.fileName() ? 1
                                   : nummer_im_namen(name, info.completeBaseName() + "_", endung_von(info));
}

// The names of the folder in the row of `pfad`, by number.
std::map<int, QString> reihe_von(const QString& pfad) {
    const QFileInfo info(pfad);
    std::map<int, QString> reihe;
    for (const QString& name : namen_im_ordner(info.path()))
        if (const int n = nummer_in_reihe(info, name); n == 1 ? name == info.fileName() : n >= 2)
            reihe[n] = beiseite_name(pfad, n);
    return reihe;
}

// The user's own regular files of one link in the row of `pfad`: the only kind kept beside or taken in.
std::map<int, QString> eigene_reihe(const QString& pfad) {
    std::map<int, QString> eigene;
    for (const auto& [nummer, name] : reihe_von(pfad)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISREG(st.st_mode) && ist_eigen(st) &&
            st.st_nlink == 1)
            eigene[nummer] = name;
    }
    return eigene;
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
    if (fd < 0 || (st.st_nlink == 1 && sperre_datei(fd)))
        return fd;
    ::close(fd);
    errno = EPERM;
    return -1;
}

// Appends `bytes` to the user's own file at `pfad`, made where the name is free; opened again where a
// take-in moved it away between the open and the lock.
Speicherergebnis haenge_an(const QString& pfad, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(pfad);
    for (int versuch = 0; versuch < 100; ++versuch) {
        struct stat st {};
        const int fd = oeffne_eigene_gesperrt(name, O_WRONLY | O_APPEND | O_CREAT, st);
        if (fd < 0) {
            const int fehler = errno;  // opened and refused, or something there that cannot be opened
            const bool da = st.st_mode != 0 || ::lstat(name.constData(), &st) == 0;
            return da ? Speicherergebnis{false, true, EPERM} : Speicherergebnis{false, false, fehler};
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
        const int fehler = errno != 0 ? errno : EIO;
        if (::close(fd) == 0 && geschrieben)
            return {true, false, 0};
        return {false, false, geschrieben ? errno : fehler};
    }
    return {false, false, EAGAIN};
}

// `versuch` with `bytes` at each name of the row in turn, until one finds no other's or taken name.
Speicherergebnis in_der_reihe(const QString& pfad, const QByteArray& bytes, QString& genommen,
                              Speicherergebnis (*versuch)(const QString&, const QByteArray&)) {
    for (int nummer = 1;; ++nummer) {
        genommen = beiseite_name(pfad, nummer);
        const Speicherergebnis ergebnis = versuch(genommen, bytes);
        if (ergebnis.gespeichert || (ergebnis.fehler != EEXIST && !ergebnis.fremd) || nummer == letzte_nummer)
            return ergebnis;
    }
}

QString haenge_beiseite_an(const QString& pfad, const QByteArray& bytes) {
    QString name;
    if (!in_der_reihe(pfad, bytes, name, &haenge_an).gespeichert)
        return {};
    if (name != pfad)
        std::fprintf(
            stderr,
            "Numarel: %s ist keine eigene Datei des Benutzers; was beiseite gelegt wird, steht in %s.\n",
            qUtf8Printable(pfad), qUtf8Printable(QFileInfo(name).fileName()));
    return name;
}

}  // namespace

QByteArray abdruck(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

long long beiseite_zeit() {
    struct timespec jetzt {};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    return static_cast<long long>(jetzt.tv_sec) * 1'000'000'000 + jetzt.tv_nsec;
}

QString mit_zusatz(const QString& pfad, const QString& zusatz, const QString& vorne) {
    // Every save of a key asks for the same few names, and taking a path apart costs more than the
    // key's edit of the file: each thread keeps the names it built last. The name depends on the
    // three strings alone, never on the disk.
    struct Gebaut {
        QString pfad, zusatz, vorne, name;
    };
    thread_local std::array<Gebaut, 4> zuletzt;
    thread_local std::size_t naechster = 0;
    for (const Gebaut& g : zuletzt)
        if (g.pfad == pfad && g.zusatz == zusatz && g.vorne == vorne && !g.name.isNull())
            return g.name;
    const QFileInfo info(pfad);
    const QString name = vorne + info.completeBaseName() + zusatz + endung_von(info);
    const QString ergebnis = pfad.contains('/') ? info.path() + "/" + name : name;
    zuletzt[naechster] = {pfad, zusatz, vorne, ergebnis};
    naechster = (naechster + 1) % zuletzt.size();
    return ergebnis;
}

QString lege_zum_ende_beiseite(const QString& pfad, const QByteArray& bytes) {
    const QString genommen = haenge_beiseite_an(pfad, bytes);
    if (genommen.isEmpty())
        std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n", qUtf8Printable(pfad));
    return genommen;
}

Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen) {
    return in_der_reihe(pfad, bytes, genommen, &lege_datei_an);
}

QStringList eigene_beiseite_dateien(const QString& pfad) {
    QStringList eigene;
    for (const auto& [nummer, name] : eigene_reihe(pfad)) eigene.push_back(name);
    return eigene;
}

bool liegt_beiseite(const QString& pfad) {
    // A receipt alone is left by a take-in killed once its copies were gone: the next one removes it.
    return !eigene_beiseite_dateien(privater_name(pfad, 1)).isEmpty() ||
           !eigene_beiseite_dateien(pfad).isEmpty() || !eigene_beiseite_dateien(quittung_von(pfad)).isEmpty();
}

BeiseiteAufnahme::BeiseiteAufnahme(const QString& pfad, const QString& datei, bool aufnehmen)
    : pfad_(pfad), datei_(datei), aufnehmen_(aufnehmen) {
    if (!aufnehmen)
        return;
    // Another's names in the private row are passed over, never counted: only the own copies are read.
    std::map<int, QString> kopien = eigene_reihe(privater_name(pfad, 1));
    // After the copies left before, and those a receipt names, each under the next free private name: a
    // receipt's copy gone with its save must not be confused with a new one.
    int naechste = kopien.empty() ? 1 : kopien.rbegin()->first + 1;
    // A receipt for the bytes `datei` holds now: its save was done, its copies are in.
    QStringList schon_drin;
    const QByteArray jetzt = abdruck(lies_datei(datei).bytes);
    const QFileInfo privat_info(privater_name(pfad, 1));
    for (const QString& quittung : eigene_beiseite_dateien(quittung_von(pfad))) {
        quittungen_.push_back(quittung);
        const QList<QByteArray> zeilen = lies_eigene(quittung).split('\n');
        const bool gilt = zeilen[0].split(' ').contains(jetzt);
        for (const QByteArray& name : zeilen.mid(1)) {
            const QString kopie = QFile::decodeName(name);
            const int n = nummer_in_reihe(privat_info, kopie);
            naechste = std::max(naechste, n == letzte_nummer ? n : n + 1);
            if (gilt && !name.isEmpty())
                schon_drin.push_back(privat_info.dir().filePath(kopie));
        }
    }
    const Geoeffnet ordner{
        ::open(QFile::encodeName(QFileInfo(pfad).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (const QString& name : ordner.fd >= 0 ? eigene_beiseite_dateien(pfad) : QStringList()) {
        const QByteArray alt = QFile::encodeName(QFileInfo(name).fileName());
        for (; naechste < letzte_nummer; ++naechste) {
            const QString privat = privater_name(pfad, naechste);
            if (benenne(ordner.fd, alt, QFile::encodeName(QFileInfo(privat).fileName()), false)) {
                kopien[naechste++] = privat;
                break;
            }
            if (errno != EEXIST)
                break;
        }
    }
    for (const auto& [nummer, privat] : kopien) {
        // Held while read: an append that opened it before the move is done first, or appends anew.
        struct stat st {};
        QByteArray bytes;
        const Geoeffnet offen{oeffne_eigene_gesperrt(QFile::encodeName(privat), O_RDONLY, st)};
        if (offen.fd >= 0 && lies_alles(offen.fd, st, bytes)) {
            texte_.push_back({std::move(bytes), schon_drin.contains(privat)});
            gelesen_.push_back(privat);
        }
    }
}

void BeiseiteAufnahme::vor_dem_speichern(const std::function<QByteArray()>& gespeichert) {
    if (!aufnehmen_) {
        struct stat st {};
        if (::lstat(QFile::encodeName(quittung_von(pfad_)).constData(), &st) != 0)
            return;
        const QByteArray jetzt = abdruck(lies_datei(datei_).bytes);
        for (const QString& quittung : eigene_beiseite_dateien(quittung_von(pfad_))) {
            const QByteArray text = lies_eigene(quittung);
            const qsizetype ende = text.indexOf('\n');
            // Both, replaced whole: a kill before the save finds the one, after it the other.
            if (text.left(ende).split(' ').contains(jetzt))
                (void)ersetze_datei_mit_ergebnis(quittung,
                                                 jetzt + " " + abdruck(gespeichert()) + text.mid(ende));
        }
        return;
    }
    QByteArray text = abdruck(gespeichert()) + "\n";
    for (const QString& kopie : gelesen_) text += QFile::encodeName(QFileInfo(kopie).fileName()) + "\n";
    QString quittung;
    // Where none can be written the take-in goes on: only a kill in its save could then take it in twice.
    if (!gelesen_.isEmpty() && lege_beiseite_an(quittung_von(pfad_), text, quittung).gespeichert)
        quittungen_.push_back(quittung);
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
    for (const QString& quittung : quittungen_) QFile::remove(quittung);
    return genommen;
}
