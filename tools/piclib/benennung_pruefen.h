#pragma once
// The check that each label of a drawing stands beside what it names. A label (<g data-tex>) carries
// data-nennt="ID", the element it names (a circle, line, polyline, polygon, path or rect) id="ID"; an
// element with data-flaeche="1" names an area, and its whole region counts for its own labels. Hidden
// elements (visibility="hidden", a corner's marker) are measured as if drawn. Every drawn shape competes
// for nearness, named or not: a label beside an unnamed line names that line as a reader sees it.

#include <string>

#include "tools/piclib/raster.h"
#include "tools/piclib/tabellen.h"

// How much nearer than its own element another shape may be to a label, and how far its own
// element may be at most, in bitmap pixels. An element that meets the label's own one (an angle's legs,
// the sides of a face) may be nearer by the wider tolerance; one that meets a point (the sides ending in
// a corner, the lines through a dot) does not compete with it: a label there stands beside both.
constexpr double benennung_toleranz_px = 1.0;
constexpr double benennung_toleranz_treffend_px = 3.0;
constexpr double benennung_hoechstens_px = 8.0;

// Returns the greatest distance of a label from its own element in bitmap pixels (0 without labels).
// Throws std::runtime_error that lists every label without data-nennt, naming no element, nearer to
// another shape than to its own or too far from its own (with both distances), every id that
// stands twice and every named element that draws nothing.
double pruefe_benennungen(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen);

// The check of drawing `schluessel` in the picture build, which prints the greatest distance.
void pruefe_und_melde_benennungen(const std::string& schluessel, const std::string& svg, BildGroesse groesse,
                                  const GroessenGrenzen& grenzen);
