#pragma once
// A file the folder's writer holds whose saves take in what earlier processes kept beside it: one
// sequence for every document that keeps parts beside, as a settings store's save is. Under the lock: a
// look whether another wrote the file, the kept parts read (where asked), the document's own step
// applying them and its changes to the held copy, the take-in's receipt, one save that replaces the file
// also where its bytes stay (where parts were read), and what could not be taken in kept beside. Each
// document gives only what a part holds and how it goes in.

#include <QByteArray>
#include <QString>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/kern/beiseite_datei.h"
#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/speicherauftrag.h"

class AufnehmendeDatei {
  public:
    // What the document's step could not take in: bytes no part could be read from, and parts not taken
    // in as another window saved the file after theirs saw it (BeiseiteAufnahme::erledigt keeps both).
    struct Rest {
        QByteArray unlesbar;
        QByteArray ueberholt;
    };

    // `beiseite_von` names the file kept beside a file of the document.
    explicit AufnehmendeDatei(QString (*beiseite_von)(const QString&)) : beiseite_von_(beiseite_von) {}

    // Holds `pfad`, with the names beside it, where it held another file or none (another working folder
    // is another file): then true.
    bool halte(const QString& pfad) {
        if (gehalten(pfad))
            return false;
        datei_.emplace(pfad);
        beiseite_.emplace(beiseite_von_(pfad));
        quittung_stand_ = false;
        return true;
    }
    GehalteneDatei& datei() { return *datei_; }  // only after halte
    // The held file where it is `pfad`, else none.
    GehalteneDatei* gehalten(const QString& pfad) {
        return datei_ && datei_->pfad() == pfad ? &*datei_ : nullptr;
    }

    // One save of the held file under the folder's lock, with a take-in of what is kept beside where
    // `aufnehmen`: `wende_an` applies the copies' bytes read (none where nothing is taken in), with the
    // document's own changes, to the held copy, and gives the Rest. The save's outcome and the files that
    // keep the Rest go into `antwort`. The bytes saved, none where the save failed: then the file holds
    // what it held before, and the copies stay for the next save.
    template <class Zustand, class WendeAn>
    std::optional<QByteArray> speichere(bool aufnehmen, WendeAn wende_an, Speicherantwort<Zustand>& antwort) {
        // Under the lock nobody else saves. A receipt only another's take-in writes, before its save,
        // which replaces the file also where its bytes stay: this look sees it as another's write. One
        // that stood at this writer's last save is carried on by each: only then is one looked for. A
        // first look, with no copy held, counts as another's write.
        const bool nach_fremdem = !datei_->sieh_nach() || quittung_stand_;
        BeiseiteAufnahme aufnahme(*beiseite_, datei_->pfad(), aufnehmen);
        const Rest rest = wende_an(aufnahme.texte());
        quittung_stand_ =
            aufnahme.vor_dem_speichern([this] { return datei_->kopie().zu_speichern(); }, nach_fremdem);
        std::optional<QByteArray> gespeichert = datei_->speichere(!aufnahme.texte().empty());
        antwort.ergebnis = datei_->speicherergebnis();
        if (gespeichert)
            std::tie(antwort.unlesbar, antwort.ueberholt) = aufnahme.erledigt(rest.unlesbar, rest.ueberholt);
        return gespeichert;
    }

  private:
    QString (*beiseite_von_)(const QString&);
    // The file as this writer last read or saved it, looked at before each save, and the names beside
    // it, built with it.
    std::optional<GehalteneDatei> datei_;
    std::optional<BeiseiteNamen> beiseite_;
    // Whether a take-in's receipt stood at the last save, which carried it on: each save carries it on.
    bool quittung_stand_ = false;
};
