#include "platform/kern/ganze_datei.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/kern/eigene_dateien.h"
#include "platform/kern/speichersperre.h"

namespace {

constexpr char zwischendatei_zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The name a save's new file `name` is made for, or none where `name` is not of the saves' pattern.
QStringView ziel_der_zwischendatei(QStringView name) {
    const qsizetype zufall = name.size() - zwischendatei_zufall;
    const QLatin1StringView zusatz(zwischendatei_zusatz);
    if (zufall <= zusatz.size() || name.sliced(zufall - zusatz.size(), zusatz.size()) != zusatz ||
        !std::all_of(name.begin() + zufall, name.end(),
                     [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); }))
        return {};
    return name.first(zufall - zusatz.size());
}

// Whether `datei` is `ziel` or a file kept beside it, named as mit_zusatz (beiseite_datei.h) names
// them: an addition from '_' on before the ending, maybe hidden by a dot in front
// (notizen_aus_anderem_fenster_2.txt beside notizen.txt, .nmrl_beiseite_quittung.ini beside nmrl.ini).
bool ist_ziel_oder_daneben(QStringView datei, QStringView ziel) {
    if (datei == ziel)
        return true;
    const qsizetype punkt = ziel.lastIndexOf(u'.');
    const QStringView endung = punkt > 0 ? ziel.sliced(punkt) : QStringView();
    const QStringView anfang = ziel.chopped(endung.size());
    if (datei.startsWith(u'.'))
        datei = datei.sliced(1);
    return datei.size() > ziel.size() && datei.startsWith(anfang) && datei[anfang.size()] == u'_' &&
           datei.endsWith(endung);
}

