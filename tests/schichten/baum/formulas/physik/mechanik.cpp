// clang-format off
#include "formula_core/schritte.h"
#include "formulas/physik/groessen.h"
  #  include "catalogue/liste.h"
#include <formula_core/kern/zahlen.h>
#include "tests/hilfen.h"
