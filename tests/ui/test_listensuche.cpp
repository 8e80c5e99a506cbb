// The search in a subject list: hits in list order, the end message and the wrap to the first
// title, where a search starts (menu or caption), and that finding only selects.
#include <QLineEdit>
#include <QPushButton>

#include "catalogue/fachlisten.h"
#include "catalogue/listensuche.h"
#include "tests/ui/fixture.h"

namespace {

// Without the probe titles: the lists as the program shows them.
class Listensuche : public FensterTest {
  protected:
    // Types the text into the open dialog's field and presses its find button, as a user does.
    void weitersuchen(Form1_Numarel& f, const QString& text) {
        QWidget* dialog = f.suchdialog->qt_widget();
        ASSERT_NE(dialog, nullptr);
        auto* feld = dialog->findChild<QLineEdit*>("suchtext");
        auto* knopf = dialog->findChild<QPushButton*>("weitersuchen");
        ASSERT_TRUE(feld && knopf);
        if (feld->text() != text) {
            feld->clear();
            QTest::keyClicks(feld, text);
        }
        knopf->click();
    }
    static void doppelklicke(WWindow* fenster) {
        const QPoint mitte = fenster->qt_widget()->rect().center();
        QTest::mouseDClick(fenster->qt_widget(), Qt::LeftButton, Qt::NoModifier, mitte);
        // QTest's double click ends with the button down; a user's ends with its release. A button
        // left down made the later tests' Ctrl+A and Ctrl+V keys with a mouse button held, which the
        // boxes' key filter refuses.
        QTest::mouseRelease(fenster->qt_widget(), Qt::LeftButton, Qt::NoModifier, mitte);
    }
};

const WString ende_informatik("Die Listbox Informatik wurde vollständig durchsucht !");

TEST_F(Listensuche, FindNextWalksTheHitsAndWrapsWithTheEndMessage) {
    Form1_Numarel& f = hauptform();
    doppelklicke(f.label_informatik);
    ASSERT_TRUE(f.suchdialog->IsOpen());
    EXPECT_EQ(f.suchdialog->qt_widget()->windowTitle(), QString("Suchen - Informatik"));
    EXPECT_EQ(gesuchtes_fachgebiet(f), 4);
    EXPECT_TRUE(f.lb_informatik->GetVisible());
    for (const char* text : {"hexa", "HEXA"}) {
        f.suchposition = 0;
        for (int erwartet : {1, 3, 4, 5}) {
            weitersuchen(f, text);
            EXPECT_EQ(f.lb_informatik->GetSelected(), erwartet) << text;
        }
        erwarte_meldung("Suchen - Informatik", ende_informatik);
        weitersuchen(f, text);
        EXPECT_EQ(f.lb_informatik->GetSelected(), 1) << text;
        EXPECT_EQ(meldungen().size(), text[0] == 'h' ? 1u : 2u);
    }
    // Finding only selects: nothing was chosen.
    EXPECT_EQ(f.aktueller_titel, WString(""));
    EXPECT_EQ(f.fachgebiet, 0);
}

TEST_F(Listensuche, MenuContinuesWhereTheLastSearchStoppedCaptionStartsAtTheTop) {
    Form1_Numarel& f = hauptform();
    f.bei_klick_menue_suchen_phys(nullptr, nullptr);
    EXPECT_TRUE(f.lb_physik->GetVisible());
    weitersuchen(f, "Wellen");
    ASSERT_GT(f.suchposition, 200);
    EXPECT_TRUE(
        f.lb_physik->GetText(f.lb_physik->GetSelected()).qt().contains("wellen", Qt::CaseInsensitive));

    // The old position lies beyond the Informatik text: the end message comes first.
    f.bei_klick_menue_suchen_inf(nullptr, nullptr);
    erwarte_meldung("Suchen - Informatik", ende_informatik);
    weitersuchen(f, "hexa");
    EXPECT_EQ(f.lb_informatik->GetSelected(), 1);
    // The dialog opened for Physik keeps its title.
    EXPECT_EQ(f.suchdialog->qt_widget()->windowTitle(), QString("Suchen - Physik"));

    f.suchposition = 500;
    doppelklicke(f.label_informatik);
    EXPECT_EQ(f.suchposition, 0);
    weitersuchen(f, "hexa");
    EXPECT_EQ(f.lb_informatik->GetSelected(), 1);
}

TEST_F(Listensuche, SwitchingSubjectsWhileOpenSearchesTheNewList) {
    Form1_Numarel& f = hauptform();
    f.bei_klick_menue_suchen_chem(nullptr, nullptr);
    f.bei_klick_menue_suchen_beruf(nullptr, nullptr);
    EXPECT_EQ(f.suchdialog->qt_widget()->windowTitle(), QString("Suchen - Chemie"));
    EXPECT_EQ(gesuchtes_fachgebiet(f), 6);
    weitersuchen(f, "Forstwirtschaft");
    ASSERT_GE(f.lb_beruf->GetSelected(), 0);
    EXPECT_TRUE(f.lb_beruf->GetText(f.lb_beruf->GetSelected()).qt().startsWith("Forstwirtschaft"));
    EXPECT_EQ(f.lb_chemie->GetSelected(), -1);
}

TEST_F(Listensuche, TextInNoTitleShowsTheMessageOnceAndSelectsNothing) {
    Form1_Numarel& f = hauptform();
    doppelklicke(f.label_informatik);
    f.lb_informatik->SetSelected(2);
    erwarte_meldung("Suchen - Informatik", ende_informatik);
    weitersuchen(f, "Oktal");
    EXPECT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(f.lb_informatik->GetSelected(), -1);
    EXPECT_EQ(f.suchposition, 0);
}

TEST_F(Listensuche, ClosingTheDialogEndsTheSearch) {
    Form1_Numarel& f = hauptform();
    f.bei_klick_menue_suchen_bio(nullptr, nullptr);
    EXPECT_EQ(gesuchtes_fachgebiet(f), 5);
    weitersuchen(f, "Biochemie");
    const int position = f.suchposition;
    auto* abbrechen = f.suchdialog->qt_widget()->findChild<QPushButton*>("abbrechen");
    ASSERT_NE(abbrechen, nullptr);
    abbrechen->click();
    verarbeite_ereignisse();
    EXPECT_FALSE(f.suchdialog->IsOpen());
    EXPECT_EQ(gesuchtes_fachgebiet(f), 0);
    EXPECT_EQ(f.suche_biologie, 0);
    EXPECT_EQ(f.suchposition, position);
}

// The dialog opens again with its last text selected, so a new word typed replaces it rather
// than joining it ("WellenKraft" is in no title); after it closes, by its button or by Escape,
// the keyboard is back on the list searched. Left open with the caret behind its text, the menu
// brings it forward with its text selected too.
TEST_F(Listensuche, OpensWithItsTextSelectedAndClosesBackToTheList) {
    Form1_Numarel& f = hauptform();
    f.qt_widget()->show();
    QApplication::setActiveWindow(f.qt_widget());
    f.bei_klick_menue_suchen_phys(nullptr, nullptr);
    weitersuchen(f, "Wellen");
    ASSERT_GE(f.lb_physik->GetSelected(), 0);
    for (const char* schliessen : {"Abbrechen", "Escape", "left open"}) {
        QWidget* dialog = f.suchdialog->qt_widget();
        ASSERT_NE(dialog, nullptr) << schliessen;
        QApplication::setActiveWindow(dialog);
        auto* feld_vorher = dialog->findChild<QLineEdit*>("suchtext");
        if (schliessen == std::string("left open")) {
            feld_vorher->end(false);
            ASSERT_FALSE(feld_vorher->hasSelectedText());
            QApplication::setActiveWindow(f.qt_widget());
        } else {
            if (schliessen == std::string("Escape"))
                QTest::keyClick(feld_vorher, Qt::Key_Escape);
            else
                dialog->findChild<QPushButton*>("abbrechen")->click();
            verarbeite_ereignisse();
            ASSERT_FALSE(f.suchdialog->IsOpen()) << schliessen;
            QApplication::setActiveWindow(f.qt_widget());
            EXPECT_EQ(QApplication::focusWidget(), f.lb_physik->qt_widget()) << schliessen;
        }

        f.bei_klick_menue_suchen_phys(nullptr, nullptr);
        QApplication::setActiveWindow(f.suchdialog->qt_widget());
        auto* feld = f.suchdialog->qt_widget()->findChild<QLineEdit*>("suchtext");
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->selectedText(), feld->text()) << schliessen;
        EXPECT_EQ(QApplication::focusWidget(), feld) << schliessen;
        QTest::keyClicks(feld, "Wellen");
        EXPECT_EQ(f.suchdialog->GetFindText(), WString("Wellen")) << schliessen;
    }
}

}  // namespace