// Why an entry is no file to read or replace: a folder, or something else that is no regular file.
int keine_datei(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

// Why what an open refused is not read: no file where the system says so (a socket or a device
// without its driver refuses with ENXIO), else not to be read.
int grund_beim_oeffnen(int fehler) {
    return fehler == EISDIR || fehler == EINVAL ? fehler : fehler == ENXIO ? EINVAL : ENODATA;
}

// Why a save may not replace what `ziel` names (an errno; 0 where it may): a rename needs only the
// folder's permission, and would replace a file made read-only. The owner's write bit spares a system
// call on every key; only without it is the system asked (the superuser may write).
int nicht_ersetzbar(const Verweisziel& ziel) {
    if (ziel.fremd)
        return EPERM;
    if (!ziel.da)
        return ziel.fehler;
    if (!S_ISREG(ziel.st.st_mode))
        return keine_datei(ziel.st);
    if (ziel.st.st_mode & S_IWUSR)
        return 0;
    return ::faccessat(AT_FDCWD, ziel.pfad.constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A save refused before its first step: an EACCES of a file that is there comes of its own mode
// (nicht_ersetzbar), the user's choice.
Speicherergebnis nicht_ersetzt(const Verweisziel& ziel, int fehler) {
    return {false, ziel.fremd, fehler, ziel.da && fehler == EACCES};
}

Speicherergebnis fehlgeschlagen(int fehler) {
    return {false, false, fehler != 0 ? fehler : EIO};
}

// The hand-off (uebergabe_beginnt): the document whose save or keeping beside runs, at which file, and
// whether its changes have begun to go there; or the end has them. Under its mutex, held for no step.
// What the end's look gives (uebergabe_umbenannt) is kept as it gives it: `beiseite` genommen by the
// writer's own keeping beside, not by a save; `umbenannt_wird` what the document's save renames, or
// its keeping beside puts in `reihe`; `durch` that rename came back, or those bytes are on disk.
struct Uebergabe : LaufendesUmbenennen {
    std::mutex schutz;
    const void* dokument = nullptr;
    bool genommen = false;
    bool am_ende = false;
    bool beurteilt = false;  // the end has looked (uebergabe_umbenannt): it decides alone from here
    std::thread::id faden;   // the writer's, as the end keeps beside on a thread of its own
};
Uebergabe& uebergabe() {
    // Never destroyed: the writer's thread may still save while the process's statics go.
    static Uebergabe* const u = new Uebergabe;
    return *u;
}

// Every look at the hand-off and every change of it is one step under its mutex.
template <typename Schritt>
auto mit_uebergabe(Schritt schritt) {
    Uebergabe& u = uebergabe();
    const std::lock_guard<std::mutex> halt(u.schutz);
    return schritt(u);
}

// Before the rename over `pfad` of `inhalt` (`genommen`), and after one the system refused: false where
// the end has the running document's changes. Other files (a receipt, another's notes kept beside) take
// no part.
bool nimm_uebergabe(const QString& pfad, bool genommen, const QByteArray& inhalt = {}) {
    return mit_uebergabe([&](Uebergabe& u) {
        if (!u.am_ende && u.dokument != nullptr && u.pfad == pfad) {
            u.genommen = genommen;
            u.umbenannt_wird = genommen ? inhalt : QByteArray();
        }
        return !u.am_ende;
    });
}

// After the rename over `pfad` came back: false where the end has looked before and kept the changes
// beside itself, so that the writer must touch nothing of the document any more.
bool umbenannt(const QString& pfad) {
    return mit_uebergabe([&](Uebergabe& u) {
        if (u.dokument == nullptr || u.pfad != pfad)
            return true;
        u.durch = !u.beurteilt;
        return u.durch;
    });
}

// From its first step until its first file's bytes are on disk, the writer's keeping beside is not
// through; once the end has looked and found it so, nothing more of it lands, as the end keeps the changes.
// Bytes on their way when the end looked may land all the same (a rename or a write that hangs comes back
// after the process): the end keeps those very bytes, at a fresh name of the row, and a take-in reads one
// numbered part in two files once (lies_beiseite); a new file the end made first at the name stops the
// rename. The files after the first (what its window saw) change nothing.
// Each step of it is taken only until the end has looked; false from then on. Saves and other threads'
// files are no part of it: true, untouched.
template <typename Schritt>
bool im_beiseite_des_schreibers(Schritt schritt) {
    return mit_uebergabe([&](Uebergabe& u) {
        if (u.dokument == nullptr || !u.beiseite || u.durch || u.faden != std::this_thread::get_id())
            return true;
        if (!u.beurteilt)
            schritt(u);
        return !u.beurteilt;
    });
}

}  // namespace

void beiseite_in_reihe(const QString& reihe) {
    im_beiseite_des_schreibers([&](Uebergabe& u) { u.reihe = reihe; });
}

bool beiseite_darf_landen(const QByteArray& bytes) {
    return im_beiseite_des_schreibers([&](Uebergabe& u) { u.umbenannt_wird = bytes; });
}

void beiseite_mit(std::function<void(const QString& genommen)> daneben) {
    im_beiseite_des_schreibers([&](Uebergabe& u) { u.daneben = std::move(daneben); });
}

void beiseite_gelandet() {
    im_beiseite_des_schreibers([](Uebergabe& u) { u.durch = true; });
}

namespace {

// The new file beside the target until it has replaced it: removed unless renamed (name cleared).
struct NeueDatei {
    int ordner;  // outlives this
    QByteArray name;
    Geoeffnet offen{-1};  // locked (halte_neue_datei), and so open until it is renamed or removed
    ~NeueDatei() {
        if (!name.isEmpty())
            ::unlinkat(ordner, name.constData(), 0);
    }
};

// A new file is locked from its making, before its first byte, until it is renamed or removed: a start
// tells a left-over of a killed save from one under way by this lock alone (entferne_speicherreste),
// never by its age, as the lock goes with its process, also at a kill. False where a start's clean-up
// locked it first: that removes it, and another is made. That clean-up takes the folder's lock, which
// every save that replaces its file holds: only a file made beside without it (a keeping beside at the
// end) can meet one, and only there is it looked whether the file is still there.
bool halte_neue_datei(int fd, bool ohne_ordnersperre) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;  // no flock on this file system: no clean-up can lock it either
    struct stat st {};
    return !ohne_ordnersperre || ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

// Made exclusively, so no other program's file is taken; the letters from one draw of the system's,
// as a generator's state would be shared by forked processes; in a virtual machine each draw is slow.
bool lege_an(const QByteArray& ziel, mode_t modus, bool ersetzen, NeueDatei& neu) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        QByteArray name = ziel + zwischendatei_zusatz;
        quint64 zufall = QRandomGenerator::system()->generate64();
        for (int i = 0; i < zwischendatei_zufall; ++i, zufall /= sizeof zwischendatei_zeichen - 1)
            name += zwischendatei_zeichen[zufall % (sizeof zwischendatei_zeichen - 1)];
        const int fd =
            ::openat(neu.ordner, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, modus);
        if (fd >= 0 && halte_neue_datei(fd, !ersetzen)) {
            neu.offen.fd = fd;
            neu.name = std::move(name);
            return true;
        }
        if (fd >= 0)
            ::close(fd);
        else if (errno != EEXIST && errno != EINTR)
            return false;
    }
    return false;
}

// The folder a save makes its new file and renames in, open, so every step is in the folder the target
// was found in. The last one opened under a lock stays open, so a save under a lock that sees that very
// folder (device and inode) needs no open per key. Process-wide: the writers all save in one folder.
struct OffenerOrdner {
    QByteArray pfad;
    struct stat st {};
    Geoeffnet offen{-1};
};
std::shared_ptr<const OffenerOrdner> ordner_zum_speichern(const QByteArray& ordner) {
    // Never destroyed: a writer's last save may still run while the process's statics go.
    static auto* const zuletzt = new std::atomic<std::shared_ptr<const OffenerOrdner>>;
    struct stat gesehen {};
    const bool unter_sperre = ordnerblick(ordner, gesehen);
    const auto ist_gesehen = [&](const OffenerOrdner& o) {
        return o.pfad == ordner && dieselbe_datei(o.st, gesehen);
    };
    if (unter_sperre)
        if (std::shared_ptr<const OffenerOrdner> offen = zuletzt->load(); offen && ist_gesehen(*offen))
            return offen;
    // A folder that may be written but not read is still one to save in, opened as a place only.
    int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(ordner.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto neu = std::make_shared<OffenerOrdner>();
    neu->pfad = ordner;
    neu->offen.fd = fd;
    if (unter_sperre && ::fstat(fd, &neu->st) == 0 && ist_gesehen(*neu))
        zuletzt->store(neu);
    return neu;
}

// The process's umask from /proc, read once: umask() would change it for a moment for every thread.
// 07777 where it cannot be read: every bit may be taken.
mode_t prozess_umask() {
    static const mode_t maske = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
        const qsizetype bei = text.indexOf("\nUmask:") + 7;  // never the first line
        bool gelesen = false;
        const uint wert =
            bei < 7 ? 0 : text.mid(bei, text.indexOf('\n', bei) - bei).trimmed().toUInt(&gelesen, 8);
        return gelesen ? static_cast<mode_t>(wert & 0777) : mode_t{07777};
    }();
    return maske;
}

Speicherergebnis speichere(const QString& pfad, const QByteArray& inhalt, bool ersetzen) {
    const Verweisziel ziel = ziel_hinter_eigenen_verweisen(QFile::encodeName(pfad));
    if (ziel.fremd)
        sage_fremd(pfad);
    if (const int fehler = !ersetzen && ziel.da && !ziel.fremd ? EEXIST : nicht_ersetzbar(ziel))
        return nicht_ersetzt(ziel, fehler);
    const std::shared_ptr<const OffenerOrdner> offen = ordner_zum_speichern(ordner_von(ziel.pfad));
    if (!offen)
        return fehlgeschlagen(errno);
    const QByteArray name = ziel.pfad.mid(ziel.pfad.lastIndexOf('/') + 1);

    // The old file's permissions: made with them where the umask takes none (no fchmod per key), else
    // 0600 and given them. A new file gets what the umask allows, one made beside only the user's own.
    const mode_t alt = ziel.st.st_mode & 07777;
    const bool wie_alt = ziel.da && (alt & (07000 | prozess_umask())) == 0;
    const mode_t modus = !ziel.da && ersetzen ? 0666 : wie_alt ? alt : 0600;
    NeueDatei neu{offen->offen.fd, {}};
    if (!lege_an(name, modus, ersetzen, neu))
        return fehlgeschlagen(errno);
    if (ziel.da && !wie_alt)
        (void)::fchmod(neu.offen.fd, alt);
    if (!schreibe_alles(neu.offen.fd, inhalt))
        return fehlgeschlagen(errno);
    // The clock's own time, not the file system's step: else the rename's stamp would be alike, which
    // proves nothing of a later write (plattenstand.h), and every holder would compare bytes per key.
    timespec zeiten[2] = {{0, UTIME_OMIT}, {}};
    if (::clock_gettime(CLOCK_REALTIME, &zeiten[1]) == 0)
        (void)::futimens(neu.offen.fd, zeiten);
    // Left open, and so locked, past the rename: fdatasync has said every write's failure, which a
    // close would say again at the most.
    if (::fdatasync(neu.offen.fd) != 0)
        return fehlgeschlagen(errno);
    // The entry itself, never what a link put there meanwhile names; sticky folders keep others' own.
    if (ersetzen ? !nimm_uebergabe(pfad, true, inhalt) : !beiseite_darf_landen(inhalt))
        return fehlgeschlagen(ECANCELED);
    // A name that was free at the look is taken only while it stays free: another user's windows hold
    // locks of their own, and a file one of them made there meanwhile is theirs, never replaced.
    if (!benenne(neu.ordner, neu.name, name, ersetzen && ziel.da)) {
        const int fehler = errno;
        if (ersetzen)
            nimm_uebergabe(pfad, false);
        if (ersetzen && fehler == EEXIST && ziel_hinter_eigenen_verweisen(ziel.pfad).fremd) {
            sage_fremd(pfad);
            return {false, true, fehler};
        }
        return fehlgeschlagen(fehler);
    }
    neu.name.clear();
    if (!ersetzen)
        beiseite_gelandet();
    // The end that waits for no writer has kept these changes beside, as the rename was not through when
    // it looked: the process goes within a moment, and this thread stands until then.
    if (ersetzen && !umbenannt(pfad))
        for (;;) std::this_thread::sleep_for(std::chrono::hours{1});
    return {true, false, synchronisiere_ordner(neu.ordner)};
}

}  // namespace

