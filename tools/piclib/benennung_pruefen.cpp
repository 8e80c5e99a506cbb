#include "tools/piclib/benennung_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "tools/piclib/benennungen_lesen.h"
#include "tools/piclib/lage_pruefen.h"
#include "tools/piclib/tinte.h"
#include "tools/piclib/zeichnung_lesen.h"

namespace {

// A shape as the measurement draws it: under its own id or, without one, under "nmrl_form_N".
struct Gemessen {
    const Element* e;
    std::string id;
    bool benannt;  // named by a label: drawn even where it is hidden
};

// svg without its labels, with each shape of `formen` drawn in black (a named one even where it is
// hidden) under its measuring id, and with an area filled when `flaechen_fuellen`. Without the labels'
// glyphs librsvg draws each element far quicker.
std::string messbar(const std::string& svg, const Benennungen& g, const std::vector<Gemessen>& formen,
                    bool flaechen_fuellen) {
    struct Aenderung {
        std::size_t anfang, ende;
        const Gemessen* form;  // null: a label, left out
    };
    std::vector<Aenderung> liste;
    for (const Gemessen& f : formen) liste.push_back({f.e->oeffnend.anfang, f.e->oeffnend.ende, &f});
    for (const Beschriftung& b : g.beschriftungen) liste.push_back({b.oeffnend.anfang, b.ende, nullptr});
    std::sort(liste.begin(), liste.end(),
              [](const Aenderung& a, const Aenderung& b) { return a.anfang < b.anfang; });
    std::string aus;
    std::size_t bis = 0;
    // Black and visible by rules above any of the drawing's own style sheets and style attributes, which
    // would outweigh attributes written into the tag.
    std::string vorrang;
    const int ueberwiegend = ueberwiegende_ids(svg);
    for (const Aenderung& a : liste) {
        aus.append(svg, bis, a.anfang - bis);
        bis = a.ende;
        if (!a.form)
            continue;
        const Element* e = a.form->e;
        const std::string text(text_von(svg, e->oeffnend));
        const std::size_t nach_name = e->oeffnend.name_ende - e->oeffnend.anfang;
        aus += text.substr(0, nach_name) + (e->id.empty() ? " id=\"" + a.form->id + "\"" : "") +
               text.substr(nach_name);
        const std::string wahl = id_waehler(a.form->id, ueberwiegend);
        if (a.form->benannt)
            vorrang += wahl + "{visibility:visible!important}";
        if (const std::string strich = attribut(svg, e->oeffnend, "stroke");
            !strich.empty() && strich != "none")
            vorrang += wahl + "{stroke:#000!important}";
        if (flaechen_fuellen && e->art == ElementArt::flaeche)
            vorrang += wahl + "{fill:#000!important}";
    }
    aus.append(svg, bis, std::string::npos);
    return vorrang.empty() ? aus : mit_stil(aus, vorrang);
}

// The ink of element `id`, drawn alone in the fine raster: only over its own box, which is far quicker
// than the whole raster for each element.
std::vector<Punkt> tinte_von(RsvgHandle* dokument, const std::string& id, const FeinesRaster& raster) {
    const Kasten k = glyphen_kasten(dokument, "#" + id, raster.rahmen, raster.f);
    std::vector<Punkt> tinte;
    if (k.leer())
        return tinte;
    const int x0 = std::max(k.links - 2, 0), y0 = std::max(k.oben - 2, 0);
    const int x1 = std::min(k.rechts + 2, raster.breite - 1), y1 = std::min(k.unten + 2, raster.hoehe - 1);
    if (x1 < x0 || y1 < y0)
        return tinte;
    const GrauBild bild = zeichne_ausschnitt(dokument, "#" + id, raster, x0, y0, x1, y1);
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            if (bild.at(x, y) <= tinte_ab)
                tinte.push_back({x0 + x, y0 + y});
    return tinte;
}

// Whether the two inks come within one bitmap pixel of each other.
bool treffen(const std::vector<Punkt>& a, const std::vector<Punkt>& b) {
    if (a.empty() || b.empty())
        return false;
    int x0 = a[0].x, x1 = a[0].x, y0 = a[0].y, y1 = a[0].y;
    for (const Punkt& p : a) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int breite = x1 - x0 + 1;
    std::vector<bool> bei_a(std::size_t(breite) * std::size_t(y1 - y0 + 1));
    for (const Punkt& p : a)
        bei_a[std::size_t(p.y - y0) * std::size_t(breite) + std::size_t(p.x - x0)] = true;
    for (const Punkt& p : b)
        for (int y = std::max(p.y - feinheit, y0); y <= std::min(p.y + feinheit, y1); ++y)
            for (int x = std::max(p.x - feinheit, x0); x <= std::min(p.x + feinheit, x1); ++x)
                if (bei_a[std::size_t(y - y0) * std::size_t(breite) + std::size_t(x - x0)])
                    return true;
    return false;
}

// A shape's tag for a message, cut where it grows long.
std::string kurz(std::string_view tag) {
    constexpr std::size_t hoechstens = 90;
    return tag.size() <= hoechstens ? std::string(tag) : std::string(tag.substr(0, hoechstens)) + "...";
}

std::string px(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f px", wert);
    return text;
}

}  // namespace

