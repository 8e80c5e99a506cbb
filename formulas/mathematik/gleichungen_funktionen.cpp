// Quadratische Gleichungen, lineare Gleichungssysteme, Funktionen: the quadratic equation and its
// discriminant, the two-by-two linear system (Cramer's rule) and its determinant, the line through
// the origin, the linear function, the slope through two points and the parabola.
//
// a = 0 in the quadratic equation has no linear fallback: the root formula divides by 2·a as it
// stands, and a negative discriminant gives nan.
#include "formulas/mathematik/gleichungen_groessen.h"

namespace {

// The discriminant b² − 4·a·c, with 4·a formed first.
double diskriminante(double a, double b, double c) {
    return b * b - 4 * a * c;
}

// One root of a·x² + b·x + c = 0 from its discriminant, chosen by the sign row: "+" takes +√D,
// "−" takes −√D. Both share the divisor 2·a.
double wurzel_nach_vorzeichen(bool plus, double a, double b, double d) {
    const double w = std::sqrt(d);
    return plus ? (w - b) / (2 * a) : (-b - w) / (2 * a);
}

// The determinant of the scheme (p q / r s): p·s − q·r, both products first.
double determinante(double p, double q, double r, double s) {
    return p * s - q * r;
}

}  // namespace

// --- quadratische Gleichungen: a·x² + b·x + c = 0 ---------------------------------------------------

void grundformel_m_24_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "m_24_1"}, UMFORMUNG_NOETIG);
}

void berechne_m_24_2(Formelbereich& f) {
    rechne_zeilen(
        f, {1, "m_24_2"}, {zahl_a, zahl_b, zahl_c}, gesucht_x,
        [](const Eingaben& e) -> Ergebnis {
            const double a = e[1], b = e[2], c = e[3];
            return wurzel_nach_vorzeichen(e.plus(), a, b, diskriminante(a, b, c));
        },
        Vorzeichen::zeigen);
}

void berechne_m_24_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_24_1_1"}, {zahl_b, gesucht_x, zahl_c}, zahl_a, [](const Eingaben& e) -> Ergebnis {
        const double b = e[1], x = e[2], c = e[3];
        return -(b * x + c) / (x * x);
    });
}

void berechne_m_24_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_24_1_2"}, {zahl_a, gesucht_x, zahl_c}, zahl_b, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1], x = e[2], c = e[3];
        return -(x * x * a + c) / x;
    });
}

void berechne_m_24_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_24_1_3"}, {zahl_a, gesucht_x, zahl_b}, zahl_c, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1], x = e[2], b = e[3];
        return -(x * b + x * x * a);
    });
}

void formel_m_24(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_m_24_1},
                            {"nach x", berechne_m_24_2},
                            {"nach a", berechne_m_24_1_1},
                            {"nach b", berechne_m_24_1_2},
                            {"nach c", berechne_m_24_1_3}}});
}
NUMAREL_GRUPPE(formel_m_24);

// --- quadratische Gleichungen - Diskriminante: D = b² − 4·a·c ----------------------------------------

namespace {
constexpr Groesse diskriminante_d{"D - Diskriminante"};

// a and c solve D = b² − 4·a·c the same way: (b² − D) / (4 · the other coefficient), with b on
// row 1, D on row 2 and the other coefficient on row 3.
Ergebnis koeffizient_aus_diskriminante(const Eingaben& e) {
    const double b = e[1], d = e[2], anderer = e[3];
    return (b * b - d) / (4 * anderer);
}
}  // namespace

void berechne_m_25_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_25_1"}, {zahl_a, zahl_b, zahl_c}, diskriminante_d,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1], b = e[2], c = e[3];
                      return diskriminante(a, b, c);
                  });
}

void berechne_m_25_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_25_1_1"}, {zahl_b, diskriminante_d, zahl_c}, zahl_a,
                  koeffizient_aus_diskriminante);
}

void berechne_m_25_1_2(Formelbereich& f) {
    rechne_zeilen(
        f, {2, "m_25_1_2"}, {diskriminante_d, zahl_a, zahl_c}, zahl_b,
        [](const Eingaben& e) -> Ergebnis {
            const double d = e[1], a = e[2], c = e[3];
            const double b = std::sqrt(d + 4 * a * c);
            return e.plus() ? b : -b;
        },
        Vorzeichen::zeigen);
}

void berechne_m_25_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_25_1_3"}, {zahl_b, diskriminante_d, zahl_a}, zahl_c,
                  koeffizient_aus_diskriminante);
}

void formel_m_25(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach D", berechne_m_25_1},
                            {"nach a", berechne_m_25_1_1},
                            {"nach b", berechne_m_25_1_2},
                            {"nach c", berechne_m_25_1_3}}});
}
NUMAREL_GRUPPE(formel_m_25);

