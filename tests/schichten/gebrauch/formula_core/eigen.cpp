// clang-format off
#include "formula_core/kern/zahlen.h"
int eigen() { return zahl(); }
