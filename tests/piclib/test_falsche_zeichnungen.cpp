// Wrong drawings that the drawing checks refuse, each a small fixture beside a passing one: an angle's
// label outside its angle beside either leg; an area label on a line carrying data-flaeche; data-punkt on
// the lengths B and H; an "arc" of radius 0, of radius 5000 and one lying along a side; labels naming a
// hidden line and a hidden marker in empty space; two labels over one another; and a drawing without the
// ρ or the H that its rows name. And the rules beyond where a label stands: a label that does not show
// or touches its line; side labels on sides their letters do not face; right angles without their
// mark; a dimension line short of its tick; an exception of a kind the table does not allow; a straight
// arc for an angle's letter that no row names; dashes cut to dots; an edge too light to stand out from
// white; a square mark of flat arcs at a corner
// of 60 degrees; a triangle of named lines with one side dashed, beside a right one whose dashed leg is
// its height. Each message names the label or element and the rule.
#include <gtest/gtest.h>

#include "bilddaten.h"
#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/benennung_pruefen.h"
#include "tools/piclib/beschriftung_pruefen.h"
#include "tools/piclib/bogen_geometrie.h"
#include "tools/piclib/einmal_gezeichnet_pruefen.h"
#include "tools/piclib/linien_gezeigt_pruefen.h"
#include "tools/piclib/masslinien_pruefen.h"
#include "tools/piclib/rechte_winkel_pruefen.h"
#include "tools/piclib/seiten_pruefen.h"
#include "tools/piclib/striche_pruefen.h"
#include "tools/piclib/unverschoben_pruefen.h"
#include "tools/piclib/winkelmarken_pruefen.h"
#include "tools/piclib/zeilengroessen_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

const GroessenGrenzen& grenzen = vorlage_grenzen;
const BildGroesse& groesse = vorlage_groesse;

// What the build's drawing checks say of the drawing; empty when it passes them all.
std::string befunde(const std::string& svg, const std::vector<std::string>& zeilen = {}) {
    std::string text;
    for (const auto pruefe : {pruefe_beschriftungen, pruefe_benennungen}) try {
            pruefe(svg, groesse, grenzen);
        } catch (const std::runtime_error& e) {
            text += e.what();
        }
    return text + pruefe_arten(svg, zeilen) + pruefe_gezeigte_linien(svg, groesse, grenzen) +
           pruefe_einmal_gezeichnet(svg) + pruefe_unverschoben(svg) + pruefe_winkelmarken(svg);
}

const std::vector<std::string> winkelzeilen{"α - Winkel ( ° Grad )"};

TEST(FalscheZeichnungen, DieRichtigenBestehen) {
    EXPECT_EQ(befunde(zeichnung("winkel_innen"), winkelzeilen), "");
    EXPECT_EQ(befunde(zeichnung("inkreis"), {"ρ - Inkreisradius ( cm )", "H - Höhe ( cm )"}), "");
    EXPECT_EQ(pruefe_gezeigte_linien(zeichnung("dreieck_hoehe_gestrichelt"), groesse, grenzen), "");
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
        {"marke_flach_60",
         {},
         {"d=\"M 16,50 A 40 40 0 0 0 16,44 A 40 40 ... at the vertex 10.00,50.00 marks a corner of 60.0 "
          "degrees",
          "a right-angle mark stands only at a right angle"}},
        {"kante_blass",
         {},
         {"<line stroke=\"#eee\" stroke-width=\"1.2\" x1=\"70\" y1=\"10\" x2=\"60\" y2=\"50\"/> draws a side "
          "from 70.00,10.00 to 60.00,50.00 that reads grey 238",
          "lighter than grey 148, the contrast of 3:1 against white that a graphic's parts need"}},
        {"dreieck_seite_gestrichelt",
         {},
         {"<line id=\"a\">, which a label names, a side of a triangle, is drawn along",
          "a triangle's sides are drawn in one stroke"}},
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
    const Ausnahme halber_umfang{"x", "s", "halber Umfang", "half the perimeter is no line", 7};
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
    const Ausnahme beschriftet{"x", "H", "Umfang", "drawn", 8}, ungenannt{"x", "u", "Umfang", "no row", 9};
    const std::string text =
        pruefe_zeilengroessen(zeichnung("inkreis"), zeilen, {&halber_umfang, &beschriftet, &ungenannt});
    EXPECT_NE(text.find("line 8 (H) excepts a quantity the drawing labels"), std::string::npos) << text;
    EXPECT_NE(text.find("line 9 (u) excepts a quantity no row of a length, angle or area names"),
              std::string::npos)
        << text;
}

