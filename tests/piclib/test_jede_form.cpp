// The drawing checks read a figure and refer to an element alike however the drawing writes them: a
// triangle as a polygon, with its first point written again at its end, as a path closed by z or ending
// where it began, or as a polyline ending where it began is a triangle to the right-angle rule, the side
// labels' rule and the sibling rule of its sides; and a mark, an arrowhead or a label whose id holds a
// dot or begins with a digit is judged by the rules that outweigh the drawing's own as any other; a
// mark by what it shows against a mark of the check's own width; a shape by the geometry its
// attributes give; a dimension line from its arrowheads' tips; and an angle's and a height's label at
// the corner of its letter.
#include <gtest/gtest.h>

#include <functional>

#include "bilddaten.h"
#include "tools/piclib/linien_gezeigt_pruefen.h"
#include "tools/piclib/masslinien_pruefen.h"
#include "tools/piclib/rechte_winkel_pruefen.h"
#include "tools/piclib/seiten_pruefen.h"
#include "tools/piclib/unverschoben_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

struct Fall {
    std::string zeichnung;
    std::string meldung;  // empty: passes
};

// A triangle's outline in each form the checks must read as one, with the attributes `stil`.
struct Dreiecksform {
    const char* name;
    std::string (*tag)(const std::string& stil, const std::string& a, const std::string& b,
                       const std::string& c);
};

const Dreiecksform dreiecksformen[] = {
    {"polygon",
     [](const std::string& s, const std::string& a, const std::string& b, const std::string& c) {
         return "<polygon " + s + " points=\"" + a + " " + b + " " + c + "\"/>";
     }},
    {"polygon closed again",
     [](const std::string& s, const std::string& a, const std::string& b, const std::string& c) {
         return "<polygon " + s + " points=\"" + a + " " + b + " " + c + " " + a + "\"/>";
     }},
    {"path closed by z",
     [](const std::string& s, const std::string& a, const std::string& b, const std::string& c) {
         return "<path " + s + " d=\"M " + a + " L " + b + " L " + c + " Z\"/>";
     }},
    {"path ending where it began",
     [](const std::string& s, const std::string& a, const std::string& b, const std::string& c) {
         return "<path " + s + " d=\"M " + a + " L " + b + " L " + c + " L " + a + "\"/>";
     }},
    {"polyline ending where it began",
     [](const std::string& s, const std::string& a, const std::string& b, const std::string& c) {
         return "<polyline " + s + " points=\"" + a + " " + b + " " + c + " " + a + "\"/>";
     }},
};

const std::string umriss = "fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\"";

TEST(JedeForm, EinRechtwinkligesDreieckTraegtInJederFormSeineMarke) {
    const std::string polygon = "<polygon " + umriss + " points=\"10,50 110,50 46,2\"/>";
    const std::vector<TitelZeile> rechtwinklig{{"Dreieck rechtwinklig - Fläche", "h - Höhe ( cm )"}};
    for (const Dreiecksform& form : dreiecksformen) {
        const std::string svg =
            ersetzt(zeichnung("rechter_winkel"), polygon, form.tag(umriss, "10,50", "110,50", "46,2"));
        erwarte_befund(pruefe_rechte_winkel(svg, rechtwinklig), "", form.name);
        erwarte_befund(
            pruefe_rechte_winkel(ersetzt(svg, "id=\"marke_c\"", "visibility=\"hidden\""), rechtwinklig),
            "the corner at 46.00,2.00 of <", form.name);
    }
}

