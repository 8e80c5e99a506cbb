// The relations many formula groups share. The expected values are worked by hand; where grouping
// the terms otherwise would move the last digit, the case pins the grouping the groups compute with.
#include <gtest/gtest.h>

#include <cmath>

#include "formula_core/kern/numerik.h"

namespace {

// One worked case. `relation` is the call as text and serves only the failure message. `ergebnis`
// is computed while the table is being built, so the calls have run before the first comparison.
struct Fall {
    const char* relation;
    double ergebnis;
    double erwartet;
};

TEST(Gesetze, WorkedValuesDigitForDigit) {
    const Fall faelle[] = {
        {"kehrwert(4)", kehrwert(4), 0.25},
        {"kehrwert(0)", kehrwert(0), INFINITY},
        {"hypotenuse(3, 4)", hypotenuse(3, 4), 5},
        {"hypotenuse(-3, 4)", hypotenuse(-3, 4), 5},
        {"kathete(13, 5)", kathete(13, 5), 12},
        {"halbes_produkt(6, 5)", halbes_produkt(6, 5), 15},
        {"produkt_aus_drei(2, 3, 4)", produkt_aus_drei(2, 3, 4), 24},
        // (0,1 · 0,3) · 0,7, not 0,1 · (0,3 · 0,7) = 0,021
        {"produkt_aus_drei(0.1, 0.3, 0.7)", produkt_aus_drei(0.1, 0.3, 0.7), 0.020999999999999998},
        {"durch_produkt(24, 3, 4)", durch_produkt(24, 3, 4), 2},
        // 0,1 / (0,3 · 0,7), not 0,1 / 0,3 / 0,7 = 0,4761904761904763
        {"durch_produkt(0.1, 0.3, 0.7)", durch_produkt(0.1, 0.3, 0.7), 0.4761904761904762},
        // (0,1 · 0,3) / 0,7, not 0,1 · (0,3 / 0,7) = 0,042857142857142864
        {"produkt_durch(0.1, 0.3, 0.7)", produkt_durch(0.1, 0.3, 0.7), 0.04285714285714286},
        {"produkt_aus_drei_durch_zwei(2, 3, 4, 6, 2)", produkt_aus_drei_durch_zwei(2, 3, 4, 6, 2), 2},
        {"differenz_durch(10, 4, 3)", differenz_durch(10, 4, 3), 2},
        {"negatives_produkt(2, 3)", negatives_produkt(2, 3), -6},
        {"negativer_quotient(6, 3)", negativer_quotient(6, 3), -2},
        {"mal_kosinus(2, 3, 0)", mal_kosinus(2, 3, 0), 6},
        {"durch_kosinus_mal(6, 3, 0)", durch_kosinus_mal(6, 3, 0), 2},
        {"prozent_von(15, 60)", prozent_von(15, 60), 25},
        // (1 / 3) · 100 and (1 · 100) / 3 differ in the last digit
        {"prozent_von(1, 3)", prozent_von(1, 3), 33.33333333333333},
        {"hundertfach_durch(1, 3)", hundertfach_durch(1, 3), 33.333333333333336},
        {"anteil_aus_prozent(25, 60)", anteil_aus_prozent(25, 60), 15},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.relation);
        // Compares without tolerance, since a regrouped product may differ only in the last digit.
        // Infinity equals itself, so kehrwert(0) fits in the table; NaN equals nothing, which is
        // why results without a value are tested with std::isnan further down.
        EXPECT_EQ(fall.ergebnis, fall.erwartet);
    }
}

TEST(Gesetze, AnglesFromTheirCosineInDegrees) {
    // The radians behind 60 degrees are rounded, so this gets a tolerance, while a cosine of 0
    // must give exactly 90.
    EXPECT_NEAR(winkel_aus_kosinus(3, 2, 3), 60, 1e-12);  // arccos(3 / 6)
    EXPECT_EQ(winkel_aus_kosinus(0, 2, 3), 90);
    // The angle goes in as degrees: 2 · 3 · cos 60° = 3, whereas 60 taken as radians would give
    // about -5.7.
    EXPECT_NEAR(mal_kosinus(2, 3, 60), 3, 1e-12);
}

TEST(Gesetze, NoLegLongerThanItsHypotenuseAndNoAngleOfACosineAboveOne) {
    // 5² - 13² = -144 has no real root. The result must stay NaN rather than become 0 or 12.
    EXPECT_TRUE(std::isnan(kathete(5, 13)));
    // 7 / (2 · 3) is about 1.17, beyond what arccos accepts; it must not be cut back to 1, which
    // would read as 0 degrees.
    EXPECT_TRUE(std::isnan(winkel_aus_kosinus(7, 2, 3)));
}

}  // namespace
