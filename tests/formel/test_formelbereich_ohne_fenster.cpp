// Formula groups run on a formula area alone: its controls come from the window's dialog template on
// a plain form, what the form would supply is a stand-in, and no main window exists. Each case is a
// worked example of its formula, typed as the change handler sees a user's edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "formula_core/anbindung.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"
#include "platform/wform.h"
#include "platform/wpause.h"

namespace {

// A plain form made from the window's template, with the formula area's controls attached to their
// template items by id (the ids of the template; nothing of the main window's class).
class Formelflaeche {
  public:
    Formelflaeche() {
        form_.CreateFromTemplate(nullptr, "ID_Form1_Numarel");
        bereich.fenster = &form_;
        haenge_an(bereich.mediapl_1, 123);
        WTextBox** const boxen[] = {&bereich.textb_parameter_1, &bereich.textb_parameter_2,
                                    &bereich.textb_parameter_3, &bereich.textb_parameter_4,
                                    &bereich.textb_parameter_5, &bereich.textb_parameter_6,
                                    &bereich.textb_parameter_7, &bereich.textb_ergebnis};
        haenge_reihe_an(boxen, 127);
        haenge_an(bereich.label_formel_, 137);
        WLabel** const labels[] = {&bereich.label_parameter_1, &bereich.label_parameter_2,
                                   &bereich.label_parameter_3, &bereich.label_parameter_4,
                                   &bereich.label_parameter_5, &bereich.label_parameter_6,
                                   &bereich.label_parameter_7, &bereich.label_ergebnis_1};
        haenge_reihe_an(labels, 138);
        WPictureBox** const icons[] = {&bereich.pictb_parameter_1, &bereich.pictb_parameter_2,
                                       &bereich.pictb_parameter_3, &bereich.pictb_parameter_4,
                                       &bereich.pictb_parameter_7, &bereich.pictb_parameter_5,
                                       &bereich.pictb_parameter_6};
        haenge_reihe_an(icons, 146);
        haenge_an(bereich.label_parametereingabe, 153);
        haenge_an(bereich.label_ergebnis_2, 154);
        haenge_an(bereich.pictb_1, 155);
        haenge_an(bereich.label_formel_umstellen, 156);
        WLabel** const symbole[] = {
            &bereich.label_symbol_1, &bereich.label_symbol_2,        &bereich.label_symbol_3,
            &bereich.label_symbol_4, &bereich.label_symbol_5,        &bereich.label_symbol_6,
            &bereich.label_symbol_7, &bereich.label_symbol_ergebnis, &bereich.label_formelname};
        haenge_reihe_an(symbole, 157);
        haenge_an(bereich.cb_zurueck, 166);
        haenge_an(bereich.cb_vor, 167);
        for (int option = 1; option <= anzahl_optionen; ++option) {
            // The template holds options 6..15 first (ids 169..178), then 1..5 (179..183).
            const int id = option >= 6 ? 163 + option : 178 + option;
            haenge_an(*options_member(option), id);
            haenge_an(*optionssymbol_member(option), 195 + option);
        }
        haenge_an(bereich.frame_3, 194);
        haenge_an(bereich.frame_4, 195);
        haenge_an(bereich.cb_reset, 211);
        haenge_an(bereich.optb_vorzeichen_minus, 212);
        haenge_an(bereich.optb_vorzeichen_plus, 213);
        haenge_an(bereich.label_parameter_vorzeichen, 214);
        haenge_an(bereich.cb_drucken, 216);
    }

    Formelbereich bereich;

  private:
    template <class T>
    void haenge_an(T*& member, int id) {
        auto element = std::make_unique<T>();
        member = element.get();
        EXPECT_TRUE(member->Create(&form_, id)) << "template item " << id;
        elemente_.push_back(std::move(element));
    }
    template <class T, std::size_t N>
    void haenge_reihe_an(T** const (&members)[N], int erste_id) {
        for (std::size_t i = 0; i < N; ++i) haenge_an(*members[i], erste_id + static_cast<int>(i));
    }
    WOptionButton** options_member(int option) {
        WOptionButton** const alle[] = {
            &bereich.optb_fumstellen_1,  &bereich.optb_fumstellen_2,  &bereich.optb_fumstellen_3,
            &bereich.optb_fumstellen_4,  &bereich.optb_fumstellen_5,  &bereich.optb_fumstellen_6,
            &bereich.optb_fumstellen_7,  &bereich.optb_fumstellen_8,  &bereich.optb_fumstellen_9,
            &bereich.optb_fumstellen_10, &bereich.optb_fumstellen_11, &bereich.optb_fumstellen_12,
            &bereich.optb_fumstellen_13, &bereich.optb_fumstellen_14, &bereich.optb_fumstellen_15};
        return alle[option - 1];
    }
    WLabel** optionssymbol_member(int option) {
        WLabel** const alle[] = {
            &bereich.label_symbol_optionsbutton_1,  &bereich.label_symbol_optionsbutton_2,
            &bereich.label_symbol_optionsbutton_3,  &bereich.label_symbol_optionsbutton_4,
            &bereich.label_symbol_optionsbutton_5,  &bereich.label_symbol_optionsbutton_6,
            &bereich.label_symbol_optionsbutton_7,  &bereich.label_symbol_optionsbutton_8,
            &bereich.label_symbol_optionsbutton_9,  &bereich.label_symbol_optionsbutton_10,
            &bereich.label_symbol_optionsbutton_11, &bereich.label_symbol_optionsbutton_12,
            &bereich.label_symbol_optionsbutton_13, &bereich.label_symbol_optionsbutton_14,
            &bereich.label_symbol_optionsbutton_15};
        return alle[option - 1];
    }

