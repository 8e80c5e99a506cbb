// A tangent-chord angle's arc lies between the chord and the tangent, on the side of the chord whose arc
// of the circle the central or inscribed angle over the chord stands on: each case is one edit of
// m_90, where the tangent at A meets the chord AB at 60 degrees and the central angle beta over AB is
// 120. Its arc drawn as the supplement (between the chord and the tangent's other half), or the long way
// round, is refused, and so is the supplement beside an inscribed angle over the chord; the drawing as
// shipped, its arc at another radius, and an inscribed angle of 60 degrees in place of the central one
// pass.
#include <gtest/gtest.h>

#include <string>

#include "tools/piclib/sehnentangente_pruefen.h"
#include "zeichnung_aendern.h"

namespace {

TEST(Sehnentangente, DerBogenStehtZwischenSehneUndTangenteAufDerSeiteSeinesBogens) {
    const std::string alpha = "d=\"M 211.0,90.0 A 16 16 0 0 0 203.0,76.1\"";
    const std::string ergaenzung = "d=\"M 179.0,90.0 A 16 16 0 0 1 203.0,76.1\"";
    const std::string beta =
        "<path id=\"beta\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.8\" "
        "d=\"M 195.0,54.0 A 6 6 0 0 0 200.2,45.0\"/>";
    // At the point of the rim 135 degrees round from the right, on the far side of the chord from the
    // tangent's right half.
    const std::string umfangswinkel =
        "<path id=\"beta\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.8\" "
        "d=\"M 177.2,19.87 A 12 12 0 0 1 169.89,29.39\"/>";
    const struct {
        std::string bogen, beta;  // alpha's path data and beta's element, as shipped where empty
        const char* meldung;      // empty: passes
    } faelle[] = {
        {"", "", ""},
        {"d=\"M 220.0,90.0 A 25 25 0 0 0 207.5,68.35\"", "", ""},
        {"", umfangswinkel, ""},
        {ergaenzung, "",
         "the arc \"alpha\" at 195.00,90.00 between the tangent and the chord to 231.40,27.00 sweeps 120.02 "
         "degrees, the central angle \"beta\" over the chord 120.04"},
        {"d=\"M 211.0,90.0 A 16 16 0 1 1 203.0,76.1\"", "",
         "the arc \"alpha\" at 195.00,90.00 between the tangent and the chord to 231.40,27.00 sweeps 299.84 "
         "degrees where they meet at 59.98"},
        {ergaenzung, umfangswinkel, "the inscribed angle \"beta\" over the chord 60.02"},
    };
    for (const auto& f : faelle) {
        std::string svg = geaenderte_zeichnung("m_90_bild", f.bogen.empty() ? "" : alpha, f.bogen);
        if (!f.beta.empty())
            svg = ersetzt(svg, beta, f.beta);
        erwarte_befund(pruefe_sehnentangente(svg), f.meldung, f.bogen + " " + f.beta);
    }
}

}  // namespace
