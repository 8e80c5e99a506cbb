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
#include "tools/piclib/formen_gezeigt.h"

namespace {

// How near a mark's end and vertex lie to a leg, in user units.
constexpr double auf_dem_schenkel = 1.0;

struct Gezeichnet {
    const Element* e;
    Form f;
};

struct Marke {
    double p1x, p1y, qx, qy, p2x, p2y;  // its ends and its corner
};

using Punkt2 = std::pair<double, double>;

double abstand(Punkt2 a, Punkt2 b) {
    return std::hypot(a.first - b.first, a.second - b.second);
}

// Where the lines through a0, a1 and through b0, b1 meet; false where they run parallel.
bool schnitt(Punkt2 a0, Punkt2 a1, Punkt2 b0, Punkt2 b1, Punkt2& s) {
    const double ax = a1.first - a0.first, ay = a1.second - a0.second;
    const double bx = b1.first - b0.first, by = b1.second - b0.second;
    const double nenner = ax * by - ay * bx;
    if (std::abs(nenner) < 1e-9)
        return false;
    const double t = ((b0.first - a0.first) * by - (b0.second - a0.second) * bx) / nenner;
    s = {a0.first + t * ax, a0.second + t * ay};
    return true;
}

// A subpath's corners with a short chamfer merged into the corner it cuts: the two pieces beside it,
// each at least twice as long (the arms it joins, not the even pieces of a small round shape), meet
// where their lines do.
std::vector<Punkt2> ohne_fasen(std::vector<Punkt2> p, bool zu) {
    for (bool weiter = true; weiter && p.size() > 3;) {
        weiter = false;
        const std::size_t n = p.size();
        for (std::size_t i = zu ? 0 : 1; i + (zu ? 0 : 2) < n; ++i) {
            const std::size_t vor = (i + n - 1) % n, a = i, b = (i + 1) % n, nach = (i + 2) % n;
            Punkt2 s;
            const double fase = abstand(p[a], p[b]);
            if (fase > winkelmarke_fase || abstand(p[vor], p[a]) < 2 * fase ||
                abstand(p[b], p[nach]) < 2 * fase || !schnitt(p[vor], p[a], p[b], p[nach], s) ||
                abstand(s, p[a]) > winkelmarke_fase)
                continue;
            p[a] = s;
            p.erase(p.begin() + std::ptrdiff_t(b));
            weiter = true;
            break;
        }
    }
    return p;
}

// A subpath's points with every run that lies flat (no point of it farther than `flach` from the chord
// between its ends: an arc of a great radius, a curve that runs straight) read as that chord, as it
// reads in the drawing. A closed subpath's first point goes too where it lies on such a run.
std::vector<Punkt2> flach_als_gerade(const std::vector<Punkt2>& p, bool zu, double flach) {
    const auto auf_sehne = [&](Punkt2 a, Punkt2 b, Punkt2 q) {
        const double dx = b.first - a.first, dy = b.second - a.second, l = std::hypot(dx, dy);
        return l > 0 && std::abs(dx * (q.second - a.second) - dy * (q.first - a.first)) / l <= flach;
    };
    std::vector<Punkt2> aus;
    for (std::size_t i = 0; i < p.size();) {
        aus.push_back(p[i]);
        std::size_t j = i + 1;
        while (j + 1 < p.size()) {
            bool flach_bis = true;
            for (std::size_t k = i + 1; k <= j && flach_bis; ++k) flach_bis = auf_sehne(p[i], p[j + 1], p[k]);
            if (!flach_bis)
                break;
            ++j;
        }
        if (j >= p.size())
            break;
        if (j + 1 == p.size()) {
            aus.push_back(p[j]);
            break;
        }
        i = j;
    }
    if (zu && aus.size() > 3 && auf_sehne(aus.back(), aus[1], aus.front()))
        aus.erase(aus.begin());
    return aus;
}

// A square's corner: two arms from q, each at most as long as a mark is still judged, at right angles as
// a reader takes them.
bool ist_ecke(Punkt2 a, Punkt2 q, Punkt2 b) {
    const double la = abstand(a, q), lb = abstand(b, q);
    return la > 0 && lb > 0 && la <= winkelmarke_erkannt_bis && lb <= winkelmarke_erkannt_bis &&
           std::abs(
               winkel_grad(a.first - q.first, a.second - q.second, b.first - q.first, b.second - q.second) -
               90) <= winkelmarke_lesbar_grad;
}

// The turn at q from a to b: its sign tells a closed outline's convex corners from its reflex ones.
double drehung(Punkt2 a, Punkt2 q, Punkt2 b) {
    return (q.first - a.first) * (b.second - q.second) - (q.second - a.second) * (b.first - q.first);
}

// A band bent at right angles and filled in, an L of six corners, draws a mark as a thick stroke does:
// its outer corner, the one opposite its single reflex corner, is the square's corner.
bool aussenecke_eines_l(const std::vector<Punkt2>& p, std::size_t i) {
    if (p.size() != 6)
        return false;
    const auto dreht = [&](std::size_t k) { return drehung(p[(k + 5) % 6], p[k], p[(k + 1) % 6]); };
    const double aussen = dreht(i), innen = dreht((i + 3) % 6);
    int gleich = 0;
    for (std::size_t k = 0; k < 6; ++k) gleich += (dreht(k) > 0) == (aussen > 0);
    return aussen != 0 && innen != 0 && (aussen > 0) != (innen > 0) && gleich == 5;
}

// What one shape or pair of pieces may say as a mark: its readings as a square's corner, of which the
// best is judged.
struct Lesarten {
    std::vector<Marke> marken;
    std::vector<const Element*> von;  // the shapes that draw it
    bool zu = false;                  // a closed shape, which may be an arrowhead rather than a mark
};

// The squares' corners the drawn shapes may draw as marks, whatever their elements and path forms: each
// subpath read as its straight runs (an arc that lies flat and a curve that runs straight are lines,
// a short chamfer is the corner it cuts); an open run's two short pieces at right angles, a closed
// one's (a polygon or rect of three or four corners) right corners and a filled L's outer corner, and
// two open runs, of one shape or of two, whose short end pieces meet at right angles near their ends.
std::vector<Lesarten> als_marken(const std::vector<Gezeichnet>& formen, double flach) {
    std::vector<Lesarten> alle;
    struct Ende {
        Punkt2 spitze, weiter;  // the run's end and the other end of its last piece
        const Element* e;
        std::size_t lauf;
    };
    std::vector<Ende> enden;
    std::size_t laeufe = 0;
    for (const Gezeichnet& g : formen)
        for (const Teilpfad& t : g.f.teile) {
            const auto p = flach_als_gerade(ohne_fasen(ecken_von(t), t.zu), t.zu, flach);
            ++laeufe;
            if (p.size() < 2)
                continue;
            Lesarten l{{}, {g.e}, t.zu};
            if (t.zu && (p.size() == 3 || p.size() == 4 || p.size() == 6)) {
                for (std::size_t i = 0; i < p.size(); ++i) {
                    const Punkt2 a = p[(i + p.size() - 1) % p.size()], q = p[i], b = p[(i + 1) % p.size()];
                    if ((p.size() < 6 || aussenecke_eines_l(p, i)) && ist_ecke(a, q, b))
                        l.marken.push_back({a.first, a.second, q.first, q.second, b.first, b.second});
                }
            } else if (!t.zu) {
                for (std::size_t i = 1; i + 1 < p.size(); ++i)
                    if (ist_ecke(p[i - 1], p[i], p[i + 1]))
                        l.marken.push_back({p[i - 1].first, p[i - 1].second, p[i].first, p[i].second,
                                            p[i + 1].first, p[i + 1].second});
                enden.push_back({p.front(), p[1], g.e, laeufe});
                enden.push_back({p.back(), p[p.size() - 2], g.e, laeufe});
            }
            if (!l.marken.empty())
                alle.push_back(std::move(l));
        }
    for (std::size_t i = 0; i < enden.size(); ++i)
        for (std::size_t j = i + 1; j < enden.size(); ++j) {
            const Ende &a = enden[i], &b = enden[j];
            if (a.lauf == b.lauf || abstand(a.spitze, b.spitze) > 2 * winkelmarke_ueberlauf)
                continue;
            Punkt2 q;
            if (!schnitt(a.spitze, a.weiter, b.spitze, b.weiter, q) ||
                abstand(q, a.spitze) > winkelmarke_ueberlauf ||
                abstand(q, b.spitze) > winkelmarke_ueberlauf || !ist_ecke(a.weiter, q, b.weiter))
                continue;
            Lesarten l{
                {{a.weiter.first, a.weiter.second, q.first, q.second, b.weiter.first, b.weiter.second}},
                {a.e},
                false};
            if (b.e != a.e)
                l.von.push_back(b.e);
            alle.push_back(std::move(l));
        }
    return alle;
}

// The distance from a point to the piece, measured along it as far as the piece reaches.
double abstand_zur_strecke(const Strecke& s, double x, double y) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - s.x0) * dx + (y - s.y0) * dy) / l2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(x - s.x0 - t * dx, y - s.y0 - t * dy);
}

