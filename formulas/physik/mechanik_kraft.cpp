// Mechanik: the force laws (weight, friction, radial force, spring, buoyancy, gravitation), the
// torque, and the force converters pulley block and lever.
#include "formula_core/gruppe.h"

using groessen::abstand, groessen::dehnung, groessen::dichte, groessen::drehmoment,
    groessen::fallbeschleunigung, groessen::federkonstante, groessen::gewichtskraft,
    groessen::gravitationskonstante, groessen::gravitationskraft, groessen::kraft, groessen::masse,
    groessen::masse_1_koerper, groessen::masse_2_koerper, groessen::volumen, groessen::winkelgeschwindigkeit,
    groessen::zugkraft;

// --- Gewichtskraft: Fg = m · g -------------------------------------------------------------------------

void berechne_p_1_1(Formelbereich& f) {
    // The pair {2, FALLBESCHLEUNIGUNG} ties the constant to row 2, the place of fallbeschleunigung
    // in the label list, so reordering that list means changing the index as well.
    rechne_zeilen(f, {1, "p_1_1"}, {masse, fallbeschleunigung}, gewichtskraft, {{2, FALLBESCHLEUNIGUNG}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double m = e[1];
                      // Row 2 is not read here: the formula uses the constant itself, so the
                      // result does not depend on how the row's text is written or rounded.
                      return FALLBESCHLEUNIGUNG * m;
                  });
}

// Inverse of berechne_p_1_1 with the same fixed row 2; only row 1 and the result change places, so
// feeding one option's result to the other returns the starting value up to rounding.
void berechne_p_1_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_1_2"}, {gewichtskraft, fallbeschleunigung}, masse, {{2, FALLBESCHLEUNIGUNG}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double fg = e[1];
                      return fg / FALLBESCHLEUNIGUNG;
                  });
}

void formel_p_1(Formelbereich& f) {
    // The row count covers input rows including the fixed one, but not the result row: one typed
    // value plus the constant makes 2.
    waehle(f, {.zeilen = 2, .optionen = {{"nach Fg", berechne_p_1_1}, {"nach m", berechne_p_1_2}}});
}
NUMAREL_GRUPPE(formel_p_1);

// Two-row laws use the shared product of rows 1 and 2 and the quotient that solves it back.

// --- Reibungskraft: Fr = µ · Fn --------------------------------------------------------------------------

namespace {
// Carries no unit because it is the ratio of two forces, as berechne_p_2_3 computes it.
constexpr Groesse reibungszahl{"µ - Reibungszahl"};
constexpr Groesse normalkraft{"Fn - Normalkraft", NEWTON};
constexpr Groesse reibungskraft{"Fr - Reibungskraft", NEWTON};
}  // namespace

// The product does not care which factor stands in which row, so the order here only decides the
// display; 0.3 and 50 N give 15 N.
void berechne_p_2_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_2_1"},
               .labels = {auf(1, reibungszahl), auf(2, normalkraft), auf(ergebniszeile, reibungskraft)},
               .formel = produkt});
}

// Here the row order matters: quotient divides row 1 by row 2, so the friction force has to stay
// in row 1. 15 N over 0.3 gives 50 N.
void berechne_p_2_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_2_2"},
               .labels = {auf(1, reibungskraft), auf(2, reibungszahl), auf(ergebniszeile, normalkraft)},
               .formel = quotient});
}

// Same division with the other factor as divisor: 15 N over 50 N gives 0.3. A normal force of 0
// leaves the coefficient without a finite value.
void berechne_p_2_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_2_3"},
               .labels = {auf(1, reibungskraft), auf(2, normalkraft), auf(ergebniszeile, reibungszahl)},
               .formel = quotient});
}

void formel_p_2(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Fr", berechne_p_2_1}, {"nach Fn", berechne_p_2_2}, {"nach µ", berechne_p_2_3}}});
}
NUMAREL_GRUPPE(formel_p_2);

// --- Radialkraft (Bahngeschwindigkeit): Fr = m · v² / r ----------------------------------------------------

namespace {
// The radial force and the orbit radius are also used by the group for Fr = m · ω² · r below, so a
// changed label or unit shows up in both groups.
constexpr Groesse radialkraft{"Fr - Radialkraft", NEWTON};
constexpr Groesse bahngeschwindigkeit{"v - Bahngeschwindigkeit", METER_JE_SEKUNDE};
constexpr Groesse kreisbahnradius{"r - Kreisbahnradius", METER};
}  // namespace

