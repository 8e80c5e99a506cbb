#pragma once
// The ink of a shape in the fine raster the label checks measure on, and distances to it.

#include <vector>

#include "tools/piclib/zeichnung_lesen.h"

struct Punkt {
    int x, y;
};
using Tinte = std::vector<Punkt>;

// The distance from the box to the nearest ink pixel, in bitmap pixels; infinite without ink.
double abstand(const Tinte& tinte, const Kasten& k);
// The same from a point of the fine raster.
double abstand(const Tinte& tinte, double x, double y);
