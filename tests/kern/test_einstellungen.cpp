// The settings readers and the atoi rule of the files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "app/kern/einstellungen.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "tests/kern/wstring_ausgabe.h"

namespace {

TEST(AtoiGesaettigt, ConvertsLikeAtoiAndSaturates) {
    struct Fall {
        const char* text;
        int wert;
    };
    for (Fall f :
         {Fall{"", 0}, Fall{"2", 2}, Fall{" 3", 3}, Fall{"\t\r\n-7", -7}, Fall{"+5", 5}, Fall{"4abc", 4},
          Fall{"abc", 0}, Fall{"- 3", 0}, Fall{"0010", 10}, Fall{"2147483647", INT_MAX},
          Fall{"2147483648", INT_MAX}, Fall{"-2147483648", INT_MIN}, Fall{"-2147483649", INT_MIN},
          Fall{"99999999999999999999999999", INT_MAX}, Fall{"-99999999999999999999999999", INT_MIN},
          Fall{"\xD9\xA3", 0} /* an Arabic-Indic three is no digit */}) {
        EXPECT_EQ(atoi_gesaettigt(f.text), f.wert) << f.text;
    }
}

// lies_design fills whatever form has the field.
struct Felder {
    int farb_design = -100;
};

struct Werte {
    int parameter, ergebnis, effekt, design;
};

class Einstellungen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        QDir::setCurrent(ordner_.path());
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    // The file written anew, then read as an action reads it: through the copy the main window
    // holds from one action to the next, and as a window reads its design when it opens.
    Werte lies(const char* datei) {
        QFile::remove("nmrl.ini");
        if (datei) {
            QFile f("nmrl.ini");
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(datei);
        }
        const IniArbeitskopie& kopie = gehalten_.datei();
        Felder felder;
        lies_design(felder);
        return {lies_einstellung(kopie, einstellungen::parameter),
                lies_einstellung(kopie, einstellungen::ergebnis),
                lies_einstellung(kopie, einstellungen::effekt), felder.farb_design};
    }

    QTemporaryDir ordner_;
    QString vorher_;
    GehalteneEinstellungen gehalten_;
};

TEST_F(Einstellungen, ValuesAndDefaults) {
    struct Fall {
        const char* name;
        const char* datei;
        int parameter, ergebnis, effekt, design;
    };
    const Fall faelle[] = {
        {"no file", nullptr, 2, 2, 1, 1},
        {"as the options window writes it",
         "[KOMMA]\r\nergebnis=5\r\nparameter=3\r\n\r\n[SOUND]\r\neffekt=0\r\n\r\n[COLOR]\r\ncolor=0\r\n\r\n["
         "SPRACHE]\r\n"
         "deutsch=1",
         3, 5, 0, 0},
        {"a blank before the digit, letters after it", "[KOMMA]\r\nparameter= 3\r\nergebnis=4abc", 3, 4, 1,
         1},
        {"nothing after the =", "[COLOR]\r\ncolor=\r\n\r\n[SOUND]\r\neffekt=", 2, 2, 1, 1},
        {"a key in another case is not found", "[COLOR]\r\nColor=0", 2, 2, 1, 1},
        {"a design value the program does not know", "[COLOR]\r\ncolor=2", 2, 2, 1, 2},
        {"no leading digits give 0", "[KOMMA]\r\nparameter=x\r\n\r\n[SOUND]\r\neffekt=aus", 0, 2, 0, 1},
        {"out of the int range", "[KOMMA]\r\nparameter=99999999999\r\nergebnis=-99999999999", INT_MAX,
         INT_MIN, 1, 1},
        {"decimals outside 0 to 10 pass as read", "[KOMMA]\r\nparameter=11\r\nergebnis=-1", 11, -1, 1, 1},
    };
    for (const Fall& f : faelle) {
        const Werte w = lies(f.datei);
        EXPECT_EQ(w.parameter, f.parameter) << f.name;
        EXPECT_EQ(w.ergebnis, f.ergebnis) << f.name;
        EXPECT_EQ(w.effekt, f.effekt) << f.name;
        EXPECT_EQ(w.design, f.design) << f.name;
    }
    EXPECT_EQ(lies_einstellung(einstellungen::deutsch), 1);
}

TEST_F(Einstellungen, ReadingNeverCreatesTheFile) {
    lies(nullptr);
    EXPECT_FALSE(QFile::exists("nmrl.ini"));
}

TEST(Farbdesign, ColourOfEachDesign) {
    EXPECT_EQ(farbe_des_designs(1), WColor(255, 255, 204));
    EXPECT_EQ(farbe_des_designs(0), WColor(WColor::AktiverRahmen));
    EXPECT_EQ(farbe_des_designs(2).GetColorValue(), WColor::AktiverRahmen);
    EXPECT_EQ(farbe_des_designs(-1).GetColorValue(), WColor::AktiverRahmen);
}

}  // namespace
