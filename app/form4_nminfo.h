#pragma once
// The info window: the product's name and version, a text about the program and one of two
// pictures, and its button "Schließen".

#include "app/nebenfenster.h"
#include "platform/wlabel.h"
#include "platform/wmessagebox.h"
#include "platform/wpicturebox.h"

class __Form4_NMinfo_Base : public Nebenfenster {
  public:
    WCommandButton* cb_abbrechen = nullptr;
    WLabel* label_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_3 = nullptr;
    WLabel* label_4 = nullptr;
    WLabel* label_6 = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WMessageBox* meldungsbox = nullptr;

    bool erzeuge_steuerelemente(WObject* quelle, WEventData* daten) override;
    bool bei_zerstoeren(WObject* quelle, WEventData* daten) override;
    virtual bool verbinde_ereignisse(bool verbinden) = 0;
    bool setze_anfangsreihenfolge();
    virtual bool einrichten_info() = 0;

  protected:
    const char* vorlagen_name() const override { return "ID_Form4_NMinfo"; }
};

class Form4_NMinfo final : public __Form4_NMinfo_Base {
  public:
    ~Form4_NMinfo() override { Destroy(); }

    bool verbinde_ereignisse(bool verbinden) override;
    bool einrichten_info() override;
    void setze_infotexte();
    // 1: light yellow and bitmap 108; 0: the active border's colour and bitmap 109; else nothing.
    void setze_design(int design);
    // Paints at once what waits to be repainted.
    bool bei_mausbewegung(WObject* quelle, WEventData* daten);
};
