/*
 * Makes and deletes the main window, recolours it at each activation and starts the saving of its
 * notes when it goes. The global hauptfenster is the shared state: erzeuge_hauptfenster sets it,
 * or leaves it null on failure, and loesche_hauptfenster clears it.
 */
#include "app/form1_numarel.h"

#include "app/formelbereich_handler.h"
#include "app/kern/einstellungen.h"

Form1_Numarel::Form1_Numarel() {
    anbindung = &anbindung_der_form;
}

Form1_Numarel::~Form1_Numarel() = default;

bool Form1_Numarel::bei_ende(WObject*, WEventData*) {
    speichere_notizen(true);
    return false;
}

bool Form1_Numarel::bei_aktivieren(WObject*, WEventData*) {
    lies_design(*this);
    setze_design(*this, farb_design);
    return false;
}

WColor setze_design(Form1_Numarel& form, int design) {
    const WColor farbe = farbe_des_designs(design);
    if (design != 0 && design != 1)
        return farbe;
    form.SetBackColor(farbe);
    if (form.label_ueber_suchen_rtb)
        form.label_ueber_suchen_rtb->SetBackColor(farbe);
    if (form.Richtextfeld_1) {
        form.Richtextfeld_1->SetBackColor(farbe);
        form.Richtextfeld_1->SetForeColor(farbe);
    }
    return farbe;
}

bool erzeuge_aus_ressource(Form1_Numarel* form, WWindow* eltern) {
    return form->CreateFromTemplate(eltern, "ID_Form1_Numarel");
}

Form1_Numarel* erzeuge_hauptfenster() {
    auto* form = new Form1_Numarel;
    // Set before the window is created, because the create handler compares itself with
    // hauptfenster to choose the icon; a failure below takes it back.
    hauptfenster = form;
    if (!form->Initialize() || !erzeuge_aus_ressource(form, nullptr)) {
        delete form;
        hauptfenster = nullptr;
    }
    return hauptfenster;
}

void loesche_hauptfenster() {
    delete hauptfenster;
    hauptfenster = nullptr;
}
