// The drawing checks judge marks, dimension lines, sides and labels by the finished picture's ink,
// whatever element, group, style sheet or path form draws them: a mark hidden by its group, a colour or a
// class marks nothing; a mark of two lines (also running past their corner), two subpaths, flat arcs,
// straight curves, a cut corner, a third arm, arms a few degrees off square or a filled L at a corner
// that is not right is named, and so is each of two readings of a mark that stand
// equally well; a dimension line short of a tick drawn as a path, of a slash, as a polyline, at both ends
// or under an arrowhead that does not show is named; a side or a curve broken by a cover or a side drawn
// short is named, and a side at 60% of its sibling's ink; a label whitened or greyed by a style sheet, or blotted by a
// stroke, does not show. Each fixture is a passing drawing with one edit.
#include <gtest/gtest.h>

#include "bilddaten.h"
#include "tools/piclib/linien_gezeigt_pruefen.h"
#include "tools/piclib/masslinien_pruefen.h"
#include "tools/piclib/rechte_winkel_pruefen.h"
#include "tools/piclib/winkelmarken_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

struct Fall {
    std::string zeichnung;
    std::string meldung;  // empty: passes
};

TEST(TinteDerZeichnung, EineMarkeZaehltNurWoIhreTinteZuSehenIst) {
    const std::string svg = zeichnung("rechter_winkel");
    const std::vector<TitelZeile> rechtwinklig{{"Dreieck rechtwinklig - Fläche", "h - Höhe ( cm )"}};
    const std::string marke = "<polyline id=\"marke_c\"";
    const std::string fehlt = "the corner at 46.00,2.00 of <polygon";
    const auto in_gruppe = [&](const std::string& attribute) {
        return ersetzt(ersetzt(svg, marke, "<g " + attribute + ">" + marke), "<g data-tex",
                       "</g><g data-tex");
    };
    const Fall faelle[] = {
        {svg, ""},
        {in_gruppe("visibility=\"hidden\""), fehlt},
        {in_gruppe("opacity=\"0\""), fehlt},
        {in_gruppe("display=\"none\""), fehlt},
        {ersetzt(svg, marke + " fill=\"none\" stroke=\"#000\"", marke + " fill=\"none\" stroke=\"#fff\""),
         fehlt},
        {ersetzt(in_gruppe("class=\"weg\""), "<polygon", "<style>.weg{visibility:hidden}</style><polygon"),
         fehlt},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_rechte_winkel(f.zeichnung, rechtwinklig), f.meldung, f.zeichnung);
}

