#pragma once
// The controls of the formula area by row and option number, so the steps can walk them in loops.
// Row 8 is the result row (its label, box and overlay; it has no icon). Null outside the numbers.

#include <array>
#include <cstddef>

#include "formula_core/formelbereich.h"
#include "formula_core/zeilenzahlen.h"
#include "platform/kern/wcolor.h"
#include "platform/wbuttons.h"
#include "platform/wlabel.h"
#include "platform/wmediaplayer.h"
#include "platform/wpicturebox.h"
#include "platform/wstatisch.h"
#include "platform/wtextbox.h"

// Control `nummer` (1, 2, ...) of a row of like controls, null outside the row.
template <class T, std::size_t N>
T* nummer_von(const std::array<T*, N>& reihe, int nummer) {
    return nummer >= 1 && nummer <= static_cast<int>(N) ? reihe[static_cast<std::size_t>(nummer - 1)]
                                                        : nullptr;
}

inline WTextBox* box_von(const Formelbereich& f, int zeile) {
    return zeile == ergebniszeile ? f.textb_ergebnis : nummer_von(f.parameterboxen, zeile);
}
inline WLabel* label_von(const Formelbereich& f, int zeile) {
    return zeile == ergebniszeile ? f.label_ergebnis_2 : nummer_von(f.parameterlabels, zeile);
}
inline WLabel* overlay_von(const Formelbereich& f, int zeile) {
    return zeile == ergebniszeile ? f.label_symbol_ergebnis : nummer_von(f.zeilensymbole, zeile);
}
inline WPictureBox* icon_von(const Formelbereich& f, int zeile) {
    return nummer_von(f.statusbilder, zeile);
}
inline WOptionButton* optionsknopf_von(const Formelbereich& f, int option) {
    return nummer_von(f.optionsknoepfe, option);
}
inline WLabel* optionssymbol_von(const Formelbereich& f, int option) {
    return nummer_von(f.optionssymbole, option);
}

// The status icons 101 (given), 102 (missing), 103 (not checked).
inline constexpr int icon_gegeben = 101;
inline constexpr int icon_fehlt = 102;
inline constexpr int icon_leer = 103;
void zeige_icon(Formelbereich& f, int zeile, int icon);

inline const WColor weiss{255, 255, 255};
inline const WColor hellgrau{192, 192, 192};
