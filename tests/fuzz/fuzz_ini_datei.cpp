// Random files and random operations for the key=value store: no crash, no hang, no sanitizer
// finding, and the store's own rules hold on whatever it reads.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "tests/ini_datei.h"

namespace {

// Bytes that make structure (breaks, "=", brackets, blanks), cp1252 letters and the rest.
QByteArray zufaellige_datei(std::mt19937& zufall) {
    static const char bausteine[] = {'\r', '\n', '=',    '[',    ']',    ' ', 'k',
                                     'S',  '1',  '\xE4', '\x81', '\x89', '\0'};
    std::uniform_int_distribution<int> laenge(0, 700), art(0, 9), baustein(0, sizeof bausteine - 1),
        byte(0, 255);
    QByteArray bytes;
    int n = laenge(zufall);
    for (int i = 0; i < n; ++i) {
        int a = art(zufall);
        if (a < 6) {
            bytes.append(bausteine[baustein(zufall)]);
        } else if (a < 8) {
            bytes.append(a == 6 ? "[S]\r\n" : "k=v\n");
        } else {
            bytes.append(static_cast<char>(byte(zufall)));
        }
    }
    return bytes;
}

WString zufaelliger_text(std::mt19937& zufall) {
    static const char* texte[] = {"[S]", "k=", "k=v", "", "=", "[", "x=1=2", "\xC3\xA4=", "[S]=", "k"};
    return WString(texte[std::uniform_int_distribution<int>(0, 9)(zufall)]);
}

bool hat_lange_zeile(const QByteArray& bytes) {
    int laenge = 0;
    for (char c : bytes) {
        laenge = c == '\n' ? 0 : laenge + 1;
        if (laenge >= ini_zeilenstueck)
            return true;
    }
    return false;
}

TEST(IniDateiZufall, RandomFilesAndOperations) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const WString datei(ordner.filePath("z.ini"));
    std::mt19937 zufall(20260101);
    for (int runde = 0; runde < 1500; ++runde) {
        const QByteArray inhalt = zufaellige_datei(zufall);
        {
            QFile f(datei.qt());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        const IniZeilen zeilen = lade_zeilen(datei);
        for (const WString& z : zeilen) {
            ASSERT_LE(z.GetLength(), ini_zeilenstueck);
            ASSERT_EQ(z.Find(u'\n'), -1);
        }
        ASSERT_EQ(zeilen.empty(), inhalt.isEmpty());
        if (!zeilen.empty()) {
            ASSERT_TRUE(zeilen.back().IsEmpty());
        }

        const WString a = zufaelliger_text(zufall), b = zufaelliger_text(zufall);
        ASSERT_LE(lies_ini_wert(datei, a, b).GetLength(), ini_zeilenstueck - 1);
        switch (std::uniform_int_distribution<int>(0, 3)(zufall)) {
            case 0: {
                // Deleting up to a line the file lacks leaves every byte as it was.
                loesche_ini_zeilen_vor(datei, "[nicht da]");
                QFile f(datei.qt());
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                ASSERT_EQ(f.readAll(), inhalt);
                break;
            }
            case 1:
                loesche_ini_zeilen_vor(datei, a);
                break;
            case 2:
                ersetze_ini_zeile(datei, a, b);
                break;
            default:
                // A key line written is read back, unless over-long lines shift the lines.
                schreibe_ini_wert(datei, "[S]", "k=wert");
                if (!hat_lange_zeile(inhalt)) {
                    ASSERT_EQ(lies_ini_wert(datei, "[S]", "k="), WString("wert")) << runde;
                }
                break;
        }
        pruefe_ini_sektion(datei, a);
    }
}

}  // namespace
