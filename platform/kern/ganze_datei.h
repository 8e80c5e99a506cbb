#pragma once
// Whole-file reads, and whole-file saves that never leave a file emptied or cut short.

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// How a save ended, for a caller that tells the user why it failed.
struct Speicherergebnis {
    bool gespeichert = false;
    bool fremd = false;  // another's link or file: nothing was touched
    // The errno of the failure; where saved, of the folder's sync after the rename: the file holds the
    // new bytes, not yet durable against a power loss.
    int fehler = 0;
    bool nur_lesbar = false;  // the user's own file, read-only by its mode: by choice, not a fault
};
// Replaces the file with `inhalt` by a new file beside it, renamed over it once every byte is on disk,
// then syncs the folder against a power loss. A failure leaves the old file, a failed folder sync the
// new one. The user's own link is followed and stays; another's link or file is never followed nor
// replaced (eigene_dateien.h), said once on stderr.
Speicherergebnis ersetze_datei_mit_ergebnis(const QString& pfad, const QByteArray& inhalt);
// The same for a new file of the user's alone (0600), only where the name is free (else EEXIST).
Speicherergebnis lege_datei_an(const QString& pfad, const QByteArray& inhalt);
// What a save would find now before its first step, the save's own checks and the folder's:
// `gespeichert` where it could replace the file, else why not.
Speicherergebnis ersetzbarkeit(const QString& pfad);
// The folder a save of `pfad` renames in: that of the file a link of the user's names.
QString speicherordner(const QString& pfad);
QByteArray ordner_von(const QByteArray& ziel);  // the folder a path names, as the system spells it

// Removes from `ordner` the new files that killed saves of `namen`, and of the files kept beside them,
// left: the user's own regular files of the saves' pattern that no live process holds locked (every
// save locks its new file until its rename), whatever their age, and only under the folder's lock, as
// an earlier build's save locks only that. Silent.
void entferne_speicherreste(const QString& ordner, const QStringList& namen);

// A save's new file: its target's name, this and random letters, a pattern that tells left-overs.
inline constexpr char zwischendatei_zusatz[] = ".nmrl_neu_";
inline constexpr int zwischendatei_zufall = 6;

// The hand-off between a writer's save of a document and an end that waits for none (a second
// signal): once the end keeps the document's pending changes beside, a rename of its save over its
// file would put them there twice; once that rename (or the writer's own keeping beside) has begun,
// the end must not keep them again. Whoever comes first decides; the end's decision stands.
// The writer, around one document's save or keeping beside at `pfad`; `dokument` names it.
void uebergabe_beginnt(const void* dokument, const QString& pfad);
void uebergabe_endet();
// The writer: whether the running document's changes may go into its file or beside it now.
bool uebergabe_genommen();
// The end: from now on no document's changes go anywhere but where the end puts them; the document
// whose save has begun to hold its changes, else none.
const void* uebergabe_zum_ende();
// The end, once it has waited for that save: whether its rename over the file is through. Where not, the
// end keeps its changes beside too, with `umbenannt_wird` the bytes it renames (what its window would see
// of the file, had it landed); a rename that comes back after this look leaves the writer standing, so
// that nothing of the document changes under the end's hands. Where the writer keeps the changes beside
// itself (`beiseite`), `umbenannt_wird` are the bytes on their way to the row of `reihe`, none where none
// had set off: the end keeps these very bytes at a fresh name of that row.
struct LaufendesUmbenennen {
    bool durch = false;
    QString pfad;  // of the file it renames over
    QByteArray umbenannt_wird;
    bool beiseite = false;
    QString reihe;
    // What the keeping beside makes beside its first file (beiseite_mit), for the name the end keeps at.
    std::function<void(const QString& genommen)> daneben;
};
LaufendesUmbenennen uebergabe_umbenannt();
// Of the changes an end at once keeps beside, the first `anzahl` are those of a save whose rename of
// `umbenannt_wird` was not through.
struct Laufender {
    std::size_t anzahl = 0;
    QByteArray umbenannt_wird;
};
// The writer's own keeping beside (uebergabe_genommen) holds its changes only once its first file's bytes
// are on disk: a step that hangs before may never end. Its row (the first name) as it sets off; before the
// step that puts `bytes` there (a new file's rename, an append's write), false where the end has looked
// and keeps them itself; once they are on disk, gelandet. Other files (a receipt) take no part.
void beiseite_in_reihe(const QString& reihe);
bool beiseite_darf_landen(const QByteArray& bytes);
void beiseite_gelandet();
// What the writer's own keeping beside makes beside its first file once it has landed, given that file's
// name (what the window saw of the file, for notes): where the end at once keeps the first file's bytes
// itself, it makes the same beside its own name, so that its copy says what the writer's would have.
void beiseite_mit(std::function<void(const QString& genommen)> daneben);
// Whether the writer is still within `dokument`'s save or keeping beside.
bool uebergabe_laeuft(const void* dokument);
// Whether the end has taken the pending changes (uebergabe_zum_ende): the writer begins nothing more.
bool uebergabe_geschlossen();

