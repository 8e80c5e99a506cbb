#include "tools/piclib/winkelmarken_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"

namespace {

// How far from 90 degrees a corner may be and still count as right, as for the marks the right angles
// need; how near a mark's end and vertex lie to a leg, in user units.
constexpr double rechts_toleranz_grad = 1.5;
constexpr double auf_dem_schenkel = 1.0;

struct Gezeichnet {
    const Element* e;
    Form f;
};

struct Marke {
    double p1x, p1y, qx, qy, p2x, p2y;  // its ends and its corner
};

double winkel_grad(double ax, double ay, double bx, double by) {
    const double c = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    return std::acos(std::max(-1.0, std::min(1.0, c))) * 180 / std::numbers::pi;
}

// The square's corner the shape draws, if it is one: one open piece of two short straight pieces at
// right angles.
bool als_marke(const Form& f, Marke& m) {
    if (f.teile.size() != 1 || f.teile[0].zu || f.teile[0].punkte.size() != 3 || f.strecken.size() != 2)
        return false;
    const auto& p = f.teile[0].punkte;
    m = {p[0].first, p[0].second, p[1].first, p[1].second, p[2].first, p[2].second};
    const double a = std::hypot(m.p1x - m.qx, m.p1y - m.qy), b = std::hypot(m.p2x - m.qx, m.p2y - m.qy);
    if (!(a > 0 && b > 0) || a > winkelmarke_schenkel_hoechstens || b > winkelmarke_schenkel_hoechstens)
        return false;
    return std::abs(winkel_grad(m.p1x - m.qx, m.p1y - m.qy, m.p2x - m.qx, m.p2y - m.qy) - 90) <=
           rechts_toleranz_grad;
}

// The distance from a point to the piece, measured along it as far as the piece reaches.
double abstand_zur_strecke(const Strecke& s, double x, double y) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - s.x0) * dx + (y - s.y0) * dy) / l2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(x - s.x0 - t * dx, y - s.y0 - t * dy);
}

// A drawn piece that runs through the vertex and the mark's end: the leg the end lies on.
const Strecke* schenkel(const std::vector<Gezeichnet>& formen, const Element* marke, double vx, double vy,
                        double px, double py, const Gezeichnet*& von) {
    for (const Gezeichnet& g : formen) {
        if (g.e == marke)
            continue;
        for (const Strecke& s : g.f.strecken)
            if (std::hypot(s.x1 - s.x0, s.y1 - s.y0) > winkelmarke_schenkel_hoechstens &&
                abstand_zur_strecke(s, vx, vy) <= auf_dem_schenkel &&
                abstand_zur_strecke(s, px, py) <= auf_dem_schenkel) {
                von = &g;
                return &s;
            }
    }
    return nullptr;
}

// A drawn piece through the vertex that leaves it towards the mark's end (within 45 degrees of it): the
// other leg where the corner no longer runs along the mark. None where the mark's other side is a plane
// that a view does not draw (a height standing on a body's base).
const Strecke* naher_schenkel(const std::vector<Gezeichnet>& formen, const Element* marke, double vx,
                              double vy, double px, double py, const Gezeichnet*& von) {
    for (const Gezeichnet& g : formen) {
        if (g.e == marke)
            continue;
        for (const Strecke& s : g.f.strecken) {
            if (std::hypot(s.x1 - s.x0, s.y1 - s.y0) <= winkelmarke_schenkel_hoechstens ||
                abstand_zur_strecke(s, vx, vy) > auf_dem_schenkel)
                continue;
            for (const auto& [ex, ey] : {std::pair{s.x0, s.y0}, std::pair{s.x1, s.y1}})
                if (std::hypot(ex - vx, ey - vy) > auf_dem_schenkel &&
                    winkel_grad(ex - vx, ey - vy, px - vx, py - vy) < 45) {
                    von = &g;
                    return &s;
                }
        }
    }
    return nullptr;
}

std::string zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

}  // namespace

std::string pruefe_winkelmarken(const std::string& svg) {
    const Benennungen g = lies_benennungen(svg);
    const std::set<std::size_t> gestrichen = gestrichene(svg), gefuellt = gefuellte(svg);
    std::vector<Gezeichnet> formen;
    const auto erfasse = [&](const Element& e) {
        if (attribut(svg, e.oeffnend, "visibility") != "hidden" &&
            (gestrichen.count(e.oeffnend.anfang) || gefuellt.count(e.oeffnend.anfang)))
            formen.push_back({&e, form_von(svg, e.oeffnend)});
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);

    std::string fehler;
    for (const Gezeichnet& f : formen) {
        Marke m;
        if (!als_marke(f.f, m))
            continue;
        // The vertex completes the mark's square.
        const double vx = m.p1x + m.p2x - m.qx, vy = m.p1y + m.p2y - m.qy;
        const std::string ort = "\n  the right-angle mark " + form_name(svg, f.e->oeffnend) +
                                " at the vertex " + zahl(vx) + "," + zahl(vy);
        const Gezeichnet *von1 = nullptr, *von2 = nullptr;
        const Strecke* s1 = schenkel(formen, f.e, vx, vy, m.p1x, m.p1y, von1);
        const Strecke* s2 = schenkel(formen, f.e, vx, vy, m.p2x, m.p2y, von2);
        if (!s1 && !s2) {
            fehler +=
                ort + " stands at no corner: neither of its ends lies on a drawn line through the vertex";
            continue;
        }
        if (!s1)
            s1 = naher_schenkel(formen, f.e, vx, vy, m.p1x, m.p1y, von1);
        if (!s2)
            s2 = naher_schenkel(formen, f.e, vx, vy, m.p2x, m.p2y, von2);
        if (!s1 || !s2)
            continue;
        const double w = winkel_grad(s1->x1 - s1->x0, s1->y1 - s1->y0, s2->x1 - s2->x0, s2->y1 - s2->y0);
        if (std::abs(w - 90) > rechts_toleranz_grad) {
            char text[64];
            std::snprintf(text, sizeof text, "%.1f", std::min(w, 180 - w));
            fehler += ort + " marks a corner of " + text + " degrees between " +
                      form_name(svg, von1->e->oeffnend) + " and " + form_name(svg, von2->e->oeffnend) +
                      ": a right-angle mark stands only at a right angle";
        }
    }
    return fehler;
}
