// The drawing checks' reading of CSS: a selector's specificity as CSS counts it (:not() as its most
// specific argument), which elements a selector matches in a small tree, declarations with their
// importance and escapes, and the CSS beyond what the checks read refused by name.
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "tools/piclib/css_regeln.h"

namespace {

// The expected triples count ids, classes with attribute selectors, and types, in that order. For
// "g:not(.a, #b .c)" the type g gives one, and of the two arguments "#b .c" at 1,1,0 outranks ".a"
// at 0,1,0, so the sum is 1,1,1. A list such as "#a, .b c" takes its highest member and adds
// nothing up. In "#\33 c" the space ends the escape, so this is the single id 3c and not a
// descendant selector with type c.
TEST(CssRegeln, SpezifitaetWieCssSieZaehlt) {
    const struct {
        const char* waehler;
        Spezifitaet s;
    } faelle[] = {
        {"*", {0, 0, 0}},
        {"polyline", {0, 0, 1}},
        {"g > polyline.m", {0, 1, 2}},
        {"#a#a#a", {3, 0, 0}},
        {"[data-nennt=\"alpha\"] *", {0, 1, 0}},
        {":not(#z#z#z#z)", {4, 0, 0}},
        {"g:not(.a, #b .c)", {1, 1, 1}},
        {"#a, .b c", {1, 0, 0}},
        {"#\\33 c", {1, 0, 0}},
    };
    for (const auto& f : faelle) {
        const Spezifitaet s = spezifitaet_von(f.waehler);
        EXPECT_EQ(std::tie(s.ids, s.klassen, s.typen), std::tie(f.s.ids, f.s.klassen, f.s.typen))
            << f.waehler;
    }
}

// svg > g.a#x > (polyline.m, g > path[data-c="1"]): which selectors reach the polyline and the path.
TEST(CssRegeln, EinWaehlerTrifftWieImBaum) {
    // The last field is the index of the parent in this vector, -1 at the root. Classes and ids
    // stand both in their own fields and among the attributes.
    const std::vector<StilKnoten> baum{
        {"svg", "", {}, {}, -1},
        {"g", "x", {"a"}, {{"id", "x"}, {"class", "a"}}, 0},
        {"polyline", "", {"m", "n"}, {{"class", "m n"}}, 1},
        {"g", "", {}, {}, 1},
        {"path", "", {}, {{"data-c", "1"}}, 3},
    };
    // Indices into the tree above, so they must follow any change to its order.
    const int polyline = 2, pfad = 4;
    // "#x > path" fails because the path's parent is the inner g at index 3, which has no id; "g >
    // path" matches through that same node.
    const struct {
        const char* waehler;
        bool polyline, pfad;
    } faelle[] = {
        {"polyline", true, false},
        {"*", true, true},
        {".m.n", true, false},
        {".m.z", false, false},
        {"#x polyline, #x path", true, true},
        {"#x > path", false, false},
        {"g > path", false, true},
        {"svg > g > g > path", false, true},
        {"svg path", false, true},
        {"#x:not(.a) path", false, false},
        {":not(g)", true, true},
        {"[data-c]", false, true},
        {"[data-c='1']", false, true},
        {"[data-c=\"2\"]", false, false},
        {".\\6d", true, false},
        {"POLYLINE", false, false},  // in XML a type selector keeps its case
    };
    for (const auto& f : faelle) {
        // The selector needs a declaration block to form a rule that can be hit.
        const Stilblatt blatt(std::string(f.waehler) + "{stroke:#000}");
        for (const auto& [knoten, soll] : {std::pair{polyline, f.polyline}, std::pair{pfad, f.pfad}}) {
            // Starts empty for each node, so a hit on the polyline cannot count for the path.
            std::vector<StilTreffer> treffer;
            blatt.treffer(baum, knoten, 0, treffer);
            EXPECT_EQ(!treffer.empty(), soll) << f.waehler << " at " << baum[std::size_t(knoten)].name;
        }
    }
}

TEST(CssRegeln, DeklarationenMitWichtigkeitUndEscapes) {
    // Six pieces are not empty-handed: the blank one between the semicolons and "broken", which
    // has no colon, yield nothing, which leaves four.
    const std::vector<Deklaration> d = lies_deklarationen(
        " STROKE : #000 ; str\\6f ke-width:2/* a comment */; fill:none ! Important;;broken;"
        "d:path('M 0,0 L 5,5')");
    // Stops the test here on a wrong count, since the lines below index up to d[3].
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].eigenschaft, "stroke");
    EXPECT_EQ(d[0].wert, "#000");
    EXPECT_FALSE(d[0].wichtig);
    EXPECT_EQ(d[1].eigenschaft, "stroke-width");
    EXPECT_EQ(d[1].wert, "2");
    EXPECT_EQ(d[2].eigenschaft, "fill");
    EXPECT_EQ(d[2].wert, "none");
    EXPECT_TRUE(d[2].wichtig);
    EXPECT_EQ(d[3].wert, "path('M 0,0 L 5,5')");
}

TEST(CssRegeln, WasDieRegelnNichtLesenWirdGenannt) {
    const struct {
        const char* css;
        const char* meldung;
    } faelle[] = {
        {"@import url(a.css);", "the at-rule @import"},
        {"@media print{line{stroke:#eee}}", "the at-rule @media"},
        {"line:first-child{stroke:#eee}", "the pseudo-class or pseudo-element in \"line:first-child\""},
        {"line::before{stroke:#eee}", "the pseudo-class or pseudo-element"},
        {"g + line{stroke:#eee}", "the combinator +"},
        {"g ~ line{stroke:#eee}", "the combinator ~"},
        {"svg|line{stroke:#eee}", "a namespace in the selector"},
        {"[class~=a]{stroke:#eee}", "the attribute selector"},
        {"#3c{stroke:#eee}", "whose id is no CSS identifier"},
        {"line{stroke:#eee", ""},  // the sheet's end closes the block, as in CSS
        {"a{b{stroke:#eee}}", "a block inside a block"},
    };
    for (const auto& f : faelle) {
        std::string meldung;
        try {
            // Constructing the sheet is enough to raise the error, no matching is needed.
            Stilblatt blatt(f.css);
        } catch (const std::runtime_error& e) {
            meldung = e.what();
        }
        // An empty expectation needs its own branch, because find with an empty string succeeds on
        // any message.
        if (*f.meldung == '\0')
            EXPECT_EQ(meldung, "") << f.css;
        else
            EXPECT_NE(meldung.find(f.meldung), std::string::npos) << f.css << "\n" << meldung;
    }
}

}  // namespace
