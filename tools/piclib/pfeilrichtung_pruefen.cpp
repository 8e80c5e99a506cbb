#include "tools/piclib/pfeilrichtung_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/masszahl.h"

namespace {

using Punkt = std::pair<double, double>;

// How far off a line's axis an arrowhead's tip and centre may lie, and how long its outline may be at
// most, in user units: an arrowhead is a few units long, a figure's triangle is not.
constexpr double auf_achse = 1.0;
constexpr double pfeil_umfang_hoechstens = 40.0;

struct Achse {
    Punkt von, nach;
    double laenge() const { return std::hypot(nach.first - von.first, nach.second - von.second); }
    double entlang(Punkt p) const {
        return ((p.first - von.first) * (nach.first - von.first) +
                (p.second - von.second) * (nach.second - von.second)) /
               laenge();
    }
    double quer(Punkt p) const {
        return std::abs((nach.first - von.first) * (p.second - von.second) -
                        (nach.second - von.second) * (p.first - von.first)) /
               laenge();
    }
};

struct Pfeil {
    std::vector<Punkt> ecken;
    std::string name;
};

double umfang(const std::vector<Punkt>& e) {
    double u = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Punkt &p = e[i], &q = e[(i + 1) % e.size()];
        u += std::hypot(q.first - p.first, q.second - p.second);
    }
    return u;
}

}  // namespace

std::string pruefe_pfeilrichtung(const std::string& svg) {
    const Benennungen g = lies_benennungen(svg);
    std::vector<Pfeil> pfeile;
    const std::set<std::size_t> gefuellt = gefuellte(svg);
    const auto erfasse = [&](const Element& e) {
        if (!gefuellt.count(e.oeffnend.anfang))
            return;
        const auto ecken = figur_ecken(svg, e.oeffnend);
        if (ecken.size() == 3 && umfang(ecken) <= pfeil_umfang_hoechstens)
            pfeile.push_back({ecken, form_name(svg, e.oeffnend)});
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
    std::string fehler;
    std::set<std::string> gesehen;
    for (const Beschriftung& b : g.beschriftungen) {
        if (!g.elemente.count(b.nennt) || !gesehen.insert(b.nennt).second)
            continue;
        const std::optional<Strecke> linie = benannte_strecke(svg, g, b.nennt);
        if (!linie)
            continue;
        const Strecke& s = *linie;
        const Achse achse{{s.x0, s.y0}, {s.x1, s.y1}};
        if (achse.laenge() <= 0)
            continue;
        const double mitte = achse.laenge() / 2;
        for (const Pfeil& p : pfeile) {
            // The tip: the corner nearest the axis; the base: the middle of the other two.
            const auto spitze = std::min_element(p.ecken.begin(), p.ecken.end(), [&](Punkt a, Punkt c) {
                return achse.quer(a) < achse.quer(c);
            });
            Punkt basis{0, 0};
            for (auto i = p.ecken.begin(); i != p.ecken.end(); ++i)
                if (i != spitze)
                    basis.first += i->first / 2, basis.second += i->second / 2;
            const double t_spitze = achse.entlang(*spitze), t_basis = achse.entlang(basis);
            const bool entlang = achse.quer(*spitze) <= auf_achse && achse.quer(basis) <= auf_achse;
            // Its tip within the line's span: an arrowhead drawn outside its extension lines points in at
            // them from beyond the line's end, its tip at that end.
            const bool innerhalb = t_spitze > auf_achse && t_spitze < achse.laenge() - auf_achse;
            if (!entlang || !innerhalb || std::abs(t_spitze - mitte) >= std::abs(t_basis - mitte))
                continue;
            fehler +=
                "\n  " + p.name + " on the line of label \"" + b.tex + "\" (\"" + b.nennt +
                "\") points inwards, its tip " + zahl(std::abs(t_basis - t_spitze)) +
                " units nearer the line's middle than its base: a dimension line's arrowheads point out "
                "to its extension lines";
        }
    }
    return fehler;
}
