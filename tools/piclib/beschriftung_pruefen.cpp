#include "tools/piclib/beschriftung_pruefen.h"

#include "tools/piclib/beschriftung_ausrichtung.h"
#include "tools/piclib/zeichnung_lesen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// MathJax draws its glyphs in thousandths of an em of its TeX fonts, whose ex is 0.442 em.
constexpr double mathjax_einheiten_pro_ex = 442;
// The scale that turns a label into pixels is written with five decimals, so a plain subscript at the
// bound comes out a hair below it.
constexpr double rundung = 1e-3;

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

struct Beschriftung {
    Tag oeffnend;
    std::string tex, id;
    double kleinste = 0;  // pixels per ex of its smallest glyph at raster scale 1
    double aussen = 1;    // the scale the attributes give the label's own user space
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
            gefunden.push_back({t, attribut(svg, t, "data-tex"), attribut(svg, t, "id"), 0, massstab});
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

int tinte_in(const GrauBild& bild, const Kasten& k) {
    int zahl = 0;
    for (int y = std::max(k.oben, 0); y <= std::min(k.unten, bild.hoehe - 1); ++y)
        for (int x = std::max(k.links, 0); x <= std::min(k.rechts, bild.breite - 1); ++x)
            if (bild.at(x, y) <= tinte_ab)
                ++zahl;
    return zahl;
}

// The distance from the label's glyph ink to the nearest line ink around its box, in bitmap pixels;
// beyond the clearance it is not measured and comes out as the clearance.
double abstand_zur_linie(RsvgHandle* dokument, const std::string& id, const FeinesRaster& raster,
                         const GrauBild& linien, const Kasten& k) {
    const int rand = int(beschriftung_abstand_px * feinheit) + 1;
    const int x0 = std::max(k.links - rand, 0), y0 = std::max(k.oben - rand, 0);
    const int x1 = std::min(k.rechts + rand, raster.breite - 1),
              y1 = std::min(k.unten + rand, raster.hoehe - 1);
    if (x1 < x0 || y1 < y0)
        return beschriftung_abstand_px;
    const GrauBild glyphen = zeichne_ausschnitt(dokument, id, raster, x0, y0, x1, y1);
    double naechster = beschriftung_abstand_px * feinheit;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (linien.at(x, y) > tinte_ab)
                continue;
            for (int gy = 0; gy < glyphen.hoehe; ++gy)
                for (int gx = 0; gx < glyphen.breite; ++gx)
                    if (glyphen.at(gx, gy) <= tinte_ab)
                        naechster = std::min(naechster, std::hypot(double(x0 + gx - x), double(y0 + gy - y)));
        }
    return naechster / feinheit;
}

// How the finished drawing (`ganz`) shows the label's glyphs, drawn whole and in black from `gezeigt`
// over their box grown by a margin: the share of their ink it shows (each pixel counted at most as dark
// as they draw it; 0 where they draw nothing), and the darkness it adds beyond them and the lines
// (`linien`, the drawing without labels) as a share of that ink, outside the other labels' boxes: a
// stroke, a shadow or a shape laid over the glyphs blots them.
struct Gezeigt {
    double anteil = 0, zusatz = 0;
};
Gezeigt wie_gezeigt(RsvgHandle* gezeigt, const std::string& id, const FeinesRaster& raster,
                    const GrauBild& ganz, const GrauBild& linien, const Kasten& k,
                    const std::vector<Kasten>& andere) {
    const int rand = int(beschriftung_zusatz_rand_px * feinheit);
    const int x0 = std::max(k.links - rand, 0), y0 = std::max(k.oben - rand, 0);
    const int x1 = std::min(k.rechts + rand, raster.breite - 1),
              y1 = std::min(k.unten + rand, raster.hoehe - 1);
    if (x1 < x0 || y1 < y0)
        return {};
    const GrauBild eigen = zeichne_ausschnitt(gezeigt, id, raster, x0, y0, x1, y1);
    long glyphen = 0, sichtbar = 0, zusatz = 0;
    for (int y = 0; y < eigen.hoehe; ++y)
        for (int x = 0; x < eigen.breite; ++x) {
            const int fx = x0 + x, fy = y0 + y;
            const int selbst = 255 - eigen.at(x, y), bild = 255 - ganz.at(fx, fy);
            glyphen += selbst;
            sichtbar += std::min(selbst, bild);
            if (std::none_of(andere.begin(), andere.end(), [&](const Kasten& a) {
                    return &a != &k && !a.leer() && fx >= a.links && fx <= a.rechts && fy >= a.oben &&
                           fy <= a.unten;
                }))
                zusatz += std::max(0, bild - std::max(selbst, 255 - int(linien.at(fx, fy))));
        }
    if (glyphen == 0)
        return {};
    return {double(sichtbar) / double(glyphen), double(zusatz) / double(glyphen)};
}

bool ueberdecken(const Kasten& a, const Kasten& b) {
    return !a.leer() && !b.leer() && a.links <= b.rechts && b.links <= a.rechts && a.oben <= b.unten &&
           b.oben <= a.unten;
}

}  // namespace

