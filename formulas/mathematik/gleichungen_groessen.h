#pragma once
// The numbers and the unknown that the equation topics of Mathematik (rearranging for x, the
// quadratic equation) label alike.
#include "formula_core/gruppe.h"

constexpr Groesse zahl_a{"a - Zahl"};
constexpr Groesse zahl_b{"b - Zahl"};
constexpr Groesse zahl_c{"c - Zahl"};
constexpr Groesse gesucht_x{"x - gesuchte Variable"};
