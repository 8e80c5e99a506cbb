#include "tools/piclib/beschriftung_pruefen.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// MathJax draws its glyphs in thousandths of an em of its TeX fonts, whose ex is 0.442 em.
constexpr double mathjax_einheiten_pro_ex = 442;
// The lines are drawn at this many times the bitmap's resolution, so that a thin line keeps pixels it
// covers fully wherever it falls on the grid.
constexpr int feinheit = 4;
// A pixel of that fine raster counts as line ink from half coverage on: the antialiased fringe of a
// line that passes a label closely does not.
constexpr int linie_ab = 127;
// The scale that turns a label into pixels is written with five decimals, so a plain subscript at the
// bound comes out a hair below it.
constexpr double rundung = 1e-3;

struct Tag {
    std::size_t anfang = 0, ende = 0;  // '<' and one past '>'
    std::string name;
    bool schliessend = false, selbst = false;
};

// The element tags of svg in order; comments, declarations and processing instructions are skipped.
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
    const std::string muster = " " + std::string(name) + "=\"";
    const std::size_t a = text.find(muster);
    if (a == std::string_view::npos)
        return {};
    const std::size_t wert = a + muster.size();
    return std::string(text.substr(wert, text.find('"', wert) - wert));
}

// The width of the user space the root shows: its viewBox, else its own width.
double sichtbreite(const std::string& svg, const Tag& wurzel) {
    double x, y, breite;
    if (std::sscanf(attribut(svg, wurzel, "viewBox").c_str(), "%lf %lf %lf", &x, &y, &breite) == 3 &&
        breite > 0)
        return breite;
    return std::atof(attribut(svg, wurzel, "width").c_str());
}

// How much a transform enlarges glyphs: a scale along one axis only (a stretched delimiter) counts with
// its larger factor.
double vergroesserung(const std::string& transform) {
    double faktor = 1;
    for (std::size_t s = transform.find("scale("); s != std::string::npos;
         s = transform.find("scale(", s + 1)) {
        char* weiter = nullptr;
        const double x = std::strtod(transform.c_str() + s + 6, &weiter);
        while (*weiter == ' ' || *weiter == ',') ++weiter;
        const double y = *weiter == ')' ? x : std::strtod(weiter, nullptr);
        faktor *= std::max(std::abs(x), std::abs(y));
    }
    return faktor;
}

std::string lesbar(std::string tex) {
    for (const auto& [zeichen, text] :
         {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t p = tex.find(zeichen); p != std::string::npos; p = tex.find(zeichen, p + 1))
            tex.replace(p, std::string(zeichen).size(), text);
    }
    return tex;
}

struct Beschriftung {
    Tag oeffnend;
    std::string tex, id;
    double kleinste = 0;  // pixels per ex of its smallest glyph at raster scale 1
};

// Finds the labels and the size of each one's smallest glyph: the scales from the root down to the
// glyph, in pixels per MathJax unit.
std::vector<Beschriftung> finde_beschriftungen(const std::string& svg, const std::vector<Tag>& liste) {
    std::vector<Beschriftung> gefunden;
    std::vector<std::pair<double, int>> stapel{{1.0, -1}};  // scale and the label being inside
    for (const Tag& t : liste) {
        if (t.schliessend) {
            if (stapel.size() > 1)
                stapel.pop_back();
            continue;
        }
        double massstab = stapel.back().first * vergroesserung(attribut(svg, t, "transform"));
        if (t.name == "svg" && stapel.size() == 1)
            massstab *= std::atof(attribut(svg, t, "width").c_str()) / sichtbreite(svg, t);
        int innen = stapel.back().second;
        if (t.name == "g" && hat_attribut(svg, t, "data-tex")) {
            innen = int(gefunden.size());
            gefunden.push_back({t, lesbar(attribut(svg, t, "data-tex")), attribut(svg, t, "id"), 0});
        }
        if (innen >= 0 && t.name == "path" && hat_attribut(svg, t, "data-c")) {
            double& k = gefunden[std::size_t(innen)].kleinste;
            const double groesse = massstab * mathjax_einheiten_pro_ex;
            k = k == 0 ? groesse : std::min(k, groesse);
        }
        if (!t.selbst)
            stapel.push_back({massstab, innen});
    }
    return gefunden;
}

// svg with an id on every label that has none, and with the labels hidden when `verborgen`.
std::string mit_attributen(const std::string& svg, std::vector<Beschriftung>& liste, bool verborgen) {
    std::string aus;
    std::size_t bis = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        Beschriftung& b = liste[i];
        const std::size_t nach_name = b.oeffnend.anfang + 2;
        aus.append(svg, bis, nach_name - bis);
        if (b.id.empty()) {
            b.id = "nmrl_beschriftung_" + std::to_string(i);
            aus += " id=\"" + b.id + "\"";
        }
        if (verborgen)
            aus += " display=\"none\"";
        bis = nach_name;
    }
    aus.append(svg, bis, std::string::npos);
    return aus;
}

