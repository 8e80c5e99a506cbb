// The rasterizer on what MathJax emits for stretched accents and arrows: nested <svg> elements, each
// clipped to its viewport. All of the drawing must arrive (a renderer that drops the rest after the
// first nested <svg> loses the right-hand side), and the clipped parts must stay clipped (a flattened
// overline would reach out to the left of its letters).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "bilddaten.h"
#include "tools/piclib/raster.h"

namespace {

std::string lies(const std::string& datei) {
    std::ifstream ein(datei);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

struct Tinte {
    int links = 1 << 30, rechts = -1, oben = 1 << 30;
};

Tinte tinte_in(const GrauBild& b, int von_y, int bis_y) {
    Tinte t;
    for (int y = von_y; y < bis_y; ++y)
        for (int x = 0; x < b.breite; ++x)
            if (b.at(x, y) < 128) {
                t.links = std::min(t.links, x);
                t.rechts = std::max(t.rechts, x);
                t.oben = std::min(t.oben, y);
            }
    return t;
}

// "\overline{AB} = \overrightarrow{CD}", 10.024 ex by 3.749 ex, as the renderer wrote it.
TEST(Raster, VerschachtelteSvgKommenGanzUndBeschnittenAn) {
    const std::string svg = lies(quellpfad("tests/piclib/daten/verschachtelt.svg"));
    ASSERT_NE(svg.find("<svg", 10), std::string::npos) << "the fixture must hold nested <svg> elements";
    const GroessenGrenzen grenzen{90, 403, 33, 119, 0};
    const GrauBild b = rastere_svg(svg, {10.024 * pixel_pro_ex, 3.749 * pixel_pro_ex}, grenzen);
    const double breite = 10.024 * pixel_pro_ex;
    const int anfang = int((b.breite - breite) / 2);
    const Tinte alles = tinte_in(b, 0, b.hoehe);
    ASSERT_GE(alles.rechts, 0) << "no ink";
    // The arrow over CD ends near the right edge of the drawing.
    EXPECT_GE(alles.rechts, anfang + int(breite) - 4);
    // The overline is the topmost ink on the left; it must not start left of the letters below it.
    const Tinte strich = tinte_in(b, alles.oben, alles.oben + 2);
    const Tinte buchstaben = tinte_in(b, alles.oben + 4, b.hoehe);
    EXPECT_GE(strich.links, buchstaben.links - 1) << "the overline is not clipped";
}

TEST(Raster, ZuGrosseBilderWerdenAbgelehntStattUnleserlichVerkleinert) {
    const std::string svg = lies(quellpfad("tests/piclib/daten/verschachtelt.svg"));
    const GroessenGrenzen grenzen{90, 403, 33, 119, 0};
    EXPECT_NO_THROW(rastere_svg(svg, {600, 100}, grenzen));  // shrinks to 0.65
    EXPECT_THROW(rastere_svg(svg, {800, 100}, grenzen), std::runtime_error);
    EXPECT_THROW(rastere_svg("<svg", {100, 30}, grenzen), std::runtime_error);
}

TEST(Raster, KleineBilderWerdenAufDieMindestgroesseErweitert) {
    const std::string svg = lies(quellpfad("tests/piclib/daten/verschachtelt.svg"));
    const GroessenGrenzen grenzen{123, 403, 39, 119, 51};
    const GrauBild b = rastere_svg(svg, {70, 26}, grenzen);
    EXPECT_EQ(b.breite, 123);
    EXPECT_EQ(b.hoehe, 39);
    std::uint8_t dunkelstes = 255;
    for (std::uint8_t g : b.grau) dunkelstes = std::min(dunkelstes, g);
    EXPECT_GE(dunkelstes, 51) << "ink darker than the library's grey";
    EXPECT_LT(dunkelstes, 128);
}

}  // namespace
