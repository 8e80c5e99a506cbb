#include "platform/kern/ganze_datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <utility>

namespace {

// A save's new file is named after its target plus this and random letters: a pattern of our own,
// so that left-overs can be told apart from anything else in the folder.
constexpr char zwischendatei_zusatz[] = ".nmrl_neu_";
constexpr int zwischendatei_zufall = 6;
constexpr char zwischendatei_zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Whether `name` is what a save of `ziel` names its new file.
bool ist_zwischendatei(const QString& name, const QString& ziel) {
    const QString anfang = ziel + QLatin1String(zwischendatei_zusatz);
    if (name.size() != anfang.size() + zwischendatei_zufall || !name.startsWith(anfang))
        return false;
    for (qsizetype i = anfang.size(); i < name.size(); ++i) {
        if (name[i].unicode() >= 0x80 || !std::strchr(zwischendatei_zeichen, name[i].toLatin1()))
            return false;
    }
    return true;
}

// Closes the descriptor however the function ends.
struct Geoeffnet {
    int fd;
    ~Geoeffnet() { ::close(fd); }
};

std::atomic<SpeicherStoerung> stoerung{nullptr};

// Whether a test makes this step fail; then errno holds the failure, as after a real one.
bool gestoert(Speicherschritt schritt, const QString& ziel) {
    const SpeicherStoerung frage = stoerung.load(std::memory_order_relaxed);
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

// Whether a save may replace what `ziel` (a link already followed) names: nothing, or a regular
// file that the effective user may write. A FIFO, a device or a folder is where the user keeps
// something else. A rename needs only the folder's permission, so without the file's own a save
// would replace a file the user made read-only, which no editor writing in place could change.
bool ziel_ersetzbar(const QByteArray& ziel, struct stat& alt, bool& alt_da) {
    alt_da = ::lstat(ziel.constData(), &alt) == 0;
    if (!alt_da)
        return errno == ENOENT;
    return S_ISREG(alt.st_mode) && ::faccessat(AT_FDCWD, ziel.constData(), W_OK, AT_EACCESS) == 0;
}

// The new file beside the target until it has replaced it: closed, and removed unless renamed.
struct NeueDatei {
    QByteArray name;
    int fd = -1;
    bool umbenannt = false;
    ~NeueDatei() {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty() && !umbenannt)
            ::unlink(name.constData());
    }
};

// Creates the new file exclusively under a name of the saves' own pattern, so that no other
// program's file is ever taken for it. The letters come from the system each time: a generator's
// state would be shared by processes forked from one, which would then all try the same names.
bool lege_an(const QByteArray& ziel, mode_t modus, NeueDatei& neu) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        QByteArray name = ziel + zwischendatei_zusatz;
        quint32 zufall[zwischendatei_zufall];
        QRandomGenerator::system()->fillRange(zufall);
        for (const quint32 z : zufall) name += zwischendatei_zeichen[z % (sizeof zwischendatei_zeichen - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, modus);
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
    const Geoeffnet offen{fd};
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EBADF;
}

}  // namespace

void setze_speicher_stoerung(SpeicherStoerung stoerung_neu) {
    stoerung.store(stoerung_neu, std::memory_order_relaxed);
}

bool ersetze_datei(const QString& pfad, const QByteArray& inhalt) {
    const QByteArray ziel = ziel_hinter_verweisen(QFile::encodeName(pfad));
    struct stat alt {};
    bool alt_da = false;
    if (!ziel_ersetzbar(ziel, alt, alt_da))
        return false;

    // The new file keeps the old one's permissions, and is never more open than it meanwhile; a new
    // file gets what the umask allows. A file system that keeps no permissions still saves.
    NeueDatei neu;
    if (gestoert(Speicherschritt::anlegen, pfad) || !lege_an(ziel, alt_da ? 0600 : 0666, neu))
        return false;
    if (alt_da)
        (void)::fchmod(neu.fd, alt.st_mode & 07777);
    if (gestoert(Speicherschritt::schreiben, pfad) || !schreibe_alles(neu.fd, inhalt))
        return false;
    if (gestoert(Speicherschritt::sync, pfad) || ::fdatasync(neu.fd) != 0)
        return false;
    const int fd = std::exchange(neu.fd, -1);
    if (::close(fd) != 0 && errno != EINTR)
        return false;
    if (gestoert(Speicherschritt::umbenennen, pfad) || ::rename(neu.name.constData(), ziel.constData()) != 0)
        return false;
    neu.umbenannt = true;
    return !gestoert(Speicherschritt::ordner_sync, pfad) && synce_ordner(ordner_von(ziel));
}

bool ist_ersetzbar(const QString& pfad) {
    const QByteArray ziel = ziel_hinter_verweisen(QFile::encodeName(pfad));
    struct stat alt {};
    bool alt_da = false;
    return ziel_ersetzbar(ziel, alt, alt_da) &&
           ::faccessat(AT_FDCWD, ordner_von(ziel).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

QString speicherordner(const QString& pfad) {
    return QFile::decodeName(ordner_von(ziel_hinter_verweisen(QFile::encodeName(pfad))));
}

void entferne_speicherreste(const QString& ordner, const QStringList& namen) {
    const QDir dir(ordner);
    const QStringList eintraege = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    const time_t jetzt = ::time(nullptr);
    for (const QString& name : eintraege) {
        if (std::none_of(namen.begin(), namen.end(),
                         [&](const QString& ziel) { return ist_zwischendatei(name, ziel); }))
            continue;
        const QByteArray pfad = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        if (::lstat(pfad.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            jetzt - st.st_mtime > laengste_speicherung_sekunden)
            ::unlink(pfad.constData());
    }
}

GeleseneDatei lies_datei(const QString& pfad) {
    GeleseneDatei datei;
    // Without blocking, so that a FIFO opens at once; and no terminal becomes the program's own.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        datei.zustand = errno == ENOENT || errno == ENOTDIR ? GeleseneDatei::Stand::fehlt
                                                            : GeleseneDatei::Stand::unlesbar;
        return datei;
    }
    const Geoeffnet offen{fd};
    datei.zustand = GeleseneDatei::Stand::unlesbar;
    // Only a regular file has an end: a FIFO may never send one, a device never stop sending.
    struct stat art {};
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode))
        return datei;
    const int modus = ::fcntl(fd, F_GETFL);
    if (modus < 0 || ::fcntl(fd, F_SETFL, modus & ~O_NONBLOCK) != 0)
        return datei;
    // Room for the whole file and the read that finds its end; a file that grows meanwhile doubles
    // the buffer, up to one byte beyond the bound, which tells a file too large.
    const qsizetype passt =
        std::min<qsizetype>(groesste_lesbare_datei + 1, std::max<off_t>(art.st_size, 0) + 1);
    QByteArray bytes(std::max<qsizetype>(passt, 4096), Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == bytes.size()) {
            if (gelesen > groesste_lesbare_datei)
                return datei;
            bytes.resize(std::min(bytes.size() * 2, groesste_lesbare_datei + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + gelesen, static_cast<size_t>(bytes.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return datei;
        if (n == 0)
            break;
        gelesen += n;
    }
    bytes.truncate(gelesen);
    datei.zustand = GeleseneDatei::Stand::gelesen;
    datei.bytes = std::move(bytes);
    return datei;
}
