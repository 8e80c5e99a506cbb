#pragma once
// The quantities that the solid topics of Mathematik (cube, cuboid, prism, pyramid, frustum,
// cylinder, cone, sphere) label alike. Where a relation is quadratic in the quantity sought, the sign
// row chooses the root, and "+" is the sign in front of the root in the option's picture, whichever
// root that gives.
#include "formulas/mathematik/geometrie_groessen.h"

constexpr Groesse hoehe{"h - Körperhöhe", CM};
constexpr Groesse kante_a{"a - Kantenlänge", CM};
constexpr Groesse kante_a1{"a1 - Kantenlänge", CM};
constexpr Groesse kante_a2{"a2 - Kantenlänge", CM};
constexpr Groesse seitenhoehe{"hs - Seitenkantenhöhe", CM};
constexpr Groesse mantelflaeche{"Am - Mantelfläche", CM2};
constexpr Groesse oberflaeche{"Ao - Oberfläche", CM2};
constexpr Groesse volumen{"V - Volumen", CM3};

// An option of a hollow solid that takes both radii: its rows (π among them, read-only) and the
// condition on row 6, written on every run.
inline void rechne_mit_radienbedingung(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen,
                                       const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = bild,
               .zeilen = zeilen,
               .ergebnis = ergebnis,
               .festwerte = {festwert_in(zeilen, konstante_pi)},
               .hinweise = {{6, RADIEN_HINWEIS}},
               .formel = formel});
}
