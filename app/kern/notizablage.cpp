#include "app/kern/notizablage.h"

#include <QFileInfo>
#include <utility>

Notizablage::Notizablage(const QString& datei, NotizStand stand, QByteArray gespeichert)
    : name_(datei),
      datei_(QFileInfo(datei).absoluteFilePath()),
      stand_(std::move(stand)),
      gespeichert_(std::move(gespeichert)) {}

void Notizablage::gib(QByteArray inhalt, bool geaendert, Speicherschreiber::Meldung gemeldet) {
    Speicherschreiber::fuer(name_).fuehre_aus(name_, [selbst = shared_from_this(), inhalt = std::move(inhalt),
                                                      geaendert, gemeldet = std::move(gemeldet)] {
        std::optional<Notizsicherung> ergebnis = selbst->sichere(inhalt, geaendert);
        {
            const std::lock_guard<std::mutex> halt(selbst->schutz_);
            selbst->ergebnisse_.push_back(std::move(ergebnis));
        }
        if (gemeldet)
            gemeldet(true);
    });
}

std::vector<std::optional<Notizsicherung>> Notizablage::nimm_ergebnisse() {
    const std::lock_guard<std::mutex> halt(schutz_);
    return std::exchange(ergebnisse_, {});
}

std::optional<Notizsicherung> Notizablage::sichere(const QByteArray& inhalt, bool geaendert) {
    if (!geaendert && QFileInfo::exists(datei_))
        return std::nullopt;
    const QByteArray abdruck = notiz_abdruck(inhalt);
    if (abdruck == gespeichert_ && QFileInfo::exists(datei_))
        return std::nullopt;
    Notizsicherung sicherung = sichere_notizen(datei_, inhalt, stand_);
    stand_ = sicherung.stand;
    if (sicherung.ergebnis.gespeichert)
        gespeichert_ = abdruck;
    return sicherung;
}
