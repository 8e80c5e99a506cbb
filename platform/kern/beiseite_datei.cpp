#include "platform/kern/beiseite_datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <thread>

#include "platform/kern/eigene_dateien.h"

namespace {

using Uhr = std::chrono::steady_clock;

// `pfad` with `vorne` before its name and `zusatz` between its name and its extension.
QString mit_zusatz(const QString& pfad, const QString& vorne, const QString& zusatz) {
    const QFileInfo info(pfad);
    const QString name = vorne + info.completeBaseName() + zusatz +
                         (info.suffix().isEmpty() ? QString() : "." + info.suffix());
    return pfad.contains('/') ? info.path() + "/" + name : name;
}

// The number of `name` in the row of `pfad`'s name (beiseite_name); 0 where it is none of it.
int nummer_in_reihe(const QString& name, const QString& pfad) {
    const QFileInfo info(pfad);
    const QString endung = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    const QString anfang = info.completeBaseName();
    if (name == anfang + endung)
        return 1;
    if (!name.startsWith(anfang + "_") || !name.endsWith(endung))
        return 0;
    const QString zahl = name.mid(anfang.size() + 1, name.size() - anfang.size() - 1 - endung.size());
    bool gut = false;
    const int n = zahl.toInt(&gut);
    return gut && n >= 2 && n <= meiste_beiseite_namen && zahl == QString::number(n) ? n : 0;
}

// The names of the folder of `pfad` in its row and in the row of its private copies, by number.
struct Reihen {
    std::map<int, QString> beiseite;
    std::map<int, QString> privat;
};
Reihen reihen_von(const QString& pfad) {
    Reihen reihen;
    const QString ordner = QFileInfo(pfad).path();
    DIR* d = ::opendir(QFile::encodeName(ordner).constData());
    if (d == nullptr)
        return reihen;
    const QString privat = BeiseiteAufnahme::privater_name(pfad, 1);
    while (const dirent* e = ::readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        if (const int n = nummer_in_reihe(name, pfad))
            reihen.beiseite[n] = beiseite_name(pfad, n);
        else if (const int p = nummer_in_reihe(name, privat))
            reihen.privat[p] = beiseite_name(privat, p);
    }
    ::closedir(d);
    return reihen;
}

// The user's own regular file of one link: the only kind kept beside or taken in.
bool ist_eigene_datei(const struct stat& st) {
    return S_ISREG(st.st_mode) && ist_eigen(st) && st.st_nlink == 1;
}

bool ist_eigene_datei(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && ist_eigene_datei(st);
}

// An append and a take-in of one file exclude each other; false where the other one holds it
// past `warten` (a process stopped in the middle). A file system without flock holds nobody off.
bool sperre_datei(int fd, std::chrono::milliseconds warten) {
    const auto bis = Uhr::now() + warten;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL;
        if (Uhr::now() >= bis)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
}

// An append holds a file only for its write and sync: longer means it stopped.
constexpr std::chrono::milliseconds anhang_wartet{5000};

enum class Anhang { geschrieben, anderes, fehler };

// Appends `bytes` to the user's own file at `name`, made where the name is free; `anderes` where it
// holds anything else.
Anhang haenge_an(const QByteArray& name, const QByteArray& bytes, int& fehler) {
    // A take-in that moves the file away between the open and the lock leaves the name free or a new
    // file there: opened again.
    for (int versuch = 0; versuch < 100; ++versuch) {
        const int fd =
            ::open(name.constData(),
                   O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0) {
            fehler = errno;
            struct stat st {};
            return ::lstat(name.constData(), &st) == 0 ? Anhang::anderes : Anhang::fehler;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !ist_eigene_datei(st) || !sperre_datei(fd, anhang_wartet)) {
            ::close(fd);
            return Anhang::anderes;
        }
        struct stat jetzt {};
        if (::lstat(name.constData(), &jetzt) != 0 || jetzt.st_dev != st.st_dev ||
            jetzt.st_ino != st.st_ino) {
            ::close(fd);
            continue;
        }
        // A file an earlier version kept beside was open to all.
        if ((st.st_mode & 07777) != 0600)
            (void)::fchmod(fd, 0600);
        bool gut = schreibe_alles(fd, bytes) && ::fsync(fd) == 0;
        fehler = errno;
        gut = ::close(fd) == 0 && gut;
        if (!gut && fehler == 0)
            fehler = errno != 0 ? errno : EIO;
        return gut ? Anhang::geschrieben : Anhang::fehler;
    }
    fehler = EAGAIN;
    return Anhang::fehler;
}

void sage_anderen_namen(const QString& pfad, const QString& genommen) {
    std::fprintf(stderr,
                 "Numarel: %s ist keine eigene Datei des Benutzers; was beiseite gelegt wird, steht in %s.\n",
                 qUtf8Printable(pfad), qUtf8Printable(QFileInfo(genommen).fileName()));
}

}  // namespace

QString beiseite_name(const QString& pfad, int nummer) {
    return nummer <= 1 ? pfad : mit_zusatz(pfad, QString(), QStringLiteral("_%1").arg(nummer));
}

