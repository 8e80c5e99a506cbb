#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

// Each test works on its own history file in a fresh directory.
class Verlaufsdatei : public ::testing::Test {
  protected:
    QTemporaryDir ordner;
    // The saves run in this very process; the slowest test's work takes 6 s, several times that
    // under the sanitizers.
    const GanzerTestBinnen binnen_{ordner.path(), kind_hoechstens + std::chrono::seconds{40}};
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

// The boxes of an update: the first ones visible with these texts, the others hidden.
Verlaufsboxen boxen(std::initializer_list<const char*> texte) {
    Verlaufsboxen b;
    std::size_t k = 0;
    for (const char* t : texte) b[k++] = WString(t);
    return b;
}

TEST_F(Verlaufsdatei, BytesAfterChoicesAndTyping) {
    const GeoeffneterVerlaufseintrag neu = oeffne_verlaufseintrag(datei, 1, "Zinsrechnung - Jahreszins", 1);
    EXPECT_EQ(neu.vorher, 0);
    EXPECT_EQ(neu.nummer, 1);
    EXPECT_EQ(inhalt(), "[1]\r\nOButton=1\r\nName=Zinsrechnung - Jahreszins\r\nGruppe=1\r\n");
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 1);

    // One update: the option, then the visible boxes in box order.
    Verlaufskennung eigen = verlaufskennung(datei, 1);
    EXPECT_EQ(schreibe_verlaufsstand(datei, eigen, 1, boxen({"1000", "3,5", "2"})), 1);
    const QByteArray erster =
        "[1]\r\nParameter3=2\r\nParameter2=3,5\r\nParameter1=1000\r\nOButton=1\r\n"
        "Name=Zinsrechnung - Jahreszins\r\nGruppe=1\r\n";
    EXPECT_EQ(inhalt(), erster);

    // A later update rewrites the lines where they stand; an empty box keeps its line.
    Verlaufsboxen nur_zwei;
    nur_zwei[1] = WString("");
    EXPECT_EQ(schreibe_verlaufsstand(datei, eigen, 2, nur_zwei), 1);
    const QByteArray erster_neu =
        "[1]\r\nParameter3=2\r\nParameter2=\r\nParameter1=1000\r\nOButton=2\r\n"
        "Name=Zinsrechnung - Jahreszins\r\nGruppe=1\r\n";
    EXPECT_EQ(inhalt(), erster_neu);

    // The next entry follows after one empty line; its umlaut is one cp1252 byte.
    EXPECT_EQ(oeffne_verlaufseintrag(datei, 1, "Kaufmännisches Rechnen - Dreisatz", 1).nummer, 2);
    EXPECT_EQ(inhalt(), erster_neu + "\r\n" + eintrag(2, "Kaufm\xE4nnisches Rechnen - Dreisatz", 1, 1));
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 2);

    const Verlaufseintrag e1 = lies_verlaufseintrag(datei, 1);
    EXPECT_EQ(e1.titel, WString("Zinsrechnung - Jahreszins"));
    EXPECT_EQ(e1.fachgebiet, 1);
    EXPECT_EQ(e1.option, 2);
    EXPECT_EQ(e1.parameter[0], WString("1000"));
    EXPECT_EQ(e1.parameter[1], WString(""));
    EXPECT_EQ(e1.parameter[2], WString("2"));
    EXPECT_EQ(e1.parameter[3], WString(""));
    // The search of entry 2 ends at the end of the file: it holds no parameters.
    const Verlaufseintrag e2 = lies_verlaufseintrag(datei, 2);
    EXPECT_EQ(e2.titel, WString("Kaufmännisches Rechnen - Dreisatz"));
    for (const WString& p : e2.parameter) EXPECT_TRUE(p.IsEmpty());
}

// Every keystroke updates the entry; a line that already holds its text is not saved again.
TEST_F(Verlaufsdatei, UnchangedLinesAreNotWrittenAgain) {
    schreibe(
        "[1]\r\nParameter1=5\r\nOButton=2\r\nName=T\r\nGruppe=1");  // as a hand edit left it: no final line break
    Verlaufskennung t = verlaufskennung(datei, 1);
    schreibe_verlaufsstand(datei, t, 2, boxen({"5"}));
    EXPECT_EQ(inhalt(), "[1]\r\nParameter1=5\r\nOButton=2\r\nName=T\r\nGruppe=1");
    schreibe_verlaufsstand(datei, t, 2, boxen({"5", ""}));
    EXPECT_EQ(inhalt(), "[1]\r\nParameter2=\r\nParameter1=5\r\nOButton=2\r\nName=T\r\nGruppe=1\r\n");
}

