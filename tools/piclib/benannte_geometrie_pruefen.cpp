#include "tools/piclib/benannte_geometrie_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/figuren_pruefen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/masszahl.h"

namespace {

using Punkt = std::pair<double, double>;

// How far an end may lie from where the table puts it, in user units: the figure rule's nearness.
constexpr double nah = 2.0;
// How far a dimension line may stand beside what it measures, as in the figure rule.
constexpr double daneben_hoechstens = 40.0;
// How far a height may lean off the right angle and an arc's sweep differ from its corner's angle.
constexpr double grad_toleranz = 2.0;
// What a measure returns for an element that stands nowhere at the figure: a drawing may draw more
// figures than its table names, and a label of another one is not this figure's.
const std::string fremd = "-";

std::string punkt(Punkt p) {
    return zahl(p.first) + "," + zahl(p.second);
}

// Position along the line from von to nach, and signed distance across it.
double entlang(Punkt p, Punkt von, Punkt nach) {
    const double l = std::hypot(nach.first - von.first, nach.second - von.second);
    return ((p.first - von.first) * (nach.first - von.first) +
            (p.second - von.second) * (nach.second - von.second)) /
           l;
}
double quer(Punkt p, Punkt von, Punkt nach) {
    const double l = std::hypot(nach.first - von.first, nach.second - von.second);
    return ((nach.first - von.first) * (p.second - von.second) -
            (nach.second - von.second) * (p.first - von.first)) /
           l;
}

// What a straight line of the drawing lacks to measure the side or section from s to e: empty when it
// runs along it or parallel beside it with its ends, seen at right angles, at the two ends.
std::string laenge_fehlt(Punkt a, Punkt b, Punkt s, Punkt e) {
    const double q0 = quer(a, s, e), q1 = quer(b, s, e);
    if (std::abs(q0 - q1) > nah || std::abs(q0) > daneben_hoechstens)
        return fremd;
    double t0 = entlang(a, s, e), t1 = entlang(b, s, e);
    if (t0 > t1)
        std::swap(t0, t1);
    const double soll = std::hypot(e.first - s.first, e.second - s.second);
    if (std::abs(t0) <= nah && std::abs(t1 - soll) <= nah)
        return {};
    return "spans " + zahl(t1 - t0) + " units of it from " + zahl(t0) + " to " + zahl(t1) + ", where it is " +
           zahl(soll) + " long";
}

std::string hoehe_fehlt(Punkt a, Punkt b, const std::vector<Punkt>& p) {
    const bool dreieck = p.size() == 3;
    const Punkt basis0 = dreieck ? p[1] : p[0], basis1 = dreieck ? p[2] : p[1];
    const double winkel = winkel_grad(b.first - a.first, b.second - a.second, basis1.first - basis0.first,
                                      basis1.second - basis0.second);
    if (std::abs(winkel - 90) > grad_toleranz)
        return "meets its base at " + zahl(winkel) + " degrees";
    // Its foot on the base's line, and it points at the corner (a height may be broken short of it) or,
    // in a quadrilateral, reaches the side opposite.
    const bool a_unten = std::abs(quer(a, basis0, basis1)) <= nah,
               b_unten = std::abs(quer(b, basis0, basis1)) <= nah;
    if (!a_unten && !b_unten)
        return "does not reach the line of its base";
    if (dreieck) {
        if (std::abs(quer(p[0], a, b)) > nah)
            return "runs " + zahl(std::abs(quer(p[0], a, b))) + " units beside its corner " + punkt(p[0]);
        return {};
    }
    const Punkt oben = a_unten ? b : a;
    if (std::abs(quer(oben, p[3], p[2])) > nah)
        return "does not reach the side opposite its base";
    return {};
}

double abstand_von_strecke(Punkt p, Punkt a, Punkt b) {
    const double dx = b.first - a.first, dy = b.second - a.second, l2 = dx * dx + dy * dy;
    const double t =
        l2 > 0 ? std::clamp(((p.first - a.first) * dx + (p.second - a.second) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.first - a.first - t * dx, p.second - a.second - t * dy);
}

// The angle from the corner's ray towards `seite` to the point, turning the arc's way, in degrees.
double richtung(Punkt ecke, double x, double y) {
    return std::atan2(y - ecke.second, x - ecke.first) * 180 / std::numbers::pi;
}

std::string bogen_fehlt(const Pfad& pfad, const std::vector<Punkt>& p) {
    const Punkt ecke = p[0];
    const BogenStueck &erst = pfad.boegen.front(), &letzt = pfad.boegen.back();
    const bool um_ecke = std::all_of(pfad.boegen.begin(), pfad.boegen.end(), [&](const BogenStueck& b) {
        return std::hypot(b.cx - ecke.first, b.cy - ecke.second) <= nah;
    });
    const double soll = winkel_grad(p[1].first - ecke.first, p[1].second - ecke.second,
                                    p[2].first - ecke.first, p[2].second - ecke.second);
    if (!um_ecke) {
        // At another centre, at any radius: its ends on the corner's two sides.
        const auto auf = [&](double x, double y, Punkt seite) {
            return abstand_von_strecke({x, y}, ecke, seite) <= nah;
        };
        if ((auf(erst.x0, erst.y0, p[1]) && auf(letzt.x1, letzt.y1, p[2])) ||
            (auf(erst.x0, erst.y0, p[2]) && auf(letzt.x1, letzt.y1, p[1])))
            return {};
        return fremd;
    }
    double lauf = 0;
    for (const BogenStueck& b : pfad.boegen) lauf += b.lauf;
    lauf = std::abs(lauf) * 180 / std::numbers::pi;
    if (std::abs(lauf - soll) > grad_toleranz)
        return "sweeps " + zahl(lauf) + " degrees about the corner, whose angle is " + zahl(soll);
    // Its ends on the two sides themselves, not on one side's extension beyond the corner.
    const auto auf_seite = [&](double x, double y, Punkt seite) {
        const double d = std::abs(richtung(ecke, x, y) - richtung(ecke, seite.first, seite.second));
        return std::min(d, 360 - d) <= grad_toleranz;
    };
    if (!((auf_seite(erst.x0, erst.y0, p[1]) && auf_seite(letzt.x1, letzt.y1, p[2])) ||
          (auf_seite(erst.x0, erst.y0, p[2]) && auf_seite(letzt.x1, letzt.y1, p[1]))))
        return "runs from " + punkt({erst.x0, erst.y0}) + " to " + punkt({letzt.x1, letzt.y1}) +
               ", not from one of the corner's sides to the other";
    return {};
}

const char* regel(SollElement::Art art) {
    switch (art) {
        case SollElement::Art::strecke:
        case SollElement::Art::abschnitt:
            return "a line that a length's letter names spans that length, end to end";
        case SollElement::Art::hoehe:
            return "a height runs at right angles to its base, in line with its corner";
        case SollElement::Art::winkel:
            return "an angle's arc spans the corner's two sides";
    }
    return "";
}

}  // namespace

std::string pruefe_benannte_geometrie(const std::string& svg, const std::string& tabelle) {
    std::string fehler;
    const std::vector<BenannteStelle> stellen = benannte_stellen(svg, tabelle);
    if (stellen.empty())
        return fehler;
    const Benennungen g = lies_benennungen(svg);
    for (const BenannteStelle& s : stellen) {
        const auto e = g.elemente.find(s.nennt);
        if (e == g.elemente.end())
            continue;
        const Element& element = e->second;
        const bool bogen = element.art == ElementArt::bogen;
        const std::optional<Strecke> linie = bogen ? std::nullopt : einzige_strecke(svg, element.oeffnend);
        const bool gerade = linie.has_value();
        Punkt a, b;
        if (gerade)
            a = {linie->x0, linie->y0}, b = {linie->x1, linie->y1};
        // The label holds where its element measures any one of the elements its letter names; the
        // first one of its kind says what is wrong.
        std::string warum;
        const SollElement* gemeint = nullptr;
        bool haelt = false;
        for (const SollElement& soll : s.soll) {
            std::string fehlt;
            switch (soll.art) {
                case SollElement::Art::strecke:
                case SollElement::Art::abschnitt:
                    if (!gerade)
                        continue;
                    fehlt = laenge_fehlt(a, b, soll.punkte[0], soll.punkte[1]);
                    break;
                case SollElement::Art::hoehe:
                    if (!gerade)
                        continue;
                    fehlt = hoehe_fehlt(a, b, soll.punkte);
                    break;
                case SollElement::Art::winkel:
                    if (!bogen)
                        continue;
                    fehlt = bogen_fehlt(element.pfad, soll.punkte);
                    break;
            }
            if (fehlt == fremd)
                continue;
            if (fehlt.empty()) {
                haelt = true;
                break;
            }
            if (!gemeint)
                gemeint = &soll, warum = fehlt;
        }
        if (haelt || !gemeint)
            continue;
        fehler += "\n  label \"" + s.tex + "\" names \"" + s.nennt + "\", which the table of figures gives " +
                  gemeint->beschreibung + ", but it " + warum + ": " + regel(gemeint->art);
    }
    return fehler;
}
