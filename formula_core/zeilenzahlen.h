#pragma once
// The rows and options of the formula area by number: the parameter rows 1..7, the result row
// after them, the options 1..15.

inline constexpr int anzahl_parameterzeilen = 7;
inline constexpr int ergebniszeile = anzahl_parameterzeilen + 1;
inline constexpr int anzahl_optionen = 15;
