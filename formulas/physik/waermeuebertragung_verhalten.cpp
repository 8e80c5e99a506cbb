// Wärmelehre: heat transfer (conduction, conduction resistance, heat flow, heat transfer and heat
// transmission at a surface, the mixing rule) and thermal behaviour (heat of fusion and of
// vaporisation, relative humidity, linear and volume expansion). The heat of fusion is also listed
// under the Beruf title "Metallbau - Wärmetechnik - Wärme beim Schmelzen", and both Volumenänderung
// titles (Körper, Gase) run the same group; the groups never read the title.
//
// Temperatures are taken in kelvin as typed, never converted.
//
// Labels are written as `auf` writes them: a Greek one only on the first run after the rows were
// reset, a plain one on every run, which shows the same text as leaving it would. "T - Temperatur"
// and " - Temperatur" name a temperature difference, "c1 - Wärmekapazität (Stoff 1)" a specific
// heat capacity, and the captions "nach pw", "nach pwmax" use a Latin p for ρ: these are the
// system's own texts and stay as they are.
#include <array>
#include <cstddef>
#include <utility>

#include "formula_core/gruppe.h"

using groessen::masse, groessen::masse_1, groessen::masse_2, groessen::querschnittsflaeche,
    groessen::temperatur, groessen::temperatur_theta, groessen::waerme, groessen::zeit;

namespace {

constexpr Groesse waermeleitfaehigkeit{" - Wärmeleitfähigkeit", " ( W/ m*K )", "l"};  // λ
constexpr Groesse laenge_des_waermeleiters{"l - Länge des Wärmeleiters", METER};

// The products and quotients of the four-factor laws, over the rows in their order. A product is
// formed from left to right; a quotient of products divides by the whole product of the divisor's rows.
Ergebnis produkt_aus_vier(const Eingaben& e) {  // ((r1 · r2) · r3) · r4
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    const double d = e[4];
    return ((a * b) * c) * d;
}
Ergebnis durch_produkt_aus_drei(const Eingaben& e) {  // r1 / ((r2 · r3) · r4)
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    const double d = e[4];
    return a / ((b * c) * d);
}

// The quantities of a law in its order on rows 1, 2, ..., the one solved for left out and put on the
// result row.
template <std::size_t N, std::size_t... Zeile>
void rechne_geordnet(Formelbereich& f, Bild bild, const std::array<Groesse, N>& gesetz, std::size_t gesucht,
                     Formel formel, std::index_sequence<Zeile...>) {
    const auto auf_zeile = [&](std::size_t k) -> const Groesse& { return gesetz[k < gesucht ? k : k + 1]; };
    rechne_zeilen(f, bild, {auf_zeile(Zeile)...}, gesetz[gesucht], formel);
}

// A product law: its first quantity is the product of the others (Q = Φ · t, Q = α · A · t · T,
// l = α · lo · ϑ). Solved for the first, the result is the product of the rows; solved for any other,
// it is row 1 divided by the product of the remaining rows.
template <std::size_t N>
void rechne_produktgesetz(Formelbereich& f, Bild bild, const std::array<Groesse, N>& gesetz,
                          std::size_t gesucht) {
    static_assert(N >= 3 && N <= 5);
    constexpr Formel produkt_der_zeilen = N == 3   ? produkt
                                          : N == 4 ? aus_zeilen<produkt_aus_drei>
                                                   : produkt_aus_vier;
    constexpr Formel durch_das_produkt = N == 3   ? quotient
                                         : N == 4 ? aus_zeilen<durch_produkt>
                                                  : durch_produkt_aus_drei;
    rechne_geordnet(f, bild, gesetz, gesucht, gesucht == 0 ? produkt_der_zeilen : durch_das_produkt,
                    std::make_index_sequence<N - 1>{});
}

}  // namespace

// --- Wärmeleitung: Q = λ · A · t · T / l ------------------------------------------------------------------

namespace {
// Q and l: the four factors of rows 1 to 4 over row 5.
Ergebnis leitung_produkt(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    const double d = e[4];
    const double n = e[5];
    return (((a * b) * c) * d) / n;
}
// λ, A, t and T: Q · l of rows 1 and 2 over the product of rows 3 to 5.
Ergebnis leitung_quotient(const Eingaben& e) {
    const double q = e[1];
    const double l = e[2];
    const double a = e[3];
    const double b = e[4];
    const double c = e[5];
    return (q * l) / ((a * b) * c);
}
}  // namespace

