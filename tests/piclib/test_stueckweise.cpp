// A visible edge is drawn in one stroke: m_61's base drawn as short solid pieces with short gaps, a
// dashed line without a dash pattern, is refused; a short line broken once, the base in long pieces
// (where labels stand across it), or in short pieces far apart, passes.
#include <gtest/gtest.h>

#include <string>

#include "tools/piclib/stueckweise_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

// The base of m_61's triangle from x 150 to 242 at y 94 as solid lines of `strich` units with gaps of
// `luecke`, the other two sides as one polyline.
std::string basis_in_stuecken(double strich, double luecke) {
    std::string stuecke;
    for (double x = 150; x < 242; x += strich + luecke)
        stuecke += "<line stroke=\"#000\" stroke-width=\"1.6\" x1=\"" + std::to_string(x) +
                   "\" y1=\"94\" x2=\"" + std::to_string(std::min(x + strich, 242.0)) + "\" y2=\"94\"/>";
    return geaenderte_zeichnung("m_61_bild",
                                "<polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" "
                                "stroke-linejoin=\"miter\" points=\"150,94 242,94 196,14.33\"/>",
                                "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" "
                                "points=\"242,94 196,14.33 150,94\"/>" +
                                    stuecke);
}

TEST(Stueckweise, EineSichtbareKanteIstEinStrich) {
    const struct {
        std::string svg;
        const char* meldung;  // empty: passes
    } faelle[] = {
        {geaenderte_zeichnung("m_61_bild", "", ""), ""},
        // A short line broken once, where its label stands.
        {geaenderte_zeichnung("m_61_bild", "</svg>",
                              "<line stroke=\"#000\" x1=\"300\" y1=\"50\" x2=\"306\" y2=\"50\"/>"
                              "<line stroke=\"#000\" x1=\"312\" y1=\"50\" x2=\"318\" y2=\"50\"/></svg>"),
         ""},
        {basis_in_stuecken(20, 3), ""},
        {basis_in_stuecken(6, 20), ""},
        {basis_in_stuecken(6, 3),
         "11 solid pieces of at most 8.00 units with short gaps, the first <line stroke=\"#000\" "
         "stroke-width=\"1.6\" x1=\"150.000000\" y1=\"94\" x2=\"156.000000\" y2=\"94\"/>, draw the line "
         "through "
         "150.00,94.00 and 156.00,94.00 as a dashed one: a visible edge is drawn in one stroke, a hidden one "
         "with a dash pattern"},
    };
    for (const auto& f : faelle) erwarte_befund(pruefe_stueckweise(f.svg), f.meldung, f.svg);
}

}  // namespace