// --- lineare Gleichungssysteme - Umformung nach x und y ------------------------------------------------
// a1·x + b1·y = c1, a2·x + b2·y = c2, solved by Cramer's rule. A zero determinant is not refused: the
// quotient is inf, or nan when the numerator is zero as well.

namespace {
constexpr Groesse zahl_a1{"a1 - Zahl"};
constexpr Groesse zahl_b1{"b1 - Zahl"};
constexpr Groesse zahl_c1{"c1 - Zahl"};
constexpr Groesse zahl_a2{"a2 - Zahl"};
constexpr Groesse zahl_b2{"b2 - Zahl"};
constexpr Groesse zahl_c2{"c2 - Zahl"};
constexpr Groesse gesucht_y{"y - gesuchte Variable"};
}  // namespace

void grundformel_m_26_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "m_26_1"}, UMFORMUNG_NOETIG);
}

void berechne_m_26_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_26_2"}, {zahl_a1, zahl_b1, zahl_c1, zahl_a2, zahl_b2, zahl_c2}, gesucht_x,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1], b1 = e[2], c1 = e[3], a2 = e[4], b2 = e[5], c2 = e[6];
                      return determinante(c1, b1, c2, b2) / determinante(a1, b1, a2, b2);
                  });
}

void berechne_m_26_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_26_3"}, {zahl_a1, zahl_b1, zahl_c1, zahl_a2, zahl_b2, zahl_c2}, gesucht_y,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1], b1 = e[2], c1 = e[3], a2 = e[4], b2 = e[5], c2 = e[6];
                      return determinante(a1, c1, a2, c2) / determinante(a1, b1, a2, b2);
                  });
}

void formel_m_26(Formelbereich& f) {
    waehle(f, {.zeilen = 6,
               .optionen = {{"nach c1,c2", grundformel_m_26_1},
                            {"nach x", berechne_m_26_2},
                            {"nach y", berechne_m_26_3}}});
}
NUMAREL_GRUPPE(formel_m_26);

// --- lineare Gleichungssysteme - Determinante: D = a·d − b·c ------------------------------------------

namespace {
constexpr Groesse zahl_d{"d - Zahl"};
constexpr Groesse determinante_d{"D - Determinante"};
}  // namespace

void berechne_m_27_1(Formelbereich& f) {
    // The rule stands in row 6, one empty row below the four inputs.
    rechne(f, {.bild = {1, "m_27_1"},
               .labels = {auf(1, zahl_a), auf(2, zahl_b), auf(3, zahl_c), auf(4, zahl_d),
                          auf(ergebniszeile, determinante_d)},
               .hinweise = {{6, "Berechnung: D = (a * d) - (b * c)"}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double a = e[1], b = e[2], c = e[3], d = e[4];
                   return determinante(a, b, c, d);
               }});
}

void formel_m_27(Formelbereich& f) {
    waehle(f, {.zeilen = 4, .optionen = {{"nach D", berechne_m_27_1}}});
}
NUMAREL_GRUPPE(formel_m_27);

// --- Funktionen: quantities of the straight lines and the parabola ------------------------------------

namespace {
constexpr Groesse steigung{"m - Steigung"};
constexpr Groesse variable_x{"x - Variable"};
constexpr Groesse funktionswert{"y - Funktionswert"};
// Shown below the inputs of the function groups whose result or input is y.
constexpr const char* Y_IST_F_VON_X = "y kann man auch als f(x) bezeichnen";
}  // namespace

// --- Funktionen - Gerade durch den Ursprung: y = m·x ---------------------------------------------------

void berechne_m_28_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_28_1"}, {steigung, variable_x}, funktionswert, produkt);
}

void berechne_m_28_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_28_2"}, {steigung, funktionswert}, variable_x, [](const Eingaben& e) -> Ergebnis {
        const double m = e[1], y = e[2];
        return y / m;
    });
}

void berechne_m_28_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_28_3"}, {funktionswert, variable_x}, steigung, quotient);
}

void formel_m_28(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach y", berechne_m_28_1}, {"nach x", berechne_m_28_2}, {"nach m", berechne_m_28_3}}});
}
NUMAREL_GRUPPE(formel_m_28);

// --- Funktionen - Geradengleichung (lineare Funktion): y = m·x + t -------------------------------------
// Options 1 to 4 use three rows with the f(x) hint in row 5 (row 4 left empty); option 5 shows the
// zero condition alone; option 6, the zero, uses two rows and no hint.

