/*
 * Builds the options window from one list of its controls, fills it from the stored settings and
 * hands the edited values over for saving. On opening, erzeuge_steuerelemente creates the
 * controls, binds the handlers and then lets einrichten_optionen set texts, values and colour.
 * While the window is open, the handlers keep the paired boxes exclusive and apply the rules for
 * the decimals and for OK. A click on OK runs through speichere_optionen to gib_mit_meldung, whose
 * report goes to the main window and does not need this window any more.
 */
#include "app/form2_nmoptionen.h"

#include <QPointer>

#include <array>
#include <utility>

#include "app/form1_numarel.h"
#include "app/kern/einstellungen.h"
#include "app/kern/globale_texte.h"
#include "app/speichermeldung.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"
#include "resources/programm_symbole.h"

namespace {

using F = Form2_NMoptionen;

// Each table ends with a WNullEvent entry; a new event belongs before it.
const WEventMap<F> nachkomma_tabelle[] = {{WChangeEvent, &F::bei_aenderung_nachkomma}, {WNullEvent, nullptr}};
const WEventMap<F> design_tabelle[] = {{WClickEvent, &F::bei_klick_design}, {WNullEvent, nullptr}};
const WEventMap<F> sprache_tabelle[] = {{WClickEvent, &F::bei_klick_sprache}, {WNullEvent, nullptr}};
const WEventMap<F> ok_tabelle[] = {{WClickEvent, &F::bei_klick_ok}, {WNullEvent, nullptr}};

// Binding and unbinding name the same table and form, so verbinde_ereignisse can serve both
// directions with one list of calls.
template <class H>
void verbinde(WWindow* quelle, const WEventMap<H>* tabelle, H* form, bool verbinden) {
    if (verbinden)
        quelle->SetEventHandlerList(tabelle, form);
    else
        quelle->RemoveEventHandlerList(tabelle, form);
}

// A pair of check boxes that behaves like two option buttons: the clicked one is ticked.
void waehle_aus_paar(WObject* quelle, WCheckBox* erste, WCheckBox* zweite) {
    // The state follows from the source alone, not from the boxes' present ticks. A click on the
    // box that is already ticked therefore leaves it ticked, and the pair never ends with both or
    // neither set. A source other than the first box counts as the second.
    const bool erste_geklickt = quelle == erste;
    erste->SetChecked(erste_geklickt);
    zweite->SetChecked(!erste_geklickt);
}

// The pair's rule on loading: an empty value or 1 ticks the first box, anything else the second.
void lade_paar(const WString& wert, WCheckBox* erste, WCheckBox* zweite) {
    // For example, "" and "1" tick the first box, while "0" and "2" tick the second.
    const bool erste_an = wert.IsEmpty() || atoi_gesaettigt(wert) == 1;
    erste->SetChecked(erste_an);
    zweite->SetChecked(!erste_an);
}

WString null_oder_eins(bool an) {
    WString text;
    text.Sprintf("%d", an ? 1 : 0);
    return text;
}

}  // namespace

// f receives the member itself, not a copy of the pointer, so a callback that takes a reference
// can store a new control in it or pass it on for deletion. The order of the calls decides the tab
// order through setze_anfangsreihenfolge; moving a line here changes how the window is walked with
// the keyboard.
template <class Fn>
void __Form2_NMoptionen_Base::fuer_jedes_element(Fn&& f) {
    f(textb_nachkomma_parameter, 101);
    f(textb_nachkomma_ergebnis, 102);
    f(checkbox_sound, 103);
    f(checkbox_color_color, 104);
    f(checkbox_color_standard, 105);
    f(cb_ok, 106);
    f(cb_abbrechen, 107);
    f(label_einstellen_nachkomma, 108);
    f(label_nachkomma_parameter, 109);
    f(label_nachkomma_ergebnis, 110);
    f(label_einstellung_sound, 111);
    f(label_sound_effekt, 112);
    f(label_color_color, 113);
    f(label_color_standard, 114);
    f(label_color, 115);
    f(label_sprache, 116);
    f(checkbox_sprache_deutsch, 117);
    f(checkbox_sprache_englisch, 118);
    f(label_sprache_deutsch, 119);
    f(label_sprache_englisch, 120);
}

