#include "tools/piclib/linien_gezeigt_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/striche_pruefen.h"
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

}  // namespace

std::string pruefe_gezeigte_linien(const std::string& svg, BildGroesse groesse,
                                   const GroessenGrenzen& grenzen) {
    const Benennungen g = lies_benennungen(svg);
    std::set<std::string> benannt;
    std::vector<Tag> oeffnend;
    std::vector<std::string> ids;
    for (const Beschriftung& b : g.beschriftungen) {
        oeffnend.push_back(b.oeffnend);
        ids.push_back(attribut(svg, b.oeffnend, "id"));
        const auto e = g.elemente.find(b.nennt);
        if (e != g.elemente.end() && attribut(svg, e->second.oeffnend, "visibility") != "hidden")
            benannt.insert(b.nennt);
    }
    if (benannt.empty())
        return {};
    // The drawing without its labels: they stand off every line, and drawing their glyphs is slow.
    const std::string ohne = mit_beschriftungs_ids(svg, oeffnend, ids, true);
    const FeinesRaster fein = raster_fuer(groesse, grenzen);
    const FeinesRaster eins = bitmap_raster(fein);
    const GrauBild ganz = zeichne_svg(ohne, fein.breite, fein.hoehe, fein.als_bild_rahmen());
    const GrauBild ganz_eins = zeichne_svg(ohne, eins.breite, eins.hoehe, eins.als_bild_rahmen());
    const RsvgDokument gezeigt = lies_dokument(alles_gezeigt(ohne));
    const double px_pro_einheit = g.massstab * eins.f;
    const std::map<std::size_t, double> gestrichelt = strich_anteile(svg);

    std::string fehler;
    for (const std::string& id : benannt) {
        const Element& e = g.elemente.at(id);
        const Kasten k = glyphen_kasten(gezeigt.get(), "#" + id, fein.rahmen, fein.f);
        if (k.leer())
            continue;  // the naming check says it draws nothing
        const std::string ort = "\n  <" + e.oeffnend.name + " id=\"" + id + "\">, which a label names,";
        if (const int aussen = tinte_ausserhalb(gezeigt.get(), "#" + id, fein, k); aussen > 0)
            fehler += ort + " reaches out of the drawing: " + std::to_string(aussen) +
                      " fine pixels of its ink lie outside it, and a line that a label names is seen whole";
        if (const double anteil = gezeigter_anteil(gezeigt.get(), "#" + id, fein, ganz, k);
            anteil < linie_ganz_anteil)
            fehler += ort + " does not show whole: the drawing shows " + prozent(anteil) +
                      " of its ink (a part hidden, transparent, clipped, masked or covered; at least " +
                      prozent(linie_ganz_anteil) + ")";
        double laenge_px = 0;
        for (const Teilpfad& t : form_von(svg, e.oeffnend).teile) laenge_px += laenge(t) * px_pro_einheit;
        // A dashed line is seen by its dashes: the gaps are no faintness.
        if (const auto s = gestrichelt.find(e.oeffnend.anfang); s != gestrichelt.end())
            laenge_px *= s->second;
        if (!(laenge_px >= 1))
            continue;  // a shape whose length its attributes do not give
        if (const double breite = gezeigte_tinte_px(gezeigt.get(), "#" + id, eins, ganz_eins) / laenge_px;
            breite < linie_sichtbar_px) {
            char text[200];
            std::snprintf(
                text, sizeof text,
                " is too faint to be seen at scale 1: its ink there amounts to a line of %.2f px in "
                "black, less than %.2f px",
                breite, linie_sichtbar_px);
            fehler += ort + text;
        }
    }
    return fehler;
}
