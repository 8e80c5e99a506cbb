#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "catalogue/kern/verlaufsdatei.h"

namespace {

// Each test works on its own history file in a fresh directory.
class Verlaufsdatei : public ::testing::Test {
  protected:
    QTemporaryDir ordner;
    WString datei;

    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        datei = WString(ordner.filePath(verlaufsdatei_name));
    }
    QByteArray inhalt() const {
        QFile f(datei.qt());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreibe(const QByteArray& bytes) const {
        QFile f(datei.qt());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// An entry as the program writes it when it was opened and never updated.
QByteArray eintrag(int n, const QByteArray& titel, int fachgebiet, int option) {
    return "[" + QByteArray::number(n) + "]\r\nOButton=" + QByteArray::number(option) + "\r\nName=" + titel +
           "\r\nGruppe=" + QByteArray::number(fachgebiet) + "\r\n";
}

TEST_F(Verlaufsdatei, BytesAfterChoicesAndTyping) {
    schreibe_verlaufsanfang(datei, 1, 1, "Zinsrechnung - Jahreszins", 1);
    EXPECT_EQ(inhalt(), "[1]\r\nOButton=1\r\nName=Zinsrechnung - Jahreszins\r\nGruppe=1\r\n");
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 1);

    // One update: the option, then the visible boxes in box order.
    schreibe_verlaufsoption(datei, 1, 1);
    schreibe_verlaufsparameter(datei, 1, 1, "1000");
    schreibe_verlaufsparameter(datei, 1, 2, "3,5");
    schreibe_verlaufsparameter(datei, 1, 3, "2");
    const QByteArray erster =
        "[1]\r\nParameter3=2\r\nParameter2=3,5\r\nParameter1=1000\r\nOButton=1\r\n"
        "Name=Zinsrechnung - Jahreszins\r\nGruppe=1\r\n";
    EXPECT_EQ(inhalt(), erster);

    // A later update rewrites the lines where they stand; an empty box keeps its line.
    schreibe_verlaufsoption(datei, 1, 2);
    schreibe_verlaufsparameter(datei, 1, 2, "");
    const QByteArray erster_neu =
        "[1]\r\nParameter3=2\r\nParameter2=\r\nParameter1=1000\r\nOButton=2\r\n"
        "Name=Zinsrechnung - Jahreszins\r\nGruppe=1\r\n";
    EXPECT_EQ(inhalt(), erster_neu);

    // The next entry follows after one empty line; its umlaut is one cp1252 byte.
    schreibe_verlaufsanfang(datei, 2, 1, "Kaufmännisches Rechnen - Dreisatz", 1);
    EXPECT_EQ(inhalt(), erster_neu + "\r\n" + eintrag(2, "Kaufm\xE4nnisches Rechnen - Dreisatz", 1, 1));
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 2);

    const verlaufseintrag e1 = lies_verlaufseintrag(datei, 1);
    EXPECT_EQ(e1.titel, WString("Zinsrechnung - Jahreszins"));
    EXPECT_EQ(e1.fachgebiet, 1);
    EXPECT_EQ(e1.option, 2);
    EXPECT_EQ(e1.parameter[0], WString("1000"));
    EXPECT_EQ(e1.parameter[1], WString(""));
    EXPECT_EQ(e1.parameter[2], WString("2"));
    EXPECT_EQ(e1.parameter[3], WString(""));
    // The search of entry 2 ends at the end of the file: it holds no parameters.
    const verlaufseintrag e2 = lies_verlaufseintrag(datei, 2);
    EXPECT_EQ(e2.titel, WString("Kaufmännisches Rechnen - Dreisatz"));
    for (const WString& p : e2.parameter) EXPECT_TRUE(p.IsEmpty());
}

// Every keystroke updates the entry; a line that already holds its text is not saved again.
TEST_F(Verlaufsdatei, UnchangedLinesAreNotWrittenAgain) {
    schreibe("[1]\r\nParameter1=5\r\nOButton=2");  // as a hand edit left it: no final line break
    schreibe_verlaufsoption(datei, 1, 2);
    schreibe_verlaufsparameter(datei, 1, 1, "5");
    EXPECT_EQ(inhalt(), "[1]\r\nParameter1=5\r\nOButton=2");
    schreibe_verlaufsparameter(datei, 1, 2, "");
    EXPECT_EQ(inhalt(), "[1]\r\nParameter2=\r\nParameter1=5\r\nOButton=2\r\n");
}

TEST_F(Verlaufsdatei, TitleWithEqualsSignRoundTrips) {
    schreibe_verlaufsanfang(datei, 1, 1, "Umformungen nach x - Variante:  a * x = b", 1);
    EXPECT_EQ(lies_verlaufseintrag(datei, 1).titel, WString("Umformungen nach x - Variante:  a * x = b"));
}

TEST_F(Verlaufsdatei, TwentyEntriesRollOver) {
    QByteArray erwartet;
    for (int n = 1; n <= 20; ++n) {
        const QByteArray titel = "Titel " + QByteArray::number(n);
        schreibe_verlaufsanfang(datei, n, n % 6 + 1, WString(titel.constData()), 1);
    }
    ASSERT_EQ(zaehle_verlaufseintraege(datei), 20);
    kuerze_rechenverlauf(datei);
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 19);
    schreibe_verlaufsanfang(datei, 20, 3, "Neu", 4);
    for (int n = 2; n <= 20; ++n) {
        if (!erwartet.isEmpty())
            erwartet += "\r\n";
        erwartet += eintrag(n - 1, "Titel " + QByteArray::number(n), n % 6 + 1, 1);
    }
    erwartet += "\r\n" + eintrag(20, "Neu", 3, 4);
    EXPECT_EQ(inhalt(), erwartet);
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 20);
}

