#include "formula_core/formularzugriff.h"

#include "formula_core/schritte.h"
#include "resources/programm_symbole.h"

WTextBox* box_von(Formelbereich& f, int zeile) {
    WTextBox* const boxen[] = {f.textb_parameter_1, f.textb_parameter_2, f.textb_parameter_3,
                               f.textb_parameter_4, f.textb_parameter_5, f.textb_parameter_6,
                               f.textb_parameter_7, f.textb_ergebnis};
    return zeile >= 1 && zeile <= ergebniszeile ? boxen[zeile - 1] : nullptr;
}

WLabel* label_von(Formelbereich& f, int zeile) {
    WLabel* const labels[] = {f.label_parameter_1, f.label_parameter_2, f.label_parameter_3,
                              f.label_parameter_4, f.label_parameter_5, f.label_parameter_6,
                              f.label_parameter_7, f.label_ergebnis_2};
    return zeile >= 1 && zeile <= ergebniszeile ? labels[zeile - 1] : nullptr;
}

WLabel* overlay_von(Formelbereich& f, int zeile) {
    WLabel* const overlays[] = {f.label_symbol_1, f.label_symbol_2,       f.label_symbol_3,
                                f.label_symbol_4, f.label_symbol_5,       f.label_symbol_6,
                                f.label_symbol_7, f.label_symbol_ergebnis};
    return zeile >= 1 && zeile <= ergebniszeile ? overlays[zeile - 1] : nullptr;
}

WPictureBox* icon_von(Formelbereich& f, int zeile) {
    WPictureBox* const icons[] = {f.pictb_parameter_1, f.pictb_parameter_2, f.pictb_parameter_3,
                                  f.pictb_parameter_4, f.pictb_parameter_5, f.pictb_parameter_6,
                                  f.pictb_parameter_7};
    return zeile >= 1 && zeile <= anzahl_parameterzeilen ? icons[zeile - 1] : nullptr;
}

WOptionButton* optionsknopf_von(Formelbereich& f, int option) {
    WOptionButton* const knoepfe[] = {f.optb_fumstellen_1,  f.optb_fumstellen_2,  f.optb_fumstellen_3,
                                      f.optb_fumstellen_4,  f.optb_fumstellen_5,  f.optb_fumstellen_6,
                                      f.optb_fumstellen_7,  f.optb_fumstellen_8,  f.optb_fumstellen_9,
                                      f.optb_fumstellen_10, f.optb_fumstellen_11, f.optb_fumstellen_12,
                                      f.optb_fumstellen_13, f.optb_fumstellen_14, f.optb_fumstellen_15};
    return option >= 1 && option <= anzahl_optionen ? knoepfe[option - 1] : nullptr;
}

WLabel* optionssymbol_von(Formelbereich& f, int option) {
    WLabel* const labels[] = {
        f.label_symbol_optionsbutton_1,  f.label_symbol_optionsbutton_2,  f.label_symbol_optionsbutton_3,
        f.label_symbol_optionsbutton_4,  f.label_symbol_optionsbutton_5,  f.label_symbol_optionsbutton_6,
        f.label_symbol_optionsbutton_7,  f.label_symbol_optionsbutton_8,  f.label_symbol_optionsbutton_9,
        f.label_symbol_optionsbutton_10, f.label_symbol_optionsbutton_11, f.label_symbol_optionsbutton_12,
        f.label_symbol_optionsbutton_13, f.label_symbol_optionsbutton_14, f.label_symbol_optionsbutton_15};
    return option >= 1 && option <= anzahl_optionen ? labels[option - 1] : nullptr;
}

void zeige_icon(Formelbereich& f, int zeile, int icon) {
    if (WPictureBox* bild = icon_von(f, zeile))
        bild->SetIcon(programm_symbol(icon));
}
