#pragma once
// The controls of the formula area by row and option number, so the steps can walk them in loops.
// Row 8 is the result row (its label, box and overlay; it has no icon).

#include "formula_core/formelbereich.h"
#include "formula_core/zeilenzahlen.h"
#include "platform/kern/wcolor.h"
#include "platform/wbuttons.h"
#include "platform/wlabel.h"
#include "platform/wmediaplayer.h"
#include "platform/wpicturebox.h"
#include "platform/wstatisch.h"
#include "platform/wtextbox.h"

WTextBox* box_von(Formelbereich& f, int zeile);      // nullptr outside 1..8
WLabel* label_von(Formelbereich& f, int zeile);      // 8: label_ergebnis_2
WLabel* overlay_von(Formelbereich& f, int zeile);    // 8: label_symbol_ergebnis
WPictureBox* icon_von(Formelbereich& f, int zeile);  // 1..7 only
WOptionButton* optionsknopf_von(Formelbereich& f, int option);
WLabel* optionssymbol_von(Formelbereich& f, int option);

// The status icons 101 (given), 102 (missing), 103 (not checked).
inline constexpr int icon_gegeben = 101;
inline constexpr int icon_fehlt = 102;
inline constexpr int icon_leer = 103;
void zeige_icon(Formelbereich& f, int zeile, int icon);

inline const WColor weiss{255, 255, 255};
inline const WColor hellgrau{192, 192, 192};
