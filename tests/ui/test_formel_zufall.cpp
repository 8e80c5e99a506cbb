// Randomized input through the real boxes: typed keys under every key filter and pasted texts that
// bypass the filters. Nothing may crash, and the result box shows a number text or nothing.
#include <QLineEdit>
#include <random>

#include "formula_core/formularzugriff.h"
#include "formula_core/kern/zahltexte.h"
#include "tests/ui/formel_test.h"

namespace {

class FormelZufall : public FormelTest {};

bool ist_ergebnistext(const std::string& text) {
    if (text.empty() || text == "inf" || text == "-inf" || text == "nan")
        return true;
    const double wert = lies_zahl(WString(text.c_str()));
    return std::isfinite(wert) && text.find_first_not_of("0123456789,-+e") == std::string::npos;
}

TEST_F(FormelZufall, TypedAndPastedTextsNeverBreakTheCalculation) {
    Form1_Numarel& f = doppelklicke_referenz(SCHIEFE_EBENE);
    f.verlauf_aktiv = false;  // the history file is not what this test is about, and it is slow to write
    std::mt19937 zufall(1812);
    const QString zeichen = QString::fromUtf8("0123456789,,--++eE. x\u00e4\u20ac");
    std::uniform_int_distribution<int> wahl(0, static_cast<int>(zeichen.size()) - 1);
    std::uniform_int_distribution<int> laenge(0, 24);
    std::uniform_int_distribution<int> art(1, 5);
    std::uniform_int_distribution<int> zeile(1, 3);
    for (int runde = 0; runde < 200; ++runde) {
        QString text;
        for (int i = laenge(zufall); i > 0; --i) text += zeichen[wahl(zufall)];
        WTextBox* box = box_von(f, zeile(zufall) == 2 ? 3 : 1);
        if (runde % 2 == 0) {
            f.eingabeart = art(zufall);
            tippe(box, text);
        } else {
            auto* feld = qobject_cast<QLineEdit*>(box->qt_widget());
            feld->selectAll();
            feld->insert(text);  // what a paste does: a user edit that no key filter sees
        }
        const std::string ergebnis = text_von(f, ergebniszeile);
        ASSERT_TRUE(ist_ergebnistext(ergebnis)) << ergebnis << " after " << text.toStdString();
        ASSERT_EQ(text_von(f, 2), "9,806650");
    }
    klicke(optionsknopf_von(f, 3));
    EXPECT_EQ(text_von(f, 1), "");
}

}  // namespace
