// The layer's contract on the main window's controls: only the user's actions raise events, text
// limits restrict the user only, option buttons keep the template's groups.
#include <QLineEdit>
#include <QRadioButton>
#include <cstdint>
#include <functional>

#include "formula_core/formularzugriff.h"
#include "resources/programm_symbole.h"
#include "tests/ui/fixture.h"

namespace {

class Steuerelemente : public FensterTest {};

TEST_F(Steuerelemente, EveryControlOfTheTemplateIsAttachedByName) {
    Form1_Numarel& f = hauptform();
    const QList<QWidget*> kinder = f.client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int vorlagen_elemente = 0;
    for (QWidget* w : kinder)
        if (w->property("wid").isValid())
            ++vorlagen_elemente;
    EXPECT_EQ(vorlagen_elemente, 106);
    struct Fall {
        WWindow* fenster;
        const char* name;
    };
    const Fall faelle[] = {{f.lb_mathematik, "lb_mathematik"},
                           {box_von(f, 7), "textb_parameter_7"},
                           {icon_von(f, 7), "pictb_parameter_7"},
                           {optionsknopf_von(f, 15), "optb_fumstellen_15"},
                           {optionssymbol_von(f, 15), "label_symbol_optionsbutton_15"},
                           {f.rtb_notizen, "rtb_notizen"},
                           {f.vscroll_1, "vscroll_1"}};
    for (const Fall& fall : faelle) {
        ASSERT_NE(fall.fenster, nullptr) << fall.name;
        EXPECT_EQ(fall.fenster->GetName().qt().toStdString(), fall.name);
    }
}

TEST_F(Steuerelemente, TextSetByTheProgramRaisesNoChangeButTypingDoes) {
    Form1_Numarel& f = hauptform();
    Zaehler aenderungen;
    box_von(f, 1)->SetEventHandler(WChangeEvent, &aenderungen, &Zaehler::zaehle);
    box_von(f, 1)->SetVisible(true);
    box_von(f, 1)->SetText("12,5");
    box_von(f, 1)->SetText("");
    EXPECT_EQ(aenderungen.anzahl, 0);
    tippe(box_von(f, 1), "34");
    EXPECT_EQ(aenderungen.anzahl, 2);
    EXPECT_EQ(box_von(f, 1)->GetText(), "34");
}

// Whoever changes what a look at a box or an icon reads, the control's change count moves, and a
// setter given the state the control is in leaves it. A user's edit has moved it when the change
// handler looks, and a text the handler sets moves it again at once.
TEST_F(Steuerelemente, EveryChangeOfWhatAControlShowsMovesItsChangeCount) {
    Form1_Numarel& f = hauptform();
    f.verbinde_ereignisse(false);  // the layer alone: the program's handler would set the box itself
    WTextBox* box = box_von(f, 1);
    WPictureBox* icon = icon_von(f, 1);
    box->SetVisible(true);
    box->SetText("1");
    // What the change handler below sees: the count as it enters, and after it set the box's text.
    struct Beobachter : WObject {
        WTextBox* box = nullptr;
        std::uint64_t vor_dem_tippen = 0;
        std::uint64_t beim_eintritt = 0;
        std::uint64_t nach_dem_setzen = 0;
        bool bei_aenderung(WObject*, WEventData*) {
            beim_eintritt = box->aenderungsstand();
            box->SetText(box->GetText() + "0");
            nach_dem_setzen = box->aenderungsstand();
            return false;
        }
    } beobachter;
    beobachter.box = box;
    const struct {
        const char* was;
        std::function<void()> tue;
        bool zaehlt;
    } schritte[] = {
        {"the program sets another text", [&] { box->SetText("12,5"); }, true},
        {"the program sets the text the box shows", [&] { box->SetText("12,5"); }, false},
        {"Qt's own setter", [&] { qobject_cast<QLineEdit*>(box->qt_widget())->setText("7"); }, true},
        {"locked", [&] { box->SetReadOnly(true); }, true},
        {"locked again", [&] { box->SetReadOnly(true); }, false},
        {"unlocked", [&] { box->SetReadOnly(false); }, true},
        {"hidden", [&] { box->SetVisible(false); }, true},
        {"hidden again", [&] { box->SetVisible(false); }, false},
        {"shown", [&] { box->SetVisible(true); }, true},
        {"the user types", [&] { tippe(box, "5"); }, true},
        {"the user types nothing", [&] { taste(box, Qt::Key_Left); }, false},
    };
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.was);
        const std::uint64_t vorher = box->aenderungsstand();
        schritt.tue();
        EXPECT_EQ(box->aenderungsstand() != vorher, schritt.zaehlt);
    }
    EXPECT_EQ(box->GetText().qt().toStdString(), "75");

    box->SetEventHandler(WChangeEvent, &beobachter, &Beobachter::bei_aenderung);
    beobachter.vor_dem_tippen = box->aenderungsstand();
    tippe(box, "3");
    EXPECT_EQ(box->GetText().qt().toStdString(), "7350");
    EXPECT_NE(beobachter.beim_eintritt, beobachter.vor_dem_tippen)
        << "the edit was not counted before its handler";
    EXPECT_NE(beobachter.nach_dem_setzen, beobachter.beim_eintritt)
        << "the handler's own text was not counted";
    box->RemoveEventHandler(WChangeEvent, &beobachter);

    icon->SetIcon(programm_symbol(icon_gegeben));
    std::uint64_t vorher = icon->aenderungsstand();
    icon->SetIcon(programm_symbol(icon_fehlt));
    EXPECT_NE(icon->aenderungsstand(), vorher) << "another icon";
    vorher = icon->aenderungsstand();
    icon->SetIcon(programm_symbol(icon_fehlt));
    EXPECT_EQ(icon->aenderungsstand(), vorher) << "the icon it shows";
}

