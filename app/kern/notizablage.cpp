#include "app/kern/notizablage.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/kern/beiseite_datei.h"
#include "platform/kern/eigene_dateien.h"

namespace {

QString name_fuer_andere_notizen(const QString& datei) {
    return mit_zusatz(datei, QStringLiteral("_aus_anderem_fenster"));
}

// Beside the notes a window's end kept, by the same number in a row of its own: what that window last
// saw of the file ("gesehen=", the digest of its bytes, "-" where it was missing), the digest of the
// notes kept (so that a leftover at the number names no other notes), and the part's number.
QString name_fuer_gesehenes(const QString& datei) {
    return mit_zusatz(datei, QStringLiteral("_aus_anderem_fenster_gesehen"), QStringLiteral("."));
}
QByteArray als_gesehenes(const std::optional<QByteArray>& stand, const QByteArray& notizen, long long folge) {
    return "gesehen=" + stand.value_or("-") + "\nnotizen=" + abdruck(notizen) + "\n" + folge_schluessel +
           QByteArray::number(folge) + "\n";
}

// The number of the part whose window saw the file as `jetzt` holds it (none: missing) and that keeps
// `notizen`; 0 where it saw another file, -1 where it says nothing (kept by an earlier program, or as
// another window's notes found in the file).
long long folge_wenn_gesehen(const QString& gesehenes, const QByteArray& notizen,
                             const std::optional<QByteArray>& jetzt) {
    const GeleseneDatei gelesen = gesehenes.isEmpty() ? GeleseneDatei{} : lies_datei(gesehenes);
    const QList<QByteArray> zeilen = gelesen.bytes.split('\n');
    if (gelesen.zustand != GeleseneDatei::Stand::gelesen || zeilen.size() != 4 ||
        zeilen[1] != "notizen=" + abdruck(notizen))
        return -1;
    const long long folge = zeilen[2].mid(qstrlen(folge_schluessel)).toLongLong();
    return zeilen[0] == "gesehen=" + jetzt.value_or("-") ? std::max(folge, 1LL) : 0;
}

// Beside the notes kept at `beiseite`, what their window saw of `datei` (`stand`).
Speicherergebnis lege_gesehenes_an(const QString& datei, const QString& beiseite,
                                   const std::optional<QByteArray>& stand, const QByteArray& notizen) {
    const QString gesehen = name_fuer_gesehenes(datei);
    const int nummer = eigene_beiseite_dateien(name_fuer_andere_notizen(datei)).key(beiseite);
    if (nummer <= 0)
        return {false, false, ENOENT};
    const QString name = name_in_reihe(gesehen, nummer);
    QFile::remove(name);
    return lege_datei_an(name, als_gesehenes(stand, notizen, naechste_folge(gesehen)));
}

// The newest content, changed where any it replaces was.
Notizdatei::Aenderung neueste(const std::vector<Notizdatei::Aenderung>& aenderungen) {
    Notizdatei::Aenderung neu = aenderungen.back();
    for (const Notizdatei::Aenderung& a : aenderungen) neu.geaendert |= a.geaendert;
    return neu;
}

}  // namespace

Speicherergebnis lege_notizen_beiseite(const QString& datei, const QByteArray& inhalt, QString& name) {
    return lege_beiseite_an(name_fuer_andere_notizen(datei), inhalt, name);
}

