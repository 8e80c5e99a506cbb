#pragma once
// The quantities the four parts of Schwingung und Wellen share.
//
// No group of these parts tests an input: a zero divisor or the root of a negative value gives inf
// or nan, which the result shows as such. π and g stand in read-only rows for the reader; the
// formulas compute with the doubles PI and FALLBESCHLEUNIGUNG, never with the shorter box text.

#include "formula_core/gruppe.h"

namespace schwingung {
inline constexpr Groesse auslenkung{"y - Auslenkung", " ( m )"};
inline constexpr Groesse amplitude{"ý - Amplitude", " ( m )"};
inline constexpr Groesse kreisfrequenz{" - Kreisfrequenz", " ( 1/ s )", "w"};
inline constexpr Groesse periodendauer{"T - Periodendauer", " ( s )"};
inline constexpr Groesse dichte_des_mediums{" - Dichte des Mediums", " ( kg/ m³ )", "r"};
inline constexpr Groesse schallgeschwindigkeit{"c - Schallgeschwindigkeit", " ( m/ s )"};
inline constexpr Groesse ausbreitungsgeschwindigkeit{"c - Ausbreitungsgeschwindigkeit", " ( m/ s )"};
inline constexpr Groesse induktivitaet{"L - Induktivität", " ( H )"};
}  // namespace schwingung