void berechne_p_133_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_133_1"},
                  {waermeleitfaehigkeit, querschnittsflaeche, zeit, temperatur, laenge_des_waermeleiters},
                  waerme, leitung_produkt);
}
void berechne_p_133_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_133_1_1"},
                  {waerme, laenge_des_waermeleiters, querschnittsflaeche, zeit, temperatur},
                  waermeleitfaehigkeit, leitung_quotient);
}
void berechne_p_133_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_133_2"},
                  {waerme, laenge_des_waermeleiters, waermeleitfaehigkeit, zeit, temperatur},
                  querschnittsflaeche, leitung_quotient);
}
void berechne_p_133_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_133_3"},
                  {waerme, laenge_des_waermeleiters, waermeleitfaehigkeit, querschnittsflaeche, temperatur},
                  zeit, leitung_quotient);
}
void berechne_p_133_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_133_4"},
                  {waerme, laenge_des_waermeleiters, waermeleitfaehigkeit, querschnittsflaeche, zeit},
                  temperatur, leitung_quotient);
}
void berechne_p_133_5(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_133_5"}, {waermeleitfaehigkeit, querschnittsflaeche, zeit, temperatur, waerme},
                  laenge_des_waermeleiters, leitung_produkt);
}

// Option 2 is the Greek λ, option 6 the Latin l of the length.
void formel_p_133(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"nach Q", berechne_p_133_1},
                            griechisch("nach ", "l", berechne_p_133_1_1),
                            {"nach A", berechne_p_133_2},
                            {"nach t", berechne_p_133_3},
                            {"nach T", berechne_p_133_4},
                            {"nach l", berechne_p_133_5}}});
}
NUMAREL_GRUPPE(formel_p_133);

// --- Leitwiderstand: R = l / (λ · A) ----------------------------------------------------------------------
// Each rearranged option puts R in the row its own quantity holds when R is computed.

namespace {
constexpr Groesse leitwiderstand{"R - Leitwiderstand", " ( K/ W )"};
}  // namespace

void berechne_p_134_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_134_1"}, {laenge_des_waermeleiters, waermeleitfaehigkeit, querschnittsflaeche},
                  leitwiderstand, aus_zeilen<durch_produkt>);
}
void berechne_p_134_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_134_2"}, {leitwiderstand, waermeleitfaehigkeit, querschnittsflaeche},
                  laenge_des_waermeleiters, aus_zeilen<produkt_aus_drei>);
}
// λ = l / (A · R): the product of the divisor is the same either way round.
void berechne_p_134_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_134_1_1"}, {laenge_des_waermeleiters, leitwiderstand, querschnittsflaeche},
                  waermeleitfaehigkeit, aus_zeilen<durch_produkt>);
}
void berechne_p_134_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_134_3"}, {laenge_des_waermeleiters, waermeleitfaehigkeit, leitwiderstand},
                  querschnittsflaeche, aus_zeilen<durch_produkt>);
}

// Option 2 is the Latin l of the length, option 3 the Greek λ.
void formel_p_134(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach R", berechne_p_134_1},
                            {"nach l", berechne_p_134_2},
                            griechisch("nach ", "l", berechne_p_134_1_1),
                            {"nach A", berechne_p_134_3}}});
}
NUMAREL_GRUPPE(formel_p_134);

// --- Wärmestrom: Φ = Q / t --------------------------------------------------------------------------------

namespace {
// The name brings two blanks of its own: the caption under the Φ starts with four.
constexpr Groesse waermestrom{"  - Wärmestrom", WATT, "F"};  // Φ
// As the product law Q = Φ · t.
constexpr std::array<Groesse, 3> waermestromgesetz{waerme, waermestrom, zeit};
}  // namespace

void berechne_p_135_1(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_135_1"}, waermestromgesetz, 1);
}
void berechne_p_135_2(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_135_2"}, waermestromgesetz, 0);
}
void berechne_p_135_3(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_135_3"}, waermestromgesetz, 2);
}

void formel_p_135(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "F", berechne_p_135_1),
                            {"nach Q", berechne_p_135_2},
                            {"nach t", berechne_p_135_3}}});
}
NUMAREL_GRUPPE(formel_p_135);