// The corner at 10,50 of rechter_winkel is one of 53.1 degrees.
TEST(TinteDerZeichnung, EineMarkeWirdAusJedemStrichAnDerEckeGelesen) {
    const std::string svg = zeichnung("rechter_winkel");
    const auto dazu = [&](const std::string& formen) { return ersetzt(svg, "</svg>", formen + "</svg>"); };
    const std::string falsch = "at the vertex 10.00,50.00 marks a corner of 53.1 degrees";
    const Fall faelle[] = {
        {dazu(
             "<line stroke=\"#000\" x1=\"16\" y1=\"50\" x2=\"16\" y2=\"44\"/><line stroke=\"#000\" x1=\"16\" "
             "y1=\"44\" x2=\"10\" y2=\"44\"/>"),
         falsch},
        {dazu("<path fill=\"none\" stroke=\"#000\" d=\"M 16,50 L 16,44 M 16,44 L 10,44\"/>"), falsch},
        {dazu("<path fill=\"none\" stroke=\"#000\" d=\"M 16,50 A 5000 5000 0 0 1 16,44 A 5000 5000 0 0 1 "
              "10,44\"/>"),
         falsch},
        {dazu("<path fill=\"none\" stroke=\"#000\" d=\"M 16,50 C 16,48 16,46 16,44 C 14,44 12,44 10,44\"/>"),
         falsch},
        {dazu("<polyline fill=\"none\" stroke=\"#000\" points=\"16,50 16,44.03 15.97,44 10,44\"/>"), falsch},
        {dazu("<polyline fill=\"none\" stroke=\"#000\" points=\"20,50 16,50 16,44 10,44\"/>"), falsch},
        // A closed triangle of one right corner is a mark there too.
        {dazu("<polygon fill=\"none\" stroke=\"#000\" points=\"16,50 16,44 10,44\"/>"), falsch},
        // Hidden by its group, it marks nothing.
        {dazu("<g opacity=\"0\"><path fill=\"none\" stroke=\"#000\" d=\"M 16,50 L 16,44 M 16,44 L "
              "10,44\"/></g>"),
         ""},
    };
    for (const auto& f : faelle) erwarte_befund(pruefe_winkelmarken(f.zeichnung), f.meldung, f.zeichnung);
    // At m_61's corner A of 60 degrees: a mark whose arms meet at 87 degrees, one with its corner cut by
    // 1.4 units, one of two lines running 0.6 past their corner and a filled L. At its foot of h, a right
    // angle, the mark as a path, as two lines and at 87 degrees passes.
    const auto m_61 = [](const std::string& formen) {
        return geaenderte_zeichnung("m_61_bild", "</svg>", formen + "</svg>");
    };
    const std::string fuss =
        "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"0.7\" points=\"196,88 202,88 202,94\"/>";
    const std::string bei_a = "marks a corner of 60.0 degrees between <polygon";
    const Fall bei_m_61[] = {
        {m_61("<polyline fill=\"none\" stroke=\"#000\" points=\"156,94 156,88 150.01,88.31\"/>"), bei_a},
        {m_61("<polyline fill=\"none\" stroke=\"#000\" points=\"156,94 156,89.4 154.6,88 150,88\"/>"),
         "at the vertex 150.00,94.00 " + bei_a},
        {m_61("<line stroke=\"#000\" x1=\"156\" y1=\"94\" x2=\"156\" y2=\"87.4\"/><line stroke=\"#000\" "
              "x1=\"156.6\" y1=\"88\" x2=\"150\" y2=\"88\"/>"),
         "at the vertex 150.00,94.00 " + bei_a},
        {m_61("<polygon fill=\"#000\" points=\"156.35,94 156.35,87.65 150,87.65 150,88.35 155.65,88.35 "
              "155.65,94\"/>"),
         "at the vertex 150.00,94.00 " + bei_a},
        {geaenderte_zeichnung("m_61_bild", fuss,
                              "<path fill=\"none\" stroke=\"#000\" stroke-width=\"0.7\" d=\"M196,88 L202,88 "
                              "L202,94\"/>"),
         ""},
        {geaenderte_zeichnung("m_61_bild", fuss,
                              "<line stroke=\"#000\" x1=\"196\" y1=\"88\" x2=\"202\" y2=\"88\"/><line "
                              "stroke=\"#000\" x1=\"202\" y1=\"88\" x2=\"202\" y2=\"94\"/>"),
         ""},
        {geaenderte_zeichnung("m_61_bild", fuss,
                              "<polyline fill=\"none\" stroke=\"#000\" points=\"196,88.31 202,88 202,94\"/>"),
         ""},
    };
    for (const auto& f : bei_m_61) erwarte_befund(pruefe_winkelmarken(f.zeichnung), f.meldung, f.zeichnung);
    // A square whose two readings stand equally well at corners that are not right is named at both.
    const std::string quadrat = dazu(
        "<line stroke=\"#000\" x1=\"30\" y1=\"20\" x2=\"30\" y2=\"40\"/><line stroke=\"#000\" x1=\"30\" "
        "y1=\"20\" "
        "x2=\"45\" y2=\"5\"/><line stroke=\"#000\" x1=\"36\" y1=\"26\" x2=\"36\" y2=\"5\"/><line "
        "stroke=\"#000\" "
        "x1=\"36\" y1=\"26\" x2=\"21\" y2=\"41\"/><rect x=\"30\" y=\"20\" width=\"6\" height=\"6\" "
        "fill=\"none\" "
        "stroke=\"#000\"/>");
    const std::string text = pruefe_winkelmarken(quadrat);
    EXPECT_NE(text.find("at the vertex 30.00,20.00 marks a corner of 45.0 degrees"), std::string::npos)
        << text;
    EXPECT_NE(text.find("at the vertex 36.00,26.00 marks a corner of 45.0 degrees"), std::string::npos)
        << text;
}

