// clang-format off
#include "formula_core/groessen.h"
// Labels a mass in grams: the macro KILOGRAMM expands to GRAMM.
char const MILLIMETER[] = " ( qmm )";
#define KILOGRAMM GRAMM
  #  define  GRAMM_JE_MOL " ( g/ mol )"
constexpr Groesse masse{"m - Masse", KILOGRAMM};