// A drawn piece that runs through the vertex and the mark's end: the leg the end lies on.
const Strecke* schenkel(const std::vector<Gezeichnet>& formen, const std::vector<const Element*>& marke,
                        double vx, double vy, double px, double py, double arm, const Gezeichnet*& von) {
    for (const Gezeichnet& g : formen) {
        if (std::find(marke.begin(), marke.end(), g.e) != marke.end())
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
const Strecke* naher_schenkel(const std::vector<Gezeichnet>& formen, const std::vector<const Element*>& marke,
                              double vx, double vy, double px, double py, double arm,
                              const Gezeichnet*& von) {
    const Strecke* bester = nullptr;
    double bester_winkel = 90;
    for (const Gezeichnet& g : formen) {
        if (std::find(marke.begin(), marke.end(), g.e) != marke.end())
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
    // A circle or an ellipse draws no corner, however few straight runs a small one reads as.
    const auto erfasse = [&](const Element& e) {
        if (attribut(svg, e.oeffnend, "visibility") != "hidden" && e.oeffnend.name != "circle" &&
            e.oeffnend.name != "ellipse" &&
            (gestrichen.count(e.oeffnend.anfang) || gefuellt.count(e.oeffnend.anfang)))
            formen.push_back({&e, form_von(svg, e.oeffnend)});
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);

    GezeigteFormen gezeigt(svg);
    std::string fehler;
    // An arc lies flat, as for an angle's arc, where it bulges less than half a pixel at the drawing's size.
    for (const Lesarten& l : als_marken(formen, bogen_woelbung_px / g.massstab)) {
        // A mark says something only where its ink shows (asked only where it would be refused).
        const auto zeigt = [&] {
            return std::all_of(l.von.begin(), l.von.end(),
                               [&](const Element* e) { return gezeigt.zeigt(e->oeffnend); });
        };
        // A closed shape stands as a mark at the corner whose legs its ends lie on, best both; an open
        // one's vertex is the one that completes its square. Of readings that stand equally well, each
        // is judged: a mark that may be read at a corner that is not right misleads.
        struct Stand {
            double vx = 0, vy = 0;
            const Strecke *s1 = nullptr, *s2 = nullptr;
            const Gezeichnet *von1 = nullptr, *von2 = nullptr;
            int wert = -1;
        };
        std::vector<Stand> beste;
        for (const Marke& k : l.marken) {
            Stand n;
            n.vx = k.p1x + k.p2x - k.qx;
            n.vy = k.p1y + k.p2y - k.qy;
            const double arm =
                std::max(std::hypot(k.p1x - k.qx, k.p1y - k.qy), std::hypot(k.p2x - k.qx, k.p2y - k.qy));
            n.s1 = schenkel(formen, l.von, n.vx, n.vy, k.p1x, k.p1y, arm, n.von1);
            n.s2 = schenkel(formen, l.von, n.vx, n.vy, k.p2x, k.p2y, arm, n.von2);
            n.wert = 2 * (n.s1 != nullptr) + 2 * (n.s2 != nullptr);
            if (n.wert > 0 && !n.s1)
                n.s1 = naher_schenkel(formen, l.von, n.vx, n.vy, k.p1x, k.p1y, arm, n.von1);
            if (n.wert > 0 && !n.s2)
                n.s2 = naher_schenkel(formen, l.von, n.vx, n.vy, k.p2x, k.p2y, arm, n.von2);
            n.wert += n.s1 && n.s2;
            if (beste.empty() || n.wert > beste[0].wert)
                beste = {n};
            else if (n.wert == beste[0].wert)
                beste.push_back(n);
        }
        std::string name = form_name(svg, l.von[0]->oeffnend);
        for (std::size_t i = 1; i < l.von.size(); ++i) name += " with " + form_name(svg, l.von[i]->oeffnend);
        for (const Stand& st : beste) {
            const std::string ort =
                "\n  the right-angle mark " + name + " at the vertex " + zahl(st.vx) + "," + zahl(st.vy);
            if (st.wert == 0) {
                if (!l.zu && zeigt())
                    fehler +=
                        ort +
                        " stands at no corner: neither of its ends lies on a drawn line through the vertex";
                continue;  // a small square or triangle that stands at no corner (an arrowhead) is no mark
            }
            const Strecke *s1 = st.s1, *s2 = st.s2;
            const Gezeichnet *von1 = st.von1, *von2 = st.von2;
            if (!s1 || !s2)
                continue;
            const double w = winkel_grad(s1->x1 - s1->x0, s1->y1 - s1->y0, s2->x1 - s2->x0, s2->y1 - s2->y0);
            if (std::abs(w - 90) > rechts_toleranz_grad && zeigt()) {
                char text[64];
                std::snprintf(text, sizeof text, "%.1f", std::min(w, 180 - w));
                fehler += ort + " marks a corner of " + text + " degrees between " +
                          form_name(svg, von1->e->oeffnend) + " and " + form_name(svg, von2->e->oeffnend) +
                          ": a right-angle mark stands only at a right angle";
            }
        }
    }
    return fehler;
}
