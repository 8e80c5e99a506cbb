#pragma once
// The notes file as the saves given to the folder's writer know it: the window gives the box's
// content and goes on; the writer's thread makes the save under the folder's lock, after every
// save given before it, and keeps its outcome here until the window (or, once the window has
// gone, the process's end) takes it. What a save learns of the file (the bytes it left there, or
// another's that it kept beside) is known to the next one however soon that is given, since all
// of them run on the writer's one thread. Content given while a save of it waits for the writer
// takes that save's place: saves that the lock or a slow disk hold up never pile up, and the one
// that runs saves the newest content.

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/kern/notizen_sichern.h"
#include "platform/kern/speicherschreiber.h"

class Notizablage : public std::enable_shared_from_this<Notizablage> {
  public:
    // `datei` named as the program's other files are named to the writer, so that one writer
    // makes every save of the folder; saved where it stands now, whatever the working folder is
    // when the writer gets to it. `stand` the file as it was read; `gespeichert` the digest of
    // the content the box got from it (or holds from the start).
    Notizablage(const QString& datei, NotizStand stand, QByteArray gespeichert);

    // Gives a save of the box's content to the folder's writer; `gemeldet` runs on the writer's
    // thread once its outcome is kept. `geaendert`: the user changed the box since it was loaded.
    void gib(QByteArray inhalt, bool geaendert, Speicherschreiber::Meldung gemeldet = {});
    // The outcomes kept since the last call, oldest first: none for a save that found nothing to do.
    std::vector<std::optional<Notizsicherung>> nimm_ergebnisse();
    // Keeps `inhalt` beside the notes file (lege_notizen_beiseite), for notes that cannot reach it
    // (`warum`, which the outcome keeps): its eigene_beiseite names where they are, or its result
    // says why the copy failed too. Not while a save of this file runs.
    Notizsicherung lege_beiseite(const QByteArray& inhalt, const Speicherergebnis& warum) const;
    // The notes file with its folder, as stderr names it.
    const QString& datei() const { return datei_; }

  private:
    struct Gegeben {
        QByteArray inhalt;
        bool geaendert = false;
    };
    // On the writer's thread: the save of what was given last, or its keeping beside where the end
    // of the process could not have the lock for it.
    void mache();
    // Returns where the notes are now, for the writer to say; empty where nothing was kept.
    QString mache_beiseite();
    std::optional<Gegeben> nimm_gegebenes(Speicherschreiber::Meldung* gemeldet);
    void behalte(std::optional<Notizsicherung> ergebnis, const Speicherschreiber::Meldung& gemeldet);
    // On the writer's thread, under the lock. A box the user never changed is not saved over a file
    // that is there, nor content the file got already.
    std::optional<Notizsicherung> sichere(const QByteArray& inhalt, bool geaendert);
    // Whether `inhalt` would change anything the file holds: false for a box never changed while a
    // file is there, and for content that the file got already.
    bool ist_neu(const QByteArray& inhalt, bool geaendert) const;
    // Whether `inhalt` is worth keeping beside where it cannot reach the file: only what the user
    // typed and the file never got. Unchanged notes are not, nor empty ones: nothing, or the box's
    // content as it began where no file was there.
    bool ist_zu_behalten(const QByteArray& inhalt, bool geaendert) const;

    const QString name_;   // as given, for the writer
    const QString datei_;  // with its folder
    // The digest of the box's first content where no file was there (an empty box); empty else.
    const QByteArray leer_;
    // The writer's thread's alone once a save is given.
    NotizStand stand_;
    QByteArray gespeichert_;
    std::mutex schutz_;
    std::optional<Gegeben> gegeben_;  // not yet taken by the writer's save
    Speicherschreiber::Meldung gemeldet_;
    std::vector<std::optional<Notizsicherung>> ergebnisse_;
};
