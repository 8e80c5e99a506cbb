// The drawing check judges the finished picture, as librsvg draws it: a label clipped, masked, filtered,
// faint under a group's opacity or partly covered does not show; a label turned, slanted or mirrored by
// its own transform, its group's, a style's or a matrix does not stand upright, and one a matrix shrinks
// is set too small; a label is drawn once, not from <defs> or <symbol> nor again by a <use>; a line that
// a label names lies within the drawing, shows whole and is seen at scale 1; a square's corner marks
// only a right angle; and a shape stands where its coordinates put it. Each fixture is a passing drawing
// with one edit.
#include <gtest/gtest.h>

#include "bilddaten.h"
#include "tools/piclib/einmal_gezeichnet_pruefen.h"
#include "tools/piclib/linien_gezeigt_pruefen.h"
#include "tools/piclib/unverschoben_pruefen.h"
#include "tools/piclib/winkelmarken_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

// A wrong drawing and what the check must say of it.
struct Fall {
    std::string zeichnung;
    const char* meldung;  // empty: passes
};

const std::string beschriftung = "<g data-tex=\"\\alpha\" data-nennt=\"alpha\"";

// The label of winkel_innen inside a group that carries `attribute`.
std::string in_gruppe(const std::string& svg, const std::string& attribute, const std::string& vorrat = {}) {
    return ersetzt(ersetzt(svg, beschriftung, vorrat + "<g " + attribute + ">" + beschriftung), "</svg>",
                   "</g></svg>");
}

TEST(FertigeZeichnung, EineBeschriftungDieWeggeschnittenOderBlassIstZeigtSichNicht) {
    const std::string svg = zeichnung("winkel_innen");
    // The label's glyph box is x 28-34, y 41-48 (user units).
    const std::string links_davon =
        "<defs><clipPath id=\"k\"><rect width=\"31\" height=\"60\"/></clipPath></defs>";
    const std::string halb_maskiert =
        "<mask id=\"m\"><rect x=\"31\" width=\"89\" height=\"60\" fill=\"#fff\"/></mask>";
    const std::string weiss_gefiltert =
        "<filter id=\"f\"><feColorMatrix type=\"matrix\" values=\"0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0\"/>"
        "</filter>";
    const std::string halb_bedeckt = "<rect x=\"31\" y=\"38\" width=\"6\" height=\"12\" fill=\"#fff\"/>";
    const std::string faelle[] = {
        ersetzt(svg, beschriftung, links_davon + beschriftung + " clip-path=\"url(#k)\""),
        in_gruppe(svg, "clip-path=\"url(#k)\"", links_davon),
        in_gruppe(svg, "mask=\"url(#m)\"", halb_maskiert),
        in_gruppe(svg, "style=\"clip-path:url(#k)\"", links_davon),
        in_gruppe(svg, "filter=\"url(#f)\"", weiss_gefiltert),
        in_gruppe(svg, "opacity=\"0.75\""),
        ersetzt(ersetzt(svg, beschriftung, "<svg width=\"31\" height=\"60\">" + beschriftung), "</svg>",
                "</svg></svg>"),
        in_gruppe(in_gruppe(svg, "opacity=\"0.8\""), "opacity=\"0.8\""),
        ersetzt(svg, "</svg>", halb_bedeckt + "</svg>"),
        // Blended into the white, or its glyphs stroked over in white by a style sheet.
        in_gruppe(svg, "style=\"mix-blend-mode:screen\""),
        ersetzt(svg, beschriftung,
                "<style>[data-nennt] path{stroke:#fff;stroke-width:80}</style>" + beschriftung),
        ersetzt(svg, "</svg>",
                "<defs><rect id=\"blatt\" x=\"31\" y=\"38\" width=\"6\" height=\"12\" "
                "fill=\"#fff\"/></defs><use href=\"#blatt\"/></svg>"),
    };
    EXPECT_EQ(beschriftungs_befund(svg), "");
    for (const std::string& f : faelle) {
        const std::string text = beschriftungs_befund(f);
        EXPECT_NE(text.find("label \"\\alpha\" (glyph box"), std::string::npos) << f;
        EXPECT_NE(text.find("does not show: the drawing shows "), std::string::npos) << f << "\n" << text;
    }
}