void berechne_p_3_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_3_1"},
               .labels = {auf(1, masse), auf(2, bahngeschwindigkeit), auf(3, kreisbahnradius),
                          auf(ergebniszeile, radialkraft)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double m = e[1];
                   const double v = e[2];
                   const double r = e[3];
                   // Evaluated from left to right as ((v · v) / r) · m, so only v² is divided by
                   // r. With m = 2, v = 3 and r = 4 this is 9 / 4 · 2 = 4.5. The sign of v drops
                   // out in the square.
                   return v * v / r * m;
               }});
}

// The rows are ordered differently from berechne_p_3_1: the radius is row 2 and the velocity row
// 3. The indices in the formula follow the labels of this option alone.
void berechne_p_3_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_3_2"},
               .labels = {auf(1, radialkraft), auf(2, kreisbahnradius), auf(3, bahngeschwindigkeit),
                          auf(ergebniszeile, masse)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double fr = e[1];
                   const double r = e[2];
                   const double v = e[3];
                   // The parentheses keep both factors v in the divisor; without them the result
                   // would be fr · r / v · v, which cancels v. For 4.5, r = 4 and v = 3: 18 / 9 =
                   // 2.
                   return fr * r / (v * v);
               }});
}

void berechne_p_3_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_3_3"},
               .labels = {auf(1, radialkraft), auf(2, kreisbahnradius), auf(3, masse),
                          auf(ergebniszeile, bahngeschwindigkeit)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double fr = e[1];
                   const double r = e[2];
                   const double m = e[3];
                   // The root is never negative, so a negative velocity put into berechne_p_3_1
                   // comes back as its magnitude. If force, radius and mass give a negative
                   // quotient, std::sqrt yields NaN. For 4.5, r = 4 and m = 2: the root of 9,
                   // which is 3.
                   return std::sqrt(fr * r / m);
               }});
}

// The force is row 3 here, not row 1 as in the two options before, because it is the divisor and
// the labels list mass and velocity first.
void berechne_p_3_4(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_3_4"},
               .labels = {auf(1, masse), auf(2, bahngeschwindigkeit), auf(3, radialkraft),
                          auf(ergebniszeile, kreisbahnradius)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double m = e[1];
                   const double v = e[2];
                   const double fr = e[3];
                   // Completes the round trip of the example: 3 · 3 · 2 / 4.5 = 4.
                   return v * v * m / fr;
               }});
}

// Each option brings its own labels and formula, so the three input rows change their meaning with
// the choice; what they share is only the count.
void formel_p_3(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Fr", berechne_p_3_1},
                            {"nach m", berechne_p_3_2},
                            {"nach v", berechne_p_3_3},
                            {"nach r", berechne_p_3_4}}});
}
NUMAREL_GRUPPE(formel_p_3);

// --- Radialkraft (Winkelgeschwindigkeit): Fr = m · ω² · r --------------------------------------------------

void berechne_p_4_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_4_1"},
               .labels = {auf(1, masse), auf(2, winkelgeschwindigkeit), auf(3, kreisbahnradius),
                          auf(ergebniszeile, radialkraft)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double m = e[1];
                   const double w = e[2];
                   const double r = e[3];
                   // Unlike the law with the orbital velocity, the radius multiplies here: at a
                   // fixed ω a larger circle needs more force. With m = 2, ω = 3 and r = 4 this is
                   // 9 · 2 · 4 = 72.
                   return w * w * m * r;
               }});
}

void berechne_p_4_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_4_2"},
               .labels = {auf(1, radialkraft), auf(2, winkelgeschwindigkeit), auf(3, kreisbahnradius),
                          auf(ergebniszeile, masse)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double fr = e[1];
                   const double w = e[2];
                   const double r = e[3];
                   // The whole product ω² · r is the divisor, hence the parentheses: 72 / (9 · 4)
                   // = 2. It becomes 0 as soon as ω or r is 0.
                   return fr / (w * w * r);
               }});
}

// The mass moves up to row 2, the row that holds ω in the other three options of this group.
void berechne_p_4_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_4_3"},
               .labels = {auf(1, radialkraft), auf(2, masse), auf(3, kreisbahnradius),
                          auf(ergebniszeile, winkelgeschwindigkeit)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double fr = e[1];
                   const double m = e[2];
                   const double r = e[3];
                   // Yields the magnitude of ω only, since its sign is lost in the square: 72 / (2
                   // · 4) = 9, root 3. A negative quotient gives NaN.
                   return std::sqrt(fr / (m * r));
               }});
}

