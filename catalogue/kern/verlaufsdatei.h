#pragma once
// The calculation history file "nmrl_log.log": a run of entries "[1]" ... "[k]" (k at most 20,
// oldest first), one empty line between two entries, each entry holding the subject ("Gruppe="),
// the title ("Name="), the option ("OButton=") and the texts of the visible parameter boxes
// ("Parameter1=" ... "Parameter7="). Each function works on a copy and leaves the lock and the save
// to the caller. A value is written without its control characters, so that it never ends its line.

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/wstring.h"

inline constexpr const char* verlaufsdatei_name = "nmrl_log.log";
inline constexpr int hoechstzahl_verlaufseintraege = 20;

// An older build wrote a box's value with its line breaks, so that the rest of the value stood as
// lines of their own among the entry's (empty lines, sections, keys). Those lines go: each entry
// keeps its own lines, a section among them is no entry, and where one was, the entries are
// numbered again in the order they stand. A file without such lines is left as it is. Every
// function below reads the copy as this leaves it; those that change the copy do this first.
void bereinige_verlauf(IniArbeitskopie& verlauf);

WString verlaufssektion(int n);  // "[n]"

// The entries "[1]", "[2]", ... present before the first missing number; 0 without a file.
int zaehle_verlaufseintraege(const IniArbeitskopie& verlauf);

// Drops entry 1 (its section line, its lines and the empty line after it) and renumbers "[2]"
// .. "[20]" as "[1]" .. "[19]". Only lines of entry 1 go, wherever the other sections stand.
void kuerze_rechenverlauf(IniArbeitskopie& verlauf);

// A list choice or an option click: drops the oldest entry when 20 or more exist, and opens the
// next one with "Gruppe=", "Name=" and "OButton=" (written in that order, so they read the other
// way round).
struct GeoeffneterVerlaufseintrag {
    int vorher;  // the entries before, as first counted
    int nummer;  // the new entry's number; 0 where nothing was saved
};
GeoeffneterVerlaufseintrag oeffne_verlaufseintrag(IniArbeitskopie& verlauf, int fachgebiet,
                                                  const WString& titel, int option);

// The entry a calculation records into, and of each entry "[1]", "[2]", ... the lines after its
// section line, up to its empty line or the next section, as the calculation last left them.
struct Verlaufskennung {
    int nummer = 0;
    std::vector<QByteArray> eintraege;
};
Verlaufskennung verlaufskennung(const IniArbeitskopie& verlauf, int nummer);

// Where the calculation's own entry stands now, 0 when the file holds it no more. Its entry is the
// one that holds exactly what it last left there: another calculation's entry of the same title
// holds other lines, or the same ones somewhere else in the file. Only its own updates change an
// entry's lines, and only a shortening renumbers, every entry one down; so the entry is looked
// for at its number and below, and of entries alike the one is taken before which the file holds
// the most entries as they were, moved by as many numbers. Where two such are equally likely,
// the file does not tell which is the calculation's own, and it is taken for none.
int finde_eigenen_eintrag(const IniArbeitskopie& verlauf, const Verlaufskennung& eintrag);

// An update of entry `nummer`, which the caller knows to be its own: its option, then box 1..7
// where the box is visible (nullopt for a hidden box), also when the text is empty. Lines that
// already hold their text are not written again.
using Verlaufsboxen = std::array<std::optional<WString>, 7>;
void schreibe_verlaufsstand_in(IniArbeitskopie& verlauf, int nummer, int option, const Verlaufsboxen& boxen);

// What an entry holds; a missing entry or key reads as the empty text and 0. Numbers are read as
// atoi reads them, saturating at the ends of int.
struct Verlaufseintrag {
    WString titel;
    int fachgebiet = 0;
    int option = 0;
    std::array<WString, 7> parameter;
};
Verlaufseintrag lies_verlaufseintrag(const IniArbeitskopie& verlauf, int n);

// What one user action did to the history, as a window hands it to the folder's writer and as the
// end of the process keeps it beside the file: a list choice or an option click opens an entry, an
// update writes into the window's own entry (`index`, the one the window took for it).
struct Eintragsoeffnung {
    int fachgebiet;
    WString titel;
    int option;
};
struct Eintragsstand {
    int index;
    int option;
    Verlaufsboxen boxen;
};
using Verlaufsaktion = std::vector<std::variant<Eintragsoeffnung, Eintragsstand>>;
