// Each label of a lettered figure names the element that the drawing's table of figures gives its
// letter: p and q swapped at the hypotenuse, h_a and h_b swapped, α's arc drawn at C (at any radius),
// the corner letters swapped, a side's letter on a section and a height's on a side are refused, and in
// a quadrilateral the diagonals and the sides swapped; a figure without a table, a table figure the
// drawing does not draw and a line that cannot be read are named. And every shipped table
// agrees with the formulas of the titles that show its drawing, evaluated on the table's own corners
// (the drawings are to scale).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "bilddaten.h"
#include "tools/piclib/figuren_pruefen.h"
#include "zeichnung_aendern.h"

namespace fs = std::filesystem;

namespace {

const std::string tabelle = figurentabelle(quellpfad("tests/piclib/daten/figur_dreieck.svg"));

std::string getauscht(const std::string& svg, const std::string& x, const std::string& y) {
    return ersetzt(ersetzt(ersetzt(svg, "data-tex=\"" + x + "\"", "data-tex=\"#\""), "data-tex=\"" + y + "\"",
                           "data-tex=\"" + x + "\""),
                   "data-tex=\"#\"", "data-tex=\"" + y + "\"");
}

TEST(Figuren, JedeBeschriftungNenntWasDieTabelleIhremBuchstabenGibt) {
    const std::string svg = zeichnung("figur_dreieck");
    const std::string viereck = zeichnung("figur_viereck");
    const std::string viereck_tabelle = figurentabelle(quellpfad("tests/piclib/daten/figur_viereck.svg"));
    const std::string an_c = "M 87.37,29.82 A 16 16 0 0 0 109.30,33.02";
    const struct {
        std::string zeichnung, tabelle;
        const char* meldung;  // empty: passes
    } faelle[] = {
        {svg, tabelle, ""},
        // A triangle's letters may stand in any order in its table.
        {svg, "dreieck C 100,20 B 150,90 A 10,90\n", ""},
        // Written as a closed path, the triangle is the same figure.
        {ersetzt(
             svg,
             "<polygon fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" points=\"10,90 150,90 100,20\"/>",
             "<path fill=\"none\" stroke=\"#000\" d=\"M 10,90 L 150,90 L 100,20 Z\"/>"),
         tabelle, ""},
        {getauscht(svg, "p", "q"), tabelle,
         "label \"q\" names \"p\", the section at B's end of the side between A and B (cut off by the height "
         "from C) of the figure ABC, but the table of figures gives q the section at A's end"},
        {getauscht(svg, "h_a", "h_b"), tabelle,
         "label \"h_a\" names \"hb\", the height from B of the figure ABC, but the table of figures gives ha "
         "the height from A"},
        {ersetzt(svg, "M 26,90 A 16 16 0 0 0 22.63,80.18", an_c), tabelle,
         "label \"\\alpha\" names \"alpha\", the angle at C of the figure ABC, but the table of figures "
         "gives "
         "α the angle at A"},
        {ersetzt(svg, "M 26,90 A 16 16 0 0 0 22.63,80.18", "M 87.37,29.82 A 100 100 0 0 0 109.30,33.02"),
         tabelle, "label \"\\alpha\" names \"alpha\", the angle at C of the figure ABC"},
        {getauscht(svg, "A", "B"), tabelle,
         "label \"B\" names \"A\", corner A of the figure ABC, but the table of figures gives B corner B"},
        // A side that ends on the line of another side is no height unless at right angles to it.
        {ersetzt(svg, "data-tex=\"b\" data-nennt=\"b\"", "data-tex=\"h_c\" data-nennt=\"b\""), tabelle,
         "label \"h_c\" names \"b\", the line between A and C of the figure ABC, but the table of figures "
         "gives hc the height from C"},
        {ersetzt(svg, "data-tex=\"c\" data-nennt=\"c\"", "data-tex=\"c\" data-nennt=\"p\""), tabelle,
         "label \"c\" names \"p\", the section at B's end"},
        // Where the drawing departs from the textbook, its table says so.
        {getauscht(svg, "p", "q"), tabelle + "p abschnitt CA\nq abschnitt CB\n", ""},
        {svg, "",
         "the triangle 10.00,90.00 150.00,90.00 100.00,20.00 carries the corner label \"A\", but the "
         "drawing's table of figures has no figure there"},
        {svg, ersetzt(tabelle, "C 100,20", "C 100,30"), "the figure ABC is drawn nowhere in the drawing"},
        {svg, tabelle + "p strecke AB\n", "table line 3: \"strecke AB\" is no element of the figure ABC"},
        {svg, "dreieck A 10,90 B 150,90\n", "table line 1: dreieck takes three corners"},
        {viereck, viereck_tabelle, ""},
        {getauscht(viereck, "e", "f"), viereck_tabelle,
         "label \"f\" names \"e\", the line between A and C of the figure ABCD, but the table of figures "
         "gives f the line between B and D"},
        {getauscht(viereck, "a", "b"), viereck_tabelle,
         "label \"b\" names \"a\", the line between A and B of the figure ABCD"},
        {ersetzt(viereck, "x1=\"40\" y1=\"10\" x2=\"40\" y2=\"60\"",
                 "x1=\"40\" y1=\"10\" x2=\"113.53\" y2=\"54.12\""),
         viereck_tabelle, "label \"h_a\" names \"ha\", the height onto the side between B and C"},
        {viereck, "",
         "the quadrilateral 10.00,60.00 110.00,60.00 140.00,10.00 40.00,10.00 carries the corner label"},
    };
    for (const auto& f : faelle)
        erwarte_befund(pruefe_figuren(f.zeichnung, f.tabelle), f.meldung, f.zeichnung);
}

using Masse = std::map<std::string, std::vector<double>>;

double grad(double bogen) {
    return bogen * 180 / std::numbers::pi;
}
double bogen(double grad) {
    return grad * std::numbers::pi / 180;
}

// A formula of a title showing the drawing (its key in the topic's manifest), both sides evaluated on
// the figure's measures.
struct Formel {
    const char* zeichnung;
    std::size_t figur;
    const char* schluessel;
    std::function<std::pair<double, double>(const std::function<double(const char*)>&)> seiten;
};

TEST(Figuren, JedeTabelleStimmtMitDenFormelnIhrerTitel) {
    using M = std::function<double(const char*)>;
    const Formel formeln[] = {
        {"m_42_bild", 1, "m_42_1", [](const M& m) { return std::pair(m("ha"), m("b") * m("hb") / m("a")); }},
        {"m_42_bild", 0, "m_42_1", [](const M& m) { return std::pair(m("ha"), m("b") * m("hb") / m("a")); }},
        {"m_46_bild", 0, "m_174_1",
         [](const M& m) {
             return std::pair(m("a") / std::sin(bogen(m("α"))), m("b") / std::sin(bogen(m("β"))));
         }},
        {"m_46_bild", 1, "m_175_1_1",
         [](const M& m) {
             return std::pair(m("a") * m("a"), m("b") * m("b") + m("c") * m("c") -
                                                   2 * m("b") * m("c") * std::cos(bogen(m("α"))));
         }},
        {"m_48_bild", 0, "m_48_1", [](const M& m) { return std::pair(m("Fläche"), m("c") * m("h") / 2); }},
        {"m_48_bild", 0, "m_49_1",
         [](const M& m) { return std::pair(m("Fläche"), m("a") * m("b") * std::sin(bogen(m("γ"))) / 2); }},
        {"m_48_bild", 1, "m_178_1",
         [](const M& m) { return std::pair(m("ha"), m("b") * std::sin(bogen(m("γ")))); }},
        {"m_48_bild", 1, "m_178_2",
         [](const M& m) { return std::pair(m("hb"), m("c") * std::sin(bogen(m("α")))); }},
        {"m_48_bild", 1, "m_178_3",
         [](const M& m) { return std::pair(m("hc"), m("a") * std::sin(bogen(m("β")))); }},
        {"m_55_bild", 0, "m_58_1_1",
         [](const M& m) { return std::pair(m("a") * m("a") + m("b") * m("b"), m("c") * m("c")); }},
        {"m_55_bild", 0, "m_59_3", [](const M& m) { return std::pair(m("p"), m("a") * m("a") / m("c")); }},
        {"m_55_bild", 0, "m_60_3", [](const M& m) { return std::pair(m("q"), m("b") * m("b") / m("c")); }},
        {"m_55_bild", 0, "m_57_1", [](const M& m) { return std::pair(m("h"), std::sqrt(m("p") * m("q"))); }},
        {"m_61_bild", 0, "m_62_1", [](const M& m) { return std::pair(m("h"), m("a") / 2 * std::sqrt(3.0)); }},
        {"m_61_bild", 0, "m_61_1",
         [](const M& m) { return std::pair(m("Fläche"), m("a") * m("a") / 4 * std::sqrt(3.0)); }},
        {"m_64_bild", 0, "m_64_1",
         [](const M& m) { return std::pair(m("e"), std::sqrt(m("a") * m("a") + m("b") * m("b"))); }},
        {"m_64_bild", 0, "m_64_1", [](const M& m) { return std::pair(m("f"), m("e")); }},
        {"m_67_bild", 0, "m_67_1", [](const M& m) { return std::pair(m("e"), m("a") * std::sqrt(2.0)); }},
        {"m_71_bild", 0, "m_71_2",
         [](const M& m) { return std::pair(m("a"), std::sqrt(m("e") * m("e") + m("f") * m("f")) / 2); }},
        {"m_74_bild", 0, "m_76_1",
         [](const M& m) { return std::pair(m("Fläche"), (m("a") + m("c")) / 2 * m("h")); }},
        {"m_78_bild", 0, "m_78_1",
         [](const M& m) {
             return std::pair(m("e"), std::sqrt(2 * (m("a") * m("a") + m("b") * m("b")) - m("f") * m("f")));
         }},
        {"m_78_bild", 0, "m_80_1", [](const M& m) { return std::pair(m("Fläche"), m("a") * m("ha")); }},
        {"m_78_bild", 0, "m_81_1",
         [](const M& m) { return std::pair(m("Fläche"), m("a") * m("b") * std::sin(bogen(m("α")))); }},
        {"m_82_bild", 0, "m_82_1",
         [](const M& m) { return std::pair(2 * (m("a") + m("c")), m("a") + m("b") + m("c") + m("d")); }},
        {"m_84_bild", 0, "m_85_1",
         [](const M& m) { return std::pair(m("e"), (m("a") * m("c") + m("b") * m("d")) / m("f")); }},
        {"m_171_bild", 0, "m_171_1",
         [](const M& m) { return std::pair(m("α"), grad(std::asin(m("a") / m("c")))); }},
        {"m_171_bild", 0, "m_172_1",
         [](const M& m) { return std::pair(m("α"), grad(std::acos(m("b") / m("c")))); }},
        {"m_174_bild", 0, "m_174_1",
         [](const M& m) {
             return std::pair(m("b") / std::sin(bogen(m("β"))), m("c") / std::sin(bogen(m("γ"))));
         }},
    };
    std::set<std::string> geprueft;
    for (const Formel& f : formeln) {
        const std::string text =
            figurentabelle(quellpfad(std::string("resources/piclib/figuren/") + f.zeichnung + ".svg"));
        const auto masse = figuren_masse(text);
        ASSERT_LT(f.figur, masse.size()) << f.zeichnung;
        const Masse& m = masse[f.figur];
        const auto [links, rechts] = f.seiten([&](const char* symbol) {
            const auto s = m.find(symbol);
            EXPECT_NE(s, m.end()) << f.zeichnung << ": " << symbol;
            return s == m.end() ? NAN : s->second.front();
        });
        EXPECT_NEAR(links, rechts, 0.01 * std::abs(rechts)) << f.zeichnung << " " << f.schluessel;
        geprueft.insert(f.zeichnung);
    }
    // Every table is checked, and a symbol on several elements (a rectangle's two sides a) is one
    // quantity: it measures alike at each.
    for (const auto& eintrag : fs::directory_iterator(quellpfad("resources/piclib/figuren"))) {
        if (eintrag.path().extension() != ".figur")
            continue;
        const std::string zeichnung = eintrag.path().stem().string();
        EXPECT_TRUE(geprueft.count(zeichnung)) << zeichnung << " has no formula checked";
        for (const Masse& m : figuren_masse(figurentabelle(eintrag.path())))
            for (const auto& [symbol, werte] : m)
                for (const double w : werte)
                    EXPECT_NEAR(w, werte.front(), 0.01 * werte.front()) << zeichnung << " " << symbol;
    }
}

}  // namespace
