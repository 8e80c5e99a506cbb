// A run of store operations on one read of a file ends in the bytes that the same operations
// leave when each of them reads and saves the file itself, for damaged files too: empty and
// missing lines, lone CR and LF breaks, unassigned bytes, duplicate sections. Lines longer than a
// piece are left out: those are written back whole, where the step-by-step store splits them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "platform/kern/cp1252.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "tests/kern/schrittweiser_speicher.h"

namespace {

const char* const stuecke[] = {"[1]",  "[2]",  "[S]",  "k=", "k=1", "k==2", "Name=x",   "x",       "=",
                               "\r\n", "\r\n", "\r\n", "\n", "\r",  " ",    "\x81\xE4", "\r\n\r\n"};

QByteArray zufaelliger_text(std::mt19937& zufall, int hoechstens) {
    std::uniform_int_distribution<int> stueck(0, std::size(stuecke) - 1);
    QByteArray text;
    for (int n = std::uniform_int_distribution<int>(0, hoechstens)(zufall); n > 0; --n)
        text += stuecke[stueck(zufall)];
    return text;
}

// Texts for the operations: no breaks, shorter than a piece.
QByteArray zufaellige_zeile(std::mt19937& zufall) {
    QByteArray zeile = zufaelliger_text(zufall, 4);
    zeile.replace('\n', "");
    zeile.replace('\r', "");
    if (std::uniform_int_distribution<int>(0, 5)(zufall) == 0)
        zeile += QByteArray(std::uniform_int_distribution<int>(90, 118)(zufall) - zeile.size() % 90, 'y');
    return zeile.left(ini_zeilenstueck - 1);
}

bool hat_lange_zeile(const QByteArray& bytes) {
    int laenge = 0;
    for (char c : bytes) {
        laenge = c == '\n' ? 0 : laenge + 1;
        if (laenge >= ini_zeilenstueck - 1)
            return true;
    }
    return false;
}

WString als_text(const QByteArray& bytes) {
    return WString(cp1252::dekodiere_verlustfrei(bytes));
}

TEST(IniArbeitskopieZufall, OneReadAndOneWriteGiveTheBytesOfTheSteps) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("z.ini");
    std::mt19937 zufall(20261219);
    for (int runde = 0; runde < 3000; ++runde) {
        SchrittweiserSpeicher modell;
        QFile::remove(pfad);
        if (std::uniform_int_distribution<int>(0, 9)(zufall) > 0) {
            modell.platte = zufaelliger_text(zufall, 30);
            modell.vorhanden = true;
            if (hat_lange_zeile(modell.platte))
                continue;
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(modell.platte);
        }
        IniArbeitskopie kopie{WString(pfad)};
        std::string ablauf;
        for (int schritt = std::uniform_int_distribution<int>(1, 8)(zufall); schritt > 0; --schritt) {
            const QByteArray a = zufaellige_zeile(zufall), b = zufaellige_zeile(zufall);
            switch (std::uniform_int_distribution<int>(0, 3)(zufall)) {
                case 0:
                    ablauf += " write";
                    modell.schreibe_ini_wert(a, b);
                    kopie.schreibe_wert(als_text(a), als_text(b));
                    break;
                case 1:
                    ablauf += " replace";
                    modell.ersetze_ini_zeile(a, b);
                    kopie.ersetze_zeile(als_text(a), als_text(b));
                    break;
                case 2:
                    ablauf += " delete";
                    if (modell.pruefe_ini_sektion(a))
                        modell.loesche_ini_zeilen_vor(a);
                    kopie.loesche_zeilen_vor(als_text(a));
                    break;
                default:
                    ablauf += " read";
                    ASSERT_EQ(kopie.wert(als_text(a), als_text(b)), als_text(modell.lies_ini_wert(a, b)))
                        << "round " << runde << ":" << ablauf;
            }
        }
        kopie.speichere();
        QFile f(pfad);
        const QByteArray datei = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
        ASSERT_EQ(datei, modell.vorhanden ? modell.platte : QByteArray("<no file>"))
            << "round " << runde << ":" << ablauf;
    }
}

}  // namespace
