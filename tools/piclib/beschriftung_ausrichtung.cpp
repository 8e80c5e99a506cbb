#include "tools/piclib/beschriftung_ausrichtung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The probes stand this many user units apart, far enough that the rounding of librsvg's boxes does not
// show in the axes.
constexpr int sonden_abstand = 100;

// A probe of one unit square at (x, y) of the label's user space: its box's centre lands where the
// label's transform puts (x + 0.5, y + 0.5), and the differences between probes are the axes. Whole
// numbers, so that no locale's decimal comma can enter the drawing.
std::string sonde(std::size_t beschriftung, int k, int x, int y) {
    return "<rect id=\"nmrl_sonde_" + std::to_string(beschriftung) + "_" + std::to_string(k) + "\" x=\"" +
           std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"1\" height=\"1\" fill=\"#000\"/>";
}

// svg (shown whole, so that a probe is measured wherever its label would stand) with three probes as the
// first children of each label: at its origin and one step along either axis.
std::string mit_sonden(const std::string& svg) {
    std::string aus;
    std::size_t bis = 0, n = 0;
    for (const Tag& t : tags(svg)) {
        if (t.schliessend || t.name != "g" || !hat_attribut(svg, t, "data-tex"))
            continue;
        const std::string sonden =
            sonde(n, 0, 0, 0) + sonde(n, 1, sonden_abstand, 0) + sonde(n, 2, 0, sonden_abstand);
        ++n;
        if (t.selbst) {
            const std::size_t schraegstrich = svg.rfind('/', t.ende - 1);
            aus.append(svg, bis, schraegstrich - bis);
            aus += ">" + sonden + "</g>";
        } else {
            aus.append(svg, bis, t.ende - bis);
            aus += sonden;
        }
        bis = t.ende;
    }
    aus.append(svg, bis, std::string::npos);
    return alles_gezeigt(aus);
}

bool mitte(RsvgHandle* dokument, const std::string& id, const FeinesRaster& raster, double& x, double& y) {
    RsvgRectangle tinte{}, logisch{};
    if (!rsvg_handle_get_geometry_for_layer(dokument, id.c_str(), &raster.rahmen, &tinte, &logisch,
                                            nullptr) ||
        !(tinte.width > 0 && tinte.height > 0))
        return false;
    // librsvg gives the box in pixels of the drawing's own size, whatever the viewport.
    x = tinte.x + tinte.width / 2;
    y = tinte.y + tinte.height / 2;
    return true;
}

double grad(double bogenmass) {
    return bogenmass * 180 / std::numbers::pi;
}

}  // namespace

double Ausrichtung::massstab() const {
    return std::min(std::hypot(xx, xy), std::hypot(yx, yy));
}

std::vector<Ausrichtung> miss_ausrichtungen(const std::string& svg, const FeinesRaster& raster) {
    const RsvgDokument dokument = lies_dokument(mit_sonden(svg));
    std::vector<Ausrichtung> liste;
    for (const Tag& t : tags(svg)) {
        if (t.schliessend || t.name != "g" || !hat_attribut(svg, t, "data-tex"))
            continue;
        const std::string kopf = "#nmrl_sonde_" + std::to_string(liste.size()) + "_";
        double p[3][2];
        Ausrichtung a;
        a.gemessen = true;
        for (int k = 0; k < 3; ++k)
            a.gemessen =
                a.gemessen && mitte(dokument.get(), kopf + std::to_string(k), raster, p[k][0], p[k][1]);
        if (a.gemessen) {
            a.xx = (p[1][0] - p[0][0]) / sonden_abstand;
            a.xy = (p[1][1] - p[0][1]) / sonden_abstand;
            a.yx = (p[2][0] - p[0][0]) / sonden_abstand;
            a.yy = (p[2][1] - p[0][1]) / sonden_abstand;
        }
        liste.push_back(a);
    }
    return liste;
}

std::string ausrichtungs_fehler(const Ausrichtung& a) {
    if (!a.gemessen)
        return {};
    char text[200];
    if (a.xx * a.yy - a.xy * a.yx <= 0) {
        std::snprintf(text, sizeof text,
                      " is mirrored: its transforms turn it over (its x axis runs along %.2f,%.2f, its y "
                      "axis along %.2f,%.2f); a label reads unmirrored",
                      a.xx, a.xy, a.yx, a.yy);
        return text;
    }
    // Turned: the x axis off the horizontal; slanted: the y axis off the x axis' normal.
    const double gedreht = grad(std::atan2(a.xy, a.xx));
    const double schraeg = grad(std::atan2(a.yx, a.yy)) + gedreht;
    if (std::abs(gedreht) > aufrecht_toleranz_grad) {
        std::snprintf(text, sizeof text, " is turned by %.0f degrees: a label stands upright", gedreht);
        return text;
    }
    if (std::abs(schraeg) > aufrecht_toleranz_grad) {
        std::snprintf(text, sizeof text, " is slanted by %.0f degrees: a label stands upright", schraeg);
        return text;
    }
    return {};
}
