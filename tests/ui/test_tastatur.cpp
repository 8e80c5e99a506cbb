// Keys in a parameter box as the X server delivers them (each with the text it carries): a key
// filter sees only character keys, Delete deletes forward, Tab and Shift+Tab move the focus.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "formula_core/formularzugriff.h"
#include "platform/wmenu.h"
#include "tests/ui/formel_test.h"

namespace {

class Tastatur : public FormelTest {
  protected:
    // Keys as xcb sends them, one after the other: a digit or a comma with its text.
    static void sende_text(const char* text) {
        for (const char* z = text; *z; ++z)
            sende_taste(*z == ',' ? Qt::Key_Comma : Qt::Key_0 + (*z - '0'), QString(QChar(*z)));
    }
};

TEST_F(Tastatur, ControlKeysKeepTheirEffectAndOnlyCharactersReachTheFilter) {
    Form1_Numarel& f = waehle_gruppe("Mechanik - Kraft - Reibungskraft");
    f.qt_widget()->show();
    QApplication::setActiveWindow(f.qt_widget());
    verarbeite_ereignisse();
    box_von(f, 1)->SetFocus(true);
    QApplication::clipboard()->setText("5");
    struct Schritt {
        const char* was;
        int key;
        const char* text;
        Qt::KeyboardModifiers mod;
        const char* box_1;
        const char* box_2;
        int caret;  // in the box that has the focus
        // key 0: no key, the caret put before the first character as a click there does
        int fokus;  // 1 or 2: the box with the focus
    };
    const Schritt schritte[] = {
        {"digit", Qt::Key_2, "2", Qt::NoModifier, "2", "", 1, 1},
        {"digit", Qt::Key_0, "0", Qt::NoModifier, "20", "", 2, 1},
        {"digit", Qt::Key_0, "0", Qt::NoModifier, "200", "", 3, 1},
        {"Tab moves on", Qt::Key_Tab, "\t", Qt::NoModifier, "200", "", 0, 2},
        {"digit in box 2", Qt::Key_1, "1", Qt::NoModifier, "200", "1", 1, 2},
        {"comma", Qt::Key_Comma, ",", Qt::NoModifier, "200", "1,", 2, 2},
        {"Ctrl+V pastes", Qt::Key_V, "\x16", Qt::ControlModifier, "200", "1,5", 3, 2},
        {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, "200", "1,", 2, 2},
        {"Shift+Tab moves back", Qt::Key_Backtab, "\t", Qt::ShiftModifier, "200", "1,", 3, 1},
        // A click before the first digit puts the caret there (a key's release moves it to the end).
        {"click before the 2", 0, "", Qt::NoModifier, "200", "1,", 0, 1},
        {"Delete deletes forward", Qt::Key_Delete, "\x7f", Qt::NoModifier, "00", "1,", 2, 1},
    };
    for (const Schritt& s : schritte) {
        ASSERT_NE(QApplication::focusWidget(), nullptr) << s.was;
        if (s.key == 0)
            box_von(f, 1)->SetCaretPosition(0, false);
        else
            sende_taste(s.key, QString::fromLatin1(s.text), s.mod);
        EXPECT_EQ(text(box_von(f, 1)), s.box_1) << s.was;
        EXPECT_EQ(text(box_von(f, 2)), s.box_2) << s.was;
        WTextBox* erwartet = s.fokus == 1 ? box_von(f, 1) : box_von(f, 2);
        EXPECT_EQ(QApplication::focusWidget(), erwartet->qt_widget()) << s.was;
        EXPECT_EQ(erwartet->GetCaretPosition(), s.caret) << s.was;
    }
}

// Tab (and Shift+Tab) into a parameter box selects its text, as into the result box, so a value
// typed after it replaces the old one and is not appended to it: "2,5" over "2,5" stays "2,5",
// not "2,525". Ctrl+A selects the whole text too, though it comes as a character.
TEST_F(Tastatur, TabIntoABoxSelectsItsTextAndCtrlASelectsAll) {
    Form1_Numarel& f = waehle_gruppe("Mechanik - Kraft - Reibungskraft");
    f.qt_widget()->show();
    QApplication::setActiveWindow(f.qt_widget());
    verarbeite_ereignisse();
    auto* box_1 = qobject_cast<QLineEdit*>(box_von(f, 1)->qt_widget());
    auto* box_2 = qobject_cast<QLineEdit*>(box_von(f, 2)->qt_widget());
    box_von(f, 1)->SetFocus(true);
    sende_text("2,5");
    sende_taste(Qt::Key_Tab, "\t");
    sende_text("4");
    struct Schritt {
        const char* was;
        int key;
        Qt::KeyboardModifiers mod;
        QLineEdit* fokus;
        const char* gewaehlt;
        const char* getippt;  // then typed into the box with the focus
        const char* danach;
    };
    const Schritt schritte[] = {
        {"Shift+Tab back", Qt::Key_Backtab, Qt::ShiftModifier, box_1, "2,5", "2,5", "2,5"},
        {"Tab on", Qt::Key_Tab, Qt::NoModifier, box_2, "4", "2,5", "2,5"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, box_2, "2,5", "7", "7"},
    };
    for (const Schritt& s : schritte) {
        // As X sends a combination: the modifier goes down first and comes up last, or (as
        // xdotool sends Ctrl+A) before the letter.
        const int umschalter = s.mod == Qt::ShiftModifier ? Qt::Key_Shift : Qt::Key_Control;
        const bool vorher_los = s.key == Qt::Key_A;
        const QString text = vorher_los ? QString("\x01") : QString("\t");
        QKeyEvent umschalter_runter(QEvent::KeyPress, umschalter, Qt::NoModifier);
        QKeyEvent runter(QEvent::KeyPress, s.key, s.mod, text);
        QKeyEvent umschalter_los(QEvent::KeyRelease, umschalter, s.mod);
        QKeyEvent los(QEvent::KeyRelease, s.key, vorher_los ? Qt::NoModifier : s.mod, text);
        std::vector<QKeyEvent*> folge = {&runter, &los};
        if (s.mod != Qt::NoModifier) {
            folge.insert(folge.begin(), &umschalter_runter);
            folge.insert(vorher_los ? folge.end() - 1 : folge.end(), &umschalter_los);
        }
        for (QKeyEvent* e : folge) QApplication::sendEvent(QApplication::focusWidget(), e);
        ASSERT_EQ(QApplication::focusWidget(), s.fokus) << s.was;
        EXPECT_EQ(s.fokus->selectedText().toStdString(), s.gewaehlt) << s.was;
        EXPECT_EQ(s.fokus->selectedText(), s.fokus->text()) << s.was;
        sende_text(s.getippt);
        EXPECT_EQ(s.fokus->text().toStdString(), s.danach) << s.was;
    }
    EXPECT_EQ(text(box_von(f, 1)), "2,5");
}

// F10, and Alt pressed and released alone, open the menu bar's first menu; the arrow keys walk
// the menus and their items, Escape or the key that opened the bar leaves it with the keyboard back
// in the box. Alt held for a letter opens nothing.
TEST_F(Tastatur, F10AndAltAloneOpenTheMenuBarTheArrowsWalkItEscapeOrTheSameKeyLeaves) {
    Form1_Numarel& f = waehle_gruppe("Mechanik - Kraft - Reibungskraft");
    f.qt_widget()->show();
    QApplication::setActiveWindow(f.qt_widget());
    verarbeite_ereignisse();
    box_von(f, 1)->SetFocus(true);
    QMenuBar* leiste = f.hauptmenue->qt_menubar();
    QMenu* programm = f.hauptmenue->GetPopupMenu(0)->qt_menu();
    QMenu* suchen = f.hauptmenue->GetPopupMenu(1)->qt_menu();
    ASSERT_TRUE(leiste && programm && suchen);
    struct Oeffner {
        const char* was;
        int key;
        Qt::Key schliesser;  // pressed and released in the menu open then
    };
    const Oeffner oeffner[] = {{"F10, Escape", Qt::Key_F10, Qt::Key_Escape},
                               {"Alt, Escape", Qt::Key_Alt, Qt::Key_Escape},
                               {"F10, F10", Qt::Key_F10, Qt::Key_F10},
                               {"Alt, Alt", Qt::Key_Alt, Qt::Key_Alt}};
    for (const Oeffner& o : oeffner) {
        sende_taste(o.key, "");
        ASSERT_EQ(QApplication::activePopupWidget(), programm) << o.was;
        EXPECT_EQ(leiste->activeAction(), programm->menuAction()) << o.was;
        QTest::keyClick(programm, Qt::Key_Right);
        ASSERT_EQ(QApplication::activePopupWidget(), suchen) << o.was;
        QAction* vorher = suchen->activeAction();
        QTest::keyClick(suchen, Qt::Key_Down);
        EXPECT_NE(suchen->activeAction(), vorher) << o.was;
        EXPECT_TRUE(suchen->actions().contains(suchen->activeAction())) << o.was;
        QTest::keyClick(suchen, o.schliesser);
        verarbeite_ereignisse();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << o.was;
        EXPECT_EQ(leiste->activeAction(), nullptr) << o.was;
        // The offscreen platform activates a popup's window late, after it has gone: the window's
        // own focus is what the keyboard comes back to.
        EXPECT_EQ(f.qt_widget()->focusWidget(), box_von(f, 1)->qt_widget()) << o.was;
        QApplication::setActiveWindow(f.qt_widget());
    }
    // As xcb sends them: Alt's press without the Alt state, its release with it (Qt reports the
    // state after the key for both).
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &alt);
    sende_taste(Qt::Key_X, "x", Qt::AltModifier);
    QKeyEvent alt_los(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &alt_los);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+X";
}

}  // namespace