TEST_F(Steuerelemente, CheckStateSetByTheProgramRaisesNoClickButAClickDoes) {
    Form1_Numarel& f = hauptform();
    Zaehler klicks;
    optionsknopf_von(f, 2)->SetEventHandler(WClickEvent, &klicks, &Zaehler::zaehle);
    optionsknopf_von(f, 2)->SetVisible(true);
    optionsknopf_von(f, 2)->SetChecked(true);
    optionsknopf_von(f, 2)->SetChecked(false);
    EXPECT_EQ(klicks.anzahl, 0);
    klicke(optionsknopf_von(f, 2));
    EXPECT_EQ(klicks.anzahl, 1);
    EXPECT_TRUE(optionsknopf_von(f, 2)->GetChecked());
    // A click on the checked button keeps it checked, as the platform's radio buttons do.
    klicke(optionsknopf_von(f, 2));
    EXPECT_EQ(klicks.anzahl, 2);
    EXPECT_TRUE(optionsknopf_von(f, 2)->GetChecked());
}

TEST_F(Steuerelemente, OptionButtonsFollowTheTemplateGroups) {
    Form1_Numarel& f = hauptform();
    f.verbinde_ereignisse(false);  // the layer alone: the program's handlers would set marks and filter keys
    for (int k = 1; k <= 15; ++k) optionsknopf_von(f, k)->SetVisible(true);
    f.optb_vorzeichen_minus->SetVisible(true);
    f.optb_vorzeichen_plus->SetVisible(true);
    f.optb_vorzeichen_plus->SetChecked(true);
    // The program's check also unchecks the rest of the group, without a click report.
    Zaehler klicks;
    optionsknopf_von(f, 1)->SetEventHandler(WClickEvent, &klicks, &Zaehler::zaehle);
    optionsknopf_von(f, 1)->SetChecked(true);
    optionsknopf_von(f, 15)->SetChecked(true);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(optionsknopf_von(f, k)->GetChecked(), k == 15) << "option " << k;
    optionsknopf_von(f, 15)->SetChecked(false);
    for (int k = 1; k <= 15; ++k) EXPECT_FALSE(optionsknopf_von(f, k)->GetChecked()) << "option " << k;
    EXPECT_EQ(klicks.anzahl, 0);
    optionsknopf_von(f, 1)->SetChecked(true);

    klicke(optionsknopf_von(f, 7));
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(optionsknopf_von(f, k)->GetChecked(), k == 7) << "option " << k;
    // The sign buttons are groups of their own: neither the options nor the other sign change.
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    klicke(f.optb_vorzeichen_minus);
    EXPECT_TRUE(f.optb_vorzeichen_minus->GetChecked());
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_TRUE(optionsknopf_von(f, 7)->GetChecked());
}

