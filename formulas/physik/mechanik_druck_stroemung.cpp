// Mechanik: pressure (force per area, weight pressure from force, mass and density, hydraulic and
// pneumatic systems, gauge pressure, hydrostatic pressure) and flow (continuity equation, Stokes'
// law, drag of a body, mean velocity of a laminar pipe flow).
//
// All quantities are in the units their labels name; no formula applies a unit factor.
#include <array>

#include "formula_core/gruppe.h"

using groessen::dichte, groessen::druck, groessen::fallbeschleunigung, groessen::flaeche,
    groessen::geschwindigkeit, groessen::gewichtskraft, groessen::hoehe, groessen::hydrostatischer_druck,
    groessen::kraft, groessen::kreiszahl, groessen::luftdruck, groessen::masse, groessen::ueberdruck;

namespace {

constexpr Groesse schweredruck{"p - Schweredruck", PASCAL};
constexpr Groesse viskositaet{" - dynamische Viskosität", " ( Pas )", "h"};
constexpr Groesse geschwindigkeit_koerper{"v - Geschwindigkeit (Strömung od. Körper)", METER_JE_SEKUNDE};

}  // namespace

// --- Druck: p = F / A ----------------------------------------------------------------------------------

namespace {
constexpr Dreiergesetz druck_gesetz{kraft, druck, flaeche};
}  // namespace

void berechne_p_71_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_71_1"}, druck_gesetz);
}

void berechne_p_71_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_71_2"}, druck_gesetz);
}

void berechne_p_71_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_71_3"}, druck_gesetz);
}

void formel_p_71(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach p", berechne_p_71_1}, {"nach F", berechne_p_71_2}, {"nach A", berechne_p_71_3}}});
}
NUMAREL_GRUPPE(formel_p_71);

// --- Schweredruck (Kraft): p = Fg / A ------------------------------------------------------------------

namespace {
constexpr Dreiergesetz schweredruck_kraft{gewichtskraft, schweredruck, flaeche};
}  // namespace

void berechne_p_72_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_72_1"}, schweredruck_kraft);
}

void berechne_p_72_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_72_2"}, schweredruck_kraft);
}

void berechne_p_72_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_72_3"}, schweredruck_kraft);
}

void formel_p_72(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach p", berechne_p_72_1}, {"nach Fg", berechne_p_72_2}, {"nach A", berechne_p_72_3}}});
}
NUMAREL_GRUPPE(formel_p_72);

// --- Schweredruck (Masse): p = m · g / A ---------------------------------------------------------------
// g stands in row 2, except when solving for m, where it moves to row 3.

namespace {

Ergebnis masse_mal_g_durch(const Eingaben& e) {
    const double m = e[1];
    const double teiler = e[3];
    return (m * FALLBESCHLEUNIGUNG) / teiler;
}
}  // namespace

void berechne_p_73_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_73_1"}, {masse, fallbeschleunigung, flaeche}, schweredruck, konstante_g,
                         masse_mal_g_durch);
}

void berechne_p_73_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_73_2"}, {schweredruck, flaeche, fallbeschleunigung}, masse, konstante_g,
                         [](const Eingaben& e) -> Ergebnis {
                             const double p = e[1];
                             const double a = e[2];
                             return (p * a) / FALLBESCHLEUNIGUNG;
                         });
}

void berechne_p_73_3(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_73_3"}, {masse, fallbeschleunigung, schweredruck}, flaeche, konstante_g,
                         masse_mal_g_durch);
}

void formel_p_73(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach p", berechne_p_73_1}, {"nach m", berechne_p_73_2}, {"nach A", berechne_p_73_3}}});
}
NUMAREL_GRUPPE(formel_p_73);

// --- Schweredruck (Dichte): p = ρ · g · h --------------------------------------------------------------
// g stands in row 3 for every option.

namespace {

// ρ = p / (h · g) and h = p / (ρ · g), here and for the hydrostatic pressure: row 1 over row 2
// times g.
Ergebnis durch_zeile_2_mal_g(const Eingaben& e) {
    const double p = e[1];
    const double faktor = e[2];
    return p / (faktor * FALLBESCHLEUNIGUNG);
}
}  // namespace

