/*
 * Readies an SVG's text for librsvg and measures how much of one element's ink shows in the whole
 * drawing. Text goes through functions that insert ids, hide labels or add a style sheet that
 * forces everything visible, and is then parsed into a document. Sizes and boxes are counted in
 * cells of a raster feinheit times finer than the pixels. An element's box, found on that raster,
 * bounds the cutout in which it is drawn alone and compared with the picture of the whole.
 */
#include "tools/piclib/zeichnung_lesen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

// Both ends of the box are inclusive, hence the 1 taken off: ink from 1.5 to 3.5 at f = 4 spans 6
// to 14 and gives cells 6 to 13. An element without ink gives a default Kasten; a failed query
// throws.
Kasten glyphen_kasten(RsvgHandle* dokument, const std::string& id, const RsvgRectangle& rahmen, double f) {
    RsvgRectangle tinte{}, logisch{};
    GError* fehler = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(dokument, id.c_str(), &rahmen, &tinte, &logisch, &fehler)) {
        const std::string text = fehler ? fehler->message : "no geometry";
        if (fehler)
            g_error_free(fehler);
        throw std::runtime_error(id + ": " + text);
    }
    if (!(tinte.width > 0 && tinte.height > 0))
        return {};
    const double x = tinte.x * f, y = tinte.y * f;
    return {int(std::floor(x)), int(std::ceil(x + tinte.width * f)) - 1, int(std::floor(y)),
            int(std::ceil(y + tinte.height * f)) - 1};
}

std::string als_pixel(const Kasten& k) {
    return "x " + std::to_string(k.links / feinheit) + "-" + std::to_string(k.rechts / feinheit) + ", y " +
           std::to_string(k.oben / feinheit) + "-" + std::to_string(k.unten / feinheit);
}

FeinesRaster raster_fuer(BildGroesse groesse, const GroessenGrenzen& grenzen) {
    const double massstab = einpass_massstab(groesse, grenzen);
    FeinesRaster r;
    // Rounded up to whole pixels before the multiplication, so each pixel owns feinheit full
    // cells. The frame below stays unrounded, which keeps the scale exact: 100.5 units at scale 1
    // take 101 pixels.
    r.breite = int(std::ceil(groesse.breite * massstab)) * feinheit;
    r.hoehe = int(std::ceil(groesse.hoehe * massstab)) * feinheit;
    r.f = massstab * feinheit;
    r.rahmen = {0, 0, groesse.breite * r.f, groesse.hoehe * r.f};
    return r;
}

RsvgDokument lies_dokument(const std::string& svg) {
    GError* fehler = nullptr;
    // The handle owns its reference and drops it through g_object_unref.
    RsvgDokument dokument(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &fehler),
        g_object_unref);
    if (!dokument) {
        if (fehler)
            g_error_free(fehler);
        throw std::runtime_error("unreadable drawing");
    }
    return dokument;
}

// The tags must come in document order, since each piece is copied from where the last ended, and
// ids needs an entry for each tag. Empty entries are filled in for the caller.
std::string mit_beschriftungs_ids(const std::string& svg, const std::vector<Tag>& beschriftungen,
                                  std::vector<std::string>& ids, bool verborgen) {
    std::string aus;
    std::size_t bis = 0;
    for (std::size_t i = 0; i < beschriftungen.size(); ++i) {
        const std::size_t nach_name = beschriftungen[i].name_ende;
        aus.append(svg, bis, nach_name - bis);
        if (ids[i].empty()) {
            ids[i] = "nmrl_beschriftung_" + std::to_string(i);
            aus += " id=\"" + ids[i] + "\"";
        }
        if (verborgen)
            aus += " display=\"none\"";
        bis = nach_name;
    }
    aus.append(svg, bis, std::string::npos);
    return aus;
}

