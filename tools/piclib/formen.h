#pragma once
// The geometry of a drawing's shapes, from their attributes: the subpaths their stroke runs along and
// their straight pieces, in user units. The checks of dashes, right angles and dimension lines measure
// on it.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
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

// The one straight line that a shape draws: a <line>, or a polyline or path of one straight piece in one
// subpath. None for any other shape.
std::optional<Strecke> einzige_strecke(const std::string& svg, const Tag& t);
// The same for the shape of id `nennt`, none where no shape has it: the line that a label of a side, a
// radius, a height or a dimension names.
std::optional<Strecke> benannte_strecke(const std::string& svg, const Benennungen& g,
                                        const std::string& nennt);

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

// The angle between two directions, in degrees (0 to 180).
double winkel_grad(double ax, double ay, double bx, double by);
// How far from 90 degrees an angle may be and still count as right, for every rule that asks.
constexpr double rechts_toleranz_grad = 1.5;

// A subpath's corners: each point once (a point written again, the closing point of a closed subpath
// among them, is none) and none in the middle of a straight run.
std::vector<std::pair<double, double>> ecken_von(const Teilpfad& teil);

// The corners of a closed figure of straight sides, whatever element or closing draws it: a polygon, a
// rect, a path of one subpath of straight pieces that z closes or that ends where it began, a polyline
// that ends where it began. Empty for any other shape, so that every rule on a figure's corners reads a
// triangle or quadrilateral alike.
std::vector<std::pair<double, double>> figur_ecken(const std::string& svg, const Tag& t);
