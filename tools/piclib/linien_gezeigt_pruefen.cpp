#include "tools/piclib/linien_gezeigt_pruefen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/zeichnung_lesen.h"

namespace {

// The raster of the bitmap itself: the fine raster without its fineness.
FeinesRaster bitmap_raster(const FeinesRaster& fein) {
    FeinesRaster r = fein;
    r.breite = fein.breite / feinheit;
    r.hoehe = fein.hoehe / feinheit;
    r.f = fein.f / feinheit;
    r.rahmen = {0, 0, fein.rahmen.width / feinheit, fein.rahmen.height / feinheit};
    return r;
}

// The ink that element `id` shows in the drawing at the bitmap's scale, in pixels of black: the darkness
// of the drawing over the pixels the element draws alone, each at most as dark as the element draws it.
double gezeigte_tinte_px(RsvgHandle* gezeigt, const std::string& id, const FeinesRaster& r,
                         const GrauBild& ganz) {
    const Kasten k = glyphen_kasten(gezeigt, id, r.rahmen, r.f);
    const int x0 = std::max(k.links, 0), y0 = std::max(k.oben, 0);
    const int x1 = std::min(k.rechts, r.breite - 1), y1 = std::min(k.unten, r.hoehe - 1);
    if (k.leer() || x1 < x0 || y1 < y0)
        return 0;
    const GrauBild eigen = zeichne_ausschnitt(gezeigt, id, r, x0, y0, x1, y1);
    long summe = 0;
    for (int y = 0; y < eigen.hoehe; ++y)
        for (int x = 0; x < eigen.breite; ++x)
            summe += std::min(255 - int(eigen.at(x, y)), 255 - int(ganz.at(x0 + x, y0 + y)));
    return double(summe) / 255;
}

// How many fine pixels of ink element `id` draws outside the drawing. librsvg's box of a line takes in
// its user space's origin as well, so the ink itself is drawn over the box and counted.
int tinte_ausserhalb(RsvgHandle* gezeigt, const std::string& id, const FeinesRaster& r, const Kasten& k) {
    if (k.links >= 0 && k.oben >= 0 && k.rechts < r.breite && k.unten < r.hoehe)
        return 0;
    // Beyond a drawing's own size again, what is drawn out there is lost all the same.
    const int x0 = std::max(k.links, -r.breite), y0 = std::max(k.oben, -r.hoehe);
    const int x1 = std::min(k.rechts, 2 * r.breite), y1 = std::min(k.unten, 2 * r.hoehe);
    const GrauBild eigen = zeichne_ausschnitt(gezeigt, id, r, x0, y0, x1, y1);
    int aussen = 0;
    for (int y = 0; y < eigen.hoehe; ++y)
        for (int x = 0; x < eigen.breite; ++x) {
            const int fx = x0 + x, fy = y0 + y;
            if (eigen.at(x, y) <= tinte_ab && (fx < 0 || fy < 0 || fx >= r.breite || fy >= r.hoehe))
                ++aussen;
        }
    return aussen;
}

std::string prozent(double anteil) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", anteil * 100);
    return text;
}

// A straight named line in the fine raster (or the bitmap's, with its own f): its pieces from end to
// end.
struct Gerade {
    const Element* e;
    std::vector<Strecke> stuecke;  // in raster pixels
    double laenge = 0;             // in raster pixels
};

Gerade gerade_in(const std::string& svg, const Benennungen& g, const Element& e, double f) {
    Gerade r{&e, {}, 0};
    const double m = g.massstab * f;
    for (const Strecke& s : form_von(svg, e.oeffnend).strecken) {
        r.stuecke.push_back({(s.x0 - g.ursprung_x) * m, (s.y0 - g.ursprung_y) * m, (s.x1 - g.ursprung_x) * m,
                             (s.y1 - g.ursprung_y) * m});
        r.laenge += std::hypot(s.x1 - s.x0, s.y1 - s.y0) * m;
    }
    return r;
}

