/*
 * Gathers circles from circle and ellipse tags and from the arcs of paths, leaving out dots and
 * any arc element that a label names.
 */
#include "tools/piclib/kreise.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

void kreise_von(const std::string& svg, const Element& e, std::vector<Kreis>& kreise) {
    const auto zahl_von = [&](const char* name) {
        return std::atof(attribut(svg, e.oeffnend, name).c_str());
    };
    if (e.art == ElementArt::punkt)
        return;
    if (e.oeffnend.name == "circle") {
        kreise.push_back({zahl_von("cx"), zahl_von("cy"), zahl_von("r"), zahl_von("r")});
    } else if (e.oeffnend.name == "ellipse") {
        kreise.push_back({zahl_von("cx"), zahl_von("cy"), zahl_von("rx"), zahl_von("ry")});
    } else if (e.oeffnend.name == "path") {
        // A turn of 0 or 180 degrees keeps the radii along x and y (sine near 0); a quarter turn
        // has sine 1 and is skipped. Two half arcs of one circle give two equal entries.
        for (const BogenStueck& b : e.pfad.boegen)
            if (!b.gerade && std::abs(std::sin(b.phi)) < 1e-6)
                kreise.push_back({b.cx, b.cy, b.rx, b.ry});
    }
}

}  // namespace

std::vector<Kreis> gezeichnete_kreise(const std::string& svg, const Benennungen& g) {
    std::vector<Kreis> kreise;
    std::set<std::string> benannt;
    for (const Beschriftung& b : g.beschriftungen) benannt.insert(b.nennt);
    for (const auto& [id, e] : g.elemente)
        if (e.art != ElementArt::bogen || benannt.count(id) == 0)
            kreise_von(svg, e, kreise);
    for (const Element& e : g.unbenannt) kreise_von(svg, e, kreise);
    return kreise;
}
