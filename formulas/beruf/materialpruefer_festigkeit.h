#pragma once
// What the two parts of Materialprüfer, Festigkeit share. Every group relates three quantities by
// one formula, solves it for each in turn on two rows and takes its pictures from the Beruf
// library. No group tests an input: a zero divisor gives inf or nan, which the result shows as such.
// Strains, elongations and reductions of area are per cent of the initial value, so their rows carry
// " ( % )" whether they are typed in or computed.
#include "formula_core/gruppe.h"

inline constexpr int beruf = 3;  // the picture library of the Beruf groups

inline constexpr Groesse querschnitt{"S - Querschnittsfläche", " ( m² )"};
inline constexpr Groesse sicherheitszahl{"v - Sicherheitszahl"};
inline constexpr Groesse zugfestigkeit{"Rm - Zugfestigkeit", " ( N/ m² )"};

// One calculation of these groups. A routine that draws a Greek letter writes its whole label block
// only after the rows were reset (the letter's overlay stays until then); a routine without one
// writes its plain labels on every run.
inline void festigkeit(Form1_Numarel& f, const char* schluessel, const Groesse& zeile1, const Groesse& zeile2,
                       const Groesse& ergebnis, Ergebnis (*formel)(const Eingaben&)) {
    const bool mit_symbol =
        zeile1.symbol != nullptr || zeile2.symbol != nullptr || ergebnis.symbol != nullptr;
    if (!mit_symbol) {
        rechne_zeilen(f, {beruf, schluessel}, {zeile1, zeile2}, ergebnis, formel);
        return;
    }
    rechne(f, {.bild = {beruf, schluessel},
               .labels = {im_block(1, zeile1), im_block(2, zeile2), im_block(ergebniszeile, ergebnis)},
               .formel = formel});
}

// A quotient or product taken in per cent: a strain ε = ΔL / Lo · 100 and ΔL = ε · Lo / 100, the
// modulus of elasticity with ε in per cent.
inline Ergebnis quotient_mal_hundert(const Eingaben& e) {  // (a / b) · 100
    const double a = e[1];
    const double b = e[2];
    return (a / b) * 100;
}
inline Ergebnis produkt_durch_hundert(const Eingaben& e) {  // (a · b) / 100
    const double a = e[1];
    const double b = e[2];
    return (a * b) / 100;
}
