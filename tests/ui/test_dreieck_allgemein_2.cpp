// The sine rule's locked pairs over the life of the rows: what a case line cannot state, because it
// starts each case from a fresh choice of the title (results and the locks that typing sets are in
// tests/cases/dreieck_allgemein_2.tsv).
#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

constexpr int MATHEMATIK = 1;
constexpr const char* SINUSSATZ = "Dreieck allgemein - Sinussatz";

class DreieckAllgemein2 : public FormelTest {
  protected:
    Form1_Numarel& waehle_sinussatz(int option) { return waehle_gruppe(SINUSSATZ, option, MATHEMATIK); }

    static bool gesperrt(WTextBox* box) { return box->GetReadOnly() && box->GetBackColor() == hellgrau; }
    static bool frei(WTextBox* box) { return !box->GetReadOnly() && box->GetBackColor() == weiss; }
};

TEST_F(DreieckAllgemein2, ThePairLocksLastUntilAnotherOptionOrTheResetButton) {
    Form1_Numarel& f = waehle_sinussatz(2);
    tippe(box_von(f, 1), "5");
    tippe(box_von(f, 2), "30");
    tippe(box_von(f, 3), "45");
    EXPECT_EQ(text(f.textb_ergebnis), "3,54");
    EXPECT_TRUE(gesperrt(box_von(f, 4)));
    EXPECT_TRUE(gesperrt(box_von(f, 5)));

    // A click on the current option runs it again: the values, the locks and the result stay.
    klicke(optionsknopf_von(f, 2));
    EXPECT_TRUE(gesperrt(box_von(f, 4)));
    EXPECT_TRUE(gesperrt(box_von(f, 5)));
    EXPECT_EQ(text(f.textb_ergebnis), "3,54");

    // Another option and back renews the rows: all five are free, and the second pair can be used.
    klicke(optionsknopf_von(f, 3));
    klicke(optionsknopf_von(f, 2));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(frei(box_von(f, k))) << "row " << k;
    tippe(box_von(f, 2), "30");
    tippe(box_von(f, 4), "7");
    tippe(box_von(f, 5), "90");
    EXPECT_TRUE(gesperrt(box_von(f, 1)));
    EXPECT_TRUE(gesperrt(box_von(f, 3)));
    EXPECT_EQ(text(f.textb_ergebnis), "3,50");

    // The reset button empties and unlocks every box without running the formula; the first text
    // typed afterwards chooses a pair anew.
    klicke(f.cb_reset);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(frei(box_von(f, k))) << "row " << k;
        EXPECT_EQ(text(box_von(f, k)), "") << "row " << k;
    }
    tippe(box_von(f, 1), "5");
    EXPECT_TRUE(gesperrt(box_von(f, 4)));
    EXPECT_TRUE(gesperrt(box_von(f, 5)));
    EXPECT_TRUE(frei(box_von(f, 3)));
}

}  // namespace
