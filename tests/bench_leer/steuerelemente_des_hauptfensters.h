#pragma once
// The yardstick of the start benchmark: the main window's widget set in stock Qt widgets, and
// nothing else. One widget per item of the window's dialog template (its class, rectangle, text
// and visibility), the menu bar of its menu, and the six subject lists holding every title. No
// code of the program runs: no fonts of its own, no pictures, no formula machinery, no settings.
#include <QWidget>
#include <memory>

namespace wvorlage {
struct Vorlage;
}
namespace wmenue {
struct Menue;
}

// The window, not yet shown; null when the template is missing.
std::unique_ptr<QWidget> baue_steuerelemente_des_hauptfensters(const wvorlage::Vorlage* vorlage,
                                                               const wmenue::Menue* menue);

// What a plain Qt program for German users sets before its first window, as the program does:
// Qt's own texts (the dialogs' buttons) in German, and the menu bar in the window.
void wie_ein_deutsches_qt_programm();
