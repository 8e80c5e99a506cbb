#pragma once
// The check of a drawing's labels (its <g data-tex> groups once MathJax filled them): no label may hold
// ink of the drawing's lines in its glyph box, and no glyph of a label may be smaller than a formula's
// first script level in the window.

#include <string>

#include "tools/piclib/raster.h"
#include "tools/piclib/schriftgroesse.h"

// Returns the size of the smallest label glyph in pixels per ex as the bitmap shows it (0 without
// labels). Throws std::runtime_error that names every label lying on a line, and every label set too
// small.
double pruefe_beschriftungen(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen);

// The check of drawing `schluessel` in the picture build, which prints the size of its smallest label.
void pruefe_und_melde_beschriftungen(const std::string& schluessel, const std::string& svg,
                                     BildGroesse groesse, const GroessenGrenzen& grenzen);
