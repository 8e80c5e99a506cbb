#include "tools/piclib/doppelt_gezogen_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/striche_pruefen.h"

namespace {

// How far off one line the other's ends may lie and still run along it, and how far they may overlap,
// in user units: a tick drawn across an extension line's end runs along it for a few units, a side
// drawn again runs along it for much of its length.
constexpr double auf_linie = 0.3;
constexpr double ueberlappung_hoechstens = 10.0;

// The stroke width of every shape by its opening tag's offset, its own or a group's (SVG's default 1).
// A line drawn over a side in another width (a side drawn thick to single it out) or dashed (a hidden
// edge behind a visible one) is drawn so on purpose.
std::map<std::size_t, double> strichbreiten(const std::string& svg) {
    std::map<std::size_t, double> breiten;
    std::vector<double> stapel{1.0};
    for (const Tag& t : tags(svg)) {
        if (t.schliessend) {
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

struct Stueck {
    Strecke s;
    const Element* element;
};

double laenge(const Strecke& s) {
    return std::hypot(s.x1 - s.x0, s.y1 - s.y0);
}
double entlang(double x, double y, const Strecke& s) {
    return ((x - s.x0) * (s.x1 - s.x0) + (y - s.y0) * (s.y1 - s.y0)) / laenge(s);
}
double quer(double x, double y, const Strecke& s) {
    return std::abs((s.x1 - s.x0) * (y - s.y0) - (s.y1 - s.y0) * (x - s.x0)) / laenge(s);
}

// How far b runs along a, or 0 where it leaves a's line.
double gemeinsam(const Strecke& a, const Strecke& b) {
    if (quer(b.x0, b.y0, a) > auf_linie || quer(b.x1, b.y1, a) > auf_linie)
        return 0;
    const double t0 = entlang(b.x0, b.y0, a), t1 = entlang(b.x1, b.y1, a);
    return std::min(laenge(a), std::max(t0, t1)) - std::max(0.0, std::min(t0, t1));
}

std::string zahl(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

}  // namespace

std::string pruefe_doppelt_gezogen(const std::string& svg) {
    const Benennungen g = lies_benennungen(svg);
    const std::set<std::size_t> gestrichen = gestrichene(svg);
    const std::map<std::size_t, double> gestrichelt = strich_anteile(svg), breite = strichbreiten(svg);
    std::vector<Stueck> stuecke;
    const auto erfasse = [&](const Element& e) {
        if (!gestrichen.count(e.oeffnend.anfang) || gestrichelt.count(e.oeffnend.anfang) ||
            attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        for (const Strecke& s : form_von(svg, e.oeffnend).strecken)
            if (laenge(s) > ueberlappung_hoechstens)
                stuecke.push_back({s, &e});
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
    std::string fehler;
    for (std::size_t i = 0; i < stuecke.size(); ++i)
        for (std::size_t j = i + 1; j < stuecke.size(); ++j) {
            const Strecke &a = stuecke[i].s, &b = stuecke[j].s;
            const double ueber = gemeinsam(a, b);
            if (ueber <= ueberlappung_hoechstens ||
                std::abs(breite.at(stuecke[i].element->oeffnend.anfang) -
                         breite.at(stuecke[j].element->oeffnend.anfang)) > 0.05)
                continue;
            fehler += "\n  " + form_name(svg, stuecke[i].element->oeffnend) + " and " +
                      form_name(svg, stuecke[j].element->oeffnend) + " both draw the line from " +
                      zahl(a.x0) + "," + zahl(a.y0) + " to " + zahl(a.x1) + "," + zahl(a.y1) + " over " +
                      zahl(ueber) + " units: each line is drawn once";
        }
    return fehler;
}
