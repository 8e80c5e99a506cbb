// The Mechanik force groups as the user sees them: which quantity stands on which row for every
// option, the constants in their read-only boxes, the Greek letters that move between a row, the
// result and a caption, and the base formula of the lever. (Results are in tests/cases.)
#include <QListWidget>

#include "tests/ui/fixture.h"

namespace {

class MechanikKraft : public FensterTest {
  protected:
    // Chooses a title of the Physik list by a double click on its entry, as the user does.
    void waehle_titel(Form1_Numarel& f, const char* titel) {
        klicke(f.cb_physik);
        auto* liste = qobject_cast<QListWidget*>(f.lb_physik->qt_widget());
        ASSERT_NE(liste, nullptr);
        const QList<QListWidgetItem*> treffer = liste->findItems(QString::fromUtf8(titel), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << titel;
        liste->scrollToItem(treffer.front());
        const QPoint mitte = liste->visualItemRect(treffer.front()).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    }
    static WLabel* label(Form1_Numarel& f, int zeile) {
        WLabel* const labels[] = {f.label_parameter_1, f.label_parameter_2, f.label_parameter_3,
                                  f.label_parameter_4, f.label_parameter_5, f.label_parameter_6,
                                  f.label_parameter_7, f.label_ergebnis_2};
        return labels[zeile - 1];
    }
    static WLabel* symbol(Form1_Numarel& f, int zeile) {
        WLabel* const symbole[] = {f.label_symbol_1, f.label_symbol_2,       f.label_symbol_3,
                                   f.label_symbol_4, f.label_symbol_5,       f.label_symbol_6,
                                   f.label_symbol_7, f.label_symbol_ergebnis};
        return symbole[zeile - 1];
    }
    static WTextBox* feld(Form1_Numarel& f, int zeile) {
        WTextBox* const felder[] = {f.textb_parameter_1, f.textb_parameter_2, f.textb_parameter_3,
                                    f.textb_parameter_4, f.textb_parameter_5, f.textb_parameter_6,
                                    f.textb_parameter_7};
        return felder[zeile - 1];
    }
};

constexpr const char* GEWICHTSKRAFT = "Mechanik - Kraft - Gewichtskraft";
constexpr const char* RADIALKRAFT_W = "Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)";
constexpr const char* AUFTRIEBSKRAFT = "Mechanik - Kraft - Auftriebskraft";
constexpr const char* GRAVITATIONSKRAFT = "Mechanik - Kraft - Gravitationskraft";
constexpr const char* GRAVITATIONSGESETZ = "Mechanik - Gravitation - Gravitationsgesetz";
constexpr const char* HEBEL = "Mechanik - Kraftumformung - Hebel";

// The labels of rows 1..N and of the result row (last) for one option. A Greek label holds the two
// blanks that its overlay letter covers.
struct Beschriftung {
    const char* titel;
    int option;
    std::vector<const char*> labels;
};

const char* const OMEGA = "   - Winkelgeschwindigkeit ( 1/ s )";
const char* const RHO = "   - Dichte ( kg/ m³ )";

const Beschriftung beschriftungen[] = {
    {GEWICHTSKRAFT, 1, {"m - Masse ( kg )", "g - Fallbeschleunigung ( m/ s²)", "Fg - Gewichtskraft ( N )"}},
    {GEWICHTSKRAFT, 2, {"Fg - Gewichtskraft ( N )", "g - Fallbeschleunigung ( m/ s²)", "m - Masse ( kg )"}},
    {"Mechanik - Kraft - Reibungskraft",
     1,
     {"µ - Reibungszahl", "Fn - Normalkraft ( N )", "Fr - Reibungskraft ( N )"}},
    {"Mechanik - Kraft - Reibungskraft",
     2,
     {"Fr - Reibungskraft ( N )", "µ - Reibungszahl", "Fn - Normalkraft ( N )"}},
    {"Mechanik - Kraft - Reibungskraft",
     3,
     {"Fr - Reibungskraft ( N )", "Fn - Normalkraft ( N )", "µ - Reibungszahl"}},
    {"Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)",
     1,
     {"m - Masse ( kg )", "v - Bahngeschwindigkeit ( m/ s )", "r - Kreisbahnradius ( m )",
      "Fr - Radialkraft ( N )"}},
    {"Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)",
     2,
     {"Fr - Radialkraft ( N )", "r - Kreisbahnradius ( m )", "v - Bahngeschwindigkeit ( m/ s )",
      "m - Masse ( kg )"}},
    {"Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)",
     3,
     {"Fr - Radialkraft ( N )", "r - Kreisbahnradius ( m )", "m - Masse ( kg )",
      "v - Bahngeschwindigkeit ( m/ s )"}},
    {"Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)",
     4,
     {"m - Masse ( kg )", "v - Bahngeschwindigkeit ( m/ s )", "Fr - Radialkraft ( N )",
      "r - Kreisbahnradius ( m )"}},
    {RADIALKRAFT_W, 1, {"m - Masse ( kg )", OMEGA, "r - Kreisbahnradius ( m )", "Fr - Radialkraft ( N )"}},
    {RADIALKRAFT_W, 2, {"Fr - Radialkraft ( N )", OMEGA, "r - Kreisbahnradius ( m )", "m - Masse ( kg )"}},
    {RADIALKRAFT_W, 3, {"Fr - Radialkraft ( N )", "m - Masse ( kg )", "r - Kreisbahnradius ( m )", OMEGA}},
    {RADIALKRAFT_W, 4, {"Fr - Radialkraft ( N )", OMEGA, "m - Masse ( kg )", "r - Kreisbahnradius ( m )"}},
    {"Mechanik - Kraft - Federspannkraft",
     1,
     {"D - Federkonstante ( N/ m )", "s - Dehnung der Feder ( m )", "Fs - Federspannkraft ( N )"}},
    {"Mechanik - Kraft - Federspannkraft",
     2,
     {"Fs - Federspannkraft ( N )", "s - Dehnung der Feder ( m )", "D - Federkonstante ( N/ m )"}},
    {"Mechanik - Kraft - Federspannkraft",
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
    {"Mechanik - Drehmoment", 1, {"r - Hebelarm ( m )", "F - Kraft ( N )", "M - Drehmoment ( Nm )"}},
    {"Mechanik - Drehmoment", 2, {"M - Drehmoment ( Nm )", "F - Kraft ( N )", "r - Hebelarm ( m )"}},
    {"Mechanik - Drehmoment", 3, {"M - Drehmoment ( Nm )", "r - Hebelarm ( m )", "F - Kraft ( N )"}},
    {"Mechanik - Kraftumformung - Flaschenzug",
     1,
     {"G - Gewichtskraft ( N )", "n - Anzahl der tragenden Seile", "F - Zugkraft ( N )"}},
    {"Mechanik - Kraftumformung - Flaschenzug",
     2,
     {"F - Zugkraft ( N )", "n - Anzahl der tragenden Seile", "G - Gewichtskraft ( N )"}},
    {"Mechanik - Kraftumformung - Flaschenzug",
     3,
     {"F - Zugkraft ( N )", "G - Gewichtskraft ( N )", "n - Anzahl der tragenden Seile"}},
    {HEBEL,
     2,
     {"F2 - Kraft 2 ( N )", "l2 - Hebelarm 2 ( m )", "l1 - Hebelarm 1 ( m )", "F1 - Kraft 1 ( N )"}},
    {HEBEL,
     3,
     {"F2 - Kraft 2 ( N )", "l2 - Hebelarm 2 ( m )", "F1 - Kraft 1 ( N )", "l1 - Hebelarm 1 ( m )"}},
};

TEST_F(MechanikKraft, EveryOptionLabelsItsRowsAndShowsOnlyThem) {
    Form1_Numarel& f = hauptform();
    for (const Beschriftung& b : beschriftungen) {
        waehle_titel(f, b.titel);
        if (b.option != 1)
            klicke(f.optionsknopf(b.option));
        const int zeilen = static_cast<int>(b.labels.size()) - 1;
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE(std::string(b.titel) + ", option " + std::to_string(b.option) + ", row " +
                         std::to_string(k));
            EXPECT_EQ(feld(f, k)->GetVisible(), k <= zeilen);
            if (k <= zeilen) {
                EXPECT_EQ(label(f, k)->GetText(), b.labels[k - 1]);
            }
        }
        EXPECT_EQ(label(f, 8)->GetText(), b.labels.back()) << b.titel << ", option " << b.option;
    }
}

TEST_F(MechanikKraft, ConstantsStandReadOnlyInTheirRowAndAreNeverCut) {
    struct Fall {
        const char* titel;
        int option;
        int zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {GEWICHTSKRAFT, 1, 2, "9,806650"},          {GEWICHTSKRAFT, 2, 2, "9,806650"},
        {AUFTRIEBSKRAFT, 1, 3, "9,806650"},         {AUFTRIEBSKRAFT, 3, 3, "9,806650"},
        {GRAVITATIONSKRAFT, 1, 1, "6,672590e-011"}, {GRAVITATIONSKRAFT, 2, 3, "6,672590e-011"},
        {GRAVITATIONSKRAFT, 3, 3, "6,672590e-011"}, {GRAVITATIONSGESETZ, 4, 1, "6,672590e-011"},
    };
    Form1_Numarel& f = hauptform();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.titel) + ", option " + std::to_string(fall.option));
        waehle_titel(f, fall.titel);
        if (fall.option != 1)
            klicke(f.optionsknopf(fall.option));
        // Typing into another row runs the row check, which cuts editable boxes only.
        tippe(feld(f, fall.zeile == 1 ? 2 : 1), "1");
        EXPECT_EQ(feld(f, fall.zeile)->GetText(), fall.text);
        EXPECT_TRUE(feld(f, fall.zeile)->GetReadOnly());
    }
}

