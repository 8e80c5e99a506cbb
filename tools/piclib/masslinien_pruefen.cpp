#include "tools/piclib/masslinien_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/formen_gezeigt.h"

namespace {

// The largest an arrowhead is, in user units.
constexpr double pfeilspitze_hoechstens = 12;

struct Linie {
    Strecke s;
    const Element* e;
    std::size_t lauf;  // the subpath it belongs to, counted over the drawing
};

// Whether the subpath runs straight from end to end: a dimension line, whatever element draws it.
bool ist_gerade(const Teilpfad& t) {
    const auto& [x0, y0] = t.punkte.front();
    const auto& [x1, y1] = t.punkte.back();
    const double l = std::hypot(x1 - x0, y1 - y0);
    return !t.zu && l > 0 && std::all_of(t.punkte.begin(), t.punkte.end(), [&](const auto& p) {
        return std::abs((p.first - x0) * (y1 - y0) - (p.second - y0) * (x1 - x0)) / l <= 0.01;
    });
}

std::string zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

}  // namespace

// Whether a closed shape is small enough to be an arrowhead, not a face or the background.
bool ist_klein(const Teilpfad& t) {
    double x0 = t.punkte[0].first, x1 = x0, y0 = t.punkte[0].second, y1 = y0;
    for (const auto& [x, y] : t.punkte) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    return x1 - x0 <= pfeilspitze_hoechstens && y1 - y0 <= pfeilspitze_hoechstens;
}

// Whether the point lies inside the polygon (even-odd).
bool innen(const Teilpfad& vieleck, double x, double y) {
    bool drin = false;
    const auto& p = vieleck.punkte;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].second > y) != (p[j].second > y) &&
            x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
            drin = !drin;
    return drin;
}

