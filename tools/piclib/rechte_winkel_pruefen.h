#pragma once
// The check that a right angle a drawing's figure has carries its mark. A figure has a right angle
// where a title showing the drawing says "rechtwinklig" or a row names a leg or the hypotenuse
// ("Kathete", "Hypothenuse"): the corner of 90 degrees of each drawn triangle; and where a height meets
// its base: a line labelled with a symbol that a row calls a height ("Höhe", "Körperhöhe") ending on a
// drawn straight line at right angles, within that line. A mark is a small shape (a square's corner, an
// arc, a dot) inside the angle near its vertex.

#include <string>
#include <vector>

#include "tools/piclib/zeilengroessen_pruefen.h"

// How near its vertex a mark lies, in user units: wholly within the outer bound, with a point inside
// the angle between the inner bounds from either leg.
constexpr double winkelmarke_hoechstens = 14.0;
constexpr double winkelmarke_innen_von = 1.0, winkelmarke_innen_bis = 12.0;

// One line per right angle without its mark, naming the vertex and what makes it a right angle; empty
// when all carry one.
std::string pruefe_rechte_winkel(const std::string& svg, const std::vector<TitelZeile>& zeilen);