double pruefe_benennungen(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen) {
    const Benennungen g = lies_benennungen(svg);
    std::string fehler = g.fehler;
    std::set<std::string> benannt;
    for (const Beschriftung& b : g.beschriftungen) {
        const std::string ort = "label \"" + b.tex + "\"";
        if (!b.hat_nennt)
            fehler += "\n  " + ort + " has no data-nennt";
        else if (g.elemente.count(b.nennt) == 0)
            fehler += "\n  " + ort + " names \"" + b.nennt +
                      "\", which is no circle, line, polyline, polygon, path or rect of the drawing";
        else {
            benannt.insert(b.nennt);
            const Element& e = g.elemente.at(b.nennt);
            if (e.flaeche_offen)
                fehler += "\n  " + ort + " names \"" + b.nennt + "\", a <" + e.oeffnend.name +
                          "> with data-flaeche=\"1\": a face is a closed shape (a polygon, rect, circle or a "
                          "path closed by z)";
        }
    }
    if (!fehler.empty())
        throw std::runtime_error("label naming:" + fehler);
    if (g.beschriftungen.empty())
        return 0;

    // Every drawn shape competes for nearness: the named ones, those with an id that no label names,
    // and those without an id. A hidden shape counts only where a label names it.
    std::vector<Gemessen> formen;
    for (const auto& [id, e] : g.elemente) {
        const bool genannt = benannt.count(id) != 0;
        if (genannt || attribut(svg, e.oeffnend, "visibility") != "hidden")
            formen.push_back({&e, id, genannt});
    }
    for (std::size_t i = 0; i < g.unbenannt.size(); ++i)
        formen.push_back({&g.unbenannt[i], "nmrl_form_" + std::to_string(i), false});

    const FeinesRaster raster = raster_fuer(groesse, grenzen);
    // An area counts with its region for its own labels, with its outline for the others: the labels of
    // its edges and heights stand inside it.
    const RsvgDokument gezeichnet = lies_dokument(messbar(svg, g, formen, false));
    const RsvgDokument gefuellt = lies_dokument(messbar(svg, g, formen, true));
    std::map<std::string, Tinte> als_nachbar, als_eigenes;
    for (const Gemessen& f : formen) {
        als_nachbar[f.id] = tinte_von(gezeichnet.get(), f.id, raster);
        if (!f.benannt)
            continue;
        als_eigenes[f.id] =
            f.e->art == ElementArt::flaeche ? tinte_von(gefuellt.get(), f.id, raster) : als_nachbar[f.id];
        if (als_eigenes[f.id].empty())
            fehler += "\n  element \"" + f.id + "\" draws nothing";
    }

    std::vector<Tag> oeffnend;
    std::vector<std::string> ids;
    for (const Beschriftung& b : g.beschriftungen) {
        oeffnend.push_back(b.oeffnend);
        ids.push_back(attribut(svg, b.oeffnend, "id"));
    }
    const RsvgDokument dokument = lies_dokument(mit_beschriftungs_ids(svg, oeffnend, ids, false));
    std::vector<std::string> ohne_ids = ids;
    const GrauBild linien = zeichne_svg(mit_beschriftungs_ids(svg, oeffnend, ohne_ids, true), raster.breite,
                                        raster.hoehe, raster.als_bild_rahmen());
    const Lage lage{svg, g, raster, als_nachbar, linien};
    std::map<std::string, std::string> benannt_von;
    for (const Beschriftung& b : g.beschriftungen) benannt_von.emplace(b.nennt, b.tex);
    fehler += pruefe_lage(lage, benannt_von);
    double weitester = 0;
    for (std::size_t i = 0; i < g.beschriftungen.size(); ++i) {
        const Beschriftung& b = g.beschriftungen[i];
        const Kasten k = glyphen_kasten(dokument.get(), "#" + ids[i], raster.rahmen, raster.f);
        const std::vector<Punkt>& eigenes = als_eigenes[b.nennt];
        if (k.leer() || eigenes.empty())
            continue;  // the label check names a label that draws nothing
        const double eigen = abstand(eigenes, k);
        weitester = std::max(weitester, eigen);
        const std::string ort = "label \"" + b.tex + "\" (glyph box " + als_pixel(k) + ") names \"" +
                                b.nennt + "\" at " + px(eigen);
        if (eigen > benennung_hoechstens_px)
            fehler += "\n  " + ort + ", farther than " + px(benennung_hoechstens_px);
        const Element& element = g.elemente.at(b.nennt);
        if (element.art == ElementArt::bogen)
            if (const std::string warum = ausserhalb_des_winkels(lage, element, k); !warum.empty())
                fehler += "\n  label \"" + b.tex + "\" (glyph box " + als_pixel(k) + ") names \"" + b.nennt +
                          "\", an arc, but " + warum;
        const bool ist_punkt = element.art == ElementArt::punkt;
        for (const Gemessen& f : formen) {
            if (f.id == b.nennt)
                continue;
            const std::vector<Punkt>& tinte = als_nachbar[f.id];
            const double d = abstand(tinte, k);
            if (d >= eigen - benennung_toleranz_px)
                continue;
            if ((ist_punkt || d >= eigen - benennung_toleranz_treffend_px) && treffen(eigenes, tinte))
                continue;
            const std::string wer =
                f.e->id.empty() ? "an unnamed " + kurz(text_von(svg, f.e->oeffnend)) : "\"" + f.id + "\"";
            fehler += "\n  " + ort + ", but " + wer + " is nearer at " + px(d);
        }
    }
    if (!fehler.empty())
        throw std::runtime_error("label naming:" + fehler);
    return weitester;
}

void pruefe_und_melde_benennungen(const std::string& schluessel, const std::string& svg, BildGroesse groesse,
                                  const GroessenGrenzen& grenzen) {
    const double weitester = pruefe_benennungen(svg, groesse, grenzen);
    std::printf("piclib: %s: labels at most %.2f px from what they name\n", schluessel.c_str(), weitester);
}