namespace {
constexpr Groesse abschnitt_t{"t - Abschnitt der y - Achse"};
constexpr Hinweis fx_unter_drei_zeilen{5, Y_IST_F_VON_X};

// m from y, x, t and x from y, m, t: (row 1 − row 3) / row 2.
Ergebnis differenz_durch_zeile_2(const Eingaben& e) {
    const double r1 = e[1], r2 = e[2], r3 = e[3];
    return (r1 - r3) / r2;
}
}  // namespace

void berechne_m_29_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_29_1"},
               .labels = {auf(1, steigung), auf(2, variable_x), auf(3, abschnitt_t),
                          auf(ergebniszeile, funktionswert)},
               .hinweise = {fx_unter_drei_zeilen},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double m = e[1], x = e[2], t = e[3];
                   return m * x + t;
               }});
}

void berechne_m_29_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_29_2"},
               .labels = {auf(1, funktionswert), auf(2, variable_x), auf(3, abschnitt_t),
                          auf(ergebniszeile, steigung)},
               .hinweise = {fx_unter_drei_zeilen},
               .formel = differenz_durch_zeile_2});
}

void berechne_m_29_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_29_3"},
               .labels = {auf(1, funktionswert), auf(2, steigung), auf(3, abschnitt_t),
                          auf(ergebniszeile, variable_x)},
               .hinweise = {fx_unter_drei_zeilen},
               .formel = differenz_durch_zeile_2});
}

void berechne_m_29_4(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_29_4"},
               .labels = {auf(1, funktionswert), auf(2, steigung), auf(3, variable_x),
                          auf(ergebniszeile, abschnitt_t)},
               .hinweise = {fx_unter_drei_zeilen},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double y = e[1], m = e[2], x = e[3];
                   return y - m * x;
               }});
}

void berechne_m_29_1_2(Formelbereich& f) {
    // The sign is changed after the division, so t = 0 gives −0 (shown as 0) and m = 0 gives the
    // infinity of the opposite sign to t.
    rechne_zeilen(f, {2, "m_29_1_2"}, {abschnitt_t, steigung}, variable_x, [](const Eingaben& e) -> Ergebnis {
        const double m = e[2];
        const double t = e[1];
        return -(t / m);
    });
}

void formel_m_29(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .zeilen_je_option = {3, 3, 3, 3, 3, 2},
               .optionen = {{"nach y", berechne_m_29_1},
                            {"nach m", berechne_m_29_2},
                            {"nach x", berechne_m_29_3},
                            {"nach t", berechne_m_29_4},
                            bild_option("Nullstelle", 2, "m_29_1_1"),
                            {"Nullstelle x", berechne_m_29_1_2}}});
}
NUMAREL_GRUPPE(formel_m_29);

// --- Funktionen - Steigung durch 2 Punkte: m = (y2 − y1) / (x2 − x1) ----------------------------------

namespace {
constexpr Groesse punkt_y2{"y2 - y Koordinate Punkt2"};
constexpr Groesse punkt_y1{"y1 - y Koordinate Punkt1"};
constexpr Groesse punkt_x2{"x2 - x Koordinate Punkt2"};
constexpr Groesse punkt_x1{"x1 - x Koordinate Punkt1"};
}  // namespace

void berechne_m_30_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_30_1"}, {punkt_y2, punkt_y1, punkt_x2, punkt_x1}, steigung,
                  [](const Eingaben& e) -> Ergebnis {
                      const double y2 = e[1], y1 = e[2], x2 = e[3], x1 = e[4];
                      return (y2 - y1) / (x2 - x1);
                  });
}

void berechne_m_30_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_30_1_1"}, {punkt_y2, steigung, punkt_x2, punkt_x1}, punkt_y1,
                  [](const Eingaben& e) -> Ergebnis {
                      const double y2 = e[1], m = e[2], x2 = e[3], x1 = e[4];
                      return y2 - m * (x2 - x1);
                  });
}

void berechne_m_30_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_30_1_2"}, {punkt_y1, steigung, punkt_x2, punkt_x1}, punkt_y2,
                  [](const Eingaben& e) -> Ergebnis {
                      const double y1 = e[1], m = e[2], x2 = e[3], x1 = e[4];
                      return m * (x2 - x1) + y1;
                  });
}

void berechne_m_30_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_30_1_3"}, {punkt_x2, punkt_y2, punkt_y1, steigung}, punkt_x1,
                  [](const Eingaben& e) -> Ergebnis {
                      const double x2 = e[1], y2 = e[2], y1 = e[3], m = e[4];
                      return x2 - (y2 - y1) / m;
                  });
}

void berechne_m_30_1_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_30_1_4"}, {punkt_x1, punkt_y2, punkt_y1, steigung}, punkt_x2,
                  [](const Eingaben& e) -> Ergebnis {
                      const double x1 = e[1], y2 = e[2], y1 = e[3], m = e[4];
                      return (y2 - y1) / m + x1;
                  });
}

