#include "tools/piclib/verdeckte_kanten_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "tools/piclib/gezeigte_stuecke.h"
#include "tools/piclib/masszahl.h"
#include "tools/piclib/solide_stuecke.h"

namespace {

// In user units: how far off an edge's line a piece may lie and still draw it (half the widest edge's
// stroke), and how much of a hidden edge a solid piece may draw where two edges join at a corner.
constexpr double auf_kante = 0.75;
constexpr double ecke_ueberlappt = 1.0;
// The share of an edge that its stroke must draw: a corner's join may leave a sliver.
constexpr double gezogen_wenigstens = 0.95;

struct Kante {
    Strecke s;
    bool verdeckt = false;
    int zeile = 0;
};

using Spannen = std::vector<std::pair<double, double>>;

bool lies_punkt(const std::string& text, double& x, double& y) {
    char rest;
    return std::sscanf(text.c_str(), "%lf,%lf%c", &x, &y, &rest) == 2;
}

std::vector<Kante> lies_kanten(const std::string& tabelle, std::string& fehler) {
    std::vector<Kante> kanten;
    std::istringstream ein(tabelle);
    std::string zeile;
    for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::istringstream woerter(zeile);
        std::string art, von, bis, mehr;
        woerter >> art >> von >> bis;
        Kante k;
        k.zeile = nummer;
        k.verdeckt = art == "verdeckt";
        if ((art != "verdeckt" && art != "sichtbar") || !lies_punkt(von, k.s.x0, k.s.y0) ||
            !lies_punkt(bis, k.s.x1, k.s.y1) || (woerter >> mehr) || !(laenge(k.s) > 0)) {
            fehler += "\n  table of edges, line " + std::to_string(nummer) + ": \"" + zeile +
                      "\" is no \"verdeckt x,y x,y\" or \"sichtbar x,y x,y\"";
            continue;
        }
        kanten.push_back(k);
    }
    return kanten;
}

// The spans along `kante` (0 at its start) that the pieces lying on its line cover, merged.
Spannen entlang_von(const Strecke& kante, const std::vector<Strecke>& stuecke) {
    Spannen spannen;
    for (const Strecke& s : stuecke) {
        if (quer(s.x0, s.y0, kante) > auf_kante || quer(s.x1, s.y1, kante) > auf_kante)
            continue;
        const double a = entlang(s.x0, s.y0, kante), b = entlang(s.x1, s.y1, kante);
        const double von = std::max(std::min(a, b), 0.0), bis = std::min(std::max(a, b), laenge(kante));
        if (bis > von)
            spannen.emplace_back(von, bis);
    }
    std::sort(spannen.begin(), spannen.end());
    Spannen vereint;
    for (const auto& s : spannen)
        if (!vereint.empty() && s.first <= vereint.back().second)
            vereint.back().second = std::max(vereint.back().second, s.second);
        else
            vereint.push_back(s);
    return vereint;
}

double summe(const Spannen& spannen) {
    double lang = 0;
    for (const auto& [von, bis] : spannen) lang += bis - von;
    return lang;
}

// The parts of 0..lang that `weg` does not cover.
Spannen ohne(double lang, const Spannen& weg) {
    Spannen frei;
    double ab = 0;
    for (const auto& [von, bis] : weg) {
        if (von > ab)
            frei.emplace_back(ab, von);
        ab = std::max(ab, bis);
    }
    if (lang > ab)
        frei.emplace_back(ab, lang);
    return frei;
}

double gemeinsam(const Spannen& a, const Spannen& b) {
    double lang = 0;
    for (const auto& [a0, a1] : a)
        for (const auto& [b0, b1] : b) lang += std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
    return lang;
}

double abstand_zur_strecke(double x, double y, const Strecke& s) {
    const double t = std::clamp(entlang(x, y, s), 0.0, laenge(s));
    const double px = s.x0 + (s.x1 - s.x0) * t / laenge(s), py = s.y0 + (s.y1 - s.y0) * t / laenge(s);
    return std::hypot(x - px, y - py);
}

