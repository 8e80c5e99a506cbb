// The common course of a formula group, run by the shared driver on the real controls.
#include <functional>
#include <string>

#include "catalogue/rechne_nach_aktion.h"
#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

// Drives the real form through whole calculation runs and compares what its controls show
// afterwards. Most tests take the form from waehle_gruppe, write into the boxes or set a field by
// hand, start a run with rechne_neu and read texts, icons and visibility back. The fields
// zeilen_neu, optionen_neu, bild_neu and symbole_neu are shared state: they ask the next run for a
// renewal, so a test that changes the option by hand sets the flags it needs first. A further test
// types and clicks to tell what a key leaves alone from what other actions set up again.
class Formelablauf : public FormelTest {};

TEST_F(Formelablauf, AListChoiceBuildsRowsLabelsConstantsAndHints) {
    Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE);

    // The run has to use up its renewal requests. With zeilen_neu still set, the next calculation
    // would empty the boxes the user has just filled.
    EXPECT_FALSE(f.zeilen_neu);
    EXPECT_FALSE(f.optionen_neu);
    EXPECT_FALSE(f.bild_neu);
    EXPECT_FALSE(f.symbole_neu);  // the Greek row was labelled
    // Counts the rows that have an input box. The two hint rows show a label but neither box nor
    // icon, so five labels are visible for a count of three.
    EXPECT_EQ(f.zeilenzahl, 3);
    for (int zeile = 1; zeile <= 7; ++zeile) {
        SCOPED_TRACE(zeile);
        EXPECT_EQ(box_von(f, zeile)->GetVisible(), zeile <= 3);
        EXPECT_EQ(icon_von(f, zeile)->GetVisible(), zeile <= 3);
        EXPECT_EQ(label_von(f, zeile)->GetVisible(), zeile <= 5);  // rows 4 and 5 are hints
    }
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
    EXPECT_TRUE(f.label_ergebnis_2->GetVisible());

    EXPECT_EQ(text(label_von(f, 1)), "m - Masse ( kg )");
    EXPECT_EQ(text(label_von(f, 2)), "g - Fallbeschleunigung ( m/ s²)");
    // The caption is " - Winkel ( ° Grad )" with two blanks put in front. They leave room for the
    // Greek letter, which is a label of its own laid over this one at the same top and left.
    EXPECT_EQ(text(label_von(f, 3)), "   - Winkel ( ° Grad )");
    EXPECT_EQ(text(label_von(f, 4)), "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !");
    EXPECT_EQ(text(label_von(f, 5)), "Es gilt:  0 GRAD < alpha < 90 GRAD");
    EXPECT_EQ(text(f.label_ergebnis_2), "F - Hangabtriebskraft ( N )");
    EXPECT_TRUE(overlay_von(f, 3)->GetVisible());
    EXPECT_EQ(text(overlay_von(f, 3)), "a");
    EXPECT_EQ(overlay_von(f, 3)->GetTop(), label_von(f, 3)->GetTop());
    EXPECT_EQ(overlay_von(f, 3)->GetLeft(), label_von(f, 3)->GetLeft());
    EXPECT_FALSE(overlay_von(f, 1)->GetVisible());

    // The constant is shown with six decimals whatever the settings for parameters say, and it is
    // locked, so neither typing nor cutting shortens it.
    EXPECT_EQ(text(box_von(f, 2)), "9,806650");
    EXPECT_TRUE(box_von(f, 2)->GetReadOnly());
    EXPECT_FALSE(box_von(f, 1)->GetReadOnly());
    // The empty angle fails the input condition, so the calculation stops before the row check.
    for (int zeile = 1; zeile <= 4; ++zeile) EXPECT_EQ(icon_nummer(f, zeile), icon_leer) << zeile;
    EXPECT_EQ(text(f.textb_ergebnis), "");

    // The option row: three options, the third with α drawn over the blanks of its caption.
    for (int option = 1; option <= 15; ++option)
        EXPECT_EQ(optionsknopf_von(f, option)->GetVisible(), option <= 3) << option;
    EXPECT_EQ(text(optionsknopf_von(f, 1)), "nach F");
    EXPECT_EQ(text(optionsknopf_von(f, 2)), "nach m");
    EXPECT_EQ(text(optionsknopf_von(f, 3)), "nach    ");
    EXPECT_TRUE(optionssymbol_von(f, 3)->GetVisible());
    EXPECT_EQ(text(optionssymbol_von(f, 3)), "a");
    // "nach " ends before 50 px, so the letter keeps that place, on the caption's baseline.
    EXPECT_EQ(optionssymbol_von(f, 3)->GetLeft(), optionsknopf_von(f, 3)->GetLeft() + 50);
    EXPECT_LT(optionsknopf_von(f, 3)->textende("nach ").x, 50);
    EXPECT_EQ(optionssymbol_von(f, 3)->GetTop() + optionssymbol_von(f, 3)->textanfang().y,
              optionsknopf_von(f, 3)->GetTop() + optionsknopf_von(f, 3)->textende("nach ").y);
    EXPECT_FALSE(optionssymbol_von(f, 1)->GetVisible());
    EXPECT_TRUE(f.pictb_1->GetVisible());
    // The same size as the frames of the picture change, 528 by 135.
    EXPECT_EQ(f.pictb_1->GetWidth(), 528);
    EXPECT_EQ(f.pictb_1->GetHeight(), 135);
}

