#pragma once
// The geometry of a drawing's shapes, from their attributes: the subpaths their stroke runs along and
// their straight pieces, in user units. The checks of dashes, right angles and dimension lines measure
// on it.

#include <set>
#include <string>
#include <vector>

#include "tools/piclib/bogen_geometrie.h"
#include "tools/piclib/zeichnung_lesen.h"

struct Form {
    std::vector<Teilpfad> teile;
    std::vector<Strecke> strecken;
    bool vollstaendig = true;  // false where a path holds a curve or something unreadable
};

// A <line>, <polyline>, <polygon>, <rect>, <circle>, <ellipse> or <path>; empty for any other tag. A
// circle and an ellipse run from their rightmost point in the direction of growing angle, as SVG draws
// them.
Form form_von(const std::string& svg, const Tag& t);

// The opening tags (by their offset in svg) of the shapes that draw a stroke: one of theirs or an
// enclosing group's stroke attribute is set and not "none" (SVG draws none by default).
std::set<std::size_t> gestrichene(const std::string& svg);
// The same for a fill: set and not "none", or not set anywhere (SVG fills black by default).
std::set<std::size_t> gefuellte(const std::string& svg);

// A shape for a message: its tag with its id where it has one, else the whole tag, cut where it grows
// long.
std::string form_name(const std::string& svg, const Tag& t);

// The length of a polyline of points.
double laenge(const Teilpfad& teil);
