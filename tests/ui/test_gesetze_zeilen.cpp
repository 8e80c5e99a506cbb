// The shared three-quantity laws on row values alone, without a window: each solved form reads the
// two rows its option shows.
#include <gtest/gtest.h>

#include "formula_core/gruppe.h"

namespace {

// A solved form under test, the row values it is given and the result it must yield; `form` serves
// only as trace text when a check fails.
struct Fall {
    const char* form;
    Formel formel;
    Eingaben zeilen;
    double erwartet;
};

TEST(GemeinsameFormeln, EachSolvedFormReadsItsRows) {
    // Each list leaves out the quantity sought and keeps the others in row order: teil_1 of the
    // product gets {18, 3} and yields 18 / 3 = 6. A percentage is given as 25, not 0.25.
    const Fall faelle[] = {
        {"produkt: ganzes aus 6, 3", produktform.ganzes, {6, 3}, 18},
        {"produkt: teil_1 aus 18, 3", produktform.teil_1, {18, 3}, 6},
        {"produkt: teil_2 aus 18, 6", produktform.teil_2, {18, 6}, 3},
        {"summe: ganzes aus 6, 3", summenform.ganzes, {6, 3}, 9},
        {"summe: teil_1 aus 9, 3", summenform.teil_1, {9, 3}, 6},
        {"summe: teil_2 aus 9, 6", summenform.teil_2, {9, 6}, 3},
        {"prozent: ganzes aus 25 %, 60", prozentform.ganzes, {25, 60}, 15},
        {"prozent: teil_1 aus 15, 60", prozentform.teil_1, {15, 60}, 25},
        {"prozent: teil_2 aus 15, 25 %", prozentform.teil_2, {15, 25}, 60},
        {"kehrwert aus Zeile 1", aus_zeilen<kehrwert>, {4}, 0.25},
        {"durch_produkt aus den Zeilen 1 bis 3", aus_zeilen<durch_produkt>, {24, 3, 4}, 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.form);
        // The doubles are compared exactly, so a new case needs values whose calculation ends
        // precisely on the expected number.
        EXPECT_EQ(fall.formel(fall.zeilen), fall.erwartet);
    }
}

TEST(Eingaben, RowsBeyondTheGivenOnesAreEmptyAndReadZero) {
    const Eingaben e({2.5, 4}, false);
    EXPECT_TRUE(e.hat_text(1));
    EXPECT_TRUE(e.hat_text(2));
    EXPECT_FALSE(e.hat_text(3));
    EXPECT_EQ(e[3], 0);
    // Rows count from 1, so index 0 reads zero like a row that was not given.
    EXPECT_EQ(e[0], 0);
    EXPECT_EQ(e[ergebniszeile + 1], 0);
    EXPECT_FALSE(e.plus());
}

}  // namespace
