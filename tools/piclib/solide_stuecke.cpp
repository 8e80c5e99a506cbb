/*
 * Collects the straight segments of stroked, undashed shapes with their stroke widths, and
 * measures points against such segments. The sets and maps it joins are keyed by an opening tag's
 * offset, so all of them must come from the same svg string.
 */
#include "tools/piclib/solide_stuecke.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "tools/piclib/striche_pruefen.h"

std::map<std::size_t, double> strichbreiten(const std::string& svg) {
    std::map<std::size_t, double> breiten;
    std::vector<double> stapel{1.0};
    for (const Tag& t : tags(svg)) {
        if (t.schliessend) {
            // The bottom entry, SVG's default width, is never popped, so back() always has an
            // element.
            if (stapel.size() > 1)
                stapel.pop_back();
            continue;
        }
        double breite = stapel.back();
        if (const std::string b = attribut(svg, t, "stroke-width"); !b.empty())
            breite = std::atof(b.c_str());
        breiten[t.anfang] = breite;
        if (!t.selbst)
            stapel.push_back(breite);
    }
    return breiten;
}

std::vector<SolidesStueck> solide_stuecke(const std::string& svg, const Benennungen& g) {
    const std::set<std::size_t> gestrichen = gestrichene(svg);
    const std::map<std::size_t, double> gestrichelt = strich_anteile(svg), breite = strichbreiten(svg);
    std::vector<SolidesStueck> stuecke;
    const auto erfasse = [&](const Element& e) {
        if (!gestrichen.count(e.oeffnend.anfang) || gestrichelt.count(e.oeffnend.anfang) ||
            attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        for (const Strecke& s : form_von(svg, e.oeffnend).strecken)
            if (laenge(s) > 0)
                stuecke.push_back({s, &e, breite.at(e.oeffnend.anfang)});
    };
    // Both loops bind by reference because each piece keeps the element's address: the result may
    // be used only while g lives unchanged.
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
    return stuecke;
}

double laenge(const Strecke& s) {
    return std::hypot(s.x1 - s.x0, s.y1 - s.y0);
}
// For s from 0,0 to 10,0 the point 12,3 gives 12 here and 3 in quer. Both divide by the length, so
// s must not be a single point.
double entlang(double x, double y, const Strecke& s) {
    return ((x - s.x0) * (s.x1 - s.x0) + (y - s.y0) * (s.y1 - s.y0)) / laenge(s);
}
double quer(double x, double y, const Strecke& s) {
    return std::abs((s.x1 - s.x0) * (y - s.y0) - (s.y1 - s.y0) * (x - s.x0)) / laenge(s);
}
