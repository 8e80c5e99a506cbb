// A solid's hidden edges are dashed and its visible ones solid, as its table of edges names them: each
// case is one edit of a shipped drawing or of its table. A hidden edge drawn solid (by its attribute,
// by a style sheet, by a pattern without gaps) or not at all, a visible edge dashed, a cylinder's base
// circle with its halves' strokes swapped, and a table that
// calls an outline edge hidden or holds a line it cannot read are refused; the shipped drawings pass,
// a hidden edge behind a visible one among them, and so does a pattern that a style sheet sets. An
// edge drawn in the stroke of the solid's edges and not named in the table is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bilddaten.h"
#include "tools/piclib/verdeckte_kanten_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

std::string tabelle_von(const std::string& zeichnung) {
    return kantentabelle(quellpfad("resources/piclib/figuren/" + zeichnung + ".svg"));
}

TEST(VerdeckteKanten, JedeAusgelieferteTabelleStimmtMitIhrerZeichnung) {
    int tabellen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(quellpfad("resources/piclib/figuren"))) {
        if (eintrag.path().extension() != ".kanten")
            continue;
        ++tabellen;
        const std::string name = eintrag.path().stem().string();
        EXPECT_EQ(pruefe_verdeckte_kanten(ausgelieferte_zeichnung(name), tabelle_von(name)), "") << name;
    }
    EXPECT_GT(tabellen, 0);
}

TEST(VerdeckteKanten, VerdecktGestricheltSichtbarDurchgezogen) {
    const std::string hinten = "<line x1=\"192\" y1=\"79\" x2=\"192\" y2=\"21\"/>";
    const std::string hinter_kreis = "stroke-dasharray=\"4 2\" d=\"M 143,85 A 52 18 0 0 1 247,85\"";
    const std::string gruppe =
        "<g fill=\"none\" stroke=\"#000\" stroke-width=\"0.9\" stroke-dasharray=\"4 2\">";
    const struct {
        const char* zeichnung;
        std::string alt, neu;  // the edit; both empty: the drawing as shipped
        const char* meldung;   // empty: passes
    } faelle[] = {
        // The pattern from a style sheet, as drawing editors write it.
        {"m_105_bild", gruppe,
         "<style>.verdeckt{stroke-dasharray:4 2}</style><g class=\"verdeckt\" fill=\"none\" stroke=\"#000\" "
         "stroke-width=\"0.9\">",
         ""},
        {"m_105_bild", hinten, "<line stroke-dasharray=\"none\" x1=\"192\" y1=\"79\" x2=\"192\" y2=\"21\"/>",
         "the hidden edge 192.00,79.00 to 192.00,21.00 (line 6 of the table) is drawn solid along 58.00 "
         "units"},
        {"m_105_bild", hinten,
         "<style>g line.vorn{stroke-dasharray:none}</style>"
         "<line class=\"vorn\" x1=\"192\" y1=\"79\" x2=\"192\" y2=\"21\"/>",
         "the hidden edge 192.00,79.00 to 192.00,21.00 (line 6 of the table) is drawn solid"},
        // Gaps of a fortieth of the pattern, and dashes so long that one gap breaks the edge: neither reads
        // as dashed.
        {"m_105_bild", hinten, "<line stroke-dasharray=\"4 0.1\" x1=\"192\" y1=\"79\" x2=\"192\" y2=\"21\"/>",
         "(line 6 of the table) is drawn solid"},
        {"m_105_bild", hinten, "<line stroke-dasharray=\"40 8\" x1=\"192\" y1=\"79\" x2=\"192\" y2=\"21\"/>",
         "(line 6 of the table) is drawn solid"},
        {"m_105_bild", hinten, "",
         "the hidden edge 192.00,79.00 to 192.00,21.00 (line 6 of the table) is drawn dashed along 0.00 of "
         "the 58.00 units"},
        {"m_109_bild", "<polyline points=\"290,12 290,62 253,90\"/>",
         "<polyline stroke-dasharray=\"4 2\" points=\"290,12 290,62 253,90\"/>",
         "the visible edge 290.00,12.00 to 290.00,62.00 (line 15 of the table) is drawn solid along 0.00 of "
         "its 50.00 units"},
        // The cylinder's base circle: its back half drawn solid, its front half dashed, and the back half
        // as two dashed arcs, which draw it as one does.
        {"m_138_bild", hinter_kreis, "d=\"M 143,85 A 52 18 0 0 1 247,85\"",
         "the hidden arc of the ellipse 195.00,85.00 (radii 52.00,18.00) from 180.00 to 360.00 degrees (line "
         "5 "
         "of the table) is drawn solid"},
        {"m_138_bild", "<path d=\"M 143,85 A 52 18 0 0 0 247,85\"/>",
         "<path stroke-dasharray=\"4 2\" d=\"M 143,85 A 52 18 0 0 0 247,85\"/>",
         "the visible arc of the ellipse 195.00,85.00 (radii 52.00,18.00) from 0.00 to 180.00 degrees (line "
         "6 "
         "of the table) is drawn solid along 1.39 of its 116.54 units"},
        {"m_138_bild", hinter_kreis,
         "stroke-dasharray=\"4 2\" d=\"M 143,85 A 52 18 0 0 1 195,67 A 52 18 0 0 1 247,85\"", ""},
    };
    for (const auto& f : faelle) {
        const std::string svg = geaenderte_zeichnung(f.zeichnung, f.alt, f.neu);
        erwarte_befund(pruefe_verdeckte_kanten(svg, tabelle_von(f.zeichnung)), f.meldung,
                       f.zeichnung + (": " + f.neu));
    }
}

