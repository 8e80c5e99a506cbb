/*
 * Shows the legend as a list filled from a consecutive range of global texts.
 * erzeuge_steuerelemente makes a new list and button, binds the button and calls
 * einrichten_legende for texts, rows and colour before showing the window; bei_zerstoeren unbinds
 * and deletes both again.
 */
#include "app/form5_nmlegende.h"

#include "app/kern/einstellungen.h"
#include "app/kern/globale_texte.h"

bool __Form5_NMlegende_Base::erzeuge_steuerelemente(WObject*, WEventData*) {
    Center();
    lb_legende = new WListBox;
    cb_abbrechen = new WCommandButton;
    SetFont(WFont("MS Sans Serif", 8), true);
    SetName("Form5_NMlegende");
    lb_legende->Create(this, 101);
    cb_abbrechen->Create(this, 102);
    // A fixed pitch keeps every "=" of the rows in one column.
    lb_legende->SetFont(WFont("Fixedsys", 9), true);
    lb_legende->SetName("lb_legende");
    cb_abbrechen->SetFont(WFont("Arial", 8), true);
    cb_abbrechen->SetPressed(false);
    cb_abbrechen->SetName("cb_abbrechen");
    verbinde_ereignisse(true);
    setze_anfangsreihenfolge();
    const bool ergebnis = einrichten_legende();
    SetVisible(true);
    return ergebnis;
}

bool __Form5_NMlegende_Base::setze_anfangsreihenfolge() {
    return WOptima::SetInitialControlZOrder({lb_legende->GetHandle(), cb_abbrechen->GetHandle()});
}

bool __Form5_NMlegende_Base::bei_zerstoeren(WObject*, WEventData*) {
    // The button must still exist when its handler is released.
    verbinde_ereignisse(false);
    loesche_element(lb_legende);
    loesche_element(cb_abbrechen);
    return false;
}

bool Form5_NMlegende::verbinde_ereignisse(bool verbinden) {
    verbinde_abbrechen(cb_abbrechen, verbinden);
    return true;
}

bool Form5_NMlegende::einrichten_legende() {
    setze_legendentexte();
    fuelle_legende();
    lies_design(*this);
    setze_fensterfarbe(farb_design);  // the list keeps its own colours
    return false;
}

void Form5_NMlegende::setze_legendentexte() {
    SetText(globale_texte(text::legende_titel));
    cb_abbrechen->SetText(globale_texte(text::schliessen));
}

void Form5_NMlegende::fuelle_legende() {
    SetText(globale_texte(text::legende_titel));
    // Both ends belong to the range, so a range of 5 to 7 would give three rows. The rows are
    // added without clearing the list first: this relies on the list being newly created, and a
    // second call on the same list would add the texts again.
    for (int nummer = text::legende_erste; nummer <= text::legende_letzte; ++nummer)
        lb_legende->Add(globale_texte(nummer), -1, nullptr, true);
}
