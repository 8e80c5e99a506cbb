/*
 * Compares points labelled as centres with the circles and arcs drawn and reports those too far
 * from the nearest one. The label's text picks the candidates, the element it names gives the
 * position, and the findings pile up as text, one line each.
 */
#include "tools/piclib/mittelpunkt_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tools/piclib/kreise.h"
#include "tools/piclib/masszahl.h"

namespace {

// How far a point may lie from a circle's centre and still mark it, in user units: the figure rules'
// nearness.
constexpr double nah = 2.0;

// "M" and "M_1" pass, while "MA" or "m" do not.
bool ist_mittelpunkt(const std::string& tex) {
    return tex == "M" || tex.rfind("M_", 0) == 0;
}

}  // namespace

std::string pruefe_mittelpunkte(const std::string& svg) {
    std::string fehler;
    const Benennungen g = lies_benennungen(svg);
    const std::vector<Kreis> kreise = gezeichnete_kreise(svg, g);
    if (kreise.empty())
        return fehler;
    for (const Beschriftung& b : g.beschriftungen) {
        const auto e = g.elemente.find(b.nennt);
        if (!ist_mittelpunkt(b.tex) || e == g.elemente.end() || e->second.art != ElementArt::punkt)
            continue;
        const double x = std::atof(attribut(svg, e->second.oeffnend, "cx").c_str());
        const double y = std::atof(attribut(svg, e->second.oeffnend, "cy").c_str());
        // The early return on an empty list guarantees a circle here; otherwise the result would
        // be the end iterator, which must not be dereferenced.
        const auto naechster =
            std::min_element(kreise.begin(), kreise.end(), [&](const Kreis& a, const Kreis& c) {
                return std::hypot(a.x - x, a.y - y) < std::hypot(c.x - x, c.y - y);
            });
        // From a centre at 100,100 a point at 101,101 is 1.41 away and passes; one at 102,101 is
        // 2.24 away and is reported.
        const double abstand = std::hypot(naechster->x - x, naechster->y - y);
        if (abstand <= nah)
            continue;
        fehler += "\n  label \"" + b.tex + "\" names \"" + b.nennt + "\", a point at " + zahl(x) + "," +
                  zahl(y) + ", " + zahl(abstand) +
                  " units from the nearest centre of a drawn circle or arc (" + zahl(naechster->x) + "," +
                  zahl(naechster->y) + "): a centre's letter stands at its centre";
    }
    return fehler;
}
