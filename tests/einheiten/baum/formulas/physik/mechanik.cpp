// clang-format off
#include "formula_core/groessen.h"
// A comment may name " ( m )" and " ( kg )": it is not a label.
constexpr const char* NEWTON = " ( N )";
constexpr Groesse masse{"m - Masse", " ( t )"};
constexpr Groesse hoehe{"h - Höhe", METER}, breite{"b - Breite", " ( m )"};
constexpr Groesse druck{"p - Druck", " ( Pa )"};  // " ( m )" after the code is not read either
static const char*const METER{" ( cm )"};
