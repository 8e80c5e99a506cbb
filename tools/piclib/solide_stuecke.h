#pragma once
// The shown, solid straight pieces of a drawing with their stroke widths: what the rules on lines
// drawn twice and lines drawn in pieces compare.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"

struct SolidesStueck {
    Strecke s;
    const Element* element = nullptr;
    double breite = 1;  // the stroke width, its own or a group's (SVG's default 1)
};

// The stroke width of every shape by its opening tag's offset, its own or a group's.
std::map<std::size_t, double> strichbreiten(const std::string& svg);

// Every straight piece of a stroked shape that is shown (not visibility="hidden") and not dashed.
std::vector<SolidesStueck> solide_stuecke(const std::string& svg, const Benennungen& g);

double laenge(const Strecke& s);
// Position along s from its start, and distance from its line, of the point x,y.
double entlang(double x, double y, const Strecke& s);
double quer(double x, double y, const Strecke& s);
