#pragma once
// The calculation history "nmrl_log.log": entries "[1]" ... "[k]" (k <= 20, oldest first), an empty
// line between two, each with "Gruppe=", "Name=", "OButton=" and the visible boxes' "Parameter1=" ...
// "Parameter7=". Each function works on a copy; the lock and the save are the caller's.

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/wstring.h"

inline constexpr const char* verlaufsdatei_name = "nmrl_log.log";
inline constexpr int hoechstzahl_verlaufseintraege = 20;

// An older build wrote a value's line breaks, its rest left as lines of their own (empty ones,
// sections, keys). Those lines go, and where a section was among them the entries are numbered again.
// Every function below reads the copy as this leaves it; an opening does this first.
void bereinige_verlauf(IniArbeitskopie& verlauf);

// The entries "[1]", "[2]", ... present before the first missing number; 0 without a file.
int zaehle_verlaufseintraege(const IniArbeitskopie& verlauf);

// Drops entry 1 (its section, lines and empty line) wherever it stands, renumbering "[2]" .. "[20]".
void kuerze_rechenverlauf(IniArbeitskopie& verlauf);

// A list choice or an option click: drops the oldest entry when 20 or more exist, and opens the next
// with "Gruppe=", "Name=" and "OButton=" (written in that order, so they read reversed).
struct GeoeffneterVerlaufseintrag {
    int vorher;  // the entries before, as first counted
    int nummer;  // the new entry's number; 0 where nothing was saved
};
GeoeffneterVerlaufseintrag oeffne_verlaufseintrag(IniArbeitskopie& verlauf, int fachgebiet,
                                                  const WString& titel, int option);

// The entry a calculation records into, and each entry's lines after its section, as it last left them.
struct Verlaufskennung {
    int nummer = 0;
    std::vector<QByteArray> eintraege;
};
Verlaufskennung verlaufskennung(const IniArbeitskopie& verlauf, int nummer);

// Where the calculation's own entry stands now, 0 when the file holds it no more. Only its own updates
// change its lines and only a shortening renumbers, one down: so it is looked for at its number and
// below, of entries alike the one before which most stand as they were, moved as far; two equally: none.
int finde_eigenen_eintrag(const IniArbeitskopie& verlauf, const Verlaufskennung& eintrag);

// An update of the caller's own entry `nummer`: its option, then each visible box's text (nullopt: a
// hidden box), also an empty one. Lines that already hold it are not rewritten.
using Verlaufsboxen = std::array<std::optional<WString>, 7>;
void schreibe_verlaufsstand_in(IniArbeitskopie& verlauf, int nummer, int option, const Verlaufsboxen& boxen);

// What an entry holds; a missing entry or key reads as "" and 0, numbers as atoi reads them, saturated.
struct Verlaufseintrag {
    WString titel;
    int fachgebiet = 0;
    int option = 0;
    std::array<WString, 7> parameter;
};
Verlaufseintrag lies_verlaufseintrag(const IniArbeitskopie& verlauf, int n);

// One user action's steps, as a window hands them over and the end keeps them beside: an opening, or
// an update of the window's own entry (`index`, as it took it).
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

// An update of entry `nummer` as above where `zuvor` is what the last update wrote into it in this copy:
// only the lines whose value changed are written (a key changes one box), the bytes as the whole update's.
void schreibe_verlaufsstand_in(IniArbeitskopie& verlauf, int nummer, const Eintragsstand& zuvor,
                               const Eintragsstand& jetzt);