TEST(FertigeZeichnung, EineBeschriftungStehtAufrechtUndUngespiegelt) {
    const std::string svg = zeichnung("winkel_innen");
    const std::string ort = "translate(28,48)";
    const std::size_t nach_wurzel = svg.find('>') + 1;
    const std::string inhalt = svg.substr(nach_wurzel, svg.rfind("</svg>") - nach_wurzel);
    const Fall faelle[] = {
        {ersetzt(svg, ort, "translate(34,48) scale(-1,1)"), "is mirrored: its transforms turn it over"},
        {ersetzt(svg, ort, "rotate(180,31,44.5) translate(28,48)"), "is turned by 180 degrees"},
        {ersetzt(svg, ort, "translate(28,48) rotate(90)"), "is turned by 90 degrees"},
        {ersetzt(svg, ort, "translate(28,48) skewX(25)"), "is slanted by 25 degrees"},
        {in_gruppe(svg, "transform=\"matrix(1 0 0 -1 0 89)\""), "is mirrored"},
        {in_gruppe(in_gruppe(svg, "transform=\"rotate(90,31,44.5)\""), "transform=\"rotate(90,31,44.5)\""),
         "is turned by 180 degrees"},
        {ersetzt(svg, "transform=\"translate(28,48)\"",
                 "style=\"transform:translate(34px,48px) scale(-1,1)\""),
         "is mirrored"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\"><svg viewBox=\"0 0 120 60\" "
         "width=\"120\" height=\"60\"><g transform=\"scale(1,-1) translate(0,-89)\">" +
             inhalt + "</g></svg></svg>",
         "is mirrored"},
        // A frame that shrinks the label is read from where librsvg puts it, not from the scales written.
        {ersetzt(svg, ort, "matrix(0.8 0 0 0.8 28 48)"), "is set at 5.20 px per ex, below 6.36"},
    };
    for (const auto& f : faelle) {
        const std::string text = beschriftungs_befund(f.zeichnung);
        EXPECT_NE(text.find("label \"\\alpha\" (glyph box"), std::string::npos) << f.zeichnung;
        EXPECT_NE(text.find(f.meldung), std::string::npos) << f.meldung << "\n" << text;
    }
    // Moved, it stands as upright as before.
    EXPECT_EQ(beschriftungs_befund(ersetzt(svg, ort, "translate(1,2) translate(27,46)")), "");
}

