// Handlers of the formula machinery and of the catalogue, bound in the main window's tables.
#include "app/form1_numarel.h"
#include "app/formelbereich_handler.h"
#include "catalogue/fachlisten.h"
#include "catalogue/listensuche.h"
#include "platform/wevents.h"
#include "platform/wlistbox.h"

// --- Catalogue: lists, search, history --------------------------------------------------------
bool Form1_Numarel::bei_doppelklick_liste(WObject* quelle, WEventData* daten) {
    // A double click on no title (below the last of a short list) chooses nothing, even with a
    // title selected above.
    const auto* maus = dynamic_cast<const WMouseEventData*>(daten);
    const auto* liste = dynamic_cast<const WListBox*>(quelle);
    // The position is tested only when both casts succeed; another event type or source skips the
    // test and goes on to the title choice.
    if (maus && liste && liste->GetIndexAt(maus->position) < 0)
        return false;
    return bei_titelwahl(*this, fachgebiet_der_liste(*this, quelle));
}
bool Form1_Numarel::bei_taste_liste(WObject* quelle, WEventData* daten) {
    // waehlt_titel judges the event first, and && stops there when it says no, so such a key
    // returns false without reaching bei_titelwahl.
    return waehlt_titel(daten) && bei_titelwahl(*this, fachgebiet_der_liste(*this, quelle));
}
bool Form1_Numarel::bei_maustaste_liste(WObject* quelle, WEventData*) {
    bei_maustaste_fachliste(*this, fachgebiet_der_liste(*this, quelle));
    return false;
}
bool Form1_Numarel::bei_doppelklick_listentitel(WObject* quelle, WEventData*) {
    // The order is that of the subject numbers: index n - 1 holds the title label of subject n. A
    // double click on label_chemie matches at n = 3 and opens the search for subject 3, so
    // reordering the array would open the wrong list.
    WLabel* const titel[] = {label_mathematik, label_physik,   label_chemie,
                             label_informatik, label_biologie, label_beruf};
    // The test of quelle keeps a null source from matching a label member that is null as well.
    for (int n = 1; n <= 6; ++n)
        if (quelle && quelle == titel[n - 1])
            oeffne_listensuche_vom_anfang(*this, n);
    return false;
}
bool Form1_Numarel::bei_suchdialog_zerstoeren(WObject*, WEventData*) {
    beende_listensuche(*this);
    return false;
}
bool Form1_Numarel::bei_suchen(WObject*, WEventData*) {
    suche_in_liste(*this);
    return false;
}
bool Form1_Numarel::bei_klick_zurueck(WObject*, WEventData*) {
    return bei_klick_verlaufsschritt(*this, Verlaufsschritt::zurueck);
}
bool Form1_Numarel::bei_klick_vor(WObject*, WEventData*) {
    return bei_klick_verlaufsschritt(*this, Verlaufsschritt::vor);
}
bool Form1_Numarel::bei_klick_menue_suchen(int fach, WObject*, WEventData*) {
    oeffne_listensuche(*this, fach);
    return false;
}

void Form1_Numarel::fuelle_liste(WListBox* liste, int fach) {
    fuelle_fachliste(liste, fach);
}

void Form1_Numarel::fuelle_berufsliste() {
    // lb_beruf goes with subject 6, the number label_beruf has in bei_doppelklick_listentitel.
    fuelle_liste(lb_beruf, 6);
}

// --- Formula machinery: parameter boxes, options, sign row ------------------------------------
bool Form1_Numarel::bei_aenderung_parameter(int zeile, WObject*, WEventData*) {
    return bei_aenderung_parameter_ereignis(*this, zeile);
}
bool Form1_Numarel::bei_loslassen_parameter(int zeile, WObject*, WEventData*) {
    return bei_loslassen_parameter_ereignis(*this, zeile);
}
bool Form1_Numarel::bei_zeichen_parameter(int zeile, WObject*, WEventData* daten) {
    const auto* zeichen = dynamic_cast<const WCharacterPressEventData*>(daten);
    // An event of another type gave null above and ends here with false. The leading :: is needed
    // because inside the class the plain name finds this member, whose parameters differ, and
    // hides the free function; the two handlers below need it for the same reason.
    return zeichen != nullptr && ::bei_zeichen_parameter(*this, zeile, *zeichen);
}
bool Form1_Numarel::bei_klick_option(int option, WObject*, WEventData*) {
    return ::bei_klick_option(*this, option);
}
bool Form1_Numarel::bei_klick_vorzeichen(bool plus, WObject*, WEventData*) {
    return ::bei_klick_vorzeichen(*this, plus);
}
