// A formula text computed as a reader computes it, which the list's text check holds against the
// routines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/komplettliste/text_rechnen.h"

namespace {

constexpr double grad = std::numbers::pi / 180;

TEST(TextRechnen, ReadsAProductAQuotientAFunctionAndEachSignAsAReaderDoes) {
    struct Fall {
        const char* text;
        const char* gesucht;
        std::map<QString, double> werte;
        std::vector<double> erwartet;
    };
    const Fall faelle[] = {
        // A function takes the one operand after it; its power is the power of its value.
        {"h = 2 · r · sin² (α / 4)", "h", {{"r", 1.349}, {"α", 33.45 * grad}}, {0.057066721}},
        {"h = 2 · r · sin² α / 4", "h", {{"r", 1.349}, {"α", 33.45 * grad}}, {0.20494}},
        // Left to right; a number and a symbol side by side are a product; degrees are a share of π.
        {"A = 1 / 2 · a · b", "A", {{"a", 2}, {"b", 3}}, {3}},
        {"y = 2α", "y", {{"α", 1.5}}, {3}},
        {"β = 180° - α", "β", {{"α", std::numbers::pi / 3}}, {2 * std::numbers::pi / 3}},
        // "±" gives both values; another row defines a symbol; the label's "a2" is the text's "a₂".
        {"a₁ = -(3 · b ± Wurzel aus (w)) / 2; w = a₂² + 1",
         "a1",
         {{"b", 1}, {"a2", 1}},
         {-(3 + std::sqrt(2)) / 2, -(3 - std::sqrt(2)) / 2}},
        {"v₀ = Wurzel aus (v_e) · 2", "vo", {{"ve", 4}}, {4}},
        // An odd root of a negative number, a logarithm to a base, an exponent in brackets.
        {"h = 3. Wurzel aus (q - 9); q = 1", "h", {}, {-2}},
        {"n = log₂ m", "n", {{"m", 8}}, {3}},
        {"A = e^(-k · t)", "A", {{"k", 1}, {"t", 2}}, {std::exp(-2)}},
    };
    for (const Fall& f : faelle) {
        const Textergebnis e = rechne_text(QString::fromUtf8(f.text), QString::fromUtf8(f.gesucht), f.werte);
        EXPECT_EQ(e.fehler.toStdString(), "") << f.text;
        ASSERT_EQ(e.werte.size(), f.erwartet.size()) << f.text;
        for (std::size_t i = 0; i < f.erwartet.size(); ++i)
            EXPECT_NEAR(e.werte[i], f.erwartet[i], 1e-5 * std::max(1.0, std::abs(f.erwartet[i]))) << f.text;
    }
}

// In degrees an angle is the number as it stands: the angle functions take and give degrees and "°"
// only marks the unit; whatever takes no angle is the same in both units.
TEST(TextRechnen, InDegreesTakesAnAngleAsTheNumberItIs) {
    struct Fall {
        const char* text;
        const char* gesucht;
        std::map<QString, double> werte;
        double erwartet;
    };
    const Fall faelle[] = {
        {"s = σ · r", "s", {{"σ", 90}, {"r", 2}}, 180},
        {"a = c · sin α", "a", {{"c", 2}, {"α", 30}}, 1},
        {"b = c · cos² α", "b", {{"c", 4}, {"α", 60}}, 1},
        {"α = arcsin (a / c)", "α", {{"a", 1}, {"c", 2}}, 30},
        {"α = arctan (a / b)", "α", {{"a", 1}, {"b", 1}}, 45},
        {"β = 180° - α", "β", {{"α", 50}}, 130},
        {"y = sinh t · ln x", "y", {{"t", 1}, {"x", std::numbers::e}}, std::sinh(1)},
    };
    for (const Fall& f : faelle) {
        const Textergebnis e =
            rechne_text(QString::fromUtf8(f.text), QString::fromUtf8(f.gesucht), f.werte, Winkelmass::grad);
        EXPECT_EQ(e.fehler.toStdString(), "") << f.text;
        ASSERT_EQ(e.werte.size(), 1u) << f.text;
        EXPECT_NEAR(e.werte[0], f.erwartet, 1e-9 * std::max(1.0, std::abs(f.erwartet))) << f.text;
    }
}

// A text that is no formula counts as wrong; one with a symbol that no row names only as not computed.
TEST(TextRechnen, TellsATextThatIsNoFormulaFromOneItCannotCompute) {
    const std::tuple<const char*, const char*, bool> faelle[] = {
        {"v = g · t ±; Wurzel aus (w)", "v", true},
        {"v = (g · t", "v", true},
        {"v = g · z", "v", false},
        {"A = b", "C", false},
    };
    for (const auto& [text, gesucht, unlesbar] : faelle) {
        const Textergebnis e =
            rechne_text(QString::fromUtf8(text), QString::fromUtf8(gesucht), {{"g", 1}, {"t", 1}, {"b", 1}});
        EXPECT_FALSE(e.fehler.isEmpty()) << text;
        EXPECT_EQ(e.unlesbar, unlesbar) << text;
        EXPECT_TRUE(e.werte.empty()) << text;
    }
}

}  // namespace
