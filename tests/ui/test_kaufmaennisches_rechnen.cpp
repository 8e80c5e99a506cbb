// The commercial arithmetic groups on the real controls: what a title choice shows, and the notes
// of the rule of three. Their results are checked through the case table
// (tests/cases/kaufmaennisches_rechnen.tsv).
#include <vector>

#include "tests/ui/formel_test.h"

namespace {

// The tests choose a group through waehle_gruppe, which hands back the main form, and then read
// its option buttons, labels, boxes and result. Each case closes the form before the next one
// begins. One test walks through the groups with their first option; the two others stay with the
// rule of three, switching between its base-formula view and a calculation, and comparing the row
// names of its solved options.
class KaufmaennischesRechnen : public FormelTest {};

constexpr const char* DREISATZ = "Kaufmännisches Rechnen - Dreisatz";
constexpr const char* DIREKT = "di - direkte Proportionalität";
constexpr const char* UMGEKEHRT = "um - umgekehrte Proportionalität";

TEST_F(KaufmaennischesRechnen, ATitleChoiceOffersItsOptionsAndLabelsTheFirst) {
    // What a group must show right after its title is chosen. The last of `labels` names the
    // result, the ones before it the input rows from row 1 on; an empty list turns the checks of
    // rows and result off.
    struct Fall {
        const char* routine;
        const char* titel;
        std::vector<const char*> beschriftungen;
        std::vector<const char*> labels;  // the input rows, then the result
    };
    const Fall faelle[] = {
        {"formel_m_1",
         "Kaufmännisches Rechnen - Währungsrechnen",
         {"nach K", "nach AW", "nach IW"},
         {"AW - Auslandswährung", "IW - Inlandswährung", "K - Kurs"}},
        {"formel_m_2",
         DREISATZ,
         {"Grundformel", "di nach a1", "di nach a2", "di nach b1", "di nach b2", "Grundformel", "um nach a1",
          "um nach a2", "um nach b1", "um nach b2"},
         {}},  // option 1 is a base-formula view
        {"formel_m_3",
         "Kaufmännisches Rechnen - Prozentrechnung",
         {"nach P", "nach p", "nach G"},
         {"G - Grundwert", "p - Prozentsatz ( % )", "P - Prozentwert"}},
        {"formel_m_4",
         "Kaufmännisches Rechnen - Grundwert (Zuschlag / Abschlag)",
         {"Zu nach `G", "Zu nach G", "Zu nach p", "Ab nach `G", "Ab nach G", "Ab nach p"},
         {"p - Prozentsatz ( % )", "G - Grundwert", "`G - Grundwert (vermehrt)"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.routine);
        Form1_Numarel& f = waehle_gruppe(fall.routine, fall.titel);
        const int optionen = static_cast<int>(fall.beschriftungen.size());
        // The loop runs past the group's own options, so that a button wrongly left visible is
        // noticed: with three options, buttons 4 to 15 must be hidden.
        for (int option = 1; option <= 15; ++option) {
            SCOPED_TRACE(option);
            EXPECT_EQ(optionsknopf_von(f, option)->GetVisible(), option <= optionen);
            if (option <= optionen) {
                EXPECT_EQ(text(optionsknopf_von(f, option)), fall.beschriftungen[option - 1]);
                EXPECT_FALSE(optionssymbol_von(f, option)->GetVisible());
            }
        }
        // Three labels mean two input rows and the result. The empty list of the rule of three
        // gives 0 - 1 = -1, so that both the loop and the result checks below are skipped.
        const int zeilen = static_cast<int>(fall.labels.size()) - 1;
        for (int zeile = 1; zeile <= zeilen; ++zeile) {
            SCOPED_TRACE(zeile);
            EXPECT_EQ(text(label_von(f, zeile)), fall.labels[zeile - 1]);
            EXPECT_TRUE(box_von(f, zeile)->GetVisible());
            EXPECT_EQ(text(box_von(f, zeile)), "");
            EXPECT_EQ(icon_nummer(f, zeile), icon_fehlt);
        }
        if (zeilen > 0) {
            EXPECT_EQ(text(f.label_ergebnis_2), fall.labels.back());
            // The row right after the last input must have no box; with two inputs that is row 3.
            EXPECT_FALSE(box_von(f, zeilen + 1)->GetVisible());
            EXPECT_EQ(text(f.textb_ergebnis), "");
        }
        schliesse_hauptform();
    }
}

// The kind of proportion stands alone in row 5 of a calculation, one free row below the inputs, and
// in row 3 of the base-formula view, one free row below its notice.
TEST_F(KaufmaennischesRechnen, RuleOfThreeNamesItsProportion) {
    // Two option numbers of the same kind of proportion, one for its base-formula view and one for
    // a calculation, with the note that both must show.
    struct Fall {
        int grundformel;
        int rechnung;
        const char* art;
    };
    // In the group's option list the direct kind takes options 1 to 5 and the inverse kind 6 to
    // 10, each beginning with its base formula; 2 and 7 are therefore the first calculations of
    // their kind.
    for (const Fall& fall : {Fall{1, 2, DIREKT}, Fall{6, 7, UMGEKEHRT}}) {
        SCOPED_TRACE(fall.art);
        Form1_Numarel& f = waehle_gruppe("formel_m_2", DREISATZ, fall.rechnung);
        for (int zeile = 1; zeile <= 7; ++zeile) {
            SCOPED_TRACE(zeile);
            EXPECT_EQ(box_von(f, zeile)->GetVisible(), zeile <= 3);
            // Row 5 has a label but no box, and row 4 has neither, which makes the gap between the
            // inputs and the note.
            EXPECT_EQ(label_von(f, zeile)->GetVisible(), zeile <= 3 || zeile == 5);
        }
        EXPECT_EQ(text(f.label_parameter_5), fall.art);
        // One set of inputs serves both kinds. Option 2 reads the rows as b1, b2, a2 and option 7
        // as b2, b1, a2, so a1 is row 1 / row 2 · row 3 either way: 4 / 5 · 2 = 1.6.
        f.textb_parameter_1->SetText("4");
        f.textb_parameter_2->SetText("5");
        f.textb_parameter_3->SetText("2");
        rechne_neu();
        EXPECT_EQ(text(f.textb_ergebnis), "1,60");  // 4 / 5 · 2
        EXPECT_TRUE(f.label_parameter_5->GetVisible());

        // To the base formula, as an option click renews rows and picture.
        f.aktuelle_option = fall.grundformel;
        // Assigning aktuelle_option runs no click handler, so the test has to set both flags
        // itself before rechne_neu.
        f.zeilen_neu = f.bild_neu = true;
        rechne_neu();
        for (int zeile = 1; zeile <= 7; ++zeile) {
            SCOPED_TRACE(zeile);
            EXPECT_FALSE(box_von(f, zeile)->GetVisible());
            // Being hidden is not enough here: a read-only state left on the box would still be
            // there once a later option shows the row again.
            EXPECT_FALSE(box_von(f, zeile)->GetReadOnly());
            EXPECT_FALSE(icon_von(f, zeile)->GetVisible());
            EXPECT_EQ(label_von(f, zeile)->GetVisible(), zeile == 1 || zeile == 3);
        }
        // The base-formula view calculates nothing, so the result's box and label must go as well.
        EXPECT_FALSE(f.textb_ergebnis->GetVisible());
        EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
        EXPECT_EQ(text(f.label_parameter_1), "Berechnung nur nach Umformung ! ");
        EXPECT_EQ(text(f.label_parameter_3), fall.art);

        // And back: the inputs come back empty, the note below them.
        f.aktuelle_option = fall.rechnung;
        f.zeilen_neu = f.bild_neu = true;
        rechne_neu();
        for (int zeile = 1; zeile <= 3; ++zeile) {
            EXPECT_TRUE(box_von(f, zeile)->GetVisible()) << zeile;
            // The 4, 5 and 2 typed before the detour must not come back, and neither may the 1,60
            // calculated from them, which is checked further down.
            EXPECT_EQ(text(box_von(f, zeile)), "") << zeile;
        }
        EXPECT_FALSE(f.label_parameter_4->GetVisible());
        EXPECT_TRUE(f.label_parameter_5->GetVisible());
        EXPECT_FALSE(f.textb_parameter_5->GetVisible());
        EXPECT_EQ(text(f.label_parameter_5), fall.art);
        EXPECT_EQ(text(f.textb_ergebnis), "");
        schliesse_hauptform();
    }
}

// The names of the rule of three stay with their quantity whichever one is sought.
TEST_F(KaufmaennischesRechnen, RuleOfThreeRowsFollowTheSoughtQuantity) {
    const char* a1 = "a1 - Menge (Wert bekannt)";
    const char* a2 = "a2 - Menge (Wert gesucht)";
    const char* b1 = "b1 - Wert der Menge a1";
    const char* b2 = "b2 - Wert der Menge a2";
    struct Fall {
        int option;
        const char* zeilen[4];  // rows 1 to 3, then the result
    };
    // Options 1 and 6 are absent because the base-formula views seek no quantity. In every case
    // the result is row 1 / row 2 · row 3, which is why the inverse options swap the first two
    // rows: for a1, option 2 has b1, b2, a2 and option 7 has b2, b1, a2.
    const Fall faelle[] = {
        {2, {b1, b2, a2, a1}}, {3, {b2, b1, a1, a2}}, {4, {a1, a2, b2, b1}}, {5, {a2, a1, b1, b2}},
        {7, {b2, b1, a2, a1}}, {8, {b1, b2, a1, a2}}, {9, {a2, a1, b2, b1}}, {10, {a1, a2, b1, b2}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.option);
        Form1_Numarel& f = waehle_gruppe("formel_m_2", DREISATZ, fall.option);
        for (int zeile = 1; zeile <= 3; ++zeile) EXPECT_EQ(text(label_von(f, zeile)), fall.zeilen[zeile - 1]);
        EXPECT_EQ(text(f.label_ergebnis_2), fall.zeilen[3]);
        schliesse_hauptform();
    }
}

}  // namespace