TEST_F(Formelablauf, CalculatesWithTheConstantAndCutsAfterReading) {
    Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE);
    struct Fall {
        const char* masse;
        const char* winkel;
        const char* ergebnis;  // F = m · 9.80665 · sin α
        const char* masse_danach;
    };
    // The second row tells the order of reading and cutting apart: 2.345 · 9.80665 · 0.5 gives
    // 11,50, while the cut 2.34 would give 11,47. The box is cut, not rounded, so 2,345 becomes
    // 2,34.
    const Fall faelle[] = {
        {"10", "30", "49,03", "10"},       // 49.03325
        {"2,345", "30", "11,50", "2,34"},  // computed with 2.345 (11.4982...), then cut
        {"1", "90", "49,03", "1"},         // α = 90 fails the condition: the result box is emptied
        {"1e2", "30", "490,33", "1e2"},    // 490.3325
        {"4", "45", "27,74", "4"},         // 4 · 9.80665 · 0.70710678 = 27.7377
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.masse);
        // An old result is put in first, so the 90° row shows that a failed condition empties the
        // box and does not merely leave it unwritten.
        f.textb_ergebnis->SetText("49,03");
        box_von(f, 1)->SetText(fall.masse);
        box_von(f, 3)->SetText(fall.winkel);
        rechne_neu();
        EXPECT_EQ(text(box_von(f, 1)), fall.masse_danach);
        // For 90° the table holds what the formula would give for 30°, which is not what the box
        // shows; the expected text there is the empty one.
        const bool bedingung_erfuellt = std::string(fall.winkel) != "90";
        EXPECT_EQ(text(f.textb_ergebnis), bedingung_erfuellt ? fall.ergebnis : "");
        // The range hint stays in view whether the condition holds or not.
        EXPECT_TRUE(label_von(f, 5)->GetVisible());
    }
}

TEST_F(Formelablauf, RecalculationLeavesGuardedGreekLabelsAlone) {
    Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE);
    // Both texts are ones the set-up does not write. No renewal is asked for here, so whatever
    // survives the run is guarded and whatever comes back is written each time.
    overlay_von(f, 3)->SetText("x");
    label_von(f, 1)->SetText("anders");
    rechne_neu();
    EXPECT_EQ(text(overlay_von(f, 3)), "x");               // guarded: set once per renewal
    EXPECT_EQ(text(label_von(f, 1)), "m - Masse ( kg )");  // plain: written on every run
}

// What the choice set up, each given a text of its own: a key leaves it so and still writes the
// hint rows and the result; every other action runs the set-up again.
class AufgebauteZeilen {
  public:
    // Keeps only a reference, so the form has to outlive this object.
    explicit AufgebauteZeilen(Form1_Numarel& f) : f_(f) {}
    // Overwrites six texts, five that aufbau reads and the hint row that hinweis reads. Call it
    // before each action under test, or texts left from the last set-up would look like new ones.
    void markiere() {
        label_von(f_, 1)->SetText("anders");
        f_.label_ergebnis_2->SetText("anders");
        label_von(f_, 4)->SetText("anders");
        optionsknopf_von(f_, 2)->SetText("anders");
        optionssymbol_von(f_, 3)->SetText("x");
        // The box is read-only for the user, but the program can still set its text.
        box_von(f_, 2)->SetText("1");
    }
    // The texts of label 1, the result's label, option 2's caption, option 3's letter and the
    // constant's box; the hint row apart, since every run writes it.
    std::string aufbau() const {
        return inhalt(label_von(f_, 1)) + "|" + inhalt(f_.label_ergebnis_2) + "|" +
               inhalt(optionsknopf_von(f_, 2)) + "|" + inhalt(optionssymbol_von(f_, 3)) + "|" +
               inhalt(box_von(f_, 2));
    }
    std::string hinweis() const { return inhalt(label_von(f_, 4)); }

  private:
    static std::string inhalt(WWindow* fenster) { return fenster->GetText().qt().toStdString(); }
    Form1_Numarel& f_;
};

