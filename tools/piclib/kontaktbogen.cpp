/*
 * Composes the sheet as a grey image, then converts it to a cairo surface and writes that as a
 * PNG. Cells fill row by row below a header strip. The size check before each copy keeps the
 * picture and its frame within their cell; a picture too large for it stops the whole sheet.
 */
#include "tools/piclib/kontaktbogen.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "tools/piclib/platzhalter.h"

namespace {

// Eight columns keep the sheet of the largest library within what an image may measure.
constexpr int spalten = 8;
// The size check in schreibe_kontaktbogen subtracts the same 16 and 30, so these sums and that
// check change together.
constexpr int zelle_breite = 403 + 16;
constexpr int zelle_hoehe = 119 + 30;
constexpr int kopf_hoehe = 36;

void kopiere(GrauBild& ziel, const GrauBild& quelle, int links, int oben) {
    for (int y = 0; y < quelle.hoehe; ++y)
        for (int x = 0; x < quelle.breite; ++x) ziel.at(links + x, oben + y) = quelle.at(x, y);
}

// The frame runs one pixel outside the picture, so the caller must leave a free pixel on all four
// sides.
void rahmen(GrauBild& ziel, int links, int oben, int breite, int hoehe, std::uint8_t grau) {
    for (int x = links - 1; x <= links + breite; ++x) {
        ziel.at(x, oben - 1) = grau;
        ziel.at(x, oben + hoehe) = grau;
    }
    for (int y = oben - 1; y <= oben + hoehe; ++y) {
        ziel.at(links - 1, y) = grau;
        ziel.at(links + breite, y) = grau;
    }
}

}  // namespace

void schreibe_kontaktbogen(const std::string& datei, const std::string& titel,
                           const std::vector<BogenBild>& bilder) {
    const int spalten_hier = std::clamp(int(bilder.size()), 1, spalten);
    // Rounds up: 9 pictures give 16 / 8 = 2 rows. None give 7 / 8 = 0, raised to 1, so an empty
    // list still makes a sheet with its title.
    const int zeilen = std::max<int>(1, int((bilder.size() + spalten - 1) / spalten));
    GrauBild bogen;
    bogen.breite = spalten_hier * zelle_breite;
    bogen.hoehe = kopf_hoehe + zeilen * zelle_hoehe;
    bogen.grau.assign(std::size_t(bogen.breite) * std::size_t(bogen.hoehe), 230);
    schreibe_pixeltext(bogen, 8, 8, titel, 3, 0);
    for (std::size_t n = 0; n < bilder.size(); ++n) {
        // The ninth picture (n = 8) starts the second row: links = 8, oben = 36 + 149 + 4 = 189.
        const int links = int(n % spalten) * zelle_breite + 8;
        const int oben = kopf_hoehe + int(n / spalten) * zelle_hoehe + 4;
        const GrauBild& bild = bilder[n].bild;
        if (bild.breite > zelle_breite - 16 || bild.hoehe > zelle_hoehe - 30) {
            throw std::runtime_error("picture " + bilder[n].schluessel + " exceeds the contact sheet's cell");
        }
        kopiere(bogen, bild, links, oben);
        rahmen(bogen, links, oben, bild.breite, bild.hoehe, 160);
        schreibe_pixeltext(bogen, links, oben + bild.hoehe + 5, bilder[n].schluessel, 2, 0);
    }

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> flaeche(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, bogen.breite, bogen.hoehe), &cairo_surface_destroy);
    // Cairo reports a failed creation through the surface's status, not by a null pointer, so this
    // comes before the pixels are touched.
    if (cairo_surface_status(flaeche.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("contact sheet too large: " + datei);
    }
    unsigned char* pixel = cairo_image_surface_get_data(flaeche.get());
    const int schritt = cairo_image_surface_get_stride(flaeche.get());
    for (int y = 0; y < bogen.hoehe; ++y) {
        // A row may be longer than its pixels, so each one is found by cairo's stride.
        auto* zeile = reinterpret_cast<std::uint32_t*>(pixel + std::ptrdiff_t(y) * schritt);
        for (int x = 0; x < bogen.breite; ++x) {
            const std::uint32_t g = bogen.at(x, y);
            // Grey 160 becomes 0xA0A0A0; RGB24 leaves the top byte unused.
            zeile[x] = g << 16 | g << 8 | g;
        }
    }
    // Cairo must be told of pixels written directly before it reads the surface again.
    cairo_surface_mark_dirty(flaeche.get());
    if (cairo_surface_write_to_png(flaeche.get(), datei.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + datei);
    }
}
