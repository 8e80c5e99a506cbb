/*
 * Reports right angles drawn without their mark, as lines of one string. Titles and rows are read
 * first: they yield the reason for taking triangles as right-angled, if there is one, and the set
 * of height symbols. The visible shapes with a stroke or fill are then gathered once, and two
 * passes share them: one over the corners of triangles, the other over the ends of labelled
 * heights. Both hand a vertex and two unit directions to the same search for a mark, leaving out
 * the shapes that form the angle.
 */
#include "tools/piclib/rechte_winkel_pruefen.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/formen_gezeigt.h"

namespace {

// How near a height's end lies to its base, and how far inside the base's ends, in user units.
constexpr double auf_der_linie = 0.75;
// Keeps a height that ends at a side's own end, as a leg does, from counting as one with a foot on
// that side.
constexpr double innerhalb_der_linie = 3.0;

// The pointer refers to an element held by the labels read from the drawing, so those must outlive
// this and stay unchanged. It also serves as the shape's identity when shapes are excluded.
struct Form2 {
    const Element* e;
    Form f;
};

std::string zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

// Without a bracket rfind gives npos and the whole row is the head; "Höhe (h)" gives "Höhe ".
std::string zeilen_kopf(const std::string& zeile) {
    return zeile.substr(0, zeile.rfind('('));
}

// Whether a shape other than `ausser` marks the angle at (vx, vy) between the unit directions u and v
// (with `beide_seiten`, on either side of v's leg): where it lies, and where its ink shows.
bool markiert(const std::vector<Form2>& formen, GezeigteFormen& gezeigt,
              const std::set<const Element*>& ausser, double vx, double vy, double ux, double uy, double wx,
              double wy, bool beide_seiten) {
    for (const Form2& f : formen) {
        // A shape without parts has no point that could fail the distance test, and the circle
        // case below reads the first part.
        if (ausser.count(f.e) || f.f.teile.empty())
            continue;
        // All points must be near the vertex, but one point inside the angle is enough.
        bool nah = true, innen = false;
        for (const Teilpfad& t : f.f.teile)
            for (const auto& [x, y] : t.punkte) {
                const double dx = x - vx, dy = y - vy;
                nah = nah && std::hypot(dx, dy) <= winkelmarke_hoechstens;
                // With unit directions, a and b are the lengths along the two legs. A square's
                // inner corner 8 along each gives a = 8 and b = 8 and counts; a point on the leg u
                // has b = 0 and does not.
                double a = dx * ux + dy * uy;
                const double b = dx * wx + dy * wy;
                // Only the side's direction is mirrored, so a mark left or right of the height
                // counts, but it must still lie on the height's side of the base.
                if (beide_seiten)
                    a = std::abs(a);
                innen = innen || (a >= winkelmarke_innen_von && a <= winkelmarke_innen_bis &&
                                  b >= winkelmarke_innen_von && b <= winkelmarke_innen_bis);
            }
        // A dot marks by its centre, which its outline surrounds.
        if (f.e->oeffnend.name == "circle" && nah && !innen) {
            // The mean of the outline's points stands for the centre.
            const auto& p = f.f.teile[0].punkte;
            double cx = 0, cy = 0;
            for (const auto& [x, y] : p) {
                cx += x / double(p.size());
                cy += y / double(p.size());
            }
            double a = (cx - vx) * ux + (cy - vy) * uy;
            const double b = (cx - vx) * wx + (cy - vy) * wy;
            if (beide_seiten)
                a = std::abs(a);
            innen = a >= winkelmarke_innen_von && a <= winkelmarke_innen_bis && b >= winkelmarke_innen_von &&
                    b <= winkelmarke_innen_bis;
        }
        if (nah && innen && gezeigt.zeigt(f.e->oeffnend))
            return true;
    }
    return false;
}

}  // namespace

