// The Mechanik force groups as the user sees them: which quantity stands on which row for every
// option, the constants in their read-only boxes, the Greek letters that move between a row, the
// result and a caption, and the base formula of the lever. (Results are in tests/cases.)
#include "tests/ui/formel_test.h"

namespace {

// Adds to the shared formula fixture a lookup from list title to calculation routine, so that a
// test names only a title and an option, and zeige finds the routine that belongs to them.
class MechanikKraft : public FormelTest {
  protected:
    // The group of a title, chosen as a list choice chooses it, showing `option`.
    Form1_Numarel& zeige(const char* titel, int option) {
        // The routine is looked up afresh on each call, so tests can change group and option in
        // any order. A title missing from the table reaches waehle_gruppe with an empty routine
        // name.
        return waehle_gruppe(routine_von(titel), titel, option);
    }

    // Only declared here: the definition needs the title constants, which follow the class.
    static const char* routine_von(const char* titel);
};

// These titles serve both as the list entry to choose and as the key in routine_von, so each must
// match the catalogue's title character for character. A new group needs a constant here and a row
// in that table.
constexpr const char* GEWICHTSKRAFT = "Mechanik - Kraft - Gewichtskraft";
constexpr const char* REIBUNGSKRAFT = "Mechanik - Kraft - Reibungskraft";
constexpr const char* RADIALKRAFT_V = "Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)";
constexpr const char* FEDERSPANNKRAFT = "Mechanik - Kraft - Federspannkraft";
constexpr const char* DREHMOMENT = "Mechanik - Drehmoment";
constexpr const char* FLASCHENZUG = "Mechanik - Kraftumformung - Flaschenzug";
constexpr const char* RADIALKRAFT_W = "Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)";
constexpr const char* AUFTRIEBSKRAFT = "Mechanik - Kraft - Auftriebskraft";
constexpr const char* GRAVITATIONSKRAFT = "Mechanik - Kraft - Gravitationskraft";
constexpr const char* GRAVITATIONSGESETZ = "Mechanik - Gravitation - Gravitationsgesetz";
constexpr const char* HEBEL = "Mechanik - Kraftumformung - Hebel";

// Searches the table from the top and returns the first match. The result points to a string
// literal, so it stays valid after the call.
const char* MechanikKraft::routine_von(const char* titel) {
    struct Zuordnung {
        const char* titel;
        const char* routine;
    };
    // Two titles share formel_p_7, so the table can be read from title to routine but not back.
    static const Zuordnung tabelle[] = {
        {GEWICHTSKRAFT, "formel_p_1"},
        {REIBUNGSKRAFT, "formel_p_2"},
        {RADIALKRAFT_V, "formel_p_3"},
        {RADIALKRAFT_W, "formel_p_4"},
        {FEDERSPANNKRAFT, "formel_p_5"},
        {AUFTRIEBSKRAFT, "formel_p_6"},
        {GRAVITATIONSKRAFT, "formel_p_7"},
        {GRAVITATIONSGESETZ, "formel_p_7"},
        {DREHMOMENT, "formel_p_8"},
        {FLASCHENZUG, "formel_p_9"},
        {HEBEL, "formel_p_10"},
    };
    // The string_view makes this compare characters. With two plain const char* the comparison
    // would be of addresses, and equal literals need not share one.
    for (const Zuordnung& z : tabelle)
        if (std::string_view(z.titel) == titel)
            return z.routine;
    // An unknown title gives an empty string, not a null pointer, so the caller can always treat
    // the result as text.
    return "";
}

// The labels of rows 1..N and of the result row (last) for one option. A Greek label holds the two
// blanks that its overlay letter covers.
struct Beschriftung {
    // One of the title constants; together with the option it picks the state whose labels follow.
    const char* titel;
    int option;
    // The length carries the expected row count: three labels mean two input rows and the result.
    std::vector<const char*> labels;
};

// Three blanks lead, where a Latin label such as "m - Masse" has its letter and one blank. The
// letter is no part of this text, so the label comparison alone does not prove that it is shown;
// the tests for omega and rho look at the overlay itself.
const char* const OMEGA = "   - Winkelgeschwindigkeit ( 1/ s )";
const char* const RHO = "   - Dichte ( kg/ m³ )";

// The two gravitation titles share one routine, so its options are divided between them: 1 and 2
// under the force, 3 and 4 under the law. Option 1 of the lever is left out because it has no rows
// to label; it has a test of its own.
const Beschriftung beschriftungen[] = {
    {GEWICHTSKRAFT, 1, {"m - Masse ( kg )", "g - Fallbeschleunigung ( m/ s²)", "Fg - Gewichtskraft ( N )"}},
    {GEWICHTSKRAFT, 2, {"Fg - Gewichtskraft ( N )", "g - Fallbeschleunigung ( m/ s²)", "m - Masse ( kg )"}},
    {REIBUNGSKRAFT, 1, {"µ - Reibungszahl", "Fn - Normalkraft ( N )", "Fr - Reibungskraft ( N )"}},
    {REIBUNGSKRAFT, 2, {"Fr - Reibungskraft ( N )", "µ - Reibungszahl", "Fn - Normalkraft ( N )"}},
    {REIBUNGSKRAFT, 3, {"Fr - Reibungskraft ( N )", "Fn - Normalkraft ( N )", "µ - Reibungszahl"}},
    {RADIALKRAFT_V,
     1,
     {"m - Masse ( kg )", "v - Bahngeschwindigkeit ( m/ s )", "r - Kreisbahnradius ( m )",
      "Fr - Radialkraft ( N )"}},
    {RADIALKRAFT_V,
     2,
     {"Fr - Radialkraft ( N )", "r - Kreisbahnradius ( m )", "v - Bahngeschwindigkeit ( m/ s )",
      "m - Masse ( kg )"}},
    {RADIALKRAFT_V,
     3,
     {"Fr - Radialkraft ( N )", "r - Kreisbahnradius ( m )", "m - Masse ( kg )",
      "v - Bahngeschwindigkeit ( m/ s )"}},
    {RADIALKRAFT_V,
     4,
     {"m - Masse ( kg )", "v - Bahngeschwindigkeit ( m/ s )", "Fr - Radialkraft ( N )",
      "r - Kreisbahnradius ( m )"}},
    {RADIALKRAFT_W, 1, {"m - Masse ( kg )", OMEGA, "r - Kreisbahnradius ( m )", "Fr - Radialkraft ( N )"}},
    {RADIALKRAFT_W, 2, {"Fr - Radialkraft ( N )", OMEGA, "r - Kreisbahnradius ( m )", "m - Masse ( kg )"}},
    {RADIALKRAFT_W, 3, {"Fr - Radialkraft ( N )", "m - Masse ( kg )", "r - Kreisbahnradius ( m )", OMEGA}},
    {RADIALKRAFT_W, 4, {"Fr - Radialkraft ( N )", OMEGA, "m - Masse ( kg )", "r - Kreisbahnradius ( m )"}},
    {FEDERSPANNKRAFT,
     1,
     {"D - Federkonstante ( N/ m )", "s - Dehnung der Feder ( m )", "Fs - Federspannkraft ( N )"}},
    {FEDERSPANNKRAFT,
     2,
     {"Fs - Federspannkraft ( N )", "s - Dehnung der Feder ( m )", "D - Federkonstante ( N/ m )"}},
    {FEDERSPANNKRAFT,
     3,
     {"Fs - Federspannkraft ( N )", "D - Federkonstante ( N/ m )", "s - Dehnung der Feder ( m )"}},
    {AUFTRIEBSKRAFT,
     1,
     {RHO, "V - Volumen ( m³ )", "g - Fallbeschleunigung ( m/ s²)", "Fa - Auftriebskraft ( N )"}},
    {AUFTRIEBSKRAFT,
     2,
     {"Fa - Auftriebskraft ( N )", "V - Volumen ( m³ )", "g - Fallbeschleunigung ( m/ s²)", RHO}},
    {AUFTRIEBSKRAFT,
     3,
     {"Fa - Auftriebskraft ( N )", RHO, "g - Fallbeschleunigung ( m/ s²)", "V - Volumen ( m³ )"}},
    {GRAVITATIONSKRAFT,
     1,
     {"G - Gravitationskonstante ( Nm²/ kg² )", "m1 - Masse ( kg )", "m2 - Masse ( kg )",
      "r - Abstand der Massenmittelpunkte ( m )", "F - Gravitationskraft ( N )"}},
    {GRAVITATIONSKRAFT,
     2,
     {"F - Gravitationskraft ( N )", "r - Abstand der Massenmittelpunkte ( m )",
      "G - Gravitationskonstante ( Nm²/ kg² )", "m2 - Masse ( kg )", "m1 - Masse ( kg )"}},
    {GRAVITATIONSGESETZ,
     3,
     {"F - Gravitationskraft ( N )", "r - Abstand der Massenmittelpunkte ( m )",
      "G - Gravitationskonstante ( Nm²/ kg² )", "m1 - Masse ( kg )", "m2 - Masse ( kg )"}},
    {GRAVITATIONSGESETZ,
     4,
     {"G - Gravitationskonstante ( Nm²/ kg² )", "m1 - Masse ( kg )", "m2 - Masse ( kg )",
      "F - Gravitationskraft ( N )", "r - Abstand der Massenmittelpunkte ( m )"}},
    {DREHMOMENT, 1, {"r - Hebelarm ( m )", "F - Kraft ( N )", "M - Drehmoment ( Nm )"}},
    {DREHMOMENT, 2, {"M - Drehmoment ( Nm )", "F - Kraft ( N )", "r - Hebelarm ( m )"}},
    {DREHMOMENT, 3, {"M - Drehmoment ( Nm )", "r - Hebelarm ( m )", "F - Kraft ( N )"}},
    {FLASCHENZUG, 1, {"G - Gewichtskraft ( N )", "n - Anzahl der tragenden Seile", "F - Zugkraft ( N )"}},
    {FLASCHENZUG, 2, {"F - Zugkraft ( N )", "n - Anzahl der tragenden Seile", "G - Gewichtskraft ( N )"}},
    {FLASCHENZUG, 3, {"F - Zugkraft ( N )", "G - Gewichtskraft ( N )", "n - Anzahl der tragenden Seile"}},
    {HEBEL,
     2,
     {"F2 - Kraft 2 ( N )", "l2 - Hebelarm 2 ( m )", "l1 - Hebelarm 1 ( m )", "F1 - Kraft 1 ( N )"}},
    {HEBEL,
     3,
     {"F2 - Kraft 2 ( N )", "l2 - Hebelarm 2 ( m )", "F1 - Kraft 1 ( N )", "l1 - Hebelarm 1 ( m )"}},
};

// Goes through the table in order, so most steps only change the option within a group and the
// others change the group. Both must leave no row of the step before in sight.
TEST_F(MechanikKraft, EveryOptionLabelsItsRowsAndShowsOnlyThem) {
    for (const Beschriftung& b : beschriftungen) {
        Form1_Numarel& f = zeige(b.titel, b.option);
        // The result's label is not an input row: the lever's option 2 has four labels and so
        // three rows.
        const int zeilen = static_cast<int>(b.labels.size()) - 1;
        EXPECT_EQ(f.zeilenzahl, zeilen) << b.titel;
        // Number 8 stands for the result row in box_von and label_von; 1 to 7 are the input rows.
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(std::string(b.titel) + ", option " + std::to_string(b.option) + ", row " +
                         std::to_string(k));
            // With five labels, rows 1 to 4 and the result show, and rows 5 to 7 must be hidden.
            const bool gezeigt = k <= zeilen || k == 8;
            EXPECT_EQ(box_von(f, k)->GetVisible(), gezeigt);
            if (gezeigt) {
                // Row 1 takes labels[0]. The visibility check around this also keeps the index in
                // range: with three labels, row 3 would read the result's label and row 4 would
                // read past the end.
                EXPECT_EQ(text(label_von(f, k)), k == 8 ? b.labels.back() : b.labels[k - 1]);
            }
        }
    }
}