void berechne_p_4_4(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_4_4"},
               .labels = {auf(1, radialkraft), auf(2, winkelgeschwindigkeit), auf(3, masse),
                          auf(ergebniszeile, kreisbahnradius)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double fr = e[1];
                   const double w = e[2];
                   const double m = e[3];
                   // Has the same form as the formula for the mass, with mass and radius
                   // exchanged: 72 / (9 · 2) = 4.
                   return fr / (w * w * m);
               }});
}

void formel_p_4(Formelbereich& f) {
    // griechisch takes the Latin letter "w" for ω, the quantity that berechne_p_4_3 solves for;
    // the plain pairs are for options named in Latin letters.
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Fr", berechne_p_4_1},
                            {"nach m", berechne_p_4_2},
                            griechisch("nach ", "w", berechne_p_4_3),
                            {"nach r", berechne_p_4_4}}});
}
NUMAREL_GRUPPE(formel_p_4);

// --- Federspannkraft: Fs = D · s ---------------------------------------------------------------------------
// The force carries the sign of D · s: no minus for the restoring direction.

namespace {
constexpr Groesse federspannkraft{"Fs - Federspannkraft", NEWTON};
}  // namespace

// A negative extension gives a negative force: D = 200 and s = -0.05 give -10.
void berechne_p_5_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_5_1"},
               .labels = {auf(1, federkonstante), auf(2, dehnung), auf(ergebniszeile, federspannkraft)},
               .formel = produkt});
}

// The signs cancel when force and extension agree, so -10 over -0.05 gives 200 again; values of
// opposite sign give a negative spring constant.
void berechne_p_5_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_5_2"},
               .labels = {auf(1, federspannkraft), auf(2, dehnung), auf(ergebniszeile, federkonstante)},
               .formel = quotient});
}

// Differs from the option for D only in the divisor in row 2: -10 over 200 gives the extension
// -0.05 with its sign.
void berechne_p_5_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_5_3"},
               .labels = {auf(1, federspannkraft), auf(2, federkonstante), auf(ergebniszeile, dehnung)},
               .formel = quotient});
}

void formel_p_5(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Fs", berechne_p_5_1}, {"nach D", berechne_p_5_2}, {"nach s", berechne_p_5_3}}});
}
NUMAREL_GRUPPE(formel_p_5);

// --- Auftriebskraft: Fa = ρ · V · g ----------------------------------------------------------------------

namespace {
constexpr Groesse auftriebskraft{"Fa - Auftriebskraft", NEWTON};
}  // namespace

void berechne_p_6_1(Formelbereich& f) {
    // The designated initializers have to follow the declaration order of the members, so
    // .festwerte stays between .labels and .formel. The fixed value belongs to row 3, where all
    // three options of this group put g.
    rechne(f, {.bild = {1, "p_6_1"},
               .labels = {auf(1, dichte), auf(2, volumen), auf(3, fallbeschleunigung),
                          auf(ergebniszeile, auftriebskraft)},
               .festwerte = {{3, FALLBESCHLEUNIGUNG}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double rho = e[1];
                   // This v is the volume in row 2, not a velocity as in the radial force
                   // formulas.
                   const double v = e[2];
                   return rho * v * FALLBESCHLEUNIGUNG;
               }});
}

void berechne_p_6_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_6_2"},
               .labels = {auf(1, auftriebskraft), auf(2, volumen), auf(3, fallbeschleunigung),
                          auf(ergebniszeile, dichte)},
               .festwerte = {{3, FALLBESCHLEUNIGUNG}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double fa = e[1];
                   const double v = e[2];
                   // Volume and g are multiplied first and divide together; written without
                   // parentheses, g would end up multiplying the result.
                   return fa / (v * FALLBESCHLEUNIGUNG);
               }});
}

void berechne_p_6_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_6_3"},
               .labels = {auf(1, auftriebskraft), auf(2, dichte), auf(3, fallbeschleunigung),
                          auf(ergebniszeile, volumen)},
               .festwerte = {{3, FALLBESCHLEUNIGUNG}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   // The rows are read out of order here: the density is row 2 and the force row
                   // 1, as the labels of this option set them.
                   const double rho = e[2];
                   const double fa = e[1];
                   return fa / (rho * FALLBESCHLEUNIGUNG);
               }});
}

void formel_p_6(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Fa", berechne_p_6_1},
                            griechisch("nach ", "r", berechne_p_6_2),
                            {"nach V", berechne_p_6_3}}});
}
NUMAREL_GRUPPE(formel_p_6);