void formel_m_30(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach m", berechne_m_30_1},
                            {"nach y1", berechne_m_30_1_1},
                            {"nach y2", berechne_m_30_1_2},
                            {"nach x1", berechne_m_30_1_3},
                            {"nach x2", berechne_m_30_1_4}}});
}
NUMAREL_GRUPPE(formel_m_30);

// --- Funktionen - Parabel (quadratische Funktion): y = a·x² + b·x + c ----------------------------------
// Four rows for every option. Options 1 to 5 show the f(x) hint in row 6, one empty row below the
// inputs; option 6 shows the zero condition alone; option 7, the zero, needs only a, b and c and
// hides row 4 itself.

namespace {
constexpr Groesse koeffizient_a{"a - Koeffizient"};
constexpr Groesse koeffizient_b{"b - Koeffizient"};
constexpr Groesse koeffizient_c{"c - Koeffizient"};
constexpr Hinweis fx_unter_vier_zeilen{6, Y_IST_F_VON_X};
}  // namespace

void berechne_m_31_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_31_1"},
               .labels = {auf(1, variable_x), auf(2, koeffizient_a), auf(3, koeffizient_b),
                          auf(4, koeffizient_c), auf(ergebniszeile, funktionswert)},
               .hinweise = {fx_unter_vier_zeilen},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double x = e[1], a = e[2], b = e[3], c = e[4];
                   return x * x * a + x * b + c;
               }});
}

void berechne_m_31_1_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "m_31_1_1"},
               .labels = {auf(1, funktionswert), auf(2, koeffizient_b), auf(3, variable_x),
                          auf(4, koeffizient_c), auf(ergebniszeile, koeffizient_a)},
               .hinweise = {fx_unter_vier_zeilen},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double y = e[1], b = e[2], x = e[3], c = e[4];
                   return (y - b * x - c) / (x * x);
               }});
}

void berechne_m_31_1_2(Formelbereich& f) {
    rechne(f, {.bild = {2, "m_31_1_2"},
               .labels = {auf(1, funktionswert), auf(2, koeffizient_a), auf(3, variable_x),
                          auf(4, koeffizient_c), auf(ergebniszeile, koeffizient_b)},
               .hinweise = {fx_unter_vier_zeilen},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double y = e[1], a = e[2], x = e[3], c = e[4];
                   return (y - x * x * a - c) / x;
               }});
}

void berechne_m_31_1_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "m_31_1_3"},
               .labels = {auf(1, funktionswert), auf(2, koeffizient_a), auf(3, variable_x),
                          auf(4, koeffizient_b), auf(ergebniszeile, koeffizient_c)},
               .hinweise = {fx_unter_vier_zeilen},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double y = e[1], a = e[2], x = e[3], b = e[4];
                   return y - x * x * a - x * b;
               }});
}

void berechne_m_31_1_4(Formelbereich& f) {
    // x at a given y: the roots of a·x² + b·x + (c − y) = 0, with the radicand b² − 4·a·c + 4·a·y.
    rechne(f, {.bild = {2, "m_31_1_4"},
               .vorzeichen = Vorzeichen::zeigen,
               .labels = {auf(1, koeffizient_b), auf(2, koeffizient_a), auf(3, koeffizient_c),
                          auf(4, funktionswert), auf(ergebniszeile, gesucht_x)},
               .hinweise = {fx_unter_vier_zeilen},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double b = e[1], a = e[2], c = e[3], y = e[4];
                   const double vier_a = 4 * a;
                   return wurzel_nach_vorzeichen(e.plus(), a, b, b * b - vier_a * c + vier_a * y);
               }});
}

void berechne_m_31_2(Formelbereich& f) {
    // Row 4 is hidden on every run (the rows were built for four), so it counts as given.
    rechne(f, {.bild = {1, "m_31_2"},
               .vorzeichen = Vorzeichen::zeigen,
               .labels = {auf(1, koeffizient_a), auf(2, koeffizient_b), auf(3, koeffizient_c),
                          auf(ergebniszeile, gesucht_x)},
               .vor_dem_lesen = [](Formelbereich& f) { zeige_zeile(f, 4, false); },
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double a = e[1], b = e[2], c = e[3];
                   return wurzel_nach_vorzeichen(e.plus(), a, b, diskriminante(a, b, c));
               }});
}

void formel_m_31(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach y", berechne_m_31_1},
                            {"nach a", berechne_m_31_1_1},
                            {"nach b", berechne_m_31_1_2},
                            {"nach c", berechne_m_31_1_3},
                            {"nach x", berechne_m_31_1_4},
                            bild_option("Nullstelle", 2, "m_31_1_5"),
                            {"Nullstelle x", berechne_m_31_2}}});
}
NUMAREL_GRUPPE(formel_m_31);