void uebergabe_beginnt(const void* dokument, const QString& pfad) {
    mit_uebergabe([&](Uebergabe& u) {
        // Of the save the end waits for, kept for its look.
        if (!u.am_ende)
            static_cast<LaufendesUmbenennen&>(u) = {};
        u.dokument = dokument;
        u.pfad = pfad;
        u.genommen = false;
        u.faden = std::this_thread::get_id();
    });
}

void uebergabe_endet() {
    uebergabe_beginnt(nullptr, QString());
}

bool uebergabe_genommen() {
    return mit_uebergabe([](Uebergabe& u) {
        if (!u.am_ende)
            u.genommen = u.beiseite = true;
        return u.genommen;
    });
}

const void* uebergabe_zum_ende() {
    return mit_uebergabe([](Uebergabe& u) {
        u.am_ende = true;
        return u.genommen ? u.dokument : nullptr;
    });
}

LaufendesUmbenennen uebergabe_umbenannt() {
    return mit_uebergabe([](Uebergabe& u) {
        u.beurteilt = true;
        return static_cast<LaufendesUmbenennen>(u);
    });
}

bool uebergabe_laeuft(const void* dokument) {
    return mit_uebergabe([&](Uebergabe& u) { return u.dokument == dokument; });
}

bool uebergabe_geschlossen() {
    return mit_uebergabe([](Uebergabe& u) { return u.am_ende; });
}

