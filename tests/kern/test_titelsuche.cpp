/*
 * Searches a list of titles joined into one text, the way a find-next command would step through
 * it. suche_weiter takes the caller's position by reference, moves it behind each hit and wraps to
 * the start after the last one, so consecutive calls depend on each other through that one
 * integer. The tests replay whole sequences of steps, then look at the position itself and at the
 * mapping from a text position to a zero-based line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/kern/titelsuche.h"

namespace {

const std::vector<WString> informatik = {
    "Umrechnung - Binär zu Dezimal",     "Umrechnung - Binär zu Hexadezimal",
    "Umrechnung - Dezimal zu Binär",     "Umrechnung - Dezimal zu Hexadezimal",
    "Umrechnung - Hexadezimal zu Binär", "Umrechnung - Hexadezimal zu Dezimal",
};

// A find-next outcome: -1 for no hit; `ende` when the end message comes first.
struct Schritt {
    bool ende;
    int zeile;
};

// Each step continues from the position the one before it left, and the caller sees the final
// value.
std::vector<Schritt> folge(const WString& text, const WString& muster, int& position, int schritte) {
    std::vector<Schritt> ergebnis;
    for (int i = 0; i < schritte; ++i) {
        Suchschritt s = suche_weiter(text, muster, position);
        ergebnis.push_back({s.ende_erreicht, s.treffer ? s.treffer->zeile : -1});
    }
    return ergebnis;
}

void erwarte(const std::vector<Schritt>& ist, const std::vector<Schritt>& soll, const char* wie) {
    // A fatal assertion leaves only this helper, which is enough to keep the loop from indexing
    // past the shorter list.
    ASSERT_EQ(ist.size(), soll.size()) << wie;
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(ist[i].ende, soll[i].ende) << wie << ", find-next " << i + 1;
        EXPECT_EQ(ist[i].zeile, soll[i].zeile) << wie << ", find-next " << i + 1;
    }
}

TEST(Titelsuche, TextHoldsOneTitlePerLine) {
    // The last title also gets its line break, so an empty list is the only one that gives an
    // empty text.
    const WString text = baue_suchtext({"A b", "C"});
    EXPECT_EQ(text, WString("A b\nC\n"));
    EXPECT_EQ(baue_suchtext({}), WString(""));
}

TEST(Titelsuche, FindNextSequences) {
    const WString text = baue_suchtext(informatik);
    struct Fall {
        const char* wie;
        const char* muster;
        int start;
        std::vector<Schritt> soll;
    };
    const Fall faelle[] = {
        {"hexa from the first title",
         "hexa",
         0,
         {{false, 1}, {false, 3}, {false, 4}, {false, 5}, {true, 1}, {false, 3}}},
        {"capitals find the same", "HEXA", 0, {{false, 1}, {false, 3}, {false, 4}, {false, 5}, {true, 1}}},
        // A position left behind by a search in a longer list lies past this text.
        {"stale position", "hexa", 5000, {{true, 1}, {false, 3}}},
        // Umlauts fold too.
        {"umlaut in capitals", "BINÄR", 0, {{false, 0}, {false, 1}, {false, 2}, {false, 4}, {true, 0}}},
        // A title that holds the text twice is found twice before the search moves on.
        {"twice in one title",
         "zimal",
         0,
         {{false, 0},
          {false, 1},
          {false, 2},
          {false, 3},
          {false, 3},
          {false, 4},
          {false, 5},
          {false, 5},
          {true, 0}}},
        {"nowhere", "Oktal", 0, {{true, -1}, {true, -1}}},
        {"negative start is the first title", "Binär", -7, {{false, 0}}},
    };
    for (const Fall& f : faelle) {
        // The search changes its position, so each row works on a copy of its start value.
        int position = f.start;
        erwarte(folge(text, WString(f.muster), position, static_cast<int>(f.soll.size())), f.soll, f.wie);
    }
}

TEST(Titelsuche, PositionMovesBehindTheHitAndBackToZeroWhenNothingIsFound) {
    const WString text = baue_suchtext(informatik);
    int position = 0;
    Suchschritt s = suche_weiter(text, WString("hexa"), position);
    ASSERT_TRUE(s.treffer);
    // The hit is cut from the searched text, so it shows the title's own capital although the
    // pattern was in small letters.
    EXPECT_EQ(text.qt().mid(s.treffer->position, s.treffer->laenge), QString("Hexa"));
    EXPECT_EQ(position, s.treffer->position + 4);

    // Any start other than 0 will do here; it makes the reset to 0 visible. The empty pattern
    // below must leave the same 17 untouched and report neither hit nor end.
    position = 17;
    s = suche_weiter(text, WString("Oktal"), position);
    EXPECT_TRUE(s.ende_erreicht);
    EXPECT_FALSE(s.treffer);
    EXPECT_EQ(position, 0);

    position = 17;
    s = suche_weiter(text, WString(""), position);
    EXPECT_FALSE(s.ende_erreicht);
    EXPECT_FALSE(s.treffer);
    EXPECT_EQ(position, 17);
}

TEST(Titelsuche, LineOfAPosition) {
    const WString text("ab\ncd\n\nef");
    struct Fall {
        int position;
        int zeile;
    };
    const Fall faelle[] = {{-3, 0}, {0, 0}, {2, 0}, {3, 1}, {6, 2}, {7, 3}, {9, 3}, {100, 3}};
    for (const Fall& f : faelle) EXPECT_EQ(zeile_der_position(text, f.position), f.zeile) << f.position;
}

}  // namespace
