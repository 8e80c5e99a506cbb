#include "tools/piclib/sehnentangente_pruefen.h"

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "tools/piclib/gezeigte_stuecke.h"
#include "tools/piclib/kreise.h"
#include "tools/piclib/masszahl.h"
#include "tools/piclib/solide_stuecke.h"

namespace {

// In user units: how far a point may lie from the rim, a centre or a corner and still stand there (the
// figure rules' nearness), and how short a chord may be to be told from a point.
constexpr double nah = 2.0;
constexpr double sehne_wenigstens = 5.0;
// In degrees: how far an arc's end may lie off a ray and still end on it, and how far two angles may
// differ and still measure alike (the figure rules' tolerance for an angle).
constexpr double auf_strahl_grad = 3.0;
constexpr double gleich_grad = 2.0;

struct Punkt {
    double x = 0, y = 0;
};

struct Winkelbogen {
    std::string id;
    Punkt mitte, anfang, ende;
    double grad = 0;  // how far it sweeps
};

double grad(double rad) {
    return rad * 180 / std::numbers::pi;
}

// The labelled arcs of one centre: an angle's mark, with its ends and sweep.
std::vector<Winkelbogen> winkelboegen(const Benennungen& g) {
    std::set<std::string> benannt;
    for (const Beschriftung& b : g.beschriftungen) benannt.insert(b.nennt);
    std::vector<Winkelbogen> boegen;
    for (const auto& [id, e] : g.elemente) {
        if (e.art != ElementArt::bogen || !benannt.count(id) || e.pfad.boegen.empty())
            continue;
        const BogenStueck &erst = e.pfad.boegen.front(), &letzt = e.pfad.boegen.back();
        bool eine_mitte = true;
        double lauf = 0;
        for (const BogenStueck& b : e.pfad.boegen) {
            eine_mitte = eine_mitte && std::hypot(b.cx - erst.cx, b.cy - erst.cy) <= nah;
            lauf += b.lauf;
        }
        if (!eine_mitte)
            continue;
        boegen.push_back(
            {id, {erst.cx, erst.cy}, {erst.x0, erst.y0}, {letzt.x1, letzt.y1}, grad(std::abs(lauf))});
    }
    return boegen;
}

// Whether the point lies on the ray from `von` in direction (dx, dy).
bool auf_strahl(Punkt von, double dx, double dy, Punkt p) {
    return std::hypot(p.x - von.x, p.y - von.y) > 0 &&
           winkel_grad(p.x - von.x, p.y - von.y, dx, dy) <= auf_strahl_grad;
}

// The arc's width where it spans from the ray towards a to the ray towards b from its centre: its sweep,
// or a negative number where its ends do not lie on those two rays.
double spannt(const Winkelbogen& w, Punkt a, Punkt b) {
    const Punkt m = w.mitte;
    const bool hin =
        auf_strahl(m, a.x - m.x, a.y - m.y, w.anfang) && auf_strahl(m, b.x - m.x, b.y - m.y, w.ende);
    const bool her =
        auf_strahl(m, a.x - m.x, a.y - m.y, w.ende) && auf_strahl(m, b.x - m.x, b.y - m.y, w.anfang);
    return hin || her ? w.grad : -1;
}

bool auf_rand(const Kreis& k, Punkt p) {
    return std::abs(std::hypot(p.x - k.x, p.y - k.y) - k.rx) <= nah;
}

std::string punkt_text(Punkt p) {
    return zahl(p.x) + "," + zahl(p.y);
}

}  // namespace