void berechne_p_74_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_74_1"}, {dichte, hoehe, fallbeschleunigung}, schweredruck, konstante_g,
                         [](const Eingaben& e) -> Ergebnis {
                             const double rho = e[1];
                             const double h = e[2];
                             return (rho * h) * FALLBESCHLEUNIGUNG;
                         });
}

void berechne_p_74_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_74_2"}, {schweredruck, hoehe, fallbeschleunigung}, dichte, konstante_g,
                         durch_zeile_2_mal_g);
}

void berechne_p_74_3(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_74_3"}, {schweredruck, dichte, fallbeschleunigung}, hoehe, konstante_g,
                         durch_zeile_2_mal_g);
}

void formel_p_74(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach p", berechne_p_74_1},
                            griechisch("nach ", "r", berechne_p_74_2),
                            {"nach h", berechne_p_74_3}}});
}
NUMAREL_GRUPPE(formel_p_74);

// --- Hydraulische und pneumatische Anlagen: F1 / A1 = F2 / A2 ------------------------------------------

namespace {
constexpr Groesse kolbenkraft_1{"F1 - Kraft am Kolben 1", NEWTON};
constexpr Groesse kolbenkraft_2{"F2 - Kraft am Kolben 2", NEWTON};
constexpr Groesse kolbenflaeche_1{"A1 - Fläche des Kolben 1", QUADRATMETER};
constexpr Groesse kolbenflaeche_2{"A2 - Fläche des Kolben 2", QUADRATMETER};
}  // namespace

void grundformel_p_75_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "p_75_1"}, UMFORMUNG_NOETIG);
}

void berechne_p_75_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_75_2"}, {kolbenkraft_2, kolbenflaeche_1, kolbenflaeche_2}, kolbenkraft_1,
                  aus_zeilen<produkt_durch>);
}

void berechne_p_75_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_75_3"}, {kolbenkraft_1, kolbenflaeche_2, kolbenkraft_2}, kolbenflaeche_1,
                  aus_zeilen<produkt_durch>);
}

void formel_p_75(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_p_75_1},
                            {"nach F1", berechne_p_75_2},
                            {"nach A1", berechne_p_75_3}}});
}
NUMAREL_GRUPPE(formel_p_75);

// --- Kontinuitätsgleichung: A1 · v1 = A2 · v2 ----------------------------------------------------------

namespace {
constexpr Groesse flaeche_1{"A1 - Fläche 1", QUADRATMETER};
constexpr Groesse flaeche_2{"A2 - Fläche 2", QUADRATMETER};
constexpr Groesse stroemung_1{"v1 - Geschwindigkeit der Strömung 1", METER_JE_SEKUNDE};
constexpr Groesse stroemung_2{"v2 - Geschwindigkeit der Strömung 2", METER_JE_SEKUNDE};
}  // namespace

void grundformel_p_76_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "p_76_1"}, UMFORMUNG_NOETIG);
}

void berechne_p_76_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_76_2"}, {flaeche_2, stroemung_2, stroemung_1}, flaeche_1,
                  aus_zeilen<produkt_durch>);
}

void berechne_p_76_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_76_3"}, {flaeche_2, stroemung_2, flaeche_1}, stroemung_1,
                  aus_zeilen<produkt_durch>);
}

void formel_p_76(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_p_76_1},
                            {"nach A1", berechne_p_76_2},
                            {"nach v1", berechne_p_76_3}}});
}
NUMAREL_GRUPPE(formel_p_76);

// --- Stokessches Gesetz: Fw = 6 · π · η · rk · v -------------------------------------------------------
// π stands as text in a read-only row: row 1 when solving for Fw, row 2 otherwise. The viscosity is
// read and shown in Pa·s, as its label says. (A scale of 1 000 000 between the row and the formula,
// which the label did not name, made water's 0,001 Pa·s give a force a million times too small.)

namespace {
constexpr Groesse kugelwiderstand{"Fw - Strömungswiderstand einer Kugel", NEWTON};
constexpr Groesse kugelradius{"rk - Radius der Kugel", METER};

// η, rk and v each equal Fw over 6π times the other two, which stand in rows 3 and 4.
Ergebnis kugel_aufgeloest(const Eingaben& e) {
    const double fw = e[1];
    const double a = e[3];
    const double b = e[4];
    return fw / (PI * 6 * a * b);
}
}  // namespace

