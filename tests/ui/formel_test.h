#pragma once
// The fixture of the formula machinery's widget tests: the main window with one of the two
// reference groups (tests/ui/referenzgruppen.cpp) chosen as a list choice would choose it.

#include <string>

#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "resources/programm_symbole.h"
#include "tests/ui/fixture.h"

class FormelTest : public FensterTest {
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

  private:
    Routine routine_ = nullptr;
};
