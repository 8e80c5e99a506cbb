#pragma once
// The straight pieces and subpaths a drawing shows, dashed or not: what the rules on a solid's edges and on a
// tangent's angle measure along.

#include <cstddef>
#include <string>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/bogen_geometrie.h"

struct GezeigtesStueck {
    Strecke s;
    // Its pattern (as CSS applies it) reads as dashes: its gaps take a tenth of it at least and it
    // repeats twice along the piece. "4 0.1", or dashes so long that one gap breaks the piece, draw a
    // solid line.
    bool gestrichelt = false;
};

// Every straight piece of a stroked shape that is shown (not visibility="hidden").
std::vector<GezeigtesStueck> gezeigte_stuecke(const std::string& svg, const Benennungen& g);

// The same shapes' subpaths as their stroke runs along them, curves sampled finely; a pattern reads as
// dashes by the subpath's length.
struct GezeigterZug {
    Teilpfad teil;
    bool gestrichelt = false;
    std::size_t form = 0;  // the shape's opening tag's offset in the drawing
};
std::vector<GezeigterZug> gezeigte_zuege(const std::string& svg, const Benennungen& g);
