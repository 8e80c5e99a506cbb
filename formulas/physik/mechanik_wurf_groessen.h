#pragma once
// The quantities both halves of Mechanik - Wurf share.
//
// Upwards counts as positive, so a throw downwards gives negative velocities and paths. g stands in
// a read-only row that moves from option to option (the row of its quantity), so whether a result
// shows depends on the typed rows alone. The launch angle is typed and shown in degrees; an angle
// whose sine or cosine lies outside -1..1 gives nan (where a 0 would show a false angle).

#include "formula_core/gruppe.h"

namespace wurf {
inline constexpr double g = FALLBESCHLEUNIGUNG;

inline constexpr Groesse anfangsgeschwindigkeit{"vo - Anfangsgeschwindigkeit", METER_JE_SEKUNDE};
inline constexpr Groesse x_achse{"x - Achse", METER};
inline constexpr Groesse steigzeit{"th - Steigzeit", SEKUNDE};
inline constexpr Groesse wurfparabel{"y - Achse (Wurfparabel)", METER};
// The range, rise time, height and x-axis groups draw the α with a blank after it, the trajectory and
// speed groups without; the labels have always been drawn so.
inline constexpr Groesse abwurfwinkel{" - Abwurfwinkel", GRAD, "a "};
}  // namespace wurf