double pruefe_beschriftungen(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen) {
    std::vector<Beschriftung> liste = finde_beschriftungen(svg, tags(svg));
    if (liste.empty())
        return 0;
    const double massstab = einpass_massstab(groesse, grenzen);
    std::vector<Tag> oeffnend;
    std::vector<std::string> ids;
    for (const Beschriftung& b : liste) {
        oeffnend.push_back(b.oeffnend);
        ids.push_back(b.id);
    }
    const std::string mit_ids = mit_beschriftungs_ids(svg, oeffnend, ids, false);
    const std::string nur_linien = mit_beschriftungs_ids(svg, oeffnend, ids, true);
    const FeinesRaster raster = raster_fuer(groesse, grenzen);
    const int breite = raster.breite, hoehe = raster.hoehe;
    const GrauBild linien = zeichne_svg(nur_linien, breite, hoehe, raster.als_bild_rahmen());
    const RsvgDokument dokument = lies_dokument(mit_ids);
    // The labels' glyphs whole and in black, by rules that outweigh any of the drawing's own: each
    // label's id more often than any selector of the drawing counts ids.
    std::string schwarz;
    const int ueberwiegend = ueberwiegende_ids(svg);
    for (const std::string& id : ids) {
        const std::string wahl = id_waehler(id, ueberwiegend);
        schwarz += (schwarz.empty() ? "" : ",") + wahl + "," + wahl + " *";
    }
    const RsvgDokument gezeigt = lies_dokument(
        mit_stil(alles_gezeigt(mit_ids), schwarz + "{fill:#000!important;stroke:none!important}"));
    const GrauBild ganz = zeichne_dokument(dokument.get(), breite, hoehe, raster.als_bild_rahmen());
    const std::vector<Ausrichtung> ausrichtungen = miss_ausrichtungen(mit_ids, raster);

    std::string fehler;
    double kleinste = 0;
    // Measured as the labels would draw: one that does not show is still placed and sized.
    std::vector<Kasten> kaesten;
    for (const std::string& id : ids)
        kaesten.push_back(glyphen_kasten(gezeigt.get(), "#" + id, raster.rahmen, raster.f));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Beschriftung& b = liste[i];
        const Kasten& k = kaesten[i];
        if (k.leer()) {
            fehler += "\n  label \"" + b.tex + "\" draws nothing";
            continue;
        }
        const std::string ort = "label \"" + b.tex + "\" (glyph box " + als_pixel(k) + ")";
        const Gezeigt wie = wie_gezeigt(gezeigt.get(), "#" + ids[i], raster, ganz, linien, k, kaesten);
        if (wie.anteil < sichtbar_anteil) {
            char text[64];
            std::snprintf(text, sizeof text, "%.0f%%", wie.anteil * 100);
            fehler += "\n  " + ort + " does not show: the drawing shows " + text +
                      " of the ink its glyphs draw (a label hidden, transparent, in white, clipped, masked, "
                      "blended, stroked over or covered)";
        }
        if (wie.zusatz > beschriftung_zusatz_anteil) {
            char text[64];
            std::snprintf(text, sizeof text, "%.0f%%", wie.zusatz * 100);
            fehler += "\n  " + ort + " is blotted: the drawing adds " + text +
                      " of its glyphs' ink around them beyond their own strokes (a stroke, shadow or shape "
                      "over them)";
        }
        if (k.links < 0 || k.oben < 0 || k.rechts >= breite || k.unten >= hoehe)
            fehler += "\n  " + ort + " reaches out of the drawing";
        if (const int tinte = tinte_in(linien, k); tinte > 0)
            fehler += "\n  " + ort + " lies on a line: " + std::to_string(tinte) +
                      " fine pixels of line ink in its box";
        else if (const double d = abstand_zur_linie(dokument.get(), "#" + ids[i], raster, linien, k);
                 d < beschriftung_abstand_px) {
            char text[160];
            std::snprintf(
                text, sizeof text,
                " touches a line: its glyphs come within %.2f px of line ink, less than %.2f px, and run "
                "into it in the bitmap",
                d, beschriftung_abstand_px);
            fehler += "\n  " + ort + text;
        }
        if (const std::string warum = ausrichtungs_fehler(ausrichtungen[i]); !warum.empty())
            fehler += "\n  " + ort + warum;
        // The glyphs' own scales within the label, in the frame that librsvg gives the label: a transform
        // that the attributes' scales do not show (a matrix, a style sheet's) shrinks it all the same.
        const double rahmen_massstab =
            ausrichtungen[i].gemessen && b.aussen > 0 ? ausrichtungen[i].massstab() / b.aussen : 1;
        const double px = b.kleinste * rahmen_massstab * massstab;
        if (px < kleinste_glyphe_px_pro_ex * (1 - rundung)) {
            char text[160];
            std::snprintf(text, sizeof text,
                          " is set at %.2f px per ex, below %.2f (a formula's first script level)", px,
                          kleinste_glyphe_px_pro_ex);
            fehler += "\n  " + ort + text;
        }
        kleinste = kleinste == 0 ? px : std::min(kleinste, px);
        for (std::size_t j = 0; j < i; ++j)
            if (ueberdecken(kaesten[j], k))
                fehler += "\n  " + ort + " overlaps label \"" + liste[j].tex + "\" (glyph box " +
                          als_pixel(kaesten[j]) + "): no label stands on another";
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