TEST(JedeForm, EineSeitenbeschriftungStehtInJederFormGegenueberIhrerEcke) {
    const std::string polygon = "<polygon " + umriss + " points=\"10,50 110,50 70,10\"/>";
    for (const Dreiecksform& form : dreiecksformen) {
        const std::string svg =
            ersetzt(zeichnung("dreieck_seiten"), polygon, form.tag(umriss, "10,50", "110,50", "70,10"));
        erwarte_befund(pruefe_seiten(svg), "", form.name);
        erwarte_befund(pruefe_seiten(ersetzt(ersetzt(svg, "data-tex=\"a\"", "data-tex=\"x\""),
                                             "data-tex=\"b\"", "data-tex=\"a\"")),
                       "label \"a\" names \"b\", the side between C and A, which faces B", form.name);
    }
}

// Two sides named by hidden lines along an outline, one of them drawn over by a thicker unnamed line:
// only the figure makes them a triangle's, whose sides are drawn in one stroke.
TEST(JedeForm, DieSeitenEinesDreiecksSindInJederFormGleichGezeichnet) {
    const auto svg = [](const Dreiecksform& form, const std::string& ueber_b) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\">" +
               form.tag("fill=\"none\" stroke=\"#000\" stroke-width=\"1.2\"", "10,50", "110,50", "70,10") +
               ueber_b +
               "<line id=\"a\" visibility=\"hidden\" x1=\"110\" y1=\"50\" x2=\"70\" y2=\"10\"/>"
               "<line id=\"b\" visibility=\"hidden\" x1=\"70\" y1=\"10\" x2=\"10\" y2=\"50\"/>"
               "<g data-tex=\"a\" data-nennt=\"a\" transform=\"translate(94,28)\"/>"
               "<g data-tex=\"b\" data-nennt=\"b\" transform=\"translate(30,26)\"/></svg>";
    };
    const std::string dick =
        "<line stroke=\"#000\" stroke-width=\"2.6\" x1=\"70\" y1=\"10\" x2=\"10\" y2=\"50\"/>";
    for (const Dreiecksform& form : dreiecksformen) {
        erwarte_befund(pruefe_gezeigte_linien(svg(form, ""), vorlage_groesse, vorlage_grenzen), "",
                       form.name);
        erwarte_befund(pruefe_gezeigte_linien(svg(form, dick), vorlage_groesse, vorlage_grenzen),
                       "<line id=\"a\">, which a label names, a side of a triangle, shows", form.name);
    }
}

// A mark, an arrowhead and a label made pale by their colour or the drawing's own style sheet do not
// show, whatever their ids: one with a dot, one beginning with a digit.
TEST(JedeForm, EineBlasseFormZeigtSichNichtWelcheIdSieAuchTraegt) {
    const auto rechte_winkel = [](const std::string& svg) {
        return pruefe_rechte_winkel(svg, {{"Dreieck rechtwinklig - Fläche", "h - Höhe ( cm )"}});
    };
    const std::string marke = "<polyline id=\"marke_c\" fill=\"none\" stroke=\"#000\"";
    const std::string spitze = "<polygon fill=\"#000\" points=\"85,10";
    const std::string beschriftung = "<g data-tex=\"\\alpha\" data-nennt=\"alpha\"";
    const std::string ohne_marke = "the corner at 46.00,2.00 of <polygon";
    const struct {
        std::string id, waehler;  // the id, and how the drawing's style sheet selects it
    } ids[] = {{"rw.c", "#rw\\.c"}, {"3c", "#\\33 c"}, {"x:y", "#x\\:y"}};
    for (const auto& [id, waehler] : ids) {
        const struct {
            std::string zeichnung;
            std::string meldung;
            std::function<std::string(const std::string&)> pruefe;
        } faelle[] = {
            {ersetzt(zeichnung("rechter_winkel"), marke,
                     "<polyline id=\"" + id + "\" fill=\"none\" stroke=\"#eee\""),
             ohne_marke, rechte_winkel},
            {ersetzt(ersetzt(zeichnung("rechter_winkel"), marke,
                             "<polyline id=\"" + id + "\" fill=\"none\" stroke=\"#000\""),
                     "<polygon", "<style>" + waehler + "{stroke:#eee!important}</style><polygon"),
             ohne_marke, rechte_winkel},
            {ersetzt(zeichnung("masslinie"), spitze,
                     "<polygon id=\"" + id + "\" fill=\"#eee\" points=\"85,10"),
             "<line id=\"h\"> ends at 85.00,13.00", pruefe_masslinien},
            {ersetzt(zeichnung("winkel_innen"), beschriftung,
                     "<style>" + waehler + " *{fill:#eee!important}</style>" + beschriftung + " id=\"" + id +
                         "\""),
             "does not show: ", beschriftungs_befund},
        };
        for (const auto& f : faelle)
            erwarte_befund(f.pruefe(f.zeichnung), f.meldung, id + ": " + f.zeichnung);
    }
}

