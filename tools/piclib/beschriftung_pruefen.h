#pragma once
// The check of a drawing's labels (its <g data-tex> groups once MathJax filled them): no label may hold
// ink of the drawing's lines in its glyph box, and no glyph of a label may be smaller than a formula's
// first script level in the window.

#include <string>

#include "tools/piclib/raster.h"
#include "tools/piclib/schriftgroesse.h"

// The clearance between a label's glyph box and any line, in bitmap pixels: nearer, the antialiased
// edges of glyph and line meet in one pixel and the label reads as touching the line.
constexpr double beschriftung_abstand_px = 1.0;

// How much of a label's ink the finished drawing must show: a label hidden (visibility, display),
// transparent or faint (opacity, its own or a group's), drawn in white, clipped, masked, filtered or
// covered by a later shape does not show.
constexpr double sichtbar_anteil = 0.9;
// How much darkness the drawing may add around a label's glyphs (within the margin of their box, in
// pixels) beyond their own strokes and the lines, as a share of their ink: a stroke over them is a blot.
constexpr double beschriftung_zusatz_anteil = 0.1;
constexpr double beschriftung_zusatz_rand_px = 2.0;

// Returns the size of the smallest label glyph in pixels per ex as the bitmap shows it (0 without
// labels). Throws std::runtime_error that names every label that does not show, lying on or touching
// a line, turned, slanted or mirrored, and every label set too small.
double pruefe_beschriftungen(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen);

// The check of drawing `schluessel` in the picture build, which prints the size of its smallest label.
void pruefe_und_melde_beschriftungen(const std::string& schluessel, const std::string& svg,
                                     BildGroesse groesse, const GroessenGrenzen& grenzen);