// A whole file as read: `fehlt` where nothing is there (also behind a dangling link); `unlesbar`, not
// to be replaced by a save, where it cannot be read whole (also too large, or another's).
struct GeleseneDatei {
    enum class Stand { gelesen, fehlt, unlesbar };
    Stand zustand = Stand::fehlt;
    QByteArray bytes;
    bool fremd = false;  // unlesbar, as another's
    // unlesbar: why, as a save says it: EPERM another's, EISDIR a folder, EINVAL another non-file,
    // ENODATA not to be read whole.
    int fehler = 0;
};
// Bytes held elsewhere (a save's, a kept part's) as a read of a file that holds them gives them.
inline GeleseneDatei als_gelesen(QByteArray bytes) {
    return {GeleseneDatei::Stand::gelesen, std::move(bytes)};
}
// Far beyond any notes, history or settings: reading a larger file whole could exhaust memory.
inline constexpr qsizetype groesste_lesbare_datei = 64 * 1024 * 1024;
// One open, one read while the file has more and one close: it is read on every keystroke.
GeleseneDatei lies_datei(const QString& pfad);

// The steps the saves, the lock and what is kept beside share. Geoeffnet closes however a function ends.
struct Geoeffnet {
    int fd;
    ~Geoeffnet();
};
// Opens `pfad` only as the user's own regular file, judged on the descriptor: never through a link
// (ELOOP), never waiting (a FIFO with no peer would hold the caller for ever); one it makes is 0600.
// -1 with errno where it opened nothing, a folder (EISDIR), another non-file (EINVAL) or another's
// (EPERM; `st` says).
int oeffne_eigene_datei(const QByteArray& pfad, int art, struct stat& st);
// The bytes of the regular file open at `fd` (`st` its fstat), read whole; else false, `bytes` untouched.
bool lies_alles(int fd, const struct stat& st, QByteArray& bytes);
// Writes the whole of `inhalt` at the descriptor's place; false with errno where a write fails.
bool schreibe_alles(int fd, const QByteArray& inhalt);
// The sync of the folder open at `ordner` after a new entry in it: 0, or the errno of a file saved but
// not yet durable against a power loss. A file system that cannot sync a folder, or one opened as a
// place only, offers no more: 0.
int synchronisiere_ordner(int ordner);
// Renames `neu` to `name` in `ordner`: over the old entry, or only where the name is free (by a second
// name where the file system cannot refuse a rename over one).
bool benenne(int ordner, const QByteArray& neu, const QByteArray& name, bool ersetzen);
// Every name in `ordner` (one look), and the n of `name` where it is `anfang` n `ende` as
// QString::number spells n, so that one file has one number; else 0.
QStringList namen_im_ordner(const QString& ordner);
int nummer_im_namen(const QString& name, const QString& anfang, const QString& ende);
// The one row of names that a file taken by another passes over: `anfang` `ende` at 1, then
// `anfang`_2`ende`, `anfang`_3`ende` ...; and the number of `name` in it as the row spells it, 0 for none.
QString name_in_reihe(const QString& anfang, const QString& ende, int nummer);
int nummer_in_reihe(const QString& name, const QString& anfang, const QString& ende);