TEST_F(Steuerelemente, TextLimitStopsTypingAndPastingButNotTheProgram) {
    Form1_Numarel& f = hauptform();
    WTextBox* box = box_von(f, 1);
    box->SetVisible(true);
    box->SetFocus(true);
    const QString lang = QStringLiteral("12345678901234567890");
    box->SetText(lang);
    EXPECT_EQ(box->GetText().qt(), lang) << "the program's own text is not cut";
    taste(box, Qt::Key_End);
    tippe(box, "9");
    EXPECT_EQ(box->GetText().qt(), lang) << "typing onto an over-long text is refused";
    taste(box, Qt::Key_Backspace);
    EXPECT_EQ(box->GetText().GetLength(), 19) << "an over-long text can still be shortened";

    struct Fall {
        const char* getippt;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"1234567890123456", "1234567890123456"},   // exactly the limit of 16
        {"12345678901234567", "1234567890123456"},  // the 17th character is refused
        {"1,5e-3", "1,5e-3"},
    };
    for (const Fall& fall : faelle) {
        box->SetText("");
        tippe(box, fall.getippt);
        EXPECT_EQ(box->GetText(), fall.ergebnis) << fall.getippt;
    }

    auto* feld = qobject_cast<QLineEdit*>(box->qt_widget());
    box->SetText("123456789012");
    feld->setCursorPosition(12);
    feld->insert(QStringLiteral("34567"));  // what a paste does
    EXPECT_EQ(box->GetText(), "1234567890123456") << "of a paste beyond the limit, what fits goes in";
    EXPECT_EQ(feld->cursorPosition(), 16);
    feld->insert(QStringLiteral("7"));
    EXPECT_EQ(box->GetText(), "1234567890123456") << "a full box takes nothing more";
    box->SetText("123456789012");
    feld->setCursorPosition(6);
    feld->insert(QStringLiteral("abcdef"));
    EXPECT_EQ(box->GetText(), "123456abcd789012") << "a paste in the middle keeps its first characters";
    box->SetText("123456789012");
    feld->setSelection(2, 2);
    feld->insert(QStringLiteral("abcdefg"));
    EXPECT_EQ(box->GetText(), "12abcdef56789012") << "a paste over a selection has the selection's room too";

    f.textb_ergebnis->SetVisible(true);
    EXPECT_EQ(f.textb_ergebnis->GetTextLimit(), 25u);
}

TEST_F(Steuerelemente, CharactersThatTheFilesCannotHoldAreNotTyped) {
    Form1_Numarel& f = hauptform();
    f.verbinde_ereignisse(false);  // the layer alone: the program's handlers would set marks and filter keys
    WTextBox* box = box_von(f, 2);
    box->SetVisible(true);
    tippe(box, QString::fromUtf8("1€2\u03b13"));
    EXPECT_EQ(box->GetText(), "1€23");
}

TEST_F(Steuerelemente, AKeyHandlerThatReturnsTrueSwallowsTheCharacter) {
    Form1_Numarel& f = hauptform();
    f.verbinde_ereignisse(false);  // the layer alone: the program's handlers would set marks and filter keys
    struct Filter : WObject {
        int zeichen = 0;
        bool nur_ziffern(WObject*, WEventData* d) {
            ++zeichen;
            auto* c = dynamic_cast<WCharacterPressEventData*>(d);
            return c && !(c->character >= u'0' && c->character <= u'9');
        }
    } filter;
    WTextBox* box = box_von(f, 3);
    box->SetVisible(true);
    box->SetEventHandler(WCharacterPressEvent, &filter, &Filter::nur_ziffern);
    tippe(box, "1a2");
    EXPECT_EQ(box->GetText(), "12");
    EXPECT_EQ(filter.zeichen, 3);
}

}  // namespace
