// The shared laws of the formula machinery as the groups call them: row values in, the result out,
// no window. Every case is a worked example of its law; a law of three quantities is checked in all
// three of its solved forms, with the rows a group hands each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula_core/gesetze.h"

namespace {

struct Fall {
    const char* was;
    Formel formel;
    Eingaben zeilen;
    double erwartet;
};

void pruefe(const Fall& c) {
    SCOPED_TRACE(c.was);
    const Ergebnis r = c.formel(c.zeilen);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, c.erwartet, 1e-9 * std::max(1.0, std::fabs(c.erwartet)));
}

TEST(GesetzeOhneFenster, DieGrundrechnungenUeberDenZeilen) {
    const Fall faelle[] = {
        {"resistors in series: 220 Ohm + 330 Ohm", summe, {220, 330}, 550},
        {"temperature difference: 373,15 K - 293,15 K", differenz, {373.15, 293.15}, 80},
        {"work: 50 N over 3 m", produkt, {50, 3}, 150},
        {"density: 7,8 kg in 0,001 m3", quotient, {7.8, 0.001}, 7800},
        {"a negative row: -12 + 5", summe, {-12, 5}, -7},
        // An empty row reads 0, as an absent box does: the law sees only the rows it was given.
        {"one row given: 4 - (empty)", differenz, {4}, 4},
    };
    for (const Fall& c : faelle) pruefe(c);
}

// ganzes = teil_1 ∘ teil_2; the whole from rows (teil_1, teil_2), a part from rows (ganzes, other part).
TEST(GesetzeOhneFenster, EinGesetzDreierGroessenInAllenDreiFormen) {
    struct Gesetz {
        const char* was;
        Beziehung beziehung;
        double ganzes, teil_1, teil_2;
    };
    const Gesetz gesetze[] = {
        {"distance s = v * t: 12,5 m/s for 8 s", produktform, 100, 12.5, 8},
        {"charge Q = I * t: 0,25 A for 120 s", produktform, 30, 0.25, 120},
        {"total resistance R = R1 + R2: 220 Ohm and 330 Ohm", summenform, 550, 220, 330},
        {"per cent: 15 % of 240 EUR", prozentform, 36, 15, 240},
        {"per cent: 2,5 % of 80 kg", prozentform, 2, 2.5, 80},
    };
    for (const Gesetz& g : gesetze) {
        pruefe({(std::string(g.was) + ", the whole").c_str(),
                g.beziehung.ganzes,
                {g.teil_1, g.teil_2},
                g.ganzes});
        pruefe(
            {(std::string(g.was) + ", part 1").c_str(), g.beziehung.teil_1, {g.ganzes, g.teil_2}, g.teil_1});
        pruefe(
            {(std::string(g.was) + ", part 2").c_str(), g.beziehung.teil_2, {g.ganzes, g.teil_1}, g.teil_2});
    }
}

// A relation of row values takes its first value from row 1, the next from row 2, and so on.
TEST(GesetzeOhneFenster, EineRelationAlsFormelDerZeilen) {
    const Fall faelle[] = {
        {"spring energy E = D s^2 / 2: 100 N/m, 0,1 m", aus_zeilen<halb_mal_quadrat>, {100, 0.1}, 0.5},
        {"kinetic energy E = m v^2 / 2: 2 kg, 3 m/s", aus_zeilen<halb_mal_quadrat>, {2, 3}, 9},
        {"spring constant D = 2 E / s^2: 0,5 J, 0,1 m", aus_zeilen<doppelt_durch_quadrat>, {0.5, 0.1}, 100},
        {"hypotenuse of legs 3 and 4", aus_zeilen<hypotenuse>, {3, 4}, 5},
        {"leg of hypotenuse 13 and leg 5", aus_zeilen<kathete>, {13, 5}, 12},
        {"Boyle: p2 = p1 V1 / V2: 1 bar, 6 l, 2 l", aus_zeilen<produkt_durch>, {1, 6, 2}, 3},
        {"36 EUR in per cent of 240 EUR", aus_zeilen<prozent_von>, {36, 240}, 15},
    };
    for (const Fall& c : faelle) pruefe(c);
}

// A relation that has no real answer for its rows gives NaN.
TEST(GesetzeOhneFenster, OhneReelleLoesungKeineZahl) {
    EXPECT_TRUE(std::isnan(*aus_zeilen<kathete>({3, 5})));  // a leg longer than the hypotenuse
    EXPECT_TRUE(std::isnan(*aus_zeilen<wurzel_doppelt_durch>({-2, 4})));
}

}  // namespace
