#pragma once
// A window of a randomized saving run, in a process of its own as an instance of the program is: the
// program's start and end (anwendung's entry point, then the end main makes), as the ordinary user
// the run names, doing the run's actions when told through a pipe, with the faults it is told at the
// saves' system calls. What its message line shows goes to stderr as "zeile: ...", beside what the
// program itself says there, so that the run reads what the user was told.

#include <QString>
#include <cstdint>

// One order to the window: `was` is the action, the numbers are its arguments.
struct Zufallsbefehl {
    char was;
    std::int32_t zahl;
    std::int32_t zahl2;
    std::int32_t zahl3;
};

namespace zufallsbefehl {
inline constexpr char titel = 't';     // the title of subject `zahl` chosen, then `zahl2` typed into box 1
inline constexpr char taste = 'k';     // `zahl` typed into box 1 over what it holds
inline constexpr char optionen = 'o';  // the result's decimals set to `zahl`, as Optionen's OK does
inline constexpr char notizen = 'n';   // " N<zahl>" typed at the end of the notes
inline constexpr char beenden = 'q';   // Ctrl+Q
inline constexpr char x_ende = 'x';    // the X server gone
inline constexpr char stoerung =
    'f';                             // saves fail with errno `zahl` (0: hang) at step `zahl2` for `zahl3` ms
inline constexpr char uhr = 'u';     // the machine's clock `zahl` seconds ahead (negative: behind)
inline constexpr char nichts = 'p';  // answered once every order before it is done
}  // namespace zufallsbefehl

// The window's side, in the process started with `rolle`: never returns.
[[noreturn]] void bediene_zufallsfenster(const char* rolle);
// The role a window is started with: its pipes' ends, its user, its machine's clock ahead by
// `uhr_vor` seconds (negative: behind) from its start on, its folder.
QByteArray zufallsfenster_rolle(int befehle, int antworten, unsigned uid, int uhr_vor, const QString& ordner);
