// Each line is drawn once: a side of m_61's triangle drawn again by a solid line of its width along half
// its length is refused, also where a group gives the line its width; the same line drawn thicker (a
// side singled out) or dashed (a hidden edge behind it) passes, as does a tick along the side's end.
#include <gtest/gtest.h>

#include <string>

#include "tools/piclib/doppelt_gezogen_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

TEST(DoppeltGezogen, JedeLinieWirdEinmalGezogen) {
    const std::string umriss = "points=\"150,94 242,94 196,14.33\"/>";
    const struct {
        std::string dazu;     // drawn after the triangle; empty: as shipped
        const char* meldung;  // empty: passes
    } faelle[] = {
        {"", ""},
        {"<line stroke=\"#000\" stroke-width=\"2.4\" x1=\"150\" y1=\"94\" x2=\"196\" y2=\"94\"/>", ""},
        {"<line stroke=\"#000\" stroke-width=\"1.6\" stroke-dasharray=\"4 2\" x1=\"150\" y1=\"94\" "
         "x2=\"196\" "
         "y2=\"94\"/>",
         ""},
        {"<line stroke=\"#000\" stroke-width=\"1.6\" x1=\"234\" y1=\"94\" x2=\"242\" y2=\"94\"/>", ""},
        {"<line stroke=\"#000\" stroke-width=\"1.6\" x1=\"150\" y1=\"94\" x2=\"196\" y2=\"94\"/>",
         "and <line stroke=\"#000\" stroke-width=\"1.6\" x1=\"150\" y1=\"94\" x2=\"196\" y2=\"94\"/> both "
         "draw "
         "the line from 150.00,94.00 to 242.00,94.00 over 46.00 units: each line is drawn once"},
        {"<g stroke-width=\"1.6\"><line stroke=\"#000\" x1=\"196\" y1=\"94\" x2=\"150\" y2=\"94\"/></g>",
         "both draw the line from 150.00,94.00 to 242.00,94.00 over 46.00 units"},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_doppelt_gezogen(
                           geaenderte_zeichnung("m_61_bild", f.dazu.empty() ? "" : umriss, umriss + f.dazu)),
                       f.meldung, f.dazu);
}

}  // namespace