    WForm form_;
    std::vector<std::unique_ptr<WWindow>> elemente_;
};

// What a form would supply: no pictures (the keys asked for are kept) and no sound.
class Anbindungsattrappe final : public Formelanbindung {
  public:
    WBitmap formelbild(int bildtyp, const WString& schluessel) override {
        bilder.push_back(std::to_string(bildtyp) + ":" + schluessel.qt().toStdString());
        return WBitmap();
    }
    Rechenvorgaben vorgaben() override { return {.sound_effekt = 0}; }

    std::vector<std::string> bilder;
};

// The routine, then each re-run it asks for, as the catalogue's driver runs them; the rows of the
// re-runs are kept.
void rechne(Formelbereich& f, Routine routine, std::vector<int>& neu_gerechnet) {
    routine(f);
    while (const int zeile = verlangte_neuberechnung(f)) {
        neu_gerechnet.push_back(zeile);
        routine(f);
    }
}

struct Fall {
    const char* was;
    const char* routine;
    int option;
    std::vector<std::string> eingaben;  // rows 1, 2, ... as typed
    const char* ergebnis;               // the result box
    const char* label_1;                // what row 1's label reads
    const char* bild;                   // the picture key asked for
    std::vector<int> neu_gerechnet;     // re-runs the routine asked for
};

class FormelbereichOhneFenster : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { WSetPausesOffForTests(true); }
};

TEST_F(FormelbereichOhneFenster, GruppenRechnenAufDerFlaecheAllein) {
    const Fall faelle[] = {
        {"weight force: 10 kg * 9,80665 m/s2",
         "formel_p_1",
         1,
         {"10"},
         "98,07",
         "m - Masse ( kg )",
         "1:p_1_1",
         {}},
        {"mass from weight: 98,0665 N / g",
         "formel_p_1",
         2,
         {"98,0665"},
         "10,00",
         "Fg - Gewichtskraft ( N )",
         "1:p_1_2",
         {}},
        {"interest: 1000 EUR at 5 % for 2 years",
         "formel_m_5",
         1,
         {"1000", "5", "2"},
         "100,00",
         "K - Kapital ( EUR )",
         "1:m_5_1",
         {}},
        {"rate: 100 EUR on 1000 EUR in 2 years",
         "formel_m_5",
         2,
         {"1000", "100", "2"},
         "5,00",
         "K - Kapital ( EUR )",
         "1:m_5_2",
         {}},
        {"ring width: radii 2 and 5", "formel_m_95", 1, {"2", "5"}, "3,00", nullptr, "1:m_95_1", {}},
        {"permutations of 5 elements: 5!",
         "formel_m_38",
         1,
         {"5"},
         "120,00",
         "n - Anzahl der Elemente",
         "1:m_32_1",
         {}},
        // Above 170 the routine empties the box and asks for the change handler once it is done.
        {"permutations of 171 elements: refused",
         "formel_m_38",
         1,
         {"171"},
         "",
         "n - Anzahl der Elemente",
         "1:m_32_1",
         {1}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        const Routine routine = finde_routine(c.routine);
        ASSERT_NE(routine, nullptr);
        Formelflaeche flaeche;
        Formelbereich& f = flaeche.bereich;
        Anbindungsattrappe attrappe;
        f.anbindung = &attrappe;
        lies_vorgaben(f);
        std::vector<int> neu_gerechnet;
        // The title choice, then the option click, as the lists and the option row set them up.
        f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
        f.aktuelle_option = 1;
        rechne(f, routine, neu_gerechnet);
        if (c.option != 1) {
            f.zeilen_neu = f.bild_neu = true;
            f.aktuelle_option = c.option;
            rechne(f, routine, neu_gerechnet);
        }
        for (std::size_t i = 0; i < c.eingaben.size(); ++i) {
            box_von(f, static_cast<int>(i) + 1)->SetText(WString(c.eingaben[i].c_str()));
            rechne(f, routine, neu_gerechnet);
        }
        EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), c.ergebnis);
        if (c.label_1) {
            EXPECT_EQ(label_von(f, 1)->GetText().qt().toStdString(), c.label_1);
        }
        ASSERT_FALSE(attrappe.bilder.empty());
        EXPECT_EQ(attrappe.bilder.back(), c.bild);
        EXPECT_EQ(neu_gerechnet, c.neu_gerechnet);
        EXPECT_EQ(f.sound_effekt, 0);
        EXPECT_EQ(f.neuberechnung_nach_zeile, 0);
        f.anbindung = nullptr;
    }
}

// An area that no form connected still runs: no picture, its settings as they stand.
TEST_F(FormelbereichOhneFenster, OhneAnbindungRechnetDieFlaecheMitIhrenEinstellungen) {
    Formelflaeche flaeche;
    Formelbereich& f = flaeche.bereich;
    const Routine routine = finde_routine("formel_p_1");
    ASSERT_NE(routine, nullptr);
    f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
    f.nachkomma_ergebnis = 3;
    lies_vorgaben(f);
    routine(f);
    f.textb_parameter_1->SetText("2,5");
    routine(f);
    EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), "24,517");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
