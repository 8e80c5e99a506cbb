#pragma once
// The generated base of the main window: the menu, one member per control of the dialog template
// ID_FORM1_NUMAREL and the child objects, in member order (the order of creation and deletion),
// and the form's own Create, Close and Destroy handling.

#include "app/form2_nmoptionen.h"
#include "app/form3_nmhilfe.h"
#include "app/form4_nminfo.h"
#include "app/form5_nmlegende.h"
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

class __Form1_Numarel_Base : public WModelessDialog, public WOleContainer {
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

    // Controls and child objects, in member order.
    WListBox* lb_mathematik = nullptr;
    WListBox* lb_physik = nullptr;
    WListBox* lb_chemie = nullptr;
    WListBox* lb_informatik = nullptr;
    WListBox* lb_biologie = nullptr;
    WLabel* label_mathematik = nullptr;
    WLabel* label_chemie = nullptr;
    WLabel* label_physik = nullptr;
    WLabel* label_informatik = nullptr;
    WLabel* label_biologie = nullptr;
    Form2_NMoptionen* fenster_optionen = nullptr;
    Form3_NMhilfe* fenster_hilfe = nullptr;
    Form4_NMinfo* fenster_info = nullptr;
    WRichTextBox* Richtextfeld_1 = nullptr;
    WFindReplaceDialog* suchdialog = nullptr;
    WLabel* label_ueber_suchen_rtb = nullptr;
    WMessageBox* meldungsbox = nullptr;
    WMediaPlayer* mediapl_1 = nullptr;
    Form5_NMlegende* fenster_legende = nullptr;
    WVScrollBar* vscroll_1 = nullptr;
    WTextBox* textb_parameter_1 = nullptr;
    WTextBox* textb_parameter_2 = nullptr;
    WTextBox* textb_parameter_3 = nullptr;
    WTextBox* textb_parameter_4 = nullptr;
    WTextBox* textb_parameter_5 = nullptr;
    WTextBox* textb_parameter_6 = nullptr;
    WTextBox* textb_parameter_7 = nullptr;
    WTextBox* textb_ergebnis = nullptr;
    WGroupBox* groupb_1 = nullptr;
    WGroupBox* groupb_2 = nullptr;
    WLabel* label_formel_ = nullptr;
    WLabel* label_parameter_1 = nullptr;
    WLabel* label_parameter_2 = nullptr;
    WLabel* label_parameter_3 = nullptr;
    WLabel* label_parameter_4 = nullptr;
    WLabel* label_parameter_5 = nullptr;
    WLabel* label_parameter_6 = nullptr;
    WLabel* label_parameter_7 = nullptr;
    WLabel* label_ergebnis_1 = nullptr;
    WPictureBox* pictb_parameter_1 = nullptr;
    WPictureBox* pictb_parameter_2 = nullptr;
    WPictureBox* pictb_parameter_3 = nullptr;
    WPictureBox* pictb_parameter_4 = nullptr;
    WPictureBox* pictb_parameter_7 = nullptr;
    WPictureBox* pictb_parameter_5 = nullptr;
    WPictureBox* pictb_parameter_6 = nullptr;
    WLabel* label_parametereingabe = nullptr;
    WLabel* label_ergebnis_2 = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WLabel* label_formel_umstellen = nullptr;
    WLabel* label_symbol_1 = nullptr;
    WLabel* label_symbol_2 = nullptr;
    WLabel* label_symbol_3 = nullptr;
    WLabel* label_symbol_4 = nullptr;
    WLabel* label_symbol_5 = nullptr;
    WLabel* label_symbol_6 = nullptr;
    WLabel* label_symbol_7 = nullptr;
    WLabel* label_symbol_ergebnis = nullptr;
    WLabel* label_formelname = nullptr;
    WCommandButton* cb_zurueck = nullptr;
    WCommandButton* cb_vor = nullptr;
    WFrame* frame_1 = nullptr;
    WOptionButton* optb_fumstellen_6 = nullptr;
    WOptionButton* optb_fumstellen_7 = nullptr;
    WOptionButton* optb_fumstellen_8 = nullptr;
    WOptionButton* optb_fumstellen_9 = nullptr;
    WOptionButton* optb_fumstellen_10 = nullptr;
    WOptionButton* optb_fumstellen_11 = nullptr;
    WOptionButton* optb_fumstellen_12 = nullptr;
    WOptionButton* optb_fumstellen_13 = nullptr;
    WOptionButton* optb_fumstellen_14 = nullptr;
    WOptionButton* optb_fumstellen_15 = nullptr;
    WOptionButton* optb_fumstellen_1 = nullptr;
    WOptionButton* optb_fumstellen_2 = nullptr;
    WOptionButton* optb_fumstellen_3 = nullptr;
    WOptionButton* optb_fumstellen_4 = nullptr;
    WOptionButton* optb_fumstellen_5 = nullptr;
    WListBox* lb_beruf = nullptr;
    WLabel* label_beruf = nullptr;
    WLabel* label_1 = nullptr;
    WCommandButton* cb_mathematik = nullptr;
    WCommandButton* cb_physik = nullptr;
    WCommandButton* cb_chemie = nullptr;
    WCommandButton* cb_informatik = nullptr;
    WCommandButton* cb_biologie = nullptr;
    WCommandButton* cb_beruf = nullptr;
    WFrame* frame_2 = nullptr;
    WFrame* frame_3 = nullptr;
    WFrame* frame_4 = nullptr;
    WLabel* label_symbol_optionsbutton_1 = nullptr;
    WLabel* label_symbol_optionsbutton_2 = nullptr;
    WLabel* label_symbol_optionsbutton_3 = nullptr;
    WLabel* label_symbol_optionsbutton_4 = nullptr;
    WLabel* label_symbol_optionsbutton_5 = nullptr;
    WLabel* label_symbol_optionsbutton_6 = nullptr;
    WLabel* label_symbol_optionsbutton_7 = nullptr;
    WLabel* label_symbol_optionsbutton_8 = nullptr;
    WLabel* label_symbol_optionsbutton_9 = nullptr;
    WLabel* label_symbol_optionsbutton_10 = nullptr;
    WLabel* label_symbol_optionsbutton_11 = nullptr;
    WLabel* label_symbol_optionsbutton_12 = nullptr;
    WLabel* label_symbol_optionsbutton_13 = nullptr;
    WLabel* label_symbol_optionsbutton_14 = nullptr;
    WLabel* label_symbol_optionsbutton_15 = nullptr;
    WCommandButton* cb_reset = nullptr;
    WOptionButton* optb_vorzeichen_minus = nullptr;
    WOptionButton* optb_vorzeichen_plus = nullptr;
    WLabel* label_parameter_vorzeichen = nullptr;
    WGroupBox* groupb_3 = nullptr;
    WCommandButton* cb_drucken = nullptr;
    WPrintDialog* druckdialog = nullptr;
    WLabel* label_notizen = nullptr;
    WRichTextBox* rtb_notizen = nullptr;

    // Rows of like controls by their number (1..7, options 1..15), for the code that works on
    // a row. Valid while the controls exist.
    WTextBox* parameterfeld(int zeile) const;
    WLabel* parameterlabel(int zeile) const;
    WPictureBox* statusbild(int zeile) const;
    WLabel* zeilensymbol(int zeile) const;
    WOptionButton* optionsknopf(int option) const;
    WLabel* optionssymbol(int option) const;

  private:
    // Calls f(member, dialog id) for every control and child object in member order; child
    // objects have the id 0.
    template <class F>
    void fuer_jedes_element(F&& f);
    void erzeuge_menue();
    void setze_elementeigenschaften();
    void loesche_steuerelemente();
};
