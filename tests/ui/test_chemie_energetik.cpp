// The Elektrochemie and Energetik groups as the user sees them: which quantity stands on which row
// for every option, the Faraday and gas constants in their read-only boxes, the η and Δ overlays,
// the captions, the base formulas and the drawing of Hess's law. (Results are in tests/cases.)
#include <algorithm>

#include "catalogue/kern/titeltabellen.h"
#include "tests/ui/formel_test.h"

namespace {

// These strings are lookup keys as well as trace text: each goes through finde_titelzeile and on
// to waehle_gruppe. Their spelling, such as "Gipps Helmholz", is therefore data, and changing it
// here alone changes what is looked up.
constexpr const char* STOFFMENGE = "Elektrochemie - faradaysche Gesetz (Stoffmenge)";
constexpr const char* MASSE = "Elektrochemie - faradaysche Gesetz (Masse)";
constexpr const char* NERNST = "Elektrochemie - Nernstsche Gleichung";
constexpr const char* REAKTIONSENTHALPIE = "Energetik - Molare Reaktionsenthalpie";
constexpr const char* FREIE_ENTHALPIE = "Energetik - Molare freie Reaktionsenthalpie";
constexpr const char* GIBBS_HELMHOLTZ = "Energetik - Gipps Helmholz Gleichung";
constexpr const char* STANDARDENTHALPIE = "Energetik - Molare freie Standartenthalpie";
constexpr const char* HESS = "Energetik - Satz von Hess - Änderung der Reaktionsenthalpie";

// The routine a Chemie title runs, from the title table the list itself uses.
const char* routine_von(const char* titel) {
    const titelzeile* zeile = finde_titelzeile(3, WString(titel));
    // A title without a table row gives an empty routine name, so the null pointer is never
    // dereferenced and the test carries on with "".
    return zeile != nullptr ? zeile->routine : "";
}

// Fixture that lets a test name only title and option; the routine comes from the title table. The
// tests keep the returned reference across later zeige calls and read the new state through it, so
// they rely on waehle_gruppe working on one and the same form.
class ChemieEnergetik : public FormelTest {
  protected:
    Form1_Numarel& zeige(const char* titel, int option) {
        return waehle_gruppe(routine_von(titel), titel, option);
    }
};

// Labels as they read: a Greek label holds the two blanks its overlay letter covers.
const char* const ETA = "   - Stromausbeute (Wirkungsgrad)";
// The faradaysche groups carry units in their labels while the Nernst set below does not, so F_K
// and F_N, or T_S, T_N and T_K, cannot be swapped: the labels are compared character for
// character.
const char* const N_MOL = "n - Stoffmenge ( mol )";
const char* const Z_E = "z - je Formelumsatz getauschter Elektronen";
const char* const F_K = "F - Faraday Konstante ( As/ mol )";
const char* const I_A = "I - Stromstärke ( A )";
const char* const T_S = "t - Zeit ( s )";
const char* const M_MOL = "M - molare Masse ( kg/ mol )";
const char* const M_KG = "m - Masse ( kg )";

const char* const E_R = "E - Redoxpotential";
const char* const E_0 = "E° - Standartpotenzial des entsprechenden Redoxpaares";
const char* const R_G = "R - universelle Gaskonstante";
const char* const T_N = "T - Temperatur";
const char* const Z_I = "z - Ionenwertigkeit";
const char* const F_N = "F - Faraday Konstante";
const char* const OX = "[Ox] - Konzentration der oxidierten Seite";
const char* const RED = "[Red] - Konzentration der reduzierten Seite";

// The leading blanks are part of the expected text. The Δ is not in the string; the test looks for
// it in the overlay control of the same row.
const char* const D_RH = "   RH - Reaktionsenthalpie";
const char* const D_U = "   U - Änderung der inneren Energie";
const char* const PV = "p*V - Volumenarbeit";
const char* const D_RG = "   RG - freie Reaktionsenthalpie";
const char* const D_RS = "   RS - molare Reaktionsentropie";
const char* const T_K = "T - Reaktionstemperatur ( K )";
const char* const D_RG0 = "   RG° - freie Standartenthalpie";
const char* const KC = "kc - Gleichgewichtskonstante";
// The numbered enthalpies belong to the Hess group alone; the other Energetik groups use the plain
// D_RH.
const char* const D_RH1 = "   RH1 - Reaktionsenthalpie";
const char* const D_RH2 = "   RH2 - Reaktionsenthalpie";
const char* const D_RH3 = "   RH3 - Reaktionsenthalpie";

// Labels of rows 1..N and of the result row (last), and the rows whose label carries an overlay
// (8 is the result row) with its letter.
struct Beschriftung {
    const char* titel;
    int option;
    // Input labels in row order with the result label at the end, so the number of input rows is
    // the size less one. There can be at most seven inputs, because the result stands on row 8.
    std::vector<const char*> labels;
    // Row numbers counted from 1, not indices into labels. With the labels {D_RH, T_K, D_RS, D_RG}
    // the set is {1, 3, 8}: the result is the fourth label but stands on row 8.
    std::vector<int> symbolzeilen;
    // The raw text of the overlay control, where "h" shows as η and "D" as Δ. It is empty for a
    // group without overlays and is then not compared.
    const char* symbol;
};

// Options that lay out no rows of their own are absent: option 1 of the two faradaysche groups
// shows the base formula and option 4 of HESS the drawing. Both have their own tests below. When a
// label moves, its entry in symbolzeilen has to move with it: ETA is the fourth label for MASSE
// option 2, hence {4}, and the second for option 3, hence {2}.
const Beschriftung beschriftungen[] = {
    {STOFFMENGE, 2, {N_MOL, Z_E, F_K, I_A, T_S, ETA}, {8}, "h"},
    {STOFFMENGE, 3, {N_MOL, Z_E, F_K, ETA, T_S, I_A}, {4}, "h"},
    {STOFFMENGE, 4, {N_MOL, Z_E, F_K, ETA, I_A, T_S}, {4}, "h"},
    {STOFFMENGE, 5, {ETA, I_A, T_S, Z_E, F_K, N_MOL}, {1}, "h"},
    {STOFFMENGE, 6, {ETA, I_A, T_S, N_MOL, F_K, Z_E}, {1}, "h"},
    {MASSE, 2, {F_K, Z_E, M_KG, ETA, I_A, T_S, M_MOL}, {4}, "h"},
    {MASSE, 3, {M_MOL, ETA, I_A, T_S, F_K, Z_E, M_KG}, {2}, "h"},
    {MASSE, 4, {M_MOL, ETA, I_A, T_S, F_K, M_KG, Z_E}, {2}, "h"},
    {MASSE, 5, {F_K, Z_E, M_KG, M_MOL, I_A, T_S, ETA}, {8}, "h"},
    {MASSE, 6, {F_K, Z_E, M_KG, M_MOL, ETA, T_S, I_A}, {5}, "h"},
    {MASSE, 7, {F_K, Z_E, M_KG, M_MOL, ETA, I_A, T_S}, {5}, "h"},
    {NERNST, 1, {E_0, R_G, T_N, Z_I, F_N, OX, RED, E_R}, {}, ""},
    {NERNST, 2, {E_R, R_G, T_N, Z_I, F_N, OX, RED, E_0}, {}, ""},
    {NERNST, 3, {E_R, E_0, Z_I, F_N, R_G, OX, RED, T_N}, {}, ""},
    {NERNST, 4, {R_G, T_N, F_N, E_R, E_0, OX, RED, Z_I}, {}, ""},
    {NERNST, 5, {RED, E_R, E_0, Z_I, F_N, R_G, T_N, OX}, {}, ""},
    {NERNST, 6, {OX, E_R, E_0, Z_I, F_N, R_G, T_N, RED}, {}, ""},
    {REAKTIONSENTHALPIE, 1, {D_U, PV, D_RH}, {1, 8}, "D"},
    {REAKTIONSENTHALPIE, 2, {D_RH, PV, D_U}, {1, 8}, "D"},
    {REAKTIONSENTHALPIE, 3, {D_RH, D_U, PV}, {1, 2}, "D"},
    {FREIE_ENTHALPIE, 1, {D_RH, T_K, D_RS, D_RG}, {1, 3, 8}, "D"},
    {FREIE_ENTHALPIE, 2, {D_RG, T_K, D_RS, D_RH}, {1, 3, 8}, "D"},
    {GIBBS_HELMHOLTZ, 3, {D_RH, D_RG, D_RS, T_K}, {1, 2, 3}, "D"},
    {GIBBS_HELMHOLTZ, 4, {D_RH, D_RG, T_K, D_RS}, {1, 2, 8}, "D"},
    {STANDARDENTHALPIE, 1, {R_G, T_N, KC, D_RG0}, {8}, "D"},
    {STANDARDENTHALPIE, 2, {D_RG0, R_G, KC, T_N}, {1}, "D"},
    {STANDARDENTHALPIE, 3, {D_RG0, R_G, T_N, KC}, {1}, "D"},
    {HESS, 1, {D_RH2, D_RH3, D_RH1}, {1, 2, 8}, "D"},
    {HESS, 2, {D_RH1, D_RH3, D_RH2}, {1, 2, 8}, "D"},
    {HESS, 3, {D_RH1, D_RH2, D_RH3}, {1, 2, 8}, "D"},
};

TEST_F(ChemieEnergetik, EveryOptionLabelsItsRowsAndLaysItsOverlays) {
    for (const Beschriftung& b : beschriftungen) {
        Form1_Numarel& f = zeige(b.titel, b.option);
        // Takes off the result label: the six labels of STOFFMENGE option 2 give five input rows.
        const int zeilen = static_cast<int>(b.labels.size()) - 1;
        EXPECT_EQ(f.zeilenzahl, zeilen) << b.titel;
        // A further run, as typing gives, leaves every label and overlay as the first run set them.
        for (bool erneut : {false, true}) {
            if (erneut)
                rechne_neu();
            // Runs over all eight rows even for short groups, so that rows left over from a larger
            // group are noticed. For HESS with two inputs, rows 3 to 7 must be hidden.
            for (int k = 1; k <= 8; ++k) {
                SCOPED_TRACE(std::string(b.titel) + ", option " + std::to_string(b.option) + ", row " +
                             std::to_string(k) + (erneut ? ", run again" : ""));
                // Row 8 is the result and is shown whatever the number of inputs.
                const bool gezeigt = k <= zeilen || k == 8;
                EXPECT_EQ(box_von(f, k)->GetVisible(), gezeigt);
                if (!gezeigt)
                    continue;
                // Row k reads labels[k - 1], but row 8 has to take the last entry, since a group
                // with two inputs has only three labels.
                EXPECT_EQ(text(label_von(f, k)), k == 8 ? b.labels.back() : b.labels[k - 1]);
                const bool mit_symbol =
                    std::find(b.symbolzeilen.begin(), b.symbolzeilen.end(), k) != b.symbolzeilen.end();
                // Checked in both directions: a row not listed in symbolzeilen must have its
                // overlay hidden, or a letter from the previous option would stand on the wrong
                // quantity.
                EXPECT_EQ(overlay_von(f, k)->GetVisible(), mit_symbol);
                if (mit_symbol) {
                    EXPECT_EQ(text(overlay_von(f, k)), b.symbol);
                    // The letter has to begin where the label begins, because the blanks it covers
                    // are at the start of the label text.
                    EXPECT_EQ(overlay_von(f, k)->GetLeft(), label_von(f, k)->GetLeft());
                }
            }
        }
    }
}

TEST_F(ChemieEnergetik, ConstantsStandReadOnlyInTheirRowAndAreNeverCut) {
    struct Fall {
        const char* titel;
        int option;
        int zeile;
        // The exact text of the box, with decimal comma. The same Faraday constant reads "96485,3"
        // in the faradaysche groups and "96485,300000" in the Nernst group, so the number of
        // decimals is checked too.
        const char* text;
    };
    // The row follows from the label order in beschriftungen: for NERNST option 6 the F label is
    // fifth and the R label sixth. A reordered layout has to be changed in both tables.
    const Fall faelle[] = {
        {STOFFMENGE, 2, 3, "96485,3"},
        {STOFFMENGE, 4, 3, "96485,3"},
        {STOFFMENGE, 5, 5, "96485,3"},
        {STOFFMENGE, 6, 5, "96485,3"},
        {MASSE, 2, 1, "96485,3"},
        {MASSE, 3, 5, "96485,3"},
        {MASSE, 4, 5, "96485,3"},
        {MASSE, 7, 1, "96485,3"},
        {NERNST, 1, 2, "8,314510"},
        {NERNST, 1, 5, "96485,300000"},
        {NERNST, 3, 5, "8,314510"},
        {NERNST, 3, 4, "96485,300000"},
        {NERNST, 4, 1, "8,314510"},
        {NERNST, 4, 3, "96485,300000"},
        {NERNST, 6, 6, "8,314510"},
        {NERNST, 6, 5, "96485,300000"},
        {STANDARDENTHALPIE, 1, 1, "8,314510"},
        {STANDARDENTHALPIE, 3, 2, "8,314510"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.titel) + ", option " + std::to_string(fall.option) + ", row " +
                     std::to_string(fall.zeile));
        pruefe_festwert(zeige(fall.titel, fall.option), fall.zeile, fall.text);
    }
}