// --- Wärmeübergang Q = α · A · t · T and Wärmedurchgang Q = k · A · t · T ---------------------------------
// The same product law in the order Q, coefficient, A, t, T; only the coefficient and the picture
// keys differ.

namespace {
constexpr std::array<Groesse, 5> flaechengesetz(const Groesse& koeffizient) {
    return {waerme, koeffizient, querschnittsflaeche, zeit, temperatur};
}

constexpr Groesse waermeuebergangskoeffizient{" - Wärmeübergangskoeffizient", WATT_JE_QUADRATMETER_KELVIN,
                                              "a"};  // α
constexpr auto waermeuebergang = flaechengesetz(waermeuebergangskoeffizient);

constexpr Groesse waermedurchgangskoeffizient{"k - Wärmedurchgangskoeffizient", WATT_JE_QUADRATMETER_KELVIN};
constexpr auto waermedurchgang = flaechengesetz(waermedurchgangskoeffizient);
}  // namespace

void berechne_p_136_1(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_136_1"}, waermeuebergang, 0);
}
void berechne_p_136_1_1(Formelbereich& f) {
    rechne_produktgesetz(f, {2, "p_136_1_1"}, waermeuebergang, 1);
}
void berechne_p_136_2(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_136_2"}, waermeuebergang, 2);
}
void berechne_p_136_3(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_136_3"}, waermeuebergang, 3);
}
void berechne_p_136_4(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_136_4"}, waermeuebergang, 4);
}

void formel_p_136(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach Q", berechne_p_136_1},
                            griechisch("nach ", "a", berechne_p_136_1_1),
                            {"nach A", berechne_p_136_2},
                            {"nach t", berechne_p_136_3},
                            {"nach T", berechne_p_136_4}}});
}
NUMAREL_GRUPPE(formel_p_136);

void berechne_p_137_1(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_137_1"}, waermedurchgang, 0);
}
void berechne_p_137_1_1(Formelbereich& f) {
    rechne_produktgesetz(f, {2, "p_137_1_1"}, waermedurchgang, 1);
}
void berechne_p_137_2(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_137_2"}, waermedurchgang, 2);
}
void berechne_p_137_3(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_137_3"}, waermedurchgang, 3);
}
void berechne_p_137_4(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_137_4"}, waermedurchgang, 4);
}

void formel_p_137(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach Q", berechne_p_137_1},
                            {"nach k", berechne_p_137_1_1},
                            {"nach A", berechne_p_137_2},
                            {"nach t", berechne_p_137_3},
                            {"nach T", berechne_p_137_4}}});
}
NUMAREL_GRUPPE(formel_p_137);

// --- Mischungsregel: c1 · m1 · (ϑM − ϑ1) = c2 · m2 · (ϑ2 − ϑM) ---------------------------------------------

namespace {
// ϑ1 and ϑM bring a leading blank under the ϑ, ϑ2 does not.
constexpr Groesse mischungstemperatur{" M - Mischungstemperatur", KELVIN, "J"};
constexpr Groesse waermekapazitaet_1{"c1 - Wärmekapazität (Stoff 1)", JOULE_JE_KILOGRAMM_KELVIN};
constexpr Groesse ausgangstemperatur_1{" 1 - Ausgangstemperatur (Stoff 1)", KELVIN, "J"};
constexpr Groesse waermekapazitaet_2{"c2 - Wärmekapazität (Stoff 2)", JOULE_JE_KILOGRAMM_KELVIN};
constexpr Groesse ausgangstemperatur_2{"2 - Ausgangstemperatur (Stoff 2)", KELVIN, "J"};

// ϑM = (c1 · m1 · ϑ1 + c2 · m2 · ϑ2) / (c1 · m1 + c2 · m2), rows c1, m1, ϑ1, c2, m2, ϑ2.
Ergebnis mischungstemperatur_aus(const Eingaben& e) {
    const double c1 = e[1];
    const double m1 = e[2];
    const double t1 = e[3];
    const double c2 = e[4];
    const double m2 = e[5];
    const double t2 = e[6];
    return ((c1 * m1) * t1 + (c2 * m2) * t2) / ((c1 * m1) + (c2 * m2));
}
// c1 or m1 = c2 · m2 · (ϑ2 − ϑM) / ((ϑM − ϑ1) · the other of the two), rows c2, m2, ϑM, ϑ2, the
// other, ϑ1. The numerator is the sum of two products, which is exactly 0 when ϑ2 equals ϑM.
Ergebnis stoff_1_aus(const Eingaben& e) {
    const double c2 = e[1];
    const double m2 = e[2];
    const double tm = e[3];
    const double t2 = e[4];
    const double anderer = e[5];
    const double t1 = e[6];
    return (((-c2) * m2) * tm + (m2 * c2) * t2) / ((tm - t1) * anderer);
}
// ϑ1 = (c2 · m2 · (ϑM − ϑ2) + ϑM · c1 · m1) / (c1 · m1), rows c1, m1, ϑM, c2, m2, ϑ2.
Ergebnis ausgangstemperatur_1_aus(const Eingaben& e) {
    const double c1 = e[1];
    const double m1 = e[2];
    const double tm = e[3];
    const double c2 = e[4];
    const double m2 = e[5];
    const double t2 = e[6];
    return ((c2 * m2) * (tm - t2) + tm * (c1 * m1)) / (c1 * m1);
}
}  // namespace

