// The rate from compound interest refuses capitals and years that are not positive. A value typed
// over a given one (selected and replaced, as a user retypes a box) must take the earlier result
// away, not leave it beside inputs it does not belong to; a case line can only append keys. (Results
// and labels are in tests/cases/zinsrechnung.tsv.)
#include <QLineEdit>

#include "formula_core/formularzugriff.h"
#include "tests/ui/formel_test.h"

namespace {

class Zinsrechnung : public FormelTest {
  protected:
    Form1_Numarel& zinssatz_aus_zinseszins() {
        Form1_Numarel& f = hauptform();
        f.qt_widget()->window()->show();
        QApplication::setActiveWindow(f.qt_widget()->window());
        doppelklicke_titel(f, 1, "Zinsrechnung - Zinseszinsformel");
        klicke(optionsknopf_von(f, 4));
        return f;
    }

    // The whole text selected, as a drag of the mouse leaves it (a key release runs the formula,
    // whose write-back of the box would drop a selection made by keys), then typed over.
    static void ueberschreibe(WTextBox* box, const char* text) {
        qobject_cast<QLineEdit*>(box->qt_widget())->selectAll();
        tippe(box, text);
    }
};

TEST_F(Zinsrechnung, ARefusedRateTakesTheEarlierResultAway) {
    Form1_Numarel& f = zinssatz_aus_zinseszins();
    tippe(box_von(f, 1), "1000");
    tippe(box_von(f, 2), "1102,5");
    tippe(box_von(f, 3), "2");
    ASSERT_EQ(text(f.textb_ergebnis), "5,00");  // 1000 · 1,05² = 1102,5

    struct Fall {
        WTextBox* box;
        const char* verweigert;
        const char* wieder;
    };
    for (const Fall& fall : {Fall{box_von(f, 3), "0", "2"}, Fall{box_von(f, 1), "0", "1000"},
                             Fall{box_von(f, 2), "0", "1102,5"}}) {
        SCOPED_TRACE(text(fall.box) + " -> " + fall.verweigert);
        ueberschreibe(fall.box, fall.verweigert);
        EXPECT_EQ(text(fall.box), fall.verweigert);
        EXPECT_EQ(text(f.textb_ergebnis), "");
        ueberschreibe(fall.box, fall.wieder);
        EXPECT_EQ(text(f.textb_ergebnis), "5,00");
    }
}

}  // namespace
