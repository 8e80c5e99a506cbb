#pragma once
// The main window: the program's handlers, its picture libraries and the window's own state. The
// controls are the generated base's; those the formula groups and the lists work on, with their
// state, belong to the formula area and the catalogue it derives from (Formelbereich,
// Katalogbereich), which reach the form only through what it sets on them.
//
// Handlers bound to events have the layer's form (WObject* source, WEventData* data) -> bool.
// Handlers that serve a row of like controls take the control's number; the numbered members
// (bei_aenderung_parameter_1 ...) are what the event tables bind.

#include <memory>

#include "app/form1_numarel_base.h"
#include "app/formelbereich_handler.h"
#include "app/kern/notizablage.h"
#include "piclib/dll_nm.h"
#include "piclib/dll_nm_b.h"
#include "piclib/dll_nm_e.h"
#include "platform/kern/programmende.h"

class Form1_Numarel : public __Form1_Numarel_Base {
  public:
    Form1_Numarel();
    ~Form1_Numarel() override;

    // --- State (fields in declaration order; those of the formula area and of the catalogue are in
    // Formelbereich and Katalogbereich) ---------------------------------------------------------
    // The picture libraries of bildtyp 1, 2 and 3, made in this order and destroyed in reverse.
    dll_nm bildbibliothek_1;
    dll_nm_e bildbibliothek_2;
    dll_nm_b bildbibliothek_3;
    // What the form supplies to its formula area's machinery; set on the area when the form is made.
    AnbindungDerForm anbindung_der_form{*this};
    int scroll_richtung = 3;
    int scroll_position = 0;
    int listen_position = 0;
    int farb_design = 1;
    // Why the notes box takes no typing (another user's file, a folder that cannot be written, ...):
    // said once the caption is set.
    Speicherergebnis notizen_nicht_ersetzbar{true};
    // Notes kept beside the notes file that did not come back into the box: named at the start.
    QStringList notizen_daneben;
    // The notes file with its folder, and its way to the folder's writer; none while the box is
    // read-only.
    QString notizen_pfad;
    std::shared_ptr<Notizkanal> notizen_kanal;
    // The window stayed once as its notes could be neither saved nor kept beside: it goes now.
    bool ohne_notizen_beenden = false;

    // --- The program's parts of the base's events -----------------------------------------------
    bool einrichten(WObject* quelle, WEventData* daten) override;
    bool bei_ende(WObject* quelle, WEventData* daten) override;
    bool darf_schliessen() override;
    bool verbinde_ereignisse(bool verbinden) override;

    // --- Set-up -----------------------------------------------------------------------------------
    bool pruefe_bildschirm();
    void setze_knopftexte();
    void setze_fenstertitel();
    void lade_notizen();
    // beim_ende: the window goes; the save is made by the process's end (sichere_zum_ende).
    void speichere_notizen(bool beim_ende);

    // --- Main window handlers -------------------------------------------------------------------
    bool bei_aktivieren(WObject* quelle, WEventData* daten);
    void verberge_listen();
    bool bei_klick_mathematik(WObject* quelle, WEventData* daten);
    bool bei_klick_physik(WObject* quelle, WEventData* daten);
    bool bei_klick_chemie(WObject* quelle, WEventData* daten);
    bool bei_klick_informatik(WObject* quelle, WEventData* daten);
    bool bei_klick_biologie(WObject* quelle, WEventData* daten);
    bool bei_klick_beruf(WObject* quelle, WEventData* daten);
    bool bei_bildlauf(WObject* quelle, WEventData* daten);
    bool bei_klick_reset(WObject* quelle, WEventData* daten);

    // Menu commands.
    bool bei_klick_menue_hilfe(WObject* quelle, WEventData* daten);
    bool bei_klick_menue_komplettliste(WObject* quelle, WEventData* daten);
    bool bei_klick_menue_legende(WObject* quelle, WEventData* daten);
    bool bei_klick_menue_optionen(WObject* quelle, WEventData* daten);
    bool bei_klick_menue_rechner(WObject* quelle, WEventData* daten);
    bool bei_klick_menue_beenden(WObject* quelle, WEventData* daten);
    bool bei_klick_menue_info(WObject* quelle, WEventData* daten);
    bool bei_klick_drucken(WObject* quelle, WEventData* daten);

