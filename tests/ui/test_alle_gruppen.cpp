// Every group of the catalogue, every option it shows: what holds for all of them is checked once
// here instead of in each topic's tests. An option shows a picture (its key is in its library), its
// result does not depend on a row it keeps hidden nor does it write into one, and an option beyond
// the group's range (a damaged history entry) shows and calculates nothing.
#include <string>
#include <vector>

#include "tests/ui/formel_test.h"

namespace {

class AlleGruppen : public FormelTest {
  protected:
    // An option click renews rows and picture; a key typed runs the group with the flags cleared.
    void laufe(Form1_Numarel& f, int option, bool neu) {
        f.aktuelle_option = option;
        if (neu)
            f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
        routine_(f);
    }

    static int gezeigte_optionen(Form1_Numarel& f) {
        int n = 0;
        while (n < anzahl_optionen && optionsknopf_von(f, n + 1)->GetVisible()) ++n;
        return n;
    }

    static std::vector<int> verborgene_zeilen(Form1_Numarel& f) {
        std::vector<int> zeilen;
        for (int k = 1; k <= anzahl_parameterzeilen; ++k)
            if (!box_von(f, k)->GetVisible())
                zeilen.push_back(k);
        return zeilen;
    }

    // The result after a run with every hidden box holding `verborgen`; the shown editable boxes
    // hold what the caller typed. A hidden box must keep its text and stay hidden.
    std::string ergebnis_mit(Form1_Numarel& f, int option, const std::vector<int>& verborgen,
                             const char* text_verborgen) {
        for (int k : verborgen) box_von(f, k)->SetText(text_verborgen);
        laufe(f, option, false);
        for (int k : verborgen) {
            EXPECT_FALSE(box_von(f, k)->GetVisible()) << "hidden row " << k << " was shown by a run";
            EXPECT_EQ(text(box_von(f, k)), text_verborgen) << "hidden row " << k << " was written";
        }
        return text(f.textb_ergebnis);
    }

    // Every title of every list, its group chosen; `aktion` gets the number of options it shows.
    template <class Aktion>
    void fuer_jede_gruppe(Aktion&& aktion) {
        Form1_Numarel& f = hauptform();
        for (int fachgebiet = 1; fachgebiet <= anzahl_fachgebiete; ++fachgebiet) {
            for (const Titelzeile& z : titeltabelle(fachgebiet)) {
                routine_ = finde_routine(z.routine);
                ASSERT_NE(routine_, nullptr) << z.routine;
                waehle_in_liste(f, fachgebiet, WString(z.titel));
                aktion(f, z, gezeigte_optionen(f));
            }
        }
    }

    Routine routine_ = nullptr;
};

TEST_F(AlleGruppen, EveryOptionShowsItsPictureAndLeavesHiddenRowsAlone) {
    int optionen_gesamt = 0;
    fuer_jede_gruppe([&](Form1_Numarel& f, const Titelzeile& z, int optionen) {
        // A group without an option row (the conversions) has the one variant it runs.
        for (int option = 1; option <= std::max(optionen, 1); ++option) {
            SCOPED_TRACE(std::string(z.titel) + " (" + z.routine + "), option " + std::to_string(option));
            ++optionen_gesamt;
            laufe(f, option, true);
            EXPECT_FALSE(f.bild_neu) << "no picture was shown";
            EXPECT_FALSE(f.pictb_1->GetBitmap().qt().isNull())
                << "the picture is empty: its key is missing from its library";

            const std::vector<int> verborgen = verborgene_zeilen(f);
            for (int k = 1; k <= anzahl_parameterzeilen; ++k)
                if (box_von(f, k)->GetVisible() && !box_von(f, k)->GetReadOnly())
                    box_von(f, k)->SetText("2");
            const std::string mit_sieben = ergebnis_mit(f, option, verborgen, "7");
            EXPECT_EQ(ergebnis_mit(f, option, verborgen, "3"), mit_sieben)
                << "the result depends on a hidden row";
        }
    });
    EXPECT_GT(optionen_gesamt, 0);
}

TEST_F(AlleGruppen, AnOptionBeyondTheGroupShowsAndCalculatesNothing) {
    fuer_jede_gruppe([&](Form1_Numarel& f, const Titelzeile& z, int optionen) {
        if (optionen == 0)
            return;
        SCOPED_TRACE(std::string(z.titel) + " (" + z.routine + "), option " + std::to_string(optionen + 1));
        f.ergebnis_wert = 12345.5;
        laufe(f, optionen + 1, true);
        EXPECT_TRUE(f.bild_neu) << "a picture was shown";
        EXPECT_EQ(f.ergebnis_wert, 12345.5) << "a result was calculated";
        EXPECT_EQ(gezeigte_optionen(f), optionen) << "the option row changed";
    });
}

}  // namespace
