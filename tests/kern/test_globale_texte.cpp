/*
 * Pins the program's numbered texts: exact wording for chosen entries, shared patterns for whole
 * ranges of numbers. The macro below adds a small block at file scope, so its entries are in place
 * before a test runs and are looked up through globale_texte like the program's own. The tests
 * only read the table and can run in any order.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "app/kern/globale_texte.h"
#include "platform/kern/cp1252.h"
#include "tests/kern/wstring_ausgabe.h"

// A block from another source, as each later part brings its own.
NUMAREL_TEXTE(test_block, {90001, "Prüfblock"}, {90003, " ( m/ s²)"});

namespace {

TEST(GlobaleTexte, EveryTextIsUniqueAndFitsTheCodePage) {
    // Unique means the numbers, not the wording: 46 and 79 both read " ( m² )" and are no
    // duplicates.
    EXPECT_TRUE(doppelte_textnummern().empty());
    for (const Textfeld& t : alle_globalen_texte()) {
        EXPECT_TRUE(cp1252::darstellbar(t.text.qt())) << t.nummer;
        EXPECT_EQ(t.text.qt().indexOf(QChar(u'\r')), -1) << t.nummer << ": line breaks are LF only";
    }
}

TEST(GlobaleTexte, TextsStandExactlyAsWritten) {
    struct Fall {
        int nummer;
        const char* text;
    };
    // Spaces at either end belong to the text, as in "nach " or "Die Listbox ", so trimming an
    // entry breaks its case.
    for (Fall f : {
             Fall{2, "Numarel 1.0 - Mit uns können Sie Rechnen !"},
             Fall{3, ""},
             Fall{4, "Ein Internetbrowser muß eingerichtet sein !"},
             Fall{16, "Es gilt:  "},
             Fall{17, "Bildschirmauflösung\nminimal 1024 x 768"},
             Fall{19, "Fehler"},
             Fall{23, "nach "},
             Fall{29, "Berechnung nur nach Umformung ! "},
             Fall{32, " Winkel wird von Grad in Bogenmaß umgerechnet !"},
             Fall{35, "1 Winkel fehlt? ->  Sinussatz"},
             Fall{46, " ( m² )"},
             Fall{79, " ( m² )"},
             Fall{50, " ( ‰ )"},
             Fall{60, " ( m/ s²)"},
             Fall{130, "Beenden                    Strg+Q"},
             Fall{154, "Die Listbox "},
             Fall{155, " wurde vollständig durchsucht !"},
             Fall{1613, "Englisch"},
             Fall{1620, "Schließen"},
             Fall{1636, " mm      = Millimeter"},
             Fall{1712, " J/kg K  = Joule je Kilogrammkelvin"},
             Fall{1714, "notizen.txt"},
             Fall{1715, "nmrl.ini"},
             Fall{1716, "nmrl_log.log"},
             Fall{90001, "Prüfblock"},
         }) {
        EXPECT_EQ(globale_texte(f.nummer), WString(f.text)) << f.nummer;
    }
    // A number that no block holds is the empty text.
    EXPECT_EQ(globale_texte(1), WString(""));
    // A negative number is looked up like any other and gives the empty text.
    EXPECT_EQ(globale_texte(-5), WString(""));
    // The caption is entry 2 joined with the empty entry 3.
    EXPECT_EQ(globale_texte(text::titel) + globale_texte(text::leer), globale_texte(2));
}

TEST(GlobaleTexte, UnitsHintsAndLegendFollowTheirPatterns) {
    for (int n = 44; n <= 128; ++n) {
        const WString& t = globale_texte(n);
        // A gap in the numbering and an entry left empty look the same here, and neither has a
        // pattern to check.
        if (t.IsEmpty())
            continue;
        EXPECT_TRUE(t.qt().startsWith(" ( ")) << n;
        // Entry 60, " ( m/ s²)", has no space before its closing bracket, so the common ending
        // would fail for it.
        EXPECT_TRUE(t.qt().endsWith(n == 60 ? "²)" : " )")) << n;
    }
    for (int n = 6; n <= 16; ++n) {
        if (!globale_texte(n).IsEmpty()) {
            EXPECT_TRUE(globale_texte(n).qt().startsWith("Es gilt:  ")) << n;
        }
    }
    std::set<QString> zeilen;
    for (int n = text::legende_erste; n <= text::legende_letzte; ++n) {
        const QString& t = globale_texte(n).qt();
        // Keeps the equals signs in one column: in " mm      = Millimeter" a space, two letters
        // and six spaces fill positions 0 to 8.
        EXPECT_EQ(t.indexOf('='), 9) << n;
        EXPECT_TRUE(t.startsWith(' ')) << n;
        zeilen.insert(t);
    }
    // The set drops repeated rows, so 77 fails for a row that occurs twice as well as for one
    // added or taken away.
    EXPECT_EQ(zeilen.size(), 77u);
    // The help text: ten rows, two of them empty, one line feed between rows.
    const QString hilfe = globale_texte(text::hilfe_kopf).qt() + "\n" + globale_texte(text::hilfe_text).qt();
    const QStringList reihen = hilfe.split('\n');
    // Must stop the test on a mismatch, since the checks below index up to row 9. Ten rows mean
    // nine line feeds, counting the one put between heading and text; another at the very end
    // would add an empty eleventh row.
    ASSERT_EQ(reihen.size(), 10);
    EXPECT_EQ(reihen[0], "BEDIENUNG");
    EXPECT_EQ(reihen[4], "");
    EXPECT_EQ(reihen[5], "OPTIONEN");
    EXPECT_EQ(reihen[7], "");
    EXPECT_EQ(reihen[8], "SUCHFUNKTION");
    EXPECT_TRUE(reihen[9].endsWith("und die Suche beginnt erneut von Anfang an."));
}

}  // namespace
