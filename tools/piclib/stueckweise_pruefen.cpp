#include "tools/piclib/stueckweise_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "tools/piclib/masszahl.h"
#include "tools/piclib/solide_stuecke.h"

namespace {

// In user units: how far off a line a piece may lie and still run along it, the longest piece and gap
// that read as a dash and its gap, and how many pieces make a dashed line rather than a line broken
// where its label stands.
constexpr double auf_linie = 0.3;
constexpr double stueck_hoechstens = 8.0;
constexpr double luecke_hoechstens = 6.0;
constexpr std::size_t stuecke_wenigstens = 3;

}  // namespace

std::string pruefe_stueckweise(const std::string& svg) {
    const Benennungen g = lies_benennungen(svg);
    std::vector<SolidesStueck> kurz;
    for (const SolidesStueck& s : solide_stuecke(svg, g))
        if (laenge(s.s) <= stueck_hoechstens)
            kurz.push_back(s);
    std::string fehler;
    std::vector<bool> gesehen(kurz.size(), false);
    for (std::size_t i = 0; i < kurz.size(); ++i) {
        if (gesehen[i])
            continue;
        // The pieces along i's line in its width, by their span along it.
        const Strecke& linie = kurz[i].s;
        std::vector<std::pair<double, double>> spannen;
        for (std::size_t j = i; j < kurz.size(); ++j) {
            const Strecke& s = kurz[j].s;
            if (std::abs(kurz[j].breite - kurz[i].breite) > 0.05 || quer(s.x0, s.y0, linie) > auf_linie ||
                quer(s.x1, s.y1, linie) > auf_linie)
                continue;
            gesehen[j] = true;
            const double t0 = entlang(s.x0, s.y0, linie), t1 = entlang(s.x1, s.y1, linie);
            spannen.push_back({std::min(t0, t1), std::max(t0, t1)});
        }
        std::sort(spannen.begin(), spannen.end());
        std::size_t lauf = 1, laengster = 1;
        for (std::size_t k = 1; k < spannen.size(); ++k) {
            const double luecke = spannen[k].first - spannen[k - 1].second;
            lauf = luecke > 0 && luecke <= luecke_hoechstens ? lauf + 1 : 1;
            laengster = std::max(laengster, lauf);
        }
        if (laengster < stuecke_wenigstens)
            continue;
        fehler += "\n  " + std::to_string(laengster) + " solid pieces of at most " + zahl(stueck_hoechstens) +
                  " units with short gaps, the first " + form_name(svg, kurz[i].element->oeffnend) +
                  ", draw the line through " + zahl(linie.x0) + "," + zahl(linie.y0) + " and " +
                  zahl(linie.x1) + "," + zahl(linie.y1) +
                  " as a dashed one: a visible edge is drawn in one stroke, a hidden one with a dash pattern";
    }
    return fehler;
}
