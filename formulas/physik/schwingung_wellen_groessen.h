/*
 * Defines compile-time row descriptions, each pairing a caption with its unit, as inline constants
 * that several source files can include without clashing definitions.
 */
#pragma once
// The quantities the four parts of Schwingung und Wellen share.

#include "formula_core/gruppe.h"

namespace schwingung {
inline constexpr Groesse auslenkung{"y - Auslenkung", METER};
inline constexpr Groesse amplitude{"ý - Amplitude", METER};
// The caption starts without its symbol; the third value supplies that separately, as a Latin
// letter standing for the Greek one.
inline constexpr Groesse kreisfrequenz{" - Kreisfrequenz", JE_SEKUNDE, "w"};
inline constexpr Groesse periodendauer{"T - Periodendauer", SEKUNDE};
inline constexpr Groesse dichte_des_mediums{" - Dichte des Mediums", KILOGRAMM_JE_KUBIKMETER, "r"};
inline constexpr Groesse schallgeschwindigkeit{"c - Schallgeschwindigkeit", METER_JE_SEKUNDE};
// Used for sound and for light alike, so the caption names neither.
inline constexpr Groesse ausbreitungsgeschwindigkeit{"c - Ausbreitungsgeschwindigkeit", METER_JE_SEKUNDE};
inline constexpr Groesse induktivitaet{"L - Induktivität", HENRY};
}  // namespace schwingung
