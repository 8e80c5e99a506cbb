// A dimension line's arrowheads point out to its extension lines: each case is one edit of a shipped
// drawing. An arrowhead turned round on its line is refused; the shipped arrowheads pass, and so do the line
// drawn on past its arrowheads and one drawn outside the extension line pointing in at it, as small measures are drawn.
#include <gtest/gtest.h>

#include <string>

#include "bilddaten.h"
#include "tools/piclib/pfeilrichtung_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

TEST(Pfeilrichtung, EinePfeilspitzeZeigtZurHilfslinieHinaus) {
    const std::string oben = "<polygon fill=\"#000\" points=\"261,42 258.5,49 263.5,49\"/>";
    const struct {
        std::string alt, neu;  // the edit of m_113_bild; both empty: as shipped
        const char* meldung;   // empty: passes
    } faelle[] = {
        {"", "", ""},
        // The line drawn on past its arrowheads' tips.
        {"x1=\"261\" y1=\"45\" x2=\"261\" y2=\"89\"", "x1=\"261\" y1=\"38\" x2=\"261\" y2=\"96\"", ""},
        {oben, "<polygon fill=\"#000\" points=\"261,42 258.5,35 263.5,35\"/>", ""},
        {oben, "<polygon fill=\"#000\" points=\"261,49 258.5,42 263.5,42\"/>",
         "<polygon fill=\"#000\" points=\"261,49 258.5,42 263.5,42\"/> on the line of label \"h\" (\"h\") "
         "points "
         "inwards, its tip 7.00 units nearer the line's middle than its base: a dimension line's arrowheads "
         "point out to its extension lines"},
        {"<polygon fill=\"#000\" points=\"261,92 258.5,85 263.5,85\"/>",
         "<polygon fill=\"#000\" points=\"261,85 258.5,92 263.5,92\"/>", "points inwards"},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_pfeilrichtung(geaenderte_zeichnung("m_113_bild", f.alt, f.neu)), f.meldung,
                       f.neu);
}

}  // namespace