// --- Gravitationskraft: F = G · m1 · m2 / r² (also the title "Gravitationsgesetz") -------------------------
// r is squared by multiplying it by itself.

namespace {

// Options 2 and 3 solve for one mass from the force, the distance and the other mass (row 4).
Ergebnis eine_masse(const Eingaben& e) {
    // This local name hides the quantity groessen::kraft from the using list; inside the function
    // it is the number from row 1.
    const double kraft = e[1];
    // Skips row 3, which holds the gravitational constant. Both callers must keep the order force,
    // distance, constant, other mass, because this function cannot tell which mass it was given.
    const double andere_masse = e[4];
    const double r = e[2];
    // The law is symmetric in the two masses, so one formula serves both options: r² · F divided
    // by G times the known mass. With r = 2 and F = 3 the numerator is 12.
    return r * r * kraft / (GRAVITATIONSKONSTANTE * andere_masse);
}
}  // namespace

void berechne_p_7_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_7_1"},
               .labels = {auf(1, gravitationskonstante), auf(2, masse_1_koerper), auf(3, masse_2_koerper),
                          auf(4, abstand), auf(ergebniszeile, gravitationskraft)},
               .festwerte = {{1, GRAVITATIONSKONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double m1 = e[2];
                   const double m2 = e[3];
                   const double r = e[4];
                   // Doubling the distance quarters the force, because r enters as r · r in the
                   // divisor. The sign of r therefore has no effect, while a distance of 0 gives
                   // no finite force.
                   return m1 * m2 / (r * r) * GRAVITATIONSKONSTANTE;
               }});
}

// Only the labels distinguish this option from berechne_p_7_3: the known mass in row 4 is that of
// body 2 and the result that of body 1.
void berechne_p_7_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_7_2"},
               .labels = {auf(1, gravitationskraft), auf(2, abstand), auf(3, gravitationskonstante),
                          auf(4, masse_2_koerper), auf(ergebniszeile, masse_1_koerper)},
               .festwerte = {{3, GRAVITATIONSKONSTANTE}},
               .formel = eine_masse});
}

void berechne_p_7_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_7_3"},
               .labels = {auf(1, gravitationskraft), auf(2, abstand), auf(3, gravitationskonstante),
                          auf(4, masse_1_koerper), auf(ergebniszeile, masse_2_koerper)},
               .festwerte = {{3, GRAVITATIONSKONSTANTE}},
               .formel = eine_masse});
}

void berechne_p_7_4(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_7_4"},
               .labels = {auf(1, gravitationskonstante), auf(2, masse_1_koerper), auf(3, masse_2_koerper),
                          auf(4, gravitationskraft), auf(ergebniszeile, abstand)},
               .festwerte = {{1, GRAVITATIONSKONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double m1 = e[2];
                   const double m2 = e[3];
                   const double kraft = e[4];
                   // G · m1 · m2 / F is r², so the root gives the non-negative distance. A
                   // negative quotient, for example from a negative force with positive masses,
                   // gives NaN.
                   return std::sqrt(GRAVITATIONSKONSTANTE * m1 * m2 / kraft);
               }});
}

void formel_p_7(Formelbereich& f) {
    // Four rows, since the constant takes one beside the three typed values.
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach F", berechne_p_7_1},
                            {"nach m1", berechne_p_7_2},
                            {"nach m2", berechne_p_7_3},
                            {"nach r", berechne_p_7_4}}});
}
NUMAREL_GRUPPE(formel_p_7);

// --- Drehmoment: M = r · F ---------------------------------------------------------------------------------
// Torque and force carry the sign of the input; there is no direction of rotation.

namespace {
constexpr Groesse hebelarm{"r - Hebelarm", METER};
}  // namespace

// The lever arm enters as typed, with no angle between arm and force: 0.5 m and 40 N give 20.
void berechne_p_8_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_8_1"},
               .labels = {auf(1, hebelarm), auf(2, kraft), auf(ergebniszeile, drehmoment)},
               .formel = produkt});
}

// Torque has to be row 1, as it is the dividend: 20 over 40 N gives 0.5 m.
void berechne_p_8_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_8_2"},
               .labels = {auf(1, drehmoment), auf(2, kraft), auf(ergebniszeile, hebelarm)},
               .formel = quotient});
}

