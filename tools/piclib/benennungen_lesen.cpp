#include "tools/piclib/benennungen_lesen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// The largest circle that still marks a point rather than draws a circle.
constexpr double punkt_radius = 2.0;

bool ist_form(const std::string& name) {
    static const std::set<std::string> formen{"circle", "line", "polyline", "polygon", "path", "rect"};
    return formen.count(name) != 0;
}

// Shapes that draw ink without naming anything: an ellipse cannot carry a name, but it is drawn.
bool zeichnet(const std::string& name) {
    return ist_form(name) || name == "ellipse";
}

bool ist_vorrat(const std::string& name) {
    static const std::set<std::string> vorrat{"defs", "marker", "pattern", "mask", "clipPath", "symbol"};
    return vorrat.count(name) != 0;
}

std::string zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

// Why a path of moves and arcs does not read as an arc at the drawing's size; empty where it does.
std::string kein_bogen(const Pfad& p, double massstab) {
    for (const BogenStueck& b : p.boegen) {
        if (b.gerade)
            return "its arc from " + zahl(b.x0) + "," + zahl(b.y0) + " has a radius of 0 and is straight";
        if (b.wolbung * massstab < bogen_woelbung_px)
            return "its arc of radius " + zahl(std::max(b.rx, b.ry)) + " bulges " +
                   zahl(b.wolbung * massstab) + " px from its chord, less than " + zahl(bogen_woelbung_px) +
                   " px, and reads as straight";
    }
    return {};
}

// The shapes that enclose a region: a polygon, a rect, a circle, a path whose every part is closed.
bool ist_geschlossen(const Element& e) {
    return e.oeffnend.name == "polygon" || e.oeffnend.name == "rect" || e.oeffnend.name == "circle" ||
           (e.oeffnend.name == "path" && e.pfad.geschlossen);
}

Element element_von(const std::string& svg, const Tag& t, const std::string& id, double massstab) {
    Element e;
    e.oeffnend = t;
    e.id = id;
    if (t.name == "path")
        e.pfad = lies_pfad(attribut(svg, t, "d"));
    if (attribut(svg, t, "data-flaeche") == "1") {
        if (ist_geschlossen(e)) {
            e.art = ElementArt::flaeche;
            return e;
        }
        e.flaeche_offen = true;
    }
    if (t.name == "circle" && std::atof(attribut(svg, t, "r").c_str()) <= punkt_radius)
        e.art = ElementArt::punkt;
    else if (t.name == "path" && e.pfad.nur_boegen && !e.pfad.geschlossen) {
        e.kein_bogen = kein_bogen(e.pfad, massstab);
        if (e.kein_bogen.empty())
            e.art = ElementArt::bogen;
    }
    return e;
}

// Pixels of the drawing's own size per user unit (its width over its viewBox's), and the viewBox's
// origin.
void ansicht_von(const std::string& svg, const Tag& wurzel, Benennungen& g) {
    double x, y, breite;
    const double aussen = std::atof(attribut(svg, wurzel, "width").c_str());
    if (std::sscanf(attribut(svg, wurzel, "viewBox").c_str(), "%lf %lf %lf", &x, &y, &breite) == 3 &&
        breite > 0 && aussen > 0) {
        g.massstab = aussen / breite;
        g.ursprung_x = x;
        g.ursprung_y = y;
    }
}

}  // namespace

Benennungen lies_benennungen(const std::string& svg) {
    Benennungen g;
    std::set<std::string> ids;
    int in_beschriftung = 0;  // depth of open tags inside a label, 0 outside
    int im_vorrat = 0;        // the same inside <defs> and its kin
    bool wurzel = true;
    for (const Tag& t : tags(svg)) {
        if (wurzel && t.name == "svg") {
            ansicht_von(svg, t, g);
            wurzel = false;
        }
        if (in_beschriftung > 0) {
            if (!t.schliessend)
                in_beschriftung += t.selbst ? 0 : 1;
            else if (--in_beschriftung == 0)
                g.beschriftungen.back().ende = t.ende;
            continue;
        }
        if (im_vorrat > 0) {
            if (!t.schliessend)
                im_vorrat += t.selbst ? 0 : 1;
            else
                --im_vorrat;
            continue;
        }
        if (t.schliessend)
            continue;
        if (ist_vorrat(t.name)) {
            im_vorrat = t.selbst ? 0 : 1;
            continue;
        }
        const std::string id = attribut(svg, t, "id");
        const bool doppelt = hat_attribut(svg, t, "id") && !ids.insert(id).second;
        if (doppelt)
            g.fehler += "\n  id \"" + id + "\" stands twice";
        if (t.name == "g" && hat_attribut(svg, t, "data-tex")) {
            g.beschriftungen.push_back({t, t.ende, attribut(svg, t, "data-tex"),
                                        attribut(svg, t, "data-nennt"), hat_attribut(svg, t, "data-nennt")});
            if (!t.selbst)
                in_beschriftung = 1;
        } else if (!id.empty() && ist_form(t.name)) {
            if (!doppelt)
                g.elemente[id] = element_von(svg, t, id, g.massstab);
        } else if (id.empty() && zeichnet(t.name) && attribut(svg, t, "visibility") != "hidden") {
            g.unbenannt.push_back(element_von(svg, t, {}, g.massstab));
        }
    }
    return g;
}

const char* art_name(ElementArt art) {
    switch (art) {
        case ElementArt::punkt:
            return "a point";
        case ElementArt::flaeche:
            return "a face";
        case ElementArt::bogen:
            return "an arc";
        case ElementArt::linie:
            break;
    }
    return "a line";
}

std::string art_beschreibung(const Element& e) {
    std::string text = art_name(e.art);
    if (!e.kein_bogen.empty())
        text += " (a path of arcs, but " + e.kein_bogen + ")";
    return text;
}