void berechne_p_138_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_138_1"},
                  {waermekapazitaet_1, masse_1, ausgangstemperatur_1, waermekapazitaet_2, masse_2,
                   ausgangstemperatur_2},
                  mischungstemperatur, mischungstemperatur_aus);
}
void berechne_p_138_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_138_1_1"},
                  {waermekapazitaet_2, masse_2, mischungstemperatur, ausgangstemperatur_2, masse_1,
                   ausgangstemperatur_1},
                  waermekapazitaet_1, stoff_1_aus);
}
void berechne_p_138_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_138_1_2"},
                  {waermekapazitaet_2, masse_2, mischungstemperatur, ausgangstemperatur_2, waermekapazitaet_1,
                   ausgangstemperatur_1},
                  masse_1, stoff_1_aus);
}
void berechne_p_138_1_3(Formelbereich& f) {
    rechne_zeilen(
        f, {2, "p_138_1_3"},
        {waermekapazitaet_1, masse_1, mischungstemperatur, waermekapazitaet_2, masse_2, ausgangstemperatur_2},
        ausgangstemperatur_1, ausgangstemperatur_1_aus);
}

// The captions of options 1 and 4 carry both characters in the overlay: ϑM and ϑ1.
void formel_p_138(Formelbereich& f) {
    waehle(f, {.zeilen = 6,
               .optionen = {griechisch("nach ", "JM", berechne_p_138_1),
                            {"nach c1", berechne_p_138_1_1},
                            {"nach m1", berechne_p_138_1_2},
                            griechisch("nach ", "J1", berechne_p_138_1_3)}});
}
NUMAREL_GRUPPE(formel_p_138);

// --- Schmelzwärme Qs = qs · m and Verdampfungswärme Qv = qv · m --------------------------------------------
// Both in the order heat, specific heat, mass on the rows.

namespace {
constexpr std::array<Groesse, 3> schmelzgesetz{
    Groesse{"Qs - Schmelzwärme", JOULE}, Groesse{"qs - spezifische Schmelzwärme", JOULE_JE_KILOGRAMM}, masse};
constexpr std::array<Groesse, 3> verdampfungsgesetz{
    Groesse{"Qv - Verdampfungswärme", JOULE},
    Groesse{"qv - spezifische Verdampfungswärme", JOULE_JE_KILOGRAMM}, masse};
}  // namespace

void berechne_p_139_1(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_139_1"}, schmelzgesetz, 0);
}
void berechne_p_139_1_1(Formelbereich& f) {
    rechne_produktgesetz(f, {2, "p_139_1_1"}, schmelzgesetz, 1);
}
void berechne_p_139_2(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_139_2"}, schmelzgesetz, 2);
}

void formel_p_139(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Qs", berechne_p_139_1},
                            {"nach qs", berechne_p_139_1_1},
                            {"nach m", berechne_p_139_2}}});
}
NUMAREL_GRUPPE(formel_p_139);

