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
// Replaces the file with `inhalt`: the bytes go into a new file beside it, which replaces the old
// one only once every byte is known to be on the disk; then the folder is synced, so the new name
// survives a power loss. On any failure (a full disk, a size limit, a failed sync, a folder where
// no new file can be made, a target that is not a regular file or that the effective user may not
// write) nothing is saved and the old file stays as it was; only when the folder's sync fails
// after the rename does the file already hold the new bytes, complete. A link of the user's own is
// followed: the file it names is replaced, the link stays. A link or a file of another's is never
// followed nor replaced (platform/kern/eigene_dateien.h), and stderr says so once.
Speicherergebnis ersetze_datei_mit_ergebnis(const QString& pfad, const QByteArray& inhalt);
// Makes a new file of `inhalt` at `pfad` as durably, only where the name is free: a name that is
// taken (also when taken meanwhile) fails with EEXIST and keeps what it names. The file gets its
// name only once it is complete, and is for the user alone (0600).
Speicherergebnis lege_datei_an(const QString& pfad, const QByteArray& inhalt);
// Whether a save could replace the file now: what it names is missing or a regular file of the
// user's own that the effective user may write, in a folder where the user may make the new file.
bool ist_ersetzbar(const QString& pfad);
// The folder in which a save of `pfad` makes its new file and renames it: that of the file a link
// of the user's names, as the save follows such links.
QString speicherordner(const QString& pfad);
QString speicherordner(const Verweisziel& ziel);  // for a way already looked along

// Removes from `ordner` what saves of the files `namen` left behind when the program was killed in
// the middle of one: only names of the saves' own pattern for those files, only regular files, and
// only when last written longer ago than `laengste_speicherung`, since another instance may be
// saving right now. What cannot be removed stays, silently.
void entferne_speicherreste(const QString& ordner, const QStringList& namen);
// Far more than any save takes, even of the largest notes to a slow or network disk.
inline constexpr int laengste_speicherung_sekunden = 60 * 60;

// The steps of a whole-file save, in their order.
enum class Speicherschritt { anlegen, schreiben, sync, umbenennen, ordner_sync };
// A test's stand-in for a failing or a slow step: asked before each step of every save, on the
// thread that saves, with the step and the target path; a result other than 0 is taken as that
// errno and the step fails with it. One that takes its time before it answers 0 slows the step,
// as a network home's disk does (the saves' benchmark).
using SpeicherStoerung = int (*)(Speicherschritt schritt, const QString& ziel);
void setze_speicher_stoerung(SpeicherStoerung stoerung);  // nullptr: no failures (the default)

// A whole file as read: its bytes, or why there are none. A name that is missing (also behind a
// dangling link) is `fehlt`; anything there that cannot be read whole (a folder, a FIFO, a socket,
// a device, also behind a link; no permission, a read error, more than `groesste_lesbare_datei`
// bytes) is `unlesbar`, and a save must not replace it. So is a file of another's, or one behind a
// link of another's: only the user's own links are followed.
struct GeleseneDatei {
    enum class Stand { gelesen, fehlt, unlesbar };
    Stand zustand = Stand::fehlt;
    QByteArray bytes;
    bool fremd = false;  // unlesbar, as another's
};
// The most that any reader takes: notes far beyond what anyone types, and no history or settings
// file comes near it. Reading a larger one whole could exhaust memory.
inline constexpr qsizetype groesste_lesbare_datei = 64 * 1024 * 1024;
// One open, one read while the file has more and one close: it is read on every keystroke.
GeleseneDatei lies_datei(const QString& pfad);

// The steps that the saves and what is kept beside (platform/kern/beiseite_datei.h) share.
//
// Opens `pfad` only as the user's own regular file: never through a link (ELOOP), never waiting (a
// FIFO with no peer would hold the caller for ever), no terminal made the program's own, judged on
// the descriptor it opened; a file it makes is the user's alone (0600). -1 with errno where it
// opened nothing or what it opened is no regular file (EINVAL) or another's (EPERM); `st` then
// describes what was refused.
int oeffne_eigene_datei(const QByteArray& pfad, int art, struct stat& st);
// The bytes of the regular file open at `fd` (st its fstat), up to groesste_lesbare_datei; false
// where they cannot be read whole, `bytes` untouched.
bool lies_alles(int fd, const struct stat& st, QByteArray& bytes);
// Writes the whole of `inhalt` at the descriptor's place; false with errno where a write fails.
bool schreibe_alles(int fd, const QByteArray& inhalt);
// Gives the entry `neu` of the folder `ordner` (a descriptor) the name `name`: over the old entry,
// or only where the name is free. A file system that cannot refuse a rename over a name takes a
// second name for the file, which fails where the name is taken.
bool benenne(int ordner, const QByteArray& neu, const QByteArray& name, bool ersetzen);