// Another option rebuilds the rows: the constant moves, and the box it leaves is an empty input.
TEST_F(ChemieEnergetik, TheConstantMovesWithTheOption) {
    // MASSE option 2 has the constant on row 1, option 3 has it on row 5 and the molar mass on row
    // 1. The reference f stays in use after the second zeige call.
    Form1_Numarel& f = zeige(MASSE, 2);
    EXPECT_TRUE(f.textb_parameter_1->GetReadOnly());
    zeige(MASSE, 3);
    EXPECT_FALSE(f.textb_parameter_1->GetReadOnly());
    EXPECT_EQ(text(f.textb_parameter_1), "");
    EXPECT_TRUE(f.textb_parameter_5->GetReadOnly());

    zeige(NERNST, 1);
    zeige(NERNST, 4);
    // Under option 1 these rows held R and F. Under option 4 the constants stand on rows 1 and 3,
    // and rows 2 and 5 take the inputs T and E°, which must neither be locked nor keep the old
    // number.
    for (int k : {2, 5}) {
        EXPECT_FALSE(box_von(f, k)->GetReadOnly()) << "row " << k;
        EXPECT_EQ(text(box_von(f, k)), "") << "row " << k;
    }
}

TEST_F(ChemieEnergetik, CaptionsOfEveryGroup) {
    struct Fall {
        const char* titel;
        // Captions in option order: entry 0 belongs to option 1. The blanks after "nach" in the
        // faradaysche groups leave room for the η overlay.
        std::vector<const char*> beschriftungen;
        int eta_option;  // the caption with the η overlay, 0 for none
    };
    const Fall faelle[] = {
        {STOFFMENGE, {"Grundformel", "nach    ", "nach l", "nach t", "nach n", "nach z"}, 2},
        {MASSE, {"Grundformel", "nach M", "nach m", "nach z", "nach    ", "nach I", "nach t"}, 5},
        {NERNST, {"nach E", "nach E°", "nach T", "nach z", "nach [Ox]", "nach [Red]"}, 0},
        {REAKTIONSENTHALPIE, {"nach RH", "nach U", "nach p*V"}, 0},
        {FREIE_ENTHALPIE, {"nach RG", "nach RH", "nach T", "nach RS"}, 0},
        {GIBBS_HELMHOLTZ, {"nach RG", "nach RH", "nach T", "nach RS"}, 0},
        {STANDARDENTHALPIE, {"nach RG°", "nach T", "nach kc"}, 0},
        {HESS, {"nach RH1", "nach RH2", "nach RH3", "Bild"}, 0},
    };
    for (const Fall& fall : faelle) {
        Form1_Numarel& f = zeige(fall.titel, 1);
        const int anzahl = static_cast<int>(fall.beschriftungen.size());
        // Goes through all fifteen option buttons, so that buttons beyond the group's captions are
        // proved hidden and not merely ignored.
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(std::string(fall.titel) + ", option " + std::to_string(k));
            EXPECT_EQ(optionsknopf_von(f, k)->GetVisible(), k <= anzahl);
            // Since k starts at 1, an eta_option of 0 never matches and every overlay must be
            // hidden.
            EXPECT_EQ(optionssymbol_von(f, k)->GetVisible(), k == fall.eta_option);
            if (k <= anzahl) {
                EXPECT_EQ(text(optionsknopf_von(f, k)), fall.beschriftungen[k - 1]);
            }
            if (k == fall.eta_option) {
                EXPECT_EQ(text(optionssymbol_von(f, k)), "h");
            }
        }
    }
}