// The expected values are compared as text, with the decimal comma, all six decimals and the
// three-digit exponent, so a constant shortened or formatted otherwise fails even if its number is
// close.
TEST_F(MechanikKraft, ConstantsStandReadOnlyInTheirRowAndAreNeverCut) {
    struct Fall {
        const char* titel;
        int option;
        int zeile;
        const char* text;
    };
    // A constant's row depends on the option: the gravitational constant is on row 1 where the
    // result is the force or the distance, and on row 3 where it is a mass. Option 3 is asked here
    // under the force's title too, which works because both titles lead to the same routine.
    const Fall faelle[] = {
        {GEWICHTSKRAFT, 1, 2, "9,806650"},          {GEWICHTSKRAFT, 2, 2, "9,806650"},
        {AUFTRIEBSKRAFT, 1, 3, "9,806650"},         {AUFTRIEBSKRAFT, 3, 3, "9,806650"},
        {GRAVITATIONSKRAFT, 1, 1, "6,672590e-011"}, {GRAVITATIONSKRAFT, 2, 3, "6,672590e-011"},
        {GRAVITATIONSKRAFT, 3, 3, "6,672590e-011"}, {GRAVITATIONSGESETZ, 4, 1, "6,672590e-011"},
    };
    for (const Fall& fall : faelle) {
        // Set before zeige is called, so that a failure while the group is being chosen also names
        // its case.
        SCOPED_TRACE(std::string(fall.titel) + ", option " + std::to_string(fall.option));
        pruefe_festwert(zeige(fall.titel, fall.option), fall.zeile, fall.text);
    }
}

