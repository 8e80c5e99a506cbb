#pragma once
// The unit texts of the row labels, each once: a text that more than one group shows stands here, and
// a topic file names it (METER) instead of spelling it out. tools/pruefe_einheiten.sh rejects a unit
// text in formulas/ that this header holds, and a constant, array or macro of that name or text
// elsewhere.

// Length, area, volume, angle
inline constexpr const char* METER = " ( m )";
inline constexpr const char* ZENTIMETER = " ( cm )";
inline constexpr const char* MILLIMETER = " ( mm )";
inline constexpr const char* QUADRATMETER = " ( m² )";
inline constexpr const char* QUADRATZENTIMETER = " ( cm² )";
inline constexpr const char* QUADRATMILLIMETER = " ( mm² )";
inline constexpr const char* KUBIKMETER = " ( m³ )";
inline constexpr const char* KUBIKZENTIMETER = " ( cm³ )";
inline constexpr const char* MILLILITER = " ( ml )";
inline constexpr const char* GRAD = " ( ° Grad )";
inline constexpr const char* BOGENMASS = " ( rad Bogenmaß )";
inline constexpr const char* STERADIANT = " ( sr )";

// Time and motion
inline constexpr const char* SEKUNDE = " ( s )";
inline constexpr const char* JE_SEKUNDE = " ( 1/ s )";
inline constexpr const char* JE_QUADRATSEKUNDE = " ( 1/ s² )";
inline constexpr const char* HERTZ = " ( Hz )";
inline constexpr const char* METER_JE_SEKUNDE = " ( m/ s )";
inline constexpr const char* METER_JE_QUADRATSEKUNDE = " ( m/ s²)";

// Mass and amount of substance
inline constexpr const char* KILOGRAMM = " ( kg )";
inline constexpr const char* GRAMM = " ( g )";
inline constexpr const char* KILOGRAMM_JE_KUBIKMETER = " ( kg/ m³ )";
inline constexpr const char* KILOGRAMM_JE_MOL = " ( kg/ mol )";
inline constexpr const char* MOL = " ( mol )";
inline constexpr const char* KUBIKMETER_JE_MOL = " ( m³/ mol )";

// Force and pressure
inline constexpr const char* NEWTON = " ( N )";
inline constexpr const char* NEWTONMETER = " ( Nm )";
inline constexpr const char* NEWTON_JE_METER = " ( N/ m )";
inline constexpr const char* NEWTON_JE_QUADRATMETER = " ( N/ m² )";
inline constexpr const char* NEWTON_JE_QUADRATMILLIMETER = " ( N/ mm² )";
inline constexpr const char* PASCAL = " ( Pa )";
inline constexpr const char* BAR = " ( bar )";

// Energy, power, heat
inline constexpr const char* JOULE = " ( J )";
inline constexpr const char* WATTSEKUNDE = " ( Ws )";
inline constexpr const char* JOULE_JE_KILOGRAMM = " ( J/ kg )";
inline constexpr const char* JOULE_JE_KILOGRAMM_KELVIN = " ( J/ kg*K )";
inline constexpr const char* KILOWATTSTUNDE_JE_KILOGRAMM = " ( kWh/ kg )";
inline constexpr const char* WATT = " ( W )";
inline constexpr const char* WATT_JE_QUADRATMETER_KELVIN = " ( W/ m²*K )";
inline constexpr const char* KELVIN = " ( K )";
inline constexpr const char* JE_KELVIN = " ( 1/ K )";

// Electricity
inline constexpr const char* VOLT = " ( V )";
inline constexpr const char* AMPERE = " ( A )";
inline constexpr const char* COULOMB = " ( C )";
inline constexpr const char* OHM = " ( Ohm )";
inline constexpr const char* HENRY = " ( H )";

// Money and shares
inline constexpr const char* EURO = " ( EUR )";
inline constexpr const char* PROZENT = " ( % )";
