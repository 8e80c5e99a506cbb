#include "tools/piclib/verdeckte_kanten_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/piclib/gezeigte_stuecke.h"
#include "tools/piclib/masszahl.h"
#include "tools/piclib/solide_stuecke.h"
#include "tools/piclib/striche_pruefen.h"
#include "tools/piclib/tabellen.h"

namespace {

// In user units: how far off an edge a drawn line may lie and still draw it (half the widest edge's
// stroke), how finely an edge is followed, and how much of a hidden edge a solid line may draw where
// two edges join at a corner.
constexpr double auf_kante = 0.75;
constexpr double schritt = 0.5;
constexpr double ecke_ueberlappt = 1.0;
// How far off an edge's direction a drawn line may run and still draw it rather than cross it.
constexpr double entlang_grad = 20.0;
// The share of an edge that its stroke must draw: a corner's join may leave a sliver.
constexpr double gezogen_wenigstens = 0.95;

using Punkt = std::pair<double, double>;

// An edge as the points it runs through, close enough to follow a curve.
struct Kante {
    std::vector<Punkt> punkte;
    bool verdeckt = false;
    int zeile = 0;
    std::string name;  // for a message: "edge 162.00,36.00 to 220.00,36.00"
};

bool lies_paar(const std::string& text, double& x, double& y) {
    char rest;
    return std::sscanf(text.c_str(), "%lf,%lf%c", &x, &y, &rest) == 2;
}

// A straight edge "x,y x,y", or an elliptic one "bogen cx,cy rx,ry von bis": the points
// (cx + rx cos t, cy + ry sin t) for t from von to bis degrees (0 at the right, 90 at the bottom, as
// SVG turns).
bool lies_kante(std::istringstream& woerter, Kante& k) {
    std::string erstes, zweites, mehr;
    woerter >> erstes >> zweites;
    double x0, y0, x1, y1;
    if (erstes != "bogen") {
        if (!lies_paar(erstes, x0, y0) || !lies_paar(zweites, x1, y1) || (woerter >> mehr))
            return false;
        const double lang = std::hypot(x1 - x0, y1 - y0);
        const int n = int(std::ceil(lang / schritt));
        for (int i = 0; i <= n && lang > 0; ++i)
            k.punkte.push_back({x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n});
        k.name = "edge " + zahl(x0) + "," + zahl(y0) + " to " + zahl(x1) + "," + zahl(y1);
        return lang > 0;
    }
    double rx, ry, von, bis;
    std::string drittes;
    if (!lies_paar(zweites, x0, y0) || !(woerter >> drittes) || !lies_paar(drittes, rx, ry) ||
        !(woerter >> von >> bis) || (woerter >> mehr) || !(bis > von) || !(rx > 0) || !(ry > 0))
        return false;
    const double a = von * std::numbers::pi / 180, b = bis * std::numbers::pi / 180;
    const int n = int(std::ceil(std::max(rx, ry) * (b - a) / schritt));
    for (int i = 0; i <= n; ++i) {
        const double t = a + (b - a) * i / n;
        k.punkte.push_back({x0 + rx * std::cos(t), y0 + ry * std::sin(t)});
    }
    k.name = "arc of the ellipse " + zahl(x0) + "," + zahl(y0) + " (radii " + zahl(rx) + "," + zahl(ry) +
             ") from " + zahl(von) + " to " + zahl(bis) + " degrees";
    return true;
}

std::vector<Kante> lies_kanten(const std::string& tabelle, std::string& fehler) {
    std::vector<Kante> kanten;
    std::istringstream ein(tabelle);
    std::string zeile;
    for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::istringstream woerter(zeile);
        std::string art;
        woerter >> art;
        Kante k;
        k.zeile = nummer;
        k.verdeckt = art == "verdeckt";
        if ((art != "verdeckt" && art != "sichtbar") || !lies_kante(woerter, k)) {
            fehler +=
                "\n  table of edges, line " + std::to_string(nummer) + ": \"" + zeile +
                "\" is no \"verdeckt\" or \"sichtbar\" edge \"x,y x,y\" or \"bogen cx,cy rx,ry von bis\"";
            continue;
        }
        kanten.push_back(std::move(k));
    }
    return kanten;
}