TEST_F(Formelablauf, AKeyLeavesTheChoicesSetUpAndEveryOtherActionMakesItAgain) {
    // The five parts stand in the order in which aufbau joins them.
    const std::string gewaehlt = "m - Masse ( kg )|F - Hangabtriebskraft ( N )|nach m|a|9,806650";
    const std::string markiert = "anders|anders|anders|x|1";
    const std::string hinweis = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
    Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE);
    AufgebauteZeilen zeilen(f);
    ASSERT_EQ(zeilen.aufbau(), gewaehlt);
    zeilen.markiere();
    tippe(box_von(f, 3), "30");
    tippe(box_von(f, 1), "10");
    EXPECT_EQ(zeilen.aufbau(), markiert) << "a key set up the title again";
    EXPECT_EQ(zeilen.hinweis(), hinweis);
    // The constant's box holds "1" at this point. Had the run read it, the result would be 10 · 1
    // · sin 30° = 5,00.
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");  // computed with g, not with the box's text

    struct Fall {
        const char* was;
        std::function<void()> aktion;
    };
    // The lambdas hold f by reference and run inside this test, while the form is still there.
    const Fall faelle[] = {
        {"the option clicked", [&] { rechne_nach_option(f, 1); }},
        {"the sign clicked", [&] { rechne_nach_vorzeichen(f, true); }},
        {"the title chosen again", [&] { waehle_in_liste(f, 2, SCHIEFE_EBENE); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Marked again for each case, since the action before has restored the texts and the
        // comparison would then hold without any set-up.
        zeilen.markiere();
        fall.aktion();
        EXPECT_EQ(zeilen.aufbau(), gewaehlt);
        EXPECT_EQ(zeilen.hinweis(), hinweis);
    }
}

TEST_F(Formelablauf, GreekResultRowAndUndefinedArcSine) {
    // Option 3 solves for the angle: row 1 is the force, row 2 the constant g, row 3 the mass.
    Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE, 3);
    EXPECT_EQ(text(f.label_ergebnis_2), "   - Winkel ( ° Grad )");
    EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
    EXPECT_EQ(text(f.label_symbol_ergebnis), "a");
    EXPECT_EQ(text(label_von(f, 4)), "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !");
    // Unlike option 1, empty boxes do not stop this run ahead of the row check, so the icons are
    // set: missing for force and mass, given for the constant.
    EXPECT_EQ(icon_nummer(f, 1), icon_fehlt);
    EXPECT_EQ(icon_nummer(f, 2), icon_gegeben);
    EXPECT_EQ(icon_nummer(f, 3), icon_fehlt);
    EXPECT_EQ(icon_nummer(f, 4), icon_leer);  // a hint row has no box to check
    EXPECT_EQ(text(f.textb_ergebnis), "");
    // sin α = 49.03325 / (10 · 9.80665) = 0.5, which gives 30°.
    box_von(f, 1)->SetText("49,03325");
    box_von(f, 3)->SetText("10");
    rechne_neu();
    EXPECT_EQ(text(f.textb_ergebnis), "30,00");
    // 100 / 98.0665 is above 1, so the arc sine is undefined. The result box then shows "nan"; it
    // is not emptied as it is after a failed condition.
    box_von(f, 1)->SetText("100");  // sin α = 1.02: no angle
    rechne_neu();
    EXPECT_EQ(text(f.textb_ergebnis), "nan");
}

TEST_F(Formelablauf, BaseFormulaAndPictureHideAllRows) {
    // Options 1 and 4 of this group calculate nothing: one shows the base formula, the other a
    // picture.
    for (int option : {1, 4}) {
        SCOPED_TRACE(option);
        Form1_Numarel& f = waehle_gruppe(QUADRAT, option);
        for (int zeile = 1; zeile <= 7; ++zeile) {
            EXPECT_FALSE(box_von(f, zeile)->GetVisible());
            EXPECT_FALSE(icon_von(f, zeile)->GetVisible());
            // Only the base formula keeps a label, the note in row 1; the picture option hides all
            // seven.
            EXPECT_EQ(label_von(f, zeile)->GetVisible(), option == 1 && zeile == 1);
        }
        EXPECT_FALSE(f.textb_ergebnis->GetVisible());
        EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
        if (option == 1) {
            EXPECT_EQ(text(label_von(f, 1)), "Berechnung nur nach Umformung ! ");
        }
        EXPECT_EQ(text(optionsknopf_von(f, 1)), "Grundformel");
        EXPECT_EQ(text(optionsknopf_von(f, 4)), "Bild");
        // Closed before the next pass, which takes its own f from waehle_gruppe, so rows hidden by
        // option 1 cannot make the checks for option 4 pass.
        schliesse_hauptform();
    }
}

