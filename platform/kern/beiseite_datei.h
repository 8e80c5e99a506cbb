#pragma once
// Files kept beside a saved file: what the end of the process could not save under the lock (the
// history's actions, the settings' lines, appended) and notes that could not reach their file (a
// new file each). In a class folder another user may have put anything at such a name first: a
// file of theirs open to all, a FIFO, a link. So what is kept beside goes only into the user's own
// regular file of one link, for the user alone (0600), opened without blocking (a FIFO with no
// reader would hold the end for ever) and without following a link, and judged on the descriptor
// it was opened as; where the name holds anything else, the next name of its row (_2, _3 ...)
// that is free or the user's own is taken, and stderr says so.
//
// The next start takes them in (BeiseiteAufnahme) under the folder's lock: each file of the row is
// first moved to a private name, so that what another window appends meanwhile lands in a new
// file at the name, for the take-in after; the private copy goes only once the save that holds its
// parts has succeeded. An append and a take-in exclude each other on the file itself (flock), so
// that no part goes into a file already read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "platform/kern/ganze_datei.h"

// The names of the row of `pfad`: 1 is `pfad` itself, then "name_2.ext", "name_3.ext" ...
QString beiseite_name(const QString& pfad, int nummer);
// Far more than anyone keeps; a folder where all are taken is not written into further.
inline constexpr int meiste_beiseite_namen = 1000;

// Appends `bytes` to the file kept beside at `pfad` as the header says, synced; `genommen` names
// the file that holds them. Where no name of the row will do, or the write fails, the result says
// why.
Speicherergebnis haenge_beiseite_an(const QString& pfad, const QByteArray& bytes,
                                    QString* genommen = nullptr);
// Makes a new file of `bytes` under the first free name of the row of `pfad` (lege_datei_an),
// named in `genommen`.
Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen);

// The user's own regular files of the row of `pfad`, by number: one look at the folder.
QStringList eigene_beiseite_dateien(const QString& pfad);
// Whether anything of the row of `pfad` may wait to be taken in, also a private copy that an
// earlier take-in left.
bool liegt_beiseite(const QString& pfad);

// `text` cut before each place where one of `anfaenge` stands, also within a line that a part cut
// short left unended: first what stands before the first of them (empty where nothing does).
std::vector<QByteArray> schneide_vor(const QByteArray& text, const std::vector<QByteArray>& anfaenge);

// The files kept beside `pfad`, taken in by a save under the folder's lock.
class BeiseiteAufnahme {
  public:
    // Moves each of the user's own files of the row of `pfad` to a private name and reads it, after
    // those that an earlier take-in moved and whose save failed, oldest first. A copy that an
    // append still holds past `warten` stays for the next take-in.
    explicit BeiseiteAufnahme(const QString& pfad,
                              std::chrono::milliseconds warten = std::chrono::milliseconds{5000});
    // Each copy's bytes, in the order they were kept.
    const std::vector<QByteArray>& texte() const { return texte_; }
    // The save that holds the parts read from them has succeeded: `unlesbar`, what no part could be
    // read from, is kept under the name that says so (nmrl_x_unlesbar.ext, of the row of its own),
    // both are said on stderr, and the private copies are removed. The file that now keeps
    // `unlesbar`; empty where there was none or it could not be kept.
    QString erledigt(const QByteArray& unlesbar);
    // The name a copy is kept under while it is taken in; `nummer` as in beiseite_name.
    static QString privater_name(const QString& pfad, int nummer);
    static QString unlesbar_name(const QString& pfad);

  private:
    QString pfad_;
    QStringList gelesen_;  // the private copies read
    std::vector<QByteArray> texte_;
};
