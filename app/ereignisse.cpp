// The event tables of the main window and its controls. verbinde_ereignisse connects them all
// after the controls exist and before the set-up, and disconnects them, in the same order, before
// any control is deleted.
#include "app/form1_numarel.h"
#include "formula_core/formularzugriff.h"

namespace {

using F = Form1_Numarel;
using Tabelle = const WEventMap<F>*;

// The connecting call gets a bare pointer to the first entry and no length, so the closing
// WNullEvent entry marks where a table ends and has to stay last.
const WEventMap<F> form_tabelle[] = {{WActivateEvent, &F::bei_aktivieren}, {WNullEvent, nullptr}};

// Shared by the five subject lists and lb_beruf. No list number is bound in here, unlike the
// parameter rows below, so the source object passed to a handler is what tells one list from
// another.
const WEventMap<F> listen_tabelle[] = {{WDoubleClickEvent, &F::bei_doppelklick_liste},
                                       {WKeyDownEvent, &F::bei_taste_liste},
                                       {WLeftButtonDownEvent, &F::bei_maustaste_liste},
                                       {WNullEvent, nullptr}};

const WEventMap<F> listentitel_tabelle[] = {{WLeftButtonDoubleEvent, &F::bei_doppelklick_listentitel},
                                            {WNullEvent, nullptr}};

// The destroy entry is also reached by a direct call: the form's bei_zerstoeren raises the
// dialog's WDestroyEvent itself, before this table is disconnected.
const WEventMap<F> suchdialog_tabelle[] = {{WDestroyEvent, &F::bei_suchdialog_zerstoeren},
                                           {WFindReplaceEvent, &F::bei_suchen},
                                           {WNullEvent, nullptr}};

const WEventMap<F> bildlauf_tabelle[] = {{WScrollEvent, &F::bei_bildlauf}, {WNullEvent, nullptr}};

// An entry holds a member pointer and has no place for a row number, so each row needs a table and
// handlers of its own. For k = 3 the pasted names give feld_tabelle_3 with
// bei_aenderung_parameter_3, which calls bei_aenderung_parameter(3, q, d).
#define NUMAREL_FELDTABELLE(k)                                                                      \
    const WEventMap<F> feld_tabelle_##k[] = {{WChangeEvent, &F::bei_aenderung_parameter_##k},       \
                                             {WCharacterPressEvent, &F::bei_zeichen_parameter_##k}, \
                                             {WKeyUpEvent, &F::bei_loslassen_parameter_##k},        \
                                             {WNullEvent, nullptr}};
// A further row needs three things together: its line here, its NUMAREL_ZEILE in the class and its
// pair in verbinde_ereignisse.
NUMAREL_FELDTABELLE(1)
NUMAREL_FELDTABELLE(2)
NUMAREL_FELDTABELLE(3)
NUMAREL_FELDTABELLE(4)
NUMAREL_FELDTABELLE(5)
NUMAREL_FELDTABELLE(6)
NUMAREL_FELDTABELLE(7)
#undef NUMAREL_FELDTABELLE

const WEventMap<F> zurueck_tabelle[] = {{WClickEvent, &F::bei_klick_zurueck}, {WNullEvent, nullptr}};
const WEventMap<F> vor_tabelle[] = {{WClickEvent, &F::bei_klick_vor}, {WNullEvent, nullptr}};

// Same pattern with one event: a click on option 12 goes through option_tabelle_12 to
// bei_klick_option_12 and ends in bei_klick_option(12, q, d).
#define NUMAREL_OPTIONSTABELLE(k)                                                       \
    const WEventMap<F> option_tabelle_##k[] = {{WClickEvent, &F::bei_klick_option_##k}, \
                                               {WNullEvent, nullptr}};
NUMAREL_OPTIONSTABELLE(1)
NUMAREL_OPTIONSTABELLE(2)
NUMAREL_OPTIONSTABELLE(3)
NUMAREL_OPTIONSTABELLE(4)
NUMAREL_OPTIONSTABELLE(5)
NUMAREL_OPTIONSTABELLE(6)
NUMAREL_OPTIONSTABELLE(7)
NUMAREL_OPTIONSTABELLE(8)
NUMAREL_OPTIONSTABELLE(9)
NUMAREL_OPTIONSTABELLE(10)
NUMAREL_OPTIONSTABELLE(11)
NUMAREL_OPTIONSTABELLE(12)
NUMAREL_OPTIONSTABELLE(13)
NUMAREL_OPTIONSTABELLE(14)
NUMAREL_OPTIONSTABELLE(15)
#undef NUMAREL_OPTIONSTABELLE

const WEventMap<F> mathematik_tabelle[] = {{WClickEvent, &F::bei_klick_mathematik}, {WNullEvent, nullptr}};
const WEventMap<F> physik_tabelle[] = {{WClickEvent, &F::bei_klick_physik}, {WNullEvent, nullptr}};
const WEventMap<F> chemie_tabelle[] = {{WClickEvent, &F::bei_klick_chemie}, {WNullEvent, nullptr}};
const WEventMap<F> informatik_tabelle[] = {{WClickEvent, &F::bei_klick_informatik}, {WNullEvent, nullptr}};
const WEventMap<F> biologie_tabelle[] = {{WClickEvent, &F::bei_klick_biologie}, {WNullEvent, nullptr}};
const WEventMap<F> beruf_tabelle[] = {{WClickEvent, &F::bei_klick_beruf}, {WNullEvent, nullptr}};
const WEventMap<F> reset_tabelle[] = {{WClickEvent, &F::bei_klick_reset}, {WNullEvent, nullptr}};
const WEventMap<F> minus_tabelle[] = {{WClickEvent, &F::bei_klick_vorzeichen_minus}, {WNullEvent, nullptr}};
const WEventMap<F> plus_tabelle[] = {{WClickEvent, &F::bei_klick_vorzeichen_plus}, {WNullEvent, nullptr}};
const WEventMap<F> drucken_tabelle[] = {{WClickEvent, &F::bei_klick_drucken}, {WNullEvent, nullptr}};

}  // namespace