struct Stueck {
    Punkt a, b;
};

double abstand(Punkt p, const Stueck& s) {
    const double dx = s.b.first - s.a.first, dy = s.b.second - s.a.second, lang2 = dx * dx + dy * dy;
    const double t =
        lang2 > 0 ? std::clamp(((p.first - s.a.first) * dx + (p.second - s.a.second) * dy) / lang2, 0.0, 1.0)
                  : 0;
    return std::hypot(p.first - s.a.first - t * dx, p.second - s.a.second - t * dy);
}

// Whether one of the pieces runs along the edge's piece s at its middle: near it and in its direction.
bool entlang_gezogen(const Stueck& s, const std::vector<Stueck>& stuecke) {
    const Punkt m{(s.a.first + s.b.first) / 2, (s.a.second + s.b.second) / 2};
    return std::any_of(stuecke.begin(), stuecke.end(), [&](const Stueck& t) {
        if (abstand(m, t) > auf_kante)
            return false;
        const double w = winkel_grad(s.b.first - s.a.first, s.b.second - s.a.second, t.b.first - t.a.first,
                                     t.b.second - t.a.second);
        return std::min(w, 180 - w) <= entlang_grad;
    });
}

std::vector<Stueck> stuecke_von(const std::vector<Punkt>& punkte) {
    std::vector<Stueck> stuecke;
    for (std::size_t i = 1; i < punkte.size(); ++i) stuecke.push_back({punkte[i - 1], punkte[i]});
    return stuecke;
}

