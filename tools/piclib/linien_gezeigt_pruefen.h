#pragma once
// The check that what a drawing's labels name shows in the finished drawing: each drawn element that a
// label names (a line, side, arc, face's outline or dot) lies within the drawing, shows whole after
// every clip, mask, opacity and later cover, and is dark and wide enough to be seen at scale 1. A
// hidden side's line and a corner's marker are judged by where they lie on drawn ink (lage_pruefen.h).

#include <string>

#include "tools/piclib/raster.h"

// How much of a named element's ink the drawing must show: a cover over a piece of it, or a clip that
// cuts its end, leaves a line that is not whole.
constexpr double linie_ganz_anteil = 0.95;
// How much ink a named element must draw per pixel of its length at scale 1, in pixels of black: a
// line of 0.6 px in black, or 1 px at 60% grey, is seen; a hairline or a faint grey is not.
constexpr double linie_sichtbar_px = 0.5;

// A triangle's named sides are drawn in one stroke: each is inked along as much of its length as its
// most continuous sibling, less this share (a dashed side is not), and carries at least this share of
// the ink per pixel of its darkest sibling (a thinner or lighter side does not).
constexpr double geschwister_stetig_abstand = 0.05;

// How far beside a label's glyph box, in bitmap pixels, a line that runs through the box may be broken
// for it: the gap the label sits in.
constexpr double luecke_rand_px = 4.0;
// How dark the shapes, shown whole, draw a point of a side before it is judged (a light grey's faint
// fringe is not).
constexpr int seite_tinte_ab = 64;
constexpr double geschwister_tinte_anteil = 0.7;
// And the darkest of them carries at least this ink per pixel, in pixels of black, per pixel of the
// bitmap a user unit spans: a triangle drawn 0.8 wide in black (0.87), or 1.6 wide in #888 (0.81), as
// its heights and dimension lines are drawn, reads as a construction line, not as the figure. The
// lightest triangle the drawings draw, a roof's face 1.2 wide in black, carries 1.27.
constexpr double figur_tinte_mindestens = 1.1;
// How light, as the picture's grey, a drawn edge may show at most: the contrast of 3:1 against the white
// beside it that WCAG 2.1 (success criterion 1.4.11, non-text contrast) sets for the parts of graphics
// needed to understand them. White's relative luminance is 1, so the edge's may be at most
// 1.05 / 3 - 0.05 = 0.3, which sRGB reaches at 1.055 * 0.3^(1 / 2.4) - 0.055 = 0.584, grey 148.9:
// grey 148 (#949494) is the lightest that holds it; #888 (136, 3.5:1) passes, #eee (238, 1.2:1) not.
constexpr int kante_grau_hoechstens = 148;

// One line per named element that reaches out of the drawing, does not show whole, or is too faint at
// scale 1, per side of a triangle drawn otherwise than its siblings, and per drawn edge, named or not,
// that is broken or too light to stand out from white. A hidden side is judged by the ink that whatever
// draws it shows along it. Throws std::runtime_error when librsvg cannot read the drawing.
std::string pruefe_gezeigte_linien(const std::string& svg, BildGroesse groesse,
                                   const GroessenGrenzen& grenzen);
