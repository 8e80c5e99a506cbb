// clang-format off
#include "formula_core/groessen.h"
// Defines three quantities whose units are all written out as literals.
constexpr Groesse last{"m - Last", " ( t )"};
constexpr Groesse zeit{"t - Zeit", " ( s )"};
constexpr Groesse NEWTON_JE_METER{"D - Federkonstante", " ( N/ m )"};
