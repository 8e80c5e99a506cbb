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
#include "platform/kern/plattenstand.h"
#include "platform/kern/speicherkanal.h"

// A new file of `inhalt` beside `datei`, for the user alone, named in `name`; empty where none took it.
Speicherergebnis lege_notizen_beiseite(const QString& datei, const QByteArray& inhalt, QString& name);
// The user's own notes kept beside `datei`, as the start finds them: the last kept by a window that saw
// the file as it is now comes back into the box, else, of those kept by earlier programs, the newest
// kept since the file last changed (any where it is missing); the others the start names.
struct BeiseiteNotizen {
    QString zurueck;  // empty where none were kept since
    Plattenstand stand;
    QByteArray inhalt;
    QStringList andere;
    QString gesehen;     // what the window that kept `zurueck` saw, where it said: goes with it
    QByteArray im_feld;  // what the box holds once `zurueck` came back into it: the box that took it in says
};
BeiseiteNotizen beiseite_gelegte_notizen(const QString& datei);

class Notizdatei {
  public:
    struct Aenderung {
        QByteArray inhalt;
        bool geaendert = false;  // the user changed the box since it was loaded
    };
    // The file that now holds another's notes, empty where none; none where nothing was done or kept.
    using Zustand = std::optional<QString>;
    using Antwort = Speicherantwort<Zustand>;

    // `gelesen` the file the box was loaded from; `im_feld` what the box holds from it. Notes kept beside
    // that came back into the box (`zurueck`) go once a save has put the box into the file.
    Notizdatei(const GeleseneDatei& gelesen, const QByteArray& im_feld, BeiseiteNotizen zurueck = {});

    // Under the lock: the newest content saved at `pfad`, where it would change what the file holds.
    Antwort wende_an(const QString& pfad, const std::vector<Aenderung>& aenderungen);
    // The end could not have the lock: the newest content kept beside, where worth it.
    std::optional<Antwort> lege_beiseite(const QString& pfad, const std::vector<Aenderung>& aenderungen);

  private:
    // Another's notes found in the file are kept beside first, named in `beiseite`.
    Speicherergebnis sichere(const QString& datei, const QByteArray& inhalt, QString& beiseite);
    // `inhalt` is just what came back into the box: its user typed nothing since, nor did it save.
    bool nur_aufgenommen(const QByteArray& inhalt) const;
    // The copy that came back still stands at its name, as it was.
    bool kopie_steht() const;

    // The digest of the file's bytes, none where it was missing: after a good save its bytes; after
    // another's notes were kept, theirs, which may then be replaced.
    std::optional<QByteArray> stand_;
    QByteArray gespeichert_;  // the digest of what the file holds from this window
    QByteArray leer_;         // the digest of the box's first content where no file was there; empty else
    BeiseiteNotizen zurueck_;
    // The digest of what the box held once kept notes came back into it; empty where none came back.
    // A box that still holds just that has nothing of its user's to put over another window's notes.
    QByteArray aufgenommen_;
    // Once this window saved notes of its own, what the box holds is the user's, whatever its flag says:
    // an undo back to what the box loaded clears it, and the file would keep the notes undone.
    bool selbst_gespeichert_ = false;
    Speicherergebnis gescheitert_{
        true};  // how the last save ended: the reason where the end keeps them beside
};

using Notizkanal = Speicherkanal<Notizdatei>;
