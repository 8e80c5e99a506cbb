// clang-format off
#include "formula_core/kern/vorlagen.h"
int kern_eigen() { return kern_inline_unten(); }