struct Kasten {
    int links = 0, rechts = -1, oben = 0, unten = -1;  // pixels of the fine raster, inclusive
};

// The ink box of the element `id` (its glyph outlines) in the fine raster, rounded outwards; empty
// when it draws nothing. librsvg gives it in pixels of the drawing's own size, whatever the viewport,
// so `f` is the fine raster's pixels per such pixel.
Kasten glyphen_kasten(RsvgHandle* dokument, const std::string& id, const RsvgRectangle& rahmen, double f) {
    RsvgRectangle tinte{}, logisch{};
    GError* fehler = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(dokument, id.c_str(), &rahmen, &tinte, &logisch, &fehler)) {
        const std::string text = fehler ? fehler->message : "no geometry";
        if (fehler)
            g_error_free(fehler);
        throw std::runtime_error("label " + id + ": " + text);
    }
    if (!(tinte.width > 0 && tinte.height > 0))
        return {};
    const double x = tinte.x * f, y = tinte.y * f;
    return {int(std::floor(x)), int(std::ceil(x + tinte.width * f)) - 1, int(std::floor(y)),
            int(std::ceil(y + tinte.height * f)) - 1};
}

int tinte_in(const GrauBild& bild, const Kasten& k) {
    int zahl = 0;
    for (int y = std::max(k.oben, 0); y <= std::min(k.unten, bild.hoehe - 1); ++y)
        for (int x = std::max(k.links, 0); x <= std::min(k.rechts, bild.breite - 1); ++x)
            if (bild.at(x, y) <= linie_ab)
                ++zahl;
    return zahl;
}

std::string als_pixel(const Kasten& k) {
    return "x " + std::to_string(k.links / feinheit) + "-" + std::to_string(k.rechts / feinheit) + ", y " +
           std::to_string(k.oben / feinheit) + "-" + std::to_string(k.unten / feinheit);
}

}  // namespace

double pruefe_beschriftungen(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen) {
    std::vector<Beschriftung> liste = finde_beschriftungen(svg, tags(svg));
    if (liste.empty())
        return 0;
    const double massstab = einpass_massstab(groesse, grenzen);
    const std::string mit_ids = mit_attributen(svg, liste, false);
    const std::string nur_linien = mit_attributen(svg, liste, true);
    const int breite = int(std::ceil(groesse.breite * massstab)) * feinheit;
    const int hoehe = int(std::ceil(groesse.hoehe * massstab)) * feinheit;
    const RsvgRectangle rahmen{0, 0, groesse.breite * massstab * feinheit,
                               groesse.hoehe * massstab * feinheit};
    const GrauBild linien =
        zeichne_svg(nur_linien, breite, hoehe, {rahmen.x, rahmen.y, rahmen.width, rahmen.height});
    GError* lesefehler = nullptr;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> dokument(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(mit_ids.data()), gsize(mit_ids.size()),
                                  &lesefehler),
        g_object_unref);
    if (!dokument) {
        if (lesefehler)
            g_error_free(lesefehler);
        throw std::runtime_error("unreadable drawing");
    }

    std::string fehler;
    double kleinste = 0;
    for (const Beschriftung& b : liste) {
        const Kasten k = glyphen_kasten(dokument.get(), "#" + b.id, rahmen, massstab * feinheit);
        if (k.rechts < k.links) {
            fehler += "\n  label \"" + b.tex + "\" draws nothing";
            continue;
        }
        const std::string ort = "label \"" + b.tex + "\" (glyph box " + als_pixel(k) + ")";
        if (k.links < 0 || k.oben < 0 || k.rechts >= breite || k.unten >= hoehe)
            fehler += "\n  " + ort + " reaches out of the drawing";
        if (const int tinte = tinte_in(linien, k); tinte > 0)
            fehler += "\n  " + ort + " lies on a line: " + std::to_string(tinte) +
                      " fine pixels of line ink in its box";
        const double px = b.kleinste * massstab;
        if (px < kleinste_glyphe_px_pro_ex * (1 - rundung)) {
            char text[160];
            std::snprintf(text, sizeof text,
                          " is set at %.2f px per ex, below %.2f (a formula's first script level)", px,
                          kleinste_glyphe_px_pro_ex);
            fehler += "\n  " + ort + text;
        }
        kleinste = kleinste == 0 ? px : std::min(kleinste, px);
    }
    if (!fehler.empty())
        throw std::runtime_error("drawing labels:" + fehler);
    return kleinste;
}

void pruefe_und_melde_beschriftungen(const std::string& schluessel, const std::string& svg,
                                     BildGroesse groesse, const GroessenGrenzen& grenzen) {
    const double kleinste = pruefe_beschriftungen(svg, groesse, grenzen);
    std::printf("piclib: %s: smallest label %.2f px per ex\n", schluessel.c_str(), kleinste);
}
