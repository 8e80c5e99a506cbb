// clang-format off
// Each spelling reaches a layer above: through "../", in angle brackets, through a macro, through a
// folder and back out of it.
#include "../app/anwendung.h"
#include <catalogue/katalogbereich.h>
#define K "app/drucken.h"
#include K
#include "formula_core/../catalogue/fachlisten.h"
