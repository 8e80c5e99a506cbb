/*
 * Builds the main window when its create event arrives and takes it apart when its destroy event
 * arrives. Creation goes from bare objects through menu, windows, formula area, properties and
 * event tables to the derived form's einrichten; destruction calls bei_ende first and then undoes
 * the connections, the menu and the controls. One list, fuer_jedes_element, drives making, naming
 * and deleting the form's own controls, so the steps agree on the members. The derived class joins
 * in through einrichten, bei_ende, darf_schliessen and verbinde_ereignisse.
 */
#include "app/form1_numarel_base.h"

#include <algorithm>

#include "app/form1_numarel.h"
#include "formula_core/formelbereich_anhaengen.h"
#include "formula_core/formularzugriff.h"
#include "platform/wapplication.h"
#include "platform/wdialogtemplate.h"
#include "resources/programm_symbole.h"

namespace {

// The form's own life-cycle events, kept apart from the tables of verbinde_ereignisse: these must
// be in place before any control exists and stay after the controls are gone.
const WEventMap<__Form1_Numarel_Base> eigene_tabelle[] = {
    {WCreateEvent, &__Form1_Numarel_Base::erzeuge_steuerelemente},
    {WCloseEvent, &__Form1_Numarel_Base::bei_schliessen},
    {WDestroyEvent, &__Form1_Numarel_Base::bei_zerstoeren},
    {WNullEvent, nullptr},
};

// Takes the pointer by reference so that the member itself becomes null; a second pass then
// deletes a null pointer, which does nothing.
template <class T>
void loesche(T*& member) {
    delete member;
    member = nullptr;
}

}  // namespace

__Form1_Numarel_Base::__Form1_Numarel_Base() : WOleContainer(this) {
    fenster = this;
    SetEventHandlerList(eigene_tabelle, this);
}

__Form1_Numarel_Base::~__Form1_Numarel_Base() {
    Destroy();
    // Only after Destroy, so that a destroy event raised by it still finds bei_zerstoeren in the
    // table.
    RemoveEventHandlerList(eigene_tabelle, this);
}

// Hands each member by reference and with its own type to f, so a generic lambda can allocate or
// delete it. The number is the control's item id in the template; 0 marks an object without one.
// So lb_mathematik is made as item 104, while suchdialog is allocated and deleted here but gets no
// window from the list.
template <class F>
void __Form1_Numarel_Base::fuer_jedes_element(F&& f) {
    f(lb_mathematik, 104);
    f(lb_physik, 105);
    f(lb_chemie, 106);
    f(lb_informatik, 107);
    f(lb_biologie, 108);
    f(label_mathematik, 109);
    f(label_chemie, 110);
    f(label_physik, 111);
    f(label_informatik, 112);
    f(label_biologie, 113);
    f(fenster_optionen, 0);
    f(fenster_hilfe, 0);
    f(fenster_info, 0);
    f(Richtextfeld_1, 118);
    f(suchdialog, 0);
    f(label_ueber_suchen_rtb, 121);
    f(meldungsbox, 0);
    f(fenster_legende, 0);
    f(vscroll_1, 126);
    f(groupb_1, 135);
    f(groupb_2, 136);
    f(frame_1, 168);
    f(lb_beruf, 184);
    f(label_beruf, 185);
    f(label_1, 186);
    f(cb_mathematik, 187);
    f(cb_physik, 188);
    f(cb_chemie, 189);
    f(cb_informatik, 190);
    f(cb_biologie, 191);
    f(cb_beruf, 192);
    f(frame_2, 193);
    f(groupb_3, 215);
    f(druckdialog, 0);
    f(label_notizen, 218);
    f(rtb_notizen, 219);
}

bool __Form1_Numarel_Base::erzeuge_steuerelemente(WObject* quelle, WEventData* daten) {
    Center();
    InitializeContainer();
    // An object that cannot be allocated ends the program (std::bad_alloc): every later step
    // relies on every member.
    fuer_jedes_element([](auto*& member, int) { member = new std::remove_reference_t<decltype(*member)>(); });
    SetDesignMode(false);
    WOptima::SetFormIcon(this, static_cast<WObject*>(this) == static_cast<WObject*>(hauptfenster),
                         programm_symbol(100));
    SetFont(WFont("MS Sans Serif", 8), true);
    SetBackColor(WColor(30));
    SetForeColor(WColor(7));
    SetName("Form1_Numarel");
    erzeuge_menue();
    // A second pass, after all objects have been allocated. The compile-time test leaves out types
    // that are not windows, and the cast leaves out forms.
    fuer_jedes_element([this](auto*& member, int id) {
        if constexpr (std::is_base_of_v<WWindow, std::remove_reference_t<decltype(*member)>>) {
            if (id != 0 && !dynamic_cast<WForm*>(member))
                member->Create(this, id);
        }
    });
    // Must come before the properties: setze_elementeigenschaften uses the parameter rows, options
    // and result controls without a null check, and they are not in the form's own list.
    haenge_formelbereich_an(*this, *this);
    setze_elementeigenschaften();
    // Connected after the properties, so that changes made while setting them reach none of these
    // handlers, and before einrichten, whose changes can.
    verbinde_ereignisse(true);
    setze_anfangsreihenfolge();
    const bool ergebnis = einrichten(quelle, daten);
    SetVisible(true);
    return ergebnis;
}

