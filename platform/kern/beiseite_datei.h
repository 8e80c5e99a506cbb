#pragma once
// Kept beside a saved file: what the end could not save under the lock (appended) and notes that could not
// reach their file (a new file each). In a class folder another user may have put anything there first, so
// only the user's own regular file of one link takes them, else the row's next free or own name (_2, _3 ...),
// said on stderr. Appends and take-ins flock the file itself, so no part goes into a file already read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <iterator>
#include <set>
#include <vector>

#include "platform/kern/ganze_datei.h"

// `pfad` with `zusatz` between its name and its extension, `vorne` before its name.
QString mit_zusatz(const QString& pfad, const QString& zusatz, const QString& vorne = {});
// Appends `bytes` to the file kept beside at `pfad` (or the next of its row), synced, at the end, which
// has no window to tell: a failure is said on stderr. The file that holds them, empty where none could.
QString lege_zum_ende_beiseite(const QString& pfad, const QByteArray& bytes);
// A new file of `bytes` (lege_datei_an) under the first free name of the row, named in `genommen`.
Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen);

// The user's own regular files of the row of `pfad`, by number (one look at the folder); whether any,
// or an earlier take-in's copy, waits to be taken in.
QStringList eigene_beiseite_dateien(const QString& pfad);
bool liegt_beiseite(const QString& pfad);

// The parts of `text`, cut before each of `anfaenge` (also mid-line, after a part cut short), as `lies`
// reads each (an optional), in order; what precedes the first, and each it cannot read, go to `unlesbar`.
template <class Lesen>
auto lies_teile(const QByteArray& text, const std::vector<QByteArray>& anfaenge, QByteArray& unlesbar,
                Lesen lies) {
    std::set<qsizetype> schnitte{text.size()};
    for (const QByteArray& anfang : anfaenge)
        for (qsizetype bei = text.indexOf(anfang); bei >= 0; bei = text.indexOf(anfang, bei + 1))
            schnitte.insert(bei);
    unlesbar += text.left(*schnitte.begin());
    std::vector<typename decltype(lies(text))::value_type> gelesen;
    for (auto bei = schnitte.begin(); *bei < text.size(); ++bei) {
        const QByteArray teil = text.mid(*bei, *std::next(bei) - *bei);
        if (auto gelesenes = lies(teil))
            gelesen.push_back(std::move(*gelesenes));
        else
            unlesbar += teil;
    }
    return gelesen;
}

// The files kept beside `pfad`, taken in by the next start's save under the folder's lock.
class BeiseiteAufnahme {
  public:
    // Moves each own file of the row to a private name, so that a later append makes a new file, and reads
    // it, after an earlier failed take-in's copies, oldest first; one an append holds past 5 s stays.
    explicit BeiseiteAufnahme(const QString& pfad);
    // Each copy's bytes, in the order they were kept.
    const std::vector<QByteArray>& texte() const { return texte_; }
    // Their parts are saved: `unlesbar`, what no part could be read from, is kept as
    // nmrl_x_unlesbar.ext (its row), said on stderr, and the copies go. The file that keeps it, or empty.
    QString erledigt(const QByteArray& unlesbar);

  private:
    QString pfad_;
    QStringList gelesen_;  // the private copies read
    std::vector<QByteArray> texte_;
};