TEST(FertigeZeichnung, EineBeschriftungWirdEinmalGezeichnetWoSieSteht) {
    const auto svg = [](const std::string& inhalt) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"120\" height=\"60\"><line id=\"a\" stroke=\"#000\" x1=\"10\" y1=\"40\" x2=\"110\" "
               "y2=\"40\"/>" +
               inhalt + "</svg>";
    };
    const std::string a = "<g id=\"la\" data-tex=\"a\" data-nennt=\"a\" transform=\"translate(55,34)\"/>";
    const struct {
        std::string zeichnung;
        std::vector<const char*> meldung;  // empty: passes
    } faelle[] = {
        {svg(a + "<use href=\"#a\" y=\"5\"/>"), {}},
        {svg("<defs>" + a + "</defs><use href=\"#la\"/>"),
         {"label \"a\" stands inside <defs>, which is drawn only where something refers to it",
          "<use href=\"#la\"/> draws label \"a\" once more: a label is drawn once, where it stands"}},
        {svg("<symbol id=\"s\">" + a + "</symbol><use xlink:href=\"#s\"/>"),
         {"label \"a\" stands inside <symbol>", "<use xlink:href=\"#s\"/> draws label \"a\" once more"}},
        {svg(a + "<use href=\"#la\" x=\"10\"/>"),
         {"<use href=\"#la\" x=\"10\"/> draws label \"a\" once more"}},
        {svg("<g id=\"aussen\"><g id=\"innen\">" + a + "</g></g><g id=\"kopie\"><use href=\"#innen\"/></g>" +
             "<use href=\"#kopie\" y=\"10\"/>"),
         {"<use href=\"#innen\"/> draws label \"a\" once more",
          "<use href=\"#kopie\" y=\"10\"/> draws label \"a\" once more"}},
        {svg(a + "<g data-tex=\"a\" data-nennt=\"a\" transform=\"translate(20,34)\"/>"),
         {"label \"a\" names \"a\" twice: one label for each quantity"}},
    };
    for (const auto& f : faelle) {
        const std::string text = pruefe_einmal_gezeichnet(f.zeichnung);
        if (f.meldung.empty()) {
            EXPECT_EQ(text, "") << f.zeichnung;
        }
        for (const char* m : f.meldung) EXPECT_NE(text.find(m), std::string::npos) << m << "\n" << text;
    }
    // The label check measures a label kept in <defs> without failing on it: it draws nothing there.
    const std::string w = zeichnung("winkel_innen");
    const std::size_t anfang = w.find(beschriftung), ende = w.rfind("</svg>");
    const std::string im_vorrat = w.substr(0, anfang) + "<defs><g id=\"v\">" +
                                  w.substr(anfang, ende - anfang) + "</g></defs><use href=\"#v\"/></svg>";
    EXPECT_NE(beschriftungs_befund(im_vorrat).find("label \"\\alpha\""), std::string::npos)
        << beschriftungs_befund(im_vorrat);
}

TEST(FertigeZeichnung, EineGenannteLinieIstGanzUndBeiMassstabEinsZuSehen) {
    const std::string linie =
        "<line id=\"a\" stroke=\"#000\" stroke-width=\"1.2\" x1=\"10\" y1=\"40\" x2=\"110\" y2=\"40\"/>";
    const auto svg = [&](const std::string& davor, const std::string& statt_linie,
                         const std::string& danach) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\" viewBox=\"0 0 120 60\">"
               "<rect width=\"120\" height=\"60\" fill=\"#fff\"/>" +
               davor + (statt_linie.empty() ? linie : statt_linie) + danach +
               "<g data-tex=\"a\" data-nennt=\"a\" transform=\"translate(55,34)\"/></svg>";
    };
    const std::string ort = "<line id=\"a\">, which a label names,";
    const Fall faelle[] = {
        {svg("", "", ""), ""},
        {svg("", "", "<circle cx=\"60\" cy=\"40\" r=\"3\"/>"), ""},
        {svg("", ersetzt(linie, "x2=\"110\"", "x2=\"150\""), ""), " reaches out of the drawing: "},
        {svg("<g transform=\"translate(0,-45)\">", "", "</g>"), " reaches out of the drawing: "},
        {svg("", "", "<rect x=\"40\" y=\"35\" width=\"30\" height=\"10\" fill=\"#fff\"/>"),
         " does not show whole: the drawing shows "},
        {svg("", "", "<polygon fill=\"#fff\" points=\"80,30 120,30 120,50 80,50\"/>"),
         " does not show whole"},
        {svg("<clipPath id=\"k\"><rect width=\"80\" height=\"60\"/></clipPath><g clip-path=\"url(#k)\">", "",
             "</g>"),
         " does not show whole"},
        {svg("<mask id=\"m\"><rect width=\"120\" height=\"60\" fill=\"#fff\"/><rect x=\"50\" width=\"20\" "
             "height=\"60\"/></mask><g mask=\"url(#m)\">",
             "", "</g>"),
         " does not show whole"},
        {svg("<g opacity=\"0.3\">", "", "</g>"),
         " is too faint to be seen at scale 1: its ink there amounts"},
        {svg("", ersetzt(linie, "stroke-width=\"1.2\"", "stroke-width=\"0.2\""), ""), " is too faint"},
        {svg("", ersetzt(linie, "stroke=\"#000\"", "stroke=\"#ccc\""), ""), " is too faint"},
        // Dashed, a line is seen by its ink over its whole length: dashes of 4 in 6 at 1.2 px are, at
        // 0.7 px or dots far apart not.
        {svg("<g stroke-dasharray=\"4 2\">", "", "</g>"), ""},
        {svg("<g stroke-dasharray=\"4 2\">", ersetzt(linie, "stroke-width=\"1.2\"", "stroke-width=\"0.7\""),
             "</g>"),
         " is too faint"},
        {svg("<g stroke-dasharray=\"0.2 30\">", "", "</g>"), " is too faint"},
        {svg("<g style=\"mix-blend-mode:screen\">", "", "</g>"), " does not show whole"},
        {svg("<g stroke-dasharray=\"4 2\">", ersetzt(linie, "stroke-width=\"1.2\"", "stroke-width=\"0.3\""),
             "</g>"),
         " is too faint"},
    };
    for (const auto& f : faelle) {
        erwarte_befund(pruefe_gezeigte_linien(f.zeichnung, vorlage_groesse, vorlage_grenzen),
                       *f.meldung ? ort + f.meldung : "", f.zeichnung);
    }
}

