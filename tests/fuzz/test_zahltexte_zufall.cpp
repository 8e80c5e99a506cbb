// Randomized checks of the number texts: any box text reads and cuts without a crash, and a shown
// result reads back as the value it shows.
#include <gtest/gtest.h>

#include <locale.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "formula_core/kern/zahltexte.h"

namespace {

QString zufallstext(std::mt19937_64& zufall) {
    static const char16_t zeichen[] = u"0123456789,,..eE+-- \tx\u00e4\u20ac";
    std::uniform_int_distribution<int> laenge(0, 40);
    std::uniform_int_distribution<int> wahl(0, static_cast<int>(std::size(zeichen)) - 2);
    QString text;
    for (int i = laenge(zufall); i > 0; --i) text += QChar(zeichen[wahl(zufall)]);
    return text;
}

TEST(ZahltexteZufall, AnyBoxTextReadsAndCuts) {
    std::mt19937_64 zufall(20261218);
    for (int runde = 0; runde < 20000; ++runde) {
        const QString vorher = zufallstext(zufall);
        (void)lies_zahl(WString(vorher));
        for (int n : {0, 1, 2, 10}) {
            WString text(vorher);
            kuerze_nachkomma(text, n);
            ASSERT_LE(text.GetLength(), vorher.size()) << vorher.toStdString();
            WString nochmal = text;
            kuerze_nachkomma(nochmal, n);
            ASSERT_EQ(nochmal, text) << vorher.toStdString() << " / " << n;  // a cut text stays as it is
        }
    }
}

TEST(ZahltexteZufall, ShownResultsReadBack) {
    std::mt19937_64 zufall(4711);
    for (int runde = 0; runde < 20000; ++runde) {
        const double wert = std::bit_cast<double>(zufall());
        for (int stellen : {0, 2, 10}) {
            const std::string text = ergebnistext(wert, stellen);
            ASSERT_FALSE(text.empty()) << wert;
            if (!std::isfinite(wert))
                continue;
            const double gelesen = lies_zahl(WString(text.c_str()));
            const bool festkomma = wert == 0 || im_festkommabereich(wert);
            const double toleranz = festkomma ? 0.5 * std::pow(10.0, -stellen) : std::fabs(wert) * 5e-7;
            ASSERT_LE(std::fabs(gelesen - wert), toleranz + std::fabs(wert) * 1e-15)
                << wert << " -> " << text;
        }
    }
}

// The value's exact expansion (1100 decimals hold any double's), rounded by hand, half away from zero.
std::string von_hand_gerundet(double wert, int stellen) {
    std::vector<char> puffer(1500);
    std::snprintf(puffer.data(), puffer.size(), "%.1100f", std::fabs(wert));
    const std::string text = puffer.data();
    const std::size_t punkt = text.find('.');
    std::string ziffern = text.substr(0, punkt) + text.substr(punkt + 1);
    std::size_t ganze = punkt;
    const std::size_t behalten = ganze + static_cast<std::size_t>(stellen);
    const bool auf = ziffern[behalten] >= '5';
    ziffern.resize(behalten);
    std::size_t i = behalten;
    while (auf && i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
    if (auf && i == 0) {
        ziffern.insert(ziffern.begin(), '1');
        ++ganze;
    } else if (auf) {
        ++ziffern[i - 1];
    }
    std::string ergebnis = std::signbit(wert) ? "-" : "";
    ergebnis += ziffern.substr(0, ganze);
    if (stellen > 0)
        ergebnis += '.' + ziffern.substr(ganze);
    return ergebnis;
}

// Any value to any shown decimals as its exact digits round: values of every size, and binary
// fractions of few decimals, among them the ties halfway between two texts.
TEST(ZahltexteZufall, DecimalsRoundTheExactDigits) {
    std::mt19937_64 zufall(20261231);
    std::uniform_int_distribution<int> stellen(0, 10);
    std::uniform_int_distribution<std::int64_t> ganz(-2000000, 2000000);
    std::uniform_int_distribution<int> halbierungen(0, 14);
    for (int runde = 0; runde < 20000; ++runde) {
        const double wert = runde % 2 == 0
                                ? std::bit_cast<double>(zufall())
                                : std::ldexp(static_cast<double>(ganz(zufall)), -halbierungen(zufall));
        if (!std::isfinite(wert) || wert == 0)
            continue;
        const int n = stellen(zufall);
        ASSERT_EQ(formatiere_dezimalen(wert, n), von_hand_gerundet(wert, n)) << wert << " / " << n;
    }
}

// A box text of a number reads as the C library reads the same digits with a point: to the same
// double, bit for bit, however many digits it has and however near the ends of the double's range.
TEST(ZahltexteZufall, ANumberReadsAsTheCLibraryReadsIt) {
    std::mt19937_64 zufall(20261230);
    std::uniform_int_distribution<int> stellen(0, 30);
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    for (int runde = 0; runde < 20000; ++runde) {
        const double wert = std::bit_cast<double>(zufall());
        if (!std::isfinite(wert))
            continue;
        char puffer[400];
        std::snprintf(puffer, sizeof puffer, runde % 2 == 0 ? "%.*e" : "%.*g", stellen(zufall), wert);
        const std::string mit_punkt = puffer;
        std::string mit_komma = mit_punkt;
        std::replace(mit_komma.begin(), mit_komma.end(), '.', ',');
        const double erwartet = strtod_l(mit_punkt.c_str(), nullptr, c);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lies_zahl(WString(mit_komma.c_str()))),
                  std::bit_cast<std::uint64_t>(erwartet))
            << mit_komma;
    }
    freelocale(c);
}

}  // namespace
