// clang-format off
#include <string>
// A function of app/ that formula_core/ calls with no include (formula_core/ruft_app.cpp).
int app_zahl() { return 2; }
// One whose symbol carries an ABI tag (its std::string), which the declaration does not spell.
std::string app_text() { return "2"; }
// One that a template's body declares for itself (formula_core/vorlage.h).
int app_innen() { return 3; }
