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

#include "tools/piclib/zeichnung_lesen.h"

namespace {

struct Beschriftung {
    Tag oeffnend;
    std::size_t ende = 0;  // one past its closing tag
    std::string tex, nennt;
    bool hat_nennt = false;
};

struct Element {
    Tag oeffnend;
    std::string id;
    bool flaeche = false;
    bool punkt = false;  // a dot or a corner's marker
};

// The largest circle that still marks a point rather than draws a circle.
constexpr double punkt_radius = 2.0;

struct Gelesen {
    std::vector<Beschriftung> beschriftungen;
    std::map<std::string, Element> elemente;  // every shape with an id, by id
    std::string fehler;
};

bool ist_form(const std::string& name) {
    static const std::set<std::string> formen{"circle", "line", "polyline", "polygon", "path", "rect"};
    return formen.count(name) != 0;
}

// The labels, and the ids outside the labels (MathJax's glyphs inside a label are not the drawing's).
Gelesen lies(const std::string& svg) {
    Gelesen g;
    std::set<std::string> ids;
    int in_beschriftung = 0;  // depth of open tags inside a label, 0 outside
    for (const Tag& t : tags(svg)) {
        if (in_beschriftung > 0) {
            if (!t.schliessend)
                in_beschriftung += t.selbst ? 0 : 1;
            else if (--in_beschriftung == 0)
                g.beschriftungen.back().ende = t.ende;
            continue;
        }
        if (t.schliessend)
            continue;
        const std::string id = attribut(svg, t, "id");
        const bool doppelt = hat_attribut(svg, t, "id") && !ids.insert(id).second;
        if (doppelt)
            g.fehler += "\n  id \"" + id + "\" stands twice";
        if (t.name == "g" && hat_attribut(svg, t, "data-tex")) {
            g.beschriftungen.push_back({t, t.ende, lesbar(attribut(svg, t, "data-tex")),
                                        attribut(svg, t, "data-nennt"), hat_attribut(svg, t, "data-nennt")});
            if (!t.selbst)
                in_beschriftung = 1;
        } else if (!id.empty() && !doppelt && ist_form(t.name)) {
            g.elemente[id] = {t, id, attribut(svg, t, "data-flaeche") == "1",
                              t.name == "circle" && std::atof(attribut(svg, t, "r").c_str()) <= punkt_radius};
        }
    }
    return g;
}

std::string ohne_attribut(std::string text, const std::string& name) {
    const std::string muster = " " + name + "=\"";
    const std::size_t a = text.find(muster);
    if (a != std::string::npos)
        text.erase(a, text.find('"', a + muster.size()) + 1 - a);
    return text;
}

// svg without its labels, with each named element drawn in black even where it is hidden, and with an
// area filled when `flaechen_fuellen`. Without the labels' glyphs librsvg draws each element far
// quicker.
std::string messbar(const std::string& svg, const Gelesen& g, const std::vector<const Element*>& elemente,
                    bool flaechen_fuellen) {
    struct Aenderung {
        std::size_t anfang, ende;
        const Element* e;  // null: a label, left out
    };
    std::vector<Aenderung> liste;
    for (const Element* e : elemente) liste.push_back({e->oeffnend.anfang, e->oeffnend.ende, e});
    for (const Beschriftung& b : g.beschriftungen) liste.push_back({b.oeffnend.anfang, b.ende, nullptr});
    std::sort(liste.begin(), liste.end(),
              [](const Aenderung& a, const Aenderung& b) { return a.anfang < b.anfang; });
    std::string aus;
    std::size_t bis = 0;
    for (const Aenderung& a : liste) {
        aus.append(svg, bis, a.anfang - bis);
        bis = a.ende;
        if (!a.e)
            continue;
        const Element* e = a.e;
        std::string text(text_von(svg, e->oeffnend));
        std::string neu = " visibility=\"visible\"";
        text = ohne_attribut(text, "visibility");
        if (const std::string strich = attribut(svg, e->oeffnend, "stroke");
            !strich.empty() && strich != "none") {
            text = ohne_attribut(text, "stroke");
            neu += " stroke=\"#000\"";
        }
        if (flaechen_fuellen && e->flaeche) {
            text = ohne_attribut(text, "fill");
            neu += " fill=\"#000\"";
        }
        const std::size_t nach_name = 1 + e->oeffnend.name.size();
        aus += text.substr(0, nach_name) + neu + text.substr(nach_name);
    }
    aus.append(svg, bis, std::string::npos);
    return aus;
}

struct Punkt {
    int x, y;
};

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
    BildRahmen rahmen = raster.als_bild_rahmen();
    rahmen.x -= x0;
    rahmen.y -= y0;
    const GrauBild bild = zeichne_dokument(dokument, x1 - x0 + 1, y1 - y0 + 1, rahmen, "#" + id);
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            if (bild.at(x, y) <= tinte_ab)
                tinte.push_back({x0 + x, y0 + y});
    return tinte;
}

