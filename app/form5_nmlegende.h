#pragma once
// The legend window: the unit symbols of the parameter rows, one per row of a sorted list that
// allows no selection, and its button "Schließen". It has no title bar.

#include "app/nebenfenster.h"
#include "platform/wlistbox.h"

class __Form5_NMlegende_Base : public Nebenfenster {
  public:
    WListBox* lb_legende = nullptr;
    WCommandButton* cb_abbrechen = nullptr;

    bool erzeuge_steuerelemente(WObject* quelle, WEventData* daten) override;
    bool bei_zerstoeren(WObject* quelle, WEventData* daten) override;
    virtual bool verbinde_ereignisse(bool verbinden) = 0;
    bool setze_anfangsreihenfolge();
    virtual bool einrichten_legende() = 0;

  protected:
    const char* vorlagen_name() const override { return "ID_Form5_NMlegende"; }
};

class Form5_NMlegende final : public __Form5_NMlegende_Base {
  public:
    ~Form5_NMlegende() override { Destroy(); }

    bool verbinde_ereignisse(bool verbinden) override;
    bool einrichten_legende() override;
    void setze_legendentexte();
    void fuelle_legende();
};
