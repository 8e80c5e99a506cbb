/*
 * Splits the help window into a base that creates and deletes the controls and a final class that
 * supplies their texts and the event binding through two pure virtual methods.
 */
#pragma once
// The help window: one fixed text on how to use the program, and its button "Schließen".

#include "app/nebenfenster.h"
#include "platform/wmessagebox.h"
#include "platform/wrichtextbox.h"

class __Form3_NMhilfe_Base : public Nebenfenster {
  public:
    WRichTextBox* h_rtb_1 = nullptr;
    WCommandButton* cb_abbrechen = nullptr;
    WMessageBox* meldungsbox = nullptr;

    bool erzeuge_steuerelemente(WObject* quelle, WEventData* daten) override;
    bool bei_zerstoeren(WObject* quelle, WEventData* daten) override;
    virtual bool verbinde_ereignisse(bool verbinden) = 0;
    bool setze_anfangsreihenfolge();
    virtual bool einrichten_hilfe() = 0;

  protected:
    const char* vorlagen_name() const override { return "ID_Form3_NMhilfe"; }
};

class Form3_NMhilfe final : public __Form3_NMhilfe_Base {
  public:
    Form3_NMhilfe();
    // Destroy is called here and not in the base, because destroy handling that calls
    // verbinde_ereignisse still finds this class's override; in the base's destructor it is pure
    // virtual.
    ~Form3_NMhilfe() override { Destroy(); }

    bool verbinde_ereignisse(bool verbinden) override;
    bool einrichten_hilfe() override;
    void setze_knopftext();
    void setze_hilfetext();
};
