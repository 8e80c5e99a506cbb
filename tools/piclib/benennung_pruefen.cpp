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

struct beschriftung {
    tag oeffnend;
    std::string tex, nennt;
    bool hat_nennt = false;
};

struct element {
    tag oeffnend;
    std::string id;
    bool flaeche = false;
    bool punkt = false;  // a dot or a corner's marker
};

// The largest circle that still marks a point rather than draws a circle.
constexpr double punkt_radius = 2.0;

struct gelesen {
    std::vector<beschriftung> beschriftungen;
    std::map<std::string, element> elemente;  // every shape with an id, by id
    std::string fehler;
};

bool ist_form(const std::string& name) {
    static const std::set<std::string> formen{"circle", "line", "polyline", "polygon", "path", "rect"};
    return formen.count(name) != 0;
}

// The labels, and the ids outside the labels (MathJax's glyphs inside a label are not the drawing's).
gelesen lies(const std::string& svg) {
    gelesen g;
    std::set<std::string> ids;
    int in_beschriftung = 0;  // depth of open tags inside a label, 0 outside
    for (const tag& t : tags(svg)) {
        if (in_beschriftung > 0) {
            if (t.schliessend)
                --in_beschriftung;
            else if (!t.selbst)
                ++in_beschriftung;
            continue;
        }
        if (t.schliessend)
            continue;
        const std::string id = attribut(svg, t, "id");
        const bool doppelt = hat_attribut(svg, t, "id") && !ids.insert(id).second;
        if (doppelt)
            g.fehler += "\n  id \"" + id + "\" stands twice";
        if (t.name == "g" && hat_attribut(svg, t, "data-tex")) {
            g.beschriftungen.push_back({t, lesbar(attribut(svg, t, "data-tex")),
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

// svg with each named element drawn in black even where it is hidden, and with an area filled when
// `flaechen_fuellen`.
std::string messbar(const std::string& svg, const std::vector<const element*>& elemente,
                    bool flaechen_fuellen) {
    std::vector<const element*> nach_ort = elemente;
    std::sort(nach_ort.begin(), nach_ort.end(),
              [](const element* a, const element* b) { return a->oeffnend.anfang < b->oeffnend.anfang; });
    std::string aus;
    std::size_t bis = 0;
    for (const element* e : nach_ort) {
        aus.append(svg, bis, e->oeffnend.anfang - bis);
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
        bis = e->oeffnend.ende;
    }
    aus.append(svg, bis, std::string::npos);
    return aus;
}

struct punkt {
    int x, y;
};

std::vector<punkt> tinte_von(const std::string& svg, const std::string& id, const feines_raster& raster) {
    const grau_bild bild = zeichne_svg(svg, raster.breite, raster.hoehe, raster.als_bild_rahmen(), "#" + id);
    std::vector<punkt> tinte;
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            if (bild.at(x, y) <= tinte_ab)
                tinte.push_back({x, y});
    return tinte;
}

// The distance from the box to the nearest ink pixel, in bitmap pixels.
double abstand(const std::vector<punkt>& tinte, const kasten& k) {
    double naechster = std::numeric_limits<double>::infinity();
    for (const punkt& p : tinte) {
        const int dx = std::max({k.links - p.x, 0, p.x - k.rechts});
        const int dy = std::max({k.oben - p.y, 0, p.y - k.unten});
        naechster = std::min(naechster, std::hypot(double(dx), double(dy)));
        if (naechster == 0)
            break;
    }
    return naechster / feinheit;
}

// Whether the two inks come within one bitmap pixel of each other.
bool treffen(const std::vector<punkt>& a, const std::vector<punkt>& b, const feines_raster& raster) {
    std::vector<bool> bei_a(std::size_t(raster.breite) * std::size_t(raster.hoehe));
    for (const punkt& p : a) bei_a[std::size_t(p.y) * std::size_t(raster.breite) + std::size_t(p.x)] = true;
    for (const punkt& p : b)
        for (int y = std::max(p.y - feinheit, 0); y <= std::min(p.y + feinheit, raster.hoehe - 1); ++y)
            for (int x = std::max(p.x - feinheit, 0); x <= std::min(p.x + feinheit, raster.breite - 1); ++x)
                if (bei_a[std::size_t(y) * std::size_t(raster.breite) + std::size_t(x)])
                    return true;
    return false;
}

std::string px(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f px", wert);
    return text;
}

}  // namespace

double pruefe_benennungen(const std::string& svg, bild_groesse groesse, const groessen_grenzen& grenzen) {
    gelesen g = lies(svg);
    std::string& fehler = g.fehler;
    std::vector<const element*> benannt;
    for (const beschriftung& b : g.beschriftungen) {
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

    const feines_raster raster = raster_fuer(groesse, grenzen);
    const std::string gezeichnet = messbar(svg, benannt, false);
    const std::string gefuellt = messbar(svg, benannt, true);
    // An area counts with its region for its own labels, with its outline for the others: the labels of
    // its edges and heights stand inside it.
    std::map<std::string, std::vector<punkt>> als_nachbar, als_eigenes;
    for (const element* e : benannt) {
        als_nachbar[e->id] = tinte_von(gezeichnet, e->id, raster);
        als_eigenes[e->id] = e->flaeche ? tinte_von(gefuellt, e->id, raster) : als_nachbar[e->id];
        if (als_eigenes[e->id].empty())
            fehler += "\n  element \"" + e->id + "\" draws nothing";
    }

    std::vector<tag> oeffnend;
    std::vector<std::string> ids;
    for (const beschriftung& b : g.beschriftungen) {
        oeffnend.push_back(b.oeffnend);
        ids.push_back(attribut(svg, b.oeffnend, "id"));
    }
    const rsvg_dokument dokument = lies_dokument(mit_beschriftungs_ids(svg, oeffnend, ids, false));
    double weitester = 0;
    for (std::size_t i = 0; i < g.beschriftungen.size(); ++i) {
        const beschriftung& b = g.beschriftungen[i];
        const kasten k = glyphen_kasten(dokument.get(), "#" + ids[i], raster.rahmen, raster.f);
        if (k.leer() || als_eigenes[b.nennt].empty())
            continue;  // the label check names a label that draws nothing
        const double eigen = abstand(als_eigenes[b.nennt], k);
        weitester = std::max(weitester, eigen);
        const std::string ort = "label \"" + b.tex + "\" (glyph box " + als_pixel(k) + ") names \"" +
                                b.nennt + "\" at " + px(eigen);
        if (eigen > benennung_hoechstens_px)
            fehler += "\n  " + ort + ", farther than " + px(benennung_hoechstens_px);
        for (const element* e : benannt) {
            if (e->id == b.nennt)
                continue;
            const double d = abstand(als_nachbar[e->id], k);
            if (d >= eigen - benennung_toleranz_px)
                continue;
            const bool ist_punkt = g.elemente.at(b.nennt).punkt;
            if ((ist_punkt || d >= eigen - benennung_toleranz_treffend_px) &&
                treffen(als_eigenes[b.nennt], als_nachbar[e->id], raster))
                continue;
            fehler += "\n  " + ort + ", but \"" + e->id + "\" is nearer at " + px(d);
        }
    }
    if (!fehler.empty())
        throw std::runtime_error("label naming:" + fehler);
    return weitester;
}

void pruefe_und_melde_benennungen(const std::string& schluessel, const std::string& svg, bild_groesse groesse,
                                  const groessen_grenzen& grenzen, bool ausgenommen) {
    if (!ausgenommen) {
        const double weitester = pruefe_benennungen(svg, groesse, grenzen);
        std::printf("piclib: %s: labels at most %.2f px from what they name\n", schluessel.c_str(),
                    weitester);
        return;
    }
    try {
        pruefe_benennungen(svg, groesse, grenzen);
    } catch (const std::runtime_error&) {
        std::printf("piclib: %s: label naming exempt\n", schluessel.c_str());
        return;
    }
    throw std::runtime_error("passes the label naming check: take it off piclib/ohne_benennung.txt");
}