TEST_F(MechanikKraft, OmegaMovesFromRowTwoToTheResultAndStandsOnCaptionThree) {
    Form1_Numarel& f = hauptform();
    waehle_titel(f, RADIALKRAFT_W);
    EXPECT_TRUE(f.label_symbol_2->GetVisible());
    EXPECT_EQ(f.label_symbol_2->GetText(), "w");
    EXPECT_EQ(f.label_symbol_2->GetLeft(), f.label_parameter_2->GetLeft());
    EXPECT_EQ(f.label_symbol_2->GetTop(), f.label_parameter_2->GetTop());
    EXPECT_FALSE(f.label_symbol_ergebnis->GetVisible());
    // Typing runs the formula again; the overlay stays where the first run put it.
    tippe(f.textb_parameter_1, "2");
    EXPECT_TRUE(f.label_symbol_2->GetVisible());
    EXPECT_EQ(f.label_parameter_2->GetText(), OMEGA);

    klicke(f.optb_fumstellen_3);
    EXPECT_FALSE(f.label_symbol_2->GetVisible());
    EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
    EXPECT_EQ(f.label_symbol_ergebnis->GetText(), "w");

    EXPECT_EQ(f.optb_fumstellen_3->GetText(), "nach    ");
    EXPECT_TRUE(f.label_symbol_optionsbutton_3->GetVisible());
    EXPECT_EQ(f.label_symbol_optionsbutton_3->GetText(), "w");
    for (WLabel* ohne :
         {f.label_symbol_optionsbutton_1, f.label_symbol_optionsbutton_2, f.label_symbol_optionsbutton_4})
        EXPECT_FALSE(ohne->GetVisible());
}