TEST(VerdeckteKanten, DieTabelleNenntKeineUmrisskanteVerdeckt) {
    const std::string svg = ausgelieferte_zeichnung("m_105_bild");
    const std::string tabelle = tabelle_von("m_105_bild");
    const struct {
        std::string alt, neu;
        const char* meldung;
    } faelle[] = {
        // The cube's left front edge, on the outline of any view of it.
        {"sichtbar 162,94 162,36", "verdeckt 162,94 162,36",
         "the hidden edge 162.00,94.00 to 162.00,36.00 (line 11 of the table) lies on the outline of the "
         "solid's edges"},
        {"sichtbar 162,94 162,36", "sichtbar 162,36",
         "table of edges, line 11: \"sichtbar 162,36\" is no \"verdeckt\" or \"sichtbar\" edge"},
        {"sichtbar 162,94 162,36", "hinten 162,94 162,36", "table of edges, line 11"},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_verdeckte_kanten(svg, ersetzt(tabelle, f.alt, f.neu)), f.meldung, f.neu);
}

TEST(VerdeckteKanten, JedeGezeichneteKanteStehtInDerTabelle) {
    const std::string vorn = "<polygon points=\"162,36 220,36 220,94 162,94\"/>";
    const std::string hinten = "<line x1=\"192\" y1=\"79\" x2=\"250\" y2=\"79\"/>";
    const std::string mantel = "<line x1=\"143\" y1=\"22\" x2=\"143\" y2=\"85\"/>";
    const struct {
        const char* zeichnung;
        std::string alt, neu;                  // the edit of the drawing
        std::string tabelle_alt, tabelle_neu;  // of its table; both empty: the table as shipped
        const char* meldung;                   // empty: passes
    } faelle[] = {
        // The front face's diagonal drawn as a visible edge, in a polyline of edges going on beyond them,
        // and as a hidden one in the stroke of the hidden edges.
        {"m_105_bild", vorn, vorn + "<line x1=\"162\" y1=\"36\" x2=\"220\" y2=\"94\"/>", "", "",
         "the drawing draws an edge from 162.00,36.00 to 220.00,94.00 (82.02 units) in the stroke of the "
         "solid's edges, which the table of edges does not name"},
        {"m_105_bild", vorn, vorn + "<line x1=\"162\" y1=\"36\" x2=\"220\" y2=\"94\"/>",
         "sichtbar 162,36 220,36", "sichtbar 162,36 220,36\nsichtbar 162,36 220,94", ""},
        {"m_105_bild", "<polyline points=\"250,21 250,79 220,94\"/>",
         "<polyline points=\"250,21 250,79 220,94 250,21\"/>", "", "",
         "edge from 220.00,94.00 to 250.00,21.00"},
        {"m_105_bild", hinten, hinten + "<line x1=\"192\" y1=\"79\" x2=\"220\" y2=\"36\"/>", "", "",
         "the drawing draws an edge from 192.00,79.00 to 220.00,36.00"},
        {"m_105_bild", hinten, hinten + "<line x1=\"192\" y1=\"79\" x2=\"220\" y2=\"36\"/>",
         "verdeckt 192,79 250,79", "verdeckt 192,79 250,79\nverdeckt 192,79 220,36", ""},
        // The same diagonal in a stroke of its own, as a diagonal, a height or a radius is drawn: no edge.
        {"m_105_bild", "<!-- Space diagonal. -->",
         "<line stroke=\"#000\" stroke-width=\"1.2\" x1=\"162\" y1=\"36\" x2=\"220\" y2=\"94\"/>", "", "",
         ""},
        // A line from the pyramid's apex to its base's centre in the stroke of its hidden edges ends where
        // no edge meets it: no edge either.
        {"m_126_bild", "<line x1=\"196\" y1=\"6\" x2=\"168\" y2=\"64\"/>",
         "<line x1=\"196\" y1=\"6\" x2=\"168\" y2=\"64\"/><line x1=\"196\" y1=\"6\" x2=\"196\" y2=\"80\"/>",
         "", "", ""},
        // A curved edge of a round solid: a circle round the cylinder's middle.
        {"m_138_bild", mantel, mantel + "<ellipse cx=\"195\" cy=\"53\" rx=\"52\" ry=\"18\"/>", "", "",
         "the drawing draws an edge from "},
        {"m_138_bild", mantel, mantel + "<ellipse cx=\"195\" cy=\"53\" rx=\"52\" ry=\"18\"/>",
         "sichtbar 143,22 143,85", "sichtbar 143,22 143,85\nsichtbar bogen 195,53 52,18 0 360", ""},
    };
    for (const auto& f : faelle) {
        const std::string svg = geaenderte_zeichnung(f.zeichnung, f.alt, f.neu);
        const std::string tabelle = f.tabelle_alt.empty()
                                        ? tabelle_von(f.zeichnung)
                                        : ersetzt(tabelle_von(f.zeichnung), f.tabelle_alt, f.tabelle_neu);
        erwarte_befund(pruefe_verdeckte_kanten(svg, tabelle), f.meldung, f.zeichnung + (": " + f.neu));
    }
}

}  // namespace
