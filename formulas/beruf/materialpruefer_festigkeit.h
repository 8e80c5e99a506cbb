#pragma once
// What the two parts of Materialprüfer, Festigkeit share. Every group relates three quantities by
// one formula, solves it for each in turn on two rows and takes its pictures from the Beruf
// library. No group tests an input: a zero divisor gives inf or nan, which the result shows as such.
// Strains, elongations and reductions of area are per cent of the initial value, so their rows carry
// PROZENT whether they are typed in or computed.
#include "formula_core/gruppe.h"

constexpr int beruf = 3;  // the picture library of the Beruf groups

constexpr Groesse querschnitt{"S - Querschnittsfläche", QUADRATMETER};
constexpr Groesse sicherheitszahl{"v - Sicherheitszahl"};
constexpr Groesse zugfestigkeit{"Rm - Zugfestigkeit", NEWTON_JE_QUADRATMETER};

constexpr bool mit_symbol(const Groesse& a, const Groesse& b, const Groesse& c) {
    return a.symbol != nullptr || b.symbol != nullptr || c.symbol != nullptr;
}

// A group with a Greek letter writes its whole label block only after the rows were reset (the
// letter's overlay stays until then); a group without one writes its plain labels on every run.
constexpr Dreiergesetz festigkeitsgesetz(const Groesse& ganzes, const Groesse& teil_1, const Groesse& teil_2,
                                         Beziehung beziehung = produktform) {
    return {ganzes, teil_1, teil_2, beziehung, mit_symbol(ganzes, teil_1, teil_2)};
}

// The same rule for a calculation that is no law of the three quantities.
inline void festigkeit(Formelbereich& f, const char* schluessel, const Groesse& zeile1, const Groesse& zeile2,
                       const Groesse& ergebnis, Formel formel) {
    if (mit_symbol(zeile1, zeile2, ergebnis)) {
        rechne_zeilen_im_block(f, {beruf, schluessel}, {zeile1, zeile2}, ergebnis, formel);
    } else {
        rechne_zeilen(f, {beruf, schluessel}, {zeile1, zeile2}, ergebnis, formel);
    }
}