// The outline of the points' convex hull, as its sides.
std::vector<Stueck> huelle(std::vector<Punkt> p) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return {};
    const auto kreuz = [](Punkt o, Punkt a, Punkt b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<Punkt> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, unten = k + 1; i-- > 0;) {
        while (k >= unten && kreuz(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    h.resize(k);
    return stuecke_von(h);
}

bool auf_umriss(const Kante& kante, const std::vector<Stueck>& umriss) {
    return std::all_of(kante.punkte.begin(), kante.punkte.end(), [&](Punkt p) {
        return std::any_of(umriss.begin(), umriss.end(),
                           [&](const Stueck& s) { return abstand(p, s) <= auf_kante; });
    });
}

double laenge_von(const Stueck& s) {
    return std::hypot(s.b.first - s.a.first, s.b.second - s.a.second);
}

// A drawn subpath followed in steps of `schritt`, so that each step is judged where it lies.
std::vector<Stueck> fein(const std::vector<Punkt>& punkte) {
    std::vector<Stueck> stuecke;
    for (const Stueck& s : stuecke_von(punkte)) {
        const int n = std::max(1, int(std::ceil(laenge_von(s) / schritt)));
        for (int i = 0; i < n; ++i)
            stuecke.push_back({{s.a.first + (s.b.first - s.a.first) * i / n,
                                s.a.second + (s.b.second - s.a.second) * i / n},
                               {s.a.first + (s.b.first - s.a.first) * (i + 1) / n,
                                s.a.second + (s.b.second - s.a.second) * (i + 1) / n}});
    }
    return stuecke;
}

// How a shape's stroke is drawn: its width, and its pattern's share of dashes and length (0 for a
// solid one). The edges of a solid are drawn in a stroke or two of their own; a diagonal, a height or a
// radius inside it in another.
using Strich = std::tuple<double, double, double>;

// Whether p lies inside the solid's outline or on it: on the inner side of each of its sides.
bool im_umriss(Punkt p, const std::vector<Stueck>& umriss) {
    return !umriss.empty() && std::all_of(umriss.begin(), umriss.end(), [&](const Stueck& s) {
        const double dx = s.b.first - s.a.first, dy = s.b.second - s.a.second;
        return (dx * (p.second - s.a.second) - dy * (p.first - s.a.first)) >= -auf_kante * std::hypot(dx, dy);
    });
}

bool an_genannter_kante(Punkt p, const std::vector<Stueck>& genannt) {
    return std::any_of(genannt.begin(), genannt.end(),
                       [&](const Stueck& s) { return abstand(p, s) <= auf_kante + schritt; });
}

// The stroke of each of the shown subpaths, and the strokes that draw one of the named edges whole (a
// stroke that merely touches an edge near a corner, as a diagonal leaves it, is another).
std::pair<std::vector<Strich>, std::set<Strich>> striche_der_kanten(const std::string& svg,
                                                                    const std::vector<GezeigterZug>& zuege,
                                                                    const std::vector<Kante>& kanten) {
    const std::map<std::size_t, double> breiten = strichbreiten(svg), anteile = strich_anteile(svg),
                                        perioden = strich_perioden(svg);
    std::map<Strich, std::vector<Stueck>> je_strich;
    std::vector<Strich> striche;
    for (const GezeigterZug& z : zuege) {
        const auto anteil = anteile.find(z.form);
        striche.push_back(anteil == anteile.end()
                              ? Strich{breiten.at(z.form), 0, 0}
                              : Strich{breiten.at(z.form), anteil->second, perioden.at(z.form)});
        const std::vector<Stueck> stuecke = stuecke_von(z.teil.punkte);
        je_strich[striche.back()].insert(je_strich[striche.back()].end(), stuecke.begin(), stuecke.end());
    }
    std::set<Strich> kantenstriche;
    for (const auto& [strich, stuecke] : je_strich)
        for (const Kante& k : kanten) {
            double lang = 0;
            for (const Stueck& s : stuecke_von(k.punkte)) lang += laenge_von(s);
            // Followed only until more of the edge is left undrawn than a whole one may leave.
            double offen = 0;
            for (const Stueck& s : stuecke_von(k.punkte)) {
                offen += entlang_gezogen(s, stuecke) ? 0 : laenge_von(s);
                if (offen > (1 - gezogen_wenigstens) * lang)
                    break;
            }
            if (offen <= (1 - gezogen_wenigstens) * lang) {
                kantenstriche.insert(strich);
                break;
            }
        }
    return {striche, kantenstriche};
}

// One line per run of a stroke drawn as a solid's edge that the table names as no edge. Such a run is
// drawn in a stroke that draws one of the named edges whole, lies within the solid's outline, and runs
// from one named edge to another, as an edge ends where others meet it: a line from a centre, or the
// rest of a sphere drawn around a zone of it, is none.
std::string ungenannte_kanten(const std::string& svg, const std::vector<GezeigterZug>& zuege,
                              const std::vector<Kante>& kanten, const std::vector<Stueck>& genannt,
                              const std::vector<Stueck>& umriss) {
    const auto [striche, kantenstriche] = striche_der_kanten(svg, zuege, kanten);
    std::string fehler;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        if (!kantenstriche.count(striche[i]))
            continue;
        // Each run of steps along no named edge, from its first point to its last.
        const std::vector<Stueck> schritte = fein(zuege[i].teil.punkte);
        for (std::size_t j = 0; j < schritte.size();) {
            if (entlang_gezogen(schritte[j], genannt)) {
                ++j;
                continue;
            }
            const Punkt von = schritte[j].a;
            double lang = 0;
            bool innen = true;
            for (; j < schritte.size() && !entlang_gezogen(schritte[j], genannt); ++j) {
                lang += laenge_von(schritte[j]);
                innen = innen && im_umriss(schritte[j].b, umriss);
            }
            const Punkt bis = schritte[j - 1].b;
            if (lang > ecke_ueberlappt && innen && im_umriss(von, umriss) &&
                an_genannter_kante(von, genannt) && an_genannter_kante(bis, genannt))
                fehler +=
                    "\n  the drawing draws an edge from " + zahl(von.first) + "," + zahl(von.second) +
                    " to " + zahl(bis.first) + "," + zahl(bis.second) + " (" + zahl(lang) +
                    " units) in the stroke of the solid's edges, which the table of edges does not name: "
                    "name it \"verdeckt\" or \"sichtbar\"";
        }
    }
    return fehler;
}

std::string kante_name(const Kante& k) {
    return std::string(k.verdeckt ? "hidden " : "visible ") + k.name + " (line " + std::to_string(k.zeile) +
           " of the table)";
}

}  // namespace

