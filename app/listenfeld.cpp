// The list panel: the subject buttons, the scroll bar's three-list layouts and the reset button.
#include <array>

#include "app/form1_numarel.h"
#include "catalogue/fachlisten.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/kern/numerik.h"
#include "resources/programm_symbole.h"

// Changes visibility alone: listen_position and scroll_position keep their values.
void Form1_Numarel::verberge_listen() {
    for (WWindow* w : listen_und_titel(*this)) w->SetVisible(false);
}

// Each subject button shows its subject's list. The click has taken the focus to the button, so
// no list that it hides had it.
bool Form1_Numarel::bei_klick_mathematik(WObject*, WEventData*) {
    zeige_fachliste(*this, 1);
    return false;
}
bool Form1_Numarel::bei_klick_physik(WObject*, WEventData*) {
    zeige_fachliste(*this, 2);
    return false;
}
bool Form1_Numarel::bei_klick_chemie(WObject*, WEventData*) {
    zeige_fachliste(*this, 3);
    return false;
}
bool Form1_Numarel::bei_klick_informatik(WObject*, WEventData*) {
    zeige_fachliste(*this, 4);
    return false;
}
bool Form1_Numarel::bei_klick_biologie(WObject*, WEventData*) {
    zeige_fachliste(*this, 5);
    return false;
}
// Subject 6 has no entry in the layouts of zeige_listenlayout, which cover the first five
// subjects.
bool Form1_Numarel::bei_klick_beruf(WObject*, WEventData*) {
    zeige_fachliste(*this, 6);
    return false;
}

// Shows three of five subject lists, one under the other. Each step of n moves one subject further
// along the order mathe, physik, chemie, informatik, biologie: 0 shows the first three, 2 the last
// three. The position is not stored here; bei_bildlauf keeps it in listen_position.
void Form1_Numarel::zeige_listenlayout(int n) {
    struct Fach {
        WListBox* liste;
        WLabel* titel;
    };
    const Fach mathe{lb_mathematik, label_mathematik}, physik{lb_physik, label_physik},
        chemie{lb_chemie, label_chemie}, informatik{lb_informatik, label_informatik},
        biologie{lb_biologie, label_biologie};
    // Each row must name all five subjects once across gezeigt and verborgen: one left out would
    // keep the visibility the layout before gave it. platziert holds the same three as gezeigt,
    // else a list would appear at an old place.
    struct Layout {
        Fach gezeigt[3];    // in the order they are shown
        Fach platziert[3];  // from top to bottom
        Fach verborgen[2];
    };
    const Layout layouts[] = {
        {{mathe, physik, chemie}, {mathe, physik, chemie}, {informatik, biologie}},
        {{informatik, physik, chemie}, {physik, chemie, informatik}, {mathe, biologie}},
        {{biologie, informatik, chemie}, {chemie, informatik, biologie}, {mathe, physik}},
    };
    // The bounds of the table: any other n leaves the panel as it is.
    if (n < 0 || n > 2)
        return;
    const Layout& l = layouts[n];
    for (const Fach& f : l.gezeigt) f.liste->SetVisible(true);
    for (const Fach& f : l.gezeigt) f.titel->SetVisible(true);
    // Each block takes 20 for the title and 445 for the list, so the titles stand at 100, 565 and
    // 1030 and the lists at 120, 585 and 1050.
    int oben = 100;
    for (const Fach& f : l.platziert) {
        f.titel->SetTop(oben, true);
        f.titel->SetLeft(30, true);
        f.liste->SetTop(oben + 20, true);
        f.liste->SetLeft(30, true);
        oben += 20 + 445;
    }
    for (const Fach& f : l.verborgen) f.liste->SetVisible(false);
    for (const Fach& f : l.verborgen) f.titel->SetVisible(false);
}

// The range 0 to 2 has one position per layout and is set on every event, even one without scroll
// data. scroll_position holds the bar position handled last, which ThumbTrack compares with the
// new one.
bool Form1_Numarel::bei_bildlauf(WObject*, WEventData* daten) {
    vscroll_1->SetStep(2);
    vscroll_1->SetIncrement(1);
    vscroll_1->SetScrollRange(0, 2, false);
    auto* bildlauf = dynamic_cast<WScrollEventData*>(daten);
    if (!bildlauf)
        return false;
    switch (bildlauf->action) {
        case WScrollEventData::LineUp:
            // The decrement comes before the call: from 1, layout 0 is shown. At 0 the layout
            // stays.
            if (listen_position >= 1)
                zeige_listenlayout(--listen_position);
            scroll_position = listen_position;
            break;
        case WScrollEventData::LineDown:
            if (listen_position < 2)
                zeige_listenlayout(++listen_position);
            scroll_position = listen_position;
            break;
        // A page goes straight to the first or last layout, not one step.
        case WScrollEventData::PageUp:
            listen_position = 0;
            zeige_listenlayout(0);
            scroll_position = 0;
            break;
        case WScrollEventData::PageDown:
            listen_position = 2;
            zeige_listenlayout(2);
            scroll_position = 2;
            break;
        case WScrollEventData::ThumbTrack: {
            const int p = bildlauf->position;
            if (p > scroll_position) {
                scroll_richtung = 1;
                zeige_listenlayout(++listen_position);
            } else if (p < scroll_position) {
                scroll_richtung = 0;
                zeige_listenlayout(--listen_position);
            } else {
                scroll_richtung = 2;
            }
            scroll_position = p;
            break;
        }
        default:
            break;
    }
    return false;
}

bool Form1_Numarel::bei_klick_reset(WObject*, WEventData*) {
    for (int k = 1; k <= 7; ++k) {
        WTextBox* box = box_von(*this, k);
        const int editierbar = box->GetReadOnly() ? 0 : 1;
        const int nicht_leer = box->GetText().IsEmpty() ? 0 : 1;
        // Where gleichwertig does not give 1 for the two flags, the box keeps its text, read-only
        // state and icon.
        if (gleichwertig(editierbar, nicht_leer) == 1) {
            box->SetText("");
            box->SetReadOnly(false);
            icon_von(*this, k)->SetIcon(programm_symbol(102));
        }
    }
    textb_ergebnis->SetText("");
    // The colour is set on all seven boxes, also on those the loop above left alone.
    for (int k = 1; k <= 7; ++k) box_von(*this, k)->SetBackColor(WColor(8));
    optb_vorzeichen_plus->SetChecked(true);
    optb_vorzeichen_minus->SetChecked(false);
    // Set along with the two options, so that the stored sign matches the checked plus.
    vorzeichen_plus = true;
    box_von(*this, 1)->SetFocus(true);
    return false;
}
