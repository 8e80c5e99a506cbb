// The relations many formula groups share. The expected values are worked by hand; where grouping
// the terms otherwise would move the last digit, the case pins the grouping the groups compute with.
#include <gtest/gtest.h>

#include <cmath>

#include "formula_core/kern/numerik.h"

namespace {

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
        {"prozent_von(15, 60)", prozent_von(15, 60), 25},
        // (1 / 3) · 100 and (1 · 100) / 3 differ in the last digit
        {"prozent_von(1, 3)", prozent_von(1, 3), 33.33333333333333},
        {"hundertfach_durch(1, 3)", hundertfach_durch(1, 3), 33.333333333333336},
        {"anteil_aus_prozent(25, 60)", anteil_aus_prozent(25, 60), 15},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.relation);
        EXPECT_EQ(fall.ergebnis, fall.erwartet);
    }
}

TEST(Gesetze, NoLegLongerThanItsHypotenuse) {
    EXPECT_TRUE(std::isnan(kathete(5, 13)));
}

}  // namespace
