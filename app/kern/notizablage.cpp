#include "app/kern/notizablage.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/kern/beiseite_datei.h"
#include "platform/kern/eigene_dateien.h"

namespace {

QString name_fuer_andere_notizen(const QString& datei) {
    return mit_zusatz(datei, QStringLiteral("_aus_anderem_fenster"));
}

// The newest content, changed where any it replaces was.
Notizdatei::Aenderung neueste(const std::vector<Notizdatei::Aenderung>& aenderungen) {
    Notizdatei::Aenderung neu = aenderungen.back();
    for (const Notizdatei::Aenderung& a : aenderungen) neu.geaendert |= a.geaendert;
    return neu;
}

}  // namespace

Speicherergebnis lege_notizen_beiseite(const QString& datei, const QByteArray& inhalt, QString& name) {
    const Speicherergebnis ergebnis = lege_beiseite_an(name_fuer_andere_notizen(datei), inhalt, name);
    if (!ergebnis.gespeichert)
        name.clear();
    return ergebnis;
}

BeiseiteNotizen beiseite_gelegte_notizen(const QString& datei) {
    BeiseiteNotizen beiseite;
    const Plattenstand notizen = plattenstand(QFile::encodeName(datei));
    for (const QString& name : eigene_beiseite_dateien(name_fuer_andere_notizen(datei))) {
        const Plattenstand st = plattenstand(QFile::encodeName(name));
        if (!st.vorhanden)
            continue;
        const bool seitdem = !notizen.vorhanden || st.geaendert_ns > notizen.geaendert_ns;
        GeleseneDatei gelesen;
        if (seitdem && (beiseite.zurueck.isEmpty() || st.geaendert_ns > beiseite.stand.geaendert_ns) &&
            (gelesen = lies_datei(name)).zustand == GeleseneDatei::Stand::gelesen) {
            if (!beiseite.zurueck.isEmpty())
                beiseite.andere.push_back(beiseite.zurueck);
            beiseite = {name, st, std::move(gelesen.bytes), std::move(beiseite.andere)};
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
      zurueck_(std::move(zurueck)) {}

Notizdatei::Antwort Notizdatei::wende_an(const QString& pfad, const std::vector<Aenderung>& aenderungen) {
    Antwort antwort;
    antwort.ergebnis.gespeichert = true;  // where nothing is to be saved: a retry of none, or nothing new
    if (aenderungen.empty())
        return antwort;
    const Aenderung neu = neueste(aenderungen);
    // Nor content the file got already.
    if (QFileInfo::exists(pfad) && !(neu.geaendert && abdruck(neu.inhalt) != gespeichert_))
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
    if (gelesen && !schon_da && stand_ != abdruck(jetzt.bytes)) {
        if (const Speicherergebnis kopie = lege_notizen_beiseite(datei, jetzt.bytes, beiseite);
            !kopie.gespeichert)
            return kopie;
        stand_ = abdruck(jetzt.bytes);
    }
    const Speicherergebnis ergebnis =
        schon_da ? Speicherergebnis{true} : ersetze_datei_mit_ergebnis(datei, inhalt);
    if (ergebnis.gespeichert) {
        stand_ = gespeichert_ = abdruck(inhalt);
        // Only the copy that came back: a file made at its name since is another's keeping.
        if (const Plattenstand st = plattenstand(QFile::encodeName(zurueck_.zurueck));
            st.vorhanden && st.geraet == zurueck_.stand.geraet && st.inode == zurueck_.stand.inode)
            QFile::remove(zurueck_.zurueck);
        zurueck_ = {};
    }
    return ergebnis;
}

std::optional<Notizdatei::Antwort> Notizdatei::lege_beiseite(const QString& pfad,
                                                             const std::vector<Aenderung>& aenderungen) {
    const Aenderung neu = neueste(aenderungen);
    const QByteArray neuer = abdruck(neu.inhalt);
    Antwort antwort;
    // Only notes the file never got: typed, and neither emptied nor back to what it holds.
    if (!neu.geaendert || neu.inhalt.isEmpty() || neuer == gespeichert_ || neuer == leer_)
        return antwort;
    const Speicherergebnis kopie = lege_notizen_beiseite(pfad, neu.inhalt, antwort.beiseite);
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