std::string pruefe_rechte_winkel(const std::string& svg, const std::vector<TitelZeile>& zeilen) {
    std::string rechtwinklig;  // what says the figure is a right triangle
    std::set<std::string> hoehen;
    for (const auto& [titel, zeile] : zeilen) {
        const std::string kopf = zeilen_kopf(zeile);
        // The first evidence found is kept for the message; within one entry the title goes before
        // the row.
        if (rechtwinklig.empty() && titel.find("rechtwinklig") != std::string::npos)
            rechtwinklig = "the title \"" + titel + "\"";
        if (rechtwinklig.empty() &&
            (kopf.find("Kathete") != std::string::npos || kopf.find("Hypothenuse") != std::string::npos ||
             kopf.find("Hypotenuse") != std::string::npos))
            rechtwinklig = "the row \"" + zeile + "\"";
        // The missing first letter lets both "Höhe" and "Körperhöhe" match. The row must also be a
        // length, so that other quantities with such a name add no symbols.
        if (kopf.find("öhe") != std::string::npos && zeilen_art(zeile) == GroessenArt::laenge)
            for (const std::string& s : zeilen_symbole(zeile)) hoehen.insert(s);
    }
    const Benennungen g = lies_benennungen(svg);
    const std::set<std::size_t> gestrichen = gestrichene(svg), gefuellt = gefuellte(svg);
    GezeigteFormen gezeigt(svg);
    std::vector<Form2> formen;  // every shape that draws
    const auto erfasse = [&](const Element& e) {
        if (attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        // Both sets hold the positions at which opening tags start, which identify the element.
        if (gestrichen.count(e.oeffnend.anfang) || gefuellt.count(e.oeffnend.anfang))
            formen.push_back({&e, form_von(svg, e.oeffnend)});
    };
    // Bound by reference, because the element's address is kept.
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
    // The dot product of two unit vectors is the cosine of their angle, and cos(90° ± t) has the
    // size sin(t). A tolerance of 2 degrees would thus allow up to about 0.035.
    const double grenze = std::sin(rechts_toleranz_grad * M_PI / 180);

    std::string fehler;
    if (!rechtwinklig.empty())
        for (const Form2& f : formen) {
            const auto p = figur_ecken(svg, f.e->oeffnend);
            if (p.size() != 3)
                continue;
            for (std::size_t i = 0; i < 3; ++i) {
                const auto& v = p[i];
                const auto& a = p[(i + 1) % 3];
                const auto& b = p[(i + 2) % 3];
                double ux = a.first - v.first, uy = a.second - v.second, wx = b.first - v.first,
                       wy = b.second - v.second;
                const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
                // A corner repeated in place has no direction, and dividing by its length would
                // spoil the test below.
                if (!(lu > 0 && lw > 0))
                    continue;
                ux /= lu;
                uy /= lu;
                wx /= lw;
                wy /= lw;
                if (std::abs(ux * wx + uy * wy) > grenze)
                    continue;
                // One-sided, since the triangle's interior lies between both directions. The
                // triangle itself is excluded so that its own outline cannot serve as the mark.
                if (!markiert(formen, gezeigt, {f.e}, v.first, v.second, ux, uy, wx, wy, false))
                    fehler += "\n  the corner at " + zahl(v.first) + "," + zahl(v.second) + " of " +
                              form_name(svg, f.e->oeffnend) + " is a right angle (" + rechtwinklig +
                              " makes the triangle right-angled) " + "drawn without its mark";
            }
        }
    // Heights are checked whether or not anything calls the figure right-angled.
    for (const Beschriftung& b : g.beschriftungen) {
        bool ist_hoehe = false;
        for (const std::string& s : beschriftungs_symbole(b.tex)) ist_hoehe = ist_hoehe || hoehen.count(s);
        const auto e = g.elemente.find(b.nennt);
        if (!ist_hoehe || e == g.elemente.end())
            continue;
        const Form hf = form_von(svg, e->second.oeffnend);
        // Only an element made of exactly one straight piece has two definite ends.
        if (hf.strecken.size() != 1)
            continue;
        const Strecke& h = hf.strecken[0];
        const double hl = std::hypot(h.x1 - h.x0, h.y1 - h.y0);
        if (!(hl > 0))
            continue;
        // Each row is an end and the unit direction from it into the height: for (0,0) to (0,50)
        // they are 0,0,0,1 and 0,50,0,-1.
        const double enden[2][4] = {{h.x0, h.y0, (h.x1 - h.x0) / hl, (h.y1 - h.y0) / hl},
                                    {h.x1, h.y1, (h.x0 - h.x1) / hl, (h.y0 - h.y1) / hl}};
        // The ends at which the height meets a side of a figure at right angles: the foot, or both ends
        // where it runs between two parallel sides. One mark suffices.
        std::string ohne_marke;
        bool eine_markiert = false;
        for (const auto& ende : enden)
            for (const Form2& q : formen) {
                if (q.e == &e->second || q.e->oeffnend.name == "line")
                    continue;  // a <line> is a dimension or extension line, no figure's side
                for (const Strecke& s : q.f.strecken) {
                    const double qx = s.x1 - s.x0, qy = s.y1 - s.y0, ql = std::hypot(qx, qy);
                    // Only the side's vector still needs dividing by its length, and the length is
                    // tested first.
                    if (!(ql > 0) || std::abs(qx * ende[2] + qy * ende[3]) / ql > grenze)
                        continue;
                    // t is how far along the side the end's foot lies, abseits how far the end is
                    // off its line. On a side from (0,100) to (80,100), the end (30,100.5) gives
                    // 30 and 0.5 and is accepted; (2,100) gives t = 2 and is dropped as a corner.
                    const double t = ((ende[0] - s.x0) * qx + (ende[1] - s.y0) * qy) / ql;
                    const double abseits = std::abs((ende[0] - s.x0) * qy - (ende[1] - s.y0) * qx) / ql;
                    if (abseits > auf_der_linie || t < innerhalb_der_linie || t > ql - innerhalb_der_linie)
                        continue;
                    if (markiert(formen, gezeigt, {q.e, &e->second}, ende[0], ende[1], qx / ql, qy / ql,
                                 ende[2], ende[3], true))
                        eine_markiert = true;
                    else if (ohne_marke.empty())
                        ohne_marke = form_name(svg, q.e->oeffnend) + " at right angles at " + zahl(ende[0]) +
                                     "," + zahl(ende[1]);
                }
            }
        // A mark at either end clears the height; otherwise only the first unmarked meeting is
        // reported, so a height adds at most one line.
        if (!eine_markiert && !ohne_marke.empty())
            fehler += "\n  the height \"" + b.tex + "\" (\"" + b.nennt + "\") meets " + ohne_marke +
                      ", drawn without its mark";
    }
    return fehler;
}
