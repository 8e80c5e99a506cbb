#pragma once
// The check that a centre's letter stands at a centre: the point that the label M names lies at the
// centre of a circle or arc the drawing draws (not an angle's arc).

#include <string>

// One line per point labelled M (or M with an index) that lies at no drawn circle's or arc's centre, in
// a drawing that draws one; empty when each does. A drawing without a circle or arc (a polygon's
// centre) is not judged.
std::string pruefe_mittelpunkte(const std::string& svg);
