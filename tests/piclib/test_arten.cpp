// The kind check of drawing labels on a rendered right triangle: the face A, its base a and the angle
// alpha between the base and the hypotenuse (a hidden leg), each labelled beside it; then with alpha
// naming the leg and a naming the face. And the reading of a row's symbols and unit kind and of a
// label's symbols.
#include <gtest/gtest.h>

#include "bilddaten.h"
#include "tools/piclib/arten_pruefen.h"

namespace {

const std::vector<std::string> zeilen{"α - Winkel ( ° Grad )", "a - Seitenlänge ( cm )", "A - Fläche ( cm² )",
                                      "n - Anzahl der Ecken"};

std::string umbenannt(std::string svg, const std::string& alt, const std::string& neu) {
    const std::size_t p = svg.find(alt);
    EXPECT_NE(p, std::string::npos) << alt;
    return p == std::string::npos ? svg : svg.replace(p, alt.size(), neu);
}

TEST(Arten, JedeBeschriftungNenntEinElementIhrerArt) {
    EXPECT_EQ(pruefe_arten(zeichnung("arten"), zeilen), "");
    // Without rows, nothing has a kind.
    EXPECT_EQ(
        pruefe_arten(umbenannt(zeichnung("arten"), "data-nennt=\"alpha\"", "data-nennt=\"schenkel\""), {}),
        "");
}

// Each case names one label by another element; the message names the label, the element's kind and
// the row that gives the label its kind.
TEST(Arten, EineBeschriftungFalscherArtWirdGenannt) {
    const struct {
        const char* alt;
        const char* neu;
        const char* meldung;
    } faelle[] = {
        {"data-nennt=\"alpha\"", "data-nennt=\"schenkel\"",
         "label \"\\alpha\" names \"schenkel\", a line, but the row \"α - Winkel ( ° Grad )\" makes it an "
         "angle, "
         "which names an arc"},
        {"data-nennt=\"a\"", "data-nennt=\"A\"",
         "label \"a\" names \"A\", a face, but the row \"a - Seitenlänge ( cm )\" makes it a length, which "
         "names "
         "a line"},
        {"data-nennt=\"A\"", "data-nennt=\"a\"",
         "label \"A\" names \"a\", a line, but the row \"A - Fläche ( cm² )\" makes it an area, which names "
         "a "
         "face"},
    };
    for (const auto& f : faelle) {
        const std::string text = pruefe_arten(umbenannt(zeichnung("arten"), f.alt, f.neu), zeilen);
        EXPECT_NE(text.find(f.meldung), std::string::npos) << f.neu << ": " << text;
        EXPECT_EQ(text.find('\n', 1), std::string::npos) << "one finding only: " << text;
    }
}

// A corner's letter that is also an area's symbol: the label says that it names the point.
TEST(Arten, EinPunktIstKeineGroesse) {
    const std::string kopf =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\">"
        "<circle id=\"ecke\" visibility=\"hidden\" cx=\"10\" cy=\"50\" r=\"1.5\"/>"
        "<path id=\"bogen\" d=\"M 30,50 A 20 20 0 0 0 24,36\"/>";
    const struct {
        std::string beschriftung;
        const char* meldung;  // empty: passes
    } faelle[] = {
        {"<g data-tex=\"A\" data-nennt=\"ecke\"/>",
         "a point, but the row \"A - Fläche ( cm² )\" makes it an area"},
        {"<g data-tex=\"A\" data-nennt=\"ecke\" data-punkt=\"1\"/>", ""},
        {"<g data-tex=\"P'\" data-nennt=\"ecke\" data-punkt=\"1\"/>",
         "with data-punkt, but no row names its letter: data-punkt is only for a corner whose letter an area "
         "row also uses"},
        {"<g data-tex=\"a\" data-nennt=\"ecke\" data-punkt=\"1\"/>", "data-punkt is for one capital letter"},
        {"<g data-tex=\"E_1\" data-nennt=\"ecke\" data-punkt=\"1\"/>",
         "data-punkt is for one capital letter"},
        {"<g data-tex=\"A\" data-nennt=\"bogen\" data-punkt=\"1\"/>",
         "carries data-punkt, which names a point"},
        {"<g data-tex=\"\\alpha\" data-nennt=\"ecke\"/>", "makes it an angle, which names an arc"},
    };
    for (const auto& f : faelle) {
        const std::string text = pruefe_arten(kopf + f.beschriftung + "</svg>", zeilen);
        if (*f.meldung == '\0')
            EXPECT_EQ(text, "") << f.beschriftung;
        else
            EXPECT_NE(text.find(f.meldung), std::string::npos) << f.beschriftung << ": " << text;
    }
}

TEST(Arten, ZeilenZweierArtenWerdenGenannt) {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\">"
        "<line id=\"s\" x1=\"10\" y1=\"50\" x2=\"110\" y2=\"50\"/>"
        "<g data-tex=\"s\" data-nennt=\"s\"/></svg>";
    const std::string text = pruefe_arten(svg, {"s - Seite ( m )", "s - Fläche ( m² )"});
    EXPECT_NE(text.find("but rows of two kinds name it"), std::string::npos) << text;
}

TEST(Arten, ZeilenUndBeschriftungenNennenIhreSymbole) {
    using V = std::vector<std::string>;
    EXPECT_EQ(zeilen_symbole("A1 (A3) - Dachfläche ( m² )"), (V{"A3", "A1"}));
    EXPECT_EQ(zeilen_symbole("e = f - Diagonale ( cm )"), (V{"e", "f"}));
    EXPECT_EQ(zeilen_symbole("α  1 - Sehwinkel ( ° Grad )"), (V{"α1"}));
    EXPECT_EQ(zeilen_symbole("Parameter  Winkel wird umgerechnet !"), V{});
    const struct {
        const char* zeile;
        GroessenArt art;
    } einheiten[] = {
        {"α - Winkel ( ° Grad )", GroessenArt::winkel}, {"α - Winkel ( rad Bogenmaß )", GroessenArt::winkel},
        {"A - Fläche ( cm² )", GroessenArt::flaeche},   {"a - Seite ( mm )", GroessenArt::laenge},
        {"V - Volumen ( cm³ )", GroessenArt::keine},    {"p - Druck ( N/ m² )", GroessenArt::keine},
        {"n - Anzahl der Ecken", GroessenArt::keine},   {"T - Temperatur ( °C )", GroessenArt::keine},
    };
    for (const auto& e : einheiten) EXPECT_EQ(zeilen_art(e.zeile), e.art) << e.zeile;
    EXPECT_EQ(beschriftungs_symbole("h_a"), V{"ha"});
    EXPECT_EQ(beschriftungs_symbole("W_\\gamma"), V{"Wγ"});
    EXPECT_EQ(beschriftungs_symbole("\\alpha_1"), V{"α1"});
    EXPECT_EQ(beschriftungs_symbole("h_\\mathrm{s}"), V{"hs"});
    EXPECT_EQ(beschriftungs_symbole("g = c"), (V{"g", "c"}));
    EXPECT_EQ(beschriftungs_symbole("A'"), V{"A'"});
    EXPECT_EQ(beschriftungs_symbole("g \\parallel h"), V{"g\\parallelh"});
}

}  // namespace
