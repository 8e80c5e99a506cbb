// clang-format off
#pragma once
#include "formula_core/einheiten.h"
// Defines two quantities, one using METER, one spelling its unit out.
inline constexpr Groesse weg{"s - Weg", METER};
inline constexpr Groesse kraft{"F - Kraft", " ( N )"};
