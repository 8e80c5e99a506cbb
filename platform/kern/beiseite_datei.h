#pragma once
// Files kept beside a saved file: what the end could not save under the lock (appended) and notes
// that could not reach their file (a new file each). In a class folder another user may have put
// anything at such a name first (a file open to all, a FIFO, a link), so what is kept beside goes
// only into the user's own regular file of one link (oeffne_eigene_datei); where the name holds
// anything else, the next free or own name of its row (_2, _3 ...) is taken, and stderr says so.
//
// The next start takes them in under the folder's lock: each file is first moved to a private
// name, so that what another window appends meanwhile lands in a new file for the take-in after;
// the copy goes only once the save of its parts has succeeded. An append and a take-in exclude
// each other on the file itself (flock), so that no part goes into a file already read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/kern/ganze_datei.h"

// The names of the row of `pfad`: 1 is `pfad` itself, then "name_2.ext", "name_3.ext" ...
QString beiseite_name(const QString& pfad, int nummer);

// Appends `bytes` to the file kept beside at `pfad`, synced; `genommen` names the file that holds
// them. Where no name of the row will do, or the write fails, the result says why.
Speicherergebnis haenge_beiseite_an(const QString& pfad, const QByteArray& bytes,
                                    QString* genommen = nullptr);
// Makes a new file of `bytes` under the first free name of the row of `pfad` (lege_datei_an),
// named in `genommen`.
Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen);

// The user's own regular files of the row of `pfad`, by number: one look at the folder.
QStringList eigene_beiseite_dateien(const QString& pfad);
// Whether anything of the row of `pfad` waits to be taken in, also an earlier take-in's copy.
bool liegt_beiseite(const QString& pfad);

// `text` cut before each place where one of `anfaenge` stands, also within a line that a part cut
// short left unended: first what stands before the first of them (empty where nothing does).
std::vector<QByteArray> schneide_vor(const QByteArray& text, const std::vector<QByteArray>& anfaenge);

// The files kept beside `pfad`, taken in by a save under the folder's lock.
class BeiseiteAufnahme {
  public:
    // Moves each own file of the row to a private name and reads it, after the copies of an earlier
    // take-in whose save failed, oldest first. A copy an append holds past 5 s stays.
    explicit BeiseiteAufnahme(const QString& pfad);
    // Each copy's bytes, in the order they were kept.
    const std::vector<QByteArray>& texte() const { return texte_; }
    // The save of their parts has succeeded: `unlesbar`, what no part could be read from, is kept
    // as nmrl_x_unlesbar.ext (of a row of its own), both are said on stderr, and the copies go.
    // Returns the file that now keeps `unlesbar`; empty where there was none or it could not be kept.
    QString erledigt(const QByteArray& unlesbar);

  private:
    QString pfad_;
    QStringList gelesen_;  // the private copies read
    std::vector<QByteArray> texte_;
};
