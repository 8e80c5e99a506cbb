/*
 * Turns SVG text into a grey-scale picture that fits given limits. The layout comes first: it
 * picks a scale, rejects pictures that are empty or would become too small, and places the content
 * in a frame. Librsvg then draws into that frame on a white cairo surface, whose pixels are
 * converted to grey, and the ink is lightened last. Failures along the way are thrown as
 * std::runtime_error.
 */
#include "tools/piclib/raster.h"

#include "platform/vektor/rsvg_besitz.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

// Scales each pixel's distance from white, so white stays 255 and black becomes `tinte`. With
// `tinte` 40, a grey of 128 becomes 255 - 127 * 215 / 255 = 148.
void tinte_anwenden(GrauBild& bild, int tinte) {
    for (std::uint8_t& g : bild.grau) g = std::uint8_t(255 - (255 - int(g)) * (255 - tinte) / 255);
}

// The 1.0 in the list means a picture is shrunk but never enlarged. Both sizes must be above zero,
// as they are divided by.
double einpass_massstab(BildGroesse groesse, const GroessenGrenzen& grenzen) {
    return std::min({1.0, (grenzen.max_breite - 2 * bild_rand) / groesse.breite,
                     (grenzen.max_hoehe - 2 * bild_rand) / groesse.hoehe});
}

GrauBild zeichne_svg(const std::string& svg, int breite, int hoehe, BildRahmen rahmen,
                     const std::string& ebene) {
    GError* fehler = nullptr;
    RsvgDokument dokument(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &fehler));
    if (!dokument) {
        // The message is copied before the GError that owns it is freed.
        std::string text = fehler ? fehler->message : "unreadable SVG";
        if (fehler)
            g_error_free(fehler);
        throw std::runtime_error(text);
    }
    return zeichne_dokument(dokument.get(), breite, hoehe, rahmen, ebene);
}

GrauBild zeichne_dokument(RsvgHandle* dokument, int breite, int hoehe, BildRahmen rahmen,
                          const std::string& ebene) {
    GrauBild bild;
    bild.breite = breite;
    bild.hoehe = hoehe;
    GError* fehler = nullptr;
    CairoFlaeche flaeche(cairo_image_surface_create(CAIRO_FORMAT_RGB24, bild.breite, bild.hoehe));
    CairoZeichner zeichner(cairo_create(flaeche.get()));
    // A new surface of this format starts out black, so unpainted areas would otherwise count as
    // full ink.
    cairo_set_source_rgb(zeichner.get(), 1, 1, 1);
    cairo_paint(zeichner.get());
    const RsvgRectangle r{rahmen.x, rahmen.y, rahmen.breite, rahmen.hoehe};
    const bool gezeichnet =
        ebene.empty() ? rsvg_handle_render_document(dokument, zeichner.get(), &r, &fehler)
                      : rsvg_handle_render_layer(dokument, zeichner.get(), ebene.c_str(), &r, &fehler);
    if (!gezeichnet) {
        std::string text = fehler ? fehler->message : "SVG not drawable";
        if (fehler)
            g_error_free(fehler);
        throw std::runtime_error(text);
    }
    // Cairo requires a flush before the pixels are read directly, so that pending drawing is in
    // memory.
    cairo_surface_flush(flaeche.get());
    const unsigned char* pixel = cairo_image_surface_get_data(flaeche.get());
    // The stride counts bytes and may exceed four times the width, so rows are found through it.
    const int schritt = cairo_image_surface_get_stride(flaeche.get());
    bild.grau.resize(std::size_t(bild.breite) * std::size_t(bild.hoehe));
    for (int y = 0; y < bild.hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(pixel + std::ptrdiff_t(y) * schritt);
        for (int x = 0; x < bild.breite; ++x) {
            const std::uint32_t p = zeile[x];
            const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
            // The weights add up to 1000 and the 500 rounds to nearest: white stays 255, pure red
            // becomes 76.
            bild.at(x, y) = std::uint8_t((r * 299 + g * 587 + b * 114 + 500) / 1000);
        }
    }
    return bild;
}

BildAufbau bild_aufbau(BildGroesse groesse, const GroessenGrenzen& grenzen) {
    // Written as a negation so that NaN is refused as well, and placed before the scale because
    // that divides by both sizes.
    if (!(groesse.breite > 0 && groesse.hoehe > 0))
        throw std::runtime_error("picture without a size");
    const double massstab = einpass_massstab(groesse, grenzen);
    if (massstab < kleinster_massstab) {
        throw std::runtime_error("picture too large to stay legible within " +
                                 std::to_string(grenzen.max_breite) + " x " +
                                 std::to_string(grenzen.max_hoehe) + " pixels");
    }
    const double breite = groesse.breite * massstab;
    const double hoehe = groesse.hoehe * massstab;
    BildAufbau a;
    a.breite = std::max(grenzen.min_breite, int(std::ceil(breite)) + 2 * bild_rand);
    a.hoehe = std::max(grenzen.min_hoehe, int(std::ceil(hoehe)) + 2 * bild_rand);
    // Whole pixels for the origin keep rules and fraction bars sharp.
    a.rahmen = {std::floor((a.breite - breite) / 2), std::floor((a.hoehe - hoehe) / 2), breite, hoehe};
    return a;
}

GrauBild rastere_svg(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen,
                     double dichte) {
    // The layout is settled before `dichte` is applied, so density changes the pixel count but not
    // the proportions or the legibility check. The origin is floored again because scaling can
    // make it fractional: 7 * 1.5 = 10.5 becomes 10.
    const BildAufbau a = bild_aufbau(groesse, grenzen);
    const BildRahmen& r = a.rahmen;
    GrauBild bild = zeichne_svg(
        svg, int(std::lround(a.breite * dichte)), int(std::lround(a.hoehe * dichte)),
        {std::floor(r.x * dichte), std::floor(r.y * dichte), r.breite * dichte, r.hoehe * dichte});
    tinte_anwenden(bild, grenzen.tinte);
    return bild;
}