void berechne_p_77_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_77_1"}, {kreiszahl, viskositaet, kugelradius, geschwindigkeit_koerper},
                  kugelwiderstand, [](const Eingaben& e) -> Ergebnis {
                      const double eta = e[2];
                      const double rk = e[3];
                      const double v = e[4];
                      return PI * 6 * eta * rk * v;
                  });
}

void berechne_p_77_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_77_2"}, {kugelwiderstand, kreiszahl, kugelradius, geschwindigkeit_koerper},
                  viskositaet, kugel_aufgeloest);
}

void berechne_p_77_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_77_3"}, {kugelwiderstand, kreiszahl, viskositaet, geschwindigkeit_koerper},
                  kugelradius, kugel_aufgeloest);
}

void berechne_p_77_4(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_77_4"}, {kugelwiderstand, kreiszahl, kugelradius, viskositaet},
                  geschwindigkeit_koerper, kugel_aufgeloest);
}

void formel_p_77(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach Fw", berechne_p_77_1},
                            griechisch("nach ", "h", berechne_p_77_2),
                            {"nach rk", berechne_p_77_3},
                            {"nach v", berechne_p_77_4}}});
}
NUMAREL_GRUPPE(formel_p_77);

// --- Strömungswiderstand (Körper): Fwl = cw · A · ρ · v² / 2 -------------------------------------------
// v is found by the positive root alone; its sign has no effect where it enters squared.

namespace {
constexpr Groesse widerstandskraft{"Fwl - Strömungswiderstandskraft", NEWTON};
constexpr Groesse widerstandszahl{"cw - Luftwiderstandszahl"};

// cw, A and ρ each equal 2 · Fwl over v² times the other two, which stand in rows 2 and 3.
Ergebnis doppelte_kraft_durch(const Eingaben& e) {
    const double fwl = e[1];
    const double a = e[2];
    const double b = e[3];
    const double v = e[4];
    return (fwl * 2) / (a * b * (v * v));
}
}  // namespace

void berechne_p_78_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_78_1"}, {widerstandszahl, flaeche, dichte, geschwindigkeit_koerper},
                  widerstandskraft, [](const Eingaben& e) -> Ergebnis {
                      const double cw = e[1];
                      const double a = e[2];
                      const double rho = e[3];
                      const double v = e[4];
                      return cw * 0.5 * a * rho * (v * v);
                  });
}

void berechne_p_78_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_78_2"}, {widerstandskraft, flaeche, dichte, geschwindigkeit_koerper},
                  widerstandszahl, doppelte_kraft_durch);
}

void berechne_p_78_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_78_3"}, {widerstandskraft, widerstandszahl, dichte, geschwindigkeit_koerper},
                  flaeche, doppelte_kraft_durch);
}

void berechne_p_78_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_78_4"}, {widerstandskraft, widerstandszahl, flaeche, geschwindigkeit_koerper},
                  dichte, doppelte_kraft_durch);
}

void berechne_p_78_5(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_78_5"}, {widerstandskraft, widerstandszahl, flaeche, dichte},
                  geschwindigkeit_koerper, [](const Eingaben& e) -> Ergebnis {
                      const double fwl = e[1];
                      const double cw = e[2];
                      const double a = e[3];
                      const double rho = e[4];
                      return std::sqrt((fwl * 2) / (cw * a * rho));
                  });
}

void formel_p_78(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach Fwl", berechne_p_78_1},
                            {"nach cw", berechne_p_78_2},
                            {"nach A", berechne_p_78_3},
                            griechisch("nach ", "r", berechne_p_78_4),
                            {"nach v", berechne_p_78_5}}});
}
NUMAREL_GRUPPE(formel_p_78);

// --- Mittlere Strömungsgeschwindigkeit: v = r² · p / (8 · η · l) ---------------------------------------
// The laminar flow through a round pipe. Solving for η takes its picture from the second library;
// solving for r takes the positive root alone.

namespace {
constexpr Groesse innenradius{"r - Innenradius des Rohres", METER};
constexpr Groesse druckdifferenz{"p - Druckdifferenz", PASCAL};
constexpr Groesse rohrlaenge{"l - Rohrlänge", METER};

// v and l: r² over 8 times row 2, times row 3 over row 4.
Ergebnis radius_quadrat_druck(const Eingaben& e) {
    const double r = e[1];
    const double a = e[2];
    const double b = e[3];
    const double c = e[4];
    return (r * r / (a * 8)) * (b / c);
}
}  // namespace

