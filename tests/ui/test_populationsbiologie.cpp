// The Biologie groups as the user sees them: which quantity stands on which row for every option,
// and the heritability group's alternative boxes, of which the first one given locks the other in
// grey. (Results are in tests/cases.)
#include <vector>

#include "catalogue/rechenverlauf.h"
#include "catalogue/waehle_formel.h"
#include "tests/ui/formel_test.h"

namespace {

constexpr int BIOLOGIE = 5;
constexpr const char* ERBLICHKEIT = "Evulotion - Erblichkeit";

class Populationsbiologie : public FormelTest {
  protected:
    // What a list choice does: state, a new history entry, the title lookup.
    Form1_Numarel& waehle_titel(const char* titel) {
        Form1_Numarel& f = hauptform();
        f.eingabeart = 4;
        f.aktuelle_option = 1;
        f.fachgebiet = BIOLOGIE;
        f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
        f.aktueller_titel = titel;
        beginne_verlaufseintrag(f);
        waehle_formel(f, f.fachgebiet, f.aktueller_titel);
        return f;
    }
    Form1_Numarel& zeige(const char* titel, int option) {
        Form1_Numarel& f = waehle_titel(titel);
        if (option != 1)
            klicke(optionsknopf_von(f, option));
        return f;
    }

    static bool gesperrt(WTextBox* box) { return box->GetReadOnly() && box->GetBackColor() == hellgrau; }
    static bool frei(WTextBox* box) { return !box->GetReadOnly() && box->GetBackColor() == weiss; }
};

// The labels of rows 1..N and of the result row (last) for one option.
struct Beschriftung {
    const char* titel;
    int option;
    std::vector<const char*> labels;
};

constexpr const char* GEBURTENRATE = "Populationsbiologie - Wachstumsgesetz - Geburtenrate";
constexpr const char* STERBERATE = "Populationsbiologie - Wachstumsgesetz - Sterberate";
constexpr const char* ZUWACHSRATE = "Populationsbiologie - Wachstumsgesetz - Zuwachsrate";
constexpr const char* VERMEHRUNG = "Populationsbiologie - Bakterienwachstum - Bakerienvermehrung";
constexpr const char* WACHSTUMSRATE = "Populationsbiologie - Bakterienwachstum - Wachstumsrate";
constexpr const char* GENERATIONSZEIT = "Populationsbiologie - Bakterienwachstum - Generationszeit";
constexpr const char* FITNESS = "Populationsbiologie - Individualfitness";
constexpr const char* SELEKTION = "Populationsbiologie - Selektionskoeffizient";
constexpr const char* CEPHALISATION = "Evulotion - Cephalisationsfaktor";

const Beschriftung beschriftungen[] = {
    // The population size is named as such in both rate groups, not as a count of births or deaths.
    {GEBURTENRATE,
     1,
     {"NG - Anzahl der Geburten pro Jahr", "N - Gesamtzahl der Individuen", "GR - Geburtenrate pro Jahr"}},
    {GEBURTENRATE,
     2,
     {"GR - Geburtenrate pro Jahr", "N - Gesamtzahl der Individuen", "NG - Anzahl der Geburten pro Jahr"}},
    {GEBURTENRATE,
     3,
     {"NG - Anzahl der Geburten pro Jahr", "GR - Geburtenrate pro Jahr", "N - Gesamtzahl der Individuen"}},
    {STERBERATE,
     1,
     {"NT - Anzahl der Todesfälle pro Jahr", "N - Gesamtzahl der Individuen", "SR - Sterberate pro Jahr"}},
    {STERBERATE,
     2,
     {"SR - Sterberate pro Jahr", "N - Gesamtzahl der Individuen", "NT - Anzahl der Todesfälle pro Jahr"}},
    {STERBERATE,
     3,
     {"NT - Anzahl der Todesfälle pro Jahr", "SR - Sterberate pro Jahr", "N - Gesamtzahl der Individuen"}},
    {ZUWACHSRATE, 1, {"GR - Geburtenrate pro Jahr", "SR - Sterberate pro Jahr", "r - Zuwachsrate"}},
    {ZUWACHSRATE, 2, {"r - Zuwachsrate", "SR - Sterberate pro Jahr", "GR - Geburtenrate pro Jahr"}},
    {ZUWACHSRATE, 3, {"r - Zuwachsrate", "GR - Geburtenrate pro Jahr", "SR - Sterberate pro Jahr"}},
    {VERMEHRUNG,
     1,
     {"No - Ausgangszahl der Bakterien", "n - Teilungen", "N - Anzahl der Individuen nach n Teilungen"}},
    {VERMEHRUNG,
     2,
     {"N - Anzahl der Individuen nach n Teilungen", "n - Teilungen", "No - Ausgangszahl der Bakterien"}},
    {VERMEHRUNG,
     3,
     {"N - Anzahl der Individuen nach n Teilungen", "No - Ausgangszahl der Bakterien", "n - Teilungen"}},
    {WACHSTUMSRATE,
     1,
     {"N1 - Anzahl der Bakterien zur Endzeit", "No - Ausgangszahl der Bakterien", "t1 - Endzeit",
      "to - Anfangszeit", "R - Wachstumsrate"}},
    {WACHSTUMSRATE,
     2,
     {"N1 - Anzahl der Bakterien zur Endzeit", "R - Wachstumsrate", "t1 - Endzeit", "to - Anfangszeit",
      "No - Ausgangszahl der Bakterien"}},
    {WACHSTUMSRATE,
     3,
     {"No - Ausgangszahl der Bakterien", "R - Wachstumsrate", "t1 - Endzeit", "to - Anfangszeit",
      "N1 - Anzahl der Bakterien zur Endzeit"}},
    {WACHSTUMSRATE,
     4,
     {"t1 - Endzeit", "N1 - Anzahl der Bakterien zur Endzeit", "No - Ausgangszahl der Bakterien",
      "R - Wachstumsrate", "to - Anfangszeit"}},
    {WACHSTUMSRATE,
     5,
     {"to - Anfangszeit", "N1 - Anzahl der Bakterien zur Endzeit", "No - Ausgangszahl der Bakterien",
      "R - Wachstumsrate", "t1 - Endzeit"}},
    {GENERATIONSZEIT, 1, {"r - Zuwachsrate", "tgen - Generationszeit"}},
    {GENERATIONSZEIT, 2, {"tgen - Generationszeit", "r - Zuwachsrate"}},
    {FITNESS,
     1,
     {"Nl - Genotyphäufigkeit des betrachteten Genotyps", "Nmax - Nachkommenschaft des betrachteten Genotyps",
      "W - Individualfitness"}},
    {FITNESS,
     2,
     {"W - Individualfitness", "Nmax - Nachkommenschaft des betrachteten Genotyps",
      "Nl - Genotyphäufigkeit des betrachteten Genotyps"}},
    {FITNESS,
     3,
     {"Nl - Genotyphäufigkeit des betrachteten Genotyps", "W - Individualfitness",
      "Nmax - Nachkommenschaft des betrachteten Genotyps"}},
    {SELEKTION, 1, {"W - Individualfitness", "S - Selektionskoeffizient"}},
    {SELEKTION, 2, {"S - Selektionskoeffizient", "W - Individualfitness"}},
    {ERBLICHKEIT,
     1,
     {"VG - Genetische Varibilität", "VP - Phänotypische Varibilität", "VE - Umweltbendingte Varibilität",
      "H - Erblichkeit"}},
    {ERBLICHKEIT,
     2,
     {"H - Erblichkeit", "VP - Phänotypische Varibilität", "VE - Umweltbendingte Varibilität",
      "VG - Genetische Varibilität"}},
    {ERBLICHKEIT,
     3,
     {"VG - Genetische Varibilität", "H - Erblichkeit", "VE - Umweltbendingte Varibilität",
      "VP - Phänotypische Varibilität"}},
    {ERBLICHKEIT,
     4,
     {"VG - Genetische Varibilität", "H - Erblichkeit", "VP - Phänotypische Varibilität",
      "VE - Umweltbendingte Varibilität"}},
    {CEPHALISATION, 1, {"mG - Gehirnmasse ( kg )", "mK - Körpermasse ( kg )", "Z - Cephalisationsfaktor"}},
    {CEPHALISATION, 2, {"mG - Gehirnmasse ( kg )", "Z - Cephalisationsfaktor", "mK - Körpermasse ( kg )"}},
    {CEPHALISATION, 3, {"Z - Cephalisationsfaktor", "mK - Körpermasse ( kg )", "mG - Gehirnmasse ( kg )"}},
};

TEST_F(Populationsbiologie, EveryOptionNamesItsRowsAndShowsOnlyThem) {
    for (const Beschriftung& b : beschriftungen) {
        SCOPED_TRACE(std::string(b.titel) + ", option " + std::to_string(b.option));
        Form1_Numarel& f = zeige(b.titel, b.option);
        const int zeilen = static_cast<int>(b.labels.size()) - 1;
        for (int k = 1; k <= zeilen; ++k) {
            EXPECT_EQ(text(label_von(f, k)), b.labels[k - 1]) << "row " << k;
            EXPECT_TRUE(box_von(f, k)->GetVisible()) << "row " << k;
        }
        for (int k = zeilen + 1; k <= 7; ++k) EXPECT_FALSE(box_von(f, k)->GetVisible()) << "row " << k;
        EXPECT_EQ(text(label_von(f, ergebniszeile)), b.labels.back());
        schliesse_hauptform();
    }
}

TEST_F(Populationsbiologie, TheFirstAlternativeTypedLocksTheOtherUntilTheRowsAreRenewed) {
    Form1_Numarel& f = waehle_titel(ERBLICHKEIT);
    EXPECT_TRUE(frei(f.textb_parameter_2));
    EXPECT_TRUE(frei(f.textb_parameter_3));
    tippe(f.textb_parameter_1, "2");
    tippe(f.textb_parameter_2, "4");
    EXPECT_TRUE(gesperrt(f.textb_parameter_3));
    EXPECT_TRUE(frei(f.textb_parameter_2));
    EXPECT_EQ(icon_nummer(f, 3), icon_fehlt);  // empty, but locked: counts as given
    EXPECT_EQ(text(f.textb_ergebnis), "0,50");

    // Emptying VP leaves VE locked and withdraws the result.
    taste(f.textb_parameter_2, Qt::Key_Backspace);
    EXPECT_TRUE(gesperrt(f.textb_parameter_3));
    EXPECT_EQ(icon_nummer(f, 2), icon_fehlt);
    EXPECT_EQ(text(f.textb_ergebnis), "");

    // A click on the current option keeps the lock; another option and back renews the rows.
    klicke(f.optb_fumstellen_1);
    EXPECT_TRUE(gesperrt(f.textb_parameter_3));
    klicke(f.optb_fumstellen_2);
    klicke(f.optb_fumstellen_1);
    EXPECT_TRUE(frei(f.textb_parameter_2));
    EXPECT_TRUE(frei(f.textb_parameter_3));

    // Now VE first: it locks VP, and VG / (VG + VE) gives the result.
    tippe(f.textb_parameter_1, "1");
    tippe(f.textb_parameter_3, "3");
    EXPECT_TRUE(gesperrt(f.textb_parameter_2));
    EXPECT_TRUE(frei(f.textb_parameter_3));
    EXPECT_EQ(text(f.textb_ergebnis), "0,25");

    // The reset button unlocks the boxes as well.
    klicke(f.cb_reset);
    EXPECT_TRUE(frei(f.textb_parameter_2));
    EXPECT_TRUE(frei(f.textb_parameter_3));
}

TEST_F(Populationsbiologie, TheUnusedThirdRowIsLockedFromTheStartAndAgainAfterAReset) {
    for (int option : {3, 4}) {
        SCOPED_TRACE("option " + std::to_string(option));
        Form1_Numarel& f = zeige(ERBLICHKEIT, option);
        EXPECT_TRUE(gesperrt(f.textb_parameter_3));
        EXPECT_TRUE(frei(f.textb_parameter_2));
        tippe(f.textb_parameter_3, "7");
        EXPECT_EQ(text(f.textb_parameter_3), "");
        tippe(f.textb_parameter_1, "2");
        tippe(f.textb_parameter_2, "0,5");
        EXPECT_EQ(text(f.textb_ergebnis), option == 3 ? "4,00" : "2,00");

        klicke(f.cb_reset);
        EXPECT_TRUE(frei(f.textb_parameter_3));
        tippe(f.textb_parameter_1, "3");
        EXPECT_TRUE(gesperrt(f.textb_parameter_3));
        schliesse_hauptform();
    }
}

}  // namespace
