#include "tools/piclib/doppelt_gezogen_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/piclib/masszahl.h"
#include "tools/piclib/solide_stuecke.h"

namespace {

// How far off one line the other's ends may lie and still run along it, and how far they may overlap,
// in user units: a tick drawn across an extension line's end runs along it for a few units, a side
// drawn again runs along it for much of its length.
constexpr double auf_linie = 0.3;
constexpr double ueberlappung_hoechstens = 10.0;

// A line drawn over a side in another width (a side drawn thick to single it out) or dashed (a hidden
// edge behind a visible one) is drawn so on purpose: only solid pieces of one width are compared.

// How far b runs along a, or 0 where it leaves a's line.
double gemeinsam(const Strecke& a, const Strecke& b) {
    if (quer(b.x0, b.y0, a) > auf_linie || quer(b.x1, b.y1, a) > auf_linie)
        return 0;
    const double t0 = entlang(b.x0, b.y0, a), t1 = entlang(b.x1, b.y1, a);
    return std::min(laenge(a), std::max(t0, t1)) - std::max(0.0, std::min(t0, t1));
}

}  // namespace

std::string pruefe_doppelt_gezogen(const std::string& svg) {
    const Benennungen g = lies_benennungen(svg);
    std::vector<SolidesStueck> stuecke;
    for (const SolidesStueck& s : solide_stuecke(svg, g))
        if (laenge(s.s) > ueberlappung_hoechstens)
            stuecke.push_back(s);
    std::string fehler;
    for (std::size_t i = 0; i < stuecke.size(); ++i)
        for (std::size_t j = i + 1; j < stuecke.size(); ++j) {
            const Strecke &a = stuecke[i].s, &b = stuecke[j].s;
            const double ueber = gemeinsam(a, b);
            if (ueber <= ueberlappung_hoechstens || std::abs(stuecke[i].breite - stuecke[j].breite) > 0.05)
                continue;
            fehler += "\n  " + form_name(svg, stuecke[i].element->oeffnend) + " and " +
                      form_name(svg, stuecke[j].element->oeffnend) + " both draw the line from " +
                      zahl(a.x0) + "," + zahl(a.y0) + " to " + zahl(a.x1) + "," + zahl(a.y1) + " over " +
                      zahl(ueber) + " units: each line is drawn once";
        }
    return fehler;
}
