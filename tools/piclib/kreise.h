#pragma once
// The circles a drawing draws, for the rules that measure a radius, a diameter or a centre on them.

#include <string>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"

// A circle, or an ellipse with its axes along x and y: a circle drawn in perspective, whose radius
// runs from its centre to any point of the ellipse.
struct Kreis {
    double x = 0, y = 0, rx = 0, ry = 0;
};

// Every <circle> and <ellipse> larger than a dot, and every arc of a path with its axes along x and y
// (a semicircle or a sector's rim counts by its centre and radii). An angle's arc, an arc that a label
// names, is none: it marks a corner, not a circle whose radius or centre the drawing shows.
std::vector<Kreis> gezeichnete_kreise(const std::string& svg, const Benennungen& g);