TEST(TinteDerZeichnung, EineMasslinieReichtInJederFormBisZuIhrenEnden) {
    const std::string svg = zeichnung("masslinie");
    const std::string a =
        "<line id=\"a\" stroke=\"#000\" stroke-width=\"0.6\" x1=\"10\" y1=\"50\" x2=\"70\" y2=\"50\"/>";
    const std::string strich =
        "<line stroke=\"#000\" stroke-width=\"0.6\" x1=\"10\" y1=\"46\" x2=\"10\" y2=\"54\"/>";
    const std::string kurz = "ends at 12.00,50.00, 2.00 px short of";
    const Fall faelle[] = {
        {svg, ""},
        {ersetzt(ersetzt(svg, strich, "<path stroke=\"#000\" stroke-width=\"0.6\" d=\"M 10,46 L 10,54\"/>"),
                 a, ersetzt(a, "x1=\"10\"", "x1=\"12\"")),
         kurz},
        {ersetzt(
             ersetzt(svg, strich,
                     "<line stroke=\"#000\" stroke-width=\"0.6\" x1=\"7\" y1=\"53\" x2=\"13\" y2=\"47\"/>"),
             a, ersetzt(a, "x1=\"10\"", "x1=\"12\"")),
         kurz},
        {ersetzt(svg, a,
                 "<polyline id=\"a\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.6\" points=\"10,50 "
                 "55,50\"/>"),
         "<polyline id=\"a\"> ends at 55.00,50.00, 15.00 px short of"},
        {ersetzt(svg, a, ersetzt(ersetzt(a, "x1=\"10\"", "x1=\"15\""), "x2=\"70\"", "x2=\"65\"")),
         "<line id=\"a\"> ends at 15.00,50.00, 5.00 px short of"},
        {ersetzt(svg, "<polygon fill=\"#000\" points=\"85,10",
                 "<polygon fill=\"#000\" opacity=\"0\" points=\"85,10"),
         "<line id=\"h\"> ends at 85.00,13.00"},
        // Broken where its label stands, in one path, it passes.
        {ersetzt(
             svg, a,
             "<path id=\"a\" stroke=\"#000\" stroke-width=\"0.6\" d=\"M 10,50 L 35,50 M 45,50 L 70,50\"/>"),
         ""},
    };
    for (const auto& f : faelle) erwarte_befund(pruefe_masslinien(f.zeichnung), f.meldung, f.zeichnung);
}

