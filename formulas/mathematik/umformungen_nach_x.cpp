// Umformungen nach x: rearrangement exercises. Each group shows its equation as given (option 1, a
// view that calculates nothing) and its solution for x: the linear forms a·x = b, a + x = b,
// a − x = b, x / a = b, a / x = b, a·x ± b = c, b − a·x = c, a / x + b = c, and x² = a with its two
// roots.
//
// Where the solution divides by a and a = 0 has no finite answer, the division is left as it is and
// the result shows inf or nan. Where a = 0 would instead give a plain-looking number for an equation
// that has no solution (x / a = b, a / x = b, a / x + b = c), the calculation refuses a = 0 under a
// standing hint, so no false 0,00 appears.
#include "formulas/mathematik/gleichungen_groessen.h"

namespace {

constexpr Groesse gesucht_x1{"x1 - gesuchte Variable"};
constexpr Groesse gesucht_x2{"x2 - gesuchte Variable"};

constexpr const char* A_NICHT_NULL = "Es gilt:  a != 0";

// The equation as given: no rows, only the notice that it must be rearranged first.
void zeige_gegeben(Formelbereich& f, const char* schluessel) {
    zeige_grundformel(f, {1, schluessel}, UMFORMUNG_NOETIG);
}

// x from a (row 1) and b (row 2); a condition's hint goes in the row below them.
void loese_aus_ab(Formelbereich& f, const char* schluessel, Formel formel,
                  std::initializer_list<Hinweis> hinweise = {}) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(1, zahl_a), auf(2, zahl_b), auf(ergebniszeile, gesucht_x)},
               .hinweise = hinweise,
               .formel = formel});
}

// x from a, b and c (rows 1 to 3).
void loese_aus_abc(Formelbereich& f, const char* schluessel, Formel formel,
                   std::initializer_list<Hinweis> hinweise = {}) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(1, zahl_a), auf(2, zahl_b), auf(3, zahl_c), auf(ergebniszeile, gesucht_x)},
               .hinweise = hinweise,
               .formel = formel});
}

// Every linear group: option 1 the given equation (captioned by the letter it is solved for),
// option 2 its solution for x.
void waehle_linear(Formelbereich& f, int zeilen, const char* gegeben_nach, Routine gegeben, Routine geloest) {
    waehle(f, {.zeilen = zeilen, .optionen = {{gegeben_nach, gegeben}, {"nach x", geloest}}});
}

}  // namespace

// --- a · x = b ------------------------------------------------------------------------------------------

void grundformel_m_14_1(Formelbereich& f) {
    zeige_gegeben(f, "m_14_1");
}

void berechne_m_14_2(Formelbereich& f) {  // x = b / a; a = 0 stays inf or nan
    loese_aus_ab(f, "m_14_2", [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double b = e[2];
        return b / a;
    });
}

void formel_m_14(Formelbereich& f) {
    waehle_linear(f, 2, "nach b", grundformel_m_14_1, berechne_m_14_2);
}
NUMAREL_GRUPPE(formel_m_14);

// --- a + x = b ------------------------------------------------------------------------------------------

void grundformel_m_15_1(Formelbereich& f) {
    zeige_gegeben(f, "m_15_1");
}

void berechne_m_15_2(Formelbereich& f) {  // x = b - a
    loese_aus_ab(f, "m_15_2", [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double b = e[2];
        return b - a;
    });
}

void formel_m_15(Formelbereich& f) {
    waehle_linear(f, 2, "nach b", grundformel_m_15_1, berechne_m_15_2);
}
NUMAREL_GRUPPE(formel_m_15);

// --- a - x = b ------------------------------------------------------------------------------------------

void grundformel_m_16_1(Formelbereich& f) {
    zeige_gegeben(f, "m_16_1");
}

void berechne_m_16_2(Formelbereich& f) {  // x = a - b
    loese_aus_ab(f, "m_16_2", differenz);
}

void formel_m_16(Formelbereich& f) {
    waehle_linear(f, 2, "nach b", grundformel_m_16_1, berechne_m_16_2);
}
NUMAREL_GRUPPE(formel_m_16);

// --- x / a = b ------------------------------------------------------------------------------------------

void grundformel_m_17_1(Formelbereich& f) {
    zeige_gegeben(f, "m_17_1");
}

// x = a · b. a is the divisor of the given equation: with a = 0 the product would be 0, a false
// answer to an equation that has none, so a = 0 is refused.
void berechne_m_17_2(Formelbereich& f) {
    loese_aus_ab(f, "m_17_2",
                 [](const Eingaben& e) -> Ergebnis {
                     const double a = e[1];
                     const double b = e[2];
                     if (a == 0)
                         return abbruch;
                     return a * b;
                 },
                 {{3, A_NICHT_NULL}});
}

void formel_m_17(Formelbereich& f) {
    waehle_linear(f, 2, "nach b", grundformel_m_17_1, berechne_m_17_2);
}
NUMAREL_GRUPPE(formel_m_17);

