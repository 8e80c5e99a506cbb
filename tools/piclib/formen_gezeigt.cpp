#include "tools/piclib/formen_gezeigt.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "tools/piclib/formen.h"

namespace {

bool ist_form(const std::string& name) {
    static const std::set<std::string> formen{"circle",  "ellipse", "line", "polyline",
                                              "polygon", "path",    "rect"};
    return formen.count(name) != 0;
}

}  // namespace

void GezeigteFormen::zeichne() {
    // Every shape gets an id to be drawn alone by, and every label is left out: a label's glyphs are no
    // mark, and where one stands over a shape the label check judges it.
    const std::set<std::size_t> gestrichen = gestrichene(svg_), gefuellt = gefuellte(svg_);
    std::vector<std::pair<std::size_t, std::string>> einschuebe;  // text inserted after a tag's name
    std::string schwarz;  // the shapes' own colours set to black, above any rule of the drawing's
    const int ueberwiegend = ueberwiegende_ids(svg_);
    for (const Tag& t : tags(svg_)) {
        if (t.schliessend)
            continue;
        const std::size_t nach_name = t.name_ende;
        if (t.name == "g" && hat_attribut(svg_, t, "data-tex")) {
            einschuebe.push_back({nach_name, " display=\"none\""});
            continue;
        }
        if (!ist_form(t.name))
            continue;
        std::string id = attribut(svg_, t, "id");
        if (id.empty()) {
            id = "nmrl_form_" + std::to_string(t.anfang);
            einschuebe.push_back({nach_name, " id=\"" + id + "\""});
        }
        ids_[t.anfang] = id;
        // An id repeated outweighs whatever selector the drawing's own style sheet uses.
        const std::string wahl = id_waehler(id, ueberwiegend);
        // A stroke as the check draws it, of its own width and solid: a hairline or a sparse dash
        // pattern shows a small part of it, not the whole of its own faint ink.
        if (gestrichen.count(t.anfang))
            schwarz += wahl + "{stroke:#000!important;stroke-width:" + std::to_string(form_regelbreite) +
                       "px!important;stroke-dasharray:none!important}";
        if (gefuellt.count(t.anfang))
            schwarz += wahl + "{fill:#000!important}";
    }
    std::string ohne;
    std::size_t bis = 0;
    for (const auto& [wo, text] : einschuebe) {
        ohne.append(svg_, bis, wo - bis).append(text);
        bis = wo;
    }
    ohne.append(svg_, bis, std::string::npos);

    const Tag wurzel = tags(svg_).front();
    const double breite = std::atof(attribut(svg_, wurzel, "width").c_str());
    const double hoehe = std::atof(attribut(svg_, wurzel, "height").c_str());
    // At twice the drawing's own size: a mark's thin stroke keeps pixels it covers, and a shape's ink is
    // judged as a whole, not its fringe.
    constexpr int f = 2;
    raster_.f = f;
    raster_.breite = int(std::ceil(breite)) * f;
    raster_.hoehe = int(std::ceil(hoehe)) * f;
    raster_.rahmen = {0, 0, breite * f, hoehe * f};
    ganz_ = zeichne_svg(ohne, raster_.breite, raster_.hoehe, raster_.als_bild_rahmen());
    schwarz_ = lies_dokument(mit_stil(alles_gezeigt(ohne), schwarz));
}

double GezeigteFormen::anteil(const Tag& form) {
    if (const auto a = anteile_.find(form.anfang); a != anteile_.end())
        return a->second;
    if (!schwarz_)
        zeichne();
    double wert = 0;
    if (const auto id = ids_.find(form.anfang); id != ids_.end() && raster_.breite > 0 && raster_.hoehe > 0) {
        const std::string ebene = "#" + id->second;
        if (const Kasten k = glyphen_kasten(schwarz_.get(), ebene, raster_.rahmen, raster_.f); !k.leer())
            wert = gezeigter_anteil(schwarz_.get(), ebene, raster_, ganz_, k);
    }
    anteile_[form.anfang] = wert;
    return wert;
}