// Follows one letter through a change of option: as an input it lies on row 2, as the quantity
// sought on the result, and its old place must be cleared.
TEST_F(MechanikKraft, OmegaStandsOnRowTwoOrOnTheResultAndOnCaptionThree) {
    Form1_Numarel& f = zeige(RADIALKRAFT_W, 1);
    EXPECT_TRUE(f.label_symbol_2->GetVisible());
    EXPECT_EQ(text(f.label_symbol_2), "w");
    // The overlay must start exactly at the label's corner, since the blanks kept free for it are
    // the label's first characters.
    EXPECT_EQ(f.label_symbol_2->GetLeft(), f.label_parameter_2->GetLeft());
    EXPECT_EQ(f.label_symbol_2->GetTop(), f.label_parameter_2->GetTop());
    EXPECT_FALSE(f.label_symbol_ergebnis->GetVisible());
    // A further run (typing) keeps the Greek label of the first run.
    f.textb_parameter_1->SetText("2");
    rechne_neu();
    EXPECT_TRUE(f.label_symbol_2->GetVisible());
    // The text is checked along with the letter: if the run wrote a label without the leading
    // blanks, the letter would lie on top of other characters.
    EXPECT_EQ(text(f.label_parameter_2), OMEGA);

    // The return value is dropped and f is read on, so this relies on zeige working on the same
    // form as before.
    zeige(RADIALKRAFT_W, 3);
    EXPECT_FALSE(f.label_symbol_2->GetVisible());
    EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
    EXPECT_EQ(text(f.label_symbol_ergebnis), "w");
    EXPECT_EQ(text(f.label_ergebnis_2), OMEGA);

    // The caption keeps blanks where "nach m" has its letter, and a separate label draws the
    // letter there.
    EXPECT_EQ(text(f.optb_fumstellen_3), "nach    ");
    EXPECT_TRUE(f.label_symbol_optionsbutton_3->GetVisible());
    EXPECT_EQ(text(f.label_symbol_optionsbutton_3), "w");
    // Button 3 is left out because its letter was checked just above; the other three captions are
    // plain text and need none.
    for (int option : {1, 2, 4}) EXPECT_FALSE(optionssymbol_von(f, option)->GetVisible()) << option;
}