Geoeffnet::~Geoeffnet() {
    if (fd >= 0)
        ::close(fd);
}

bool schreibe_alles(int fd, const QByteArray& inhalt) {
    for (qsizetype geschrieben = 0; geschrieben < inhalt.size();) {
        const ssize_t n =
            ::write(fd, inhalt.constData() + geschrieben, static_cast<size_t>(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

int synchronisiere_ordner(int ordner) {
    return ::fsync(ordner) != 0 && errno != EINVAL && errno != EBADF ? errno : 0;
}

bool benenne(int ordner, const QByteArray& neu, const QByteArray& name, bool ersetzen) {
    if (ersetzen)
        return ::renameat(ordner, neu.constData(), ordner, name.constData()) == 0;
    if (::renameat2(ordner, neu.constData(), ordner, name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if ((errno != EINVAL && errno != ENOSYS) ||
        ::linkat(ordner, neu.constData(), ordner, name.constData(), 0) != 0)
        return false;
    ::unlinkat(ordner, neu.constData(), 0);
    return true;
}

Speicherergebnis ersetze_datei_mit_ergebnis(const QString& pfad, const QByteArray& inhalt) {
    return speichere(pfad, inhalt, true);
}

Speicherergebnis lege_datei_an(const QString& pfad, const QByteArray& inhalt) {
    return speichere(pfad, inhalt, false);
}

Speicherergebnis ersetzbarkeit(const QString& pfad) {
    const Verweisziel ziel = ziel_hinter_eigenen_verweisen(QFile::encodeName(pfad));
    if (const int fehler = nicht_ersetzbar(ziel))
        return nicht_ersetzt(ziel, fehler);
    if (::faccessat(AT_FDCWD, ordner_von(ziel.pfad).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return fehlgeschlagen(errno);
    return {true};
}

QString speicherordner(const QString& pfad) {
    return QFile::decodeName(ordner_von(ziel_hinter_eigenen_verweisen(QFile::encodeName(pfad)).pfad));
}

QByteArray ordner_von(const QByteArray& ziel) {
    const qsizetype schnitt = ziel.lastIndexOf('/');
    return schnitt < 0 ? QByteArrayLiteral(".") : schnitt == 0 ? QByteArrayLiteral("/") : ziel.left(schnitt);
}

void entferne_speicherreste(const QString& ordner, const QStringList& namen) {
    QList<QByteArray> reste;
    for (const QString& name : namen_im_ordner(ordner)) {
        const QStringView ziel = ziel_der_zwischendatei(name);
        if (!ziel.isEmpty() && std::any_of(namen.begin(), namen.end(), [&](const QString& datei) {
                return ist_ziel_oder_daneben(ziel, datei);
            }))
            reste.push_back(QFile::encodeName(ordner + u'/' + name));
    }
    if (reste.isEmpty())
        return;
    // A save under way holds its new file's lock (halte_neue_datei), however its machine's clock stands.
    // Saves of earlier builds lock only the folder, from their new file's making to its rename: while
    // the folder's lock is had, none of theirs is running. Another user's saves take a lock of their
    // own, so their new files are theirs to clear.
    const Speichersperre sperre(ordner + u'/' + namen.value(0));
    if (!sperre.gehalten())
        return;
    for (const QByteArray& pfad : reste) {
        // Opened for writing, as an exclusive lock over NFS needs; held while it is removed, so that a
        // save that made it a moment ago sees it gone once it has its lock (halte_neue_datei).
        struct stat st {};
        const Geoeffnet offen{oeffne_eigene_datei(pfad, O_WRONLY, st)};
        if (offen.fd >= 0 && ::flock(offen.fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(pfad.constData());
    }
}

int oeffne_eigene_datei(const QByteArray& pfad, int art, struct stat& st) {
    st = {};
    const int fd = ::open(pfad.constData(), art | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return -1;
    const int fehler = ::fstat(fd, &st) != 0  ? errno
                       : !S_ISREG(st.st_mode) ? keine_datei(st)
                       : !ist_eigen(st)       ? EPERM
                                              : 0;
    if (fehler == 0)
        return fd;
    ::close(fd);
    errno = fehler;
    return -1;
}

bool lies_alles(int fd, const struct stat& st, QByteArray& bytes) {
    // O_NONBLOCK is cleared only where a read would block: local file systems ignore it, no fcntl.
    bool blockiert = false;
    // Room for the file and the read that finds its end; a growing file doubles it, up to one byte
    // beyond the bound, which tells it is too large.
    QByteArray puffer(std::clamp<qsizetype>(st.st_size + 1, 4096, groesste_lesbare_datei + 1),
                      Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == puffer.size()) {
            if (gelesen > groesste_lesbare_datei)
                return false;
            puffer.resize(std::min(puffer.size() * 2, groesste_lesbare_datei + 1));
        }
        const ssize_t n = ::read(fd, puffer.data() + gelesen, static_cast<size_t>(puffer.size() - gelesen));
        if (n > 0) {
            gelesen += n;
        } else if (n == 0) {
            break;
        } else if ((errno == EAGAIN || errno == EWOULDBLOCK) && !blockiert) {
            const int modus = ::fcntl(fd, F_GETFL);
            if (modus < 0 || ::fcntl(fd, F_SETFL, modus & ~O_NONBLOCK) != 0)
                return false;
            blockiert = true;
        } else if (errno != EINTR) {
            return false;
        }
    }
    puffer.truncate(gelesen);
    bytes = std::move(puffer);
    return true;
}

GeleseneDatei lies_datei(const QString& pfad) {
    QByteArray ziel = QFile::encodeName(pfad);
    struct stat st {};
    int fd = oeffne_eigene_datei(ziel, O_RDONLY, st);
    bool fremd = false;
    for (int schritt = 0; fd < 0 && errno == ELOOP && !fremd && schritt < laengste_verweiskette; ++schritt) {
        fremd = !folge_eigenem_verweis(ziel);
        fd = fremd ? -1 : oeffne_eigene_datei(ziel, O_RDONLY, st);
    }
    const Geoeffnet offen{fd};
    using Stand = GeleseneDatei::Stand;
    if (fremd || (fd < 0 && errno == EPERM && st.st_mode != 0)) {
        sage_fremd(pfad);
        return {Stand::unlesbar, {}, true, EPERM};
    }
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return {Stand::fehlt, {}};
    GeleseneDatei datei{Stand::gelesen, {}};
    if (fd < 0 || !lies_alles(fd, st, datei.bytes))
        return {Stand::unlesbar, {}, false, fd < 0 ? grund_beim_oeffnen(errno) : ENODATA};
    return datei;
}

QStringList namen_im_ordner(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
}

int nummer_im_namen(const QString& name, const QString& anfang, const QString& ende) {
    // The whole name is compared at the end: what stands before and after the number needs no look.
    bool zahl = false;
    const int n = name.mid(anfang.size(), name.size() - anfang.size() - ende.size()).toInt(&zahl);
    return zahl && n > 0 && name == anfang + QString::number(n) + ende ? n : 0;
}

QString name_in_reihe(const QString& anfang, const QString& ende, int nummer) {
    return nummer <= 1 ? anfang + ende : anfang + u'_' + QString::number(nummer) + ende;
}

int nummer_in_reihe(const QString& name, const QString& anfang, const QString& ende) {
    const int n = nummer_im_namen(name, anfang + u'_', ende);
    return name == anfang + ende ? 1 : n >= 2 ? n : 0;
}
