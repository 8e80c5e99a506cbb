// A radius and a diameter are measured on the drawing's circles: each case is one small edit of a
// shipped drawing, judged with the rows of a title that shows it. A radius 11 units short of the rim, a
// "diameter" that is a chord above the centre, a diameter's dimension line longer than the circle beside
// it, one slanted and shorter, and one as long but across the circle off its centre are refused; the
// shipped drawings pass, and so do a radius to another point of a perspective circle's rim, a diameter
// drawn through the centre and a dimension line slanted beside the circle over its two extremes. A
// centre M drawn 6 units off the sphere's centre is refused; a polygon's centre M, in a drawing of no
// circle, is not judged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bilddaten.h"
#include "tools/piclib/kreismasse_pruefen.h"
#include "tools/piclib/mittelpunkt_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

const std::vector<std::string> kugel{"d - Durchmesser ( cm )", "r - Radius ( cm )"};
const std::vector<std::string> kugelschicht{"R1 - Kreisradius ( cm )", "R2 - Kreisradius ( cm )",
                                            "r - Radius ( cm )"};

TEST(Kreismasse, RadiusUndDurchmesserMessenEinenGezeichnetenKreis) {
    const std::string durchmesser = "<line id=\"d\" x1=\"262\" y1=\"6\" x2=\"262\" y2=\"102\"/>";
    const std::string r2 = "x1=\"195\" y1=\"24\" x2=\"232.5\" y2=\"24\"";
    const struct {
        const char* zeichnung;
        const std::vector<std::string>& zeilen;
        std::string alt, neu;  // the edit; both empty: the drawing as shipped
        const char* meldung;   // empty: passes
    } faelle[] = {
        {"m_156_bild", kugel, "", "", ""},
        {"m_159_bild", kugelschicht, "", "", ""},
        // The sphere's radius r from its centre to a point of the cap's base circle.
        {"m_162_bild", {"r - Radius ( cm )", "R - Kreisradius ( cm )"}, "", "", ""},
        {"m_156_bild", kugel, durchmesser, "<line id=\"d\" x1=\"147\" y1=\"54\" x2=\"243\" y2=\"54\"/>", ""},
        // To the upper circle's rim 60 degrees round from the end of its long axis.
        {"m_159_bild", kugelschicht, r2, "x1=\"195\" y1=\"24\" x2=\"213.75\" y2=\"30.06\"", ""},
        {"m_159_bild", kugelschicht, r2, "x1=\"195\" y1=\"24\" x2=\"221.5\" y2=\"24\"",
         "label \"R_2\" names \"R2\", a line from 195.00,24.00 to 221.50,24.00, which its row makes a "
         "radius, "
         "but it runs from no circle's centre to its rim: a radius runs from the centre to the rim"},
        {"m_156_bild", kugel, durchmesser, "<line id=\"d\" x1=\"149.08\" y1=\"40\" x2=\"240.92\" y2=\"40\"/>",
         "label \"d\" names \"d\", a line from 149.08,40.00 to 240.92,40.00, which its row makes a diameter, "
         "but it runs through no circle's centre from rim to rim: a diameter runs through the centre"},
        {"m_156_bild", kugel, durchmesser, "<line id=\"d\" x1=\"262\" y1=\"0\" x2=\"262\" y2=\"102\"/>",
         "label \"d\" names \"d\""},
        // The dimension line turned by 6 degrees about the sphere's centre: its ends, seen at right
        // angles, over the two poles of that direction.
        {"m_156_bild", kugel, durchmesser,
         "<line id=\"d\" x1=\"244.68\" y1=\"0.51\" x2=\"254.72\" y2=\"95.99\"/>", ""},
        {"m_156_bild", kugel, durchmesser,
         "<line id=\"d\" x1=\"245.52\" y1=\"8.47\" x2=\"253.88\" y2=\"88.03\"/>",
         "label \"d\" names \"d\", a line from 245.52,8.47 to 253.88,88.03, which its row makes a diameter"},
        // As long as the diameter and over its extremes, but across the circle 20 units off its centre.
        {"m_156_bild", kugel, durchmesser,
         "<line id=\"d\" x1=\"209.87\" y1=\"4.17\" x2=\"219.91\" y2=\"99.65\"/>",
         "label \"d\" names \"d\", a line from 209.87,4.17 to 219.91,99.65, which its row makes a diameter"},
    };
    for (const auto& f : faelle) {
        const std::string svg = geaenderte_zeichnung(f.zeichnung, f.alt, f.neu);
        erwarte_befund(pruefe_kreismasse(svg, f.zeilen), f.meldung, f.zeichnung + (": " + f.neu));
    }
}

TEST(Kreismasse, DerMittelpunktStehtImMittelpunkt) {
    const struct {
        const char* zeichnung;
        std::string alt, neu;  // the edit; both empty: the drawing as shipped
        const char* meldung;   // empty: passes
    } faelle[] = {
        {"m_156_bild", "", "", ""},
        // A hexagon's centre; its central angle's arc is no circle.
        {"m_102_bild", "", "", ""},
        {"m_156_bild", "<circle id=\"M\" cx=\"195\"", "<circle id=\"M\" cx=\"201\"",
         "label \"M\" names \"M\", a point at 201.00,54.00, 6.00 units from the nearest centre of a drawn "
         "circle "
         "or arc (195.00,54.00): a centre's letter stands at its centre"},
    };
    for (const auto& f : faelle) {
        const std::string svg = geaenderte_zeichnung(f.zeichnung, f.alt, f.neu);
        erwarte_befund(pruefe_mittelpunkte(svg), f.meldung, f.zeichnung + (": " + f.neu));
    }
}

}  // namespace
