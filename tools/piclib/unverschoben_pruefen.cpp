#include "tools/piclib/unverschoben_pruefen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

#include "tools/piclib/css_regeln.h"
#include "tools/piclib/formen.h"
#include "tools/piclib/zeichnung_lesen.h"

namespace {

// The CSS properties that give a shape its geometry: librsvg draws the shape where they put it, whatever
// its attributes say.
bool ist_geometrie(const std::string& name) {
    static const std::set<std::string> namen{"cx", "cy", "r", "rx", "ry", "x", "y", "width", "height", "d"};
    return namen.count(name) != 0;
}

// The first geometry property that the declarations `text` set (a style attribute's, or a rule
// block's), or empty; read as CSS reads a property's name, in any case and with its escapes.
std::string geometrie_in(std::string_view text) {
    for (const Deklaration& d : lies_deklarationen(text))
        if (ist_geometrie(d.eigenschaft))
            return d.eigenschaft;
    return {};
}

// The same for a style sheet: the declarations in its rule blocks.
std::string geometrie_im_stil(std::string_view css) {
    for (std::size_t auf = css.find('{'); auf != std::string_view::npos; auf = css.find('{', auf + 1)) {
        const std::size_t zu = std::min(css.find('}', auf), css.size());
        if (std::string name = geometrie_in(css.substr(auf + 1, zu - auf - 1)); !name.empty())
            return name;
    }
    return {};
}

bool verschiebt(const std::string& svg, const Tag& t) {
    return hat_attribut(svg, t, "transform") ||
           attribut(svg, t, "style").find("transform") != std::string::npos;
}

// Why the root's viewBox does not map user units onto the drawing at one scale from its top left
// corner, or empty: the checks read a unit as `width` over the viewBox's width in both directions.
std::string wurzel_verzerrt(const std::string& svg, const Tag& wurzel) {
    double x, y, breite, hoehe;
    if (std::sscanf(attribut(svg, wurzel, "viewBox").c_str(), "%lf %lf %lf %lf", &x, &y, &breite, &hoehe) !=
            4 ||
        !(breite > 0 && hoehe > 0))
        return {};
    const double aussen_breite = std::atof(attribut(svg, wurzel, "width").c_str());
    const double aussen_hoehe = std::atof(attribut(svg, wurzel, "height").c_str());
    if (!(aussen_breite > 0 && aussen_hoehe > 0))
        return {};
    const double sx = aussen_breite / breite, sy = aussen_hoehe / hoehe;
    if (std::abs(sx - sy) <= 1e-3 * std::max(sx, sy))
        return {};
    char text[96];
    std::snprintf(text, sizeof text, "%.3f across and %.3f down", sx, sy);
    return attribut(svg, wurzel, "preserveAspectRatio").rfind("none", 0) == 0
               ? std::string("stretches its viewBox to width and height by ") + text +
                     " (preserveAspectRatio=\"none\"): an angle is drawn otherwise than its coordinates give "
                     "it"
               : std::string("has a viewBox of other proportions than width and height (") + text +
                     "): it draws at the smaller scale, moved to fit, not where the coordinates put a shape";
}

}  // namespace

std::string pruefe_unverschoben(const std::string& svg) {
    static const std::set<std::string> formen{"line",   "polyline", "polygon", "rect",
                                              "circle", "ellipse",  "path"};
    struct Offen {
        Tag t;
        bool beschriftung = false, haelt_form = false;
    };
    std::vector<Offen> stapel;
    std::string fehler;
    const auto melde = [&](const Tag& t, const std::string& was) {
        fehler += "\n  " + form_name(svg, t) + " " + was +
                  ": the checks read a shape where its coordinates put it; write them as drawn";
    };
    const auto pruefe = [&](const Offen& o) {
        if (!o.haelt_form)
            return;
        if (verschiebt(svg, o.t))
            melde(o.t, "moves the shapes it holds by a transform");
        if (o.t.name == "svg" && &o != &stapel.front())
            melde(o.t, "is a viewport of its own inside the drawing");
    };
    for (const Tag& t : tags(svg)) {
        if (t.name == "svg" && !t.schliessend && stapel.empty())
            if (const std::string warum = wurzel_verzerrt(svg, t); !warum.empty())
                melde(t, warum);
        if (t.schliessend) {
            if (!stapel.empty()) {
                pruefe(stapel.back());
                stapel.pop_back();
            }
            continue;
        }
        const bool in_beschriftung = !stapel.empty() && stapel.back().beschriftung;
        Offen o{t, in_beschriftung || (t.name == "g" && hat_attribut(svg, t, "data-tex")), false};
        if (!o.beschriftung) {
            if (t.name == "use")
                melde(t, "draws a copy elsewhere");
            // A marker or pattern draws its shapes wherever a shape refers to it, by no coordinates of
            // theirs.
            if (t.name == "marker" || t.name == "pattern")
                melde(t, "draws its shapes where another shape refers to it");
            if (t.name == "style" && !t.selbst) {
                const std::string& css = t.inhalt;
                if (css.find("transform") != std::string::npos)
                    melde(t, "gives shapes a transform");
                if (const std::string name = geometrie_im_stil(css); !name.empty())
                    melde(t, "gives shapes their geometry by the CSS property " + name);
            }
            if (formen.count(t.name)) {
                if (const std::string name = geometrie_in(attribut(svg, t, "style")); !name.empty())
                    melde(t, "sets its geometry by the CSS property " + name);
                o.haelt_form = true;
                for (Offen& aussen : stapel) aussen.haelt_form = true;
            }
        }
        if (t.selbst)
            pruefe(o);
        else
            stapel.push_back(o);
    }
    return fehler;
}