// An option number that a hand edit left in an entry goes back into the file as "%d" writes it,
// sign and all: restoring the entry updates it with that option, and a new entry opens with it.
TEST_F(Verlaufsdatei, OptionNumbersAreWrittenAsPrintfWritesThem) {
    for (const int option : {-3, 0, 15, INT_MAX, INT_MIN}) {
        const QByteArray zahl = QByteArray::number(option);
        schreibe("[1]\r\nOButton=1\r\nName=T\r\nGruppe=1\r\n");
        Verlaufskennung t = verlaufskennung(datei, 1);
        schreibe_verlaufsstand(datei, t, option, boxen({}));
        EXPECT_EQ(inhalt(), "[1]\r\nOButton=" + zahl + "\r\nName=T\r\nGruppe=1\r\n") << option;
        oeffne_verlaufseintrag(datei, 1, "U", option);
        EXPECT_EQ(inhalt(),
                  "[1]\r\nOButton=" + zahl + "\r\nName=T\r\nGruppe=1\r\n\r\n" + eintrag(2, "U", 1, option))
            << option;
    }
}

TEST_F(Verlaufsdatei, TitleWithEqualsSignRoundTrips) {
    oeffne_verlaufseintrag(datei, 1, "Umformungen nach x - Variante:  a * x = b", 1);
    EXPECT_EQ(lies_verlaufseintrag(datei, 1).titel, WString("Umformungen nach x - Variante:  a * x = b"));
}

TEST_F(Verlaufsdatei, TwentyEntriesRollOver) {
    QByteArray erwartet;
    for (int n = 1; n <= 20; ++n) {
        const QByteArray titel = "Titel " + QByteArray::number(n);
        oeffne_verlaufseintrag(datei, n % 6 + 1, WString(titel.constData()), 1);
    }
    ASSERT_EQ(zaehle_verlaufseintraege(datei), 20);
    const GeoeffneterVerlaufseintrag neu = oeffne_verlaufseintrag(datei, 3, "Neu", 4);
    EXPECT_EQ(neu.vorher, 20);
    EXPECT_EQ(neu.nummer, 20);
    for (int n = 2; n <= 20; ++n) {
        if (!erwartet.isEmpty())
            erwartet += "\r\n";
        erwartet += eintrag(n - 1, "Titel " + QByteArray::number(n), n % 6 + 1, 1);
    }
    erwartet += "\r\n" + eintrag(20, "Neu", 3, 4);
    EXPECT_EQ(inhalt(), erwartet);
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 20);
}

// A hand edit put a box's line in front of the first entry, which has no closing lines: that entry
// ends at its empty line. Once the shortening has taken it out, the box's line stands in front of the
// next entry, whose lines up to its "OButton=" now read as the rest of that box's value. The new
// entry is numbered after the entries counted with that rest taken out: 18, its section line with it.
TEST_F(Verlaufsdatei, TheNewEntryIsCountedWithoutTheRestTheShorteningLeft) {
    QByteArray bytes = "Parameter1=5\r\n[1]\r\nName=Alt\r\nGruppe=1\r\n";
    for (int n = 2; n <= 20; ++n) bytes += "\r\n" + eintrag(n, "Titel " + QByteArray::number(n), 2, 1);
    schreibe(bytes);
    ASSERT_EQ(zaehle_verlaufseintraege(datei), 20);
    const GeoeffneterVerlaufseintrag neu = oeffne_verlaufseintrag(datei, 3, "Neu", 4);
    EXPECT_EQ(neu.vorher, 20);
    EXPECT_EQ(neu.nummer, 19);
}