// The order matters: the controls must exist before they are given properties, bound or stacked,
// and the window is shown last, when texts and values are in place. The result is that of
// einrichten_optionen.
bool __Form2_NMoptionen_Base::erzeuge_steuerelemente(WObject*, WEventData*) {
    Center();
    WOptima::SetFormIcon(this, false, programm_symbol(100));
    SetFont(WFont("8.Verdana.Bold"), true);
    SetName("Form2_NMoptionen");
    fuer_jedes_element([this](auto*& element, int id) {
        // Dereferencing the pointer gives a reference type; with the reference removed, new
        // creates exactly the type the member is declared with, so a new control needs no code
        // here beyond its line in fuer_jedes_element.
        element = new std::remove_reference_t<decltype(*element)>();
        element->Create(this, id);
    });
    const WFont arial("8.Arial");
    const WFont fett("8.MS Sans Serif.Bold");
    // Two characters leave room for 10, the largest number that wende_nachkommaregel_an lets
    // stand.
    for (WTextBox* box : {textb_nachkomma_parameter, textb_nachkomma_ergebnis}) box->SetTextLimit(2);
    for (WCheckBox* box : {checkbox_sound, checkbox_color_color, checkbox_color_standard,
                           checkbox_sprache_deutsch, checkbox_sprache_englisch})
        box->SetChecked(false);
    for (WCommandButton* knopf : {cb_ok, cb_abbrechen}) {
        knopf->SetFont(arial, true);
        knopf->SetPressed(false);
    }
    for (WLabel* l : {label_einstellen_nachkomma, label_einstellung_sound, label_color, label_sprache})
        l->SetFont(fett, true);
    for (WLabel* l : {label_nachkomma_parameter, label_nachkomma_ergebnis, label_sound_effekt,
                      label_color_color, label_color_standard, label_sprache_deutsch, label_sprache_englisch})
        l->SetFont(arial, true);
    label_sound_effekt->SetAutoSize(true);
    // The names are taken from the Qt widgets, so this must come after Create.
    fuer_jedes_element([](auto* element, int) { element->SetName(element->qt_widget()->objectName()); });
    verbinde_ereignisse(true);
    setze_anfangsreihenfolge();
    const bool ergebnis = einrichten_optionen();
    SetVisible(true);
    return ergebnis;
}

bool __Form2_NMoptionen_Base::setze_anfangsreihenfolge() {
    std::vector<WWindowHandle> fenster;
    fuer_jedes_element([&fenster](auto* element, int) { fenster.push_back(element->GetHandle()); });
    return WOptima::SetInitialControlZOrder(fenster);
}

bool __Form2_NMoptionen_Base::bei_zerstoeren(WObject*, WEventData*) {
    // Unbinding reaches through the control pointers, so it has to happen before the controls are
    // deleted.
    verbinde_ereignisse(false);
    fuer_jedes_element([](auto*& element, int) { loesche_element(element); });
    return false;
}

bool Form2_NMoptionen::verbinde_ereignisse(bool verbinden) {
    verbinde(textb_nachkomma_parameter, nachkomma_tabelle, this, verbinden);
    verbinde(textb_nachkomma_ergebnis, nachkomma_tabelle, this, verbinden);
    verbinde(checkbox_color_color, design_tabelle, this, verbinden);
    verbinde(checkbox_color_standard, design_tabelle, this, verbinden);
    verbinde(cb_ok, ok_tabelle, this, verbinden);
    verbinde_abbrechen(cb_abbrechen, verbinden);
    verbinde(checkbox_sprache_deutsch, sprache_tabelle, this, verbinden);
    verbinde(checkbox_sprache_englisch, sprache_tabelle, this, verbinden);
    return true;
}

bool Form2_NMoptionen::einrichten_optionen() {
    SetText(globale_texte(text::optionen_titel));
    const std::pair<WLabel*, int> texte[] = {
        {label_einstellen_nachkomma, 1603},
        {label_nachkomma_parameter, 1604},
        {label_nachkomma_ergebnis, 1605},
        {label_einstellung_sound, 1606},
        {label_sound_effekt, 1607},
        {label_color, 1608},
        {label_color_color, 1609},
        {label_color_standard, 1610},
        {label_sprache, 1611},
        {label_sprache_deutsch, 1612},
        {label_sprache_englisch, 1613},
    };
    for (const auto& [label, nummer] : texte) label->SetText(globale_texte(nummer));
    cb_ok->SetText(globale_texte(text::ok));
    cb_abbrechen->SetText(globale_texte(text::abbrechen));
    // The values are loaded after verbinde_ereignisse has bound the handlers. lade_optionen
    // applies both rules itself at its end, so the state of the boxes and of OK does not depend on
    // a change event being raised by SetText.
    lade_optionen();
    lies_design(*this);
    setze_fensterfarbe(farb_design);
    textb_nachkomma_parameter->SetFocus();
    return false;
}