TEST_F(MechanikKraft, RhoFollowsTheDensityToEachOfItsPlaces) {
    struct Fall {
        int option;
        int zeile;  // where ρ stands; 8 is the result row
    };
    // The order moves the letter from row 1 to row 2 and then to the result, so each step also
    // shows that the place before was cleared.
    for (const Fall fall : {Fall{1, 1}, Fall{3, 2}, Fall{2, 8}}) {
        SCOPED_TRACE("option " + std::to_string(fall.option));
        Form1_Numarel& f = zeige(AUFTRIEBSKRAFT, fall.option);
        // Exactly one overlay may show: for option 3 that is row 2, and the other rows and the
        // result must have none.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(overlay_von(f, k)->GetVisible(), k == fall.zeile) << "row " << k;
        EXPECT_EQ(text(overlay_von(f, fall.zeile)), "r");
        EXPECT_EQ(text(label_von(f, fall.zeile)), RHO);
        // Checked for each option, because the caption belongs to the group: its letter stays on
        // button 2 wherever the density itself stands.
        EXPECT_EQ(text(f.optb_fumstellen_2), "nach    ");
        EXPECT_TRUE(f.label_symbol_optionsbutton_2->GetVisible());
        EXPECT_EQ(text(f.label_symbol_optionsbutton_2), "r");
    }
}