// A side that a polygon draws is judged by the ink that shows along it: seen at scale 1, whole, and
// drawn in the one stroke of its triangle's other sides.
TEST(FertigeZeichnung, EineVerborgeneSeiteZeigtSichWieDieAnderen) {
    const std::string svg = zeichnung("dreieck_seiten");
    const std::string dreieck = "<polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\"";
    // Side a runs from 110,50 to 70,10; the clip leaves out x 86-94 above y 40.
    const std::string luecke =
        "<clipPath id=\"k\"><rect width=\"86\" height=\"60\"/><rect x=\"94\" width=\"26\" height=\"60\"/>"
        "<rect x=\"86\" y=\"40\" width=\"8\" height=\"20\"/></clipPath>";
    const std::string zwei_seiten_und_a_gestrichelt =
        "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" points=\"110,50 10,50 70,10\"/>"
        "<line stroke=\"#000\" stroke-width=\"1.6\" stroke-dasharray=\"4 2\" x1=\"110\" y1=\"50\" x2=\"70\" "
        "y2=\"10\"/>";
    const std::string polygon = dreieck + " points=\"10,50 110,50 70,10\"/>";
    const Fall faelle[] = {
        {svg, ""},
        {ersetzt(svg, "stroke-width=\"1.6\"", "stroke-width=\"0.15\""),
         "<line id=\"a\">, which a label names, is too faint to be seen at scale 1"},
        // Too thin to reach half darkness at the fine raster where it falls between two rows, a hairline
        // still counts as drawn there.
        {ersetzt(svg, "stroke-width=\"1.6\"", "stroke-width=\"0.15\""),
         "<line id=\"c\">, which a label names, is too faint to be seen at scale 1"},
        {ersetzt(
             svg, dreieck,
             luecke + "<polygon clip-path=\"url(#k)\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\""),
         "<line id=\"a\">, which a label names, does not show whole: the drawing shows"},
        {ersetzt(svg, "</svg>", "<rect x=\"86\" y=\"24\" width=\"8\" height=\"12\" fill=\"#fff\"/></svg>"),
         "<line id=\"a\">, which a label names, does not show whole"},
        {ersetzt(
             svg, dreieck,
             "<polygon style=\"mix-blend-mode:screen\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\""),
         "<line id=\"c\">, which a label names, does not show whole"},
        {ersetzt(svg, polygon, zwei_seiten_und_a_gestrichelt),
         "<line id=\"a\">, which a label names, a side of a triangle, is drawn along"},
        {ersetzt(svg, polygon,
                 ersetzt(zwei_seiten_und_a_gestrichelt, "stroke-width=\"1.6\" stroke-dasharray=\"4 2\"",
                         "stroke-width=\"0.6\"")),
         "<line id=\"a\">, which a label names, a side of a triangle, shows"},
    };
    for (const auto& f : faelle) {
        erwarte_befund(pruefe_gezeigte_linien(f.zeichnung, vorlage_groesse, vorlage_grenzen), f.meldung,
                       f.zeichnung);
    }
}