// The reason of an exception is one of the table's kinds, and one that its symbol's row names.
TEST(FalscheZeichnungen, EineAusnahmeNenntEineErlaubteArt) {
    const std::vector<TitelZeile> zeilen{{"Dreieck", "s - halber Umfang ( cm )"},
                                         {"Dreieck", "ρ - Inkreisradius ( cm )"},
                                         {"Dreieck", "H - Höhe ( cm )"}};
    const struct {
        Ausnahme ausnahme;
        const char* meldung;  // empty: passes
    } faelle[] = {
        {{"x", "s", "halber Umfang", "half the perimeter is no line", 4}, ""},
        {{"x", "s", "asdf", "asdf", 4},
         "line 4 (s) gives the kind \"asdf\", which is none of the kinds the table allows (halber Umfang, "
         "Umfang, Mantelfläche, Oberfläche, Gesamtfläche, Quadrat einer Seite)"},
        {{"x", "s", "Mantelfläche", "a lateral surface", 4},
         "line 4 (s) gives the kind \"Mantelfläche\", but its row \"s - halber Umfang ( cm )\" does not say "
         "\"Mantelfläche\""},
    };
    for (const auto& f : faelle) {
        const std::string text = pruefe_zeilengroessen(zeichnung("inkreis"), zeilen, {&f.ausnahme});
        if (*f.meldung == '\0')
            EXPECT_EQ(text, "") << f.ausnahme.art;
        else
            EXPECT_NE(text.find(f.meldung), std::string::npos) << f.ausnahme.art << ": " << text;
    }
}

// However a label is kept from showing, it is named; a label at its place passes.
TEST(FalscheZeichnungen, EineBeschriftungDieNichtZuSehenIstWirdGenannt) {
    const std::string svg = zeichnung("winkel_innen");
    const std::string beschriftung = "<g data-tex=\"\\alpha\" data-nennt=\"alpha\"";
    const std::string weisses_blatt =
        "<rect x=\"20\" y=\"30\" width=\"30\" height=\"25\" fill=\"#fff\"/></svg>";
    const std::string faelle[] = {
        ersetzt(svg, beschriftung, beschriftung + " opacity=\"0\""),
        ersetzt(svg, beschriftung, beschriftung + " visibility=\"hidden\""),
        ersetzt(svg, beschriftung, beschriftung + " style=\"opacity:0.2\""),
        ersetzt(svg, beschriftung, beschriftung + " style=\"display:none\""),
        ersetzt(svg, "stroke=\"#000000\" fill=\"#000000\"", "stroke=\"#fff\" fill=\"#fff\""),
        ersetzt(ersetzt(svg, beschriftung, "<g fill-opacity=\"0\">" + beschriftung), "</svg>", "</g></svg>"),
        ersetzt(svg, "</svg>", weisses_blatt),
    };
    EXPECT_EQ(beschriftungs_befund(svg), "");
    for (const std::string& f : faelle) {
        const std::string text = beschriftungs_befund(f);
        EXPECT_NE(text.find("label \"\\alpha\" (glyph box"), std::string::npos) << f;
        EXPECT_NE(text.find("does not show: "), std::string::npos) << text;
    }
}

// A label whose glyphs come within a pixel of a line runs into it at the bitmap's size.
TEST(FalscheZeichnungen, EineBeschriftungAnIhrerLinieWirdGenannt) {
    const std::string frei = zeichnung("beschriftung_frei");
    EXPECT_EQ(beschriftungs_befund(frei), "");
    const std::string text = beschriftungs_befund(ersetzt(frei, "translate(20,30)", "translate(20,41)"));
    EXPECT_NE(text.find("label \"a\" (glyph box"), std::string::npos) << text;
    EXPECT_NE(text.find("touches a line"), std::string::npos) << text;
}