// The base formula calculates nothing, so row 1's label carries a notice while its box is hidden.
// Label and box of a row therefore cannot be assumed to show and hide together.
TEST_F(MechanikKraft, TheLeverOpensOnItsBaseFormulaWithoutRows) {
    Form1_Numarel& f = zeige(HEBEL, 1);
    EXPECT_EQ(text(f.optb_fumstellen_1), "Grundformel");
    EXPECT_TRUE(f.label_parameter_1->GetVisible());
    // The blank at the end belongs to the text compared.
    EXPECT_EQ(text(f.label_parameter_1), "Berechnung nur nach Umformung ! ");
    // Stops at 7 because the result's box and label are checked by name below.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(box_von(f, k)->GetVisible()) << "row " << k;
        EXPECT_FALSE(icon_von(f, k)->GetVisible()) << "row " << k;
    }
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());

    // A rearrangement brings the three rows back.
    zeige(HEBEL, 2);
    // Shows that the hiding done for option 1 is undone, and only for the rows this option uses: 1
    // to 3 return, 4 to 7 stay hidden.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(box_von(f, k)->GetVisible(), k <= 3) << "row " << k;
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
}

TEST_F(MechanikKraft, CaptionsOfEveryGroup) {
    struct Fall {
        const char* titel;
        std::vector<const char*> beschriftungen;
    };
    // The length of each list is also the number of options its group offers. A caption of "nach"
    // and blanks is one whose Greek letter lies in an overlay, which this test does not look at.
    const Fall faelle[] = {
        {GEWICHTSKRAFT, {"nach Fg", "nach m"}},
        {REIBUNGSKRAFT, {"nach Fr", "nach Fn", "nach µ"}},
        {RADIALKRAFT_V, {"nach Fr", "nach m", "nach v", "nach r"}},
        {RADIALKRAFT_W, {"nach Fr", "nach m", "nach    ", "nach r"}},
        {FEDERSPANNKRAFT, {"nach Fs", "nach D", "nach s"}},
        {AUFTRIEBSKRAFT, {"nach Fa", "nach    ", "nach V"}},
        {GRAVITATIONSKRAFT, {"nach F", "nach m1", "nach m2", "nach r"}},
        {GRAVITATIONSGESETZ, {"nach F", "nach m1", "nach m2", "nach r"}},
        {DREHMOMENT, {"nach M", "nach r", "nach F"}},
        {FLASCHENZUG, {"nach F", "nach G", "nach n"}},
        {HEBEL, {"Grundformel", "nach F1", "nach l1"}},
    };
    for (const Fall& fall : faelle) {
        // Option 1 is enough here, since only the captions are compared and not the rows.
        Form1_Numarel& f = zeige(fall.titel, 1);
        const int anzahl = static_cast<int>(fall.beschriftungen.size());
        // Goes through all 15 buttons so that leftovers of a larger group are found: for the
        // weight, buttons 1 and 2 show and 3 to 15 must not.
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(std::string(fall.titel) + ", option " + std::to_string(k));
            EXPECT_EQ(optionsknopf_von(f, k)->GetVisible(), k <= anzahl);
            // Keeps the index within the list, as hidden buttons have no expected caption.
            if (k <= anzahl) {
                EXPECT_EQ(text(optionsknopf_von(f, k)), fall.beschriftungen[k - 1]);
            }
        }
    }
}

// An option outside the group's range (a damaged history entry) prepares rows and captions and
// calculates nothing.
TEST_F(MechanikKraft, AnOptionOutsideTheGroupRunsNoVariant) {
    // The torque group has three options, so 4 is the first number outside it.
    Form1_Numarel& f = zeige(DREHMOMENT, 4);
    EXPECT_EQ(f.zeilenzahl, 2);
    EXPECT_EQ(text(f.optb_fumstellen_3), "nach F");
    // Asking for option 4 must not bring up a button for it.
    EXPECT_FALSE(f.optb_fumstellen_4->GetVisible());
    EXPECT_TRUE(f.bild_neu);  // no picture was shown
}

}  // namespace
