#include "app/kern/notizablage.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <utility>

Notizdatei::Notizdatei(const QString& datei, NotizStand stand, QByteArray gespeichert)
    : datei_(datei),
      leer_(stand ? QByteArray() : gespeichert),
      stand_(std::move(stand)),
      gespeichert_(std::move(gespeichert)) {}

Notizdatei::Aenderung Notizdatei::neueste(std::vector<Aenderung>& aenderungen) {
    Aenderung neu = std::move(aenderungen.back());
    for (const Aenderung& a : aenderungen) neu.geaendert = neu.geaendert || a.geaendert;
    return neu;
}

bool Notizdatei::ist_zu_behalten(const Aenderung& neu) const {
    const QByteArray abdruck = notiz_abdruck(neu.inhalt);
    return neu.geaendert && !neu.inhalt.isEmpty() && abdruck != gespeichert_ && abdruck != leer_;
}

Notizdatei::Antwort Notizdatei::wende_an(const QString&, std::vector<Aenderung>& aenderungen) {
    const Aenderung neu = neueste(aenderungen);
    Antwort antwort;
    // Nor content the file got already.
    if (QFileInfo::exists(datei_) && !(neu.geaendert && notiz_abdruck(neu.inhalt) != gespeichert_))
        return antwort;
    Notizsicherung sicherung = sichere_notizen(datei_, neu.inhalt, stand_);
    stand_ = sicherung.stand;
    if (sicherung.ergebnis.gespeichert)
        gespeichert_ = notiz_abdruck(neu.inhalt);
    antwort.ergebnis = sicherung.ergebnis;
    antwort.zustand = {std::move(sicherung), ist_zu_behalten(neu)};
    return antwort;
}

std::optional<Notizdatei::Antwort> Notizdatei::lege_beiseite(const QString&,
                                                             std::vector<Aenderung>& aenderungen) {
    const Aenderung neu = neueste(aenderungen);
    Antwort antwort;
    if (!ist_zu_behalten(neu))
        return antwort;
    // The lock, which no one has let go: no reason of the file's own.
    Notizsicherung sicherung =
        lege_eigene_notizen_beiseite(datei_, neu.inhalt, Speicherergebnis{false, false, EWOULDBLOCK});
    antwort.ergebnis = sicherung.ergebnis;
    antwort.beiseite = sicherung.eigene_beiseite;
    // Where they are, the writer says; that they are nowhere, only this.
    if (antwort.beiseite.isEmpty())
        std::fprintf(
            stderr,
            "numarel: %s war bis zum Ende nicht unter der Sperre zu speichern, und daneben auch nicht.\n",
            qPrintable(QFileInfo(datei_).fileName()));
    else
        antwort.zustand.sicherung = std::move(sicherung);
    return antwort;
}
