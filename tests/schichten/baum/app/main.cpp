// clang-format off
#include "platform/kern/zeichen.h"
#include "resources/symbol_teile.h"
#include "formula_core/kern/notiz_zahl.h"
int symbol_anzahl();
int bild_anzahl();
// Exit status 0 needs all five values; the inline ones give 2 + 1, 4 + 1 and 2 + 1.
int main() { return symbol_anzahl() == 1 && bild_anzahl() == 1 && symbol_teile() == 3 && zeichen_anzahl() == 5 && notiz_zahl() == 3 ? 0 : 1; }
