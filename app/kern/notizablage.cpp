#include "app/kern/notizablage.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

Notizsicherung lege_daneben(const QString& datei, const QByteArray& inhalt, const Speicherergebnis& warum) {
    Notizsicherung sicherung;
    sicherung.ergebnis = warum;
    const Speicherergebnis kopie = lege_notizen_beiseite(datei, inhalt, sicherung.eigene_beiseite);
    if (!kopie.gespeichert) {
        sicherung.eigene_beiseite.clear();
        sicherung.ergebnis = kopie;
    }
    return sicherung;
}

}  // namespace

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

Notizdatei::Antwort Notizdatei::wende_an(const QString&, std::vector<Aenderung>& aenderungen) {
    const Aenderung neu = neueste(aenderungen);
    Antwort antwort;
    antwort.zustand.sicherung = sichere(neu.inhalt, neu.geaendert);
    antwort.zustand.gespeichert = gespeichert_;
    if (antwort.zustand.sicherung)
        antwort.ergebnis = antwort.zustand.sicherung->ergebnis;
    return antwort;
}

std::optional<Notizdatei::Antwort> Notizdatei::lege_beiseite(const QString&,
                                                             std::vector<Aenderung>& aenderungen) {
    const Aenderung neu = neueste(aenderungen);
    Antwort antwort;
    if (!ist_zu_behalten(neu.inhalt, neu.geaendert)) {
        antwort.zustand.gemacht = false;
        return antwort;
    }
    // The lock, which no one has let go: no reason of the file's own.
    Notizsicherung sicherung = lege_daneben(datei_, neu.inhalt, Speicherergebnis{false, false, EWOULDBLOCK});
    sicherung.stand = stand_;
    antwort.ergebnis = sicherung.ergebnis;
    antwort.beiseite = sicherung.eigene_beiseite;
    // Where they are, the writer says; that they are nowhere, only this. No outcome is kept then:
    // the end could only try the same again.
    if (antwort.beiseite.isEmpty())
        std::fprintf(
            stderr,
            "numarel: %s war bis zum Ende nicht unter der Sperre zu speichern, und daneben auch nicht.\n",
            qPrintable(QFileInfo(datei_).fileName()));
    else
        antwort.zustand.sicherung = std::move(sicherung);
    return antwort;
}

namespace {

bool zu_behalten(const QByteArray& inhalt, bool geaendert, const QByteArray& gespeichert,
                 const QByteArray& leer) {
    const QByteArray abdruck = notiz_abdruck(inhalt);
    return geaendert && !inhalt.isEmpty() && abdruck != gespeichert && abdruck != leer;
}

}  // namespace

bool Notizdatei::ist_zu_behalten(const QByteArray& inhalt, bool geaendert) const {
    return zu_behalten(inhalt, geaendert, gespeichert_, leer_);
}

bool Notizablage::ist_zu_behalten(const QByteArray& inhalt, bool geaendert) const {
    return zu_behalten(inhalt, geaendert, gespeichert_, leer_);
}

bool Notizdatei::ist_neu(const QByteArray& inhalt, bool geaendert) const {
    if (QFileInfo::exists(datei_))
        return geaendert && notiz_abdruck(inhalt) != gespeichert_;
    return true;
}

std::optional<Notizsicherung> Notizdatei::sichere(const QByteArray& inhalt, bool geaendert) {
    if (!ist_neu(inhalt, geaendert))
        return std::nullopt;
    const QByteArray abdruck = notiz_abdruck(inhalt);
    Notizsicherung sicherung = sichere_notizen(datei_, inhalt, stand_);
    stand_ = sicherung.stand;
    if (sicherung.ergebnis.gespeichert)
        gespeichert_ = abdruck;
    return sicherung;
}

Notizablage::Notizablage(const QString& datei, NotizStand stand, QByteArray gespeichert)
    : datei_(QFileInfo(datei).absoluteFilePath()),
      leer_(stand ? QByteArray() : gespeichert),
      gespeichert_(gespeichert),
      kanal_(std::make_shared<Speicherkanal<Notizdatei>>(datei_, std::move(stand), std::move(gespeichert))) {
    kanal_->bei_antwort([this](const Notizdatei::Antwort& antwort) {
        if (!antwort.zustand.gemacht)
            return;
        if (!antwort.zustand.gespeichert.isEmpty())
            gespeichert_ = antwort.zustand.gespeichert;
        ergebnisse_.push_back(antwort.zustand.sicherung);
        if (gemeldet_)
            gemeldet_();
    });
}

void Notizablage::gib(QByteArray inhalt, bool geaendert, std::function<void()> gemeldet) {
    gemeldet_ = std::move(gemeldet);
    // What the end of the process could not save under the lock is kept beside, not lost.
    kanal_->gib(datei_, Notizdatei::Aenderung{std::move(inhalt), geaendert});
}

std::vector<std::optional<Notizsicherung>> Notizablage::nimm_ergebnisse() {
    return std::exchange(ergebnisse_, {});
}

Notizsicherung Notizablage::lege_beiseite(const QByteArray& inhalt, const Speicherergebnis& warum) const {
    return lege_daneben(datei_, inhalt, warum);
}
