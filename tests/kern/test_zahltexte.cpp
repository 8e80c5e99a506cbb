#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "formula_core/kern/zahltexte.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan_wert = std::numeric_limits<double>::quiet_NaN();

struct ErgebnisFall {
    double wert;
    int stellen;
    const char* text;
};

// The result box: fixed-point ranges and their ends, "%e" with its three-digit exponent, the
// decimals 0, 2, 10 and 11, ties away from zero on the exact decimal digits.
const ErgebnisFall ergebnisfaelle[] = {
    {9999999999.0, 2, "9999999999,00"},
    {10000000000.0, 2, "1,000000e+010"},
    {-14294967295.0, 2, "-14294967295,00"},
    {-14294967296.0, 2, "-1,429497e+010"},
    {-9999999999.5, 2, "-9999999999,50"},
    {1e-08, 2, "0,00"},
    {9e-09, 2, "9,000000e-009"},
    {-1e-08, 2, "-0,00"},
    {-9e-09, 2, "-9,000000e-009"},
    {0.0, 2, "0,00"},
    {-0.0, 2, "0,00"},
    {0.0, 0, "0"},
    {0.0, 8, "0,000000"},
    {0.0, 11, "0,000000"},
    {3.5, 12, ""},
    {3.5, -1, ""},
    {12.5678, 2, "12,57"},
    {0.125, 2, "0,13"},  // exact tie: away from zero, where printf would give 0,12
    {2.5, 0, "3"},       // exact tie
    {-2.5, 0, "-3"},
    {1.005, 2, "1,00"},  // 1.005 is 1.00499999999999989... in binary
    {9.995, 2, "9,99"},  // 9.99499999999999921...
    {0.5, 0, "1"},
    {999.9999, 2, "1000,00"},
    {1.0 / 3, 10, "0,3333333333"},
    {1.0 / 3, 11, ""},
    {2.0 / 3, 0, "1"},
    {-1.2e10, 2, "-12000000000,00"},
    {1.2e10, 2, "1,200000e+010"},
    {5e-09, 2, "5,000000e-009"},
    {1e100, 2, "1,000000e+100"},
    {1e-300, 2, "1,000000e-300"},
    {1.2345685e12, 2, "1,234569e+012"},  // exact tie in the mantissa
    {9.9999996e15, 2, "1,000000e+016"},  // the rounding carries into the exponent
    {inf, 2, "inf"},
    {-inf, 2, "-inf"},
    {nan_wert, 2, "nan"},
    {-nan_wert, 2, "nan"},
    {24.516625, 2, "24,52"},  // 9.80665 * 2.5
};

TEST(Ergebnistext, RangesDecimalsAndSpecialValues) {
    for (const auto& fall : ergebnisfaelle)
        EXPECT_EQ(ergebnistext(fall.wert, fall.stellen), fall.text) << fall.wert << " / " << fall.stellen;
}

