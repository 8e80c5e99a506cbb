#include "app/kern/notizablage.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <utility>

Notizablage::Notizablage(const QString& datei, NotizStand stand, QByteArray gespeichert)
    : name_(datei),
      datei_(QFileInfo(datei).absoluteFilePath()),
      leer_(stand ? QByteArray() : gespeichert),
      stand_(std::move(stand)),
      gespeichert_(std::move(gespeichert)) {}

void Notizablage::gib(QByteArray inhalt, bool geaendert, Speicherschreiber::Meldung gemeldet) {
    {
        const std::lock_guard<std::mutex> halt(schutz_);
        const bool wartet = gegeben_.has_value();
        gegeben_ = Gegeben{std::move(inhalt), geaendert || (wartet && gegeben_->geaendert)};
        if (gemeldet)
            gemeldet_ = std::move(gemeldet);
        if (wartet)
            return;
    }
    // What the end of the process could not save under the lock is kept beside, not lost.
    Speicherschreiber::fuer(name_).fuehre_aus(
        name_, [selbst = shared_from_this()] { selbst->mache(); },
        [selbst = shared_from_this()] { return selbst->mache_beiseite(); });
}

std::optional<Notizablage::Gegeben> Notizablage::nimm_gegebenes(Speicherschreiber::Meldung* gemeldet) {
    const std::lock_guard<std::mutex> halt(schutz_);
    *gemeldet = std::exchange(gemeldet_, {});
    return std::exchange(gegeben_, std::nullopt);
}

void Notizablage::behalte(std::optional<Notizsicherung> ergebnis,
                          const Speicherschreiber::Meldung& gemeldet) {
    {
        const std::lock_guard<std::mutex> halt(schutz_);
        ergebnisse_.push_back(std::move(ergebnis));
    }
    if (gemeldet)
        gemeldet(Speicherergebnis{true, false, 0});
}

void Notizablage::mache() {
    Speicherschreiber::Meldung gemeldet;
    const std::optional<Gegeben> gegeben = nimm_gegebenes(&gemeldet);
    if (gegeben)
        behalte(sichere(gegeben->inhalt, gegeben->geaendert), gemeldet);
}

QString Notizablage::mache_beiseite() {
    Speicherschreiber::Meldung gemeldet;
    const std::optional<Gegeben> gegeben = nimm_gegebenes(&gemeldet);
    if (!gegeben || !ist_zu_behalten(gegeben->inhalt, gegeben->geaendert))
        return {};
    // The lock, which no one has let go: no reason of the file's own.
    Notizsicherung sicherung = lege_beiseite(gegeben->inhalt, Speicherergebnis{false, false, EWOULDBLOCK});
    const QString wo = sicherung.eigene_beiseite;
    // Where they are, the writer says; that they are nowhere, only this. No outcome is kept then:
    // the end could only try the same again.
    if (wo.isEmpty())
        std::fprintf(
            stderr,
            "numarel: %s war bis zum Ende nicht unter der Sperre zu speichern, und daneben auch nicht.\n",
            qPrintable(QFileInfo(datei_).fileName()));
    behalte(wo.isEmpty() ? std::nullopt : std::optional<Notizsicherung>(std::move(sicherung)), gemeldet);
    return wo;
}

std::vector<std::optional<Notizsicherung>> Notizablage::nimm_ergebnisse() {
    const std::lock_guard<std::mutex> halt(schutz_);
    return std::exchange(ergebnisse_, {});
}

Notizsicherung Notizablage::lege_beiseite(const QByteArray& inhalt, const Speicherergebnis& warum) const {
    Notizsicherung sicherung;
    sicherung.stand = stand_;
    sicherung.ergebnis = warum;
    const Speicherergebnis kopie = lege_notizen_beiseite(datei_, inhalt, sicherung.eigene_beiseite);
    if (!kopie.gespeichert) {
        sicherung.eigene_beiseite.clear();
        sicherung.ergebnis = kopie;
    }
    return sicherung;
}

bool Notizablage::ist_zu_behalten(const QByteArray& inhalt, bool geaendert) const {
    const QByteArray abdruck = notiz_abdruck(inhalt);
    return geaendert && !inhalt.isEmpty() && abdruck != gespeichert_ && abdruck != leer_;
}

bool Notizablage::ist_neu(const QByteArray& inhalt, bool geaendert) const {
    if (QFileInfo::exists(datei_))
        return geaendert && notiz_abdruck(inhalt) != gespeichert_;
    return true;
}

std::optional<Notizsicherung> Notizablage::sichere(const QByteArray& inhalt, bool geaendert) {
    if (!ist_neu(inhalt, geaendert))
        return std::nullopt;
    const QByteArray abdruck = notiz_abdruck(inhalt);
    Notizsicherung sicherung = sichere_notizen(datei_, inhalt, stand_);
    stand_ = sicherung.stand;
    if (sicherung.ergebnis.gespeichert)
        gespeichert_ = abdruck;
    return sicherung;
}
