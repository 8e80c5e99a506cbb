#pragma once
// What the catalogue works on: the subject lists and their captions, the search's controls and
// marks, the subject and key filter of the formula shown, and the history's position
// (Katalogstand). The main form's generated base holds these controls through this class; the
// formula area comes with it (Formelbereich), and what the layers above supply reaches the
// catalogue through the area's one supply (formula_core/anbindung.h). The catalogue calls nothing
// of the form.

#include "catalogue/eingabestand.h"
#include "catalogue/katalogstand.h"
#include "catalogue/kern/rechenverlauf.h"
#include "formula_core/formelbereich.h"
#include "formula_core/schritte.h"

class WFindReplaceDialog;
class WListBox;
class WRichTextBox;

class Katalogbereich : public Formelbereich, public Katalogstand {
  public:
    // --- Controls (the form creates and deletes them) ------------------------------------------
    WListBox* lb_mathematik = nullptr;
    WListBox* lb_physik = nullptr;
    WListBox* lb_chemie = nullptr;
    WListBox* lb_informatik = nullptr;
    WListBox* lb_biologie = nullptr;
    WRichTextBox* Richtextfeld_1 = nullptr;
    WFindReplaceDialog* suchdialog = nullptr;
    WLabel* label_ueber_suchen_rtb = nullptr;
    WListBox* lb_beruf = nullptr;
    // The lists' captions.
    WLabel* label_mathematik = nullptr;
    WLabel* label_chemie = nullptr;
    WLabel* label_physik = nullptr;
    WLabel* label_informatik = nullptr;
    WLabel* label_biologie = nullptr;
    WLabel* label_beruf = nullptr;

    // --- The search's state ---------------------------------------------------------------------
    int suchposition = 0;
    int suchzeile = 0;
    int suche_mathematik = 0;
    int suche_physik = 0;
    int suche_chemie = 0;
    int suche_informatik = 0;
    int suche_biologie = 0;
    int suche_beruf = 0;
    // The window's history: the file of its calculations and what its current action holds of it.
    Rechenverlauf verlauf;
    // What the last change of a box left, for its key's release (catalogue/rechne_nach_aktion.cpp).
    Eingabestand nach_eingabe;
    // Whether that change looked at the settings file and no key's release has come since: the
    // release takes the values the change found, so that a key looks once.
    bool vorgaben_der_eingabe_gesehen = false;
    // The routine the last run through the title lookup found, with the subject and title it was
    // found for (catalogue/waehle_formel.h). A key of that title runs it without its set-up again.
    struct GefundeneFormel {
        int fachgebiet = 0;
        WString titel;
        Routine routine = nullptr;
    };
    GefundeneFormel gefundene_formel;

  protected:
    Katalogbereich();
    ~Katalogbereich() = default;
};
