#pragma once
// The subject title tables: for each subject (fachgebiet 1 Mathematik, 2 Physik, 3 Chemie,
// 4 Informatik, 5 Biologie, 6 Beruf) the list titles with the name of the selection routine that
// each title runs. The rows themselves stand in titeltabellen_daten.cpp, in the catalogue's fill
// order. Every routine a row names is registered by its formula group (a test fails otherwise); a
// name that no group registers would make its title behave like a title that matches nothing.

#include <span>

#include "platform/kern/wstring.h"

struct Titelzeile {
    const char* titel;    // UTF-8, exactly as the list shows it (trailing blanks included)
    const char* routine;  // name of the group's selection routine, e.g. "formel_p_12"
    int eingabeart = 0;   // key filter of the Informatik conversions; 0 elsewhere
};

constexpr int anzahl_fachgebiete = 6;

// The fixed table of a subject, in fill order; empty outside 1..6.
std::span<const Titelzeile> titeltabelle(int fachgebiet);

// Rows for formula groups that exist only in the test suite. The program never adds any; the
// rows follow the fixed table in fill order and in the lookup. The texts must outlive the rows.
void fuege_testtitel_hinzu(int fachgebiet, Titelzeile zeile);
void entferne_testtitel();

// Every row of a subject, the fixed table first, then the test rows.
template <class Aktion>
void fuer_jede_titelzeile(int fachgebiet, Aktion&& aktion);

// The row whose title equals `titel` character for character (case and every blank count), or
// nullptr. An empty title and a subject outside 1..6 match nothing.
const Titelzeile* finde_titelzeile(int fachgebiet, const WString& titel);

std::span<const Titelzeile> testtitel(int fachgebiet);

template <class Aktion>
void fuer_jede_titelzeile(int fachgebiet, Aktion&& aktion) {
    for (const Titelzeile& zeile : titeltabelle(fachgebiet)) aktion(zeile);
    for (const Titelzeile& zeile : testtitel(fachgebiet)) aktion(zeile);
}
