#pragma once
// The key=value line store behind the settings file and the history file.
//
// A file of lines: section lines, which callers name in full ("[KOMMA]", "[3]"), key lines
// "key=value" (the value is everything after the first "="), and empty lines, which end the
// key search of a section. Files are cp1252; lines are written with CR LF and read with CR LF
// or LF. Every operation reads the whole file afresh and keeps nothing; the writers rewrite
// the whole file atomically (a new file replaces the old one, so a failed write keeps it) under
// the folder's Speichersperre (waited for as long as another instance holds it; beside a lock
// file not fit to lock they write nothing), skip the write when the bytes would stay the same,
// and report nothing. Several operations on one read of a file: IniArbeitskopie.
//
// The file name is used as given; the program passes bare names, so the files lie in the
// working directory.

#include <vector>

#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/wstring.h"

// The value of `schluessel` ("key=") in the section `sektion`, "" when the file, the section
// or the key is missing.
WString lies_ini_wert(const WString& datei, const WString& sektion, const WString& schluessel);

// Whether some line of the file equals the section line.
bool pruefe_ini_sektion(const WString& datei, const WString& sektion);

// Gives the first line equal to `alt` the text `neu`; saves also when no line matched (a missing
// file is created empty).
void ersetze_ini_zeile(const WString& datei, const WString& alt, const WString& neu);

// Deletes the lines in front of the first line equal to `zeile`, which becomes line 1. When no
// line equals it, the file is left as it is and not written.
void loesche_ini_zeilen_vor(const WString& datei, const WString& zeile);

// Sets a whole key line ("key=value") in a section: an existing key line is replaced in place,
// a new one goes right below the section line, a missing section is appended with the line.
void schreibe_ini_wert(const WString& datei, const WString& sektion, const WString& schluesselzeile);

// --- For the tests --------------------------------------------------------------------------

// The lines of a file as the store sees them; line k of the file is [k - 1].
using IniZeilen = std::vector<WString>;

// Reads the file: its lines in pieces of at most 119 characters, an empty first line dropped,
// one empty line added at the end of a non-empty file. A missing file gives no lines.
IniZeilen lade_zeilen(const WString& datei);

// Writes the lines joined by CR LF, without a break after the last; false when the file could
// not be written (the old file is then unchanged).
bool speichere_zeilen(const WString& datei, const IniZeilen& zeilen);
