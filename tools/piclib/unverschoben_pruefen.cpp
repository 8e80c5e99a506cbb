#include "tools/piclib/unverschoben_pruefen.h"

#include <set>
#include <vector>

#include "tools/piclib/formen.h"
#include "tools/piclib/zeichnung_lesen.h"

namespace {

bool verschiebt(const std::string& svg, const Tag& t) {
    return hat_attribut(svg, t, "transform") ||
           attribut(svg, t, "style").find("transform") != std::string::npos;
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
            if (t.name == "style" && !t.selbst &&
                svg.substr(t.ende, svg.find("</style>", t.ende) - t.ende).find("transform") !=
                    std::string::npos)
                melde(t, "gives shapes a transform");
            if (formen.count(t.name)) {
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