std::string pruefe_sehnentangente(const std::string& svg) {
    std::string fehler;
    const Benennungen g = lies_benennungen(svg);
    std::vector<Kreis> kreise;
    for (const Kreis& k : gezeichnete_kreise(svg, g))
        if (std::abs(k.rx - k.ry) <= 0.5)
            kreise.push_back(k);
    if (kreise.empty())
        return fehler;
    std::vector<Strecke> linien;
    for (const GezeigtesStueck& s : gezeigte_stuecke(svg, g)) linien.push_back(s.s);
    const std::vector<Winkelbogen> boegen = winkelboegen(g);
    for (const Kreis& k : kreise)
        for (const Strecke& t : linien) {
            // A tangent: its line at the radius from the centre, touching the circle within its length.
            const double lang = laenge(t), ux = (t.x1 - t.x0) / lang, uy = (t.y1 - t.y0) / lang;
            const double bei = entlang(k.x, k.y, t);
            if (std::abs(quer(k.x, k.y, t) - k.rx) > nah || bei < 0 || bei > lang)
                continue;
            const Punkt p{t.x0 + ux * bei, t.y0 + uy * bei};
            for (const Strecke& s : linien) {
                Punkt q{s.x1, s.y1};
                if (std::hypot(s.x1 - p.x, s.y1 - p.y) <= nah)
                    q = {s.x0, s.y0};
                else if (std::hypot(s.x0 - p.x, s.y0 - p.y) > nah)
                    continue;
                if (!auf_rand(k, q) || std::hypot(q.x - p.x, q.y - p.y) < sehne_wenigstens)
                    continue;
                for (const Winkelbogen& w : boegen) {
                    if (std::hypot(w.mitte.x - p.x, w.mitte.y - p.y) > nah)
                        continue;
                    // The ray of the tangent that the arc ends on, and the angle it makes with the chord.
                    double rx = 0, ry = 0;
                    bool am_strahl = false;
                    for (const double richtung : {1.0, -1.0})
                        if (spannt(w, {p.x + richtung * ux, p.y + richtung * uy}, q) >= 0) {
                            rx = richtung * ux;
                            ry = richtung * uy;
                            am_strahl = true;
                        }
                    if (!am_strahl)
                        continue;
                    const double winkel = winkel_grad(rx, ry, q.x - p.x, q.y - p.y);
                    const std::string name = "the arc \"" + w.id + "\" at " + punkt_text(p) +
                                             " between the tangent and the chord to " + punkt_text(q);
                    if (std::abs(w.grad - winkel) > gleich_grad) {
                        fehler += "\n  " + name + " sweeps " + zahl(w.grad) + " degrees where they meet at " +
                                  zahl(winkel) +
                                  ": a tangent-chord angle's arc lies between chord and tangent";
                        continue;
                    }
                    // The theorem ties the widths: of the two angles at P beside the chord, only the one
                    // over the same arc of the circle is half the central angle and equals the inscribed
                    // one (the other is their supplement, unless the chord is a diameter and both are 90).
                    for (const Winkelbogen& v : boegen) {
                        const double breite = &v == &w ? -1 : spannt(v, p, q);
                        if (breite < 0)
                            continue;
                        if (std::hypot(v.mitte.x - k.x, v.mitte.y - k.y) <= nah) {
                            if (std::abs(breite / 2 - winkel) > gleich_grad)
                                fehler += "\n  " + name + " sweeps " + zahl(winkel) +
                                          " degrees, the central angle \"" + v.id + "\" over the chord " +
                                          zahl(breite) +
                                          ": the tangent-chord angle is half the central angle over the arc "
                                          "it encloses";
                        } else if (auf_rand(k, v.mitte) &&
                                   std::hypot(v.mitte.x - p.x, v.mitte.y - p.y) > nah &&
                                   std::hypot(v.mitte.x - q.x, v.mitte.y - q.y) > nah) {
                            if (std::abs(breite - winkel) > gleich_grad)
                                fehler += "\n  " + name + " sweeps " + zahl(winkel) +
                                          " degrees, the inscribed angle \"" + v.id + "\" over the chord " +
                                          zahl(breite) +
                                          ": the tangent-chord angle is the inscribed angle over the arc it "
                                          "encloses";
                        }
                    }
                }
            }
        }
    return fehler;
}