void __Form1_Numarel_Base::erzeuge_menue() {
    hauptmenue = new WMenu("ID_Form1_Numarel_menu_numarel");
    // Stores the menu item and binds its click to the derived form. An id the menu does not know
    // leaves the member null and unbound. Command 1013, for example, ends in
    // bei_klick_menue_suchen(2, q, d).
    auto binde = [this](WMenuItem*& item, int befehl, bool (Form1_Numarel::*handler)(WObject*, WEventData*)) {
        item = hauptmenue->GetItem(befehl);
        if (item)
            item->SetEventHandler(WClickEvent, static_cast<Form1_Numarel*>(this), handler);
    };
    popup_programm = hauptmenue->GetPopupMenu(0);
    binde(menue_hilfe, 1001, &Form1_Numarel::bei_klick_menue_hilfe);
    binde(menue_komplettliste, 1003, &Form1_Numarel::bei_klick_menue_komplettliste);
    binde(menue_legende, 1004, &Form1_Numarel::bei_klick_menue_legende);
    binde(menue_optionen, 1006, &Form1_Numarel::bei_klick_menue_optionen);
    binde(menue_rechner, 1008, &Form1_Numarel::bei_klick_menue_rechner);
    binde(menue_beenden, 1010, &Form1_Numarel::bei_klick_menue_beenden);
    popup_suchen = hauptmenue->GetPopupMenu(1);
    binde(menue_suchen_mathe, 1012, &Form1_Numarel::bei_klick_menue_suchen_mathe);
    if (menue_suchen_mathe)
        menue_suchen_mathe->SetHintText("Formel Suchen");
    binde(menue_suchen_phys, 1013, &Form1_Numarel::bei_klick_menue_suchen_phys);
    binde(menue_suchen_chem, 1014, &Form1_Numarel::bei_klick_menue_suchen_chem);
    binde(menue_suchen_inf, 1015, &Form1_Numarel::bei_klick_menue_suchen_inf);
    binde(menue_suchen_bio, 1016, &Form1_Numarel::bei_klick_menue_suchen_bio);
    binde(menue_suchen_beruf, 1017, &Form1_Numarel::bei_klick_menue_suchen_beruf);
    popup_impressum = hauptmenue->GetPopupMenu(2);
    binde(menue_info, 1019, &Form1_Numarel::bei_klick_menue_info);
    SetMenu(hauptmenue);
}

void __Form1_Numarel_Base::setze_elementeigenschaften() {
    const WFont liste("Tahoma", 8);
    const WFont titel("MS Sans Serif", 8, 700);
    const WFont feld("Arial", 8);
    const WFont symbol("Symbol", 8, 400, false, false, false, WFont::symbol_zeichensatz);
    const WColor weiss(255, 255, 255);

    for (WListBox* l : {lb_mathematik, lb_physik, lb_chemie, lb_informatik, lb_biologie})
        l->SetFont(liste, true);
    for (WLabel* l : {label_mathematik, label_chemie, label_physik, label_informatik, label_biologie})
        l->SetFont(titel, true);
    Richtextfeld_1->SetFont(WFont("MS Serif", 6), true);
    Richtextfeld_1->SetBackColor(WColor(30));
    Richtextfeld_1->SetForeColor(WColor(30));
    suchdialog->SetOwner(this);
    suchdialog->SetStyle(0x1C101);
    suchdialog->SetTitle("Suchen");
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        WTextBox* box = box_von(*this, k);
        box->SetFont(feld, true);
        box->SetTextLimit(16);
        box->SetBackColor(weiss);
    }
    textb_ergebnis->SetFont(feld, true);
    textb_ergebnis->SetTextLimit(25);
    textb_ergebnis->SetBackColor(weiss);
    label_formel_->SetFont(titel, true);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) label_von(*this, k)->SetFont(feld, true);
    label_ergebnis_1->SetFont(titel, true);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) icon_von(*this, k)->SetIcon(programm_symbol(102));
    label_parametereingabe->SetFont(titel, true);
    label_ergebnis_2->SetFont(feld, true);
    pictb_1->SetBackColor(WColor(8));
    label_formel_umstellen->SetFont(titel, true);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
        overlay_von(*this, k)->SetFont(symbol, true);
        overlay_von(*this, k)->SetAutoSize(true);
    }
    label_symbol_ergebnis->SetFont(symbol, true);
    label_symbol_ergebnis->SetAutoSize(true);
    label_formelname->SetFont(liste, true);
    for (WCommandButton* k : {cb_zurueck, cb_vor}) {
        k->SetFont(titel, true);
        k->SetPressed(false);
    }
    lb_beruf->SetFont(liste, true);
    label_beruf->SetFont(titel, true);
    label_1->SetFont(titel, true);
    for (WCommandButton* k : {cb_mathematik, cb_physik, cb_chemie, cb_informatik, cb_biologie, cb_beruf})
        k->SetPressed(false);
    for (int k = 1; k <= anzahl_optionen; ++k) {
        optionssymbol_von(*this, k)->SetFont(symbol, true);
        optionssymbol_von(*this, k)->SetAutoSize(true);
    }
    cb_reset->SetPressed(false);
    cb_reset->SetToolTipText("RESET_HILFE");
    cb_drucken->SetPressed(false);
    druckdialog->SetOwner(this);
    druckdialog->SetStyle(4096);
    label_notizen->SetFont(titel, true);
    rtb_notizen->SetFont(WFont("Arial", 10), true);
    rtb_notizen->SetToolTipText("NOTIZEN");

    // The member's name comes last, also for the controls without settings.
    fuer_jedes_element([](auto* member, int id) {
        // HasWindow comes first because the name is read from the Qt widget, which a control
        // without a window cannot supply.
        if constexpr (std::is_base_of_v<WWindow, std::remove_pointer_t<decltype(member)>>) {
            if (id != 0 && member->HasWindow())
                member->SetName(member->qt_widget()->objectName());
        }
    });
}