    // --- Handlers of the formula machinery and the catalogue (app/form1_numarel_fremde_handler.cpp)
    bool bei_doppelklick_liste(WObject* quelle, WEventData* daten);
    bool bei_taste_liste(WObject* quelle, WEventData* daten);
    bool bei_maustaste_liste(WObject* quelle, WEventData* daten);
    bool bei_doppelklick_listentitel(WObject* quelle, WEventData* daten);
    bool bei_suchdialog_zerstoeren(WObject* quelle, WEventData* daten);
    bool bei_suchen(WObject* quelle, WEventData* daten);
    bool bei_aenderung_parameter(int zeile, WObject* quelle, WEventData* daten);
    bool bei_loslassen_parameter(int zeile, WObject* quelle, WEventData* daten);
    bool bei_zeichen_parameter(int zeile, WObject* quelle, WEventData* daten);
    bool bei_klick_zurueck(WObject* quelle, WEventData* daten);
    bool bei_klick_vor(WObject* quelle, WEventData* daten);
    bool bei_klick_option(int option, WObject* quelle, WEventData* daten);
    // plus: true for optb_vorzeichen_plus, false for optb_vorzeichen_minus.
    bool bei_klick_vorzeichen(bool plus, WObject* quelle, WEventData* daten);
    // fachgebiet 1 Mathematik ... 6 Beruf.
    bool bei_klick_menue_suchen(int fachgebiet, WObject* quelle, WEventData* daten);
    // Fills a subject's list with its titles (fachgebiet 1..5); the Beruf list has its own.
    void fuelle_liste(WListBox* liste, int fachgebiet);
    void fuelle_berufsliste();

    // The numbered forms that the event tables bind.
#define NUMAREL_ZEILE(k)                                          \
    bool bei_aenderung_parameter_##k(WObject* q, WEventData* d) { \
        return bei_aenderung_parameter(k, q, d);                  \
    }                                                             \
    bool bei_loslassen_parameter_##k(WObject* q, WEventData* d) { \
        return bei_loslassen_parameter(k, q, d);                  \
    }                                                             \
    bool bei_zeichen_parameter_##k(WObject* q, WEventData* d) {   \
        return bei_zeichen_parameter(k, q, d);                    \
    }
    NUMAREL_ZEILE(1)
    NUMAREL_ZEILE(2)
    NUMAREL_ZEILE(3)
    NUMAREL_ZEILE(4)
    NUMAREL_ZEILE(5)
    NUMAREL_ZEILE(6)
    NUMAREL_ZEILE(7)
#undef NUMAREL_ZEILE
#define NUMAREL_OPTION(k)                                  \
    bool bei_klick_option_##k(WObject* q, WEventData* d) { \
        return bei_klick_option(k, q, d);                  \
    }
    NUMAREL_OPTION(1)
    NUMAREL_OPTION(2)
    NUMAREL_OPTION(3)
    NUMAREL_OPTION(4)
    NUMAREL_OPTION(5)
    NUMAREL_OPTION(6)
    NUMAREL_OPTION(7)
    NUMAREL_OPTION(8)
    NUMAREL_OPTION(9)
    NUMAREL_OPTION(10)
    NUMAREL_OPTION(11)
    NUMAREL_OPTION(12)
    NUMAREL_OPTION(13)
    NUMAREL_OPTION(14)
    NUMAREL_OPTION(15)
#undef NUMAREL_OPTION
    bool bei_klick_vorzeichen_minus(WObject* q, WEventData* d) {
        return bei_klick_vorzeichen(false, q, d);
    }
    bool bei_klick_vorzeichen_plus(WObject* q, WEventData* d) {
        return bei_klick_vorzeichen(true, q, d);
    }
    bool bei_klick_menue_suchen_mathe(WObject* q, WEventData* d) {
        return bei_klick_menue_suchen(1, q, d);
    }
    bool bei_klick_menue_suchen_phys(WObject* q, WEventData* d) {
        return bei_klick_menue_suchen(2, q, d);
    }
    bool bei_klick_menue_suchen_chem(WObject* q, WEventData* d) {
        return bei_klick_menue_suchen(3, q, d);
    }
    bool bei_klick_menue_suchen_inf(WObject* q, WEventData* d) {
        return bei_klick_menue_suchen(4, q, d);
    }
    bool bei_klick_menue_suchen_bio(WObject* q, WEventData* d) {
        return bei_klick_menue_suchen(5, q, d);
    }
    bool bei_klick_menue_suchen_beruf(WObject* q, WEventData* d) {
        return bei_klick_menue_suchen(6, q, d);
    }

  private:
    // The layout n = 0, 1, 2 of the scroll bar's list panel.
    void zeige_listenlayout(int n);
};

// The colour design: 0 standard, 1 light yellow, anything else changes nothing. Returns the
// colour the design stands for (colour value 30 for anything but 1).
WColor setze_design(Form1_Numarel& form, int design);

extern Form1_Numarel* hauptfenster;

// Start and end of the main window (the application's Start and End events).
Form1_Numarel* erzeuge_hauptfenster();
void loesche_hauptfenster();
bool erzeuge_aus_ressource(Form1_Numarel* form, WWindow* eltern);
