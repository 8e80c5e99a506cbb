#pragma once
// The quantities the four parts of Schwingung und Wellen share.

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