std::string pruefe_masslinien(const std::string& svg) {
    const Benennungen g = lies_benennungen(svg);
    const std::set<std::size_t> gestrichen = gestrichene(svg), gefuellt = gefuellte(svg);
    GezeigteFormen gezeigt(svg);
    std::vector<Linie> linien;   // every stroked tick: a <line>, or a subpath of one straight piece
    std::vector<Linie> stuecke;  // every stroked straight piece
    struct Ende {
        Teilpfad teil;
        const Element* e;
        std::size_t lauf;
    };
    std::vector<Ende> enden;                                   // every stroked open subpath
    std::vector<std::pair<Teilpfad, const Element*>> spitzen;  // small filled closed shapes: arrowheads
    std::size_t laeufe = 0;
    const auto erfasse = [&](const Element& e) {
        if (attribut(svg, e.oeffnend, "visibility") == "hidden" || e.art == ElementArt::punkt)
            return;
        const Form f = form_von(svg, e.oeffnend);
        if (gefuellt.count(e.oeffnend.anfang) && e.oeffnend.name != "line")
            for (const Teilpfad& t : f.teile)
                if (t.zu && ist_klein(t))
                    spitzen.emplace_back(t, &e);
        if (!gestrichen.count(e.oeffnend.anfang))
            return;
        // Ticks and the extension lines that serve as ticks are lines, drawn as a <line> or as a subpath
        // of their own; an extension line keeps its gap from a figure's outline, whose pieces are no
        // subpath of their own.
        for (const Teilpfad& t : f.teile) {
            ++laeufe;
            if (t.punkte.size() < 2)
                continue;
            for (std::size_t i = 1; i < t.punkte.size(); ++i) {
                const Linie l{
                    {t.punkte[i - 1].first, t.punkte[i - 1].second, t.punkte[i].first, t.punkte[i].second},
                    &e,
                    laeufe};
                if (std::hypot(l.s.x1 - l.s.x0, l.s.y1 - l.s.y0) > 0)
                    stuecke.push_back(l);
            }
            if (e.oeffnend.name == "line" || ist_gerade(t))
                linien.push_back({{t.punkte.front().first, t.punkte.front().second, t.punkte.back().first,
                                   t.punkte.back().second},
                                  &e,
                                  laeufe});
            if (!t.zu)
                enden.push_back({t, &e, laeufe});
        }
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);

    // The nearest tick crossing the way ahead of an end (at more than 30 degrees, standing out beyond
    // where the two meet), from `ab` px behind the end on, and how far ahead it is; a tick that does not
    // show is none, and an end inside an arrowhead that shows is covered.
    struct Kreuzung {
        const Linie* linie = nullptr;
        double px = 0;
        double x = 0, y = 0;              // where the way to it starts: the end, or its arrowhead's tip
        const Element* spitze = nullptr;  // the arrowhead the end lies in, if it is judged from its tip
    };
    // Drawing the shapes to see whether they show is slow: a first pass takes every tick as shown, which
    // finds every end a second pass, that asks, can refuse.
    bool nach_tinte = false, in_spitze = false;
    const auto vor_dem_ende = [&](std::size_t lauf, const std::vector<std::pair<double, double>>& p,
                                  std::size_t e, std::size_t davor, double ab) {
        double ex = p[e].first, ey = p[e].second;
        const double dx0 = ex - p[davor].first, dy0 = ey - p[davor].second, dl = std::hypot(dx0, dy0);
        if (!(dl > 0))
            return Kreuzung{};
        const double dx = dx0 / dl, dy = dy0 / dl;
        // An end inside an arrowhead that shows is covered: its way is judged from the arrowhead's tip,
        // the point of it farthest ahead, whatever element draws the line and the head.
        double x = ex, y = ey;
        const Element* spitze = nullptr;
        for (const auto& [s, e] : spitzen) {
            if (!innen(s, ex, ey))
                continue;
            in_spitze = true;
            if (!nach_tinte || !gezeigt.zeigt(e->oeffnend))
                continue;
            spitze = e;
            for (const auto& [sx, sy] : s.punkte)
                if ((sx - ex) * dx + (sy - ey) * dy > (x - ex) * dx + (y - ey) * dy) {
                    x = sx;
                    y = sy;
                }
            break;
        }
        ex = x;
        ey = y;
        std::vector<Kreuzung> voraus;
        for (const Linie& q : linien) {
            if (q.lauf == lauf)
                continue;
            const double qx = q.s.x1 - q.s.x0, qy = q.s.y1 - q.s.y0, qlang = std::hypot(qx, qy);
            if (!(qlang > 0) ||
                std::abs(dx * qx + dy * qy) / qlang > std::cos(masslinie_kreuzung_grad * M_PI / 180))
                continue;
            // Where the end's direction meets the other line, and how far along it that is: a line
            // ending at another's end (an extension line leaving its gap at a corner) is no tick.
            const double nenner = dx * qy - dy * qx;
            const double weg = ((q.s.x0 - ex) * qy - (q.s.y0 - ey) * qx) / nenner;
            const double t = ((q.s.x0 - ex) * dy - (q.s.y0 - ey) * dx) / nenner;
            const double rand = masslinie_ueberstand_px / g.massstab / qlang;
            const double px = weg * g.massstab;
            if (t < rand || t > 1 - rand || px < ab)
                continue;
            voraus.push_back({&q, px, ex, ey, spitze});
        }
        std::sort(voraus.begin(), voraus.end(),
                  [](const Kreuzung& a, const Kreuzung& b) { return a.px < b.px; });
        for (const Kreuzung& k : voraus)
            if (!nach_tinte || gezeigt.anteil(k.linie->e->oeffnend) >= masslinie_strich_gezeigt_anteil)
                return k;
        return Kreuzung{};
    };

    // Whether the way from the end (ex, ey, coming from vx, vy) runs `weit` user units clear of every
    // other stroked piece: none crosses it, and none runs on along it (the dimension line's own piece
    // beyond the gap its label stands in).
    const auto frei_bis = [&](std::size_t lauf, double vx, double vy, double ex, double ey, double weit) {
        const double dl = std::hypot(ex - vx, ey - vy), dx = (ex - vx) / dl, dy = (ey - vy) / dl;
        for (const Linie& q : stuecke) {
            if (q.lauf == lauf)
                continue;
            const double qx = q.s.x1 - q.s.x0, qy = q.s.y1 - q.s.y0, qlang = std::hypot(qx, qy);
            if (!(qlang > 0))
                continue;
            const double nenner = dx * qy - dy * qx;
            if (std::abs(nenner) / qlang < 0.02) {
                // Along the way: within half a unit of it and starting ahead of the end, before the tick.
                const double quer = std::abs((q.s.x0 - ex) * dy - (q.s.y0 - ey) * dx);
                const double vor = std::min((q.s.x0 - ex) * dx + (q.s.y0 - ey) * dy,
                                            (q.s.x1 - ex) * dx + (q.s.y1 - ey) * dy);
                if (quer <= 0.5 && vor > 0 && vor < weit)
                    return false;
                continue;
            }
            const double weg = ((q.s.x0 - ex) * qy - (q.s.y0 - ey) * qx) / nenner;
            const double t = ((q.s.x0 - ex) * dy - (q.s.y0 - ey) * dx) / nenner;
            if (t >= 0 && t <= 1 && weg > 0 && weg < weit - masslinie_reicht_px / g.massstab)
                return false;
        }
        return true;
    };

    const auto befunde = [&] {
        std::string fehler;
        for (const auto& [teil, element, lauf] : enden) {
            const auto& p = teil.punkte;
            // Both ends, each with the direction it points in.
            const Kreuzung an[2] = {
                vor_dem_ende(lauf, p, 0, 1, -masslinie_ueberstand_px),
                vor_dem_ende(lauf, p, p.size() - 1, p.size() - 2, -masslinie_ueberstand_px)};
            const auto reicht = [](const Kreuzung& k) { return k.linie && k.px <= masslinie_reicht_px; };
            // Whether the end's way to its tick runs clear of every other piece.
            const auto frei = [&, &lauf = lauf, &p = p](int i) {
                const auto& [ex, ey] = i == 0 ? p.front() : p.back();
                const auto& [vx, vy] = i == 0 ? p[1] : p[p.size() - 2];
                return an[i].linie && frei_bis(lauf, vx + an[i].x - ex, vy + an[i].y - ey, an[i].x, an[i].y,
                                               an[i].px / g.massstab);
            };
            const bool gerade = ist_gerade(teil);
            for (int i = 0; i < 2; ++i) {
                const Kreuzung& k = an[i];
                if (!k.linie || reicht(k))
                    continue;
                // Short by a little at any line's end; a straight line that reaches a tick at its other end,
                // or stops a little short of one there too, is a dimension line, short of the tick on its way
                // by any amount.
                const bool masslinie =
                    gerade && frei(i) &&
                    (reicht(an[1 - i]) ||
                     (an[1 - i].linie && an[1 - i].px <= masslinie_beide_kurz_px && frei(1 - i)));
                if (k.px > masslinie_frei_px && !masslinie)
                    continue;
                const std::string spitze = k.spitze
                                               ? " (its arrowhead " + form_name(svg, k.spitze->oeffnend) +
                                                     " at " + zahl(k.x) + "," + zahl(k.y) + ")"
                                               : "";
                const auto& [ex, ey] = i == 0 ? p.front() : p.back();
                fehler += "\n  " + form_name(svg, element->oeffnend) + " ends at " + zahl(ex) + "," +
                          zahl(ey) + spitze + ", " + zahl(k.px) + " px short of " +
                          form_name(svg, k.linie->e->oeffnend) +
                          ", which crosses its way: a dimension line reaches its end ticks";
            }
        }
        return fehler;
    };
    // Whether an arrowhead covers an end is known only from its ink, and it changes where the way is
    // judged from: a drawing with an end inside one is judged by the ink at once.
    if (!in_spitze && befunde().empty())
        return {};
    nach_tinte = true;
    return befunde();
}