TEST_F(ChemieEnergetik, TheFaradayGroupsOpenOnTheirBaseFormulaWithoutRows) {
    for (const char* titel : {STOFFMENGE, MASSE}) {
        SCOPED_TRACE(titel);
        Form1_Numarel& f = zeige(titel, 1);
        EXPECT_TRUE(f.label_parameter_1->GetVisible());
        // Label 1 carries this notice in place of a quantity, which is why it is visible while the
        // box of row 1 is not. The trailing blank belongs to the expected text.
        EXPECT_EQ(text(f.label_parameter_1), "Berechnung nur nach Umformung ! ");
        for (int k = 1; k <= 7; ++k) {
            EXPECT_FALSE(box_von(f, k)->GetVisible()) << "row " << k;
            EXPECT_FALSE(icon_von(f, k)->GetVisible()) << "row " << k;
        }
        EXPECT_FALSE(f.textb_ergebnis->GetVisible());
        EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
    }
}

TEST_F(ChemieEnergetik, HessDrawingHidesTheRowsUntilAnotherOption) {
    Form1_Numarel& f = zeige(HESS, 1);
    f.textb_parameter_1->SetText("-110,5");
    f.textb_parameter_2->SetText("-283");
    rechne_neu();
    // Option 1 adds the two partial enthalpies: -110,5 + (-283) = -393,5, shown with two decimals.
    EXPECT_EQ(text(f.textb_ergebnis), "-393,50");
    // Kept to show that switching to the drawing leaves the calculated value alone.
    const double vorher = f.ergebnis_wert;

    zeige(HESS, 4);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(box_von(f, k)->GetVisible()) << "row " << k;
        EXPECT_FALSE(label_von(f, k)->GetVisible()) << "row " << k;
        EXPECT_FALSE(icon_von(f, k)->GetVisible()) << "row " << k;
        EXPECT_FALSE(overlay_von(f, k)->GetVisible()) << "row " << k;
    }
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
    // The drawing only hides the controls: the row count stays at the two inputs of option 1, and
    // the result keeps its value. An exact comparison of the doubles is right here because nothing
    // may be recalculated.
    EXPECT_EQ(f.zeilenzahl, 2);
    EXPECT_EQ(f.ergebnis_wert, vorher);
    EXPECT_TRUE(f.optb_fumstellen_4->GetVisible());

    // Going back to a calculating option must show the rows again, and empty: the values typed
    // before the drawing are not brought back.
    zeige(HESS, 1);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_TRUE(box_von(f, k)->GetVisible()) << "row " << k;
        EXPECT_EQ(text(box_von(f, k)), "") << "row " << k;
    }
    EXPECT_EQ(text(f.label_parameter_1), D_RH2);
}

// An option outside the group's range (a damaged history entry) prepares rows and captions and
// calculates nothing.
TEST_F(ChemieEnergetik, AnOptionOutsideTheGroupRunsNoVariant) {
    struct Fall {
        const char* titel;
        int option;
        int zeilen;
    };
    // Each option is one past the group's last caption, for example 8 for the seven captions of
    // MASSE. The expected row counts are those of the group's regular options, so the layout is
    // still prepared.
    for (const Fall fall :
         {Fall{MASSE, 8, 6}, Fall{NERNST, 7, 7}, Fall{STANDARDENTHALPIE, 4, 3}, Fall{HESS, 5, 2}}) {
        SCOPED_TRACE(fall.titel);
        Form1_Numarel& f = zeige(fall.titel, fall.option);
        EXPECT_EQ(f.zeilenzahl, fall.zeilen);
        EXPECT_TRUE(f.bild_neu);  // no picture was shown
    }
}

}  // namespace