void berechne_p_108_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_108_1"}, {innenradius, viskositaet, druckdifferenz, rohrlaenge}, geschwindigkeit,
                  radius_quadrat_druck);
}

void berechne_p_108_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_108_2"}, {geschwindigkeit, viskositaet, rohrlaenge, druckdifferenz}, innenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double eta = e[2];
                      const double l = e[3];
                      const double p = e[4];
                      return std::sqrt(v * 8 * eta * l / p);
                  });
}

void berechne_p_108_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_108_3"}, {geschwindigkeit, viskositaet, rohrlaenge, innenradius}, druckdifferenz,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double eta = e[2];
                      const double l = e[3];
                      const double r = e[4];
                      return (v * 8 * eta * l) / (r * r);
                  });
}

void berechne_p_108_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_108_1_1"}, {innenradius, druckdifferenz, geschwindigkeit, rohrlaenge},
                  viskositaet, [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double p = e[2];
                      const double v = e[3];
                      const double l = e[4];
                      return (r * r / (v * 8)) * (p / l);
                  });
}

void berechne_p_108_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_108_4"}, {innenradius, viskositaet, druckdifferenz, geschwindigkeit}, rohrlaenge,
                  radius_quadrat_druck);
}

void formel_p_108(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach v", berechne_p_108_1},
                            {"nach r", berechne_p_108_2},
                            {"nach p", berechne_p_108_3},
                            griechisch("nach ", "h", berechne_p_108_1_1),
                            {"nach l", berechne_p_108_4}}});
}
NUMAREL_GRUPPE(formel_p_108);

// --- Überdruck: pe = pabs − pamb -----------------------------------------------------------------------
// All three pressures in bar; a pressure below the air pressure gives a negative pe.

namespace {
constexpr Groesse absoluter_druck{"pabs - absoluter Druck", BAR};
constexpr Dreiergesetz ueberdruck_gesetz{absoluter_druck, ueberdruck, luftdruck, summenform};
}  // namespace

void berechne_p_206_1(Formelbereich& f) {
    teil_1_aus(f, {2, "p_206_1"}, ueberdruck_gesetz);
}

void berechne_p_206_2(Formelbereich& f) {
    ganzes_aus(f, {2, "p_206_2"}, ueberdruck_gesetz);
}

void berechne_p_206_3(Formelbereich& f) {
    teil_2_aus(f, {2, "p_206_3"}, ueberdruck_gesetz);
}

void formel_p_206(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach pe", berechne_p_206_1},
                            {"nach pabs", berechne_p_206_2},
                            {"nach pamb", berechne_p_206_3}}});
}
NUMAREL_GRUPPE(formel_p_206);

// --- Hydrostatischer Druck: pe = g · ρ · h -------------------------------------------------------------
// The rows keep the order pe, ρ, h; g takes the row of the quantity being computed.

namespace {
constexpr Groesse dichte_fluessigkeit{" - Dichte der Flüssigkeit", KILOGRAMM_JE_KUBIKMETER, "r"};
constexpr Groesse fluessigkeitstiefe{"h - Flüssigkeitstiefe", METER};
}  // namespace

void berechne_p_207_1(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "p_207_1"}, {fallbeschleunigung, dichte_fluessigkeit, fluessigkeitstiefe},
                         hydrostatischer_druck, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double rho = e[2];
                             const double h = e[3];
                             return (FALLBESCHLEUNIGUNG * rho) * h;
                         });
}

void berechne_p_207_2(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "p_207_2"}, {hydrostatischer_druck, fallbeschleunigung, fluessigkeitstiefe},
                         dichte_fluessigkeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double pe = e[1];
                             const double h = e[3];
                             return pe / (FALLBESCHLEUNIGUNG * h);
                         });
}

void berechne_p_207_3(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "p_207_3"}, {hydrostatischer_druck, dichte_fluessigkeit, fallbeschleunigung},
                         fluessigkeitstiefe, konstante_g, durch_zeile_2_mal_g);
}

void formel_p_207(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach pe", berechne_p_207_1},
                            griechisch("nach ", "r", berechne_p_207_2),
                            {"nach h", berechne_p_207_3}}});
}
NUMAREL_GRUPPE(formel_p_207);