// The distance from the box to the nearest ink pixel, in bitmap pixels.
double abstand(const std::vector<Punkt>& tinte, const Kasten& k) {
    double naechster = std::numeric_limits<double>::infinity();
    for (const Punkt& p : tinte) {
        const int dx = std::max({k.links - p.x, 0, p.x - k.rechts});
        const int dy = std::max({k.oben - p.y, 0, p.y - k.unten});
        naechster = std::min(naechster, std::hypot(double(dx), double(dy)));
        if (naechster == 0)
            break;
    }
    return naechster / feinheit;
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

std::string px(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f px", wert);
    return text;
}

}  // namespace

double pruefe_benennungen(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen) {
    Gelesen g = lies(svg);
    std::string& fehler = g.fehler;
    std::vector<const Element*> benannt;
    for (const Beschriftung& b : g.beschriftungen) {
        const std::string ort = "label \"" + b.tex + "\"";
        if (!b.hat_nennt) {
            fehler += "\n  " + ort + " has no data-nennt";
            continue;
        }
        const auto e = g.elemente.find(b.nennt);
        if (e == g.elemente.end())
            fehler += "\n  " + ort + " names \"" + b.nennt +
                      "\", which is no circle, line, polyline, polygon, path or rect of the drawing";
        else if (std::find(benannt.begin(), benannt.end(), &e->second) == benannt.end())
            benannt.push_back(&e->second);
    }
    if (!fehler.empty())
        throw std::runtime_error("label naming:" + fehler);
    if (g.beschriftungen.empty())
        return 0;

    const FeinesRaster raster = raster_fuer(groesse, grenzen);
    const std::string gezeichnet = messbar(svg, g, benannt, false);
    const std::string gefuellt = messbar(svg, g, benannt, true);
    // An area counts with its region for its own labels, with its outline for the others: the labels of
    // its edges and heights stand inside it.
    const RsvgDokument gezeichnet_dokument = lies_dokument(gezeichnet);
    const RsvgDokument gefuellt_dokument = lies_dokument(gefuellt);
    std::map<std::string, std::vector<Punkt>> als_nachbar, als_eigenes;
    for (const Element* e : benannt) {
        als_nachbar[e->id] = tinte_von(gezeichnet_dokument.get(), e->id, raster);
        als_eigenes[e->id] =
            e->flaeche ? tinte_von(gefuellt_dokument.get(), e->id, raster) : als_nachbar[e->id];
        if (als_eigenes[e->id].empty())
            fehler += "\n  element \"" + e->id + "\" draws nothing";
    }

    std::vector<Tag> oeffnend;
    std::vector<std::string> ids;
    for (const Beschriftung& b : g.beschriftungen) {
        oeffnend.push_back(b.oeffnend);
        ids.push_back(attribut(svg, b.oeffnend, "id"));
    }
    const RsvgDokument dokument = lies_dokument(mit_beschriftungs_ids(svg, oeffnend, ids, false));
    double weitester = 0;
    for (std::size_t i = 0; i < g.beschriftungen.size(); ++i) {
        const Beschriftung& b = g.beschriftungen[i];
        const Kasten k = glyphen_kasten(dokument.get(), "#" + ids[i], raster.rahmen, raster.f);
        if (k.leer() || als_eigenes[b.nennt].empty())
            continue;  // the label check names a label that draws nothing
        const double eigen = abstand(als_eigenes[b.nennt], k);
        weitester = std::max(weitester, eigen);
        const std::string ort = "label \"" + b.tex + "\" (glyph box " + als_pixel(k) + ") names \"" +
                                b.nennt + "\" at " + px(eigen);
        if (eigen > benennung_hoechstens_px)
            fehler += "\n  " + ort + ", farther than " + px(benennung_hoechstens_px);
        for (const Element* e : benannt) {
            if (e->id == b.nennt)
                continue;
            const double d = abstand(als_nachbar[e->id], k);
            if (d >= eigen - benennung_toleranz_px)
                continue;
            const bool ist_punkt = g.elemente.at(b.nennt).punkt;
            if ((ist_punkt || d >= eigen - benennung_toleranz_treffend_px) &&
                treffen(als_eigenes[b.nennt], als_nachbar[e->id]))
                continue;
            fehler += "\n  " + ort + ", but \"" + e->id + "\" is nearer at " + px(d);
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
