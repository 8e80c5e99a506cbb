#pragma once
// The notes file as a document of the folder's writer (Speicherkanal), saved under the folder's lock,
// so no other save falls between a look at the file and the rename. Notes another window or program
// saved since this window last read or wrote the file are kept beside first, under a name that says
// what they are. Content given while a save waits takes its place, so held-up saves never pile up. A box
// the user never changed is not saved over a file: another editor's keeps what the box cannot show.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherkanal.h"

// The digest of the bytes a window last read or wrote in the notes file; none where it was missing.
using NotizStand = std::optional<QByteArray>;
QByteArray notiz_abdruck(const QByteArray& bytes);

struct Notizsicherung {
    Speicherergebnis ergebnis;
    QString beiseite;         // the file that now holds another's notes; empty where none
    QString eigene_beiseite;  // the file that holds this window's, which could not reach the notes file
};
// Keeps `inhalt` beside `datei` for the user alone, for notes that cannot reach it (`warum`, kept);
// eigene_beiseite names where, or the result says why the copy failed too.
Notizsicherung lege_eigene_notizen_beiseite(const QString& datei, const QByteArray& inhalt,
                                            const Speicherergebnis& warum);
// The user's own notes kept beside `datei` since its last save (all where it is missing): to be named
// at the start.
QStringList beiseite_gelegte_notizen(const QString& datei);

class Notizdatei {
  public:
    struct Aenderung {
        QByteArray inhalt;
        bool geaendert = false;  // the user changed the box since it was loaded
    };
    struct Zustand {
        std::optional<Notizsicherung> sicherung;  // none where nothing was done or kept
        bool zu_behalten = false;                 // typed, and never got by the file
    };
    using Antwort = Speicherantwort<Zustand>;

    // `stand` the file as it was read; `gespeichert` the digest of what the box got from it (or
    // holds from the start).
    Notizdatei(NotizStand stand, QByteArray gespeichert);

    // Under the lock: the newest content saved at `pfad`, where it would change what the file holds.
    Antwort wende_an(const QString& pfad, std::vector<Aenderung>& aenderungen);
    // The end could not have the lock: the newest content kept beside, where worth it.
    std::optional<Antwort> lege_beiseite(const QString& pfad, std::vector<Aenderung>& aenderungen);

  private:
    bool ist_zu_behalten(const Aenderung& neu) const;
    Notizsicherung sichere(const QString& datei, const QByteArray& inhalt);

    QByteArray leer_;  // the digest of the box's first content where no file was there; empty else
    // After a good save its bytes; after another's notes were kept, theirs, which may then be replaced.
    NotizStand stand_;
    QByteArray gespeichert_;  // the digest of what the file holds from this window
};

using Notizkanal = Speicherkanal<Notizdatei>;