// Calls `tu(x, y)` for each pixel of the raster (breite x hoehe) whose centre lies within `halb` pixels
// of a piece of the line, beside it and not beyond its ends: the band in which whatever draws the line
// puts its ink.
template <typename Tu>
void im_band(const Gerade& l, double halb, int breite, int hoehe, Tu tu) {
    for (const Strecke& s : l.stuecke) {
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, l2 = dx * dx + dy * dy;
        if (!(l2 > 0))
            continue;
        const int x0 = std::max(0, int(std::floor(std::min(s.x0, s.x1) - halb)));
        const int x1 = std::min(breite - 1, int(std::ceil(std::max(s.x0, s.x1) + halb)));
        const int y0 = std::max(0, int(std::floor(std::min(s.y0, s.y1) - halb)));
        const int y1 = std::min(hoehe - 1, int(std::ceil(std::max(s.y0, s.y1) + halb)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5 - s.x0, py = y + 0.5 - s.y0, t = (px * dx + py * dy) / l2;
                if (t >= 0 && t < 1 && std::abs(px * dy - py * dx) / std::sqrt(l2) <= halb)
                    tu(x, y);
            }
    }
}

// A piece of the fine raster drawn on its own, from its pixel x0, y0; white beyond it.
struct Ausschnitt {
    const GrauBild& bild;
    int x0 = 0, y0 = 0;
    int at(int x, int y) const {
        x -= x0;
        y -= y0;
        return x < 0 || y < 0 || x >= bild.breite || y >= bild.hoehe ? 255 : bild.at(x, y);
    }
};

// The fine pixels the line's band of `halb` pixels covers, within the raster.
Kasten band_kasten(const Gerade& l, double halb, int breite, int hoehe) {
    Kasten k{breite, -1, hoehe, -1};
    for (const Strecke& s : l.stuecke) {
        k.links = std::min(k.links, int(std::floor(std::min(s.x0, s.x1) - halb)));
        k.rechts = std::max(k.rechts, int(std::ceil(std::max(s.x0, s.x1) + halb)));
        k.oben = std::min(k.oben, int(std::floor(std::min(s.y0, s.y1) - halb)));
        k.unten = std::max(k.unten, int(std::ceil(std::max(s.y0, s.y1) + halb)));
    }
    return {std::max(k.links, 0), std::min(k.rechts, breite - 1), std::max(k.oben, 0),
            std::min(k.unten, hoehe - 1)};
}

// The glyph boxes of the labels, in the raster the line is given in: where a label stands in a line's
// way, the line is broken for it.
using Luecken = std::vector<Kasten>;

// Whether the point of the line lies in a gap a label is meant to sit in: within `rand` pixels of a
// label's box that the line itself runs through.
bool in_luecke(const Luecken& luecken, const Gerade& l, double x, double y, double rand) {
    for (const Kasten& k : luecken) {
        if (x < k.links - rand || x > k.rechts + 1 + rand || y < k.oben - rand || y > k.unten + 1 + rand)
            continue;
        for (const Strecke& s : l.stuecke) {
            // The piece's way through the box, grown by a pixel: clipped to it, it is not empty.
            double t0 = 0, t1 = 1;
            const double d[2] = {s.x1 - s.x0, s.y1 - s.y0}, a[2] = {s.x0, s.y0};
            const double lo[2] = {k.links - 1.0, k.oben - 1.0}, hi[2] = {k.rechts + 2.0, k.unten + 2.0};
            for (int i = 0; i < 2 && t0 <= t1; ++i) {
                if (d[i] == 0) {
                    if (a[i] < lo[i] || a[i] > hi[i])
                        t1 = -1;
                    continue;
                }
                double u = (lo[i] - a[i]) / d[i], v = (hi[i] - a[i]) / d[i];
                if (u > v)
                    std::swap(u, v);
                t0 = std::max(t0, u);
                t1 = std::min(t1, v);
            }
            if (t0 <= t1)
                return true;
        }
    }
    return false;
}

// Whether `bild` has ink (a pixel at most `tinte_bis` grey) across a piece (dx, dy) of length `lang`
// at (x, y), as far to either side as a thick stroke reaches.
bool tinte_quer(const Ausschnitt& bild, double x, double y, double dx, double dy, double lang,
                int tinte_bis) {
    for (int q = -feinheit; q <= feinheit; ++q)
        if (bild.at(int(std::floor(x - q * dy / lang)), int(std::floor(y + q * dx / lang))) <= tinte_bis)
            return true;
    return false;
}

// How much of the line's whole length, less the gaps labels sit in, has ink of `bild` across it (a
// pixel at most `tinte_bis` grey), as a share; and that length in raster pixels.
struct Laengs {
    double anteil = 1, laenge = 0;
};
Laengs laengs_tinte(const Gerade& l, const Ausschnitt& bild, const Luecken& luecken, int tinte_bis) {
    long alle = 0, auf = 0, luecke = 0;
    for (const Strecke& s : l.stuecke) {
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, lang = std::hypot(dx, dy);
        const int n = int(lang);
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n, x = s.x0 + t * dx, y = s.y0 + t * dy;
            if (in_luecke(luecken, l, x, y, luecke_rand_px * feinheit)) {
                ++luecke;
                continue;
            }
            ++alle;
            auf += tinte_quer(bild, x, y, dx, dy, lang, tinte_bis);
        }
    }
    const double je = alle + luecke > 0 ? l.laenge / double(alle + luecke) : 0;
    return {alle == 0 ? 1 : double(auf) / double(alle), double(alle) * je};
}

