#pragma once
// The quantities that the plane-figure topics of Mathematik (triangles, quadrilaterals, circles,
// rings and polygons) label alike. Angles are in degrees; a Greek letter is drawn over the blanks in
// front of the name, and such a label is written after a row reset only.
#include "formulas/mathematik/geometrie_groessen.h"

constexpr Groesse flaeche{"A - Fläche", CM2};
constexpr Groesse umfang{"u - Umfang", CM};
constexpr Groesse hoehe{"h - Höhe", CM};
constexpr Groesse hoehe_a{"ha - Höhe", CM};
constexpr Groesse seite_a{"a - Seitenlänge", CM};
constexpr Groesse seite_b{"b - Seitenlänge", CM};
constexpr Groesse seite_c{"c - Seitenlänge", CM};
constexpr Groesse seite_d{"d - Seitenlänge", CM};
constexpr Groesse diagonale_e{"e - Diagonale", CM};
constexpr Groesse diagonale_f{"f - Diagonale", CM};
// s is half the perimeter, not a median; it is taken as typed and never compared with the sides.
constexpr Groesse halber_umfang{"s - halber Umfang", CM};
constexpr Groesse kreisbogen{"b - Kreisbogen", CM};
constexpr Groesse zentriwinkel{" - Zentriwinkel", " ( ° Grad )", "a"};
