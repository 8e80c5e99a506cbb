#include "platform/kern/ganze_datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <climits>
#include <utility>

namespace {

// A save's new file is named after its target plus this and random letters: a pattern of our own,
// so that left-overs can be told apart from anything else in the folder.
constexpr char zwischendatei_zusatz[] = ".nmrl_neu_";
constexpr int zwischendatei_zufall = 6;
constexpr char zwischendatei_zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Closes the descriptor however the function ends.
struct geoeffnet {
    int fd;
    ~geoeffnet() { ::close(fd); }
};

std::atomic<speicher_stoerung> stoerung{nullptr};

// Whether a test makes this step fail; then errno holds the failure, as after a real one.
bool gestoert(speicherschritt schritt, const QString& ziel) {
    const speicher_stoerung frage = stoerung.load(std::memory_order_relaxed);
    const int fehler = frage ? frage(schritt, ziel) : 0;
    if (fehler != 0)
        errno = fehler;
    return fehler != 0;
}

// The file that a save to `pfad` replaces: links are followed, so that a link stays a link and the
// file it names gets the new bytes. A cycle or an overlong link ends at a link, which is no regular
// file and so is not replaced.
QByteArray ziel_hinter_verweisen(QByteArray ziel) {
    for (int schritte = 0; schritte < 40; ++schritte) {
        char verweis[PATH_MAX];
        const ssize_t n = ::readlink(ziel.constData(), verweis, sizeof verweis);
        if (n < 0 || n == static_cast<ssize_t>(sizeof verweis))
            return ziel;
        QByteArray weiter(verweis, n);
        if (!weiter.startsWith('/'))
            weiter.prepend(ziel.left(ziel.lastIndexOf('/') + 1));
        ziel = std::move(weiter);
    }
    return ziel;
}

QByteArray ordner_von(const QByteArray& ziel) {
    const qsizetype schnitt = ziel.lastIndexOf('/');
    return schnitt < 0 ? QByteArrayLiteral(".") : schnitt == 0 ? QByteArrayLiteral("/") : ziel.left(schnitt);
}

// The new file beside the target until it has replaced it: closed, and removed unless renamed.
struct neue_datei {
    QByteArray name;
    int fd = -1;
    bool umbenannt = false;
    ~neue_datei() {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty() && !umbenannt)
            ::unlink(name.constData());
    }
};

// Creates the new file exclusively under a name of the saves' own pattern, so that no other
// program's file is ever taken for it.
// The letters come from the system each time: a generator's state would be shared by processes
// forked from one, which would then all try the same names.
bool lege_an(const QByteArray& ziel, neue_datei& neu) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        QByteArray name = ziel + zwischendatei_zusatz;
        quint32 zufall[zwischendatei_zufall];
        QRandomGenerator::system()->fillRange(zufall);
        for (const quint32 z : zufall) name += zwischendatei_zeichen[z % (sizeof zwischendatei_zeichen - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) {
            neu.name = std::move(name);
            neu.fd = fd;
            return true;
        }
        if (errno != EEXIST && errno != EINTR)
            return false;
    }
    return false;
}

bool schreibe_alles(int fd, const QByteArray& inhalt) {
    const char* rest = inhalt.constData();
    qsizetype offen = inhalt.size();
    while (offen > 0) {
        const ssize_t n = ::write(fd, rest, static_cast<size_t>(offen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        rest += n;
        offen -= n;
    }
    return true;
}

// Makes the rename itself durable. A file system that cannot sync a folder, or a folder that may
// be written but not opened, has nothing more to offer: the save counts as good there.
bool synce_ordner(const QByteArray& ordner) {
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES;
    const geoeffnet offen{fd};
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EBADF;
}

}  // namespace

void setze_speicher_stoerung(speicher_stoerung stoerung_neu) {
    stoerung.store(stoerung_neu, std::memory_order_relaxed);
}

bool ersetze_datei(const QString& pfad, const QByteArray& inhalt) {
    const QByteArray ziel = ziel_hinter_verweisen(QFile::encodeName(pfad));
    struct stat alt {};
    const bool alt_da = ::lstat(ziel.constData(), &alt) == 0;
    // Renaming over a FIFO, a device or a folder would put a file where the user keeps something else.
    if ((alt_da && !S_ISREG(alt.st_mode)) || (!alt_da && errno != ENOENT))
        return false;

    neue_datei neu;
    if (gestoert(speicherschritt::anlegen, pfad) || !lege_an(ziel, neu))
        return false;
    // The new file keeps the old one's permissions; a file system that keeps none still saves.
    if (alt_da)
        (void)::fchmod(neu.fd, alt.st_mode & 07777);
    if (gestoert(speicherschritt::schreiben, pfad) || !schreibe_alles(neu.fd, inhalt))
        return false;
    if (gestoert(speicherschritt::sync, pfad) || ::fdatasync(neu.fd) != 0)
        return false;
    const int fd = std::exchange(neu.fd, -1);
    if (::close(fd) != 0 && errno != EINTR)
        return false;
    if (gestoert(speicherschritt::umbenennen, pfad) || ::rename(neu.name.constData(), ziel.constData()) != 0)
        return false;
    neu.umbenannt = true;
    return !gestoert(speicherschritt::ordner_sync, pfad) && synce_ordner(ordner_von(ziel));
}

gelesene_datei lies_datei(const QString& pfad) {
    gelesene_datei datei;
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        datei.zustand = errno == ENOENT || errno == ENOTDIR ? gelesene_datei::stand::fehlt
                                                            : gelesene_datei::stand::unlesbar;
        return datei;
    }
    const geoeffnet offen{fd};
    // Room for a small file at once; the buffer doubles for a larger one.
    QByteArray bytes(4096, Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + gelesen, static_cast<size_t>(bytes.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            datei.zustand = gelesene_datei::stand::unlesbar;
            return datei;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    bytes.truncate(gelesen);
    datei.zustand = gelesene_datei::stand::gelesen;
    datei.bytes = std::move(bytes);
    return datei;
}
