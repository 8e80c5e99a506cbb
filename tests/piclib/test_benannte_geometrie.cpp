// What a figure's letter names is measured where the drawing draws it: each case is one small edit of a
// shipped drawing with a table of figures. An angle's arc of 75 degrees at a corner of 60, one of 60
// that spans the vertical angle instead of the corner's, a height slanted by 16 degrees, one drawn
// beside its corner, one that stops short of its base and one short of the side opposite its base,
// the sections p and q split at the wrong point and a dimension line shorter or longer than the side
// beside it are refused; the shipped drawings pass, and so do an arc written the other way round, a
// height broken short of its corner and a dimension line written from its other end.
#include <gtest/gtest.h>

#include <string>

#include "bilddaten.h"
#include "tools/piclib/benannte_geometrie_pruefen.h"
#include "tools/piclib/figuren_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

TEST(BenannteGeometrie, WasEinBuchstabeNenntMisstWasDieTabelleIhmGibt) {
    const struct {
        const char* zeichnung;
        std::string alt, neu;  // the edit; both empty: the drawing as shipped
        const char* meldung;   // empty: passes
    } faelle[] = {
        {"m_61_bild", "", "", ""},
        {"m_55_bild", "", "", ""},
        {"m_74_bild", "", "", ""},
        // Its angles are labelled at the second of its three triangles, which the table does not name.
        {"m_174_bild", "", "", ""},
        // The arc at A from its other end, turning the other way.
        {"m_61_bild", "M164,94 A14,14 0 0 0 157,81.88", "M157,81.88 A14,14 0 0 1 164,94", ""},
        // c's dimension line written from B's end.
        {"m_55_bild", "x1=\"133\" y1=\"97\" x2=\"258\" y2=\"97\"",
         "x1=\"258\" y1=\"97\" x2=\"133\" y2=\"97\"", ""},
        {"m_61_bild", "M164,94 A14,14 0 0 0 157,81.88", "M164,94 A14,14 0 0 0 153.62,80.48",
         "label \"\\alpha\" names \"gA\", which the table of figures gives the angle at A of the figure ABC, "
         "but "
         "it sweeps 75.00 degrees about the corner, whose angle is 60.00: an angle's arc spans the corner's "
         "two sides"},
        // 60 degrees about A, but between the sides' extensions beyond it.
        {"m_61_bild", "M164,94 A14,14 0 0 0 157,81.88", "M136,94 A14,14 0 0 0 143,106.12",
         "label \"\\alpha\" names \"gA\", which the table of figures gives the angle at A of the figure ABC, "
         "but "
         "it runs from 136.00,94.00 to 143.00,106.12, not from one of the corner's sides to the other"},
        {"m_61_bild", "x1=\"196\" y1=\"40\" x2=\"196\" y2=\"94\"",
         "x1=\"181.12\" y1=\"42.09\" x2=\"196\" y2=\"94\"",
         "label \"h\" names \"h\", which the table of figures gives the height from C of the figure ABC, but "
         "it "
         "meets its base at 74.01 degrees: a height runs at right angles to its base, in line with its "
         "corner"},
        {"m_61_bild", "x1=\"196\" y1=\"40\" x2=\"196\" y2=\"94\"",
         "x1=\"200\" y1=\"40\" x2=\"200\" y2=\"94\"",
         "label \"h\" names \"h\", which the table of figures gives the height from C of the figure ABC, but "
         "it "
         "runs 4.00 units beside its corner 196.00,14.33"},
        {"m_61_bild", "x1=\"196\" y1=\"40\" x2=\"196\" y2=\"94\"",
         "x1=\"196\" y1=\"40\" x2=\"196\" y2=\"80\"",
         "label \"h\" names \"h\", which the table of figures gives the height from C of the figure ABC, but "
         "it "
         "does not reach the line of its base"},
        {"m_74_bild", "x1=\"150\" y1=\"20\" x2=\"150\" y2=\"88\"",
         "x1=\"150\" y1=\"30\" x2=\"150\" y2=\"88\"",
         "label \"h\" names \"h\", which the table of figures gives the height onto the side between A and B "
         "of "
         "the figure ABCD, but it does not reach the side opposite its base"},
        // The foot of h at 213 cuts c; q and p split at 200.
        {"m_55_bild", "x1=\"133\" y1=\"88\" x2=\"213\" y2=\"88\"",
         "x1=\"133\" y1=\"88\" x2=\"200\" y2=\"88\"",
         "label \"q\" names \"q\", which the table of figures gives the section at A's end of the side "
         "between A "
         "and B (cut off by the height from C) of the figure ABC, but it spans 67.00 units of it from 13.00 "
         "to "
         "80.00, where it is 80.00 long: a line that a length's letter names spans that length, end to end"},
        {"m_55_bild", "x1=\"213\" y1=\"88\" x2=\"258\" y2=\"88\"",
         "x1=\"200\" y1=\"88\" x2=\"258\" y2=\"88\"",
         "label \"p\" names \"p\", which the table of figures gives the section at B's end"},
        {"m_55_bild", "x1=\"133\" y1=\"97\" x2=\"258\" y2=\"97\"",
         "x1=\"133\" y1=\"97\" x2=\"245\" y2=\"97\"",
         "label \"c\" names \"c\", which the table of figures gives the line between A and B of the figure "
         "ABC, "
         "but it spans 112.00 units of it from 0.00 to 112.00, where it is 125.00 long"},
        {"m_55_bild", "x1=\"133\" y1=\"97\" x2=\"258\" y2=\"97\"",
         "x1=\"133\" y1=\"97\" x2=\"288\" y2=\"97\"",
         "label \"c\" names \"c\", which the table of figures gives the line between A and B of the figure "
         "ABC, but it spans 155.00 units of it from 0.00 to 155.00, where it is 125.00 long"},
    };
    for (const auto& f : faelle) {
        const std::string svg = geaenderte_zeichnung(f.zeichnung, f.alt, f.neu);
        const std::string tabelle =
            figurentabelle(quellpfad(std::string("resources/piclib/figuren/") + f.zeichnung + ".svg"));
        ASSERT_FALSE(tabelle.empty()) << f.zeichnung;
        erwarte_befund(pruefe_benannte_geometrie(svg, tabelle), f.meldung, f.zeichnung + (": " + f.neu));
    }
}

}  // namespace
