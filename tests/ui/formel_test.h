#pragma once
// The fixture of the formula machinery's widget tests: the main window with one of the two
// reference groups (tests/ui/referenzgruppen.cpp), chosen either by the list's own handler (then
// rechne_neu() runs the group through the machinery's run of a formula, as a sign click does) or by
// a double click on its title in the Physik list.

#include <string>

#include "catalogue/kern/titeltabellen.h"
#include "formula_core/formellauf.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "resources/programm_symbole.h"
#include "tests/ui/katalog_probe.h"

class FormelTest : public KatalogTest {
  protected:
    // A title chosen as its list chooses it (KatalogTest::waehle_in_liste), then a click on the
    // option when it is not the first. The reference groups stand in the Physik list.
    Form1_Numarel& waehle_gruppe(const char* titel, int option = 1, int fachgebiet = 2) {
        Form1_Numarel& f = hauptform();
        const Titelzeile* zeile = finde_titelzeile(fachgebiet, WString(titel));
        EXPECT_NE(zeile, nullptr) << titel;
        routine_ = zeile != nullptr ? finde_routine(zeile->routine) : nullptr;
        waehle_in_liste(f, fachgebiet, titel);
        if (option != 1)
            klicke(optionsknopf_von(f, option));
        return f;
    }

    // The chosen group runs again with the flags as they are, as a sign click runs it: the
    // routine, then each re-run it asks for, then their changes' ends (formula_core/formellauf.h).
    void rechne_neu() {
        if (routine_ != nullptr)
            Formellauf(hauptform(), routine_).rechne();
    }

    static std::string text(WWindow* fenster) { return fenster->GetText().qt().toStdString(); }

    // Which status icon row k shows: 101, 102, 103, or 0 for another picture.
    static int icon_nummer(Form1_Numarel& f, int zeile) {
        const QImage bild = icon_von(f, zeile)->GetIcon().qt();
        for (int nummer : {icon_gegeben, icon_fehlt, icon_leer})
            if (bild == programm_symbol(nummer).qt())
                return nummer;
        return 0;
    }

    static constexpr const char* SCHIEFE_EBENE = "Referenz - schiefe Ebene";
    static constexpr const char* QUADRAT = "Referenz - Quadrat";

    void SetUp() override {
        KatalogTest::SetUp();
        fuege_testtitel_hinzu(2, {SCHIEFE_EBENE, "formel_t_1"});
        fuege_testtitel_hinzu(2, {QUADRAT, "formel_t_2"});
    }

    // A double click on the title in the Physik list, in a shown and active window (so that the
    // keyboard focus can be seen).
    Form1_Numarel& doppelklicke_referenz(const char* titel) {
        Form1_Numarel& f = hauptform();
        f.qt_widget()->window()->show();
        QApplication::setActiveWindow(f.qt_widget()->window());
        doppelklicke_titel(f, 2, titel);
        return f;
    }

  private:
    Routine routine_ = nullptr;
};