// A triangle drawn as thin or as light as its construction lines reads as one of them, not as the
// figure: m_61's three sides drawn thin or light grey, each still seen, beside its dashed height are
// named; a height drawn solid, thinner than the sides, is drawn as it should be.
TEST(FertigeZeichnung, EinDreieckIstNichtBlasserAlsSeineHilfslinien) {
    const BildGroesse groesse{391, 107};
    const std::string umriss = "<polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\"";
    const std::string hoehe = "<g stroke=\"#000\" stroke-width=\"0.9\" stroke-dasharray=\"4 2\">";
    const char* const blasser = "<line id=\"a1\">, which a label names, a side of a triangle, shows 0.";
    const Fall faelle[] = {
        {geaenderte_zeichnung("m_61_bild", "", ""), ""},
        {geaenderte_zeichnung("m_61_bild", umriss, ersetzt(umriss, "1.6", "0.8")), blasser},
        {geaenderte_zeichnung("m_61_bild", umriss, ersetzt(umriss, "#000", "#888")), blasser},
        {geaenderte_zeichnung("m_61_bild", hoehe, "<g stroke=\"#000\" stroke-width=\"1.2\">"), ""},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_gezeigte_linien(f.zeichnung, groesse, vorlage_grenzen), f.meldung, f.zeichnung);
}

TEST(FertigeZeichnung, EineWinkelmarkeStehtNurAnEinemRechtenWinkel) {
    const std::string svg = zeichnung("rechter_winkel");
    const std::string dreieck = "points=\"10,50 110,50 46,2\"";
    const Fall faelle[] = {
        {svg, ""},
        {ersetzt(svg, dreieck, "points=\"10,50 130,50 46,2\""),
         "the right-angle mark <polyline id=\"marke_c\"> at the vertex 46.00,2.00 marks a corner of 82.9 "
         "degrees between <polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" points=\"10,50 130,50 "
         "46,2\"/> and <polygon"},
        {ersetzt(svg, dreieck, "points=\"10,50 110,50 60,2\""),
         "the right-angle mark <polyline id=\"marke_c\"> at the vertex 46.00,2.00 stands at no corner"},
        {ersetzt(svg, "</svg>",
                 "<polyline fill=\"none\" stroke=\"#000\" points=\"16,50 16,44 10,44\"/></svg>"),
         "at the vertex 10.00,50.00 marks a corner of 53.1 degrees"},
        {ersetzt(svg, "</svg>", "<path fill=\"none\" stroke=\"#000\" d=\"M 16,50 L 16,44 L 10,44\"/></svg>"),
         "at the vertex 10.00,50.00 marks a corner of 53.1 degrees"},
        // At a corner under 45 degrees, whose second leg leaves the vertex far off the mark's arm.
        {ersetzt(svg, "</svg>",
                 "<polyline fill=\"none\" stroke=\"#000\" points=\"104,50 104,44 110,44\"/></svg>"),
         "at the vertex 110.00,50.00 marks a corner of 36.9 degrees"},
        // Whatever its elements: a point repeated or in the middle of an arm, closed, a rect, long arms.
        {ersetzt(svg, "</svg>",
                 "<polyline fill=\"none\" stroke=\"#000\" points=\"16,50 16,50 16,44 10,44\"/></svg>"),
         "at the vertex 10.00,50.00 marks a corner of 53.1 degrees"},
        {ersetzt(svg, "</svg>",
                 "<polyline fill=\"none\" stroke=\"#000\" points=\"16,50 16,47 16,44 10,44\"/></svg>"),
         "at the vertex 10.00,50.00 marks a corner of 53.1 degrees"},
        {ersetzt(svg, "</svg>",
                 "<polygon fill=\"none\" stroke=\"#000\" points=\"16,50 16,44 10,44\"/></svg>"),
         "at the vertex 10.00,50.00 marks a corner of 53.1 degrees"},
        {ersetzt(svg, "</svg>",
                 "<rect x=\"10\" y=\"44\" width=\"6\" height=\"6\" fill=\"none\" stroke=\"#000\"/></svg>"),
         "at the vertex 10.00,50.00 marks a corner of 53.1 degrees"},
        {ersetzt(svg, "</svg>",
                 "<polyline fill=\"none\" stroke=\"#000\" points=\"24,50 24,36 10,36\"/></svg>"),
         "at the vertex 10.00,50.00 marks a corner of 53.1 degrees"},
        // A filled triangle that stands at no corner is an arrowhead, no mark.
        {ersetzt(svg, "</svg>", "<polygon fill=\"#000\" points=\"60,20 66,20 66,26\"/></svg>"), ""},
    };
    for (const auto& f : faelle) {
        erwarte_befund(pruefe_winkelmarken(f.zeichnung), f.meldung, f.zeichnung);
    }
}