void berechne_p_140_1(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_140_1"}, verdampfungsgesetz, 0);
}
void berechne_p_140_1_1(Formelbereich& f) {
    rechne_produktgesetz(f, {2, "p_140_1_1"}, verdampfungsgesetz, 1);
}
void berechne_p_140_2(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_140_2"}, verdampfungsgesetz, 2);
}

void formel_p_140(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Qv", berechne_p_140_1},
                            {"nach qv", berechne_p_140_1_1},
                            {"nach m", berechne_p_140_2}}});
}
NUMAREL_GRUPPE(formel_p_140);

// --- relative Luftfeuchte: φ = ρw / ρw,max · 100 ---------------------------------------------------------
// φ is typed and shown in percent: the factor 100 is part of each formula. Every label carries an
// overlay: φ, or the ρ in front of "w" and "w,max".

namespace {
constexpr Groesse relative_feuchte{" - relative Feuchte (relative Luftfeuchte in %)", "", "j"};
constexpr Groesse absolute_feuchte{"w - absolute Feuchte", KILOGRAMM_JE_KUBIKMETER, "r"};
constexpr Groesse maximale_feuchte{"w,max - maximale absolute Feuchte", KILOGRAMM_JE_KUBIKMETER, "r"};
// w = φ · wmax / 100.
constexpr Dreiergesetz luftfeuchte{absolute_feuchte, relative_feuchte, maximale_feuchte, prozentform};
}  // namespace

void berechne_p_141_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_141_1"}, luftfeuchte);
}
void berechne_p_141_1_1(Formelbereich& f) {
    ganzes_aus(f, {2, "p_141_1_1"}, luftfeuchte);
}
void berechne_p_141_1_2(Formelbereich& f) {
    teil_2_aus(f, {2, "p_141_1_2"}, luftfeuchte);
}

void formel_p_141(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "j", berechne_p_141_1),
                            {"nach pw", berechne_p_141_1_1},
                            {"nach pwmax", berechne_p_141_1_2}}});
}
NUMAREL_GRUPPE(formel_p_141);

// --- Längenänderung l = α · lo · ϑ and Volumenänderung V = γ · Vo · ϑ --------------------------------------
// Both in the order change, coefficient, initial size, ϑ on the rows. The coefficient is option 1
// of the length and option 2 of the volume.

namespace {
constexpr std::array<Groesse, 4> laengengesetz{Groesse{"l - Längenänderung", METER},
                                               Groesse{" - Längenausdehnungskoeffizient", JE_KELVIN, "a"},
                                               Groesse{"lo - Anfangslänge", METER}, temperatur_theta};
constexpr std::array<Groesse, 4> volumengesetz{Groesse{"V - Volumenänderung", KUBIKMETER},
                                               Groesse{" - Volumenausdehnungskoeffizient", JE_KELVIN, "g"},
                                               Groesse{"Vo - Anfangsvolumen", KUBIKMETER}, temperatur_theta};
}  // namespace

void berechne_p_142_1_1(Formelbereich& f) {
    rechne_produktgesetz(f, {2, "p_142_1_1"}, laengengesetz, 1);
}
void berechne_p_142_1(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_142_1"}, laengengesetz, 0);
}
void berechne_p_142_2(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_142_2"}, laengengesetz, 2);
}
void berechne_p_142_3(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_142_3"}, laengengesetz, 3);
}

void formel_p_142(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {griechisch("nach ", "a", berechne_p_142_1_1),
                            {"nach l", berechne_p_142_1},
                            {"nach lo", berechne_p_142_2},
                            griechisch("nach ", "J", berechne_p_142_3)}});
}
NUMAREL_GRUPPE(formel_p_142);

void berechne_p_143_1(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_143_1"}, volumengesetz, 0);
}
void berechne_p_143_1_1(Formelbereich& f) {
    rechne_produktgesetz(f, {2, "p_143_1_1"}, volumengesetz, 1);
}
void berechne_p_143_2(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_143_2"}, volumengesetz, 2);
}
void berechne_p_143_3(Formelbereich& f) {
    rechne_produktgesetz(f, {1, "p_143_3"}, volumengesetz, 3);
}

void formel_p_143(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach V", berechne_p_143_1},
                            griechisch("nach ", "g", berechne_p_143_1_1),
                            {"nach Vo", berechne_p_143_2},
                            griechisch("nach ", "J", berechne_p_143_3)}});
}
NUMAREL_GRUPPE(formel_p_143);
