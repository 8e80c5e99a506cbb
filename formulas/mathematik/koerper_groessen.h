#pragma once
// The quantities that the solid topics of Mathematik (cube, cuboid, prism, pyramid, frustum,
// cylinder, cone, sphere) label alike. Where a relation is quadratic in the quantity sought, the sign
// row chooses the root, and "+" is the sign in front of the root in the option's picture, whichever
// root that gives.
#include "formulas/mathematik/geometrie_groessen.h"

constexpr Groesse koerperhoehe{"h - Körperhöhe", ZENTIMETER};
constexpr Groesse kante_a{"a - Kantenlänge", ZENTIMETER};
constexpr Groesse kante_a1{"a1 - Kantenlänge", ZENTIMETER};
constexpr Groesse kante_a2{"a2 - Kantenlänge", ZENTIMETER};
constexpr Groesse seitenhoehe{"hs - Seitenkantenhöhe", ZENTIMETER};
constexpr Groesse mantelflaeche{"Am - Mantelfläche", QUADRATZENTIMETER};
constexpr Groesse oberflaeche{"Ao - Oberfläche", QUADRATZENTIMETER};
constexpr Groesse koerpervolumen{"V - Volumen", KUBIKZENTIMETER};

// An option of a hollow solid that takes both radii: its rows (π among them, read-only) and the
// condition on row 6, written on every run.
inline void rechne_mit_radienbedingung(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                                       const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = bild,
               .zeilen = zeilen,
               .ergebnis = ergebnis,
               .festwerte = {festwert_in(zeilen, konstante_pi)},
               .hinweise = {{6, RADIEN_HINWEIS}},
               .formel = formel});
}