TEST(TinteDerZeichnung, EineSeiteZeigtSichAufIhrerGanzenLaenge) {
    const std::string svg = zeichnung("dreieck_seiten");
    const std::string polygon =
        "<polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" points=\"10,50 110,50 70,10\"/>";
    const Fall faelle[] = {
        {svg, ""},
        // Open at its apex: side a is drawn along 82% of its length.
        {ersetzt(svg, polygon,
                 "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" points=\"80,20 110,50 10,50 "
                 "70,10\"/>"),
         "<line id=\"a\">, which a label names, is drawn along"},
        // A white cover over a fifth of a side that no label names.
        {ersetzt(zeichnung("masslinie"), "</svg>",
                 "<rect x=\"30\" y=\"38\" width=\"12\" height=\"4\" fill=\"#fff\"/></svg>"),
         "<rect x=\"10\" y=\"10\" width=\"60\" height=\"30\" fill=\"none\" stroke=\"#000\" "
         "stroke-width=\"1.6\"/> draws "
         "a side from 70.00,40.00 to 10.00,40.00 that shows along"},
        // A curve that no label names, whole and partly covered: a white circle over part of a circle,
        // a white box over an arc's middle.
        {ersetzt(svg, "</svg>", "<circle cx=\"40\" cy=\"30\" r=\"8\" fill=\"none\" stroke=\"#000\"/></svg>"),
         ""},
        {ersetzt(svg, "</svg>",
                 "<circle cx=\"40\" cy=\"30\" r=\"8\" fill=\"none\" stroke=\"#000\"/><circle cx=\"48\" "
                 "cy=\"30\" r=\"4\" fill=\"#fff\"/></svg>"),
         "<circle cx=\"40\" cy=\"30\" r=\"8\" fill=\"none\" stroke=\"#000\"/> draws a curve from 48.00,30.00 "
         "to 48.00,30.00 that shows along"},
        {ersetzt(svg, "</svg>",
                 "<path fill=\"none\" stroke=\"#000\" d=\"M 30,40 A 12 12 0 0 1 54,40\"/><rect x=\"39\" "
                 "y=\"25\" width=\"6\" height=\"6\" fill=\"#fff\"/></svg>"),
         "<path fill=\"none\" stroke=\"#000\" d=\"M 30,40 A 12 12 0 0 1 54,40\"/> draws a curve from "
         "30.00,40.00 "
         "to 54.00,40.00 that shows along"},
        // A named line that draws nothing even shown whole does not show.
        {ersetzt(svg, "</svg>",
                 "<line id=\"z\" stroke=\"#000\" x1=\"20\" y1=\"55\" x2=\"100\" y2=\"55\"/>"
                 "<style>#z{stroke-opacity:0!important}</style><g data-tex=\"z\" data-nennt=\"z\" "
                 "transform=\"translate(50,54)\"/></svg>"),
         "<line id=\"z\">, which a label names, does not show whole"},
        // Side a at 60% of its siblings' ink per pixel.
        {ersetzt(
             svg, polygon,
             "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" points=\"110,50 10,50 70,10\"/>"
             "<line stroke=\"#000\" stroke-width=\"1\" x1=\"110\" y1=\"50\" x2=\"70\" y2=\"10\"/>"),
         "<line id=\"a\">, which a label names, a side of a triangle, shows"},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_gezeigte_linien(f.zeichnung, vorlage_groesse, vorlage_grenzen), f.meldung,
                       f.zeichnung);
}

TEST(TinteDerZeichnung, EineBeschriftungLaesstSichNichtUeberstimmen) {
    const std::string svg = zeichnung("winkel_innen");
    const std::string vor = "<g data-tex=\"\\alpha\"";
    const Fall faelle[] = {
        {svg, ""},
        {ersetzt(svg, vor, "<style>[data-nennt=\"alpha\"] *{fill:#fff!important}</style>" + vor),
         "does not show: "},
        {ersetzt(svg, vor, "<style>[data-nennt=\"alpha\"] *{fill:#999!important}</style>" + vor),
         "does not show: "},
        {ersetzt(svg, vor, "<style>[data-nennt=\"alpha\"] path{stroke:#000;stroke-width:160}</style>" + vor),
         "is blotted: the drawing adds "},
        // Marked important in a style attribute, which no rule of the check's could outweigh: refused.
        {ersetzt(svg, "<path data-c=\"1D6FC\"", "<path style=\"fill:#fff!important\" data-c=\"1D6FC\""),
         "<path> marks \"fill\" important in its style attribute"},
        // Its glyphs made to draw nothing even where it must show: it does not show.
        {ersetzt(svg, vor, "<style>[data-nennt=\"alpha\"] path{fill-opacity:0!important}</style>" + vor),
         "does not show: "},
    };
    for (const auto& f : faelle) erwarte_befund(beschriftungs_befund(f.zeichnung), f.meldung, f.zeichnung);
}

}  // namespace
