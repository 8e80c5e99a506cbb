#pragma once
// The key=value line store one operation per read and save of a file, as the tests set a file up
// and read it back; the program makes its runs of operations on one IniArbeitskopie.
//
// A file of lines: section lines, which callers name in full ("[KOMMA]", "[3]"), key lines
// "key=value" (the value is everything after the first "="), and empty lines, which end the key
// search of a section. Files are cp1252; lines are written with CR LF and read with CR LF or LF.
// The writers rewrite the whole file atomically under the folder's Speichersperre (waited for as
// long as another instance holds it; beside a lock file not fit to lock they write nothing), and
// skip the write when the bytes would stay the same.
#include <vector>

#include "platform/kern/cp1252.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speichersperre.h"
#include "platform/kern/wstring.h"
#include "tests/gewartete_sperre.h"

// The value of `schluessel` ("key=") in the section `sektion`, "" when the file, the section or
// the key is missing.
inline WString lies_ini_wert(const WString& datei, const WString& sektion, const WString& schluessel) {
    return IniArbeitskopie(datei).wert(sektion, schluessel);
}

// Whether some line of the file equals the section line.
inline bool pruefe_ini_sektion(const WString& datei, const WString& sektion) {
    return IniArbeitskopie(datei).finde_zeile(sektion) != 0;
}

// Deletes the lines in front of the first line equal to `zeile`, which becomes line 1; without
// such a line nothing changes and nothing counts as saved.
inline void loesche_zeilen_vor(IniArbeitskopie& kopie, const WString& zeile) {
    if (const int k = kopie.finde_zeile(zeile))
        kopie.entferne_zeilen(1, k - 1);
}

// One operation on the file under its lock, saved.
template <class Aenderung>
void aendere_ini(const WString& datei, Aenderung aenderung) {
    const GewarteteSperre sperre(datei.qt());
    if (!sperre.gehalten())
        return;
    IniArbeitskopie kopie(datei);
    aenderung(kopie);
    kopie.speichere();
}

// Gives the first line equal to `alt` the text `neu`; saves also when no line matched (a missing
// file is created empty).
inline void ersetze_ini_zeile(const WString& datei, const WString& alt, const WString& neu) {
    aendere_ini(datei, [&](IniArbeitskopie& kopie) { kopie.ersetze_zeile(alt, neu); });
}

// Deletes the lines in front of the first line equal to `zeile`, which becomes line 1. When no
// line equals it, the file is left as it is and not written.
inline void loesche_ini_zeilen_vor(const WString& datei, const WString& zeile) {
    aendere_ini(datei, [&](IniArbeitskopie& kopie) { loesche_zeilen_vor(kopie, zeile); });
}

// Sets a whole key line ("key=value") in a section: an existing key line is replaced in place, a
// new one goes right below the section line, a missing section is appended with the line.
inline void schreibe_ini_wert(const WString& datei, const WString& sektion, const WString& schluesselzeile) {
    aendere_ini(datei, [&](IniArbeitskopie& kopie) { kopie.schreibe_wert(sektion, schluesselzeile); });
}

// The lines of a file as the store sees them; line k of the file is [k - 1].
using IniZeilen = std::vector<WString>;

// Reads the file: its lines in pieces of at most 119 characters, an empty first line dropped, one
// empty line added at the end of a non-empty file. A missing file gives no lines.
inline IniZeilen lade_zeilen(const WString& datei) {
    const IniArbeitskopie kopie(datei);
    IniZeilen zeilen;
    for (int i = 1; i <= kopie.anzahl(); ++i)
        zeilen.emplace_back(cp1252::dekodiere_verlustfrei(kopie.zeile(i).toByteArray()));
    return zeilen;
}

// Writes the lines joined by CR LF, without a break after the last; false when the file could not
// be written (the old file is then unchanged).
inline bool speichere_zeilen(const WString& datei, const IniZeilen& zeilen) {
    QByteArray bytes;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            bytes.append("\r\n");
        bytes.append(cp1252::kodiere_verlustfrei(zeilen[i].qt()));
    }
    return ersetze_datei_mit_ergebnis(datei.qt(), bytes).gespeichert;
}