// A mark counts by what it shows against a mark of the check's own width, solid: a hairline or a sparse
// dash pattern marks nothing; the thinnest marks the drawings draw do.
TEST(JedeForm, EineMarkeZaehltGegenEineMarkeDerRegelbreite) {
    const std::string marke = "<polyline id=\"marke_c\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.7\"";
    const std::string ohne_marke = "the corner at 46.00,2.00 of <polygon";
    const struct {
        std::string strich;  // the mark's stroke attributes
        std::string meldung;
    } faelle[] = {
        {"stroke-width=\"0.6\"", ""},
        {"stroke-width=\"0.05\"", ohne_marke},
        {"stroke-width=\"0.7\" stroke-dasharray=\"0.3 8\"", ohne_marke},
        {"stroke-width=\"0.7\" style=\"stroke-dasharray:0.3 8\"", ohne_marke},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_rechte_winkel(
                           ersetzt(zeichnung("rechter_winkel"), marke,
                                   "<polyline id=\"marke_c\" fill=\"none\" stroke=\"#000\" " + f.strich),
                           {{"Dreieck rechtwinklig - Fläche", "h - Höhe ( cm )"}}),
                       f.meldung, f.strich);
}

// A shape is judged where its attributes put it, so geometry that the renderer takes from elsewhere is
// named: a CSS geometry property in a style or a style sheet, and a marker or pattern, which draws its
// shapes where another shape refers to it. Other properties pass.
TEST(JedeForm, EineFormOhneIhreAttributeAlsGeometrieWirdGenannt) {
    const std::string svg = zeichnung("rechter_winkel");
    const std::string dreieck = "<polygon fill=\"none\"";
    const std::string marke = "<polyline id=\"marke_c\"";
    const Fall faelle[] = {
        {ersetzt(svg, marke, marke + " style=\"stroke-width:0.8; fill : none\""), ""},
        {ersetzt(svg, dreieck, "<style>polyline{stroke-linecap:round}</style>" + dreieck), ""},
        {ersetzt(svg, "</svg>", "<circle style=\"cx:20px\" cx=\"46\" cy=\"50\" r=\"1.5\"/></svg>"),
         "<circle style=\"cx:20px\" cx=\"46\" cy=\"50\" r=\"1.5\"/> sets its geometry by the CSS property "
         "cx"},
        {ersetzt(svg, marke, marke + " style=\"fill:none;D:path('M 0,0 L 5,5')\""),
         "<polyline id=\"marke_c\"> sets its geometry by the CSS property d"},
        {ersetzt(svg, dreieck, "<style>#marke_c{stroke:#000} circle { cy : 40px }</style>" + dreieck),
         "gives shapes their geometry by the CSS property cy"},
        {ersetzt(svg, dreieck,
                 "<defs><marker id=\"m\" markerWidth=\"9\" markerHeight=\"9\"><polyline points=\"0,4 4,4 "
                 "4,8\"/></marker></defs>" +
                     dreieck),
         "<marker id=\"m\"> draws its shapes where another shape refers to it"},
        {ersetzt(svg, dreieck,
                 "<pattern id=\"p\" width=\"8\" height=\"8\"><polyline points=\"0,4 4,4 4,8\"/></pattern>" +
                     dreieck),
         "<pattern id=\"p\"> draws its shapes where another shape refers to it"},
    };
    for (const auto& f : faelle) erwarte_befund(pruefe_unverschoben(f.zeichnung), f.meldung, f.zeichnung);
}

