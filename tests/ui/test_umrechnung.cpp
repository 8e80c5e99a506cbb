// The Informatik conversions where a case line cannot reach: what the previous group left behind,
// the text limit of each title, the box texts that reach a conversion without the key filter (a
// restored history entry), including the ones that are set back to an end of the range their label
// names, and the history itself. (What a user types and reads is in tests/cases/umrechnung.tsv.)
#include <QFile>

#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

class Umrechnung : public FormelTest {
  protected:
    // A title of the Informatik list, chosen as the list chooses it.
    Form1_Numarel& waehle(const char* titel) { return waehle_gruppe(titel, 1, 4); }

    // The box text as a restored history entry writes it, then the run its change handling makes.
    void rechne_mit(Form1_Numarel& f, const char* eingabe) {
        box_von(f, 1)->SetText(eingabe);
        rechne_neu();
    }

    void schreibe_einstellungen(const char* inhalt) {
        QFile datei(pfad("nmrl.ini"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }
};

struct Art {
    const char* titel;
    unsigned long textlaenge;
};

const Art arten[] = {
    {"Umrechnung - Dezimal zu Binär", 16},       {"Umrechnung - Hexadezimal zu Binär", 4},
    {"Umrechnung - Dezimal zu Hexadezimal", 16}, {"Umrechnung - Hexadezimal zu Dezimal", 8},
    {"Umrechnung - Binär zu Dezimal", 16},       {"Umrechnung - Binär zu Hexadezimal", 16},
};

// What the previous group left (an option row with a Greek caption, a filled box) goes with the
// choice; the result is a text only.
TEST_F(Umrechnung, AChoiceClearsWhatThePreviousGroupLeft) {
    for (const Art& art : arten) {
        SCOPED_TRACE(art.titel);
        Form1_Numarel& f = hauptform();
        optionssymbol_von(f, 2)->SetVisible(true);
        optionsknopf_von(f, 1)->SetVisible(true);
        box_von(f, 1)->SetText("11");
        waehle(art.titel);

        EXPECT_FALSE(f.zeilen_neu);
        EXPECT_FALSE(f.bild_neu);
        EXPECT_TRUE(f.optionen_neu);  // no option row was built
        EXPECT_EQ(text(box_von(f, 1)), "");
        EXPECT_EQ(box_von(f, 1)->GetTextLimit(), art.textlaenge);
        EXPECT_FALSE(f.label_formel_umstellen->GetVisible());
        EXPECT_FALSE(optionsknopf_von(f, 1)->GetVisible());
        EXPECT_FALSE(optionssymbol_von(f, 2)->GetVisible());
        EXPECT_EQ(f.ergebnis_wert, 0.0);
        schliesse_hauptform();
    }
}

// Texts that the key filter keeps out when typing, as a restored history entry brings them.
TEST_F(Umrechnung, RestoredTextsAndTheRangeOfTheLabel) {
    struct Fall {
        int art;  // index into arten
        const char* eingabe;
        const char* ergebnis;
        const char* danach;  // the box text after the run
    };
    const Fall faelle[] = {
        // Dezimal zu Binaer: outside 0 ... 65535 the box gets the nearer end.
        {0, "-1", "0000 0000 0000 0000", "0"},
        {0, "-70000", "0000 0000 0000 0000", "0"},
        {0, "99999999999999999999", "1111 1111 1111 1111", "65535"},
        {0, "  42abc", "0000 0000 0010 1010", "  42abc"},  // 32 + 8 + 2, reading stops at the letter
        {0, "+7", "0000 0000 0000 0111", "+7"},
        {0, "abc", "0000 0000 0000 0000", "abc"},  // text without a number: 0, and the row is given
        // Hexadezimal zu Binaer: the lowest 16 bits; beyond 32 bits all bits set.
        {1, "12345", "0010 0011 0100 0101", "12345"},
        {1, "123456789", "1111 1111 1111 1111", "123456789"},
        {1, " A", "0000 0000 0000 0000", " A"},  // a leading blank ends the number before it began
        {1, "-A", "0000 0000 0000 0000", "-A"},
        // Dezimal zu Hexadezimal: cut toward zero; out of range the box gets the nearer end.
        {2, "12,7", "c", "12,7"},  // reading stops at the comma
        {2, "12.7", "c", "12.7"},
        {2, "-12.7", "fffffff4", "-12.7"},  // -12: 2^32 - 12
        {2, "1e3", "3e8", "1e3"},
        {2, "1,5e3", "1", "1,5e3"},
        {2, "3000000000", "7fffffff", "2147483647"},
        {2, "1e300", "7fffffff", "2147483647"},
        {2, "-3000000000", "80000000", "-2147483648"},
        {2, "-2147483648", "80000000", "-2147483648"},
        {2, "-2147483647,9", "80000001", "-2147483647,9"},
        // Hexadezimal zu Dezimal: more than 32 bits saturate at FFFFFFFF.
        {3, "123456789", "-1", "123456789"},
        {3, "000000001", "1", "000000001"},
        {3, "zz", "0", "zz"},
        // Binaer: white space and one sign; a minus negates modulo 2^32, 33 digits saturate.
        {4, "  101", "5", "  101"},
        {4, "-1", "-1", "-1"},
        {4, "2", "0", "2"},
        {4, "111111111111111111111111111111111", "-1", "111111111111111111111111111111111"},
        {5, "-1", "ffffffff", "-1"},
        {5, "+101", "5", "+101"},
    };
    for (const Fall& fall : faelle) {
        const Art& art = arten[fall.art];
        SCOPED_TRACE(std::string(art.titel) + " \"" + fall.eingabe + "\"");
        Form1_Numarel& f = waehle(art.titel);
        rechne_mit(f, fall.eingabe);
        EXPECT_EQ(text(f.textb_ergebnis), fall.ergebnis);
        EXPECT_EQ(text(box_von(f, 1)), fall.danach);
        EXPECT_EQ(icon_nummer(f, 1), icon_gegeben);
        schliesse_hauptform();
    }
}

TEST_F(Umrechnung, EmptyingTheBoxLeavesTheResultAloneAndMarksTheRow) {
    Form1_Numarel& f = waehle("Umrechnung - Binär zu Dezimal");
    rechne_mit(f, "1010");
    EXPECT_EQ(text(f.textb_ergebnis), "10");
    rechne_mit(f, "");
    EXPECT_EQ(icon_nummer(f, 1), icon_fehlt);
    EXPECT_EQ(text(f.textb_ergebnis), "10");  // the change handling empties it after the run
}

TEST_F(Umrechnung, DecimalsSettingsChangeNoResult) {
    schreibe_einstellungen("[KOMMA]\r\nparameter=0\r\nergebnis=0\r\n");
    Form1_Numarel& f = waehle("Umrechnung - Dezimal zu Hexadezimal");
    rechne_mit(f, "-1");
    EXPECT_EQ(text(f.textb_ergebnis), "ffffffff");
    EXPECT_EQ(f.nachkomma_ergebnis, 0);
    rechne_mit(f, "12,7");  // the row check cuts behind the comma after the conversion read 12
    EXPECT_EQ(text(f.textb_ergebnis), "c");
    EXPECT_EQ(text(box_von(f, 1)), "12,");
}

// The closing step of a text result takes the two text steps of the result display.
TEST_F(Umrechnung, TextResultsTakeTheCommaAndTheResultDecimals) {
    schreibe_einstellungen("[KOMMA]\r\nergebnis=3\r\n");
    Form1_Numarel& f = waehle("Umrechnung - Dezimal zu Binär");
    box_von(f, 1)->SetText("1");
    schliesse_umrechnung_ab(f, "3.14159e0");
    EXPECT_EQ(text(f.textb_ergebnis), "3,141e0");
    box_von(f, 1)->SetText("");
    schliesse_umrechnung_ab(f, "27");
    EXPECT_EQ(text(f.textb_ergebnis), "3,141e0");  // a missing row: the result box is not written
}

// As a user works: the title chosen by a double click in the Informatik list, keys typed one by one.
class UmrechnungTippen : public FormelTest {
  protected:
    Form1_Numarel& doppelklicke(const char* titel) {
        Form1_Numarel& f = hauptform();
        doppelklicke_titel(f, 4, titel);
        return f;
    }
};

TEST_F(UmrechnungTippen, TheHistoryBringsBackTheConversionWithItsInput) {
    Form1_Numarel& f = doppelklicke("Umrechnung - Dezimal zu Hexadezimal");
    tippe(box_von(f, 1), "-1000");
    EXPECT_EQ(text(f.textb_ergebnis), "fffffc18");
    doppelklicke("Umrechnung - Hexadezimal zu Binär");
    EXPECT_EQ(box_von(f, 1)->GetTextLimit(), 4u);
    klicke(f.cb_zurueck);
    EXPECT_EQ(f.aktueller_titel, "Umrechnung - Dezimal zu Hexadezimal");
    EXPECT_EQ(f.eingabeart, 5);
    EXPECT_EQ(box_von(f, 1)->GetTextLimit(), 16u);
    EXPECT_EQ(text(label_von(f, 1)), "dezimal (-2147483648 bis 2147483647)");
    EXPECT_EQ(text(box_von(f, 1)), "-1000");
    EXPECT_EQ(text(f.textb_ergebnis), "fffffc18");
}

}  // namespace