std::string id_waehler(const std::string& id) {
    const std::string& wert = id;
    std::string w = "#";
    for (std::size_t i = 0; i < wert.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(wert[i]);
        const bool ziffer = c >= '0' && c <= '9';
        // A digit may not begin an identifier, nor follow a leading hyphen: written as its code point.
        if (c < 0x20 || c == 0x7f || (ziffer && (i == 0 || (i == 1 && wert[0] == '-')))) {
            // The space ends the escape, or a following hex digit would be read into it: "7a"
            // becomes "#\37 a".
            char text[8];
            std::snprintf(text, sizeof text, "\\%x ", c);
            w += text;
        } else if (c >= 0x80 || std::isalnum(c) || c == '_' || (c == '-' && !(i == 0 && wert.size() == 1))) {
            w += char(c);
        } else {
            w += '\\';
            w += char(c);
        }
    }
    return w;
}

// Repeating an id matches the same element but adds weight: "#a#a#a" outranks "#a#a".
std::string id_waehler(const std::string& id, int ids) {
    const std::string einmal = id_waehler(id);
    std::string w;
    for (int i = 0; i < ids; ++i) w += einmal;
    return w;
}

// The :not() takes on the weight of the ids within it. It needs at least one, as an empty :not()
// is no valid selector.
std::string jedes_element(int ids) {
    std::string w = ":not(";
    for (int i = 0; i < ids; ++i) w += "#nmrl_keines_" + std::to_string(i);
    return w + ")";
}

// The css goes in unescaped, so it must hold no < or &.
std::string mit_stil(const std::string& svg, const std::string& css) {
    const std::size_t nach_wurzel = wurzel_ende(svg);
    if (nach_wurzel == 0)
        return svg;
    // In SVG's namespace whatever prefix the drawing writes its elements with.
    return svg.substr(0, nach_wurzel) + "<style xmlns=\"http://www.w3.org/2000/svg\">" + css + "</style>" +
           svg.substr(nach_wurzel);
}

std::string alles_gezeigt(const std::string& svg) {
    // A style sheet rule marked important outranks both the presentation attributes and a style
    // attribute, and by its ids every rule of the drawing's own. A label's glyphs are judged by their
    // fill: a stroke over them is what may hide them.
    const std::string alle = jedes_element(ueberwiegende_ids(svg));
    return mit_stil(svg, alle +
                             "{opacity:1!important;visibility:visible!important;display:inline!important;"
                             "fill-opacity:1!important;stroke-opacity:1!important;clip-path:none!important;"
                             "mask:none!important;filter:none!important;overflow:visible!important;"
                             "mix-blend-mode:normal!important}"
                             "[data-tex]" +
                             alle + ",[data-tex] " + alle + "{fill:#000!important;stroke:none!important}");
}

GrauBild zeichne_ausschnitt(RsvgHandle* dokument, const std::string& id, const FeinesRaster& raster, int x0,
                            int y0, int x1, int y1) {
    // Shifting the frame puts cell x0, y0 at the cutout's origin.
    BildRahmen rahmen = raster.als_bild_rahmen();
    rahmen.x -= x0;
    rahmen.y -= y0;
    return zeichne_dokument(dokument, x1 - x0 + 1, y1 - y0 + 1, rahmen, id);
}

double gezeigter_anteil(RsvgHandle* gezeigt, const std::string& id, const FeinesRaster& raster,
                        const GrauBild& ganz, const Kasten& k) {
    const int x0 = std::max(k.links, 0), y0 = std::max(k.oben, 0);
    const int x1 = std::min(k.rechts, raster.breite - 1), y1 = std::min(k.unten, raster.hoehe - 1);
    if (x1 < x0 || y1 < y0)
        return 0;
    const GrauBild eigen = zeichne_ausschnitt(gezeigt, id, raster, x0, y0, x1, y1);
    long alle = 0, sichtbar = 0;
    for (int y = 0; y < eigen.hoehe; ++y)
        for (int x = 0; x < eigen.breite; ++x)
            if (const int dunkel = 255 - eigen.at(x, y); dunkel > 0) {
                alle += dunkel;
                // Capped at the element's own darkness: own 200 against 100 in the whole counts
                // 100, against 255 still only 200.
                sichtbar += std::min(dunkel, 255 - int(ganz.at(x0 + x, y0 + y)));
            }
    return alle == 0 ? 0 : double(sichtbar) / double(alle);
}