std::string kantentabelle(const std::filesystem::path& zeichnung) {
    return tabelle_neben(zeichnung, ".kanten");
}

std::string pruefe_verdeckte_kanten(const std::string& svg, const std::string& tabelle) {
    std::string fehler;
    const std::vector<Kante> kanten = lies_kanten(tabelle, fehler);
    if (kanten.empty())
        return fehler;
    std::vector<Stueck> gestrichelt, durchgezogen, sichtbar, genannt;
    const std::vector<GezeigterZug> zuege = gezeigte_zuege(svg, lies_benennungen(svg));
    for (const GezeigterZug& z : zuege) {
        const std::vector<Stueck> stuecke = stuecke_von(z.teil.punkte);
        (z.gestrichelt ? gestrichelt : durchgezogen)
            .insert((z.gestrichelt ? gestrichelt : durchgezogen).end(), stuecke.begin(), stuecke.end());
    }
    std::vector<Punkt> ecken;
    for (const Kante& k : kanten) {
        ecken.insert(ecken.end(), k.punkte.begin(), k.punkte.end());
        for (const Stueck& s : stuecke_von(k.punkte)) genannt.push_back(s);
        if (!k.verdeckt)
            for (const Stueck& s : stuecke_von(k.punkte)) sichtbar.push_back(s);
    }
    const std::vector<Stueck> umriss = huelle(ecken);
    for (const Kante& k : kanten) {
        double lang = 0, offen = 0, solid = 0, gestrichen = 0;
        for (const Stueck& s : stuecke_von(k.punkte)) {
            const double l = std::hypot(s.b.first - s.a.first, s.b.second - s.a.second);
            lang += l;
            // Where a visible edge runs along a hidden one in the view, that edge is drawn over it and
            // shows instead.
            if (k.verdeckt && entlang_gezogen(s, sichtbar))
                continue;
            offen += l;
            solid += entlang_gezogen(s, durchgezogen) ? l : 0;
            gestrichen += entlang_gezogen(s, gestrichelt) ? l : 0;
        }
        if (!k.verdeckt) {
            if (solid < gezogen_wenigstens * lang)
                fehler += "\n  the " + kante_name(k) + " is drawn solid along " + zahl(solid) + " of its " +
                          zahl(lang) + " units: an edge in front of the solid is drawn in one solid stroke";
        } else if (auf_umriss(k, umriss)) {
            fehler += "\n  the " + kante_name(k) +
                      " lies on the outline of the solid's edges, which is always seen: the table calls a "
                      "visible edge hidden";
        } else if (solid > ecke_ueberlappt) {
            fehler += "\n  the " + kante_name(k) + " is drawn solid along " + zahl(solid) +
                      " units: an edge behind the solid is drawn dashed, never solid";
        } else if (gestrichen < gezogen_wenigstens * offen) {
            fehler += "\n  the " + kante_name(k) + " is drawn dashed along " + zahl(gestrichen) + " of the " +
                      zahl(offen) +
                      " units that no visible edge covers: an edge behind the solid is drawn "
                      "dashed";
        }
    }
    return fehler + ungenannte_kanten(svg, zuege, kanten, genannt, umriss);
}
