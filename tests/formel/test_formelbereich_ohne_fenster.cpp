// Formula groups run on a formula area alone: its controls come from the window's dialog template on
// a plain form, what the form would supply is a stand-in, and no main window exists. Each case is a
// worked example of its formula, typed as the change handler sees a user's edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formula_core/anbindung.h"
#include "formula_core/formelbereich_anhaengen.h"
#include "formula_core/formellauf.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"
#include "platform/wform.h"
#include "platform/wpause.h"
#include "resources/programm_symbole.h"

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
    Rechenvorgaben vorgaben(Vorgabenblick) override { return {.sound_effekt = 0}; }

    std::vector<std::string> bilder;
};

// A user's edit: the text put into row `zeile`, then the change that follows it.
struct Eingabe {
    int zeile;
    const char* text;
};

struct Fall {
    const char* was;
    const char* routine;
    int option;
    std::vector<Eingabe> eingaben;  // in the order typed
    const char* ergebnis;           // the result box
    const char* label_1;            // what row 1's label reads
    const char* bild;               // the picture key asked for
    int neuberechnungen;            // re-runs the routine asked for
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
         {{1, "10"}},
         "98,07",
         "m - Masse ( kg )",
         "1:p_1_1",
         0},
        {"mass from weight: 98,0665 N / g",
         "formel_p_1",
         2,
         {{1, "98,0665"}},
         "10,00",
         "Fg - Gewichtskraft ( N )",
         "1:p_1_2",
         0},
        {"interest: 1000 EUR at 5 % for 2 years",
         "formel_m_5",
         1,
         {{1, "1000"}, {2, "5"}, {3, "2"}},
         "100,00",
         "K - Kapital ( EUR )",
         "1:m_5_1",
         0},
        {"rate: 100 EUR on 1000 EUR in 2 years",
         "formel_m_5",
         2,
         {{1, "1000"}, {2, "100"}, {3, "2"}},
         "5,00",
         "K - Kapital ( EUR )",
         "1:m_5_2",
         0},
        {"ring width: radii 2 and 5", "formel_m_95", 1, {{1, "2"}, {2, "5"}}, "3,00", nullptr, "1:m_95_1", 0},
        {"permutations of 5 elements: 5!",
         "formel_m_38",
         1,
         {{1, "5"}},
         "120,00",
         "n - Anzahl der Elemente",
         "1:m_32_1",
         0},
        // Above 170 the routine empties the box and asks for the change handler once it is done.
        {"permutations of 171 elements: refused",
         "formel_m_38",
         1,
         {{1, "171"}},
         "",
         "n - Anzahl der Elemente",
         "1:m_32_1",
         1},
        // The change checks the rows before the routine reads them: it reads 2,34 (22,9476), not
        // 2,345 (22,9966).
        {"weight force: typed decimals cut before the routine reads them",
         "formel_p_1",
         1,
         {{1, "2,345"}},
         "22,95",
         "m - Masse ( kg )",
         "1:p_1_1",
         0},
        // A row emptied after a result: the routine shows nothing for a missing row, and the
        // change's end empties the result box.
        {"interest: a row emptied again takes the result away",
         "formel_m_5",
         1,
         {{1, "1000"}, {2, "5"}, {3, "2"}, {2, ""}},
         "",
         "K - Kapital ( EUR )",
         "1:m_5_1",
         0},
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
        // Each action runs the group through the machinery's one run, which counts as one run of
        // the routine here; what is left over are the re-runs it asked for.
        int laeufe = 0;
        int aktionen = 0;
        const auto fuehre_aus = [&](const std::function<void(Formellauf&)>& aktion) {
            Formellauf lauf(f, [&](Formelbereich& b) {
                ++laeufe;
                routine(b);
            });
            aktion(lauf);
            ++aktionen;
        };
        // The title choice, then the option click, as the lists and the option row set them up.
        f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
        f.aktuelle_option = 1;
        fuehre_aus([](Formellauf& lauf) { lauf.rechne(); });
        if (c.option != 1) {
            f.zeilen_neu = f.bild_neu = true;
            f.aktuelle_option = c.option;
            fuehre_aus([](Formellauf& lauf) { lauf.rechne(); });
        }
        for (const Eingabe& e : c.eingaben) {
            box_von(f, e.zeile)->SetText(WString(e.text));
            fuehre_aus([&](Formellauf& lauf) { lauf.aendere(e.zeile); });
        }
        EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), c.ergebnis);
        if (c.label_1) {
            EXPECT_EQ(label_von(f, 1)->GetText().qt().toStdString(), c.label_1);
        }
        ASSERT_FALSE(attrappe.bilder.empty());
        EXPECT_EQ(attrappe.bilder.back(), c.bild);
        EXPECT_EQ(laeufe - aktionen, c.neuberechnungen);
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
    Formellauf lauf(f, routine);
    lauf.rechne();
    box_von(f, 1)->SetText("2,5");
    lauf.aendere(1);
    EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), "24,517");
}