// Orders the controls by ascending template id, whatever order the template lists them in: items
// 187, 104, 126 are passed on as 104, 126, 187. Without a template nothing is ordered and the
// result is false.
bool __Form1_Numarel_Base::setze_anfangsreihenfolge() {
    // Every item of the template has its control, the form's own and the formula area's.
    if (!vorlage())
        return false;
    // This local hides the member fenster, which the constructor sets to the form.
    std::vector<std::pair<int, WWindowHandle>> fenster;
    for (const wvorlage::Element& e : vorlage()->elemente) fenster.push_back({e.id, vorlagen_widget(e.id)});
    std::sort(fenster.begin(), fenster.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WWindowHandle> handles;
    for (const auto& f : fenster) handles.push_back(f.second);
    return WOptima::SetInitialControlZOrder(handles);
}

// Returns true on refusal as well as after Destroy, so the result does not say whether the window
// went.
bool __Form1_Numarel_Base::bei_schliessen(WObject*, WEventData*) {
    if (!darf_schliessen())
        return true;
    const bool zerstoert = Destroy();
    // The object outlives its window here: hauptfenster still points to it until
    // loesche_hauptfenster. The application quits only if the window was really destroyed and is
    // the main one.
    if (zerstoert && static_cast<WObject*>(this) == static_cast<WObject*>(hauptfenster)) {
        if (WApplication* anwendung = WApplication::GetApplicationObject())
            anwendung->Quit(0);
    }
    return true;
}

bool __Form1_Numarel_Base::bei_zerstoeren(WObject* quelle, WEventData* daten) {
    // Called while the dialog's table is still connected, so bei_suchdialog_zerstoeren runs; null
    // if the controls were never made.
    if (suchdialog)
        suchdialog->CallEventHandler(WDestroyEvent, daten);
    // Has to run before anything is taken down, as the derived form saves its notes in it and the
    // controls still exist at this point.
    const bool ergebnis = bei_ende(quelle, daten);
    verbinde_ereignisse(false);
    UninitializeContainer();
    // The window gives up the menu before the menu object is deleted.
    ClearMenu();
    loesche(hauptmenue);
    loesche_steuerelemente();
    // The popups and the items below were obtained from hauptmenue, not allocated here, so they
    // are only set to null and not deleted.
    popup_programm = popup_suchen = popup_impressum = nullptr;
    for (WMenuItem** item :
         {&menue_hilfe, &menue_komplettliste, &menue_legende, &menue_optionen, &menue_rechner, &menue_beenden,
          &menue_suchen_mathe, &menue_suchen_phys, &menue_suchen_chem, &menue_suchen_inf, &menue_suchen_bio,
          &menue_suchen_beruf, &menue_info})
        *item = nullptr;
    return ergebnis;
}

// Needs the events disconnected first, since verbinde_ereignisse reads the very pointers that
// become null here. The form's own controls go before the formula area is detached.
void __Form1_Numarel_Base::loesche_steuerelemente() {
    fuer_jedes_element([](auto*& member, int) { loesche(member); });
    loese_formelbereich(*this);
}