// Serves both directions from one list, so the two cannot drift apart. The pairs are built anew at
// each call from the present member pointers; hence the controls, those of the formula area too,
// must exist for connecting and must not yet be deleted for disconnecting.
bool Form1_Numarel::verbinde_ereignisse(bool verbinden) {
    const std::pair<WEventGenerator*, Tabelle> tabellen[] = {
        {this, form_tabelle},
        {lb_mathematik, listen_tabelle},
        {lb_physik, listen_tabelle},
        {lb_chemie, listen_tabelle},
        {lb_informatik, listen_tabelle},
        {lb_biologie, listen_tabelle},
        {label_mathematik, listentitel_tabelle},
        {label_chemie, listentitel_tabelle},
        {label_physik, listentitel_tabelle},
        {label_informatik, listentitel_tabelle},
        {label_biologie, listentitel_tabelle},
        {suchdialog, suchdialog_tabelle},
        {vscroll_1, bildlauf_tabelle},
        {box_von(*this, 1), feld_tabelle_1},
        {box_von(*this, 2), feld_tabelle_2},
        {box_von(*this, 3), feld_tabelle_3},
        {box_von(*this, 4), feld_tabelle_4},
        {box_von(*this, 5), feld_tabelle_5},
        {box_von(*this, 6), feld_tabelle_6},
        {box_von(*this, 7), feld_tabelle_7},
        {cb_zurueck, zurueck_tabelle},
        {cb_vor, vor_tabelle},
        {optionsknopf_von(*this, 6), option_tabelle_6},
        {optionsknopf_von(*this, 7), option_tabelle_7},
        {optionsknopf_von(*this, 8), option_tabelle_8},
        {optionsknopf_von(*this, 9), option_tabelle_9},
        {optionsknopf_von(*this, 10), option_tabelle_10},
        {optionsknopf_von(*this, 11), option_tabelle_11},
        {optionsknopf_von(*this, 12), option_tabelle_12},
        {optionsknopf_von(*this, 13), option_tabelle_13},
        {optionsknopf_von(*this, 14), option_tabelle_14},
        {optionsknopf_von(*this, 15), option_tabelle_15},
        {optionsknopf_von(*this, 1), option_tabelle_1},
        {optionsknopf_von(*this, 2), option_tabelle_2},
        {optionsknopf_von(*this, 3), option_tabelle_3},
        {optionsknopf_von(*this, 4), option_tabelle_4},
        {optionsknopf_von(*this, 5), option_tabelle_5},
        {lb_beruf, listen_tabelle},
        {label_beruf, listentitel_tabelle},
        {cb_mathematik, mathematik_tabelle},
        {cb_physik, physik_tabelle},
        {cb_chemie, chemie_tabelle},
        {cb_informatik, informatik_tabelle},
        {cb_biologie, biologie_tabelle},
        {cb_beruf, beruf_tabelle},
        {cb_reset, reset_tabelle},
        {optb_vorzeichen_minus, minus_tabelle},
        {optb_vorzeichen_plus, plus_tabelle},
        {cb_drucken, drucken_tabelle},
    };
    // The form, 5 lists, 5 titles, search dialog and scroll bar make 13; 7 boxes, cb_zurueck,
    // cb_vor and 15 options bring 37; the Beruf list and title, 6 subject buttons, reset, two
    // signs and print bring 49. A pair added or lost stops the build until the number is changed.
    static_assert(sizeof(tabellen) / sizeof(tabellen[0]) == 49);
    // Overwritten for each non-null source, so the return value speaks only for the last of them,
    // cb_drucken when it exists.
    bool ergebnis = false;
    for (const auto& [quelle, tabelle] : tabellen) {
        if (!quelle)
            continue;
        // Removal names the same table and the same target as connecting did. The tables are
        // static, so their addresses stay the same between the two calls.
        ergebnis = verbinden ? quelle->SetEventHandlerList(tabelle, this)
                             : quelle->RemoveEventHandlerList(tabelle, this);
    }
    return ergebnis;
}