TEST_F(MechanikKraft, RhoFollowsTheDensityToEachOfItsPlaces) {
    struct Fall {
        int option;
        int zeile;  // where ρ stands; 8 is the result row
    };
    Form1_Numarel& f = hauptform();
    waehle_titel(f, AUFTRIEBSKRAFT);
    for (const Fall fall : {Fall{1, 1}, Fall{3, 2}, Fall{2, 8}, Fall{1, 1}}) {
        SCOPED_TRACE("option " + std::to_string(fall.option));
        klicke(f.optionsknopf(fall.option));
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(symbol(f, k)->GetVisible(), k == fall.zeile) << "row " << k;
        EXPECT_EQ(symbol(f, fall.zeile)->GetText(), "r");
        EXPECT_EQ(label(f, fall.zeile)->GetText(), RHO);
        EXPECT_EQ(f.optb_fumstellen_2->GetText(), "nach    ");
        EXPECT_TRUE(f.label_symbol_optionsbutton_2->GetVisible());
    }
}

TEST_F(MechanikKraft, TheLeverOpensOnItsBaseFormulaWithoutRows) {
    Form1_Numarel& f = hauptform();
    waehle_titel(f, HEBEL);
    EXPECT_EQ(f.optb_fumstellen_1->GetText(), "Grundformel");
    EXPECT_EQ(f.optb_fumstellen_2->GetText(), "nach F1");
    EXPECT_EQ(f.optb_fumstellen_3->GetText(), "nach l1");
    EXPECT_TRUE(f.label_parameter_1->GetVisible());
    EXPECT_EQ(f.label_parameter_1->GetText(), "Berechnung nur nach Umformung ! ");
    for (int k = 1; k <= 7; ++k) EXPECT_FALSE(feld(f, k)->GetVisible()) << "row " << k;
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());

    // The first rearrangement brings the three rows back.
    klicke(f.optb_fumstellen_2);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(feld(f, k)->GetVisible(), k <= 3) << "row " << k;
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
}

TEST_F(MechanikKraft, CaptionsOfEveryGroup) {
    struct Fall {
        const char* titel;
        std::vector<const char*> beschriftungen;
    };
    const Fall faelle[] = {
        {GEWICHTSKRAFT, {"nach Fg", "nach m"}},
        {"Mechanik - Kraft - Reibungskraft", {"nach Fr", "nach Fn", "nach µ"}},
        {"Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)", {"nach Fr", "nach m", "nach v", "nach r"}},
        {RADIALKRAFT_W, {"nach Fr", "nach m", "nach    ", "nach r"}},
        {"Mechanik - Kraft - Federspannkraft", {"nach Fs", "nach D", "nach s"}},
        {AUFTRIEBSKRAFT, {"nach Fa", "nach    ", "nach V"}},
        {GRAVITATIONSKRAFT, {"nach F", "nach m1", "nach m2", "nach r"}},
        {GRAVITATIONSGESETZ, {"nach F", "nach m1", "nach m2", "nach r"}},
        {"Mechanik - Drehmoment", {"nach M", "nach r", "nach F"}},
        {"Mechanik - Kraftumformung - Flaschenzug", {"nach F", "nach G", "nach n"}},
    };
    Form1_Numarel& f = hauptform();
    for (const Fall& fall : faelle) {
        waehle_titel(f, fall.titel);
        const int anzahl = static_cast<int>(fall.beschriftungen.size());
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(std::string(fall.titel) + ", option " + std::to_string(k));
            EXPECT_EQ(f.optionsknopf(k)->GetVisible(), k <= anzahl);
            if (k <= anzahl) {
                EXPECT_EQ(f.optionsknopf(k)->GetText(), fall.beschriftungen[k - 1]);
            }
        }
    }
}

}  // namespace