// The same torque over the arm, 20 over 0.5 m, gives 40 N; an arm of 0 has no finite force.
void berechne_p_8_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_8_3"},
               .labels = {auf(1, drehmoment), auf(2, hebelarm), auf(ergebniszeile, kraft)},
               .formel = quotient});
}

void formel_p_8(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach M", berechne_p_8_1}, {"nach r", berechne_p_8_2}, {"nach F", berechne_p_8_3}}});
}
NUMAREL_GRUPPE(formel_p_8);

// --- Flaschenzug: F = G / n -------------------------------------------------------------------------------
// n is any real number: neither rounded nor required to be whole or positive. Options 1 and 2 go
// through the reciprocal of n, so n = 0 gives an infinite pulling force but a load of 0.

namespace {
constexpr Groesse last{"G - Gewichtskraft", NEWTON};
// Has no unit because it is a count, or the ratio of load to pulling force in berechne_p_9_3.
constexpr Groesse seilzahl{"n - Anzahl der tragenden Seile"};
}  // namespace

void berechne_p_9_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_9_1"},
               .labels = {auf(1, last), auf(2, seilzahl), auf(ergebniszeile, zugkraft)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double g = e[1];
                   const double n = e[2];
                   // n is a double, so 1 / n is a floating-point division and does not truncate: n
                   // = 4 gives 0.25, and 600 N become 150 N. Writing g / n instead could change
                   // the last digit of some results.
                   return (1 / n) * g;
               }});
}

void berechne_p_9_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_9_2"},
               .labels = {auf(1, zugkraft), auf(2, seilzahl), auf(ergebniszeile, last)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double zug = e[1];
                   const double n = e[2];
                   // Dividing by the reciprocal multiplies by n: 150 / 0.25 = 600. For n = 0 the
                   // divisor is infinite, which is how a finite pulling force leads to the load of
                   // 0.
                   return zug / (1 / n);
               }});
}

void berechne_p_9_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_9_3"},
               .labels = {auf(1, zugkraft), auf(2, last), auf(ergebniszeile, seilzahl)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double zug = e[1];
                   const double g = e[2];
                   // Divides directly, without a reciprocal: 600 / 150 = 4. The result can be
                   // fractional, for example 600 / 250 = 2.4.
                   return g / zug;
               }});
}

void formel_p_9(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach F", berechne_p_9_1}, {"nach G", berechne_p_9_2}, {"nach n", berechne_p_9_3}}});
}
NUMAREL_GRUPPE(formel_p_9);

// --- Hebel: F1 · l1 = F2 · l2 ------------------------------------------------------------------------------
// F2 and l2 are always given (rows 1 and 2); row 3 holds the other quantity of side 1.

namespace {
constexpr Groesse kraft_1{"F1 - Kraft 1", NEWTON};
constexpr Groesse kraft_2{"F2 - Kraft 2", NEWTON};
constexpr Groesse hebelarm_1{"l1 - Hebelarm 1", METER};
constexpr Groesse hebelarm_2{"l2 - Hebelarm 2", METER};

}  // namespace

// Hands over a picture and a notice but neither labels nor a formula, so this option solves for
// nothing; the two others do the computing.
void grundformel_p_10_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "p_10_1"}, UMFORMUNG_NOETIG);
}

// Rows 1 and 2 are multiplied and divided by row 3: 100 N · 0.5 m / 0.25 m = 200 N. aus_zeilen
// passes the rows in their order, so the divisor must stay in row 3.
void berechne_p_10_2(Formelbereich& f) {
    rechne(f,
           {.bild = {1, "p_10_2"},
            .labels = {auf(1, kraft_2), auf(2, hebelarm_2), auf(3, hebelarm_1), auf(ergebniszeile, kraft_1)},
            .formel = aus_zeilen<produkt_durch>});
}

// The same computation with F1 as divisor: 100 N · 0.5 m / 200 N = 0.25 m. Since the law is
// symmetric, a quantity of side 2 can be found by entering the complete side 1 in rows 1 and 2.
void berechne_p_10_3(Formelbereich& f) {
    rechne(f,
           {.bild = {1, "p_10_3"},
            .labels = {auf(1, kraft_2), auf(2, hebelarm_2), auf(3, kraft_1), auf(ergebniszeile, hebelarm_1)},
            .formel = aus_zeilen<produkt_durch>});
}

void formel_p_10(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_p_10_1},
                            {"nach F1", berechne_p_10_2},
                            {"nach l1", berechne_p_10_3}}});
}
NUMAREL_GRUPPE(formel_p_10);
