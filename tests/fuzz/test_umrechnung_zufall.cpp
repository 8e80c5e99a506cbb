// Randomized checks of the Informatik conversions: any box text, typed or restored from the history,
// converts without a crash into a well-formed result, the same as the C library's own readers give on
// a 32-bit platform; and every value in range survives the way there and back.
#include <gtest/gtest.h>

#include <bitset>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "formulas/informatik/umrechnung.h"

namespace {

std::string zufallstext(std::mt19937_64& zufall, std::string_view zeichen) {
    std::uniform_int_distribution<int> laenge(0, 24);
    std::uniform_int_distribution<std::size_t> wahl(0, zeichen.size() - 1);
    std::string text;
    for (int i = laenge(zufall); i > 0; --i) text += zeichen[wahl(zufall)];
    return text;
}

// strtoull of glibc, narrowed to an unsigned long of 32 bits: too large a magnitude saturates, a
// minus sign negates modulo 2^32.
std::uint32_t strtoul_32(const std::string& text, int basis) {
    errno = 0;
    const unsigned long long roh = std::strtoull(text.c_str(), nullptr, basis);
    if (errno == ERANGE)
        return 0xFFFFFFFFu;
    const std::size_t erstes = text.find_first_not_of(" \t\n\v\f\r");
    const bool negativ = erstes != std::string::npos && text[erstes] == '-';
    const unsigned long long betrag = negativ ? 0ull - roh : roh;
    if (betrag > 0xFFFFFFFFull)
        return 0xFFFFFFFFu;
    return negativ ? 0u - static_cast<std::uint32_t>(betrag) : static_cast<std::uint32_t>(betrag);
}

int atoi_32(const std::string& text) {
    const long wert = std::strtol(text.c_str(), nullptr, 10);
    return wert > INT_MAX ? INT_MAX : wert < INT_MIN ? INT_MIN : static_cast<int>(wert);
}

std::string printf_text(const char* format, unsigned wert) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

std::string gruppiert(std::uint32_t wert) {
    std::string bits = std::bitset<16>(wert).to_string();
    return bits.substr(0, 4) + " " + bits.substr(4, 4) + " " + bits.substr(8, 4) + " " + bits.substr(12, 4);
}

// Signs, blanks, commas and points, letters and a UTF-8 umlaut next to the digits, as a restored
// history entry may hold them.
constexpr std::string_view alle_zeichen = "0123456789abcdefABCDEFgxX+- \t,.e\xc3\xa4";

TEST(UmrechnungZufall, HexadecimalAndBinaryTextsReadLikeStrtoul) {
    std::mt19937_64 zufall(20261219);
    for (int runde = 0; runde < 20000; ++runde) {
        const std::string text = zufallstext(zufall, alle_zeichen);
        const std::uint32_t hex = strtoul_32("0x" + text, 16);
        const std::uint32_t binaer = strtoul_32(text, 2);

        const Umgerechnet a = hexadezimal_zu_binaer(text);
        ASSERT_EQ(a.ergebnis, gruppiert(hex)) << text;
        ASSERT_FALSE(a.ersatztext) << text;
        ASSERT_EQ(hexadezimal_zu_dezimal(text).ergebnis, printf_text("%d", hex)) << text;
        ASSERT_EQ(binaer_zu_dezimal(text).ergebnis, printf_text("%d", binaer)) << text;
        ASSERT_EQ(binaer_zu_hexadezimal(text).ergebnis, printf_text("%x", binaer)) << text;
    }
}

TEST(UmrechnungZufall, DecimalTextsClampToTheRangeOfTheirLabel) {
    std::mt19937_64 zufall(1812);
    // No letters here: glibc's strtod also reads "inf", "nan" and hexadecimal floats, which the
    // conversions have never read.
    constexpr std::string_view dezimal = "0123456789999+-- \t,.eE";
    for (int runde = 0; runde < 20000; ++runde) {
        const std::string text = zufallstext(zufall, dezimal);

        const int ganz = atoi_32(text);
        const Umgerechnet binaer = dezimal_zu_binaer(text);
        const int erwartet = ganz < 0 ? 0 : ganz > 65535 ? 65535 : ganz;
        ASSERT_EQ(binaer.ergebnis, gruppiert(static_cast<std::uint32_t>(erwartet))) << text;
        if (erwartet != ganz)
            ASSERT_EQ(binaer.ersatztext, std::to_string(erwartet)) << text;
        else
            ASSERT_FALSE(binaer.ersatztext) << text;

        const double wert = std::trunc(std::strtod(text.c_str(), nullptr));
        const Umgerechnet hex = dezimal_zu_hexadezimal(text);
        if (wert > INT_MAX) {
            ASSERT_EQ(hex.ergebnis, "7fffffff") << text;
            ASSERT_EQ(hex.ersatztext, "2147483647") << text;
        } else if (wert <= INT_MIN) {
            ASSERT_EQ(hex.ergebnis, "80000000") << text;
            ASSERT_EQ(hex.ersatztext, "-2147483648") << text;
        } else {
            ASSERT_EQ(hex.ergebnis, printf_text("%x", static_cast<unsigned>(static_cast<int>(wert)))) << text;
            ASSERT_FALSE(hex.ersatztext) << text;
        }
    }
}

TEST(UmrechnungZufall, EveryValueInRangeConvertsThereAndBack) {
    std::mt19937_64 zufall(65535);
    for (int runde = 0; runde < 20000; ++runde) {
        const auto wert32 = static_cast<std::uint32_t>(zufall());
        const auto vorzeichen = static_cast<int>(wert32);
        const std::string hex = dezimal_zu_hexadezimal(std::to_string(vorzeichen)).ergebnis;
        ASSERT_EQ(hexadezimal_zu_dezimal(hex).ergebnis, std::to_string(vorzeichen)) << hex;

        const std::uint32_t wert16 = wert32 & 0xFFFFu;
        const std::string bits = std::bitset<16>(wert16).to_string();
        const std::string dezimal = binaer_zu_dezimal(bits).ergebnis;
        ASSERT_EQ(dezimal_zu_binaer(dezimal).ergebnis, gruppiert(wert16)) << bits;
        ASSERT_EQ(hexadezimal_zu_binaer(binaer_zu_hexadezimal(bits).ergebnis).ergebnis, gruppiert(wert16))
            << bits;
    }
}

}  // namespace