// Side a faces corner A: texts swapped, a side's label naming another side and a side moved with its
// label onto another side are named; three equal sides of one letter pass.
TEST(FalscheZeichnungen, EineSeitenbeschriftungStehtGegenueberIhrerEcke) {
    const std::string svg = zeichnung("dreieck_seiten");
    EXPECT_EQ(pruefe_seiten(svg), "");
    const struct {
        std::string zeichnung;
        const char* meldung;
    } faelle[] = {
        {ersetzt(ersetzt(svg, "data-tex=\"a\"", "data-tex=\"x\""), "data-tex=\"b\"", "data-tex=\"a\""),
         "label \"a\" names \"b\", the side between C and A, which faces B: side a is the side opposite "
         "corner A"},
        {ersetzt(svg, "data-tex=\"a\" data-nennt=\"a\"", "data-tex=\"b\" data-nennt=\"a\""),
         "label \"b\" names \"a\", the side between B and C, which faces A: side b is the side opposite "
         "corner B"},
        {ersetzt(ersetzt(svg, "x1=\"110\" y1=\"50\" x2=\"70\" y2=\"10\"",
                         "x1=\"10\" y1=\"50\" x2=\"70\" y2=\"10\""),
                 "translate(92,28)", "translate(34,24)"),
         "label \"a\" names \"a\", the side between A and C, which faces B"},
    };
    for (const auto& f : faelle) {
        const std::string text = pruefe_seiten(f.zeichnung);
        EXPECT_NE(text.find(f.meldung), std::string::npos) << text;
    }
    std::string gleichseitig =
        ersetzt(ersetzt(svg, "data-tex=\"b\"", "data-tex=\"a\""), "data-tex=\"c\"", "data-tex=\"a\"");
    EXPECT_EQ(pruefe_seiten(gleichseitig), "");
}

// The right triangle's corner and the height's foot: a mark removed is named where the title, a row or
// the height's row makes the angle right; without them nothing asks for a mark.
TEST(FalscheZeichnungen, EinRechterWinkelTraegtSeineMarke) {
    const std::string svg = zeichnung("rechter_winkel");
    const std::vector<TitelZeile> rechtwinklig{{"Dreieck rechtwinklig - Fläche", "h - Höhe ( cm )"}};
    const std::vector<TitelZeile> kathete{{"Dreieck - Fläche", "a - Kathete ( cm )"},
                                          {"Dreieck - Fläche", "h - Höhe ( cm )"}};
    const std::string ohne_c = ersetzt(svg, "id=\"marke_c\"", "visibility=\"hidden\"");
    const std::string ohne_fuss = ersetzt(svg, "id=\"marke_fuss\"", "visibility=\"hidden\"");
    EXPECT_EQ(pruefe_rechte_winkel(svg, rechtwinklig), "");
    EXPECT_NE(
        pruefe_rechte_winkel(ohne_c, rechtwinklig)
            .find("the corner at 46.00,2.00 of <polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" "
                  "points=\"10,50 110,50 46,2\"/> is a right angle (the title \"Dreieck rechtwinklig - "
                  "Fläche\" makes the "
                  "triangle right-angled) drawn without its mark"),
        std::string::npos);
    EXPECT_NE(pruefe_rechte_winkel(ohne_c, kathete).find("(the row \"a - Kathete ( cm )\" makes"),
              std::string::npos);
    EXPECT_NE(
        pruefe_rechte_winkel(ohne_fuss, rechtwinklig)
            .find(
                "the height \"h\" (\"h\") meets <polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" "
                "points=\"10,50 110,50 46,2\"/> at right angles at 46.00,50.00, drawn without its mark"),
        std::string::npos);
    EXPECT_EQ(pruefe_rechte_winkel(ohne_c, {{"Dreieck - Fläche", "h - Höhe ( cm )"}}), "");
    EXPECT_EQ(pruefe_rechte_winkel(ohne_fuss, {{"Dreieck - Fläche", "h - Seite ( cm )"}}), "");
}