// How much of the line's length (between 10% and 90% of each piece: its ends meet other lines) has ink
// of `bild` across it (a pixel at most `tinte_bis` grey), as a share.
double auf_tinte(const Gerade& l, const Ausschnitt& bild, int tinte_bis = tinte_ab) {
    long alle = 0, auf = 0;
    for (const Strecke& s : l.stuecke) {
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, lang = std::hypot(dx, dy);
        const int n = int(lang);
        for (int i = n / 10; i < n - n / 10; ++i) {
            const double t = (i + 0.5) / n, x = s.x0 + t * dx, y = s.y0 + t * dy;
            ++alle;
            auf += tinte_quer(bild, x, y, dx, dy, lang, tinte_bis);
        }
    }
    return alle == 0 ? 1 : double(auf) / double(alle);
}

// The corners of the drawn triangles (closed figures of three corners, whatever draws them) and of the
// triangles that three named straight lines close: their sides are drawn in one stroke.
std::vector<std::vector<std::pair<double, double>>> dreiecke(const std::string& svg, const Benennungen& g,
                                                             const std::vector<const Element*>& geraden) {
    std::vector<std::vector<std::pair<double, double>>> alle;
    const auto erfasse = [&](const Element& e) {
        if (auto ecken = figur_ecken(svg, e.oeffnend); ecken.size() == 3)
            alle.push_back(std::move(ecken));
    };
    for (const auto& [id, e] : g.elemente) erfasse(e);
    for (const Element& e : g.unbenannt) erfasse(e);
    const auto gleich = [](std::pair<double, double> a, std::pair<double, double> b) {
        return std::hypot(a.first - b.first, a.second - b.second) <= 1;
    };
    // Three named lines, each of one piece, whose six ends meet in three corners, two at each.
    std::vector<std::array<std::pair<double, double>, 2>> enden;
    for (const Element* e : geraden) {
        const Form f = form_von(svg, e->oeffnend);
        if (f.strecken.size() == 1)
            enden.push_back({{{f.strecken[0].x0, f.strecken[0].y0}, {f.strecken[0].x1, f.strecken[0].y1}}});
    }
    std::vector<std::array<std::size_t, 3>> aus_linien;
    std::map<std::size_t, int> seite_von;  // how many of those triangles each line is a side of
    for (std::size_t i = 0; i < enden.size(); ++i)
        for (std::size_t j = i + 1; j < enden.size(); ++j)
            for (std::size_t k = j + 1; k < enden.size(); ++k) {
                std::vector<std::pair<double, double>> ecken;
                bool dreieck = true;
                for (const std::size_t n : {i, j, k}) {
                    if (gleich(enden[n][0], enden[n][1]))
                        dreieck = false;
                    for (const auto& p : enden[n])
                        if (std::none_of(ecken.begin(), ecken.end(),
                                         [&](const auto& q) { return gleich(p, q); }))
                            ecken.push_back(p);
                }
                // Each corner the end of two lines: not one side drawn twice.
                for (const auto& q : ecken) {
                    int n = 0;
                    for (const std::size_t m : {i, j, k})
                        n += gleich(enden[m][0], q) + gleich(enden[m][1], q);
                    dreieck = dreieck && n == 2;
                }
                if (dreieck && ecken.size() == 3) {
                    aus_linien.push_back({i, j, k});
                    for (const std::size_t n : {i, j, k}) ++seite_von[n];
                }
            }
    // A line that is a side of two such triangles is a quadrilateral's diagonal, an auxiliary line drawn
    // as such: those triangles are no figure of their own.
    for (const auto& d : aus_linien)
        if (std::all_of(d.begin(), d.end(), [&](std::size_t n) { return seite_von[n] == 1; }))
            alle.push_back({enden[d[0]][0], enden[d[0]][1],
                            gleich(enden[d[1]][0], enden[d[0]][0]) || gleich(enden[d[1]][0], enden[d[0]][1])
                                ? enden[d[1]][1]
                                : enden[d[1]][0]});
    return alle;
}