BeiseiteNotizen beiseite_gelegte_notizen(const QString& datei) {
    BeiseiteNotizen beiseite;
    const Plattenstand notizen = plattenstand(QFile::encodeName(datei));
    const QMap<int, QString> gesehen = eigene_beiseite_dateien(name_fuer_gesehenes(datei));
    std::optional<QByteArray> jetzt;  // the file's digest, read where a part can be judged by it
    if (const GeleseneDatei d = gesehen.isEmpty() ? GeleseneDatei{} : lies_datei(datei);
        d.zustand != GeleseneDatei::Stand::fehlt)
        jetzt = d.zustand == GeleseneDatei::Stand::gelesen ? abdruck(d.bytes) : QByteArray("?");
    // The one that comes back: the last kept of those whose window saw the file as it is, else, of
    // those that say nothing of it, the newest kept since the file last changed.
    std::pair<long long, long long> bester{0, 0};
    const QMap<int, QString> kopien = eigene_beiseite_dateien(name_fuer_andere_notizen(datei));
    for (auto kopie = kopien.begin(); kopie != kopien.end(); ++kopie) {
        const QString& name = kopie.value();
        const Plattenstand st = plattenstand(QFile::encodeName(name));
        if (!st.vorhanden)
            continue;
        GeleseneDatei gelesen = lies_datei(name);
        const long long folge = gelesen.zustand == GeleseneDatei::Stand::gelesen
                                    ? folge_wenn_gesehen(gesehen.value(kopie.key()), gelesen.bytes, jetzt)
                                    : 0;
        // Kept since the file last changed, for a copy that says nothing of what its window saw: the
        // contents' times are stamped by each window's clock, which may run an hour wrong on another
        // machine, so the entries' status times, which the folder's file system alone sets, must say so
        // too. Where the two disagree the copy is only named, which puts nothing over the file.
        const bool seitdem = !notizen.vorhanden ||
                             (st.geaendert_ns > notizen.geaendert_ns && st.status_ns > notizen.status_ns);
        const std::pair<long long, long long> rang{folge > 0 ? 1 : 0, folge > 0              ? folge
                                                                      : folge < 0 && seitdem ? st.geaendert_ns
                                                                                             : 0};
        if (rang > bester && gelesen.zustand == GeleseneDatei::Stand::gelesen) {
            if (!beiseite.zurueck.isEmpty())
                beiseite.andere.push_back(beiseite.zurueck);
            bester = rang;
            beiseite = {
                name, st, std::move(gelesen.bytes), std::move(beiseite.andere), gesehen.value(kopie.key()),
                {}};
        } else {
            beiseite.andere.push_back(name);
        }
    }
    return beiseite;
}

Notizdatei::Notizdatei(const GeleseneDatei& gelesen, const QByteArray& im_feld, BeiseiteNotizen zurueck)
    : stand_(gelesen.zustand == GeleseneDatei::Stand::gelesen ? std::optional(abdruck(gelesen.bytes))
                                                              : std::nullopt),
      gespeichert_(abdruck(im_feld)),
      leer_(stand_ ? QByteArray() : gespeichert_),
      zurueck_(std::move(zurueck)),
      aufgenommen_(zurueck_.zurueck.isEmpty() || zurueck_.im_feld.isEmpty() ? QByteArray()
                                                                            : abdruck(zurueck_.im_feld)) {}

Notizdatei::Antwort Notizdatei::wende_an(const QString& pfad, const std::vector<Aenderung>& aenderungen) {
    Antwort antwort;
    antwort.ergebnis.gespeichert = true;  // where nothing is to be saved: a retry of none, or nothing new
    if (aenderungen.empty())
        return antwort;
    const Aenderung neu = neueste(aenderungen);
    // Nor content the file got already.
    if (QFileInfo::exists(pfad) &&
        !((neu.geaendert || selbst_gespeichert_) && abdruck(neu.inhalt) != gespeichert_))
        return antwort;
    antwort.ergebnis = gescheitert_ = sichere(pfad, neu.inhalt, antwort.zustand.emplace());
    return antwort;
}

