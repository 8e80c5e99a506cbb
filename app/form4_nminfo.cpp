/*
 * Builds the info window, joins its two-coloured name and keeps picture and window colour in step
 * with the colour design. erzeuge_steuerelemente creates and lays out the controls, then
 * einrichten_info sets the texts and calls setze_design before the window is shown. The mouse
 * handler is bound to the form itself, the closing handler to the button, and both are released
 * together before the controls are deleted.
 */
#include "app/form4_nminfo.h"

#include "app/kern/einstellungen.h"
#include "app/kern/globale_texte.h"
#include "resources/info_bilder.h"

namespace {
const WEventMap<Form4_NMinfo> form_tabelle[] = {
    {WMouseMoveEvent, &Form4_NMinfo::bei_mausbewegung},
    {WNullEvent, nullptr},
};

// The name's two colours make one word: its second part begins where the first part's text ends,
// whatever width the font gives that, and not at the template's place a gap beyond.
void haenge_an(const WLabel& erster, WLabel& zweiter) {
    const WRect vorn = erster.GetRectangle();
    WRect hinten = zweiter.GetRectangle();
    // The right edge is moved first because it needs the old left edge; the label shifts and keeps
    // its width. With the first label ending at 80 and the second spanning 100 to 160, right
    // becomes 160 + 80 - 100 = 140 and left becomes 80, still 60 wide.
    hinten.right += vorn.right - hinten.left;
    hinten.left = vorn.right;
    zweiter.SetRectangle(hinten);
}
}  // namespace

bool __Form4_NMinfo_Base::erzeuge_steuerelemente(WObject*, WEventData*) {
    Center();
    cb_abbrechen = new WCommandButton;
    label_1 = new WLabel;
    label_2 = new WLabel;
    label_3 = new WLabel;
    label_4 = new WLabel;
    label_6 = new WLabel;
    pictb_1 = new WPictureBox;
    // It gets no Create call and no dialog id, yet bei_zerstoeren has to delete it like the
    // controls.
    meldungsbox = new WMessageBox;
    SetFont(WFont("MS Sans Serif", 8, 700), true);
    SetName("Form4_NMinfo");
    cb_abbrechen->Create(this, 102);
    label_1->Create(this, 103);
    label_2->Create(this, 104);
    label_3->Create(this, 105);
    label_4->Create(this, 106);
    label_6->Create(this, 107);
    pictb_1->Create(this, 108);

    const WFont name_schrift("MS Sans Serif", 12, 700);
    cb_abbrechen->SetFont(WFont("Arial", 8), true);
    cb_abbrechen->SetPressed(false);
    cb_abbrechen->SetName("cb_abbrechen");
    label_1->SetFont(name_schrift, true);
    label_1->SetForeColor(WColor(0, 0, 255));
    label_1->SetAutoSize(true);
    label_1->SetName("label_1");
    label_2->SetFont(name_schrift, true);
    label_2->SetForeColor(WColor(255, 0, 0));
    label_2->SetAutoSize(true);
    label_2->SetName("label_2");
    // Both labels must have their font and automatic size by now, since these decide where the
    // first one ends; joining them earlier would use outdated edges.
    haenge_an(*label_1, *label_2);
    for (WLabel* l : {label_3, label_4}) {
        l->SetFont(name_schrift, true);
        l->SetAutoSize(true);
    }
    label_3->SetName("label_3");
    label_4->SetName("label_4");
    label_6->SetFont(WFont("Arial", 8), true);
    label_6->SetName("label_6");
    // A starting picture only: setze_design replaces it with 109 when design 0 is in force.
    pictb_1->SetBitmap(info_bild(108));
    pictb_1->SetName("pictb_1");
    verbinde_ereignisse(true);
    setze_anfangsreihenfolge();
    const bool ergebnis = einrichten_info();
    SetVisible(true);
    return ergebnis;
}

bool __Form4_NMinfo_Base::setze_anfangsreihenfolge() {
    return WOptima::SetInitialControlZOrder({cb_abbrechen->GetHandle(), label_1->GetHandle(),
                                             label_2->GetHandle(), label_3->GetHandle(), label_4->GetHandle(),
                                             label_6->GetHandle(), pictb_1->GetHandle()});
}

bool __Form4_NMinfo_Base::bei_zerstoeren(WObject*, WEventData*) {
    // This goes through cb_abbrechen, so it must precede the deletions.
    verbinde_ereignisse(false);
    loesche_element(cb_abbrechen);
    loesche_element(label_1);
    loesche_element(label_2);
    loesche_element(label_3);
    loesche_element(label_4);
    loesche_element(label_6);
    loesche_element(pictb_1);
    loesche_element(meldungsbox);
    return false;
}

bool Form4_NMinfo::verbinde_ereignisse(bool verbinden) {
    if (verbinden)
        SetEventHandlerList(form_tabelle, this);
    else
        RemoveEventHandlerList(form_tabelle, this);
    verbinde_abbrechen(cb_abbrechen, verbinden);
    return true;
}

bool Form4_NMinfo::einrichten_info() {
    setze_infotexte();
    lies_design(*this);
    setze_design(farb_design);
    return false;
}

void Form4_NMinfo::setze_infotexte() {
    SetText(globale_texte(text::info_titel));
    label_6->SetText(globale_texte(text::info_hersteller));
    cb_abbrechen->SetText(globale_texte(text::schliessen));
}

void Form4_NMinfo::setze_design(int design) {
    // The picture changes only when setze_fensterfarbe reports true; otherwise the present one
    // stays, so colour and picture do not drift apart. Design 1 takes 108, and another accepted
    // design takes 109.
    if (setze_fensterfarbe(design))
        pictb_1->SetBitmap(info_bild(design == 1 ? 108 : 109));
}

bool Form4_NMinfo::bei_mausbewegung(WObject*, WEventData*) {
    Update(false);
    return false;
}
