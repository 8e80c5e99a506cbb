#include "platform/kern/beiseite_datei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>

#include "platform/kern/eigene_dateien.h"
#include "platform/kern/fehlschlagsgrund.h"

namespace {

// The row's last number only where an int ends: far beyond any folder's names.
constexpr int letzte_nummer = std::numeric_limits<int>::max();

// What alone keeps parts beside or is taken in: the user's own regular file of one link, so that no
// name of another's leads to them.
bool ist_eigene_einzeldatei(const struct stat& st) {
    return S_ISREG(st.st_mode) && ist_eigen(st) && st.st_nlink == 1;
}

// `pfad` taken apart as QFileInfo takes it, by hand, as views into it: every save of a key asks for the
// names beside its file, and a QFileInfo, or each part a text of its own, costs more than the key's edit
// of the file.
struct Dateiname {
    QStringView ordner;  // up to its last '/', with it
    QStringView name;    // the file's name up to its last dot
    QStringView endung;  // from that dot on; none where nothing follows it
};
Dateiname zerlege(QStringView pfad) {
    const qsizetype name = pfad.lastIndexOf('/') + 1;
    qsizetype endung = pfad.lastIndexOf('.');
    if (endung < name)
        endung = pfad.size();
    return {pfad.first(name), pfad.sliced(name, endung - name),
            endung + 1 < pfad.size() ? pfad.sliced(endung) : QStringView()};
}

QString privater_name(const QString& pfad, int nummer = 1) {  // of a copy while it is taken in
    return name_in_reihe(mit_zusatz(pfad, QStringLiteral("_genommen"), QStringLiteral(".")), nummer);
}

QString quittung_von(const QString& pfad) {  // the first name of the receipts' row
    return mit_zusatz(pfad, QStringLiteral("_quittung"), QStringLiteral("."));
}

// What a take-in keeps beside after its save, each in a row of its own: what no part could be read from,
// and the values another window saved differently after theirs saw the file. Where there is any, the
// receipt has a line for it, after its copies' names: the key, then the bytes the user's own files of
// that row held before. Once they hold more, that append is done: a take-in killed after it keeps none
// of it again. The unreadable the next take-in reads again from the copies; the overtaken were judged
// against the file that save replaced, so the line carries them too, after a blank, in hex. Receipts of
// earlier programs have no such line, or only the unreadable's.
struct Restreihe {
    const char* schluessel;
    const char* zusatz;  // of the row's first name
    bool traegt_bytes;
};
constexpr Restreihe unlesbares{"Unlesbar=", "_unlesbar", false};
constexpr Restreihe ueberholtes{"Ueberholt=", "_ueberholt", true};

QString rest_von(const QString& pfad, const Restreihe& art) {  // the first name of the row that keeps it
    return mit_zusatz(pfad, QString::fromLatin1(art.zusatz));
}

// Only a take-in, under the folder's lock, appends to the unreadable's row; to the overtaken's also a
// save that judged a value pending in its window so.
qint64 groesse_des_restes(const QString& pfad, const Restreihe& art) {
    qint64 groesse = 0;
    for (const QString& datei : eigene_beiseite_dateien(rest_von(pfad, art)))
        groesse += QFileInfo(datei).size();
    return groesse;
}

// `davor`: what the save keeps at the row before these bytes.
QByteArray zeile_des_restes(const QString& pfad, const Restreihe& art, const QByteArray& bytes,
                            qint64 davor = 0) {
    if (bytes.isEmpty())
        return {};
    return art.schluessel + QByteArray::number(groesse_des_restes(pfad, art) + davor) +
           (art.traegt_bytes ? " " + bytes.toHex() : QByteArray()) + "\n";
}

// A receipt's line of the rest `art` as read: whether its append was done, and what it carries (none for
// the unreadable's). Nothing where it is no such line.
struct Restzeile {
    bool erledigt;
    QByteArray bytes;
};
std::optional<Restzeile> lies_restzeile(const QString& pfad, const Restreihe& art, const QByteArray& zeile) {
    if (!zeile.startsWith(art.schluessel))
        return std::nullopt;
    const QByteArray rest = zeile.mid(qstrlen(art.schluessel));
    // The unreadable's line has no blank: its whole rest is the size (left(-1) would be empty).
    const qsizetype leer = rest.indexOf(' ');
    const QByteArray groesse = leer < 0 ? rest : rest.first(leer);
    return Restzeile{groesse.toLongLong() < groesse_des_restes(pfad, art),
                     leer < 0 ? QByteArray() : QByteArray::fromHex(rest.mid(leer + 1))};
}

// A receipt's lines after its first, carried on by a save of a running window that keeps `ueberholt`, its
// own values another window's save overtook: an overtaken line whose append is still to do counts them as
// held before, so that their append is not taken for the one its take-in was killed before.
QByteArray mit_eigenem_ueberholtem(const QString& pfad, const QByteArray& zeilen,
                                   const QByteArray& ueberholt) {
    if (ueberholt.isEmpty())
        return zeilen;
    QList<QByteArray> weiter = zeilen.split('\n');
    for (QByteArray& zeile : weiter)
        if (const auto offen = lies_restzeile(pfad, ueberholtes, zeile); offen && !offen->erledigt)
            zeile = zeile_des_restes(pfad, ueberholtes, offen->bytes, ueberholt.size()).chopped(1);
    return weiter.join('\n');
}

// The number of the folder's `name` in the row of `pfad`: 1 for its own name, n for "name_n.ext"; 0 for
// no name of the row.
int nummer_in_reihe(const QString& pfad, const QString& name) {
    const auto [ordner, stamm, endung] = zerlege(pfad);
    return nummer_in_reihe(name, stamm.toString(), endung.toString());
}

// False where another holds the file past 5 s (stopped in the middle); no flock holds nobody off. The end
// at once waits for none: the writer's own append may hang holding it, and the process goes within a second.
bool sperre_datei(int fd) {
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds{uebergabe_geschlossen() ? 0 : 5};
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
    return -1;
}

// Whether what stands at `name`, which an open could not open, is anything but the user's own regular
// file of one link: another's, a link, no regular file. The user's own file that cannot be opened fails
// the keeping as a save fails, by the disk or the folder, and the row's next name would fail alike.
bool nicht_eigen(const QByteArray& name) {
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 && !ist_eigene_einzeldatei(st);
}

// The folder's sync of a file's new entry, as a save's rename is followed by (synchronisiere_ordner); a
// folder that cannot be opened offers no more, as for a save.
int synchronisiere_ordner_von(const QByteArray& name) {
    const Geoeffnet ordner{::open(ordner_von(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return ordner.fd >= 0 ? synchronisiere_ordner(ordner.fd) : 0;
}

// Appends `bytes` to the user's own file at `pfad`, made where the name is free; opened again where a
// take-in moved it away between the open and the lock. Whether it did, whether something else is at the
// name (then `fremd`: the row's next name takes it), and why not, tell the row what to do next.
Speicherergebnis haenge_an(const QString& pfad, const std::function<QByteArray()>& bytes) {
    const QByteArray name = QFile::encodeName(pfad);
    for (int versuch = 0; versuch < 100; ++versuch) {
        // Only to tell whether the open makes the file, whose entry is then synced.
        struct stat vorher {};
        const bool war_da = ::lstat(name.constData(), &vorher) == 0;
        struct stat st {};
        const int fd = oeffne_eigene_gesperrt(name, O_WRONLY | O_APPEND | O_CREAT, st);
        if (fd < 0) {  // opened and refused, or not opened
            const int fehler = errno;
            // The user's own file of one link, opened and not locked: another holds it past 5 s.
            if (ist_eigene_einzeldatei(st))
                return {false, true, EWOULDBLOCK};
            if (st.st_mode != 0 || nicht_eigen(name))
                return {false, true, EPERM};
            // The user's own file made read-only by its mode is passed over as another's is: what is
            // kept goes to the next name rather than nowhere.
            if (fehler == EACCES && war_da)
                return {false, true, EACCES, true};
            return {false, false, fehler};
        }
        struct stat jetzt {};
        if (::lstat(name.constData(), &jetzt) != 0 || !dieselbe_datei(jetzt, st)) {
            ::close(fd);
            continue;
        }
        if ((st.st_mode & 07777) != 0600)  // an earlier version's was open to all
            (void)::fchmod(fd, 0600);
        const QByteArray teil = bytes();
        if (!beiseite_darf_landen(teil)) {
            ::close(fd);
            return {false, false, ECANCELED};
        }
        const bool geschrieben = schreibe_alles(fd, teil) && ::fsync(fd) == 0;
        int fehler = geschrieben ? 0 : errno;
        // A part that failed may stand in part or whole: taken back while the file is held, so that
        // the end's next try does not stand beside it.
        if (!geschrieben)
            (void)::ftruncate(fd, jetzt.st_size);
        if (::close(fd) != 0 && geschrieben)
            fehler = errno;
        if (fehler != 0)
            return {false, false, fehler};
        beiseite_gelandet();
        const bool gemacht = !war_da || !dieselbe_datei(vorher, st);
        return {true, false, gemacht ? synchronisiere_ordner_von(name) : 0};
    }
    return {false, false, EAGAIN};
}

// `versuch` at each name of the row in turn, until one finds no other's or taken name: the name that
// took it in `genommen`, empty where none did.
Speicherergebnis in_der_reihe(const QString& pfad, QString& genommen,
                              const std::function<Speicherergebnis(const QString&)>& versuch) {
    beiseite_in_reihe(pfad);
    for (int nummer = 1;; ++nummer) {
        genommen = name_in_reihe(pfad, nummer);
        const Speicherergebnis ergebnis = versuch(genommen);
        if (ergebnis.gespeichert || (ergebnis.fehler != EEXIST && !ergebnis.fremd) ||
            nummer == letzte_nummer) {
            if (!ergebnis.gespeichert)
                genommen.clear();
            return ergebnis;
        }
    }
}

// `bytes` appended in the row of `pfad`, at the name given back in `genommen` (empty where none took them).
Speicherergebnis haenge_beiseite_an(const QString& pfad, const std::function<QByteArray()>& bytes,
                                    QString& genommen) {
    Speicherergebnis erster;  // at the row's first name: why it was passed over
    const Speicherergebnis ergebnis = in_der_reihe(pfad, genommen, [&](const QString& versuch) {
        const Speicherergebnis e = haenge_an(versuch, bytes);
        if (versuch == pfad)
            erster = e;
        return e;
    });
    const char* warum = erster.nur_lesbar ? "ist eine eigene Datei des Benutzers, aber schreibgeschützt"
                        : erster.fehler == EWOULDBLOCK ? "wird von einem anderen Vorgang gehalten"
                                                       : "ist keine eigene Datei des Benutzers";
    if (ergebnis.gespeichert && genommen != pfad)
        std::fprintf(stderr, "Numarel: %s %s; was beiseite gelegt wird, steht in %s.\n", qUtf8Printable(pfad),
                     warum, qUtf8Printable(QFileInfo(genommen).fileName()));
    return ergebnis;
}

// The user's own files that keep parts beside `pfad` now: its row, then the copies a take-in has not
// removed.
QStringList dateien_mit_teilen(const QString& pfad) {
    return eigene_beiseite_dateien(pfad).values() + eigene_beiseite_dateien(privater_name(pfad)).values();
}

}  // namespace

QByteArray abdruck(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

long long naechste_folge(const QString& pfad) {
    const QByteArray schluessel = QByteArray("\n") + folge_schluessel;
    long long hoechste = 0;
    for (const QString& datei : dateien_mit_teilen(pfad)) {
        const QByteArray bytes = lies_datei(datei).bytes;
        for (qsizetype bei = bytes.indexOf(schluessel); bei >= 0; bei = bytes.indexOf(schluessel, bei + 1)) {
            const qsizetype anfang = bei + schluessel.size();
            qsizetype ende = anfang;
            while (ende < bytes.size() && bytes[ende] >= '0' && bytes[ende] <= '9') ++ende;
            hoechste = std::max(hoechste, bytes.mid(anfang, ende - anfang).toLongLong());
        }
    }
    return hoechste == std::numeric_limits<long long>::max() ? hoechste : hoechste + 1;
}

QString name_in_reihe(const QString& pfad, int nummer) {
    if (nummer <= 1)
        return pfad;
    const auto [ordner, name, endung] = zerlege(pfad);
    return name_in_reihe(QString().append(ordner).append(name), endung.toString(), nummer);
}

QString mit_zusatz(const QString& pfad, const QString& zusatz, const QString& vorne) {
    const auto [ordner, name, endung] = zerlege(pfad);
    QString text;
    text.reserve(pfad.size() + vorne.size() + zusatz.size());
    text.append(ordner).append(vorne).append(name).append(zusatz).append(endung);
    return text;
}

QString beiseite_von(const QString& datei) {
    return mit_zusatz(datei, QStringLiteral("_beiseite"));
}

QString lege_zum_ende_beiseite(const QString& pfad, const QByteArray& bytes) {
    return lege_zum_ende_beiseite(pfad, [&bytes] { return bytes; });
}

QString lege_zum_ende_beiseite(const QString& pfad, const std::function<QByteArray()>& bytes) {
    QString genommen;
    const Speicherergebnis ergebnis = haenge_beiseite_an(pfad, bytes, genommen);
    // Bytes the end at once took over (ECANCELED) it keeps itself, and says where.
    if (!ergebnis.gespeichert && ergebnis.fehler != ECANCELED)
        std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden. %s\n", qUtf8Printable(pfad),
                     qUtf8Printable(grund_des_fehlschlags(ergebnis.fehler, pfad)));
    return genommen;
}

Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen) {
    return in_der_reihe(pfad, genommen,
                        [&](const QString& versuch) { return lege_datei_an(versuch, bytes); });
}

QMap<int, QString> eigene_beiseite_dateien(const QString& pfad) {
    // Only the user's own regular files of one link are kept beside or taken in.
    QMap<int, QString> eigene;
    for (const QString& name : namen_im_ordner(QFileInfo(pfad).path())) {
        const int nummer = nummer_in_reihe(pfad, name);
        const QString datei = name_in_reihe(pfad, nummer);
        struct stat st {};
        if (nummer > 0 && ::lstat(QFile::encodeName(datei).constData(), &st) == 0 &&
            ist_eigene_einzeldatei(st))
            eigene[nummer] = datei;
    }
    return eigene;
}

QStringList beiseite_neben_fremder_datei(const QString& pfad, const QString& datei) {
    if (!ziel_hinter_eigenen_verweisen(QFile::encodeName(datei)).fremd)
        return {};
    return dateien_mit_teilen(pfad);
}

bool liegt_beiseite(const QString& pfad) {
    // A receipt alone is left by a take-in killed once its copies were gone: the next one removes it.
    return !dateien_mit_teilen(pfad).isEmpty() || !eigene_beiseite_dateien(quittung_von(pfad)).isEmpty();
}

BeiseiteNamen::BeiseiteNamen(const QString& pfad_)
    : pfad(pfad_),
      privat(privater_name(pfad_)),
      quittung(quittung_von(pfad_)),
      quittung_kodiert(QFile::encodeName(quittung)),
      unlesbar(rest_von(pfad_, unlesbares)),
      ueberholt(rest_von(pfad_, ueberholtes)) {}

BeiseiteAufnahme::BeiseiteAufnahme(BeiseiteNamen namen, const QString& datei, bool aufnehmen)
    : namen_(std::move(namen)), datei_(datei), aufnehmen_(aufnehmen) {
    if (aufnehmen)
        nimm_auf();
}

void BeiseiteAufnahme::nimm_auf() {
    // Into another's file no save of the user's goes: moved to their private names, the parts would
    // only be hidden from the user whom the end told where they are.
    if (ziel_hinter_eigenen_verweisen(QFile::encodeName(datei_)).fremd)
        return;
    const QString& pfad = namen_.pfad;
    // Another's names in the private row are passed over, never counted: only the own copies are read.
    QMap<int, QString> kopien = eigene_beiseite_dateien(namen_.privat);
    // After the copies left before, and those a receipt names, each under the next free private name: a
    // receipt's copy gone with its save must not be confused with a new one.
    int naechste = kopien.isEmpty() ? 1 : kopien.lastKey() + 1;
    // The copies a receipt for the bytes `datei` holds now names: its save was done, they are in.
    QList<QByteArray> schon_drin;
    // The copies whose take-in's append of what it could not read was done, by any receipt that names
    // them: a later take-in's receipt, for its own save's bytes, names them again and keeps none of it.
    QList<QByteArray> unlesbares_drin;
    const QByteArray jetzt = abdruck(lies_datei(datei_).bytes);
    quittungen_ = eigene_beiseite_dateien(namen_.quittung).values();
    for (const QString& quittung : quittungen_) {
        const QList<QByteArray> zeilen = lies_datei(quittung).bytes.split('\n');
        for (const QByteArray& kopie : zeilen.mid(1)) {
            const int n = nummer_in_reihe(namen_.privat, QFile::decodeName(kopie));
            naechste = std::max(naechste, n == letzte_nummer ? n : n + 1);
        }
        const bool gespeichert = zeilen[0].split(' ').contains(jetzt);
        if (gespeichert)
            schon_drin += zeilen.mid(1);
        for (const QByteArray& zeile : zeilen.mid(1)) {
            if (const auto unlesbar = lies_restzeile(pfad, unlesbares, zeile); unlesbar && unlesbar->erledigt)
                unlesbares_drin += zeilen.mid(1);
            // A take-in that carried on a killed one's overtaken values added its own after them, in a
            // receipt later in the row (receipts go only once every append is done): of the receipts whose
            // save was done, the last carries all that is still to keep.
            if (const auto ueberholt = lies_restzeile(pfad, ueberholtes, zeile);
                gespeichert && ueberholt && !ueberholt->erledigt)
                ueberholt_offen_ = ueberholt->bytes;
        }
    }
    for (const QString& name : eigene_beiseite_dateien(pfad))
        for (; naechste < letzte_nummer; ++naechste) {
            const QString privat = name_in_reihe(namen_.privat, naechste);
            if (benenne(AT_FDCWD, QFile::encodeName(name), QFile::encodeName(privat), false)) {
                kopien[naechste++] = privat;
                break;
            }
            if (errno != EEXIST)
                break;
        }
    for (const QString& privat : kopien) {
        // Held while read: an append that opened it before the move is done first, or appends anew.
        struct stat st {};
        QByteArray bytes;
        const Geoeffnet offen{oeffne_eigene_gesperrt(QFile::encodeName(privat), O_RDONLY, st)};
        if (offen.fd >= 0 && lies_alles(offen.fd, st, bytes)) {
            const QByteArray name = QFile::encodeName(QFileInfo(privat).fileName());
            const bool drin = schon_drin.contains(name);
            // Its parts in and what it could not read kept: nothing of it is left to read.
            if (drin && unlesbares_drin.contains(name))
                bytes.clear();
            texte_.push_back({std::move(bytes), drin});
            gelesen_.push_back(privat);
        }
    }
}

bool BeiseiteAufnahme::vor_dem_speichern(const std::function<QByteArray()>& gespeichert, bool nach_fremdem,
                                         const QByteArray& unlesbar, const QByteArray& ueberholt) {
    if (!aufnehmen_) {
        struct stat st {};
        if (!nach_fremdem || ::lstat(namen_.quittung_kodiert.constData(), &st) != 0)
            return false;
        const QByteArray jetzt = abdruck(lies_datei(datei_).bytes);
        for (const QString& quittung : eigene_beiseite_dateien(namen_.quittung)) {
            const QByteArray text = lies_datei(quittung).bytes;
            const qsizetype ende = text.indexOf('\n');
            // Both, replaced whole: a kill before the save finds the one, after it the other.
            if (text.left(ende).split(' ').contains(jetzt))
                (void)ersetze_datei_mit_ergebnis(
                    quittung, jetzt + " " + abdruck(gespeichert()) +
                                  mit_eigenem_ueberholtem(namen_.pfad, text.mid(ende), ueberholt));
        }
        return true;
    }
    QByteArray text = abdruck(gespeichert()) + "\n";
    for (const QString& kopie : gelesen_) text += QFile::encodeName(QFileInfo(kopie).fileName()) + "\n";
    text += zeile_des_restes(namen_.pfad, unlesbares, unlesbar) +
            zeile_des_restes(namen_.pfad, ueberholtes, ueberholt_offen_ + ueberholt);
    QString quittung;
    // Where none can be written the take-in goes on: only a kill in its save could then take it in twice.
    if (!gelesen_.isEmpty() && lege_beiseite_an(namen_.quittung, text, quittung).gespeichert)
        quittungen_.push_back(quittung);
    return !quittungen_.isEmpty();
}

namespace {

// `bytes` kept at `pfad` (its row): the file that keeps them, empty where none could.
QString hebe_auf(const QString& pfad, const QByteArray& bytes) {
    QString genommen;
    if (!bytes.isEmpty())
        (void)haenge_beiseite_an(
            pfad, [&] { return bytes; }, genommen);
    return genommen;
}

// Where `bytes` kept beside went, for stderr: "steht in"/"stehen in" (`verb`) and the file's name.
QByteArray wo_aufgehoben(const QString& genommen, const char* verb, const QByteArray& nirgends) {
    return genommen.isEmpty() ? nirgends
                              : QByteArray(verb) + " in " + QFileInfo(genommen).fileName().toUtf8();
}

}  // namespace

std::pair<QString, QString> BeiseiteAufnahme::erledigt(const QByteArray& unlesbar,
                                                       const QByteArray& eigenes_ueberholtes) {
    const QByteArray ueberholt = ueberholt_offen_ + eigenes_ueberholtes;
    const std::pair<QString, QString> genommen{hebe_auf(namen_.unlesbar, unlesbar),
                                               hebe_auf(namen_.ueberholt, ueberholt)};
    ueberholtes_verloren_ = !ueberholt.isEmpty() && genommen.second.isEmpty();
    if (!unlesbar.isEmpty())
        std::fprintf(stderr,
                     "Numarel: In %s war nicht alles zu lesen; das Lesbare ist übernommen, der Rest %s.\n",
                     qUtf8Printable(QFileInfo(namen_.pfad).fileName()),
                     wo_aufgehoben(genommen.first, "steht", "konnte nicht aufgehoben werden").constData());
    // Overtaken values may be ones this window had pending, never kept beside: said without naming
    // where they came from. Lost, the user is told which file holds the other window's instead.
    if (!ueberholt.isEmpty())
        std::fprintf(stderr, "Numarel: Werte, die ein anderes Fenster danach anders gespeichert hat, %s.\n",
                     wo_aufgehoben(genommen.second, "stehen",
                                   "konnten nicht aufgehoben werden; in " + datei_.toUtf8() +
                                       " gelten die des anderen Fensters")
                         .constData());
    for (const QString& kopie_oder_quittung : gelesen_ + quittungen_) QFile::remove(kopie_oder_quittung);
    return genommen;
}
