// The sign row of the theorem of Pythagoras, clicked as a user clicks it: the roots of options c, a
// and b take the chosen sign, and a change of option starts again with plus and, for "Grundformel",
// without the row. (Results and labels are in tests/cases/dreieck_rechtwinklig.tsv.)
#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

class DreieckRechtwinklig : public FormelTest {
  protected:
    Form1_Numarel& pythagoras() {
        Form1_Numarel& f = hauptform();
        f.qt_widget()->window()->show();
        QApplication::setActiveWindow(f.qt_widget()->window());
        doppelklicke_titel(f, 1, "Dreieck rechtwinklig - Satz des Pythagoras");
        return f;
    }
};

TEST_F(DreieckRechtwinklig, TheMinusSignNegatesEachRootOfPythagoras) {
    struct Fall {
        int option;
        const char* zeile_1;
        const char* zeile_2;
        const char* plus;
        const char* minus;
    };
    // The 3-4-5 triangle solved for c, a and b; a leg longer than the hypotenuse has no root of
    // either sign.
    const Fall faelle[] = {
        {2, "3", "4", "5,00", "-5,00"},
        {3, "5", "4", "3,00", "-3,00"},
        {4, "5", "3", "4,00", "-4,00"},
        {3, "4", "5", "nan", "nan"},
    };
    Form1_Numarel& f = pythagoras();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "option " << fall.option << ": " << fall.zeile_1 << ", " << fall.zeile_2);
        klicke(optionsknopf_von(f, 1));  // another option first, so that the rows are new
        klicke(optionsknopf_von(f, fall.option));
        EXPECT_TRUE(f.optb_vorzeichen_minus->GetVisible());
        EXPECT_TRUE(f.vorzeichen_plus);  // a new option starts with plus
        tippe(box_von(f, 1), fall.zeile_1);
        tippe(box_von(f, 2), fall.zeile_2);
        EXPECT_EQ(text(f.textb_ergebnis), fall.plus);
        klicke(f.optb_vorzeichen_minus);
        EXPECT_EQ(text(f.textb_ergebnis), fall.minus);
        EXPECT_EQ(text(box_von(f, 1)), fall.zeile_1);
        klicke(f.optb_vorzeichen_plus);
        EXPECT_EQ(text(f.textb_ergebnis), fall.plus);
    }
}

TEST_F(DreieckRechtwinklig, GrundformelAfterTheMinusSignHidesTheRowAndSquaresUnsigned) {
    Form1_Numarel& f = pythagoras();
    klicke(optionsknopf_von(f, 2));
    klicke(f.optb_vorzeichen_minus);
    EXPECT_FALSE(f.vorzeichen_plus);

    klicke(optionsknopf_von(f, 1));
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetVisible());
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_TRUE(f.vorzeichen_plus);
    tippe(box_von(f, 1), "3");
    tippe(box_von(f, 2), "4");
    EXPECT_EQ(text(f.textb_ergebnis), "25,00");
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetVisible());
}

}  // namespace
