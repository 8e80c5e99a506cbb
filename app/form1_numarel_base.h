#pragma once
// The generated base of the main window: the menu, one member per control of the dialog template
// ID_FORM1_NUMAREL and the child objects, in member order (the order of creation and deletion),
// and the form's own Create, Close and Destroy handling.

#include "app/form2_nmoptionen.h"
#include "app/form3_nmhilfe.h"
#include "app/form4_nminfo.h"
#include "app/form5_nmlegende.h"
#include "catalogue/katalogbereich.h"
#include "platform/wbuttons.h"
#include "platform/wcommondialog.h"
#include "platform/wform.h"
#include "platform/wlabel.h"
#include "platform/wlistbox.h"
#include "platform/wmediaplayer.h"
#include "platform/wmenu.h"
#include "platform/wmessagebox.h"
#include "platform/wpicturebox.h"
#include "platform/wrichtextbox.h"
#include "platform/wscrollbar.h"
#include "platform/wstatisch.h"
#include "platform/wtextbox.h"

class __Form1_Numarel_Base : public WModelessDialog, public WOleContainer, public Katalogbereich {
  public:
    __Form1_Numarel_Base();
    ~__Form1_Numarel_Base() override;

    // Stacks the 106 controls in ascending dialog id; the tab key follows the same order.
    virtual bool setze_anfangsreihenfolge();

    // The form's own table: CreateEvent, CloseEvent, DestroyEvent.
    bool erzeuge_steuerelemente(WObject* quelle, WEventData* daten);
    bool bei_schliessen(WObject* quelle, WEventData* daten);
    bool bei_zerstoeren(WObject* quelle, WEventData* daten);

    // The program's parts, called at fixed points of the events above.
    virtual bool einrichten(WObject* quelle, WEventData* daten) = 0;
    virtual bool bei_ende(WObject* quelle, WEventData* daten) = 0;
    // Whether the window may go now; where not, it stays, saying why.
    virtual bool darf_schliessen() { return true; }
    virtual bool verbinde_ereignisse(bool verbinden) = 0;

    // The menu; popups and items belong to hauptmenue.
    WMenu* hauptmenue = nullptr;
    WPopupMenu* popup_programm = nullptr;
    WMenuItem* menue_hilfe = nullptr;
    WMenuItem* menue_komplettliste = nullptr;
    WMenuItem* menue_legende = nullptr;
    WMenuItem* menue_optionen = nullptr;
    WMenuItem* menue_rechner = nullptr;
    WMenuItem* menue_beenden = nullptr;
    WPopupMenu* popup_suchen = nullptr;
    WMenuItem* menue_suchen_mathe = nullptr;
    WMenuItem* menue_suchen_phys = nullptr;
    WMenuItem* menue_suchen_chem = nullptr;
    WMenuItem* menue_suchen_inf = nullptr;
    WMenuItem* menue_suchen_bio = nullptr;
    WMenuItem* menue_suchen_beruf = nullptr;
    WPopupMenu* popup_impressum = nullptr;
    WMenuItem* menue_info = nullptr;

    // Controls and child objects, in member order; those of the formula area and of the
    // catalogue are Formelbereich's and Katalogbereich's.
    Form2_NMoptionen* fenster_optionen = nullptr;
    Form3_NMhilfe* fenster_hilfe = nullptr;
    Form4_NMinfo* fenster_info = nullptr;
    WMessageBox* meldungsbox = nullptr;
    Form5_NMlegende* fenster_legende = nullptr;
    WVScrollBar* vscroll_1 = nullptr;
    WGroupBox* groupb_1 = nullptr;
    WGroupBox* groupb_2 = nullptr;
    WFrame* frame_1 = nullptr;
    WLabel* label_1 = nullptr;
    WCommandButton* cb_mathematik = nullptr;
    WCommandButton* cb_physik = nullptr;
    WCommandButton* cb_chemie = nullptr;
    WCommandButton* cb_informatik = nullptr;
    WCommandButton* cb_biologie = nullptr;
    WCommandButton* cb_beruf = nullptr;
    WFrame* frame_2 = nullptr;
    WGroupBox* groupb_3 = nullptr;
    WPrintDialog* druckdialog = nullptr;
    WLabel* label_notizen = nullptr;
    WRichTextBox* rtb_notizen = nullptr;

  private:
    // Calls f(member, dialog id) for every control and child object of the form's own in member
    // order; child objects have the id 0. The formula area's controls are attached by
    // haenge_formelbereich_an.
    template <class F>
    void fuer_jedes_element(F&& f);
    void erzeuge_menue();
    void setze_elementeigenschaften();
    void loesche_steuerelemente();
};