TEST(FormatiereDezimalen, KeepsThePointAndGivesZeroSixDecimals) {
    const ErgebnisFall faelle[] = {
        {0.0, 2, "0.000000"},
        {-0.0, 0, "0.000000"},
        {1.234, 2, "1.23"},
        {1.0, 11, ""},
        {1.0, -1, ""},
        {0.125, 2, "0.13"},
        {1e-08, 10, "0.0000000100"},
        {-7.0, 0, "-7"},
        // exact decimal value of the double 1e300
        {1e300, 0,
         "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137508044786"
         "404370444383288387817694252323536043057564479218478670698284838720092657580373783023379478809005936"
         "895323497079994508111903896764088007465274278014249457925878882005684283811566947219638686545940054"
         "0160"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(formatiere_dezimalen(fall.wert, fall.stellen), fall.text)
            << fall.wert << " / " << fall.stellen;
}

TEST(Festwerttext, FixedInRangeExponentOutside) {
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {9.80665, "9,806650"},
        {6.67259e-11, "6,672590e-011"},
        {1e-08, "0,000000"},
        {9e-09, "9,000000e-009"},
        {0.0, "0,000000e+000"},
        {96485.3, "96485,300000"},
        {8.854188e-12, "8,854188e-012"},
        {6.022136e+23, "6,022136e+023"},
        {8.31451, "8,314510"},
        {1.6726231e-27, "1,672623e-027"},
        {299792458.0, "299792458,000000"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(festwerttext(fall.wert), fall.text) << fall.wert;
}

TEST(KuerzeNachkomma, CutsBehindTheCommaAndKeepsTheExponent) {
    const struct {
        const char* vorher;
        int n;
        const char* nachher;
    } faelle[] = {
        {"3,149", 2, "3,14"},       {"3,1", 2, "3,1"}, {"3,5", 0, "3"},         {",5", 0, ""},
        {"1,2,3", 1, "1,2"},        {"1,2", 3, "1,2"}, {"1,23456", 3, "1,234"}, {"1,23456e-3", 2, "1,23e-3"},
        {"1,5e-3", 0, "1e-3"},      {"12", 2, "12"},   {"3,", 0, "3"},          {"3,", 2, "3,"},
        {"1,2345E+5", 1, "1,2E+5"}, {"", 2, ""},       {"1,2", -2, "1,2"},      {"-0,5678", 2, "-0,56"},
        {"ä,12345", 1, "ä,1"},
    };
    for (const auto& fall : faelle) {
        WString text(fall.vorher);
        const WString kopie = kuerze_nachkomma(text, fall.n);
        EXPECT_EQ(text.qt().toStdString(), fall.nachher) << fall.vorher << " / " << fall.n;
        EXPECT_EQ(kopie, text);
    }
}

// In a box the user types in, a digit after the comma never joins the whole part: with 0 decimals
// the comma stays, so the value read is the typed one cut, never ten times it.
TEST(KuerzeNachkommaEingabe, ZeroDecimalsKeepTheCommaAndReadTheWholePart) {
    const struct {
        const char* vorher;
        int n;
        const char* nachher;
        double wert;
    } faelle[] = {
        {"12,7", 0, "12,", 12},     {"12,", 0, "12,", 12},        {"3,25", 0, "3,", 3},  {"0,5", 0, "0,", 0},
        {"-,5", 0, "-,", 0},        {"1,5e-3", 0, "1,e-3", 1e-3}, {"1,2,3", 0, "1,", 1}, {"12", 0, "12", 12},
        {"3,149", 2, "3,14", 3.14}, {"3,5", -1, "3,5", 3.5},
    };
    for (const auto& fall : faelle) {
        WString text(fall.vorher);
        const WString kopie = kuerze_nachkomma_eingabe(text, fall.n);
        EXPECT_EQ(text.qt().toStdString(), fall.nachher) << fall.vorher << " / " << fall.n;
        EXPECT_EQ(kopie, text);
        EXPECT_DOUBLE_EQ(lies_zahl(text), fall.wert) << fall.vorher << " / " << fall.n;
    }
}

TEST(LiesZahl, TheConversionOfABoxText) {
    const struct {
        const char* text;
        double wert;
    } faelle[] = {
        {"2,5", 2.5},
        {"", 0},
        {"-", 0},
        {"  -1,5e-3xyz", -0.0015},
        {"1e", 1},
        {"1e+", 1},
        {"1e+5", 1e5},
        {"1e-5", 1e-5},
        {"1e5", 1e5},
        {"-,5", -0.5},
        {"+3", 3},
        {"0x1A", 0},
        {"inf", 0},
        {"nan", 0},
        {"1,2,3", 1.2},
        {"1.5", 1.5},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0},
        {"ä1", 0},
        {"\t7", 7},
        {"12abc", 12},
        {",", 0},
        {"3,", 3},
        {"0,1", 0.1},
        {"6,672590e-011", 6.67259e-11},
        {"9999999999,99", 9999999999.99},
        // The nearest double of digits that lie between two, a tie to the even one, the largest and
        // smallest ones, and a subnormal one.
        {"0,1000000000000000055511151231257827021181583404541015625", 0.1},
        {"9007199254740993", 9007199254740992.0},
        {"1,7976931348623157e308", 1.7976931348623157e308},
        {"1,8e308", inf},
        {"+4,9406564584124654e-324", 4.9406564584124654e-324},
        {"2,5e-320", 2.5e-320},
        {"-1e-999", 0},
    };
    for (const auto& fall : faelle) EXPECT_EQ(lies_zahl(WString(fall.text)), fall.wert) << fall.text;
    // Minus zero stays minus zero, from a zero and from a value too small for a double.
    for (const char* text : {"-0", "-0,0", "-1e-999"})
        EXPECT_TRUE(std::signbit(lies_zahl(WString(text)))) << text;
}

// A text made by our code reaches a box as its C string did: up to a NUL, UTF-8 decoded, and an
// empty one as "" rather than as no text.
TEST(AlsWString, EndsAtANulDecodesUtf8AndGivesEmptyNotNull) {
    using namespace std::string_view_literals;
    EXPECT_EQ(als_wstring("12\0 34"sv).qt(), QStringLiteral("12"));
    EXPECT_EQ(als_wstring("\xc2\xb5m"sv).qt(), QString::fromUtf8("\xc2\xb5m"));
    for (const std::string_view leer : {std::string_view(), ""sv, "\0 12"sv}) {
        EXPECT_TRUE(als_wstring(leer).IsEmpty());
        EXPECT_FALSE(als_wstring(leer).IsNull());
    }
}

TEST(Zahltexte, TheProcessLocaleChangesNothing) {
    const char* vorher = std::setlocale(LC_ALL, nullptr);
    const std::string gesichert = vorher ? vorher : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(lies_zahl(WString("2,5")), 2.5);
    EXPECT_EQ(lies_zahl(WString("2.5")), 2.5);
    EXPECT_EQ(ergebnistext(12.5678, 2), "12,57");
    EXPECT_EQ(festwerttext(6.67259e-11), "6,672590e-011");
    std::setlocale(LC_ALL, gesichert.c_str());
}

}  // namespace