// A dimension line short of its tick is named; the extension lines' gap at the box, the ends under
// arrowheads and a dimension line broken for its label pass.
TEST(FalscheZeichnungen, EineMasslinieReichtBisZuIhrenEnden) {
    const std::string svg = zeichnung("masslinie");
    EXPECT_EQ(pruefe_masslinien(svg), "");
    const std::string text =
        pruefe_masslinien(ersetzt(svg, "x1=\"10\" y1=\"50\" x2=\"70\"", "x1=\"12\" y1=\"50\" x2=\"70\""));
    EXPECT_NE(text.find("<line id=\"a\"> ends at 12.00,50.00, 2.00 px short of <line stroke=\"#000\" "
                        "stroke-width=\"0.6\" "
                        "x1=\"10\" y1=\"46\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("a dimension line reaches its end ticks"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n', 1), std::string::npos) << "one finding only: " << text;
    EXPECT_NE(pruefe_masslinien(ersetzt(svg, "points=\"85,10 82.5,17 87.5,17\"", "points=\"0,0 1,0 1,1\""))
                  .find("<line id=\"h\"> ends at 85.00,13.00"),
              std::string::npos);
    // Reaching one tick, a dimension line short of the other by any amount is named; broken where its
    // label stands, it passes.
    EXPECT_NE(
        pruefe_masslinien(ersetzt(svg, "x1=\"10\" y1=\"50\" x2=\"70\"", "x1=\"10\" y1=\"50\" x2=\"55\""))
            .find("<line id=\"a\"> ends at 55.00,50.00, 15.00 px short of <line stroke=\"#000\" "
                  "stroke-width=\"0.6\" x1=\"70\" y1=\"46\""),
        std::string::npos);
    EXPECT_EQ(pruefe_masslinien(ersetzt(svg, "x1=\"10\" y1=\"50\" x2=\"70\" y2=\"50\"/>",
                                        "x1=\"10\" y1=\"50\" x2=\"35\" y2=\"50\"/><line stroke=\"#000\" "
                                        "stroke-width=\"0.6\" x1=\"45\" y1=\"50\" x2=\"70\" y2=\"50\"/>")),
              "");
}

// An arc of an angle's letter that reads straight is named with no row naming the angle, too.
TEST(FalscheZeichnungen, EinGeraderBogenEinesWinkelsWirdAuchOhneZeileGenannt) {
    for (const char* name : {"bogen_radius_0", "bogen_radius_5000"})
        EXPECT_NE(pruefe_arten(zeichnung(name), {})
                      .find("label \"\\alpha\" names \"alpha\", a line (a path of arcs, but its arc"),
                  std::string::npos)
            << name;
    EXPECT_EQ(pruefe_arten(zeichnung("winkel_innen"), {}), "");
}

// A dash pattern starts again on every subpath: a piece shorter than a dash and a dash cut to a dot are
// named; a pattern's own dot, a piece ending on a gap and a closed ring pass.
TEST(FalscheZeichnungen, StricheWerdenNichtZuPunktenGeschnitten) {
    const auto svg = [](const std::string& formen) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\"><g stroke=\"#000\" "
               "stroke-dasharray=\"4 2\">" +
               formen + "</g><g data-tex=\"a\" stroke-dasharray=\"1 1\"><path d=\"M 0,0 L 1,0\"/></g></svg>";
    };
    const struct {
        std::string formen;
        const char* meldung;  // empty: passes
    } faelle[] = {
        {"<line x1=\"10\" y1=\"5\" x2=\"22\" y2=\"5\"/>", ""},
        {"<line x1=\"10\" y1=\"5\" x2=\"23\" y2=\"5\"/>",
         "dashed <line x1=\"10\" y1=\"5\" x2=\"23\" y2=\"5\"/>: its piece from 10.00,5.00 cuts a dash to "
         "1.00 px at "
         "22.00,5.00, shorter than 2.00 px"},
        {"<line stroke-dashoffset=\"1\" x1=\"10\" y1=\"5\" x2=\"23\" y2=\"5\"/>", ""},
        {"<path id=\"w\" d=\"M 10,5 L 22,5 M 30,5 L 31.2,5 M 40,5 L 52,5\"/>",
         "dashed <path id=\"w\">: its piece from 30.00,5.00 is 1.20 px long, shorter than one dash (4.00 "
         "px)"},
        {"<line stroke-dasharray=\"6 2 1.5 2\" x1=\"10\" y1=\"5\" x2=\"21.5\" y2=\"5\"/>", ""},
        {"<line stroke-dasharray=\"6 2 1.5 2\" x1=\"10\" y1=\"5\" x2=\"19\" y2=\"5\"/>",
         "cuts a dash to 1.00 px"},
        {"<circle cx=\"60\" cy=\"30\" r=\"10\" fill=\"none\"/>", ""},
    };
    for (const auto& f : faelle) {
        const std::string text = pruefe_striche(svg(f.formen));
        if (*f.meldung == '\0')
            EXPECT_EQ(text, "") << f.formen;
        else
            EXPECT_NE(text.find(f.meldung), std::string::npos) << f.formen << ": " << text;
    }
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
