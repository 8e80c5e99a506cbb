#pragma once
// The quantities that the plane-figure topics of Mathematik (triangles, quadrilaterals, circles,
// rings and polygons) label alike. Angles are in degrees; a Greek letter is drawn over the blanks in
// front of the name, and such a label is written after a row reset only.
#include "formulas/mathematik/geometrie_groessen.h"

constexpr Groesse figurflaeche{"A - Fläche", QUADRATZENTIMETER};
constexpr Groesse umfang{"u - Umfang", ZENTIMETER};
constexpr Groesse figurhoehe{"h - Höhe", ZENTIMETER};
constexpr Groesse hoehe_a{"ha - Höhe", ZENTIMETER};
constexpr Groesse seite_a{"a - Seitenlänge", ZENTIMETER};
constexpr Groesse seite_b{"b - Seitenlänge", ZENTIMETER};
constexpr Groesse seite_c{"c - Seitenlänge", ZENTIMETER};
constexpr Groesse seite_d{"d - Seitenlänge", ZENTIMETER};
constexpr Groesse diagonale_e{"e - Diagonale", ZENTIMETER};
constexpr Groesse diagonale_f{"f - Diagonale", ZENTIMETER};
// s is half the perimeter, not a median; it is taken as typed and never compared with the sides.
constexpr Groesse halber_umfang{"s - halber Umfang", ZENTIMETER};
constexpr Groesse kreisbogen{"b - Kreisbogen", ZENTIMETER};
constexpr Groesse zentriwinkel{" - Zentriwinkel", GRAD, "a"};
