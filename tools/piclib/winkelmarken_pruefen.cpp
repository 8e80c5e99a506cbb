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

// The shape's corners without repeated points and without points in the middle of a straight run.
std::vector<std::pair<double, double>> ecken_von(const Teilpfad& t) {
    std::vector<std::pair<double, double>> p;
    for (const auto& q : t.punkte)
        if (p.empty() || std::hypot(q.first - p.back().first, q.second - p.back().second) > 0.01)
            p.push_back(q);
    if (t.zu && p.size() > 1 &&
        std::hypot(p[0].first - p.back().first, p[0].second - p.back().second) <= 0.01)
        p.pop_back();
    const auto gerade_durch = [](std::pair<double, double> a, std::pair<double, double> m,
                                 std::pair<double, double> b) {
        return winkel_grad(a.first - m.first, a.second - m.second, b.first - m.first, b.second - m.second) >=
               179;
    };
    for (bool weiter = true; weiter && p.size() > 2;) {
        weiter = false;
        const std::size_t n = p.size();
        for (std::size_t i = t.zu ? 0 : 1; i < (t.zu ? n : n - 1); ++i)
            if (gerade_durch(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
                p.erase(p.begin() + std::ptrdiff_t(i));
                weiter = true;
                break;
            }
    }
    return p;
}

// The squares' corners the shape may draw as a mark, whatever its elements: an open piece of two short
// straight pieces at right angles, or a closed one (a polygon, a rect) at each of whose right corners
// the mark may stand.
std::vector<Marke> als_marken(const Form& f) {
    std::vector<Marke> marken;
    if (f.teile.size() != 1 || !f.vollstaendig)
        return marken;
    const Teilpfad& t = f.teile[0];
    const auto p = ecken_von(t);
    const auto kandidat = [&](std::pair<double, double> a, std::pair<double, double> q,
                              std::pair<double, double> b) {
        const Marke m{a.first, a.second, q.first, q.second, b.first, b.second};
        const double la = std::hypot(m.p1x - m.qx, m.p1y - m.qy), lb = std::hypot(m.p2x - m.qx, m.p2y - m.qy);
        if (la > 0 && lb > 0 && la <= winkelmarke_erkannt_bis && lb <= winkelmarke_erkannt_bis &&
            std::abs(winkel_grad(m.p1x - m.qx, m.p1y - m.qy, m.p2x - m.qx, m.p2y - m.qy) - 90) <=
                rechts_toleranz_grad)
            marken.push_back(m);
    };
    if (!t.zu && p.size() == 3)
        kandidat(p[0], p[1], p[2]);
    else if (t.zu && (p.size() == 3 || p.size() == 4)) {
        for (std::size_t i = 0; i < p.size(); ++i)
            kandidat(p[(i + p.size() - 1) % p.size()], p[i], p[(i + 1) % p.size()]);
    }
    return marken;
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
                        double px, double py, double arm, const Gezeichnet*& von) {
    for (const Gezeichnet& g : formen) {
        if (g.e == marke)
            continue;
        for (const Strecke& s : g.f.strecken)
            if (std::hypot(s.x1 - s.x0, s.y1 - s.y0) > arm &&
                abstand_zur_strecke(s, vx, vy) <= auf_dem_schenkel &&
                abstand_zur_strecke(s, px, py) <= auf_dem_schenkel) {
                von = &g;
                return &s;
            }
    }
    return nullptr;
}

// The drawn piece through the vertex that leaves it nearest in direction to the mark's end, less than a
// right angle off it: the other leg where the corner no longer runs along the mark (a corner narrower or
// wider than a right angle). None where the mark's other side is a plane that a view does not draw (a
// height standing on a body's base).
const Strecke* naher_schenkel(const std::vector<Gezeichnet>& formen, const Element* marke, double vx,
                              double vy, double px, double py, double arm, const Gezeichnet*& von) {
    const Strecke* bester = nullptr;
    double bester_winkel = 90;
    for (const Gezeichnet& g : formen) {
        if (g.e == marke)
            continue;
        for (const Strecke& s : g.f.strecken) {
            if (std::hypot(s.x1 - s.x0, s.y1 - s.y0) <= arm ||
                abstand_zur_strecke(s, vx, vy) > auf_dem_schenkel)
                continue;
            for (const auto& [ex, ey] : {std::pair{s.x0, s.y0}, std::pair{s.x1, s.y1}})
                if (const double w = winkel_grad(ex - vx, ey - vy, px - vx, py - vy);
                    std::hypot(ex - vx, ey - vy) > auf_dem_schenkel && w < bester_winkel) {
                    bester_winkel = w;
                    bester = &s;
                    von = &g;
                }
        }
    }
    return bester;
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
        const std::vector<Marke> marken = als_marken(f.f);
        if (marken.empty())
            continue;
        // A closed shape stands as a mark at the corner whose legs its ends lie on, best both; an open
        // one's vertex is the one that completes its square.
        struct Stand {
            double vx = 0, vy = 0;
            const Strecke *s1 = nullptr, *s2 = nullptr;
            const Gezeichnet *von1 = nullptr, *von2 = nullptr;
            int wert = -1;
        } st;
        for (const Marke& k : marken) {
            Stand n;
            n.vx = k.p1x + k.p2x - k.qx;
            n.vy = k.p1y + k.p2y - k.qy;
            const double arm =
                std::max(std::hypot(k.p1x - k.qx, k.p1y - k.qy), std::hypot(k.p2x - k.qx, k.p2y - k.qy));
            n.s1 = schenkel(formen, f.e, n.vx, n.vy, k.p1x, k.p1y, arm, n.von1);
            n.s2 = schenkel(formen, f.e, n.vx, n.vy, k.p2x, k.p2y, arm, n.von2);
            n.wert = 2 * (n.s1 != nullptr) + 2 * (n.s2 != nullptr);
            if (n.wert > 0 && !n.s1)
                n.s1 = naher_schenkel(formen, f.e, n.vx, n.vy, k.p1x, k.p1y, arm, n.von1);
            if (n.wert > 0 && !n.s2)
                n.s2 = naher_schenkel(formen, f.e, n.vx, n.vy, k.p2x, k.p2y, arm, n.von2);
            n.wert += n.s1 && n.s2;
            if (n.wert > st.wert)
                st = n;
        }
        const std::string ort = "\n  the right-angle mark " + form_name(svg, f.e->oeffnend) +
                                " at the vertex " + zahl(st.vx) + "," + zahl(st.vy);
        if (st.wert == 0) {
            if (!f.f.teile[0].zu)
                fehler +=
                    ort + " stands at no corner: neither of its ends lies on a drawn line through the vertex";
            continue;  // a small square or triangle that stands at no corner (an arrowhead) is no mark
        }
        const Strecke *s1 = st.s1, *s2 = st.s2;
        const Gezeichnet *von1 = st.von1, *von2 = st.von2;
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