Speicherergebnis Notizdatei::sichere(const QString& datei, const QByteArray& inhalt, QString& beiseite) {
    const GeleseneDatei jetzt = lies_datei(datei);
    // What cannot be read now is never saved over; another's file the user may not even open is
    // another's all the same, which no retry can help.
    if (jetzt.zustand == GeleseneDatei::Stand::unlesbar) {
        const bool fremd = ziel_hinter_eigenen_verweisen(QFile::encodeName(datei)).fremd || jetzt.fremd;
        return {false, fremd, fremd ? EPERM : jetzt.fehler};
    }
    const bool gelesen = jetzt.zustand == GeleseneDatei::Stand::gelesen;
    const bool schon_da = gelesen && jetzt.bytes == inhalt;
    // Notes that only came back into the box, the user having typed nothing since, give way to notes
    // another window saved after this one looked: those are newer. The copy they came from stays at
    // its name, or went with the save of a window that took it in as well; kept again it would stand
    // twice.
    const bool von_anderem = gelesen && !schon_da && stand_ != abdruck(jetzt.bytes);
    if (von_anderem && nur_aufgenommen(inhalt))
        return {true};
    if (von_anderem) {
        if (const Speicherergebnis kopie = lege_notizen_beiseite(datei, jetzt.bytes, beiseite);
            !kopie.gespeichert)
            return kopie;
        // Another window's notes, saved before these replace them: they come back only into a file
        // that holds them still, never by the clocks' stamps. A copy that could not say so would be
        // taken for an earlier program's, judged by the files' times, and could come back over notes
        // saved after it: it goes again, and the save fails as a keeping that failed does, the file
        // still holding them.
        if (const Speicherergebnis gesehen =
                lege_gesehenes_an(datei, beiseite, abdruck(jetzt.bytes), jetzt.bytes);
            !gesehen.gespeichert) {
            QFile::remove(std::exchange(beiseite, {}));
            return gesehen;
        }
        stand_ = abdruck(jetzt.bytes);
    }
    const Speicherergebnis ergebnis =
        schon_da ? Speicherergebnis{true} : ersetze_datei_mit_ergebnis(datei, inhalt);
    if (ergebnis.gespeichert) {
        stand_ = gespeichert_ = abdruck(inhalt);
        selbst_gespeichert_ = true;
        // Only the copy that came back goes.
        if (kopie_steht()) {
            QFile::remove(zurueck_.zurueck);
            if (!zurueck_.gesehen.isEmpty())
                QFile::remove(zurueck_.gesehen);
        }
        zurueck_ = {};
    }
    return ergebnis;
}

bool Notizdatei::nur_aufgenommen(const QByteArray& inhalt) const {
    return !selbst_gespeichert_ && !aufgenommen_.isEmpty() && abdruck(inhalt) == aufgenommen_;
}

bool Notizdatei::kopie_steht() const {
    // A file made at its name since is another's keeping, also where the file system gave it the
    // copy's freed number, as it does to the next new file; its bytes tell it then.
    const Plattenstand st = plattenstand(QFile::encodeName(zurueck_.zurueck));
    return st.vorhanden && st.geraet == zurueck_.stand.geraet && st.inode == zurueck_.stand.inode &&
           lies_datei(zurueck_.zurueck).bytes == zurueck_.inhalt;
}

std::optional<Notizdatei::Antwort> Notizdatei::lege_beiseite(const QString& pfad,
                                                             const std::vector<Aenderung>& aenderungen) {
    const Aenderung neu = neueste(aenderungen);
    const QByteArray neuer = abdruck(neu.inhalt);
    Antwort antwort;
    // Only notes the file never got: typed, and neither emptied nor back to what it holds.
    if (!(neu.geaendert || selbst_gespeichert_) || neu.inhalt.isEmpty() || neuer == gespeichert_ ||
        neuer == leer_)
        return antwort;
    // Nor notes that only came back into the box from a copy that still stands: kept again, they would
    // stand twice, and the next start finds the copy as it would have found these.
    if (nur_aufgenommen(neu.inhalt) && kopie_steht())
        return antwort;
    // What this window saw of the file, for the start that finds them: where they fail to be kept, they
    // come back as an earlier program's do. Where this keeping hangs and the end at once keeps them at a
    // name of its own, that copy carries the same.
    const auto gesehenes = [pfad, stand = stand_, inhalt = neu.inhalt](const QString& beiseite) {
        (void)lege_gesehenes_an(pfad, beiseite, stand, inhalt);
    };
    beiseite_mit(gesehenes);
    const Speicherergebnis kopie = lege_notizen_beiseite(pfad, neu.inhalt, antwort.beiseite);
    if (kopie.gespeichert)
        gesehenes(antwort.beiseite);
    // The reason is the last save's failure, else the lock, which no one let go, not the file.
    const Speicherergebnis grund =
        gescheitert_.gespeichert ? Speicherergebnis{false, false, EWOULDBLOCK} : gescheitert_;
    antwort.ergebnis = kopie.gespeichert ? grund : kopie;
    // The writer says where they are; only that they are nowhere is said here.
    if (antwort.beiseite.isEmpty())
        std::fprintf(stderr, "numarel: %s war bis zum Ende nicht %s, und daneben auch nicht.\n",
                     qPrintable(QFileInfo(pfad).fileName()),
                     gescheitert_.gespeichert ? "unter der Sperre zu speichern" : "zu speichern");
    else
        antwort.zustand.emplace();
    return antwort;
}