// The ink of the raster over the band 1.5 pixels either side of the line, in pixels of black.
double band_tinte_px(const Gerade& l, const GrauBild& bild) {
    long summe = 0;
    im_band(l, 1.5, bild.breite, bild.hoehe, [&](int x, int y) { summe += 255 - bild.at(x, y); });
    return double(summe) / 255;
}

// A triangle's named sides drawn alike: as much of each one's length inked (no side dashed or broken
// where its siblings are whole) and about as much ink per pixel (no side thinner or lighter).
std::string pruefe_geschwister(const std::string& svg, const Benennungen& g,
                               const std::set<std::string>& benannt, const std::set<std::string>& verborgen,
                               const FeinesRaster& fein, const GrauBild& ganz, const GrauBild& ganz_eins) {
    std::vector<const Element*> geraden;
    for (const auto* ids : {&benannt, &verborgen})
        for (const std::string& id : *ids)
            if (const Element& e = g.elemente.at(id); e.art == ElementArt::linie &&
                                                      form_von(svg, e.oeffnend).strecken.size() == 1 &&
                                                      form_von(svg, e.oeffnend).teile.size() == 1)
                geraden.push_back(&e);
    std::string fehler;
    std::set<std::string> gemeldet;
    for (const auto& ecken : dreiecke(svg, g, geraden)) {
        struct Seite {
            const Element* e;
            double stetig, tinte;
        };
        std::vector<Seite> seiten;
        const auto an_ecke = [&](double x, double y) {
            return std::any_of(ecken.begin(), ecken.end(),
                               [&](const auto& p) { return std::hypot(p.first - x, p.second - y) <= 1; });
        };
        // A side that stands at right angles on a side it meets is the height from its other end: dashed
        // where the figure means it so, it is no stroke of the outline.
        const auto rechter_winkel_an = [&](double x, double y, double gx, double gy) {
            for (const auto& [rx, ry] : ecken)
                if (std::hypot(rx - x, ry - y) > 1 && std::hypot(rx - gx, ry - gy) > 1 &&
                    std::abs(winkel_grad(gx - x, gy - y, rx - x, ry - y) - 90) <= rechts_toleranz_grad)
                    return true;
            return false;
        };
        for (const Element* e : geraden) {
            const Strecke s = form_von(svg, e->oeffnend).strecken[0];
            if (!an_ecke(s.x0, s.y0) || !an_ecke(s.x1, s.y1) || rechter_winkel_an(s.x0, s.y0, s.x1, s.y1) ||
                rechter_winkel_an(s.x1, s.y1, s.x0, s.y0))
                continue;
            const Gerade eins = gerade_in(svg, g, *e, fein.f / feinheit);
            seiten.push_back({e, auf_tinte(gerade_in(svg, g, *e, fein.f), {ganz}),
                              eins.laenge > 0 ? band_tinte_px(eins, ganz_eins) / eins.laenge : 0});
        }
        if (seiten.size() < 2)
            continue;
        const auto stetigste = std::max_element(
            seiten.begin(), seiten.end(), [](const Seite& a, const Seite& b) { return a.stetig < b.stetig; });
        const auto dunkelste = std::max_element(
            seiten.begin(), seiten.end(), [](const Seite& a, const Seite& b) { return a.tinte < b.tinte; });
        for (const Seite& s : seiten) {
            if (gemeldet.count(s.e->id))
                continue;
            std::string wie;
            if (s.stetig < stetigste->stetig - geschwister_stetig_abstand)
                wie = " is drawn along " + prozent(s.stetig) + " of its length, its sibling <" +
                      stetigste->e->oeffnend.name + " id=\"" + stetigste->e->id + "\"> along " +
                      prozent(stetigste->stetig) + " (dashed or broken where the others are whole)";
            else if (s.tinte < dunkelste->tinte * geschwister_tinte_anteil)
                wie = " shows " + prozent(s.tinte / dunkelste->tinte) +
                      " of the ink per pixel of its sibling <" + dunkelste->e->oeffnend.name + " id=\"" +
                      dunkelste->e->id + "\"> (thinner or lighter)";
            else if (const double mindestens = figur_tinte_mindestens * g.massstab * fein.f / feinheit;
                     dunkelste->tinte < mindestens) {
                char text[240];
                std::snprintf(
                    text, sizeof text,
                    " shows %.2f px of black per pixel and its darkest sibling %.2f, less than %.2f "
                    "(drawn thin or light, the figure reads as a construction line)",
                    s.tinte, dunkelste->tinte, mindestens);
                wie = text;
            }
            if (wie.empty())
                continue;
            gemeldet.insert(s.e->id);
            fehler += "\n  <" + s.e->oeffnend.name + " id=\"" + s.e->id +
                      "\">, which a label names, a side of a triangle," + wie +
                      ": a triangle's sides are drawn in one stroke";
        }
    }
    return fehler;
}

