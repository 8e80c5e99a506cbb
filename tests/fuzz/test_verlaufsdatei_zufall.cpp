// Damaged history files: random bytes mixed with pieces of real entries. Reading never crashes or
// changes the file, and an entry the program opens afterwards reads back exactly as written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "catalogue/kern/titeltabellen.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

// Joins 0 to 60 pieces into one file content. Of the four equally likely kinds, one gives raw
// bytes, one a run of x and the other two a table piece, so about half the pieces look like real
// entries. The generator comes by reference, so each call continues the sequence and rounds
// differ.
QByteArray zufallsdatei(std::mt19937& zufall) {
    static const char* stuecke[] = {
        "[1]",         "[2]",
        "[3]",         "[20]",
        "[21]",        "[0]",
        "[-1]",        "Name=",
        "Gruppe=",     "Gruppe=4",
        "OButton=99",  "OButton=",
        "Parameter1=", "Parameter7=3,5",
        "=",           "\r\n",
        "\r\n",        "\n",
        "\r",          "\r\n\r\n",
        " ",           "\xE4\xFC\x81",
        "99999999999", "-",
        "\0",
    };
    std::uniform_int_distribution<int> art(0, 3);
    // Both bounds are inclusive, hence the minus one to stay inside the table.
    std::uniform_int_distribution<int> stueck(0, std::size(stuecke) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> laenge(0, 60);
    QByteArray bytes;
    // A draw of 0 leaves the content empty, so the empty file is among the cases.
    const int teile = laenge(zufall);
    for (int i = 0; i < teile; ++i) {
        switch (art(zufall)) {
            case 0:
                for (int n = laenge(zufall); n > 0; --n) bytes.append(static_cast<char>(byte(zufall)));
                break;
            case 1:
                bytes.append(QByteArray(laenge(zufall) * 4, 'x'));  // over-long lines
                break;
            default: {
                const char* s = stuecke[stueck(zufall)];
                // The piece "\0" looks empty as a C string and would append nothing, so a single
                // zero byte is appended in its place.
                bytes.append(*s ? QByteArray(s) : QByteArray(1, '\0'));
            }
        }
    }
    return bytes;
}

// A file that cannot be opened reads as empty, the same as an empty one.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(VerlaufsdateiZufall, DamagedFilesNeverBreakReadingOrTheNextEntry) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(verlaufsdatei_name);
    const WString datei(pfad);
    // The fixed seed repeats the same files on each run, so a reported round number can be
    // reproduced.
    std::mt19937 zufall(20261218);
    const auto physik = titeltabelle(2);
    for (int runde = 0; runde < 300; ++runde) {
        const QByteArray bytes = zufallsdatei(zufall);
        {
            // WriteOnly drops the previous round's content, and the end of the block closes the
            // file, so the bytes are written out before the reading starts.
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const int anzahl = zaehle_verlaufseintraege(datei);
        ASSERT_GE(anzahl, 0);
        // Also asks for the numbers just outside the count: with 0 entries it reads 0 and 1.
        for (int n = 0; n <= anzahl + 1; ++n) {
            const Verlaufseintrag e = lies_verlaufseintrag(datei, n);
            EXPECT_LE(e.titel.GetLength(), 118);
        }
        ASSERT_EQ(lies(pfad), bytes) << "reading changed the file, round " << runde;

        // What opening a new entry does, then one update.
        const Titelzeile& zeile = physik[runde % physik.size()];
        // n is one less than the new entry's number, so n + 1 names that entry below.
        const int n = oeffne_verlaufseintrag(datei, 2, WString(zeile.titel), 1).nummer - 1;
        Verlaufsboxen boxen;
        boxen[0] = WString("2,5");
        boxen[1] = WString("");
        Verlaufskennung eigen = verlaufskennung(datei, n + 1);
        EXPECT_EQ(schreibe_verlaufsstand(datei, eigen, 3, boxen), n + 1) << "round " << runde;
        const Verlaufseintrag neu = lies_verlaufseintrag(datei, n + 1);
        EXPECT_EQ(neu.titel, WString(zeile.titel)) << "round " << runde;
        EXPECT_EQ(neu.fachgebiet, 2) << "round " << runde;
        EXPECT_EQ(neu.option, 3) << "round " << runde;
        EXPECT_EQ(neu.parameter[0], WString("2,5")) << "round " << runde;
        EXPECT_EQ(neu.parameter[1], WString("")) << "round " << runde;
        EXPECT_GE(zaehle_verlaufseintraege(datei), n + 1) << "round " << runde;
        // The history an update leaves behind is the one a fresh look at the file gives, also
        // after a shortening has renumbered the entries the update compares with.
        EXPECT_EQ(eigen.eintraege, verlaufskennung(datei, n + 1).eintraege) << "round " << runde;
        {
            // eigen is deliberately not fetched again after this shortening, so the next update
            // starts from the state before it.
            IniArbeitskopie kopie(datei);
            kuerze_rechenverlauf(kopie);
            ASSERT_TRUE(kopie.speichere()) << "round " << runde;
        }
        boxen[0] = WString("3");
        // A result of 0 skips the comparison; otherwise m, which may differ from n + 1, is the
        // number to look up.
        if (const int m = schreibe_verlaufsstand(datei, eigen, 3, boxen)) {
            EXPECT_EQ(eigen.eintraege, verlaufskennung(datei, m).eintraege) << "round " << runde;
        }
    }
}

}  // namespace
