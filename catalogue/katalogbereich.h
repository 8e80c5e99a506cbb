#pragma once
// What the catalogue needs of the main form: the subject lists, the search's controls and marks, the
// subject and key filter of the formula shown, the history's position, and the form's own steps it
// calls (filling a list, a subject button, a box's change handler). The main form's generated base
// holds these controls through this class and the form implements the steps; the formula area
// comes with it (Formelbereich).

#include "catalogue/rechenverlauf.h"
#include "formula_core/formelbereich.h"

class WEventData;
class WFindReplaceDialog;
class WListBox;
class WObject;
class WRichTextBox;

class Katalogbereich : public Formelbereich {
  public:
    // Fills a subject's list with its titles (fachgebiet 1..5); the Beruf list has its own.
    virtual void fuelle_liste(WListBox* liste, int fachgebiet) = 0;
    virtual void fuelle_berufsliste() = 0;
    // The subject buttons: that subject's list becomes the visible one.
    virtual bool bei_klick_mathematik(WObject* quelle, WEventData* daten) = 0;
    virtual bool bei_klick_physik(WObject* quelle, WEventData* daten) = 0;
    virtual bool bei_klick_chemie(WObject* quelle, WEventData* daten) = 0;
    virtual bool bei_klick_informatik(WObject* quelle, WEventData* daten) = 0;
    virtual bool bei_klick_biologie(WObject* quelle, WEventData* daten) = 0;
    virtual bool bei_klick_beruf(WObject* quelle, WEventData* daten) = 0;
    // The change handler of parameter box `zeile`.
    virtual bool bei_aenderung_parameter(int zeile, WObject* quelle, WEventData* daten) = 0;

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

    // --- State ------------------------------------------------------------------------------------
    int suchposition = 0;
    int suchzeile = 0;
    int suche_mathematik = 0;
    int suche_physik = 0;
    int suche_chemie = 0;
    int suche_informatik = 0;
    int suche_biologie = 0;
    int suche_beruf = 0;
    int fachgebiet = 0;
    int eingabeart = 4;
    bool verlauf_aktiv = true;
    int verlauf_index = 0;
    // The window's history: the file of its calculations and what its current action holds of it.
    Rechenverlauf verlauf;

  protected:
    ~Katalogbereich() = default;
};
