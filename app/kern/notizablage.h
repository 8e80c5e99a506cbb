#pragma once
// The notes file as a document of the folder's writer (Speicherkanal): the window gives the box's
// content and goes on; the writer's thread makes the save under the folder's lock, after every
// save given before it, and its outcome comes back on the window's thread. What a save learns of
// the file (the bytes it left there, or another's that it kept beside) is known to the next one
// however soon that is given, since all of them run on the writer's side of the document. Content
// given while a save of it waits for the writer takes that save's place: saves that the lock or a
// slow disk hold up never pile up, and the one that runs saves the newest content. A box the user
// never changed is not saved over a file that is there, so a file another editor wrote keeps what
// the box cannot show (pictures, tables, its code page) until the user edits the notes.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "app/kern/notizen_sichern.h"
#include "platform/kern/speicherkanal.h"

// The notes file on the writer's side: what it knows of the file between saves.
class Notizdatei {
  public:
    struct Aenderung {
        QByteArray inhalt;
        bool geaendert = false;  // the user changed the box since it was loaded
    };
    struct Zustand {
        // None for a save that found nothing to do, and for notes that could not even be kept
        // beside at the end: the end could only try the same again.
        std::optional<Notizsicherung> sicherung;
        // Whether the content is worth keeping beside where it cannot reach the file: only what
        // the user typed and the file never got, neither unchanged nor empty notes.
        bool zu_behalten = false;
    };
    using Antwort = Speicherantwort<Zustand>;

    Notizdatei(const QString& datei, NotizStand stand, QByteArray gespeichert);

    // Under the lock: the newest content given, saved where it would change what the file holds.
    Antwort wende_an(const QString& pfad, std::vector<Aenderung>& aenderungen);
    // The end of the process could not have the lock: the newest content kept beside, where new.
    std::optional<Antwort> lege_beiseite(const QString& pfad, std::vector<Aenderung>& aenderungen);

  private:
    // The newest content, changed where any of those it replaces was.
    static Aenderung neueste(std::vector<Aenderung>& aenderungen);
    bool ist_zu_behalten(const Aenderung& neu) const;

    QString datei_;  // with its folder
    // The digest of the box's first content where no file was there (an empty box); empty else.
    QByteArray leer_;
    NotizStand stand_;
    QByteArray gespeichert_;  // the digest of the content the file holds from this window
};

// The window's side of the notes file: made of the file's absolute path, the file as it was read
// (`stand`) and the digest of the content the box got from it (or holds from the start). The saves
// go to the path given with each change, whatever the working folder is when the writer gets to it.
using Notizkanal = Speicherkanal<Notizdatei>;
