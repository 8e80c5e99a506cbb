#pragma once
// The fixture of the formula machinery's widget tests: the main window with one of the two
// reference groups (tests/ui/referenzgruppen.cpp), chosen either by the state a list choice sets
// (to run the driver alone) or by a double click on its title in the Physik list.

#include <string>

#include "catalogue/kern/titeltabellen.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "resources/programm_symbole.h"
#include "tests/ui/katalog_probe.h"

class FormelTest : public KatalogTest {
  protected:
    // The state a list choice sets before the group runs (subject Physik, option 1, all renewals).
    Form1_Numarel& waehle_gruppe(const char* routine, const char* titel, int option = 1) {
        Form1_Numarel& f = hauptform();
        f.eingabeart = 4;
        f.aktuelle_option = option;
        f.fachgebiet = 2;
        f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
        f.aktueller_titel = titel;
        routine_ = finde_routine(routine);
        EXPECT_NE(routine_, nullptr) << routine;
        rechne_neu();
        return f;
    }

    // The group runs again with the flags as they are (what typing or a sign click does).
    void rechne_neu() {
        if (routine_ != nullptr)
            routine_(hauptform());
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