// A dimension line under arrowheads is judged from their tips to its extension lines, whatever element
// draws a head and however thin and dashed its extension lines are: a tip short of its line, both tips
// short, an end without a head beside a head that reaches, a line without either head short of both
// by a head's length and more, and an end under a head too pale to show are named.
TEST(JedeForm, EineMasslinieWirdVonIhrerSpitzeAusGemessen) {
    const std::string svg = zeichnung("masslinie");
    const std::string h =
        "<line id=\"h\" stroke=\"#000\" stroke-width=\"0.8\" x1=\"85\" y1=\"13\" x2=\"85\" y2=\"37\"/>";
    const std::string oben = "<polygon fill=\"#000\" points=\"85,10 82.5,17 87.5,17\"/>";
    const std::string unten = "<polygon fill=\"#000\" points=\"85,40 82.5,33 87.5,33\"/>";
    const std::string prisma = geaenderte_zeichnung("m_113_bild", "", "");
    const std::string prisma_h = "x1=\"261\" y1=\"45\" x2=\"261\" y2=\"89\"";
    const std::string prisma_oben = "<polygon fill=\"#000\" points=\"261,42 258.5,49 263.5,49\"/>";
    const std::string prisma_unten = "<polygon fill=\"#000\" points=\"261,92 258.5,85 263.5,85\"/>";
    const Fall faelle[] = {
        {svg, ""},
        {ersetzt(svg, oben, "<path fill=\"#000\" d=\"M 85,10 L 82.5,17 L 87.5,17 Z\"/>"), ""},
        {ersetzt(svg, oben, "<polygon fill=\"#000\" points=\"85,12 82.5,19 87.5,19\"/>"),
         "<line id=\"h\"> ends at 85.00,13.00 (its arrowhead <polygon fill=\"#000\" points=\"85,12 82.5,19 "
         "87.5,19\"/> at 85.00,12.00), 2.00 px short of"},
        {ersetzt(svg, oben, "<path fill=\"#000\" d=\"M 85,12 L 82.5,19 L 87.5,19 Z\"/>"),
         "at 85.00,12.00), 2.00 px short of"},
        {ersetzt(ersetzt(ersetzt(svg, oben, "<polygon fill=\"#000\" points=\"85,18 82.5,25 87.5,25\"/>"),
                         unten, "<polygon fill=\"#000\" points=\"85,32 82.5,25 87.5,25\"/>"),
                 h, ersetzt(ersetzt(h, "y1=\"13\"", "y1=\"20\""), "y2=\"37\"", "y2=\"30\"")),
         "at 85.00,18.00), 8.00 px short of"},
        {ersetzt(ersetzt(svg, unten, ""), h, ersetzt(h, "y2=\"37\"", "y2=\"30\"")),
         "<line id=\"h\"> ends at 85.00,30.00, 10.00 px short of"},
        // m_113's height between thin dashed extension lines: a tip moved short, a head deleted with
        // the line short, both deleted with the line short of both, and a head too pale to show.
        {prisma, ""},
        {ersetzt(prisma, prisma_oben, "<polygon fill=\"#000\" points=\"261,48 258.5,55 263.5,55\"/>"),
         "<line id=\"h\"> ends at 261.00,45.00, 3.00 px short of <line x1=\"243\" y1=\"42\""},
        {ersetzt(ersetzt(prisma, prisma_oben, ""), prisma_h, "x1=\"261\" y1=\"50\" x2=\"261\" y2=\"89\""),
         "<line id=\"h\"> ends at 261.00,50.00, 8.00 px short of <line x1=\"243\" y1=\"42\""},
        {ersetzt(ersetzt(ersetzt(prisma, prisma_oben, ""), prisma_unten, ""), prisma_h,
                 "x1=\"261\" y1=\"55\" x2=\"261\" y2=\"79\""),
         "<line id=\"h\"> ends at 261.00,55.00, 13.00 px short of <line x1=\"243\" y1=\"42\""},
        {ersetzt(prisma, prisma_oben, "<polygon fill=\"#eee\" points=\"261,42 258.5,49 263.5,49\"/>"),
         "<line id=\"h\"> ends at 261.00,45.00, 3.00 px short of"},
    };
    for (const auto& f : faelle) erwarte_befund(pruefe_masslinien(f.zeichnung), f.meldung, f.zeichnung);
}