// --- a / x = b ------------------------------------------------------------------------------------------

void grundformel_m_21_1(Formelbereich& f) {
    zeige_gegeben(f, "m_21_1");
}

// x = a / b. With a = 0 the quotient 0 (or 0 / 0) would stand for an x that cannot be a divisor, so
// a = 0 is refused; b = 0 with a ≠ 0 has no solution and shows inf.
void berechne_m_21_2(Formelbereich& f) {
    loese_aus_ab(f, "m_21_2",
                 [](const Eingaben& e) -> Ergebnis {
                     const double a = e[1];
                     const double b = e[2];
                     if (a == 0)
                         return abbruch;
                     return a / b;
                 },
                 {{3, A_NICHT_NULL}});
}

void formel_m_21(Formelbereich& f) {
    waehle_linear(f, 2, "nach b", grundformel_m_21_1, berechne_m_21_2);
}
NUMAREL_GRUPPE(formel_m_21);

// --- a · x + b = c --------------------------------------------------------------------------------------

void grundformel_m_18_1(Formelbereich& f) {
    zeige_gegeben(f, "m_18_1");
}

void berechne_m_18_2(Formelbereich& f) {  // x = (c - b) / a
    loese_aus_abc(f, "m_18_2", [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double b = e[2];
        const double c = e[3];
        return (c - b) / a;
    });
}

void formel_m_18(Formelbereich& f) {
    waehle_linear(f, 3, "nach c", grundformel_m_18_1, berechne_m_18_2);
}
NUMAREL_GRUPPE(formel_m_18);

// --- a · x - b = c --------------------------------------------------------------------------------------

void grundformel_m_19_1(Formelbereich& f) {
    zeige_gegeben(f, "m_19_1");
}

void berechne_m_19_2(Formelbereich& f) {  // x = (c + b) / a
    loese_aus_abc(f, "m_19_2", [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double b = e[2];
        const double c = e[3];
        return (c + b) / a;
    });
}

void formel_m_19(Formelbereich& f) {
    waehle_linear(f, 3, "nach c", grundformel_m_19_1, berechne_m_19_2);
}
NUMAREL_GRUPPE(formel_m_19);

// --- b - a · x = c --------------------------------------------------------------------------------------

void grundformel_m_20_1(Formelbereich& f) {
    zeige_gegeben(f, "m_20_1");
}

void berechne_m_20_2(Formelbereich& f) {  // x = (b - c) / a
    loese_aus_abc(f, "m_20_2", [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double b = e[2];
        const double c = e[3];
        return (b - c) / a;
    });
}

void formel_m_20(Formelbereich& f) {
    waehle_linear(f, 3, "nach c", grundformel_m_20_1, berechne_m_20_2);
}
NUMAREL_GRUPPE(formel_m_20);

// --- a / x + b = c --------------------------------------------------------------------------------------

void grundformel_m_22_1(Formelbereich& f) {
    zeige_gegeben(f, "m_22_1");
}

// x = a / (c - b). With a = 0 and c ≠ b the quotient would be 0, yet 0 / x + b = c has no solution;
// a = 0 is refused. c = b with a ≠ 0 has no solution either and shows inf.
void berechne_m_22_2(Formelbereich& f) {
    loese_aus_abc(f, "m_22_2",
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double b = e[2];
                      const double c = e[3];
                      if (a == 0)
                          return abbruch;
                      return a / (c - b);
                  },
                  {{4, A_NICHT_NULL}});
}

void formel_m_22(Formelbereich& f) {
    waehle_linear(f, 3, "nach c", grundformel_m_22_1, berechne_m_22_2);
}
NUMAREL_GRUPPE(formel_m_22);

// --- x² = a ---------------------------------------------------------------------------------------------
// The two roots are two options of their own; the sign row is not used. A negative a has no real
// root: the square root is NaN and the result shows "nan" in both options.

namespace {
void wurzel_aus_a(Formelbereich& f, const char* schluessel, const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(1, zahl_a), auf(ergebniszeile, ergebnis)},
               .formel = formel});
}
}  // namespace

void grundformel_m_23_1(Formelbereich& f) {
    zeige_gegeben(f, "m_23_1");
}

void berechne_m_23_2(Formelbereich& f) {  // x1 = √a
    wurzel_aus_a(f, "m_23_2", gesucht_x1, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return std::sqrt(a);
    });
}

void berechne_m_23_3(Formelbereich& f) {  // x2 = -√a; a = 0 gives -0, which shows as 0,00
    wurzel_aus_a(f, "m_23_3", gesucht_x2, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return -std::sqrt(a);
    });
}

void formel_m_23(Formelbereich& f) {
    waehle(f,
           {.zeilen = 1,
            .optionen = {
                {"nach a", grundformel_m_23_1}, {"nach x1", berechne_m_23_2}, {"nach x2", berechne_m_23_3}}});
}
NUMAREL_GRUPPE(formel_m_23);
