// Keys in a parameter box as the X server delivers them (each with the text it carries): a key
// filter sees only character keys, Delete deletes forward, Tab and Shift+Tab move the focus.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

class Tastatur : public FormelTest {};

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

}  // namespace
