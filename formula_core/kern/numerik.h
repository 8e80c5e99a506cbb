#pragma once
// Numeric helpers and physical constants of the formula groups. Widget-free; no Qt.
//
// Undefined values are NaN, never a false 0: std::sqrt, std::log and std::pow (a negative base with
// a fractional exponent) already behave so and are used as they are; arcsin and arccos below do the
// same outside -1..1. Division by zero stays inf.

#include <cmath>

// --- Constants, with the digits the formulas have always computed with -----------------------------
// A topic whose formulas state a constant with other digits keeps its own value beside these.
inline constexpr double PI = 3.141592653589793;
inline constexpr double FALLBESCHLEUNIGUNG = 9.80665;                // g in m/s²
inline constexpr double GRAVITATIONSKONSTANTE = 6.67259e-11;         // G in N·m²/kg²
inline constexpr double GASKONSTANTE = 8.31451;                      // R in J/(mol·K)
inline constexpr double FARADAY_KONSTANTE = 96485.3;                 // F in As/mol
inline constexpr double LICHTGESCHWINDIGKEIT = 299792458;            // c in m/s
inline constexpr double ELEKTRISCHE_FELDKONSTANTE = 8.854188e-12;    // ε0 in As/(Vm)
inline constexpr double MAGNETISCHE_FELDKONSTANTE = 1.256637e-06;    // μ0 in Vs/(Am)
inline constexpr double ELEMENTARLADUNG = 1.602177e-19;              // e in C
inline constexpr double PLANCKSCHES_WIRKUNGSQUANTUM = 6.626076e-34;  // h in Js
inline constexpr double AVOGADRO_KONSTANTE = 6.022136e+23;           // NA in 1/mol
inline constexpr double ATOMARE_MASSENEINHEIT = 1.66054e-27;         // u in kg
inline constexpr double PROTONENMASSE = 1.6726231e-27;               // kg
inline constexpr double NEUTRONENMASSE = 1.6749286e-27;              // kg
inline constexpr double ELEKTRONENMASSE = 9.1093897e-31;             // kg

// The texts that read-only boxes show for some of these constants; the formulas compute with the
// doubles above, not with the shorter text.
inline constexpr const char* PI_TEXT = "3,141592653589";
inline constexpr const char* MAGNETISCHE_FELDKONSTANTE_TEXT = "0,000001256637";
inline constexpr const char* FARADAY_TEXT = "96485,3";
inline constexpr const char* LICHTGESCHWINDIGKEIT_TEXT = "299792458";

// --- Angles -------------------------------------------------------------------------------------------
// Degrees to radians and back, multiplied first as the formulas are written: (x·π)/180, (r·180)/π.
inline double bogen(double grad_wert) {
    return grad_wert * PI / 180;
}
inline double grad(double bogen_wert) {
    return bogen_wert * 180 / PI;
}

// The real n-th root: 0 for 0, the negative root of a negative x when n is odd, NaN when n is even
// (or n < 1). Newton's method from 1, with a bounded number of steps so that no input can hang.
double nte_wurzel(double x, int n, double eps);

// n! for the whole part of n; 1 for n < 1, infinity from 171 on (without counting up to it).
double fakultaet(double n);

// Equivalence of two flags, computed bitwise as the reset button expects (1 when both or neither
// are set).
int gleichwertig(int a, int b);

// The solved forms of the laws W = ½ · a · b and W = ½ · a · b² (work, energy, the angle of a
// uniform acceleration). The ½ and the 2 go with a first, in the order the results have always
// been computed in, so the last digit of a result never moves.
double halb_mal(double a, double b);               // (a · 0.5) · b
double doppelt_durch(double a, double b);          // (a · 2) / b
double halb_mal_quadrat(double a, double b);       // (b · b) · (a · 0.5)
double doppelt_durch_quadrat(double a, double b);  // (a · 2) / (b · b)
double wurzel_doppelt_durch(double a, double b);   // √((a · 2) / b); NaN for a negative quotient

// The arcsine as atan2(q, √(1 − q·q)), so that q = ±1 gives exactly ±π/2. NaN, not 0, when 1 − q·q
// is negative or NaN: no angle has that sine, and a 0 would show a false angle as a result.
double arcsin(double q);

// The arccosine, NaN (not 0) outside -1..1 and for NaN: no angle has that cosine.
double arccos(double q);

// The angle functions as plain functions of one double: std::sin and its kin are overload sets and
// cannot be passed as a template argument to the relations of the groups.
inline double sinus(double x) {
    return std::sin(x);
}
inline double kosinus(double x) {
    return std::cos(x);
}
inline double tangens(double x) {
    return std::tan(x);
}

// --- Relations that many groups share -----------------------------------------------------------------
// Each is written once with the order of operations its groups have always computed in; a group whose
// formula groups the terms otherwise keeps its own, since the last digit would move.
double kehrwert(double x);                              // 1.0 / x
double hypotenuse(double a, double b);                  // √(a · a + b · b)
double kathete(double c, double a);                     // √(c · c − a · a); NaN for a leg longer than c
double halbes_produkt(double a, double b);              // (a · b) · 0.5
double produkt_aus_drei(double a, double b, double c);  // (a · b) · c
double durch_produkt(double a, double b, double c);     // a / (b · c)
double produkt_durch(double a, double b, double c);     // (a · b) / c
double differenz_durch(double a, double b, double c);   // (a − b) / c
double negatives_produkt(double a, double b);           // (−a) · b
double negativer_quotient(double a, double b);          // (−a) / b
double mal_kosinus(double a, double b, double winkel_grad);        // (a · b) · cos(winkel)
double durch_kosinus_mal(double a, double b, double winkel_grad);  // a / (cos(winkel) · b)
double winkel_aus_kosinus(double q, double a, double b);           // arccos(q / (a · b)) in degrees
double produkt_aus_drei_durch_zwei(double a, double b, double c, double d,
                                   double e);   // ((a · b) · c) / (d · e)
double prozent_von(double a, double b);         // (a / b) · 100: a in per cent of b
double anteil_aus_prozent(double a, double b);  // (a · b) / 100: a per cent of b
double hundertfach_durch(double a, double b);   // (a · 100) / b