// A fixed value shows the text of the value set now, whatever the same row or another showed
// before: each step below is one routine's constant after another's, on one area. Zero and minus
// zero show apart.
TEST_F(FormelbereichOhneFenster, EinFestwertZeigtDenWertDenErJetztBekommt) {
    Formelflaeche flaeche;
    Formelbereich& f = flaeche.bereich;
    const struct {
        int zeile;
        double wert;
        const char* text;
    } schritte[] = {
        {2, 9.80665, "9,806650"},    {2, 9.80665, "9,806650"}, {2, 6.67259e-11, "6,672590e-011"},
        {3, 9.80665, "9,806650"},    {2, 9.80665, "9,806650"}, {2, 0.0, "0,000000e+000"},
        {2, -0.0, "-0,000000e+000"}, {2, std::nan(""), "nan"}, {2, -1.5, "-1,500000"},
        {3, 0.5, "0,500000"},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.text);
        setze_festwert(f, s.zeile, s.wert);
        EXPECT_EQ(box_von(f, s.zeile)->GetText().qt().toStdString(), s.text);
        EXPECT_TRUE(box_von(f, s.zeile)->GetReadOnly());
    }
    // Outside the parameter rows nothing is set, the result box least of all.
    f.textb_ergebnis->SetText("1,00");
    for (int zeile : {0, ergebniszeile, ergebniszeile + 1}) setze_festwert(f, zeile, 2.0);
    EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), "1,00");
}

// A box's change checks the rows before its routine and the routine's closing step checks them
// again: what the routine changed in between (a text, a row shown, a lock, an icon) is what the
// closing check finds, and where it changed nothing the closing check finds what the first found.
// Rows 1 to 3 are in use, each given unless the case says otherwise; the result is 2.
TEST_F(FormelbereichOhneFenster, TheClosingCheckFindsWhatTheRoutineChangedInTheRows) {
    const struct {
        const char* was;
        std::function<void(Formelbereich&)> vorher;  // before the change
        std::function<void(Formelbereich&)> routine;
        const char* ergebnis;
        int icon_2;  // row 2's icon after the change
    } faelle[] = {
        {"nothing changed", [](Formelbereich&) {}, [](Formelbereich&) {}, "2,00", icon_gegeben},
        {"a fixed value fills the empty row", [](Formelbereich& f) { setze_text(f, 2, ""); },
         [](Formelbereich& f) { setze_festwert(f, 2, 5.0); }, "", icon_gegeben},
        {"the routine empties a row", [](Formelbereich&) {}, [](Formelbereich& f) { setze_text(f, 2, ""); },
         "", icon_fehlt},
        {"the routine shows an empty row it hid",
         [](Formelbereich& f) {
             setze_text(f, 2, "");
             zeige_zeile(f, 2, false);
         },
         [](Formelbereich& f) { zeige_zeile(f, 2, true); }, "", icon_fehlt},
        {"the routine unlocks an empty row",
         [](Formelbereich& f) {
             setze_text(f, 2, "");
             box_von(f, 2)->SetReadOnly(true);
         },
         [](Formelbereich& f) { box_von(f, 2)->SetReadOnly(false); }, "", icon_fehlt},
        {"the routine blanks an icon", [](Formelbereich&) {},
         [](Formelbereich& f) { zeige_icon(f, 2, icon_leer); }, "2,00", icon_gegeben},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Formelflaeche flaeche;
        Formelbereich& f = flaeche.bereich;
        lies_vorgaben(f);
        richte_eingabezeilen_ein(f, 3);
        for (int zeile = 1; zeile <= 3; ++zeile) setze_text(f, zeile, "1");
        fall.vorher(f);
        Formellauf lauf(f, [&](Formelbereich& b) {
            fall.routine(b);
            schliesse_berechnung_ab(b, 2.0);
        });
        lauf.aendere(1);
        EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), fall.ergebnis);
        EXPECT_EQ(icon_von(f, 2)->GetIcon().qt().cacheKey(), programm_symbol(fall.icon_2).qt().cacheKey());
    }
}

// What the program writes to stderr while a test runs.
class Meldungen {
  public:
    Meldungen() { vorher_ = qInstallMessageHandler(&Meldungen::nimm); }
    ~Meldungen() {
        qInstallMessageHandler(vorher_);
        texte().clear();
    }
    Meldungen(const Meldungen&) = delete;
    Meldungen& operator=(const Meldungen&) = delete;

    static std::vector<std::string>& texte() {
        static std::vector<std::string> t;
        return t;
    }

  private:
    static void nimm(QtMsgType, const QMessageLogContext&, const QString& text) {
        texte().push_back(text.toStdString());
    }
    QtMessageHandler vorher_ = nullptr;
};

// A group that asks for its row's re-run on every run is stopped after the bound, in a run of the
// formula as in the change of a box: the request left is dropped and said on stderr, so that the
// next run does not find it waiting. The group stops asking by itself long after the bound, so
// that a run without a bound fails here instead of hanging.
TEST_F(FormelbereichOhneFenster, EineGruppeDieImmerNachfragtHaeltNachDerSchranke) {
    constexpr int notbremse = 1000;
    Formelflaeche flaeche;
    Formelbereich& f = flaeche.bereich;
    f.aktueller_titel = "Test - fragt immer nach";
    int laeufe = 0;
    Formellauf lauf(f, [&](Formelbereich& b) {
        if (++laeufe < notbremse)
            verlange_neuberechnung(b, 1);
    });
    const std::function<void()> aktionen[] = {[&] { lauf.rechne(); }, [&] { lauf.aendere(1); }};
    for (const auto& aktion : aktionen) {
        Meldungen meldungen;
        laeufe = 0;
        aktion();
        EXPECT_EQ(laeufe, 1 + Formellauf::hoechstens_neuberechnungen);
        EXPECT_EQ(f.neuberechnung_nach_zeile, 0);
        EXPECT_EQ(Meldungen::texte(),
                  std::vector<std::string>{"Numarel: \"Test - fragt immer nach\" verlangt nach 16 "
                                           "Neuberechnungen die von Zeile 1 noch einmal; sie bleibt aus."});
    }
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
