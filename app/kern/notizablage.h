#pragma once
// The notes file as a document of the folder's writer (Speicherkanal): the window gives the box's
// content and goes on; the writer's thread makes the save under the folder's lock, after every
// save given before it, and its outcome comes back on the window's thread, where it is kept until
// the window (or, once the window has gone, the process's end) takes it. What a save learns of the
// file (the bytes it left there, or another's that it kept beside) is known to the next one however
// soon that is given, since all of them run on the writer's side of the document. Content given
// while a save of it waits for the writer takes that save's place: saves that the lock or a slow
// disk hold up never pile up, and the one that runs saves the newest content.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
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
        std::optional<Notizsicherung> sicherung;  // none for a save that found nothing to do
        bool gemacht = true;                      // false: nothing was new to keep beside
        QByteArray gespeichert;                   // the digest of the content the file holds now
    };
    using Antwort = Speicherantwort<Zustand>;

    Notizdatei(const QString& datei, NotizStand stand, QByteArray gespeichert);

    // Under the lock: the newest content given, saved where it is new (sichere).
    Antwort wende_an(const QString& pfad, std::vector<Aenderung>& aenderungen);
    // The end of the process could not have the lock: the newest content kept beside, where new.
    std::optional<Antwort> lege_beiseite(const QString& pfad, std::vector<Aenderung>& aenderungen);

  private:
    // The newest content, changed where any of those it replaces was.
    static Aenderung neueste(std::vector<Aenderung>& aenderungen);
    // A box the user never changed is not saved over a file that is there, nor content the file
    // got already.
    std::optional<Notizsicherung> sichere(const QByteArray& inhalt, bool geaendert);
    // Whether `inhalt` would change anything the file holds: false for a box never changed while a
    // file is there, and for content that the file got already.
    bool ist_neu(const QByteArray& inhalt, bool geaendert) const;
    // Whether `inhalt` is worth keeping beside where it cannot reach the file: only what the user
    // typed and the file never got. Unchanged notes are not, nor empty ones: nothing, or the box's
    // content as it began where no file was there.
    bool ist_zu_behalten(const QByteArray& inhalt, bool geaendert) const;

    QString datei_;  // with its folder
    // The digest of the box's first content where no file was there (an empty box); empty else.
    QByteArray leer_;
    NotizStand stand_;
    QByteArray gespeichert_;
};

class Notizablage {
  public:
    // `datei` saved where it stands now, whatever the working folder is when the writer gets to
    // it. `stand` the file as it was read; `gespeichert` the digest of the content the box got from
    // it (or holds from the start).
    Notizablage(const QString& datei, NotizStand stand, QByteArray gespeichert);

    // Gives a save of the box's content to the folder's writer; `gemeldet` runs on the window's
    // thread once its outcome is kept (none: nobody is told). `geaendert`: the user changed the box
    // since it was loaded.
    void gib(QByteArray inhalt, bool geaendert, std::function<void()> gemeldet = {});
    // The outcomes kept since the last call, oldest first: none for a save that found nothing to do.
    std::vector<std::optional<Notizsicherung>> nimm_ergebnisse();
    // Keeps `inhalt` beside the notes file (lege_notizen_beiseite), for notes that cannot reach it
    // (`warum`, which the outcome keeps): its eigene_beiseite names where they are, or its result
    // says why the copy failed too. Not while a save of this file runs.
    Notizsicherung lege_beiseite(const QByteArray& inhalt, const Speicherergebnis& warum) const;
    // Whether `inhalt` is worth keeping beside where it cannot reach the file: only what the user
    // typed and the file never got. Unchanged notes are not, nor empty ones: nothing, or the box's
    // content as it began where no file was there. As far as the answers so far tell.
    bool ist_zu_behalten(const QByteArray& inhalt, bool geaendert) const;
    // The notes file with its folder, as stderr names it.
    const QString& datei() const { return datei_; }

  private:
    const QString datei_;  // with its folder
    // The digests of the box's first content where no file was there, and of what the file got.
    const QByteArray leer_;
    QByteArray gespeichert_;
    std::shared_ptr<Speicherkanal<Notizdatei>> kanal_;
    std::function<void()> gemeldet_;
    std::vector<std::optional<Notizsicherung>> ergebnisse_;
};
