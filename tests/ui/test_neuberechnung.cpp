// The re-run a group asks for after its run (verlange_neuberechnung), as the driver runs it: for a
// change that no key's release follows, and for a group that asks without end.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <memory>

#include "formula_core/gruppe.h"
#include "tests/ui/formel_test.h"

namespace {

// A group that asks for its row's re-run on every run, and counts its runs. It stops asking by
// itself after `notbremse` runs, so that a driver that never stops it fails the test, not hangs it.
constexpr int notbremse = 1000;
int laeufe = 0;

void fragt_immer_nach(Formelbereich& f) {
    if (++laeufe < notbremse)
        verlange_neuberechnung(f, 1);
}

void formel_test_fragt_immer(Formelbereich& f) {
    rechne(f, {.bild = {1, "t_1_1"},
               .labels = {{1, "n"}, {ergebniszeile, "x"}},
               .vor_dem_lesen = fragt_immer_nach,
               .formel = [](const Eingaben& e) -> Ergebnis { return e[1]; }});
}
NUMAREL_GRUPPE(formel_test_fragt_immer);

constexpr const char* FRAGT_IMMER = "Test - fragt immer nach";
constexpr const char* PERMUTATION = "Kombinatorik - Permutation von n Elementen";

class Neuberechnung : public FormelTest {
  protected:
    void SetUp() override {
        FormelTest::SetUp();
        fuege_testtitel_hinzu(2, {FRAGT_IMMER, "formel_test_fragt_immer"});
        laeufe = 0;
    }

    // A paste from the box's context menu, as a user makes it with the mouse: a change of the box
    // that no key's press or release comes with.
    static void fuege_aus_dem_menue_ein(WTextBox* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        auto* feld = qobject_cast<QLineEdit*>(box->qt_widget());
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        const std::unique_ptr<QMenu> menue(feld->createStandardContextMenu());
        // The entry that names the paste shortcut, in whatever language Qt speaks.
        const QString kurz = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        const QList<QAction*> eintraege = menue->actions();
        const auto einfuegen = std::find_if(eintraege.begin(), eintraege.end(),
                                            [&](const QAction* a) { return a->text().endsWith(kurz); });
        ASSERT_NE(einfuegen, eintraege.end());
        (*einfuegen)->trigger();
    }
};

// Above 170 the permutation takes the value away and asks for its row's change to run again,
// which marks the row missing and empties the result box. Pasted from the menu, no key's release
// runs the change a second time: the result of the value before must not stay all the same.
TEST_F(Neuberechnung, AChangeWithoutAKeysReleaseRunsTheReRunItsGroupAsksFor) {
    Form1_Numarel& f = waehle_gruppe(PERMUTATION, 1, 1);
    tippe(box_von(f, 1), "5");
    ASSERT_EQ(text(f.textb_ergebnis), "120,00");
    box_von(f, 1)->SetText("");
    fuege_aus_dem_menue_ein(box_von(f, 1), "171");
    EXPECT_EQ(text(box_von(f, 1)), "");
    EXPECT_EQ(icon_nummer(f, 1), icon_fehlt);
    EXPECT_EQ(text(f.textb_ergebnis), "");
    EXPECT_EQ(f.neuberechnung_nach_zeile, 0);
}

// A group that asks again on every run: each action stops its re-runs after a bound far below the
// group's own stop and takes the request left, so that none waits in the area for the next action;
// the window goes on, and each key (its change and its release) runs the group as often as the
// title choice did.
TEST_F(Neuberechnung, AGroupThatAsksWithoutEndIsStoppedInEveryAction) {
    Form1_Numarel& f = waehle_gruppe(FRAGT_IMMER);
    const int bei_der_wahl = laeufe;
    EXPECT_GT(bei_der_wahl, 1);
    EXPECT_LT(bei_der_wahl, notbremse);
    EXPECT_EQ(f.neuberechnung_nach_zeile, 0);

    for (const char* taste : {"4", "2"}) {
        SCOPED_TRACE(taste);
        laeufe = 0;
        tippe(box_von(f, 1), taste);
        EXPECT_EQ(laeufe, bei_der_wahl);
        EXPECT_EQ(f.neuberechnung_nach_zeile, 0);
    }
    EXPECT_EQ(text(f.textb_ergebnis), "42,00");
}

}  // namespace
