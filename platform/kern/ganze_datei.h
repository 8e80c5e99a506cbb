#pragma once
// Whole-file reads, and whole-file saves that never leave a file emptied or cut short.

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Verweisziel;

// How a save ended, for a caller that tells the user why it failed.
struct Speicherergebnis {
    bool gespeichert = false;
    bool fremd = false;  // another's link or file: nothing was touched
    int fehler = 0;      // the errno of the failure
};
// Replaces the file with `inhalt` through a new file beside it, renamed over it once every byte is
// on the disk; then the folder is synced, so the new name survives a power loss. On any failure (a
// full disk, a failed sync, a target that is no regular file or that the effective user may not
// write) the old file stays; only a failed sync of the folder leaves the new bytes, complete. A
// link of the user's own is followed and stays a link; another's link or file is never followed
// nor replaced (eigene_dateien.h), and stderr says so once.
Speicherergebnis ersetze_datei_mit_ergebnis(const QString& pfad, const QByteArray& inhalt);
// The same for a new file, for the user alone (0600), only where the name is free: a name taken,
// also meanwhile, fails with EEXIST and keeps what it names.
Speicherergebnis lege_datei_an(const QString& pfad, const QByteArray& inhalt);
// Whether a save could replace the file now: the checks of the save itself, and the folder's.
bool ist_ersetzbar(const QString& pfad);
// The folder a save of `pfad` renames in: that of the file a link of the user's names.
QString speicherordner(const QString& pfad);
QString speicherordner(const Verweisziel& ziel);  // for a way already looked along

// Removes from `ordner` the new files that saves of `namen` left when killed in the middle: only
// regular files of the saves' own pattern, older than any save takes, since another instance may
// be saving right now. What cannot be removed stays, silently.
void entferne_speicherreste(const QString& ordner, const QStringList& namen);
inline constexpr int laengste_speicherung_sekunden = 60 * 60;

// A test's stand-in for a failing or slow step, asked before each step of every save on the
// saving thread: a result other than 0 fails the step with that errno; one that takes its time
// slows it, as a network home's disk does (the saves' benchmark). nullptr: no failures.
enum class Speicherschritt { anlegen, schreiben, sync, umbenennen, ordner_sync };
using SpeicherStoerung = int (*)(Speicherschritt schritt, const QString& ziel);
void setze_speicher_stoerung(SpeicherStoerung stoerung);

// A whole file as read. A name that is missing (also behind a dangling link) is `fehlt`; what
// cannot be read whole (no regular file, no permission, a read error, beyond
// `groesste_lesbare_datei`, another's file or link) is `unlesbar`, and a save must not replace it.
struct GeleseneDatei {
    enum class Stand { gelesen, fehlt, unlesbar };
    Stand zustand = Stand::fehlt;
    QByteArray bytes;
    bool fremd = false;  // unlesbar, as another's
};
// Far beyond any notes, history or settings: reading a larger file whole could exhaust memory.
inline constexpr qsizetype groesste_lesbare_datei = 64 * 1024 * 1024;
// One open, one read while the file has more and one close: it is read on every keystroke.
GeleseneDatei lies_datei(const QString& pfad);

// The steps that the saves, the lock and what is kept beside (beiseite_datei.h) share.
//
// Closes the descriptor however the function ends.
struct Geoeffnet {
    int fd;
    ~Geoeffnet();
};
// Opens `pfad` only as the user's own regular file: never through a link (ELOOP), never waiting (a
// FIFO with no peer would hold the caller for ever), judged on the descriptor it opened; a file it
// makes is the user's alone (0600). -1 with errno where it opened nothing, or no regular file
// (EINVAL) or another's (EPERM), which `st` then describes.
int oeffne_eigene_datei(const QByteArray& pfad, int art, struct stat& st);
// The bytes of the regular file open at `fd` (st its fstat), up to groesste_lesbare_datei; false
// where they cannot be read whole, `bytes` untouched.
bool lies_alles(int fd, const struct stat& st, QByteArray& bytes);
// Writes the whole of `inhalt` at the descriptor's place; false with errno where a write fails.
bool schreibe_alles(int fd, const QByteArray& inhalt);
// Renames `neu` in the folder `ordner` to `name`: over the old entry, or only where the name is
// free (by a second name where the file system cannot refuse a rename over one).
bool benenne(int ordner, const QByteArray& neu, const QByteArray& name, bool ersetzen);
// Every name in `ordner` (one look at it), and the number n of `name` where it is `anfang` n `ende`
// as QString::number spells n, so that one file has one number; 0 where it is not.
QStringList namen_im_ordner(const QString& ordner);
int nummer_im_namen(const QString& name, const QString& anfang, const QString& ende);
