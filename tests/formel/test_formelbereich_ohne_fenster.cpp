// Formula groups run on a formula area alone: its controls come from the window's dialog template on
// a plain form, what the form would supply is a stand-in, and no main window exists. Each case is a
// worked example of its formula, typed as the change handler sees a user's edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "formula_core/anbindung.h"
#include "formula_core/formelbereich_anhaengen.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"
#include "platform/wform.h"
#include "platform/wpause.h"

namespace {

// A plain form made from the window's template, with the formula area's controls attached to their
// template items as the main form attaches its own (nothing of the main window's class).
class Formelflaeche {
  public:
    Formelflaeche() {
        form_.CreateFromTemplate(nullptr, "ID_Form1_Numarel");
        bereich.fenster = &form_;
        EXPECT_TRUE(haenge_formelbereich_an(bereich, form_));
    }
    ~Formelflaeche() { loese_formelbereich(bereich); }
    Formelflaeche(const Formelflaeche&) = delete;
    Formelflaeche& operator=(const Formelflaeche&) = delete;

    Formelbereich bereich;

  private:
    WForm form_;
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
    box_von(f, 1)->SetText("2,5");
    routine(f);
    EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), "24,517");
}

// The area's rows and options by number are the template items of those numbers, although the
// template holds them out of order (icon 7 between 4 and 5, options 6..15 before 1..5).
TEST_F(FormelbereichOhneFenster, ZeilenUndOptionenSindDieVorlagenelementeIhrerNummer) {
    Formelflaeche flaeche;
    Formelbereich& f = flaeche.bereich;
    auto element = [](const WWindow* w) {
        return w && w->HasWindow() ? w->GetName().qt().toStdString() : std::string("[not attached]");
    };
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        EXPECT_EQ(element(box_von(f, k)), "textb_parameter_" + n);
        EXPECT_EQ(element(label_von(f, k)), "label_parameter_" + n);
        EXPECT_EQ(element(overlay_von(f, k)), "label_symbol_" + n);
        EXPECT_EQ(element(icon_von(f, k)), "pictb_parameter_" + n);
    }
    EXPECT_EQ(element(box_von(f, ergebniszeile)), "textb_ergebnis");
    EXPECT_EQ(element(label_von(f, ergebniszeile)), "label_ergebnis_2");
    EXPECT_EQ(element(overlay_von(f, ergebniszeile)), "label_symbol_ergebnis");
    for (int k = 1; k <= anzahl_optionen; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(element(optionsknopf_von(f, k)), "optb_fumstellen_" + std::to_string(k));
        EXPECT_EQ(element(optionssymbol_von(f, k)), "label_symbol_optionsbutton_" + std::to_string(k));
    }
    EXPECT_EQ(icon_von(f, ergebniszeile), nullptr);
    EXPECT_EQ(box_von(f, 0), nullptr);
    EXPECT_EQ(optionsknopf_von(f, anzahl_optionen + 1), nullptr);
    // A control attaches only to an item of its own class, of a window made from a template.
    WLabel label;
    EXPECT_FALSE(label.Create(f.fenster, 127));
    WTextBox box;
    EXPECT_FALSE(box.Create(box_von(f, 1), 127));
    EXPECT_FALSE(box.Create(nullptr, 127));
}

// On a form of another template every control is still made, so no later step meets a null member,
// and the attaching reports the items that template lacks.
TEST_F(FormelbereichOhneFenster, AufEinerAnderenVorlageMeldetDasAnhaengenDieFehlendenElemente) {
    WForm form;
    ASSERT_TRUE(form.CreateFromTemplate(nullptr, "ID_FORM4_NMINFO"));
    Formelbereich f;
    EXPECT_FALSE(haenge_formelbereich_an(f, form));
    ASSERT_NE(box_von(f, 3), nullptr);
    EXPECT_FALSE(box_von(f, 3)->HasWindow());
    ASSERT_NE(f.cb_drucken, nullptr);
    loese_formelbereich(f);
    EXPECT_EQ(box_von(f, 3), nullptr);
    EXPECT_EQ(optionsknopf_von(f, 15), nullptr);
    EXPECT_EQ(f.cb_drucken, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