void Form2_NMoptionen::lade_optionen() {
    // As set: values given a moment ago at OK may still be on their way to the disk.
    const std::unique_ptr<IniArbeitskopie> gesetzt = einstellungen_wie_gesetzt();
    const auto wert = [&gesetzt](const Einstellung& e) { return gesetzt->wert(e.sektion, e.schluessel); };
    const WString parameter = wert(einstellungen::parameter);
    // A missing value shows as 2 decimals, here and for the result below.
    textb_nachkomma_parameter->SetText(parameter.IsEmpty() ? WString("2") : parameter);
    const WString ergebnis = wert(einstellungen::ergebnis);
    textb_nachkomma_ergebnis->SetText(ergebnis.IsEmpty() ? WString("2") : ergebnis);
    const WString effekt = wert(einstellungen::effekt);
    // Sound is on by default: an empty value or a number other than 0 ticks the box, and only a
    // value read as 0 clears it.
    checkbox_sound->SetChecked(effekt.IsEmpty() || atoi_gesaettigt(effekt) != 0);
    lade_paar(wert(einstellungen::color), checkbox_color_color, checkbox_color_standard);
    lade_paar(wert(einstellungen::deutsch), checkbox_sprache_deutsch, checkbox_sprache_englisch);
    // A stored value has not passed the change handler yet, so a stored 25 is cut to 2 here. The
    // OK rule follows because it judges the final texts.
    wende_nachkommaregel_an();
    wende_ok_regel_an();
}

namespace {

// The save's outcome is said in the main window's line, whose retry saves again the values that
// stay in force after a failure.
void gib_mit_meldung(Einstellungszeilen zeilen) {
    // Without a main window this stays as constructed, and the values are still handed over for
    // saving.
    Einstellungsmeldung gemeldet;
    // The outcome can arrive after the main window has gone. QPointer turns null when its widget
    // is destroyed, so the callback then does nothing instead of using a dead window. The retry
    // passes no new lines and comes back through this function, so its outcome is reported in the
    // same way.
    if (hauptfenster && hauptfenster->qt_widget())
        gemeldet = [wache = QPointer<QWidget>(hauptfenster->qt_widget())](const Speicherergebnis& ergebnis) {
            if (wache && hauptfenster)
                sage_speicherung(*hauptfenster, Gespeichertes::einstellungen, ergebnis,
                                 [] { gib_mit_meldung({}); });
        };
    speichere_einstellungen(std::move(zeilen), std::move(gemeldet));
}

}  // namespace

void Form2_NMoptionen::speichere_optionen() {
    // The five values go into one copy of the file and reach the disk in one save, so a kill
    // leaves either the old settings or all the new ones. The writer reads that copy under the
    // lock, so a key that another instance saved meanwhile stays.
    const auto neu = [](const Einstellung& e, const WString& wert) {
        // Only the address of the setting is kept, so e must outlive the save and must not be a
        // temporary. The line is the key's text with the value directly behind it; nothing is put
        // between them.
        return std::pair<const Einstellung*, WString>(&e, WString(e.schluessel) + wert);
    };
    // Of each pair only the first box is saved, since the second is its opposite. With
    // checkbox_color_standard ticked, color gets 0, and lade_paar ticks that second box again on
    // the next opening.
    gib_mit_meldung({
        neu(einstellungen::parameter, textb_nachkomma_parameter->GetText()),
        neu(einstellungen::ergebnis, textb_nachkomma_ergebnis->GetText()),
        neu(einstellungen::effekt, null_oder_eins(checkbox_sound->GetChecked())),
        neu(einstellungen::color, null_oder_eins(checkbox_color_color->GetChecked())),
        neu(einstellungen::deutsch, null_oder_eins(checkbox_sprache_deutsch->GetChecked())),
    });
}

void Form2_NMoptionen::wende_nachkommaregel_an() {
    for (WTextBox* box : {textb_nachkomma_parameter, textb_nachkomma_ergebnis}) {
        const WString text = box->GetText();
        // 10 itself stays, while 11 becomes 1 and 25 becomes 2. A number above 10 has at least two
        // characters, so the cut never empties the box, and what remains is at most 9, so running
        // the rule again changes nothing.
        if (atoi_gesaettigt(text) > 10) {
            box->SetText(text.Substring(0, 1));
            box->SetCaretPosition(1);
        }
    }
}

void Form2_NMoptionen::wende_ok_regel_an() {
    cb_ok->SetEnabled(!textb_nachkomma_parameter->GetText().IsEmpty() &&
                      !textb_nachkomma_ergebnis->GetText().IsEmpty());
}

bool Form2_NMoptionen::bei_aenderung_nachkomma(WObject*, WEventData*) {
    // The cut comes first so that the OK rule sees the text that stays in the box.
    wende_nachkommaregel_an();
    wende_ok_regel_an();
    return false;
}

bool Form2_NMoptionen::bei_klick_design(WObject* quelle, WEventData*) {
    waehle_aus_paar(quelle, checkbox_color_color, checkbox_color_standard);
    return false;
}

bool Form2_NMoptionen::bei_klick_sprache(WObject* quelle, WEventData*) {
    waehle_aus_paar(quelle, checkbox_sprache_deutsch, checkbox_sprache_englisch);
    return false;
}

bool Form2_NMoptionen::bei_klick_ok(WObject*, WEventData*) {
    // The values are read from the controls, which bei_zerstoeren deletes, so saving has to come
    // before Close. The window closes without waiting for the outcome of the save.
    speichere_optionen();
    Close();
    return false;
}
