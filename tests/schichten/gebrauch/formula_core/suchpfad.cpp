// clang-format off
#include "formula_core/kern/zahlen.h"
int gefunden() { return einstellung_als_zahl(); }
