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
#include "tests/ini_datei.h"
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

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A copy held on after its save holds what a fresh read of the file gives, line for line.
::testing::AssertionResult wie_frisch_gelesen(const IniArbeitskopie& kopie, const QString& pfad) {
    const IniArbeitskopie frisch{WString(pfad)};
    if (kopie.auf_der_platte() != frisch.auf_der_platte())
        return ::testing::AssertionFailure() << "the bytes differ";
    if (kopie.anzahl() != frisch.anzahl())
        return ::testing::AssertionFailure() << kopie.anzahl() << " lines, a fresh read " << frisch.anzahl();
    for (int i = 1; i <= kopie.anzahl(); ++i)
        if (kopie.zeile(i) != frisch.zeile(i))
            return ::testing::AssertionFailure()
                   << "line " << i << ": \"" << kopie.zeile(i).toByteArray().toStdString()
                   << "\", a fresh read \"" << frisch.zeile(i).toByteArray().toStdString() << "\"";
    return ::testing::AssertionSuccess();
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
        // Two runs of operations on the one copy, each ending in its save: the second starts from
        // the copy the first save left.
        for (int lauf = 0; lauf < 2; ++lauf) {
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
                        loesche_zeilen_vor(kopie, als_text(a));
                        break;
                    default:
                        ablauf += " read";
                        ASSERT_EQ(kopie.wert(als_text(a), als_text(b)), als_text(modell.lies_ini_wert(a, b)))
                            << "round " << runde << ":" << ablauf;
                }
            }
            const bool gesichert = kopie.speichere();
            ASSERT_EQ(lies(pfad), modell.vorhanden ? modell.platte : QByteArray("<no file>"))
                << "round " << runde << ":" << ablauf;
            if (gesichert && modell.vorhanden) {
                ASSERT_TRUE(wie_frisch_gelesen(kopie, pfad)) << "round " << runde << ":" << ablauf;
            }
            ablauf += " save";
        }
    }
}

// The same for long lines, lines with breaks in them and cut pieces, where the step-by-step model
// reads otherwise: a copy held on after its save is what a fresh read gives, and the operations
// that follow leave the bytes they leave on a fresh read of the saved file.
TEST(IniArbeitskopieZufall, ACopyHeldAfterItsSaveIsAFreshRead) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("z.ini");
    std::mt19937 zufall(20261227);
    std::uniform_int_distribution<int> lang(0, 300);
    // Any text: long ones, cut pieces and breaks too.
    const auto irgendein_text = [&] {
        QByteArray text = zufaelliger_text(zufall, 6);
        if (std::uniform_int_distribution<int>(0, 3)(zufall) == 0)
            text.insert(text.size() / 2, QByteArray(lang(zufall), 'y'));
        return text;
    };
    struct Schritt {
        int art;
        QByteArray a, b;
    };
    const auto wende_an = [](IniArbeitskopie& kopie, const std::vector<Schritt>& schritte) {
        for (const Schritt& s : schritte) {
            switch (s.art) {
                case 0:
                    kopie.schreibe_wert(als_text(s.a), als_text(s.b));
                    break;
                case 1:
                    kopie.schreibe_wert(als_text(s.a), als_text(s.b), true);
                    break;
                case 2:
                    kopie.ersetze_zeile(als_text(s.a), als_text(s.b));
                    break;
                case 3:
                    if (kopie.anzahl() > 0)
                        kopie.setze_zeile(1 + s.a.size() % kopie.anzahl(), als_text(s.b));
                    break;
                case 4:
                    if (kopie.anzahl() > 0)
                        kopie.entferne_zeilen(1 + s.a.size() % kopie.anzahl(),
                                              s.b.size() % (kopie.anzahl() + 1));
                    break;
                default:
                    loesche_zeilen_vor(kopie, als_text(s.a));
            }
        }
    };
    for (int runde = 0; runde < 1500; ++runde) {
        QFile::remove(pfad);
        if (std::uniform_int_distribution<int>(0, 9)(zufall) > 0) {
            QByteArray bytes = zufaelliger_text(zufall, 30);
            for (int n = std::uniform_int_distribution<int>(0, 3)(zufall); n > 0; --n)
                bytes.insert(std::uniform_int_distribution<int>(0, bytes.size())(zufall),
                             QByteArray(lang(zufall), 'x'));
            schreibe(pfad, bytes);
        }
        IniArbeitskopie kopie{WString(pfad)};
        for (int lauf = 0; lauf < 3; ++lauf) {
            std::vector<Schritt> schritte;
            for (int n = std::uniform_int_distribution<int>(1, 6)(zufall); n > 0; --n) {
                const int art = std::uniform_int_distribution<int>(0, 5)(zufall);
                const QByteArray a = irgendein_text();
                schritte.push_back({art, a, irgendein_text()});
            }
            const bool da = QFile::exists(pfad);
            const QByteArray vorher = lies(pfad);
            wende_an(kopie, schritte);
            if (!kopie.speichere() || !QFile::exists(pfad))
                break;
            const QByteArray nachher = lies(pfad);
            ASSERT_TRUE(wie_frisch_gelesen(kopie, pfad)) << "round " << runde << ", run " << lauf;
            // The same operations on a fresh read of the file as it was before them.
            if (da) {
                schreibe(pfad, vorher);
                IniArbeitskopie frisch{WString(pfad)};
                wende_an(frisch, schritte);
                ASSERT_TRUE(frisch.speichere());
                ASSERT_EQ(lies(pfad), nachher) << "round " << runde << ", run " << lauf;
            }
        }
    }
}

}  // namespace