// Every straight piece and every curve that a drawn shape draws, named or not, shows along its length
// where the shapes draw it (a dash's gap is none of it), less the gaps labels sit in: a cover over a
// piece of a figure's side or of a circle, a clip or a mask leaves it broken. Judged at the bitmap's
// scale against `soll`, the shapes shown whole, each darkening what lies under it: a point of the piece
// shows where the drawing keeps at least half of that darkness there. And a stroked one is dark enough
// to be told from the white it stands on: where the shapes draw it, the finished drawing has a pixel at
// least as dark as `kante_grau_hoechstens` across it, looked for in the fine raster `ganz_fein` where the
// bitmap's pixels, which a thin line covers in part, are lighter. A face's tint without an outline is
// no edge.
std::string pruefe_gezeichnete_seiten(const std::string& svg, const Benennungen& g, const FeinesRaster& eins,
                                      const GrauBild& soll, const GrauBild& ganz, const GrauBild& ganz_fein,
                                      const Luecken& luecken) {
    struct Zaehlung {
        long erwartet = 0, gezeigt = 0;  // points where the shapes draw it darkly, and where that shows
        // Where the shapes draw it at all: how dark they draw it there, and the darkest grey that shows.
        std::vector<std::pair<int, int>> gezogen;
    };
    // The darkest grey of the finished drawing in the fine raster near the point (x, y) of a piece in
    // direction (dx, dy) of length `lang`: 2 pixels across, 1.5 along, as far as the bitmap's look went.
    const auto dunkelstes_fein = [&](double x, double y, double dx, double dy, double lang) {
        int grau = 255;
        for (int q = -2 * feinheit; q <= 2 * feinheit; ++q)
            for (int l = -3 * feinheit / 2; l <= 3 * feinheit / 2; ++l) {
                const int fx = int(std::floor(x * feinheit - (q * dy - l * dx) / lang)),
                          fy = int(std::floor(y * feinheit + (q * dx + l * dy) / lang));
                if (fx >= 0 && fy >= 0 && fx < ganz_fein.breite && fy < ganz_fein.hoehe)
                    grau = std::min(grau, int(ganz_fein.at(fx, fy)));
            }
        return grau;
    };
    // Counts the points of the piece s (in raster pixels), half a pixel apart.
    const auto zaehle = [&](const Element& e, const Strecke& s, Zaehlung& z) {
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, lang = std::hypot(dx, dy);
        if (!(lang > 0))
            return;
        const Gerade stueck{&e, {s}, lang};
        const int n = std::max(1, int(lang * 2));
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n, x = s.x0 + t * dx, y = s.y0 + t * dy;
            if (in_luecke(luecken, stueck, x, y, luecke_rand_px))
                continue;
            int soll_dunkel = 0, ist_dunkel = 0;
            for (int q = -4; q <= 4; ++q) {
                const int qx = int(std::floor(x - q * 0.5 * dy / lang)),
                          qy = int(std::floor(y + q * 0.5 * dx / lang));
                if (qx < 0 || qy < 0 || qx >= soll.breite || qy >= soll.hoehe)
                    continue;
                soll_dunkel = std::max(soll_dunkel, 255 - int(soll.at(qx, qy)));
                ist_dunkel = std::max(ist_dunkel, 255 - int(ganz.at(qx, qy)));
            }
            if (soll_dunkel > 0) {
                const int grau = 255 - ist_dunkel;
                z.gezogen.emplace_back(
                    soll_dunkel, grau <= kante_grau_hoechstens ? grau : dunkelstes_fein(x, y, dx, dy, lang));
            }
            if (soll_dunkel < seite_tinte_ab)
                continue;
            ++z.erwartet;
            z.gezeigt += 2 * ist_dunkel >= soll_dunkel;
        }
    };
    const double m = 1 / (g.massstab * eins.f);
    const auto stelle = [&](double x0, double y0, double x1, double y1) {
        char text[160];
        std::snprintf(text, sizeof text, " from %.2f,%.2f to %.2f,%.2f", x0 * m + g.ursprung_x,
                      y0 * m + g.ursprung_y, x1 * m + g.ursprung_x, y1 * m + g.ursprung_y);
        return std::string(text);
    };
    // What is wrong with the piece or curve, if anything. Its colour is read where the shapes draw it at
    // least half as dark as they draw the most of it: where a dash begins within a pixel, its sliver is
    // lighter, and where it meets a darker line, that line is no part of it.
    const auto befund = [&](Zaehlung& z, bool gestrichen) -> std::string {
        if (z.erwartet > 0 && double(z.gezeigt) < linie_ganz_anteil * double(z.erwartet))
            return " that shows along " + prozent(double(z.gezeigt) / double(z.erwartet)) +
                   " of where it is drawn (a part hidden, transparent, clipped, masked, blended or covered; "
                   "at least " +
                   prozent(linie_ganz_anteil) + ")";
        if (!gestrichen || z.gezogen.empty())
            return {};
        const auto mitte = z.gezogen.begin() + std::ptrdiff_t(z.gezogen.size() / 2);
        std::nth_element(z.gezogen.begin(), mitte, z.gezogen.end());
        const int meist_dunkel = mitte->first;
        std::vector<int> graus;
        for (const auto& [soll_dunkel, grau] : z.gezogen)
            if (2 * soll_dunkel >= meist_dunkel)
                graus.push_back(grau);
        std::sort(graus.begin(), graus.end());
        // The grey that all but the lightest twentieth of it reaches.
        const int grau = graus[std::size_t(linie_ganz_anteil * double(graus.size() - 1))];
        if (grau <= kante_grau_hoechstens)
            return {};
        char text[240];
        std::snprintf(text, sizeof text,
                      " that reads grey %d or lighter along at least %s of where it is drawn, lighter than "
                      "grey %d, the contrast of 3:1 against white that a graphic's parts need",
                      grau, prozent(1 - linie_ganz_anteil).c_str(), kante_grau_hoechstens);
        return text;
    };
    std::string fehler;
    const std::set<std::size_t> gestrichen = gestrichene(svg);
    const auto pruefe = [&](const Element& e) {
        if (attribut(svg, e.oeffnend, "visibility") == "hidden")
            return;
        const bool mit_strich = gestrichen.count(e.oeffnend.anfang) > 0;
        const Gerade ganze = gerade_in(svg, g, e, eins.f);
        for (const Strecke& s : ganze.stuecke) {
            if (std::hypot(s.x1 - s.x0, s.y1 - s.y0) < 3)
                continue;
            Zaehlung z;
            zaehle(e, s, z);
            if (const std::string was = befund(z, mit_strich); !was.empty()) {
                fehler += "\n  " + form_name(svg, e.oeffnend) + " draws a side" +
                          stelle(s.x0, s.y0, s.x1, s.y1) + was;
                return;
            }
        }
        // A curve (a circle, an ellipse, a path's arcs and curves) is judged along each of its subpaths
        // as a whole: its pieces are short.
        const bool krumm = e.oeffnend.name == "circle" || e.oeffnend.name == "ellipse" ||
                           (e.oeffnend.name == "path" &&
                            (e.pfad.kurven || std::any_of(e.pfad.boegen.begin(), e.pfad.boegen.end(),
                                                          [](const BogenStueck& b) { return !b.gerade; })));
        if (!krumm)
            return;
        const double f = g.massstab * eins.f;
        for (const Teilpfad& t : form_von(svg, e.oeffnend).teile) {
            Zaehlung z;
            for (std::size_t i = 1; i < t.punkte.size(); ++i)
                zaehle(
                    e,
                    {(t.punkte[i - 1].first - g.ursprung_x) * f, (t.punkte[i - 1].second - g.ursprung_y) * f,
                     (t.punkte[i].first - g.ursprung_x) * f, (t.punkte[i].second - g.ursprung_y) * f},
                    z);
            if (const std::string was = befund(z, mit_strich); !was.empty()) {
                const auto& [x0, y0] = t.punkte.front();
                const auto& [x1, y1] = t.punkte.back();
                fehler += "\n  " + form_name(svg, e.oeffnend) + " draws a curve" +
                          stelle((x0 - g.ursprung_x) * f, (y0 - g.ursprung_y) * f, (x1 - g.ursprung_x) * f,
                                 (y1 - g.ursprung_y) * f) +
                          was;
                return;
            }
        }
    };
    for (const auto& [id, e] : g.elemente) pruefe(e);
    for (const Element& e : g.unbenannt) pruefe(e);
    return fehler;
}
}  // namespace

