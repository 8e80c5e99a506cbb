#pragma once
// The program's end, every way it comes, decided here: Ctrl+Q, the menu's Beenden and the window's
// close box; the X server's end; a first and a second SIGTERM, SIGHUP or SIGINT, and a signal while an
// end waits. Every end but the one at once goes one way: the window's changed notes tried while it
// stands (Ctrl+Q), then every folder's writer waited for at once, up to `beiseite_nach` for another
// instance's lock, and what is still pending kept beside its file. The second signal's end keeps
// beside at once what is pending, also while a save hangs, and the process goes. The window's layer
// only calls these; the pipe that wakes its loop and the modal box answered first are
// platform/ende_auf_signal's, the window's line where it stays for its notes app/notizen's.

#include <QStringList>
#include <chrono>
#include <cstdio>
#include <optional>

struct LaufendesUmbenennen;

// How long the end waits for another instance's lock before it keeps what is pending beside.
inline constexpr std::chrono::milliseconds beiseite_nach{60000};
// How long Ctrl+Q's try at the notes' save may keep the window; a lock held elsewhere lets it go at once.
inline constexpr std::chrono::milliseconds notizen_versuch_hoechstens{2000};
// How long the end at once waits for a writer's rename or keeping beside under way to be through.
inline constexpr std::chrono::milliseconds uebergabe_hoechstens{300};

// How far the end has come; it only goes on.
enum class Endestand : unsigned char {
    steht,         // no signal came: Ctrl+Q may keep the window for its notes, and the end after it waits
    signalisiert,  // the first signal: the window closes as at Beenden, and the end waits as that one does
    sofort,        // what is pending goes beside at once, and the process goes
};
// What comes to end the program, but the window's own close (Ctrl+Q, the menu's Beenden, its close
// box) and the X server's end, which move nothing: the window goes, unless it stays once for notes
// that can go nowhere, and the end that waits for the writers follows it; no window is asked to close
// after that.
enum class Endeanlass : unsigned char {
    signal,  // SIGTERM, SIGHUP, SIGINT: a logout, a shutdown, kill, Ctrl+C
    sofort,  // asked for without a signal (Speicherschreiber::lege_ab_jetzt_beiseite)
};
// The end's one table: the stand after `anlass` at `stand`. The first signal is the end's first also
// while an end without one waits (Ctrl+Q, the lock held elsewhere): the window's loop runs no more,
// and the end waits on. The second ends at once, however the end began.
constexpr Endestand stand_nach(Endestand stand, Endeanlass anlass) {
    if (anlass == Endeanlass::signal && stand < Endestand::signalisiert)
        return Endestand::signalisiert;
    return Endestand::sofort;
}
// The process's end moved on by the table at `anlass`: the stand after it. Async-signal-safe.
Endestand ende_durch(Endeanlass anlass) noexcept;
// Whether a signal, or the end at once, has come: a window then waits for no user, as none would answer.
bool ende_hat_schon_begonnen() noexcept;
// Whether the end at once has been asked for: a waiting writer keeps beside within its pause.
bool ab_jetzt_beiseite_verlangt() noexcept;

// Whether a writer whose lock another instance holds (`keine`: none can be had at all) waits on for
// it at `jetzt`, its orders kept together: until `beiseite_ab` (the end's, `beiseite_nach` after it
// began), no lock to be had at all until the end, as no holder will let go of one; never once the end
// at once is asked for.
template <class Zeitpunkt>
bool wartet_auf_sperre(bool keine, Zeitpunkt jetzt, Zeitpunkt beiseite_ab) {
    const bool bis_zum_ende = keine ? beiseite_ab == Zeitpunkt::max() : jetzt < beiseite_ab;
    return !ab_jetzt_beiseite_verlangt() && bis_zum_ende;
}
// Whether a failed save's changes of `pfad` go beside: at the end every file's; at Ctrl+Q's try for a
// window that may stay (`nur`, the files it tries for) only those, as the other files' changes stay
// pending with the window: what is typed in it later needs what came before it in the same place.
inline bool geht_beiseite(bool am_ende, const QStringList& nur, const QString& pfad) {
    return am_ende && (nur.empty() || nur.contains(pfad));
}
// What the end says of a file's changes it could not save: where they stand now (`wo`), or that the
// file stays without them (none).
inline QString folge_des_endes(const QString& pfad, const std::optional<QString>& wo) {
    return wo ? "was nicht in " + pfad + " gespeichert ist, steht in " + *wo
              : pfad + " bleibt ohne die letzten Änderungen";
}
// The end at once's line on stderr of a file's changes: where they stand now (`wo`), or that the file
// stays without them (none).
inline void sage_beim_sofortende(const QString& pfad, const std::optional<QString>& wo) {
    std::fprintf(stderr, "numarel: %s%s.\n", wo ? "Beenden ohne zu warten; " : "",
                 qUtf8Printable(folge_des_endes(pfad, wo)));
}

// The process's end after the window has gone: every writer's saves on disk, then the notes' last save
// said on stderr, and what fails kept beside, so quit never drops it unsaid. No box asks whether to
// try again: at a logout no one would answer, and the process would wait.
void sichere_zum_ende();
// The end at once, while a writer may hang in a save: a rename or a part kept beside under way let
// through for `uebergabe_hoechstens`, the answers of saves done taken, then every channel's pending
// changes kept beside by `lege_beiseite`, given the document whose save had begun to hold its changes
// and whether its rename is through; none twice, and the process gone with no handler run.
using Sofortablegen = void(const void* gehalten, const LaufendesUmbenennen& laufend);
[[noreturn]] void beende_sofort(Sofortablegen* lege_beiseite);
