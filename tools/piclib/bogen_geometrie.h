#pragma once
// The geometry of an SVG path's elliptical arcs, from its d attribute: where each arc's centre lies,
// which way it turns and how far it bulges from its chord. The label checks judge an arc by this, not by
// the letters of its path: an "arc" of radius 0 is a straight line, one of radius 5000 over a few pixels
// lies flat.

#include <string>
#include <utility>
#include <vector>

struct BogenStueck {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // its ends, in user units
    double cx = 0, cy = 0;                  // its centre
    double rx = 0, ry = 0;                  // its radii as drawn (SVG enlarges radii too small to span)
    double phi = 0;                         // the x axis's rotation, radians
    double anfang = 0, lauf = 0;            // start angle and signed sweep on the unit circle, radians
    double wolbung = 0;                     // the greatest distance of the arc from its chord, in user units
    bool gerade = false;  // a radius is 0 (or both ends coincide): SVG draws a straight line
};

// A subpath as the stroke runs along it, its arcs sampled finely; `zu` where z closes it.
struct Teilpfad {
    std::vector<std::pair<double, double>> punkte;
    bool zu = false;
};

// A straight piece of a path (L, H, V or a closing z), in user units.
struct Strecke {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Pfad {
    std::vector<BogenStueck> boegen;
    std::vector<Teilpfad> teile;
    std::vector<Strecke> strecken;
    bool nur_boegen = false;   // moves and elliptical arcs only, at least one arc
    bool geschlossen = false;  // every subpath ends with z
    bool lesbar = true;        // false where d holds something the reader does not know
    bool kurven = false;       // holds a curve (which `teile` follows as points) or an unknown command
};

// Reads M, L, H, V, A, C, S, Q, T and Z in both cases with implicit repetition; curves make nur_boegen
// false and are followed in `teile` only, not in `strecken`.
Pfad lies_pfad(const std::string& d);

// Whether the point lies inside the angle the arc spans, seen from its centre: between the rays through
// its ends, on the side the arc turns through.
bool im_winkel(const BogenStueck& b, double x, double y);

// The point halfway along the arc.
void bogen_mitte(const BogenStueck& b, double& x, double& y);
