#pragma once
// The program reads and replaces only the user's own files. In a folder that others may write to
// (a class folder with the sticky bit), another user could otherwise put a link there under the
// name of a program file, and the program would read the file it names as its own and replace it;
// or leave a file of their own there for the program to take. So a link is followed only where the
// user owns it, and an entry that is another's, a link or a file, is neither read nor replaced.
//
// Every look is made on what it judges: a link is opened itself (O_PATH, O_NOFOLLOW), and its owner
// and its text come from that one descriptor, so nothing can be put in its place between the two.

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>

#include <QByteArray>
#include <QString>

// Whether the entry `st` describes is the user's own: the effective user's.
bool ist_eigen(const struct stat& st);
// Whether two states are of one file: the same device and inode, whatever its name or content since.
inline bool dieselbe_datei(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What one save learns once for all its looks: its effective user, and the last look at its file.
// While one stands on a thread (the save's lock holds one for as long as it is held,
// platform/kern/speichersperre.h), ist_eigen on that thread judges by its user rather than asking
// at every look. A save never changes its user, but a child process forked meanwhile may become
// another: in the child every one made before the fork counts no more, and the system is asked
// again. Made and let go of on one thread, as the lock that holds it is.
//
// The look: a look at a file taken under the lock (merke_blick, with lstat, of an entry that is no
// link: the lock's own look along the way, a held copy's state) serves the next look at that same
// file under that lock (its state, plattenstand; the save's look along the way,
// ziel_hinter_eigenen_verweisen), once: nothing of the user's windows changes the file while the
// lock is held, so that look would see the same entry again.
// What it keeps is read and kept by the functions below alone, which find it on their thread.
struct Speicherungsumstand {
    Speicherungsumstand();
    ~Speicherungsumstand();
    Speicherungsumstand(const Speicherungsumstand&) = delete;
    Speicherungsumstand& operator=(const Speicherungsumstand&) = delete;
    const uid_t uid;
    const int prozess;  // the fork generation it was made in
    Speicherungsumstand* const vorher;
    QByteArray blick_pfad;  // empty: no look kept
    struct stat blick {};
    timespec blick_zeit{};
    QByteArray ordner_pfad;  // empty: no look at the folder kept
    struct stat ordner {};
};
// Keeps `st`, an lstat of `pfad` that names no link taken at `zeit` (CLOCK_REALTIME), for the next
// look at `pfad` of the save that stands on this thread; nothing where none stands.
void merke_blick(const QByteArray& pfad, const struct stat& st, const timespec& zeit);
// The look kept for `pfad` by this thread's save, taken out, and when it was taken (where `zeit`
// is given); false where it keeps none for it.
bool nimm_blick(const QByteArray& pfad, struct stat& st, timespec* zeit = nullptr);
// Keeps `st`, the stat of the folder `ordner` that the lock standing on this thread was taken in,
// for every save of that lock in that folder (ordnerblick): the folder a save renames in is then
// known to be the one the lock judged, without a look of its own. Nothing where no save stands.
void merke_ordnerblick(const QByteArray& ordner, const struct stat& st);
// The look kept for `ordner` by this thread's save; false where it keeps none for it.
bool ordnerblick(const QByteArray& ordner, struct stat& st);
// The effective user: the save's where one stands on this thread, else the system's now.
uid_t eigener_benutzer();

// One step along a link at `pfad`, as the system spells it: where it is the user's, `pfad` becomes
// what it names (a relative text taken from the link's folder); false where it is another's. Where
// `pfad` names no link (anything else, or nothing), it stays.
bool folge_eigenem_verweis(QByteArray& pfad);

// The entry that a name leads to once the user's own links are followed: what a save replaces.
struct Verweisziel {
    QByteArray pfad;  // the entry's path, as the system spells it
    struct stat st {};
    bool da = false;     // something is there (st describes it, not following it)
    bool fremd = false;  // a link or a file of another's on the way: not to be read or replaced
    int fehler = 0;      // errno where the way could not be looked at (other than nothing there)
};
// A chain longer than the system follows ends at a link, which no reader or save takes.
inline constexpr int laengste_verweiskette = 40;
Verweisziel ziel_hinter_eigenen_verweisen(QByteArray pfad);

// Says on stderr, once for each path in the process, that the program leaves `pfad` alone since
// it is another's. Process-wide by design: it is what the program has said already, shared by every
// reader and save of the file.
void sage_fremd(const QString& pfad);

// Whether the working folder was reached through a link of another user's: the path the shell took
// to it ($PWD, where it names the working folder) has such a link on its way. That folder is the
// other user's to swap at will, so nothing is saved there: every save of a file in it is refused as
// one of another's (ziel_hinter_eigenen_verweisen), and stderr says so once. Links of the
// superuser's (the system's own, /var/run say) are the system's and count as the user's. Asked once,
// at the start of the program; until then every folder is used.
bool arbeitsordner_ueber_fremden_verweis();
