// The list panel: subject buttons, the scroll bar's layouts, and the reset button.
#include "formula_core/formularzugriff.h"
#include "resources/programm_symbole.h"
#include "tests/ui/fixture.h"
#include "tests/ui/malprotokoll.h"

namespace {

// The tests send clicks, keys or made-up scroll events to the form, and `sichtbar` turns the
// outcome into one line such as "Physik@120 Chemie@585" to compare with the expected layout. The
// form keeps listen_position, scroll_position and scroll_richtung between events, so the steps of
// a scroll table build on one another and cannot be reordered. Repaints are counted to show that a
// list was left alone. The reset test stands apart: it prepares five rows and the sign, clicks
// once and compares what remains.
class Listenfeld : public FensterTest {
  protected:
    struct Fach {
        const char* name;
        WListBox* liste;
        WLabel* titel;
        WCommandButton* knopf;
    };
    // This order decides the order of names in `sichtbar`, not the position on screen: Beruf is
    // named last even where its list stands at 120.
    std::vector<Fach> faecher(Form1_Numarel& f) {
        return {{"Mathematik", f.lb_mathematik, f.label_mathematik, f.cb_mathematik},
                {"Physik", f.lb_physik, f.label_physik, f.cb_physik},
                {"Chemie", f.lb_chemie, f.label_chemie, f.cb_chemie},
                {"Informatik", f.lb_informatik, f.label_informatik, f.cb_informatik},
                {"Biologie", f.lb_biologie, f.label_biologie, f.cb_biologie},
                {"Beruf", f.lb_beruf, f.label_beruf, f.cb_beruf}};
    }
    // The visible subject lists, by name, with their list's top.
    std::string sichtbar(Form1_Numarel& f) {
        std::string s;
        for (const Fach& fach : faecher(f)) {
            // A list and its title must be shown, hidden and moved together; a list at 120 needs
            // its title at 100.
            EXPECT_EQ(fach.liste->GetVisible(), fach.titel->GetVisible()) << fach.name;
            if (!fach.liste->GetVisible())
                continue;
            EXPECT_EQ(fach.titel->GetTop() + 20, fach.liste->GetTop()) << fach.name;
            EXPECT_EQ(fach.liste->GetLeft(), 30) << fach.name;
            s += std::string(s.empty() ? "" : " ") + fach.name + "@" + std::to_string(fach.liste->GetTop());
        }
        return s;
    }
    // Calls the scroll handler directly, so that a test can choose any pair of action and
    // position, even an action the form does not act on.
    void bildlauf(Form1_Numarel& f, int aktion, int position = 0) {
        WScrollEventData d;
        d.action = aktion;
        d.position = position;
        f.vscroll_1->CallEventHandler(WScrollEvent, &d);
    }
};

TEST_F(Listenfeld, EachSubjectButtonShowsOnlyItsList) {
    Form1_Numarel& f = hauptform();
    for (const Fach& fach : faecher(f)) {
        klicke(fach.knopf);
        EXPECT_EQ(sichtbar(f), std::string(fach.name) + "@120");
    }
    // Chemie is shown first so that the next click has a list to hide.
    klicke(f.cb_chemie);
    klicke(f.cb_informatik);
    EXPECT_EQ(sichtbar(f), "Informatik@120");
}

// A click on the button of the subject shown leaves its list as it is: it is not hidden and shown
// again, which repainted the list and everything behind it.
TEST_F(Listenfeld, TheShownSubjectsButtonRepaintsNotItsList) {
    Form1_Numarel& f = hauptform();
    // Without a shown window nothing would be painted, and the zeros below would prove nothing.
    f.qt_widget()->window()->show();
    klicke(f.cb_physik);
    verarbeite_ereignisse();
    // Counting begins only after the events of the first click are processed, or the paints from
    // first showing the list would be counted too.
    Malprotokoll protokoll;
    klicke(f.cb_physik);
    verarbeite_ereignisse();
    EXPECT_EQ(sichtbar(f), "Physik@120");
    EXPECT_EQ(protokoll.von(f.lb_physik->qt_widget()), 0);
    EXPECT_EQ(protokoll.von(f.label_physik->qt_widget()), 0);
    // A change of subject must be counted as a repaint, which shows that the zeros above come from
    // the list being left alone and not from a log that sees nothing.
    klicke(f.cb_chemie);
    verarbeite_ereignisse();
    EXPECT_EQ(sichtbar(f), "Chemie@120");
    EXPECT_GT(protokoll.von(f.lb_chemie->qt_widget()), 0);
}

TEST_F(Listenfeld, ScrollBarKeysLayThreeListsOutBelowEachOther) {
    Form1_Numarel& f = hauptform();
    klicke(f.cb_beruf);  // the layouts never touch the Beruf list
    struct Schritt {
        Qt::Key taste;
        const char* sichtbar;
        int listen_position;
    };
    // Position 0 begins with Mathematik, 1 with Physik and 2 with Chemie; three lists follow each
    // other 465 apart, at 120, 585 and 1050. The arrow keys move one position and stop at 0 and 2,
    // as the repeated Down and the last Up show, while PageUp goes from 2 straight to 0.
    const Schritt schritte[] = {
        {Qt::Key_Down, "Physik@120 Chemie@585 Informatik@1050 Beruf@120", 1},
        {Qt::Key_Down, "Chemie@120 Informatik@585 Biologie@1050 Beruf@120", 2},
        {Qt::Key_Down, "Chemie@120 Informatik@585 Biologie@1050 Beruf@120", 2},
        {Qt::Key_Up, "Physik@120 Chemie@585 Informatik@1050 Beruf@120", 1},
        {Qt::Key_PageDown, "Chemie@120 Informatik@585 Biologie@1050 Beruf@120", 2},
        {Qt::Key_PageUp, "Mathematik@120 Physik@585 Chemie@1050 Beruf@120", 0},
        {Qt::Key_Up, "Mathematik@120 Physik@585 Chemie@1050 Beruf@120", 0},
    };
    f.vscroll_1->SetFocus(true);
    for (const Schritt& s : schritte) {
        taste(f.vscroll_1, s.taste);
        EXPECT_EQ(sichtbar(f), s.sichtbar) << "after key " << s.taste;
        EXPECT_EQ(f.listen_position, s.listen_position);
        EXPECT_EQ(f.scroll_position, s.listen_position);
    }
    // A subject button shows its list where the last layout left it, here below the window.
    klicke(f.cb_chemie);
    EXPECT_EQ(sichtbar(f), "Chemie@1050");
}

TEST_F(Listenfeld, DraggingMovesOneStepPerEventWithoutBound) {
    Form1_Numarel& f = hauptform();
    struct Schritt {
        int aktion, position;
        int listen_position, scroll_position, scroll_richtung;
        const char* sichtbar;
    };
    // Only the direction of a drag counts, not its length: from 2 to 7 listen_position goes from 1
    // to 2. scroll_richtung becomes 1 for a larger position than the last, 0 for a smaller one and
    // 2 for the same, which moves nothing. LineUp sets scroll_position to the new listen_position
    // but leaves scroll_richtung as it was.
    const Schritt schritte[] = {
        {WScrollEventData::ThumbTrack, 2, 1, 2, 1, "Physik@120 Chemie@585 Informatik@1050"},
        {WScrollEventData::ThumbTrack, 2, 1, 2, 2, "Physik@120 Chemie@585 Informatik@1050"},
        {WScrollEventData::ThumbTrack, 7, 2, 7, 1, "Chemie@120 Informatik@585 Biologie@1050"},
        {WScrollEventData::ThumbTrack, 9, 3, 9, 1,
         "Chemie@120 Informatik@585 Biologie@1050"},  // past 2: no layout
        {WScrollEventData::ThumbPosition, 0, 3, 9, 1, "Chemie@120 Informatik@585 Biologie@1050"},
        {WScrollEventData::LineUp, 0, 2, 2, 1,
         "Chemie@120 Informatik@585 Biologie@1050"},  // 3 - 1 shows layout 2
        {WScrollEventData::ThumbTrack, 0, 1, 0, 0, "Physik@120 Chemie@585 Informatik@1050"},
        {7, 0, 1, 0, 0, "Physik@120 Chemie@585 Informatik@1050"},  // any other action: nothing
    };
    // All steps act on the same form, so each row's expected values include what the rows before
    // it left behind.
    for (const Schritt& s : schritte) {
        bildlauf(f, s.aktion, s.position);
        EXPECT_EQ(f.listen_position, s.listen_position) << s.aktion << "/" << s.position;
        EXPECT_EQ(f.scroll_position, s.scroll_position) << s.aktion << "/" << s.position;
        EXPECT_EQ(f.scroll_richtung, s.scroll_richtung) << s.aktion << "/" << s.position;
        EXPECT_EQ(sichtbar(f), s.sichtbar) << s.aktion << "/" << s.position;
    }
}

TEST_F(Listenfeld, ResetEmptiesWhatTheUserTypedAndKeepsConstants) {
    Form1_Numarel& f = hauptform();
    const QImage fehlt = programm_symbol(102).qt();
    const QImage leer = programm_symbol(103).qt();
    const QImage gegeben = programm_symbol(101).qt();
    struct Fall {
        const char* was;
        bool nur_lesen;
        const char* text;
        QImage symbol;
        // after the reset
        const char* text_danach;
        bool nur_lesen_danach;
        QImage symbol_danach;
    };
    // Entry k - 1 describes row k. A read-only box with text counts as a constant and keeps text,
    // state and icon, whereas a read-only box without text becomes editable and gets the icon
    // `fehlt`. An editable box that was already empty keeps its icon `leer`.
    const Fall faelle[] = {
        {"typed text", false, "12,5", gegeben, "", false, fehlt},
        {"read-only constant", true, "9,81", gegeben, "9,81", true, gegeben},
        {"editable empty box", false, "", leer, "", false, leer},
        {"read-only empty box", true, "", leer, "", false, fehlt},
        {"typed text, row 5", false, "3", gegeben, "", false, fehlt},
    };
    Zaehler aenderungen;
    for (int k = 1; k <= 5; ++k) {
        const Fall& fall = faelle[k - 1];
        WTextBox* box = box_von(f, k);
        // Every row is made visible, as the chosen form may show fewer than five; row 1 also has
        // to take the focus at the end.
        box->SetVisible(true);
        box->SetReadOnly(fall.nur_lesen);
        box->SetText(fall.text);
        // A grey background beforehand makes the white one expected later the work of the reset,
        // for the constant's box too.
        box->SetBackColor(WColor(192, 192, 192));
        icon_von(f, k)->SetIcon(WIcon(fall.symbol));
        box->SetEventHandler(WChangeEvent, &aenderungen, &Zaehler::zaehle);
    }
    f.textb_ergebnis->SetText("42,00");
    // The two buttons and the field are all set to minus, so that the reset has to put back each
    // of them.
    f.optb_vorzeichen_minus->SetChecked(true);
    f.optb_vorzeichen_plus->SetChecked(false);
    f.vorzeichen_plus = false;

    klicke(f.cb_reset);

    for (int k = 1; k <= 5; ++k) {
        const Fall& fall = faelle[k - 1];
        WTextBox* box = box_von(f, k);
        EXPECT_EQ(box->GetText(), fall.text_danach) << fall.was;
        EXPECT_EQ(box->GetReadOnly(), fall.nur_lesen_danach) << fall.was;
        // QImage compares by content, so a picture read back from the control can equal one loaded
        // separately.
        EXPECT_TRUE(icon_von(f, k)->GetIcon().qt() == fall.symbol_danach) << fall.was;
        EXPECT_EQ(box->GetBackColor(), WColor(255, 255, 255)) << fall.was;
    }
    EXPECT_EQ(aenderungen.anzahl, 0) << "the program's own emptying runs no change handler";
    EXPECT_EQ(f.textb_ergebnis->GetText(), "");
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetChecked());
    EXPECT_TRUE(f.vorzeichen_plus);
    // focusWidget names the child that last took the focus even while the window is not active, so
    // the check does not depend on the desktop.
    EXPECT_EQ(f.qt_widget()->focusWidget(), box_von(f, 1)->qt_widget());
}

}  // namespace
