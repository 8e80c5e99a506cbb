// The label check of the picture build on small drawings as the renderer wrote them: one line with "a"
// above it and "R_2" below it; the same with "R_2" moved onto the line; the first one with its labels
// at 5.5 px per ex; "a" struck by a thin dashed line; "a" cut off at the drawing's edge. The naming
// check on a triangle's orthocentre H labelled beside side a, as a drawing once had it; on a face A with
// its height h, bottom edge a and hidden corner P, each labelled beside it; on a triangle's apex C
// labelled beside it, nearer the side ending there than the corner; on "a" far below its line and an
// angle's letter far inside its arc of radius 60; and on "a" between its line and a nearer line
// without an id.
#include <gtest/gtest.h>

#include "bilddaten.h"
#include "tools/piclib/benennung_pruefen.h"
#include "tools/piclib/beschriftung_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

const GroessenGrenzen grenzen{90, 403, 33, 119, 0};
const BildGroesse groesse{120, 60};

std::string meldung(const std::string& name) {
    try {
        pruefe_beschriftungen(zeichnung(name), groesse, grenzen);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

// The subscript of R_2 at the formulas' size is the smallest glyph, at the first script level.
TEST(Beschriftung, FreieBeschriftungenBestehenUndMeldenIhreKleinsteGroesse) {
    EXPECT_NEAR(pruefe_beschriftungen(zeichnung("beschriftung_frei"), groesse, grenzen),
                kleinste_glyphe_px_pro_ex, 0.01);
    EXPECT_EQ(pruefe_beschriftungen("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\"/>",
                                    {20, 10}, grenzen),
              0);
}

// Each drawing names the one label that must be refused, and why.
TEST(Beschriftung, BeschriftungenAufLinienOderAmRandWerdenGenannt) {
    const struct {
        const char* zeichnung;
        const char* beschriftung;
        const char* grund;
    } faelle[] = {
        {"beschriftung_gekreuzt", "label \"R_2\"", "lies on a line"},
        // Half a pixel of ink on each of two rows: the check must not let it pass between them.
        {"beschriftung_duenn", "label \"a\"", "lies on a line"},
        {"beschriftung_am_rand", "label \"a\"", "reaches out of the drawing"},
    };
    for (const auto& f : faelle) {
        const std::string text = meldung(f.zeichnung);
        EXPECT_NE(text.find(std::string(f.beschriftung) + " (glyph box"), std::string::npos)
            << f.zeichnung << ": " << text;
        EXPECT_NE(text.find(f.grund), std::string::npos) << f.zeichnung << ": " << text;
    }
    EXPECT_EQ(meldung("beschriftung_gekreuzt").find("label \"a\""), std::string::npos)
        << "a is clear of the line";
}

TEST(Beschriftung, ZuKleineBeschriftungenWerdenGenannt) {
    const std::string text = meldung("beschriftung_klein");
    EXPECT_NE(text.find("label \"a\" (glyph box"), std::string::npos) << text;
    EXPECT_NE(text.find("is set at 5.50 px per ex, below 6.36"), std::string::npos) << text;
    EXPECT_NE(text.find("label \"R_2\""), std::string::npos) << text;
    EXPECT_EQ(text.find("lies on a line"), std::string::npos) << text;
}

std::string benennungs_meldung(const std::string& svg, BildGroesse g) {
    try {
        pruefe_benennungen(svg, g, grenzen);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

// h stands inside the face it is drawn in: the face's region counts only for the face's own label.
TEST(Benennung, BeschriftungenNebenIhremElementBestehen) {
    const double weitester = pruefe_benennungen(zeichnung("benennung_frei"), groesse, grenzen);
    EXPECT_GT(weitester, 0.5);
    EXPECT_LE(weitester, benennung_hoechstens_px);
}

// A corner's label stands nearer to a side ending in the corner than to the corner's marker where the
// corner leaves no room; a circle drawn there is no point, and then the side does compete.
TEST(Benennung, SeitenAnEinerEckeStehenIhrerBeschriftungNichtEntgegen) {
    const std::string ecke = zeichnung("benennung_ecke");
    EXPECT_NO_THROW(pruefe_benennungen(ecke, groesse, grenzen));
    std::string kreis = ecke;
    kreis.replace(kreis.find("r=\"1.5\""), 7, "r=\"2.5\"");
    const std::string text = benennungs_meldung(kreis, groesse);
    EXPECT_NE(text.find("label \"C\" (glyph box"), std::string::npos) << text;
    EXPECT_NE(text.find("but \"a\" is nearer at "), std::string::npos) << text;
}

TEST(Benennung, BeschriftungNaeherAmNachbarnAlsAmEigenenWirdGenannt) {
    const std::string text = benennungs_meldung(zeichnung("benennung_hoehenschnittpunkt"), {160, 107});
    EXPECT_NE(text.find("label \"H\" (glyph box"), std::string::npos) << text;
    EXPECT_NE(text.find("names \"H\" at "), std::string::npos) << text;
    EXPECT_NE(text.find("but \"a\" is nearer at "), std::string::npos) << text;
    EXPECT_EQ(text.find("label \"a\""), std::string::npos) << "a stands beside its side: " << text;
}

TEST(Benennung, BeschriftungFernVomEigenenElementWirdGenannt) {
    const std::string text = benennungs_meldung(zeichnung("benennung_fern"), groesse);
    EXPECT_NE(text.find("label \"a\" (glyph box"), std::string::npos) << text;
    EXPECT_NE(text.find(", farther than 8.00 px"), std::string::npos) << text;
    // An angle's arc of radius 60 across most of the triangle leaves its letter at the corner far off.
    const std::string weit = ersetzt(zeichnung("winkel_innen"), "d=\"M 26,50 A 16 16 0 0 0 23.31,41.12\"",
                                     "d=\"M 70,50 A 60 60 0 0 0 59.92,16.72\"");
    const std::string bogen = benennungs_meldung(weit, groesse);
    EXPECT_NE(bogen.find("label \"\\alpha\" (glyph box"), std::string::npos) << bogen;
    EXPECT_NE(bogen.find("names \"alpha\" at "), std::string::npos) << bogen;
    EXPECT_NE(bogen.find(", farther than 8.00 px"), std::string::npos) << bogen;
}

// A shape without an id competes as a named one does; hidden, it draws nothing and does not.
TEST(Benennung, UnbenannteFormenStehenIhrerBeschriftungEntgegen) {
    const std::string svg = zeichnung("benennung_unbenannt");
    const std::string text = benennungs_meldung(svg, groesse);
    EXPECT_NE(text.find("label \"a\" (glyph box"), std::string::npos) << text;
    EXPECT_NE(text.find("but an unnamed <line stroke=\"#000\" stroke-width=\"1.2\" x1=\"10\" y1=\"17\""),
              std::string::npos)
        << text;
    std::string verborgen = svg;
    verborgen.replace(verborgen.find("<line stroke"), 5, "<line visibility=\"hidden\"");
    EXPECT_NO_THROW(pruefe_benennungen(verborgen, groesse, grenzen));
}

// The source format, checked before anything is drawn.
TEST(Benennung, FehlerDerAuszeichnungWerdenGenannt) {
    const std::string kopf = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\">";
    const std::string linie = "<line id=\"a\" stroke=\"#000\" x1=\"10\" y1=\"20\" x2=\"110\" y2=\"20\"/>";
    const struct {
        std::string koerper;
        const char* meldung;
    } faelle[] = {
        {linie + "<g data-tex=\"a\" transform=\"translate(50,30)\"/>", "label \"a\" has no data-nennt"},
        {linie + "<g data-tex=\"b\" data-nennt=\"b\" transform=\"translate(50,30)\"/>",
         "label \"b\" names \"b\", which is no circle, line, polyline, polygon, path or rect of the drawing"},
        {"<g id=\"a\"><line stroke=\"#000\" x1=\"10\" y1=\"20\" x2=\"110\" y2=\"20\"/></g>"
         "<g data-tex=\"a\" data-nennt=\"a\" transform=\"translate(50,30)\"/>",
         "label \"a\" names \"a\", which is no circle"},
        {linie + "<circle id=\"a\" cx=\"5\" cy=\"5\" r=\"1.5\"/>" +
             "<g data-tex=\"a\" data-nennt=\"a\" transform=\"translate(50,30)\"/>",
         "id \"a\" stands twice"},
    };
    for (const auto& f : faelle) {
        const std::string text = benennungs_meldung(kopf + f.koerper + "</svg>", groesse);
        EXPECT_NE(text.find(f.meldung), std::string::npos) << f.koerper << ": " << text;
    }
}

}  // namespace
