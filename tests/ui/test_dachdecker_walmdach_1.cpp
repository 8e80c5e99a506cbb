// The roof groups of the hip roof with an oblique eaves line: every option labels its rows and solves
// one roof back to its own measures; the angle groups name their conversion in row 3; "Bild" shows
// the drawing with all rows hidden.
#include <map>
#include <vector>

#include "tests/ui/formel_test.h"

namespace {

class DachdeckerWalmdach1 : public FormelTest {};

struct Masz {
    const char* label;    // name and unit as the row shows them
    const char* wert;     // typed into a row
    const char* anzeige;  // shown as a result with two decimals
};

// One roof, worked by hand: plan a right trapezoid with B 6, Z 8 (so Y = 10), T2 21 (so T1 13),
// one pitch on every face with H 4 (so S1 = S2 = √(3² + 4²) = 5); ridge F = 21 − (6 + 10 + 8)/2 = 9;
// the hip feet on Y lie (Y + Z)/2 = 9 and (Y − Z)/2 = 1 from the corners, so G1 = √(9² + 5²) = √106,
// G2 = √(1² + 5²) = √26, and G3 = √(3² + 5²) = √34; E1 = arctan(5/9), E2 = arctan(5/1).
const std::map<std::string, Masz> dach = {
    {"B", {"B - Dachbreite ( m )", "6", "6,00"}},
    {"Y", {"Y - schräge Trauflänge ( m )", "10", "10,00"}},
    {"Z", {"Z - Differenz Dachlänge ( m )", "8", "8,00"}},
    {"T1", {"T1 - kurze Dachlänge ( m )", "13", "13,00"}},
    {"T2", {"T2 - lange Dachlänge ( m )", "21", "21,00"}},
    {"F", {"F - Firstlänge ( m )", "9", "9,00"}},
    {"H", {"H - Dachhöhe ( m )", "4", "4,00"}},
    {"S1", {"S1 - Sparrenlänge ( m )", "5", "5,00"}},
    {"S2", {"S2 - Sparrenlänge Giebelseite ( m )", "5", "5,00"}},
    {"G1", {"G1 - lange Gradlänge ( m )", "10,2956301409870", "10,30"}},
    {"G2", {"G2 - kurze Gradlänge ( m )", "5,0990195135928", "5,10"}},
    {"G3", {"G3 - gleiche Gradlänge ( m )", "5,8309518948453", "5,83"}},
    {"E1", {"E1 - Winkel ( ° Grad )", "29,054604099077", "29,05"}},
    {"E2", {"E2 - Winkel ( ° Grad )", "78,690067525980", "78,69"}},
};

struct Variante {
    const char* routine;
    int option;
    std::vector<std::string> zeilen;
    std::string ergebnis;
};

const Variante varianten[] = {
    {"formel_e_1", 1, {"B", "Z"}, "Y"},
    {"formel_e_1", 2, {"Y", "Z"}, "B"},
    {"formel_e_1", 3, {"Y", "B"}, "Z"},
    {"formel_e_2", 1, {"Y", "Z", "S1"}, "G1"},
    {"formel_e_2", 2, {"G1", "Y", "Z"}, "S1"},
    {"formel_e_2", 3, {"G1", "S1", "Z"}, "Y"},
    {"formel_e_2", 4, {"G1", "S1", "Y"}, "Z"},
    {"formel_e_3", 1, {"Y", "Z", "S1"}, "G2"},
    {"formel_e_3", 2, {"G2", "Y", "Z"}, "S1"},
    {"formel_e_3", 3, {"G2", "S1", "Z"}, "Y"},
    {"formel_e_3", 4, {"G2", "S1", "Y"}, "Z"},
    {"formel_e_4", 1, {"B", "S1"}, "G3"},
    {"formel_e_4", 2, {"G3", "S1"}, "B"},
    {"formel_e_4", 3, {"G3", "B"}, "S1"},
    {"formel_e_5", 1, {"T2", "B", "Y", "Z"}, "F"},
    {"formel_e_5", 2, {"F", "B", "Y", "Z"}, "T2"},
    {"formel_e_5", 3, {"T2", "F", "Y", "Z"}, "B"},
    {"formel_e_5", 4, {"T2", "F", "B", "Z"}, "Y"},
    {"formel_e_5", 5, {"T2", "F", "Y", "B"}, "Z"},
    {"formel_e_6", 1, {"T2", "Z"}, "T1"},
    {"formel_e_6", 2, {"T1", "Z"}, "T2"},
    {"formel_e_6", 3, {"T2", "T1"}, "Z"},
    {"formel_e_7", 1, {"S1", "G1"}, "E1"},
    {"formel_e_7", 2, {"G1", "E1"}, "S1"},
    {"formel_e_7", 3, {"S1", "E1"}, "G1"},
    {"formel_e_8", 1, {"S1", "G2"}, "E2"},
    {"formel_e_8", 2, {"G2", "E2"}, "S1"},
    {"formel_e_8", 3, {"S1", "E2"}, "G2"},
    {"formel_e_9", 1, {"G3", "B"}, "S2"},
    {"formel_e_9", 2, {"S2", "B"}, "G3"},
    {"formel_e_9", 3, {"G3", "S2"}, "B"},
    {"formel_e_10", 1, {"S2", "B"}, "H"},
    {"formel_e_10", 2, {"H", "B"}, "S2"},
    {"formel_e_10", 3, {"S2", "H"}, "B"},
};

TEST_F(DachdeckerWalmdach1, EveryOptionLabelsItsRowsAndSolvesTheRoofBack) {
    for (const Variante& v : varianten) {
        SCOPED_TRACE(testing::Message() << v.routine << " option " << v.option);
        Form1_Numarel& f = waehle_gruppe(v.routine, "", v.option);
        const int zeilen = static_cast<int>(v.zeilen.size());
        EXPECT_EQ(f.zeilenzahl, zeilen);
        for (int zeile = 1; zeile <= 7; ++zeile) {
            EXPECT_EQ(box_von(f, zeile)->GetVisible(), zeile <= zeilen) << zeile;
            if (zeile <= zeilen) {
                const Masz& m = dach.at(v.zeilen[zeile - 1]);
                EXPECT_EQ(text(label_von(f, zeile)), m.label) << zeile;
                box_von(f, zeile)->SetText(m.wert);
            }
        }
        EXPECT_EQ(text(f.label_ergebnis_2), dach.at(v.ergebnis).label);
        rechne_neu();
        EXPECT_EQ(text(f.textb_ergebnis), dach.at(v.ergebnis).anzeige);
    }
}

struct Gruppe {
    const char* routine;
    int zeilen;
    std::vector<std::string> beschriftungen;  // "Bild" last
};

const Gruppe gruppen[] = {
    {"formel_e_1", 2, {"nach Y", "nach B", "nach Z", "Bild"}},
    {"formel_e_2", 3, {"nach G1", "nach S1", "nach Y", "nach Z", "Bild"}},
    {"formel_e_3", 3, {"nach G2", "nach S1", "nach Y", "nach Z", "Bild"}},
    {"formel_e_4", 2, {"nach G3", "nach B", "nach S1", "Bild"}},
    {"formel_e_5", 4, {"nach F", "nach T2", "nach B", "nach Y", "nach Z", "Bild"}},
    {"formel_e_6", 2, {"nach T1", "nach T2", "nach Z", "Bild"}},
    {"formel_e_7", 2, {"nach E1", "nach S1", "nach G1", "Bild"}},
    {"formel_e_8", 2, {"nach E2", "nach S1", "nach G2", "Bild"}},
    {"formel_e_9", 2, {"nach S2", "nach G3", "nach B", "Bild"}},
    {"formel_e_10", 2, {"nach H", "nach S2", "nach B", "Bild"}},
};

TEST_F(DachdeckerWalmdach1, BildKeepsTheOptionRowAndHidesEveryRow) {
    for (const Gruppe& g : gruppen) {
        SCOPED_TRACE(g.routine);
        const int anzahl = static_cast<int>(g.beschriftungen.size());
        hauptform().ergebnis_wert = 7.5;
        Form1_Numarel& f = waehle_gruppe(g.routine, "", anzahl);
        for (int option = 1; option <= 15; ++option) {
            EXPECT_EQ(optionsknopf_von(f, option)->GetVisible(), option <= anzahl) << option;
            if (option <= anzahl) {
                EXPECT_EQ(text(optionsknopf_von(f, option)), g.beschriftungen[option - 1]);
            }
        }
        for (int zeile = 1; zeile <= 8; ++zeile) {
            EXPECT_FALSE(label_von(f, zeile)->GetVisible()) << zeile;
            EXPECT_FALSE(box_von(f, zeile)->GetVisible()) << zeile;
        }
        EXPECT_EQ(f.zeilenzahl, g.zeilen);
        EXPECT_EQ(f.ergebnis_wert, 7.5);  // nothing calculated
    }
}

TEST_F(DachdeckerWalmdach1, AngleGroupsNameTheConversionInRowThree) {
    const std::string bogen_in_grad = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
    const std::string grad_in_bogen = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
    for (const char* routine : {"formel_e_7", "formel_e_8"}) {
        for (int option = 1; option <= 3; ++option) {
            SCOPED_TRACE(testing::Message() << routine << " option " << option);
            Form1_Numarel& f = waehle_gruppe(routine, "", option);
            EXPECT_TRUE(f.label_parameter_3->GetVisible());  // also while the rows are empty
            EXPECT_EQ(text(f.label_parameter_3), option == 1 ? bogen_in_grad : grad_in_bogen);
            EXPECT_FALSE(f.textb_parameter_3->GetVisible());
            EXPECT_FALSE(f.pictb_parameter_3->GetVisible());
        }
        EXPECT_FALSE(waehle_gruppe(routine, "", 4).label_parameter_3->GetVisible());  // Bild
        waehle_gruppe(routine, "", 1);
        EXPECT_FALSE(waehle_gruppe("formel_e_1", "", 1).label_parameter_3->GetVisible());
    }
}

// Where no angle has the sine S1 / G, the angle is undefined ("nan"), not a false 0.
TEST_F(DachdeckerWalmdach1, AnglesOfImpossibleHipsAreUndefined) {
    struct Fall {
        const char* routine;
        const char* sparren;
        const char* grat;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"formel_e_7", "12", "10", "nan"},  // rafter longer than the hip
        {"formel_e_7", "3", "0", "nan"},    // no hip
        {"formel_e_7", "0", "0", "nan"},
        {"formel_e_7", "4", "4", "90,00"},  // rafter as long as the hip: upright
        {"formel_e_8", "-5", "10", "-30,00"},
        {"formel_e_8", "10,5", "10", "nan"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.routine << " " << fall.sparren << " " << fall.grat);
        Form1_Numarel& f = waehle_gruppe(fall.routine, "", 1);
        f.textb_parameter_1->SetText(fall.sparren);
        f.textb_parameter_2->SetText(fall.grat);
        rechne_neu();
        EXPECT_EQ(text(f.textb_ergebnis), fall.ergebnis);
    }
}

}  // namespace
