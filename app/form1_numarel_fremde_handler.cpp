// Handlers of the formula machinery and of the catalogue, bound in the main window's tables.
// PLACEHOLDERS: those parts replace these bodies with calls into their code. Until then each does
// nothing and returns false, so the platform's own handling goes on.
#include "app/form1_numarel.h"
#include "catalogue/kern/titeltabellen.h"
#include "formula_core/handler.h"
#include "platform/wevents.h"

// --- Catalogue: lists, search, history --------------------------------------------------------
bool Form1_Numarel::bei_doppelklick_liste(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_taste_liste(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_maustaste_liste(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_doppelklick_listentitel(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_suchdialog_zerstoeren(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_suchen(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_klick_zurueck(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_klick_vor(WObject*, WEventData*) {
    return false;
}
bool Form1_Numarel::bei_klick_menue_suchen(int, WObject*, WEventData*) {
    return false;
}

void Form1_Numarel::fuelle_liste(WListBox* liste, int fach) {
    fuer_jede_titelzeile(fach, [liste](const titelzeile& z) { liste->Add(z.titel, -1, nullptr, true); });
}

void Form1_Numarel::fuelle_berufsliste() {
    fuelle_liste(lb_beruf, 6);
}

// --- Formula machinery: parameter boxes, options, sign row ------------------------------------
bool Form1_Numarel::bei_aenderung_parameter(int zeile, WObject*, WEventData*) {
    return bei_aenderung_parameter_ereignis(*this, zeile);
}
bool Form1_Numarel::bei_zeichen_parameter(int zeile, WObject*, WEventData* daten) {
    const auto* zeichen = dynamic_cast<const WCharacterPressEventData*>(daten);
    return zeichen != nullptr && ::bei_zeichen_parameter(*this, zeile, *zeichen);
}
bool Form1_Numarel::bei_klick_option(int option, WObject*, WEventData*) {
    return ::bei_klick_option(*this, option);
}
bool Form1_Numarel::bei_klick_vorzeichen(bool plus, WObject*, WEventData*) {
    return ::bei_klick_vorzeichen(*this, plus);
}
