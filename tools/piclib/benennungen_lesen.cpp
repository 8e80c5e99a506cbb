#include "tools/piclib/benennungen_lesen.h"

#include <cctype>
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

// A path of moves and elliptical arcs only, not closed: an angle's arc (or an arc of a curve).
bool ist_bogen(const std::string& d) {
    bool bogen = false;
    for (char c : d) {
        if (!std::isalpha(static_cast<unsigned char>(c)) || c == 'e' || c == 'E')
            continue;  // numbers, separators and exponents
        if (c == 'A' || c == 'a')
            bogen = true;
        else if (c != 'M' && c != 'm')
            return false;
    }
    return bogen;
}

ElementArt art_von(const std::string& svg, const Tag& t) {
    if (attribut(svg, t, "data-flaeche") == "1")
        return ElementArt::flaeche;
    if (t.name == "circle" && std::atof(attribut(svg, t, "r").c_str()) <= punkt_radius)
        return ElementArt::punkt;
    if (t.name == "path" && ist_bogen(attribut(svg, t, "d")))
        return ElementArt::bogen;
    return ElementArt::linie;
}

}  // namespace

Benennungen lies_benennungen(const std::string& svg) {
    Benennungen g;
    std::set<std::string> ids;
    int in_beschriftung = 0;  // depth of open tags inside a label, 0 outside
    int im_vorrat = 0;        // the same inside <defs> and its kin
    for (const Tag& t : tags(svg)) {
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
            g.beschriftungen.push_back({t, t.ende, lesbar(attribut(svg, t, "data-tex")),
                                        attribut(svg, t, "data-nennt"), hat_attribut(svg, t, "data-nennt")});
            if (!t.selbst)
                in_beschriftung = 1;
        } else if (!id.empty() && ist_form(t.name)) {
            if (!doppelt)
                g.elemente[id] = {t, id, art_von(svg, t)};
        } else if (id.empty() && zeichnet(t.name) && attribut(svg, t, "visibility") != "hidden") {
            g.unbenannt.push_back({t, {}, art_von(svg, t)});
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