TEST_F(Formelablauf, SignRowChoosesTheRoot) {
    Form1_Numarel& f = waehle_gruppe(QUADRAT, 3);
    EXPECT_TRUE(f.label_parameter_vorzeichen->GetVisible());
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    box_von(f, 1)->SetText("16");
    rechne_neu();
    EXPECT_EQ(text(f.textb_ergebnis), "4,00");
    // Only the field is changed and no button is clicked. The run takes the root's sign from it:
    // 16 gives 4,00 with plus and -4,00 without.
    f.vorzeichen_plus = false;
    rechne_neu();
    EXPECT_EQ(text(f.textb_ergebnis), "-4,00");
}

TEST_F(Formelablauf, AnOptionBeyondTheGroupRenewsRowsAndRunsNothing) {
    Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE);
    box_von(f, 1)->SetText("10");
    // The group has three options, so 9 matches no variant. The renewal still empties the boxes,
    // but nothing fills in the constant or new labels afterwards.
    f.aktuelle_option = 9;
    f.zeilen_neu = true;
    rechne_neu();
    EXPECT_EQ(text(box_von(f, 1)), "");
    EXPECT_EQ(text(box_von(f, 2)), "");                    // no variant ran: no constant
    EXPECT_EQ(text(label_von(f, 1)), "m - Masse ( kg )");  // the old labels stay
    // The request is used up even though no variant ran.
    EXPECT_FALSE(f.zeilen_neu);
}

TEST_F(Formelablauf, RowCountByOption) {
    Form1_Numarel& f = waehle_gruppe(QUADRAT, 2);
    EXPECT_EQ(f.zeilenzahl, 1);
    EXPECT_TRUE(box_von(f, 1)->GetVisible());
    EXPECT_FALSE(box_von(f, 2)->GetVisible());
    f.aktuelle_option = 1;
    // An option set by hand brings no renewal with it, so the flags are set here too. The count
    // goes from one row, the side, to none for the base formula.
    f.zeilen_neu = f.bild_neu = true;
    rechne_neu();
    EXPECT_EQ(f.zeilenzahl, 0);
}

TEST_F(Formelablauf, GreekOverlaysAndTheirEdges) {
    Form1_Numarel& f = hauptform();
    struct Fall {
        int zeile;
        const char* symbol;
        const char* text;
        const char* label_danach;  // the caller's text after the call
    };
    const Fall faelle[] = {
        {2, "w", " - Winkelgeschwindigkeit ( 1/ s )", "   - Winkelgeschwindigkeit ( 1/ s )"},
        {3, "a ", " - Winkel", "   - Winkel"},  // the overlay keeps its blank, the label gets two
        {4, "", "m - Masse", "m - Masse"},      // no letter: no blanks, an empty overlay
        {9, "a", "x", "  x"},                   // no such row: only the blanks and the flag
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        // Set again for each case, because the call clears it, even for a row that does not exist.
        f.symbole_neu = true;
        // The call changes the string it is given, so each case works on a copy of its own.
        std::string text = fall.text;
        setze_label_mit_symbol(f, fall.zeile, fall.symbol, text);
        EXPECT_EQ(text, fall.label_danach);
        EXPECT_FALSE(f.symbole_neu);
        // Row 9 has no label and the pointer is null; only the string and the flag can be checked
        // there.
        if (WLabel* label = label_von(f, fall.zeile)) {
            EXPECT_EQ(label->GetText().qt().toStdString(), fall.label_danach);
            EXPECT_TRUE(overlay_von(f, fall.zeile)->GetVisible());
            EXPECT_EQ(overlay_von(f, fall.zeile)->GetText().qt().toStdString(), fall.symbol);
        }
    }
    std::string beschriftung = "nach ";
    // There are 15 option buttons, so 16 has none to draw on. The caption still gets its three
    // blanks for the letter.
    setze_option_mit_symbol(f, 16, beschriftung, "a");
    EXPECT_EQ(beschriftung, "nach    ");

    // Sets up the opposite of the reset state, minus chosen and the sign row visible, so that each
    // check below needs the reset to have done its part.
    f.vorzeichen_plus = false;
    f.optb_vorzeichen_minus->SetChecked(true);
    f.optb_vorzeichen_plus->SetChecked(false);
    zeige_vorzeichen(f, true);
    setze_zeilensymbole_zurueck(f);
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    // With the flag set again, the next run draws the Greek letters anew.
    EXPECT_TRUE(f.symbole_neu);
    // The overlays go up to 8, one more than the seven rows. Each must be emptied as well as
    // hidden, so no old letter comes back when it is shown again.
    for (int zeile = 1; zeile <= 8; ++zeile) {
        EXPECT_FALSE(overlay_von(f, zeile)->GetVisible());
        EXPECT_TRUE(overlay_von(f, zeile)->GetText().IsEmpty());
    }
}

}  // namespace