// The outline of the points' convex hull, as its sides.
std::vector<Strecke> huelle(std::vector<std::pair<double, double>> p) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return {};
    const auto kreuz = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, unten = k + 1; i-- > 0;) {
        while (k >= unten && kreuz(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    std::vector<Strecke> seiten;
    for (std::size_t i = 0; i + 1 < k; ++i)
        seiten.push_back({h[i].first, h[i].second, h[i + 1].first, h[i + 1].second});
    return seiten;
}

bool auf_umriss(const Strecke& kante, const std::vector<Strecke>& umriss) {
    const double mx = (kante.x0 + kante.x1) / 2, my = (kante.y0 + kante.y1) / 2;
    return std::any_of(umriss.begin(), umriss.end(), [&](const Strecke& seite) {
        return abstand_zur_strecke(kante.x0, kante.y0, seite) <= auf_kante &&
               abstand_zur_strecke(kante.x1, kante.y1, seite) <= auf_kante &&
               abstand_zur_strecke(mx, my, seite) <= auf_kante;
    });
}

std::string kante_name(const Kante& k) {
    return std::string(k.verdeckt ? "hidden" : "visible") + " edge " + zahl(k.s.x0) + "," + zahl(k.s.y0) +
           " to " + zahl(k.s.x1) + "," + zahl(k.s.y1) + " (line " + std::to_string(k.zeile) +
           " of the table)";
}

}  // namespace

std::string kantentabelle(const std::filesystem::path& zeichnung) {
    std::ifstream ein(std::filesystem::path(zeichnung).replace_extension(".kanten"), std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

std::string pruefe_verdeckte_kanten(const std::string& svg, const std::string& tabelle) {
    std::string fehler;
    const std::vector<Kante> kanten = lies_kanten(tabelle, fehler);
    if (kanten.empty())
        return fehler;
    std::vector<Strecke> gestrichelt, durchgezogen, sichtbar;
    for (const GezeigtesStueck& s : gezeigte_stuecke(svg, lies_benennungen(svg)))
        (s.gestrichelt ? gestrichelt : durchgezogen).push_back(s.s);
    std::vector<std::pair<double, double>> ecken;
    for (const Kante& k : kanten) {
        ecken.insert(ecken.end(), {{k.s.x0, k.s.y0}, {k.s.x1, k.s.y1}});
        if (!k.verdeckt)
            sichtbar.push_back(k.s);
    }
    const std::vector<Strecke> umriss = huelle(ecken);
    for (const Kante& k : kanten) {
        const double lang = laenge(k.s);
        if (!k.verdeckt) {
            const double solid = summe(entlang_von(k.s, durchgezogen));
            if (solid < gezogen_wenigstens * lang)
                fehler += "\n  the " + kante_name(k) + " is drawn solid along " + zahl(solid) + " of its " +
                          zahl(lang) + " units: an edge in front of the solid is drawn in one solid stroke";
            continue;
        }
        if (auf_umriss(k.s, umriss)) {
            fehler += "\n  the " + kante_name(k) +
                      " lies on the outline of the solid's corners, which is always seen: the table calls "
                      "a visible edge hidden";
            continue;
        }
        // Where a visible edge runs along it in the view, that edge is drawn over it and shows instead.
        const Spannen frei = ohne(lang, entlang_von(k.s, sichtbar));
        const double offen = summe(frei);
        const double gestrichen = gemeinsam(frei, entlang_von(k.s, gestrichelt));
        const double solid = gemeinsam(frei, entlang_von(k.s, durchgezogen));
        if (solid > ecke_ueberlappt)
            fehler += "\n  the " + kante_name(k) + " is drawn solid along " + zahl(solid) +
                      " units: an edge behind the solid is drawn dashed, never solid";
        else if (gestrichen < gezogen_wenigstens * offen)
            fehler += "\n  the " + kante_name(k) + " is drawn dashed along " + zahl(gestrichen) + " of the " +
                      zahl(offen) +
                      " units that no visible edge covers: an edge behind the solid is drawn "
                      "dashed";
    }
    return fehler;
}
