#pragma once
// The options window: decimals of the parameters and of the result, the sound of the picture
// change, the colour design and a language. It shows the settings file when it opens and writes
// it back on "OK"; "Abbrechen" closes it without saving. It is the only writer of the file.

#include "app/nebenfenster.h"
#include "platform/wlabel.h"
#include "platform/wtextbox.h"

class __Form2_NMoptionen_Base : public Nebenfenster {
  public:
    // In this order: also the stacking and tab order.
    WTextBox* textb_nachkomma_parameter = nullptr;
    WTextBox* textb_nachkomma_ergebnis = nullptr;
    WCheckBox* checkbox_sound = nullptr;
    WCheckBox* checkbox_color_color = nullptr;
    WCheckBox* checkbox_color_standard = nullptr;
    WCommandButton* cb_ok = nullptr;
    WCommandButton* cb_abbrechen = nullptr;
    WLabel* label_einstellen_nachkomma = nullptr;
    WLabel* label_nachkomma_parameter = nullptr;
    WLabel* label_nachkomma_ergebnis = nullptr;
    WLabel* label_einstellung_sound = nullptr;
    WLabel* label_sound_effekt = nullptr;
    WLabel* label_color_color = nullptr;
    WLabel* label_color_standard = nullptr;
    WLabel* label_color = nullptr;
    WLabel* label_sprache = nullptr;
    WCheckBox* checkbox_sprache_deutsch = nullptr;
    WCheckBox* checkbox_sprache_englisch = nullptr;
    WLabel* label_sprache_deutsch = nullptr;
    WLabel* label_sprache_englisch = nullptr;

    bool erzeuge_steuerelemente(WObject* quelle, WEventData* daten) override;
    bool bei_zerstoeren(WObject* quelle, WEventData* daten) override;
    virtual bool verbinde_ereignisse(bool verbinden) = 0;
    bool setze_anfangsreihenfolge();
    virtual bool einrichten_optionen() = 0;

  protected:
    const char* vorlagen_name() const override { return "ID_Form2_NMoptionen"; }

  private:
    // Calls f(member, dialog id) for the twenty controls in member order.
    template <class F>
    void fuer_jedes_element(F&& f);
};

class Form2_NMoptionen final : public __Form2_NMoptionen_Base {
  public:
    ~Form2_NMoptionen() override { Destroy(); }

    bool verbinde_ereignisse(bool verbinden) override;
    bool einrichten_optionen() override;

    void lade_optionen();
    void speichere_optionen();

    // A decimals box whose number is above 10 keeps its first character, the caret after it.
    void wende_nachkommaregel_an();
    // "OK" can be pressed exactly when both decimals boxes hold text.
    void wende_ok_regel_an();

    bool bei_aenderung_nachkomma(WObject* quelle, WEventData* daten);
    bool bei_klick_design(WObject* quelle, WEventData* daten);
    bool bei_klick_sprache(WObject* quelle, WEventData* daten);
    bool bei_klick_ok(WObject* quelle, WEventData* daten);
};