// The geometric rules read a shape's coordinates: a shape moved by a transform, a style, a viewport or
// a <use> is named; a label's transform, and a group's that holds only labels, pass.
TEST(FertigeZeichnung, EineFormStehtWoIhreKoordinatenSieHinsetzen) {
    const std::string svg = zeichnung("rechter_winkel");
    const std::string dreieck = "<polygon fill=\"none\"";
    const Fall faelle[] = {
        {svg, ""},
        {zeichnung("winkel_innen"), ""},
        {ersetzt(ersetzt(svg, "<g data-tex", "<g transform=\"rotate(3)\"><g data-tex"), "</svg>",
                 "</g></svg>"),
         ""},
        {ersetzt(svg, dreieck, "<polygon transform=\"translate(20,0)\" fill=\"none\""),
         "<polygon transform=\"translate(20,0)\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" "
         "points=\"... moves the shapes it holds by a transform: the checks read a shape where its "
         "coordinates "
         "put it; write them as drawn"},
        {ersetzt(ersetzt(svg, dreieck, "<g transform=\"scale(1.2)\">" + dreieck), "<line id", "</g><line id"),
         "<g transform=\"scale(1.2)\"> moves the shapes it holds by a transform"},
        {ersetzt(svg, dreieck, "<polygon style=\"transform:rotate(10deg)\" fill=\"none\""),
         "moves the shapes it holds by a transform"},
        {ersetzt(svg, dreieck, "<style>polygon{transform:rotate(10deg)}</style>" + dreieck),
         "<style> gives shapes a transform"},
        {ersetzt(svg, "</svg>", "<use href=\"#h\" x=\"30\"/></svg>"),
         "<use href=\"#h\" x=\"30\"/> draws a copy elsewhere"},
        {ersetzt(ersetzt(svg, dreieck, "<svg x=\"5\" viewBox=\"0 0 60 30\">" + dreieck), "<line id",
                 "</svg><line id"),
         "is a viewport of its own inside the drawing"},
        // The root's viewBox scaled otherwise down than across: a right angle drawn at another angle.
        {ersetzt(svg, "viewBox=\"0 0 120 60\"", "viewBox=\"0 0 120 50\" preserveAspectRatio=\"none\""),
         "stretches its viewBox to width and height by 1.000 across and 1.200 down "
         "(preserveAspectRatio=\"none\")"},
        {ersetzt(svg, "viewBox=\"0 0 120 60\"", "viewBox=\"0 0 120 50\""),
         "has a viewBox of other proportions than width and height"},
        {ersetzt(svg, "viewBox=\"0 0 120 60\"", "viewBox=\"0 0 240 120\" preserveAspectRatio=\"none\""), ""},
    };
    for (const auto& f : faelle) {
        erwarte_befund(pruefe_unverschoben(f.zeichnung), f.meldung, f.zeichnung);
    }
}

}  // namespace
