/*
 * Creates the help window's text box and button afresh on each run of erzeuge_steuerelemente,
 * fills them from the global texts and deletes them in bei_zerstoeren. Creation ends with
 * einrichten_hilfe, which sets the texts and then the window colour, and only after that does the
 * window become visible.
 */
#include "app/form3_nmhilfe.h"

#include "app/kern/einstellungen.h"
#include "app/kern/globale_texte.h"

bool __Form3_NMhilfe_Base::erzeuge_steuerelemente(WObject*, WEventData*) {
    Center();
    h_rtb_1 = new WRichTextBox;
    cb_abbrechen = new WCommandButton;
    // Unlike the two controls, the message box gets no Create call and no dialog id, but it is
    // owned in the same way and deleted with them.
    meldungsbox = new WMessageBox;
    SetFont(WFont("MS Sans Serif", 8), true);
    SetBackColor(WColor(192, 192, 192));
    SetName("Form3_NMhilfe");
    h_rtb_1->Create(this, 101);
    cb_abbrechen->Create(this, 104);
    h_rtb_1->SetFont(WFont("Arial", 8), true);
    h_rtb_1->SetBackColor(WColor(8));
    h_rtb_1->SetForeColor(WColor(7));
    h_rtb_1->SetName("h_rtb_1");
    cb_abbrechen->SetFont(WFont("Arial", 8), true);
    cb_abbrechen->SetPressed(false);
    cb_abbrechen->SetName("cb_abbrechen");
    verbinde_ereignisse(true);
    setze_anfangsreihenfolge();
    const bool ergebnis = einrichten_hilfe();
    SetVisible(true);
    return ergebnis;
}

bool __Form3_NMhilfe_Base::setze_anfangsreihenfolge() {
    return WOptima::SetInitialControlZOrder({h_rtb_1->GetHandle(), cb_abbrechen->GetHandle()});
}

bool __Form3_NMhilfe_Base::bei_zerstoeren(WObject*, WEventData*) {
    // The button's handler is released while the button still exists; after the deletions below
    // the pointer could no longer be used for it.
    verbinde_ereignisse(false);
    loesche_element(h_rtb_1);
    loesche_element(cb_abbrechen);
    loesche_element(meldungsbox);
    return false;
}

Form3_NMhilfe::Form3_NMhilfe() = default;

bool Form3_NMhilfe::verbinde_ereignisse(bool verbinden) {
    verbinde_abbrechen(cb_abbrechen, verbinden);
    return true;
}

bool Form3_NMhilfe::einrichten_hilfe() {
    setze_knopftext();
    setze_hilfetext();
    lies_design(*this);
    setze_fensterfarbe(farb_design);  // the text keeps its white back colour
    return false;
}

void Form3_NMhilfe::setze_knopftext() {
    cb_abbrechen->SetText(globale_texte(text::schliessen));
}

void Form3_NMhilfe::setze_hilfetext() {
    SetText(globale_texte(text::hilfe_titel));
    // Heading and body are two separate texts, joined by one line break into the box's whole
    // content.
    h_rtb_1->SetText(globale_texte(text::hilfe_kopf) + "\n" + globale_texte(text::hilfe_text));
}
