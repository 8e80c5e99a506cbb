// Wrong drawings that the drawing checks refuse, each a small fixture beside a passing one: an angle's
// label outside its angle beside either leg; an area label on a line carrying data-flaeche; data-punkt on
// the lengths B and H; an "arc" of radius 0, of radius 5000 and one lying along a side; labels naming a
// hidden line and a hidden marker in empty space; two labels over one another; and a drawing without the
// ρ or the H that its rows name. Each message names the label, the element and the rule.
#include <gtest/gtest.h>

#include "bilddaten.h"
#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/benennung_pruefen.h"
#include "tools/piclib/beschriftung_pruefen.h"
#include "tools/piclib/bogen_geometrie.h"
#include "tools/piclib/zeilengroessen_pruefen.h"

namespace {

const GroessenGrenzen grenzen{90, 403, 33, 119, 0};
const BildGroesse groesse{120, 60};

// What the build's drawing checks say of the drawing; empty when it passes them all.
std::string befunde(const std::string& svg, const std::vector<std::string>& zeilen = {}) {
    std::string text;
    for (const auto pruefe : {pruefe_beschriftungen, pruefe_benennungen}) try {
            pruefe(svg, groesse, grenzen);
        } catch (const std::runtime_error& e) {
            text += e.what();
        }
    return text + pruefe_arten(svg, zeilen);
}

const std::vector<std::string> winkelzeilen{"α - Winkel ( ° Grad )"};

TEST(FalscheZeichnungen, DieRichtigenBestehen) {
    EXPECT_EQ(befunde(zeichnung("winkel_innen"), winkelzeilen), "");
    EXPECT_EQ(befunde(zeichnung("inkreis"), {"ρ - Inkreisradius ( cm )", "H - Höhe ( cm )"}), "");
}

TEST(FalscheZeichnungen, JedeWirdMitBeschriftungElementUndRegelGenannt) {
    const struct {
        const char* zeichnung;
        std::vector<std::string> zeilen;
        std::vector<const char*> meldung;  // each must stand in what the checks say
    } faelle[] = {
        {"winkel_aussen_an_c",
         winkelzeilen,
         {"label \"\\alpha\" (glyph box", "names \"alpha\", an arc, but stands outside the angle of its arc",
          "an angle's label stands between the rays from the arc's centre through its ends"}},
        {"winkel_aussen_an_b", winkelzeilen, {"label \"\\alpha\"", "stands outside the angle of its arc"}},
        {"flaeche_auf_linie",
         {"A - Fläche ( cm² )"},
         {"label \"A\" names \"A\", a <line> with data-flaeche=\"1\": a face is a closed shape",
          "label \"A\" names \"A\", a line, but the row \"A - Fläche ( cm² )\" makes it an area"}},
        {"punkt_einer_laenge",
         {"B - Breite ( m )", "H - Höhe ( m )"},
         {"label \"B\" names \"ecke_B\", a point with data-punkt, but the row \"B - Breite ( m )\" makes it "
          "a "
          "length, which names a line: data-punkt is only for a corner whose letter an area row also uses",
          "label \"H\" names \"fuss\", a point with data-punkt, but the row \"H - Höhe ( m )\" makes it a "
          "length"}},
        {"bogen_radius_0",
         winkelzeilen,
         {"label \"\\alpha\" names \"alpha\", a line (a path of arcs, but its arc from 26.00,50.00 has a "
          "radius of "
          "0 and is straight), but the row \"α - Winkel ( ° Grad )\" makes it an angle, which names an arc"}},
        {"bogen_radius_5000",
         winkelzeilen,
         {"label \"\\alpha\" names \"alpha\", a line (a path of arcs, but its arc of radius 5000.00 bulges "
          "0.00 px "
          "from its chord, less than 0.50 px, and reads as straight)",
          "makes it an angle, which names an arc"}},
        {"bogen_auf_seite",
         winkelzeilen,
         {"label \"\\alpha\" names \"alpha\", an arc lying along an unnamed <polygon> (its ends and middle "
          "on its "
          "ink): an arc bulges off the sides it spans"}},
        {"verborgen_linie_frei",
         {},
         {"label \"a\" names \"a\", a hidden <line> of which 0% lies on drawn ink: a hidden side runs along "
          "a line "
          "the drawing draws"}},
        {"verborgen_marke_frei",
         {},
         {"label \"P\" names \"P\", a hidden marker off the drawn ink: a hidden point marks a corner or "
          "point"}},
        {"beschriftungen_uebereinander",
         {},
         {"label \"b\" (glyph box", "overlaps label \"a\" (glyph box", "no label stands on another"}},
    };
    for (const auto& f : faelle) {
        const std::string text = befunde(zeichnung(f.zeichnung), f.zeilen);
        for (const char* m : f.meldung)
            EXPECT_NE(text.find(m), std::string::npos) << f.zeichnung << ": " << text;
    }
}

// ρ and H are named by the rows: a drawing without either label is refused unless the exception table
// says why; an exception for what the drawing labels, or for what no row names, is refused too.
TEST(FalscheZeichnungen, WasDieZeilenNennenIstBeschriftetOderAusgenommen) {
    const std::vector<TitelZeile> zeilen{{"Dreieck - Inkreis", "ρ - Inkreisradius ( cm )"},
                                         {"Dreieck - Inkreis", "H - Höhe ( cm )"},
                                         {"Dreieck - Inkreis", "s - halber Umfang ( cm )"},
                                         {"Dreieck - Inkreis", "V - Volumen ( cm³ )"}};
    const Ausnahme halber_umfang{"x", "s", "half the perimeter is no line", 7};
    EXPECT_EQ(pruefe_zeilengroessen(zeichnung("inkreis"), zeilen, {&halber_umfang}), "");
    const struct {
        const char* zeichnung;
        const char* meldung;
    } faelle[] = {
        {"inkreis_ohne_rho",
         "the row \"ρ - Inkreisradius ( cm )\" of \"Dreieck - Inkreis\" names ρ, a length, which no label "
         "names: draw and label it, or say in the exception table why the drawing does not"},
        {"inkreis_ohne_h",
         "the row \"H - Höhe ( cm )\" of \"Dreieck - Inkreis\" names H, a length, which no label"},
    };
    for (const auto& f : faelle) {
        const std::string text = pruefe_zeilengroessen(zeichnung(f.zeichnung), zeilen, {&halber_umfang});
        EXPECT_NE(text.find(f.meldung), std::string::npos) << f.zeichnung << ": " << text;
        EXPECT_EQ(text.find('\n', 1), std::string::npos) << "one finding only: " << text;
    }
    EXPECT_NE(pruefe_zeilengroessen(zeichnung("inkreis"), zeilen, {}).find("names s, a length"),
              std::string::npos);
    const Ausnahme beschriftet{"x", "H", "drawn", 8}, ungenannt{"x", "u", "no row", 9};
    const std::string text =
        pruefe_zeilengroessen(zeichnung("inkreis"), zeilen, {&halber_umfang, &beschriftet, &ungenannt});
    EXPECT_NE(text.find("line 8 (H) excepts a quantity the drawing labels"), std::string::npos) << text;
    EXPECT_NE(text.find("line 9 (u) excepts a quantity no row of a length, angle or area names"),
              std::string::npos)
        << text;
}

// A segment named by its end points is shown where both are labelled.
TEST(FalscheZeichnungen, EineStreckeIstMitIhrenEndpunktenBeschriftet) {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\">"
        "<circle id=\"z\" cx=\"10\" cy=\"10\" r=\"1.5\"/><circle id=\"a\" cx=\"50\" cy=\"10\" r=\"1.5\"/>"
        "<g data-tex=\"Z\" data-nennt=\"z\"/><g data-tex=\"A'\" data-nennt=\"a\"/></svg>";
    EXPECT_EQ(pruefe_zeilengroessen(svg, {{"t", "ZA' - Strahlenabschnitt ( cm )"}}, {}), "");
    EXPECT_NE(pruefe_zeilengroessen(svg, {{"t", "ZB - Strahlenabschnitt ( cm )"}}, {}).find("names ZB"),
              std::string::npos);
}

// The centre form of SVG's arcs, on which the angle and the bulge are judged.
TEST(FalscheZeichnungen, BoegenWerdenNachIhrerGeometrieGelesen) {
    const Pfad viertel = lies_pfad("M 20,10 A 10 10 0 0 1 10,20");
    ASSERT_EQ(viertel.boegen.size(), 1u);
    EXPECT_TRUE(viertel.nur_boegen);
    EXPECT_NEAR(viertel.boegen[0].cx, 10, 1e-9);
    EXPECT_NEAR(viertel.boegen[0].cy, 10, 1e-9);
    EXPECT_NEAR(viertel.boegen[0].wolbung, 10 - 10 / std::sqrt(2.0), 1e-3);
    EXPECT_TRUE(im_winkel(viertel.boegen[0], 15, 15));
    EXPECT_FALSE(im_winkel(viertel.boegen[0], 5, 15));
    EXPECT_FALSE(im_winkel(viertel.boegen[0], 15, 5));
    // Relative, without separators between the flags, and too small a radius, which SVG enlarges.
    const Pfad klein = lies_pfad("m20 10a1 1 0 01-10 10");
    ASSERT_EQ(klein.boegen.size(), 1u);
    EXPECT_NEAR(klein.boegen[0].rx, std::sqrt(50.0), 1e-9);
    EXPECT_TRUE(lies_pfad("M 0,0 A 0 5 0 0 1 10,0").boegen[0].gerade);
    EXPECT_FALSE(lies_pfad("M 0,0 L 5,5 A 5 5 0 0 1 10,0").nur_boegen);
    EXPECT_TRUE(lies_pfad("M 0,0 A 5 5 0 0 1 10,0 Z").geschlossen);
    EXPECT_FALSE(lies_pfad("M 0,0 A 5 5 0 0 1 10,0 Z M 20,0 A 5 5 0 0 1 30,0").geschlossen);
}

}  // namespace