// Entries in an order the program never leaves, opened anew by ordinary choices: the shortening
// drops the oldest entry alone, never the entries that stand in front of "[2]".
TEST_F(Verlaufsdatei, NoOlderEntryIsLostWhateverTheSectionOrder) {
    struct Fall {
        const char* wie;
        std::vector<int> nummern;  // the section numbers top down; entry n is titled "Alt n"
        int auswahlen;
        std::vector<int> bleiben;  // the old titles still there afterwards
    };
    std::vector<int> ohne_1_und_2;
    for (int n = 3; n <= 20; ++n) ohne_1_und_2.push_back(n);
    std::vector<int> zwei_zuletzt = {1};
    zwei_zuletzt.insert(zwei_zuletzt.end(), ohne_1_und_2.begin(), ohne_1_und_2.end());
    std::vector<int> ohne_zwei =
        zwei_zuletzt;  // 1, 3 .. 20: what a kill in the middle of the old shortening left
    zwei_zuletzt.push_back(2);
    std::vector<int> ab_zwei = ohne_1_und_2;
    ab_zwei.insert(ab_zwei.begin(), 2);
    const Fall faelle[] = {
        {"[2] after the other entries", zwei_zuletzt, 1, ab_zwei},
        {"[2] missing", ohne_zwei, 2, ohne_1_und_2},
    };
    for (const Fall& f : faelle) {
        QByteArray bytes;
        for (int n : f.nummern)
            bytes += (bytes.isEmpty() ? "" : "\r\n") + eintrag(n, "Alt " + QByteArray::number(n), 2, 1);
        schreibe(bytes);
        for (int i = 1; i <= f.auswahlen; ++i)
            oeffne_verlaufseintrag(datei, 1, WString(QString("Neu %1").arg(i)), 1);
        const QByteArray danach = inhalt();
        EXPECT_EQ(zaehle_verlaufseintraege(datei), 20) << f.wie;
        for (int n : f.bleiben)
            EXPECT_EQ(danach.count("Name=Alt " + QByteArray::number(n) + "\r\n"), 1)
                << f.wie << ": Alt " << n;
        for (int i = 1; i <= f.auswahlen; ++i)
            EXPECT_TRUE(danach.contains("Name=Neu " + QByteArray::number(i) + "\r\n")) << f.wie;
        EXPECT_FALSE(danach.contains("\r\n\r\n\r\n")) << f.wie << ": a gap of two empty lines";
    }
}

// A line longer than the reader's piece (a damaged file) is written back as it was read: saving
// neither splits it nor adds empty lines, so a file the user did not add to keeps its size.
TEST_F(Verlaufsdatei, ALongLineIsWrittenBackWhole) {
    for (const int laenge : {119, 238, 250, 1 << 20}) {
        const QByteArray lang(laenge, 'x');
        QByteArray bytes;
        for (int n = 1; n <= 20; ++n) {
            bytes += (n > 1 ? "\r\n" : "") + eintrag(n, "T" + QByteArray::number(n), 1, 1);
            if (n == 10)
                bytes += lang + "\r\n";
        }
        bytes += "Parameter1=1\r\n";  // the last entry as a keystroke leaves it
        schreibe(bytes);
        Verlaufskennung eigen = verlaufskennung(datei, 20);
        for (int taste = 0; taste < 6; ++taste) {
            Verlaufsboxen boxen;
            boxen[0] = WString(taste % 2 == 0 ? "2" : "1");
            EXPECT_EQ(schreibe_verlaufsstand(datei, eigen, 1, boxen), 20);
            EXPECT_EQ(inhalt().size(), bytes.size()) << laenge << " characters, key " << taste;
        }
        EXPECT_TRUE(inhalt().contains("\r\n" + lang + "\r\n")) << laenge;
        // A choice drops entry 1 and renumbers; the long line of entry 10, now 9, stays whole.
        oeffne_verlaufseintrag(datei, 2, "Neu", 3);
        const QByteArray danach = inhalt();
        EXPECT_TRUE(danach.contains("Gruppe=1\r\n" + lang + "\r\n\r\n[10]\r\n")) << laenge;
        EXPECT_EQ(zaehle_verlaufseintraege(datei), 20) << laenge;
        EXPECT_EQ(lies_verlaufseintrag(datei, 20).titel, WString("Neu")) << laenge;
    }
}

TEST_F(Verlaufsdatei, MissingFileCountsAsNoEntries) {
    EXPECT_EQ(zaehle_verlaufseintraege(datei), 0);
    const Verlaufseintrag e = lies_verlaufseintrag(datei, 1);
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
        // The count goes as far as the numbers from 1 up each have a section line, wherever it stands.
        {"sections out of order", "[2]\r\nName=B\r\n\r\n[3]\r\nName=C\r\n\r\n[1]\r\nName=A\r\n", 3, 1, "A", 0,
         0, ""},
        {"a number twice", "[1]\r\nName=A\r\n\r\n[1]\r\nName=B\r\n\r\n[2]\r\nName=C\r\n", 2, 2, "C", 0, 0,
         ""},
        {"a leading zero is no section", "[1]\r\nName=A\r\n\r\n[02]\r\nName=B\r\n", 1, 1, "A", 0, 0, ""},
        {"a section beyond the file's lines", "[1]\r\nName=A\r\n\r\n[9]\r\nName=B\r\n", 1, 9, "B", 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        schreibe(f.datei);
        EXPECT_EQ(zaehle_verlaufseintraege(datei), f.anzahl) << f.wie;
        const Verlaufseintrag e = lies_verlaufseintrag(datei, f.n);
        EXPECT_EQ(e.titel, WString(f.titel)) << f.wie;
        EXPECT_EQ(e.fachgebiet, f.fachgebiet) << f.wie;
        EXPECT_EQ(e.option, f.option) << f.wie;
        EXPECT_EQ(e.parameter[0], WString(f.parameter1)) << f.wie;
        EXPECT_EQ(inhalt(), f.datei) << f.wie << ": reading changed the file";
    }
}