// An angle's and a height's label stand at the corner their letter names: α's arc spans the angle at A,
// h_a runs from A onto the side facing it. Labels swapped between corners, and an arc drawn at another
// corner, at any radius, are named; one letter at all three corners passes.
TEST(JedeForm, WinkelUndHoehenStehenAnDerEckeIhresBuchstabens) {
    const auto mit = [](const std::string& formen) {
        return ersetzt(zeichnung("dreieck_seiten"), "</svg>", formen + "</svg>");
    };
    const auto bogen = [](const char* id, const char* d, const char* tex) {
        return std::string("<path id=\"") + id + "\" fill=\"none\" stroke=\"#000\" d=\"" + d +
               "\"/><g data-tex=\"" + tex + "\" data-nennt=\"" + id + "\"/>";
    };
    const auto hoehe = [](const char* id, const char* lage, const char* tex) {
        return std::string("<line id=\"") + id + "\" stroke=\"#000\" " + lage + "/><g data-tex=\"" + tex +
               "\" data-nennt=\"" + id + "\"/>";
    };
    const char* an_a = "M 26,50 A 16 16 0 0 0 23.31,41.12";
    const char* an_b = "M 94,50 A 16 16 0 0 1 98.69,38.69";
    const char* an_c = "M 56.69,18.88 A 16 16 0 0 0 81.31,21.31";
    const char* von_a = "x1=\"10\" y1=\"50\" x2=\"60\" y2=\"0\"";
    const char* von_c = "x1=\"70\" y1=\"10\" x2=\"70\" y2=\"50\"";
    const Fall faelle[] = {
        {mit(bogen("w", an_a, "\\alpha") + bogen("v", an_c, "\\gamma") + hoehe("hc", von_c, "h_c") +
             hoehe("ha", von_a, "h_a")),
         ""},
        {mit(bogen("w", an_a, "\\alpha") + bogen("v", an_b, "\\alpha") + bogen("u", an_c, "\\alpha")), ""},
        {mit(bogen("w", an_c, "\\alpha")),
         "label \"\\alpha\" names \"w\", the arc of the angle at C: α is the angle at corner A"},
        {mit(bogen("w", "M 56.69,18.88 A 100 100 0 0 0 81.31,21.31", "\\alpha")),
         "label \"\\alpha\" names \"w\", the arc of the angle at C: α is the angle at corner A"},
        {mit(bogen("w", an_a, "\\gamma") + bogen("v", an_c, "\\alpha")),
         "label \"\\gamma\" names \"w\", the arc of the angle at A: γ is the angle at corner C"},
        {mit(hoehe("hc", von_c, "h_a")),
         "label \"h_a\" names \"hc\", the height from C onto the side between A and B: h_a is the height "
         "from corner A"},
        {mit(hoehe("hc", von_c, "h_c") + hoehe("ha", von_a, "h_b")),
         "label \"h_b\" names \"ha\", the height from A onto the side between B and C: h_b is the height "
         "from corner B"},
    };
    for (const auto& f : faelle) erwarte_befund(pruefe_seiten(f.zeichnung), f.meldung, f.zeichnung);
}

}  // namespace
