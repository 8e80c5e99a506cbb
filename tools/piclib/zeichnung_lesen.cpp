#include "tools/piclib/zeichnung_lesen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

std::vector<Tag> tags(const std::string& svg) {
    std::vector<Tag> liste;
    for (std::size_t i = svg.find('<'); i != std::string::npos; i = svg.find('<', i)) {
        if (svg.compare(i, 4, "<!--") == 0) {
            const std::size_t e = svg.find("-->", i);
            i = e == std::string::npos ? svg.size() : e + 3;
            continue;
        }
        const std::size_t e = svg.find('>', i);
        if (e == std::string::npos)
            throw std::runtime_error("unterminated tag in the rendered drawing");
        if (svg[i + 1] != '!' && svg[i + 1] != '?') {
            Tag t;
            t.anfang = i;
            t.ende = e + 1;
            t.schliessend = svg[i + 1] == '/';
            t.selbst = svg[e - 1] == '/';
            const std::size_t n = i + (t.schliessend ? 2 : 1);
            t.name = svg.substr(n, svg.find_first_of(" \t\r\n/>", n) - n);
            liste.push_back(t);
        }
        i = e + 1;
    }
    return liste;
}

std::string_view text_von(const std::string& svg, const Tag& t) {
    return std::string_view(svg).substr(t.anfang, t.ende - t.anfang);
}

bool hat_attribut(const std::string& svg, const Tag& t, std::string_view name) {
    const std::string_view text = text_von(svg, t);
    for (std::size_t a = text.find(name); a != std::string_view::npos; a = text.find(name, a + 1))
        if (text[a - 1] == ' ' && text.substr(a + name.size(), 2) == "=\"")
            return true;
    return false;
}

std::string attribut(const std::string& svg, const Tag& t, std::string_view name) {
    const std::string_view text = text_von(svg, t);
    // Appended, not " " + a temporary string: that inserts at its front, which GCC 12 at -O3 takes
    // for an overlapping copy (a false -Wrestrict).
    const std::string muster = std::string(" ").append(name).append("=\"");
    const std::size_t a = text.find(muster);
    if (a == std::string_view::npos)
        return {};
    const std::size_t wert = a + muster.size();
    return std::string(text.substr(wert, text.find('"', wert) - wert));
}

std::string lesbar(std::string tex) {
    for (const auto& [zeichen, text] :
         {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t p = tex.find(zeichen); p != std::string::npos; p = tex.find(zeichen, p + 1))
            tex.replace(p, std::string(zeichen).size(), text);
    }
    return tex;
}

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
    r.breite = int(std::ceil(groesse.breite * massstab)) * feinheit;
    r.hoehe = int(std::ceil(groesse.hoehe * massstab)) * feinheit;
    r.f = massstab * feinheit;
    r.rahmen = {0, 0, groesse.breite * r.f, groesse.hoehe * r.f};
    return r;
}

RsvgDokument lies_dokument(const std::string& svg) {
    GError* fehler = nullptr;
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

std::string mit_beschriftungs_ids(const std::string& svg, const std::vector<Tag>& beschriftungen,
                                  std::vector<std::string>& ids, bool verborgen) {
    std::string aus;
    std::size_t bis = 0;
    for (std::size_t i = 0; i < beschriftungen.size(); ++i) {
        const std::size_t nach_name = beschriftungen[i].anfang + 2;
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
    const std::string wert = lesbar(id);
    std::string w = "#";
    for (std::size_t i = 0; i < wert.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(wert[i]);
        const bool ziffer = c >= '0' && c <= '9';
        // A digit may not begin an identifier, nor follow a leading hyphen: written as its code point.
        if (c < 0x20 || c == 0x7f || (ziffer && (i == 0 || (i == 1 && wert[0] == '-')))) {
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

std::string mit_stil(const std::string& svg, const std::string& css) {
    const std::size_t wurzel = svg.find('>', svg.find("<svg"));
    if (wurzel == std::string::npos)
        return svg;
    return svg.substr(0, wurzel + 1) + "<style>" + css + "</style>" + svg.substr(wurzel + 1);
}

std::string alles_gezeigt(const std::string& svg) {
    // A style sheet rule marked important outranks both the presentation attributes and a style
    // attribute. A label's glyphs are judged by their fill: a stroke over them is what may hide them.
    return mit_stil(svg,
                    "*{opacity:1!important;visibility:visible!important;display:inline!important;"
                    "fill-opacity:1!important;stroke-opacity:1!important;clip-path:none!important;"
                    "mask:none!important;filter:none!important;overflow:visible!important;"
                    "mix-blend-mode:normal!important}"
                    "[data-tex],[data-tex] *{fill:#000!important;stroke:none!important}");
}

GrauBild zeichne_ausschnitt(RsvgHandle* dokument, const std::string& id, const FeinesRaster& raster, int x0,
                            int y0, int x1, int y1) {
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
                sichtbar += std::min(dunkel, 255 - int(ganz.at(x0 + x, y0 + y)));
            }
    return alle == 0 ? 0 : double(sichtbar) / double(alle);
}
