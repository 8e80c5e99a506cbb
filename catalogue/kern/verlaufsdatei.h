#pragma once
// The calculation history file "nmrl_log.log": a run of entries "[1]" ... "[k]" (k at most 20,
// oldest first), one empty line between two entries, each entry holding the subject ("Gruppe="),
// the title ("Name="), the option ("OButton=") and the texts of the visible parameter boxes
// ("Parameter1=" ... "Parameter7="). Every access goes through the key=value line store, which
// loads and saves the whole file each time; nothing is cached.

#include <array>

#include "platform/kern/wstring.h"

inline constexpr const char* verlaufsdatei_name = "nmrl_log.log";
inline constexpr int hoechstzahl_verlaufseintraege = 20;

// The section line of entry n: "[n]".
WString verlaufssektion(int n);

// The entries "[1]", "[2]", ... present before the first missing number; 0 without a file.
int zaehle_verlaufseintraege(const WString& datei);

// Drops entry 1 with the empty line after it and renumbers "[2]".."[20]" as "[1]".."[19]".
// Only called while the file holds 20 entries, so "[2]" exists.
void kuerze_rechenverlauf(const WString& datei);

// Opens entry n with its three lines, written as "Gruppe=", "Name=", "OButton=" in that order
// (the store puts each new key right below the section line, so they read the other way round).
void schreibe_verlaufsanfang(const WString& datei, int n, int fachgebiet, const WString& titel, int option);
// The option of entry n, and box k (1..7) of entry n, also when the text is empty. A line that
// already holds exactly that text is not written again.
void schreibe_verlaufsoption(const WString& datei, int n, int option);
void schreibe_verlaufsparameter(const WString& datei, int n, int k, const WString& text);

// What an entry holds, read key by key; a missing entry or key reads as the empty text and 0.
// Numbers are read as atoi reads them, saturating at the ends of int.
struct verlaufseintrag {
    WString titel;
    int fachgebiet = 0;
    int option = 0;
    std::array<WString, 7> parameter;
};
verlaufseintrag lies_verlaufseintrag(const WString& datei, int n);
