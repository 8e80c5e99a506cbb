// clang-format off
#include <string>
// A function of app/ that formula_core/ calls with no include (formula_core/ruft_app.cpp).
int app_zahl() { return 2; }
// One whose symbol carries an ABI tag (its std::string), which the declaration does not spell.
std::string app_text() { return "2"; }
// One that a template's body declares for itself (formula_core/vorlage.h).
int app_innen() { return 3; }
// Those that headers of formula_core/ declare and that only this layer defines: an overload
// (formula_core/ueberladen.h), a function declared in a template's body, a member and a friend
// (formula_core/hilfe.h).
#include "../formula_core/hilfe.h"
#include "../formula_core/ueberladen.h"
int ueberladen(int wert) { return wert; }
int app_wert(Wert wert) { return wert.zahl; }
int Hilfe::hoch() { return 4; }
int hilfe_freund(Hilfe) { return 6; }
// One that a macro declares (formula_core/vorlage_makro.h).
int app_makro() { return 7; }
// Variables that formula_core/hilfe.h declares.
int Hilfe::zaehler = 8;
int app_stand = 9;
// One of C linkage (formula_core/ueberladen.h).
extern "C" int app_c(int wert) { return wert; }
// One declared through its type's alias (formula_core/ueberladen.h).
int app_typ() { return 10; }
// The member that takes its class's own type (formula_core/hilfe.h).
int Zeilenhilfe::mit_zeile(Zeile zeile) { return zeile; }
