// The heritability group's alternative boxes: the first of VP and VE that is typed locks the other
// in grey until the rows are renewed, and options 3 and 4 lock their unused row. A case line shows
// the locks (tests/cases/populationsbiologie.tsv); the grey, the reset button, a click on the
// current option and a restored entry that fills both boxes are checked here.
#include "catalogue/waehle_formel.h"
#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

constexpr int BIOLOGIE = 5;
constexpr const char* ERBLICHKEIT = "Evulotion - Erblichkeit";

class Populationsbiologie : public FormelTest {
  protected:
    Form1_Numarel& zeige(const char* titel, int option = 1) { return waehle_gruppe(titel, option, BIOLOGIE); }

    static bool gesperrt(WTextBox* box) { return box->GetReadOnly() && box->GetBackColor() == hellgrau; }
    static bool frei(WTextBox* box) { return !box->GetReadOnly() && box->GetBackColor() == weiss; }
};

TEST_F(Populationsbiologie, TheFirstAlternativeTypedLocksTheOtherUntilTheRowsAreRenewed) {
    Form1_Numarel& f = zeige(ERBLICHKEIT);
    EXPECT_TRUE(frei(box_von(f, 2)));
    EXPECT_TRUE(frei(box_von(f, 3)));
    tippe(box_von(f, 1), "2");
    tippe(box_von(f, 2), "4");
    EXPECT_TRUE(gesperrt(box_von(f, 3)));
    EXPECT_TRUE(frei(box_von(f, 2)));
    EXPECT_EQ(icon_nummer(f, 3), icon_fehlt);  // empty, but locked: counts as given
    EXPECT_EQ(text(f.textb_ergebnis), "0,50");

    // Emptying VP leaves VE locked and withdraws the result.
    taste(box_von(f, 2), Qt::Key_Backspace);
    EXPECT_TRUE(gesperrt(box_von(f, 3)));
    EXPECT_EQ(icon_nummer(f, 2), icon_fehlt);
    EXPECT_EQ(text(f.textb_ergebnis), "");

    // A click on the current option keeps the lock; another option and back renews the rows.
    klicke(optionsknopf_von(f, 1));
    EXPECT_TRUE(gesperrt(box_von(f, 3)));
    klicke(optionsknopf_von(f, 2));
    klicke(optionsknopf_von(f, 1));
    EXPECT_TRUE(frei(box_von(f, 2)));
    EXPECT_TRUE(frei(box_von(f, 3)));

    // Now VE first: it locks VP, and VG / (VG + VE) gives the result.
    tippe(box_von(f, 1), "1");
    tippe(box_von(f, 3), "3");
    EXPECT_TRUE(gesperrt(box_von(f, 2)));
    EXPECT_TRUE(frei(box_von(f, 3)));
    EXPECT_EQ(text(f.textb_ergebnis), "0,25");

    // The reset button unlocks the boxes as well.
    klicke(f.cb_reset);
    EXPECT_TRUE(frei(box_von(f, 2)));
    EXPECT_TRUE(frei(box_von(f, 3)));
}

TEST_F(Populationsbiologie, TheUnusedThirdRowIsLockedFromTheStartAndAgainAfterAReset) {
    for (int option : {3, 4}) {
        SCOPED_TRACE("option " + std::to_string(option));
        Form1_Numarel& f = zeige(ERBLICHKEIT, option);
        EXPECT_TRUE(gesperrt(box_von(f, 3)));
        EXPECT_TRUE(frei(box_von(f, 2)));
        tippe(box_von(f, 3), "7");
        EXPECT_EQ(text(box_von(f, 3)), "");
        tippe(box_von(f, 1), "2");
        tippe(box_von(f, 2), "0,5");
        EXPECT_EQ(text(f.textb_ergebnis), option == 3 ? "4,00" : "2,00");

        klicke(f.cb_reset);
        EXPECT_TRUE(frei(box_von(f, 3)));
        tippe(box_von(f, 1), "3");
        EXPECT_TRUE(gesperrt(box_von(f, 3)));
        schliesse_hauptform();
    }
}

// Both boxes can only hold text when they are filled from outside the keyboard (a restored entry):
// the environmental variability then decides, and both boxes end locked.
TEST_F(Populationsbiologie, WithBothAlternativesGivenTheEnvironmentalOneDecides) {
    Form1_Numarel& f = zeige(ERBLICHKEIT);
    box_von(f, 1)->SetText("2");
    box_von(f, 2)->SetText("4");
    box_von(f, 3)->SetText("6");
    waehle_formel(f, f.fachgebiet, f.aktueller_titel);
    EXPECT_EQ(text(f.textb_ergebnis), "0,25");  // 2 / (2 + 6), not 2 / 4
    EXPECT_TRUE(gesperrt(box_von(f, 2)));
    EXPECT_TRUE(gesperrt(box_von(f, 3)));
}

}  // namespace
