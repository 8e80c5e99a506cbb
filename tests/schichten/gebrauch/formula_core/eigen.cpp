// clang-format off
#include "formula_core/kern/zahlen.h"
#include "formula_core/hilfe.h"
#include "formula_core/ueberladen.h"
int eigen() { return zahl(); }
// Zahl is double, and the const in the header's declaration is no part of the signature, so this
// defines that overload.
int ueberladen(Zahl wert) { return int(wert); }
int Hilfe::eigen() const { return 5; }
int Hilfe::eigener_zaehler = 1;
int Zeilenhilfe::mit_zeile(double wert) { return int(wert); }