Speicherergebnis haenge_beiseite_an(const QString& pfad, const QByteArray& bytes, QString* genommen) {
    int fehler = 0;
    for (int nummer = 1; nummer <= meiste_beiseite_namen; ++nummer) {
        const QString name = beiseite_name(pfad, nummer);
        const Anhang anhang = haenge_an(QFile::encodeName(name), bytes, fehler);
        if (anhang == Anhang::anderes)
            continue;
        if (anhang == Anhang::fehler)
            return {false, false, fehler};
        if (nummer > 1)
            sage_anderen_namen(pfad, name);
        if (genommen)
            *genommen = name;
        return {true, false, 0};
    }
    return {false, true, EPERM};
}

Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen) {
    Speicherergebnis ergebnis;
    for (int nummer = 1; nummer <= meiste_beiseite_namen; ++nummer) {
        genommen = beiseite_name(pfad, nummer);
        ergebnis = lege_datei_an(genommen, bytes);
        if (ergebnis.gespeichert || (ergebnis.fehler != EEXIST && !ergebnis.fremd))
            return ergebnis;
    }
    return ergebnis;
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
    std::vector<QByteArray> teile;
    // Each beginning's next place, looked for again only once the cut has passed it.
    std::vector<qsizetype> bei(anfaenge.size(), -1);
    qsizetype von = 0;
    for (;;) {
        qsizetype naechster = -1;
        for (std::size_t k = 0; k < anfaenge.size(); ++k) {
            if (bei[k] != -2 && bei[k] < von + (teile.empty() ? 0 : 1)) {
                bei[k] = text.indexOf(anfaenge[k], von + (teile.empty() ? 0 : 1));
                if (bei[k] < 0)
                    bei[k] = -2;  // no more of it
            }
            if (bei[k] >= 0 && (naechster < 0 || bei[k] < naechster))
                naechster = bei[k];
        }
        if (naechster < 0)
            break;
        teile.push_back(text.mid(von, naechster - von));
        von = naechster;
    }
    teile.push_back(text.mid(von));
    return teile;
}

QString BeiseiteAufnahme::privater_name(const QString& pfad, int nummer) {
    return beiseite_name(mit_zusatz(pfad, QStringLiteral("."), QStringLiteral("_genommen")), nummer);
}

QString BeiseiteAufnahme::unlesbar_name(const QString& pfad) {
    return mit_zusatz(pfad, QString(), QStringLiteral("_unlesbar"));
}

BeiseiteAufnahme::BeiseiteAufnahme(const QString& pfad, std::chrono::milliseconds warten) : pfad_(pfad) {
    Reihen reihen = reihen_von(pfad);
    // After the copies left before, each under the next free private name: in the order kept.
    int naechste = reihen.privat.empty() ? 1 : reihen.privat.rbegin()->first + 1;
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).path());
    const int ordner_fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const auto& [nummer, name] : reihen.beiseite) {
        if (ordner_fd < 0 || !ist_eigene_datei(name))
            continue;
        const QByteArray alt = QFile::encodeName(QFileInfo(name).fileName());
        for (; naechste <= meiste_beiseite_namen; ++naechste) {
            const QString privat = privater_name(pfad, naechste);
            if (benenne(ordner_fd, alt, QFile::encodeName(QFileInfo(privat).fileName()), false)) {
                reihen.privat[naechste++] = privat;
                break;
            }
            if (errno != EEXIST)
                break;
        }
    }
    if (ordner_fd >= 0)
        ::close(ordner_fd);
    for (const auto& [nummer, privat] : reihen.privat) {
        const int fd = ::open(QFile::encodeName(privat).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        // Held while it is read, so that an append that opened it before the move is done first, or
        // finds the name another file's and appends there.
        if (::fstat(fd, &st) == 0 && ist_eigene_datei(st) && sperre_datei(fd, warten)) {
            GeleseneDatei gelesen = lies_datei(privat);
            if (gelesen.zustand == GeleseneDatei::Stand::gelesen) {
                texte_.push_back(std::move(gelesen.bytes));
                gelesen_.push_back(privat);
            }
        }
        ::close(fd);
    }
}

QString BeiseiteAufnahme::erledigt(const QByteArray& unlesbar) {
    const QByteArray name = QFileInfo(pfad_).fileName().toUtf8();
    QString genommen;
    if (!unlesbar.isEmpty()) {
        if (haenge_beiseite_an(unlesbar_name(pfad_), unlesbar, &genommen).gespeichert) {
            std::fprintf(stderr,
                         "Numarel: In %s war nicht alles zu lesen; das Lesbare ist übernommen, der Rest "
                         "steht in %s.\n",
                         name.constData(), qUtf8Printable(QFileInfo(genommen).fileName()));
        } else {
            std::fprintf(stderr,
                         "Numarel: In %s war nicht alles zu lesen; das Lesbare ist übernommen, der Rest "
                         "konnte nicht aufgehoben werden.\n",
                         name.constData());
            genommen.clear();
        }
    }
    for (const QString& privat : gelesen_) QFile::remove(privat);
    gelesen_.clear();
    return genommen;
}
