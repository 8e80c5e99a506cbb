#include "tools/piclib/kreismasse_pruefen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/kreise.h"
#include "tools/piclib/masszahl.h"

namespace {

// How far an end may lie from a circle's centre or rim, in user units: the figure rules' nearness.
constexpr double nah = 2.0;

// How far a dimension line may stand beside the circle it measures, as in the figure rules.
constexpr double daneben_hoechstens = 40.0;

enum class Mass { keines, radius, durchmesser };

std::string klein(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// What a row's name (between its symbols and its unit) calls its symbols.
Mass zeilen_mass(const std::string& zeile) {
    const std::size_t strich = zeile.find(" - ");
    if (strich == std::string::npos)
        return Mass::keines;
    const std::string name = klein(zeile.substr(strich + 3, zeile.rfind('(') - strich - 3));
    if (name.find("durchmesser") != std::string::npos)
        return Mass::durchmesser;
    if (name.find("radius") != std::string::npos)
        return Mass::radius;
    return Mass::keines;
}

double abstand(double x0, double y0, double x1, double y1) {
    return std::hypot(x1 - x0, y1 - y0);
}

bool am_rand(double x, double y, const Kreis& k) {
    const double v = std::hypot((x - k.x) / k.rx, (y - k.y) / k.ry);
    return std::abs(v - 1) * std::min(k.rx, k.ry) <= nah;
}

// A diameter drawn beside its circle as a dimension line, in whatever direction: outside the circle,
// with its ends, seen at right angles, over the circle's two extremes along it. An ellipse with its axes
// along x and y reaches hypot(rx * ux, ry * uy) from its centre along a direction (ux, uy), so a slanted
// line beside a circle drawn in perspective is measured alike.
bool daneben(const Strecke& s, const Kreis& k) {
    const double l = abstand(s.x0, s.y0, s.x1, s.y1);
    if (l <= 0)
        return false;
    const double ux = (s.x1 - s.x0) / l, uy = (s.y1 - s.y0) / l;
    const auto reicht = [&](double x, double y) { return std::hypot(k.rx * x, k.ry * y); };
    const double quer = std::abs(ux * (s.y0 - k.y) - uy * (s.x0 - k.x));
    const double quer_r = reicht(uy, ux), laengs_r = reicht(ux, uy);
    // Along the line from its first end, so the second lies l further on.
    const double t0 = ux * (s.x0 - k.x) + uy * (s.y0 - k.y), t1 = t0 + l;
    return quer >= quer_r - nah && quer <= quer_r + daneben_hoechstens && std::abs(t0 + laengs_r) <= nah &&
           std::abs(t1 - laengs_r) <= nah;
}

// A radius runs from a circle's centre to its rim. In a solid drawn in perspective that rim may be
// another circle of the same sphere (a cap's base circle, which the sphere's radius reaches from the
// sphere's centre): so the end on any drawn circle's rim counts.
bool misst_radius(const Strecke& s, const std::vector<Kreis>& kreise) {
    const auto mitte = [&](double x, double y) {
        return std::any_of(kreise.begin(), kreise.end(),
                           [&](const Kreis& k) { return abstand(x, y, k.x, k.y) <= nah; });
    };
    const auto rand = [&](double x, double y) {
        return std::any_of(kreise.begin(), kreise.end(), [&](const Kreis& k) { return am_rand(x, y, k); });
    };
    return (mitte(s.x0, s.y0) && rand(s.x1, s.y1)) || (mitte(s.x1, s.y1) && rand(s.x0, s.y0));
}

bool misst_durchmesser(const Strecke& s, const Kreis& k) {
    return (am_rand(s.x0, s.y0, k) && am_rand(s.x1, s.y1, k) &&
            abstand((s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2, k.x, k.y) <= nah) ||
           daneben(s, k);
}

}  // namespace

std::string pruefe_kreismasse(const std::string& svg, const std::vector<std::string>& zeilen) {
    std::map<std::string, std::set<Mass>> masse;  // by symbol as the rows write it
    for (const std::string& zeile : zeilen)
        if (const Mass m = zeilen_mass(zeile); m != Mass::keines)
            for (const std::string& symbol : zeilen_symbole(zeile)) masse[symbol].insert(m);
    std::string fehler;
    if (masse.empty())
        return fehler;
    const Benennungen g = lies_benennungen(svg);
    const std::vector<Kreis> kreise = gezeichnete_kreise(svg, g);
    if (kreise.empty())
        return fehler;
    for (const Beschriftung& b : g.beschriftungen) {
        const std::optional<Strecke> linie = benannte_strecke(svg, g, b.nennt);
        if (!linie)
            continue;
        const Strecke& s = *linie;
        for (const std::string& symbol : beschriftungs_symbole(b.tex)) {
            const auto m = masse.find(symbol);
            if (m == masse.end())
                continue;
            bool haelt = m->second.count(Mass::radius) != 0 && misst_radius(s, kreise);
            if (m->second.count(Mass::durchmesser) != 0)
                for (const Kreis& k : kreise) haelt = haelt || misst_durchmesser(s, k);
            if (haelt)
                continue;
            const bool radius = m->second.count(Mass::radius) != 0;
            fehler +=
                "\n  label \"" + b.tex + "\" names \"" + b.nennt + "\", a line from " + zahl(s.x0) + "," +
                zahl(s.y0) + " to " + zahl(s.x1) + "," + zahl(s.y1) + ", which its row makes " +
                (radius ? "a radius" : "a diameter") + ", but it runs " +
                (radius ? "from no circle's centre to its rim"
                        : "through no circle's centre from rim to rim") +
                ": " +
                (radius ? "a radius runs from the centre to the rim" : "a diameter runs through the centre") +
                " (a drawn circle within 2 units)";
        }
    }
    return fehler;
}