TEST_F(Verlaufsdatei, MissingFileCountsAsNoEntries) {
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 0);
    const verlaufseintrag e = lies_verlaufseintrag(datei, 1);
    EXPECT_TRUE(e.titel.IsEmpty());
    EXPECT_EQ(e.fachgebiet, 0);
    EXPECT_EQ(e.option, 0);
    EXPECT_FALSE(QFile::exists(datei.qt()));
}

// Files edited by hand: what each entry reads as, and how far the count goes.
TEST_F(Verlaufsdatei, DamagedFilesReadSafely) {
    struct Fall {
        const char* wie;
        QByteArray datei;
        int anzahl;
        int n;
        const char* titel;
        int fachgebiet;
        int option;
        const char* parameter1;
    };
    const Fall faelle[] = {
        {"keys missing", "[1]\r\nName=X\r\n", 1, 1, "X", 0, 0, ""},
        {"option outside 1..15", "[1]\r\nOButton=99\r\nName=X\r\nGruppe=2\r\n", 1, 1, "X", 2, 99, ""},
        {"numbers as atoi reads them", "[1]\r\nOButton=  +3abc\r\nGruppe=-2\r\n", 1, 1, "", -2, 3, ""},
        {"numbers that do not fit an int saturate",
         "[1]\r\nOButton=99999999999999\r\nGruppe=-99999999999\r\n", 1, 1, "", INT_MIN, INT_MAX, ""},
        {"no digits read as 0", "[1]\r\nOButton=x1\r\nGruppe=\r\n", 1, 1, "", 0, 0, ""},
        // Without an empty line in between, the key search of entry 1 runs on into entry 2.
        {"no empty line between entries", "[1]\r\nName=A\r\n[2]\r\nName=B\r\nGruppe=5\r\nParameter1=7\r\n", 2,
         1, "A", 5, 0, "7"},
        {"gap in the numbers", "[1]\r\nName=A\r\n\r\n[3]\r\nName=C\r\n", 1, 3, "C", 0, 0, ""},
        {"lone LF line breaks", "[1]\nParameter1=4,5\nName=A\nGruppe=1\n", 1, 1, "A", 1, 0, "4,5"},
        {"entry that is not there", "[1]\r\nName=A\r\n", 1, 2, "", 0, 0, ""},
        {"section line with blanks is no section", "[1] \r\nName=A\r\n", 0, 1, "", 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        schreibe(f.datei);
        EXPECT_EQ(zaehle_verlaufseintraege(datei), f.anzahl) << f.wie;
        const verlaufseintrag e = lies_verlaufseintrag(datei, f.n);
        EXPECT_EQ(e.titel, WString(f.titel)) << f.wie;
        EXPECT_EQ(e.fachgebiet, f.fachgebiet) << f.wie;
        EXPECT_EQ(e.option, f.option) << f.wie;
        EXPECT_EQ(e.parameter[0], WString(f.parameter1)) << f.wie;
        EXPECT_EQ(inhalt(), f.datei) << f.wie << ": reading changed the file";
    }
}

}  // namespace