std::string pruefe_gezeigte_linien(const std::string& svg, BildGroesse groesse,
                                   const GroessenGrenzen& grenzen) {
    const Benennungen g = lies_benennungen(svg);
    std::set<std::string> benannt, verborgen;
    std::vector<Tag> oeffnend;
    std::vector<std::string> ids;
    for (const Beschriftung& b : g.beschriftungen) {
        oeffnend.push_back(b.oeffnend);
        ids.push_back(attribut(svg, b.oeffnend, "id"));
        const auto e = g.elemente.find(b.nennt);
        if (e == g.elemente.end())
            continue;
        if (attribut(svg, e->second.oeffnend, "visibility") != "hidden")
            benannt.insert(b.nennt);
        else if (e->second.art == ElementArt::linie && !form_von(svg, e->second.oeffnend).strecken.empty())
            verborgen.insert(b.nennt);
    }
    // The drawing without its labels: they stand off every line, and drawing their glyphs is slow.
    const std::string ohne = mit_beschriftungs_ids(svg, oeffnend, ids, true);
    const FeinesRaster fein = raster_fuer(groesse, grenzen);
    const FeinesRaster eins = bitmap_raster(fein);
    const GrauBild ganz = zeichne_svg(ohne, fein.breite, fein.hoehe, fein.als_bild_rahmen());
    const GrauBild ganz_eins = zeichne_svg(ohne, eins.breite, eins.hoehe, eins.als_bild_rahmen());
    const RsvgDokument gezeigt = lies_dokument(alles_gezeigt(ohne));
    const double px_pro_einheit = g.massstab * eins.f;

    // Where the labels stand: the gaps a line is broken for.
    Luecken luecken_fein, luecken_eins;
    for (const std::string& id : ids)
        if (const Kasten k = glyphen_kasten(gezeigt.get(), "#" + id, fein.rahmen, fein.f); !k.leer()) {
            luecken_fein.push_back(k);
            luecken_eins.push_back(
                {k.links / feinheit, k.rechts / feinheit, k.oben / feinheit, k.unten / feinheit});
        }

    std::string fehler;
    const auto ort = [&](const std::string& id) {
        return "\n  <" + g.elemente.at(id).oeffnend.name + " id=\"" + id + "\">, which a label names,";
    };
    const auto zu_schwach = [&](const std::string& id, double breite) {
        if (breite >= linie_sichtbar_px)
            return;
        char text[200];
        std::snprintf(text, sizeof text,
                      " is too faint to be seen at scale 1: its ink there amounts to a line of %.2f px in "
                      "black, less than %.2f px",
                      breite, linie_sichtbar_px);
        fehler += ort(id) + text;
    };
    for (const std::string& id : benannt) {
        const Element& e = g.elemente.at(id);
        const Kasten k = glyphen_kasten(gezeigt.get(), "#" + id, fein.rahmen, fein.f);
        if (k.leer())
            continue;  // the naming check says it draws nothing
        if (const int aussen = tinte_ausserhalb(gezeigt.get(), "#" + id, fein, k); aussen > 0)
            fehler += ort(id) + " reaches out of the drawing: " + std::to_string(aussen) +
                      " fine pixels of its ink lie outside it, and a line that a label names is seen whole";
        if (const double anteil = gezeigter_anteil(gezeigt.get(), "#" + id, fein, ganz, k);
            anteil < linie_ganz_anteil)
            fehler += ort(id) + " does not show whole: the drawing shows " + prozent(anteil) +
                      " of its ink (a part hidden, transparent, clipped, masked, blended or covered; at "
                      "least " +
                      prozent(linie_ganz_anteil) + ")";
        double laenge_px = 0;
        for (const Teilpfad& t : form_von(svg, e.oeffnend).teile) laenge_px += laenge(t) * px_pro_einheit;
        // Per pixel of its whole length: a dash pattern that leaves dots far apart leaves the line unseen.
        if (laenge_px >= 1)  // else a shape whose length its attributes do not give
            zu_schwach(id, gezeigte_tinte_px(gezeigt.get(), "#" + id, eins, ganz_eins) / laenge_px);
    }
    // A hidden side is drawn by another shape (a polygon's outline): it is judged by the ink that shows
    // along it, against what the drawing's own shapes draw there when shown whole, and, without their
    // dashes, how much of its length they draw at all (a dimension line is broken for its label).
    // The hidden elements (sides, markers, faces) and the labels stay out of it.
    std::string verbergen;
    const int ueberwiegend = ueberwiegende_ids(svg);
    const auto verberge = [&](const std::string& id) {
        // One id more than the rules that show every element: hidden above them.
        if (!verbergen.empty())
            verbergen += ',';
        verbergen += id_waehler(id, ueberwiegend + 1);
    };
    for (const auto& [id, e] : g.elemente)
        if (attribut(svg, e.oeffnend, "visibility") == "hidden")
            verberge(id);
    for (const std::string& id : ids) verberge(id);
    const std::string voll = mit_stil(alles_gezeigt(ohne), verbergen + "{display:none!important}");
    // Each shape darkening what lies under it and never lightening it: what the shapes draw along a
    // side, before a later one covers it. Blending each shape is slow: at the bitmap's scale it is
    // drawn once.
    const GrauBild soll = zeichne_svg(
        mit_stil(voll, "svg " + jedes_element(ueberwiegend) + "{mix-blend-mode:darken!important}"),
        eins.breite, eins.hoehe, eins.als_bild_rahmen());
    fehler += pruefe_gezeichnete_seiten(svg, g, eins, soll, ganz_eins, ganz, luecken_eins);
    // A triangle's named sides are drawn in one stroke, whether or not a hidden side names one of them.
    const std::string geschwister = pruefe_geschwister(svg, g, benannt, verborgen, fein, ganz, ganz_eins);
    if (verborgen.empty())
        return fehler + geschwister;
    const RsvgDokument ohne_striche =
        lies_dokument(mit_stil(voll, jedes_element(ueberwiegend) + "{stroke-dasharray:none!important}"));
    for (const std::string& id : verborgen) {
        const Gerade l = gerade_in(svg, g, g.elemente.at(id), fein.f);
        const Gerade l_eins = gerade_in(svg, g, g.elemente.at(id), eins.f);
        long alle = 0, sichtbar = 0;
        im_band(l_eins, 1.5, eins.breite, eins.hoehe, [&](int x, int y) {
            const int dunkel = 255 - soll.at(x, y);
            alle += dunkel;
            sichtbar += std::min(dunkel, 255 - int(ganz_eins.at(x, y)));
        });
        if (const double anteil = alle == 0 ? 1 : double(sichtbar) / double(alle); anteil < linie_ganz_anteil)
            fehler += ort(id) + " does not show whole: the drawing shows " + prozent(anteil) +
                      " of the ink its shapes draw along it (a part hidden, transparent, clipped, masked, "
                      "blended or covered; at least " +
                      prozent(linie_ganz_anteil) + ")";
        // Drawn over the side's box alone, without dashes: along its whole length, less the gaps its
        // labels sit in, some shape draws it.
        const Kasten k = band_kasten(l, 2 * feinheit, fein.breite, fein.hoehe);
        if (k.leer())
            continue;
        const GrauBild strich_bild =
            zeichne_ausschnitt(ohne_striche.get(), {}, fein, k.links, k.oben, k.rechts, k.unten);
        // Any ink counts here, a hairline's too: how faint it is, is what is judged next.
        const Laengs gezeichnet = laengs_tinte(l, {strich_bild, k.links, k.oben}, luecken_fein, 254);
        if (gezeichnet.anteil < linie_ganz_anteil)
            fehler += ort(id) + " is drawn along " + prozent(gezeichnet.anteil) +
                      " of its length (less the gaps its labels sit in), less than " +
                      prozent(linie_ganz_anteil) + ": a side is drawn whole";
        // Per pixel of its own length, less those gaps.
        if (const double laenge_px = gezeichnet.laenge / feinheit; laenge_px >= 1)
            zu_schwach(id, band_tinte_px(l_eins, ganz_eins) / laenge_px);
    }
    return fehler + geschwister;
}