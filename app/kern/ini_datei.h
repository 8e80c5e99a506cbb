#pragma once
// The key=value line store behind the settings file and the history file.
//
// A file of lines: section lines, which callers name in full ("[KOMMA]", "[3]"), key lines
// "key=value" (the value is everything after the first "="), and empty lines, which end the
// key search of a section. Files are cp1252; lines are written with CR LF and read with CR LF
// or LF. Every operation reads the whole file afresh and keeps nothing; the writers rewrite
// the whole file atomically (a new file replaces the old one, so a failed write keeps it) and
// report nothing.
//
// The file name is used as given; the program passes bare names, so the files lie in the
// working directory.

#include <vector>

#include "platform/kern/wstring.h"

// The value of `schluessel` ("key=") in the section `sektion`, "" when the file, the section
// or the key is missing.
WString lies_ini_wert(const WString& datei, const WString& sektion, const WString& schluessel);

// Whether some line of the file equals the section line.
bool pruefe_ini_sektion(const WString& datei, const WString& sektion);

// Gives the first line equal to `alt` the text `neu`; writes the file in any case.
void ersetze_ini_zeile(const WString& datei, const WString& alt, const WString& neu);

// Deletes the lines in front of the first line equal to `zeile`, which becomes line 1. When no
// line equals it, the file is left as it is and not written.
void loesche_ini_zeilen_vor(const WString& datei, const WString& zeile);

// Sets a whole key line ("key=value") in a section: an existing key line is replaced in place,
// a new one goes right below the section line, a missing section is appended with the line.
void schreibe_ini_wert(const WString& datei, const WString& sektion, const WString& schluesselzeile);

// --- The steps the operations are made of, open for the tests ---------------------------------

// The lines of a file as the store sees them; line k of the Part is [k - 1].
using ini_zeilen = std::vector<WString>;

// A line is read in pieces of at most this many characters.
inline constexpr int ini_zeilenstueck = 119;

// Reads the file: its lines in pieces of at most 119 characters, an empty first line dropped,
// one empty line added at the end of a non-empty file. A missing file gives no lines.
ini_zeilen lade_zeilen(const WString& datei);

// Writes the lines joined by CR LF, without a break after the last; false when the file could
// not be written (the old file is then unchanged).
bool speichere_zeilen(const WString& datei, const ini_zeilen& zeilen);

// Number (1-based) of the first line equal to the text, 0 when none.
int finde_zeile(const ini_zeilen& zeilen, const WString& text);

// Number of the key line for `schluessel` from line `start` on, 0 when an empty line or the end
// comes first.
int finde_schluessel(const ini_zeilen& zeilen, const WString& schluessel, int start);

// What lies_ini_wert gives, on lines already read (several keys from one read of the file).
WString wert_in_sektion(const ini_zeilen& zeilen, const WString& sektion, const WString& schluessel);

// The text after the first "=" of line `nummer`, "" when it has none.
WString wert_der_zeile(const ini_zeilen& zeilen, int nummer);

// The text up to and including the first `zeichen`; the whole text when it does not occur.
WString kuerze_nach_zeichen(const WString& text, char16_t zeichen);
