#pragma once
// Where the named elements of a drawing lie, beyond how near their labels stand: a hidden element
// (a side along an outline, a corner's marker) lies on drawn ink, an arc does not lie along a side, and
// an angle's label stands inside its angle.

#include <map>
#include <string>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/dib.h"
#include "tools/piclib/tinte.h"

// How much of a hidden line must lie on drawn ink (within 1 px of it): a dimension line is broken where
// its label stands. A marker's centre must lie on it.
constexpr double verborgen_auf_tinte_anteil = 0.6;

struct Lage {
    const std::string& svg;
    const Benennungen& g;
    const FeinesRaster& raster;
    const std::map<std::string, Tinte>& tinte;  // each shape's ink, a named hidden one as if drawn
    const GrauBild& gezeichnet;                 // the drawing without its labels, in the fine raster
};

// One line per named hidden element off the drawn ink and per named arc lying along a straight shape;
// `benannt_von` gives each named id with the TeX of a label naming it.
std::string pruefe_lage(const Lage& lage, const std::map<std::string, std::string>& benannt_von);

// Empty when the label's box (fine raster) stands inside the angle of arc `e`, else why not.
std::string ausserhalb_des_winkels(const Lage& lage, const Element& e, const Kasten& k);
