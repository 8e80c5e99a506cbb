// A case line reaches its option straight from the title choice, through option 1. What one option
// or group leaves behind for the next one chosen cannot be stated there: these moves are checked
// here. (What each option shows is in its case table.)
#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

class Optionswechsel : public FormelTest {
  protected:
    // The title double-clicked in its list and an option clicked, as a user chooses them.
    Form1_Numarel& zeige(int fachgebiet, const char* titel, int option) {
        Form1_Numarel& f = hauptform();
        f.qt_widget()->window()->show();
        QApplication::setActiveWindow(f.qt_widget()->window());
        if (f.aktueller_titel != WString(titel))
            doppelklicke_titel(f, fachgebiet, titel);
        klicke(optionsknopf_von(f, option));
        return f;
    }
};

// The constant of the Faraday law moves with the option: the box it leaves is an empty input.
TEST_F(Optionswechsel, TheBoxAConstantLeavesBecomesAnEmptyInput) {
    Form1_Numarel& f = zeige(3, "Elektrochemie - faradaysche Gesetz (Masse)", 2);
    ASSERT_TRUE(box_von(f, 1)->GetReadOnly());
    zeige(3, "Elektrochemie - faradaysche Gesetz (Masse)", 3);
    EXPECT_FALSE(box_von(f, 1)->GetReadOnly());
    EXPECT_EQ(text(box_von(f, 1)), "");
    EXPECT_TRUE(box_von(f, 5)->GetReadOnly());
}

// "Bild" hides every row and calculates nothing; the next option brings its rows back empty.
TEST_F(Optionswechsel, AfterTheDrawingTheRowsComeBackEmpty) {
    constexpr const char* HESS = "Energetik - Satz von Hess - Änderung der Reaktionsenthalpie";
    Form1_Numarel& f = zeige(3, HESS, 1);
    tippe(box_von(f, 1), "-110,5");
    tippe(box_von(f, 2), "-283");
    ASSERT_EQ(text(f.textb_ergebnis), "-393,50");
    const double vorher = f.ergebnis_wert;

    zeige(3, HESS, 4);
    EXPECT_EQ(f.ergebnis_wert, vorher);
    zeige(3, HESS, 1);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_TRUE(box_von(f, k)->GetVisible()) << "row " << k;
        EXPECT_EQ(text(box_von(f, k)), "") << "row " << k;
    }
}

// The rule of three moves its note between row 5 of a calculation and row 3 of its base formula;
// the inputs come back empty.
TEST_F(Optionswechsel, TheRuleOfThreeNoteFollowsTheOption) {
    constexpr const char* DREISATZ = "Kaufmännisches Rechnen - Dreisatz";
    struct Fall {
        int grundformel;
        int rechnung;
        const char* art;
    };
    for (const Fall& fall :
         {Fall{1, 2, "di - direkte Proportionalität"}, Fall{6, 7, "um - umgekehrte Proportionalität"}}) {
        SCOPED_TRACE(fall.art);
        Form1_Numarel& f = zeige(1, DREISATZ, fall.rechnung);
        for (int k = 1; k <= 3; ++k) tippe(box_von(f, k), "4");
        ASSERT_EQ(text(f.textb_ergebnis), "4,00");
        zeige(1, DREISATZ, fall.grundformel);
        for (int k = 1; k <= 7; ++k) {
            EXPECT_FALSE(box_von(f, k)->GetReadOnly()) << "row " << k;
            EXPECT_EQ(label_von(f, k)->GetVisible(), k == 1 || k == 3) << "row " << k;
        }
        EXPECT_EQ(text(label_von(f, 3)), fall.art);

        zeige(1, DREISATZ, fall.rechnung);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(text(box_von(f, k)), "") << "row " << k;
        EXPECT_FALSE(label_von(f, 4)->GetVisible());
        EXPECT_EQ(text(label_von(f, 5)), fall.art);
        schliesse_hauptform();
    }
}

// The conversion notice of an angle group stands in row 3 without a box; the next group must not
// keep it.
TEST_F(Optionswechsel, AnotherGroupDropsTheAngleNotice) {
    Form1_Numarel& f = zeige(6, "Dachdecker - Walmdach schräge Traufe - Winkel lange Gradlänge", 1);
    ASSERT_TRUE(label_von(f, 3)->GetVisible());
    zeige(6, "Dachdecker - Walmdach schräge Traufe - schräge Trauflänge", 1);
    EXPECT_FALSE(label_von(f, 3)->GetVisible());
}

}  // namespace