// The renumbering after entry 1 is dropped, on files edited by hand (sections twice, out of
// order or missing, runs of empty lines at the top and between entries): the same bytes as
// dropping the entry and then renaming "[2]" .. "[20]" one save at a time.
TEST_F(Verlaufsdatei, RenumberingInOnePassEqualsOneRenameAtATime) {
    std::mt19937 zufall(79);
    for (int fall = 0; fall < 300; ++fall) {
        QByteArray bytes;
        const int leer_oben = static_cast<int>(zufall() % 4);
        for (int i = 0; i < leer_oben; ++i) bytes += "\r\n";
        std::vector<int> nummern;
        for (int n = 1; n <= 22; ++n) nummern.push_back(n);
        for (int i = 0; i < 3; ++i) nummern.push_back(static_cast<int>(zufall() % 22) + 1);
        if (fall % 2 == 1)
            std::shuffle(nummern.begin() + 1, nummern.end(), zufall);
        for (const int n : nummern) {
            bytes += "[" + QByteArray::number(n) + "]\r\nName=E" + QByteArray::number(n) + "\r\n";
            const int leer = static_cast<int>(zufall() % 3);
            for (int i = 0; i < leer; ++i) bytes += "\r\n";
        }

        schreibe(bytes);
        {
            IniArbeitskopie verlauf(datei);
            kuerze_rechenverlauf(verlauf);
            ASSERT_TRUE(verlauf.speichere());
        }
        const QByteArray in_einem = inhalt();

        // The drop alone (renaming lines that are not there), then each rename read and saved.
        const auto sektion = [](int n) { return WString("[" + QString::number(n) + "]"); };
        schreibe(bytes);
        {
            IniArbeitskopie verlauf(datei);
            const int anfang = verlauf.finde_zeile(sektion(1));
            int ende = anfang;
            while (ende < verlauf.anzahl()) {
                const QByteArrayView naechste = verlauf.zeile(ende + 1);
                if (naechste.startsWith('[') && naechste.endsWith(']'))
                    break;
                ++ende;
                if (naechste.isEmpty())
                    break;
            }
            verlauf.entferne_zeilen(anfang, ende);
            ASSERT_TRUE(verlauf.speichere());
        }
        for (int i = 1; i < hoechstzahl_verlaufseintraege; ++i) {
            IniArbeitskopie verlauf(datei);
            verlauf.ersetze_zeile(sektion(i + 1), sektion(i));
            ASSERT_TRUE(verlauf.speichere());
        }
        EXPECT_EQ(in_einem, inhalt()) << "case " << fall << ":\n" << bytes.constData();
    }
}

// Where a calculation's own entry is found again after other instances saved: the history it last
// left (one title per entry, its entry `nummer`) against the file now. Where two places are equally
// likely, whatever a less likely one further down says, the entry is taken for none.
TEST(EigenerVerlaufseintrag, IsFoundWhereTheMostEntriesStandAsTheyWere) {
    struct Fall {
        const char* wie;
        std::vector<const char*> vorher;
        int nummer;
        std::vector<const char*> jetzt;
        int gefunden;
    };
    const Fall faelle[] = {
        {"unchanged", {"B", "A", "A"}, 3, {"B", "A", "A"}, 3},
        {"moved down by a shortening", {"C", "B", "A"}, 3, {"B", "A", "D"}, 2},
        {"gone", {"B", "A"}, 2, {"B", "C"}, 0},
        {"two equally likely, a third less", {"B", "A", "A"}, 3, {"A", "A", "A"}, 0},
    };
    const auto als_verlauf = [](const std::vector<const char*>& titel) {
        QByteArray bytes;
        for (std::size_t k = 0; k < titel.size(); ++k)
            bytes += "[" + QByteArray::number(static_cast<int>(k) + 1) + "]\r\nName=" + titel[k] + "\r\n\r\n";
        return bytes;
    };
    for (const Fall& f : faelle) {
        const IniArbeitskopie vorher(WString(""),
                                     GeleseneDatei{GeleseneDatei::Stand::gelesen, als_verlauf(f.vorher)});
        const IniArbeitskopie jetzt(WString(""),
                                    GeleseneDatei{GeleseneDatei::Stand::gelesen, als_verlauf(f.jetzt)});
        EXPECT_EQ(finde_eigenen_eintrag(jetzt, verlaufskennung(vorher, f.nummer)), f.gefunden) << f.wie;
    }
}

}  // namespace
