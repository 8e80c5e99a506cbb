#pragma once
// The units of the geometry topics of Mathematik and the circle's radii, which plane figures and
// solids label alike. Like the run headers, these are not inline: every file keeps its own copy, so
// the plane and the solid headers may both call their height `hoehe`.
#include "formula_core/gruppe.h"

constexpr const char* CM = " ( cm )";
constexpr const char* CM2 = " ( cm² )";
constexpr const char* CM3 = " ( cm³ )";

constexpr Groesse radius{"r - Radius", CM};
constexpr Groesse innenradius{"r1 - innerer Radius", CM};
constexpr Groesse aussenradius{"r2 - äußerer Radius", CM};
