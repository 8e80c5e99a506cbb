// Chemie: Stöchiometrie (the mass / volume and volume / volume ratios of two substances, the yield,
// the composition of solutions: mass, volume and amount fractions, mass, volume, amount and
// equivalent concentrations, the mixing rule) and Kinetik (the mean reaction rate).
//
// Negative values or a fraction above 1 are computed as typed. Every quantity is used in the unit its label
// names; no fraction is multiplied by 100, so a yield of 80 % is 0,8. The ratios, the yield and the reaction
// rate take their pictures from the first library, the solutions from the second.
#include "formula_core/gruppe.h"

using groessen::masse_1, groessen::molare_masse_1, groessen::stoffmenge_1, groessen::stoffmenge_2,
    groessen::zeitspanne;

// --- Stöchiometrie - Verhältnisse (Masse / Volumen): m1 / V2 = (M1 · n1) / (Vn2 · n2)
// Option 1 shows the base formula. Options 2 to 7 place their five quantities so that one expression
// serves all six: the first three rows form the numerator, rows 4 and 5 the denominator.

namespace {
constexpr Groesse volumen_1{"V1 - Volumen (Stoff 1)", KUBIKMETER};
constexpr Groesse volumen_2{"V2 - Volumen (Stoff 2)", KUBIKMETER};
constexpr Groesse normvolumen_2{"Vn2 - molares Normvolumen (Stoff 2)", KUBIKMETER_JE_MOL};

}  // namespace

void grundformel_c_6_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "c_6_1"}, UMFORMUNG_NOETIG);
}
void berechne_c_6_2(Formelbereich& f) {  // m1 = M1 · n1 · V2 / (Vn2 · n2)
    rechne_zeilen(f, {1, "c_6_2"}, {molare_masse_1, stoffmenge_1, volumen_2, normvolumen_2, stoffmenge_2},
                  masse_1, aus_zeilen<produkt_aus_drei_durch_zwei>);
}
void berechne_c_6_3(Formelbereich& f) {  // M1 = Vn2 · n2 · m1 / (n1 · V2)
    rechne_zeilen(f, {1, "c_6_3"}, {normvolumen_2, stoffmenge_2, masse_1, stoffmenge_1, volumen_2},
                  molare_masse_1, aus_zeilen<produkt_aus_drei_durch_zwei>);
}
void berechne_c_6_4(Formelbereich& f) {  // n1 = Vn2 · n2 · m1 / (M1 · V2)
    rechne_zeilen(f, {1, "c_6_4"}, {normvolumen_2, stoffmenge_2, masse_1, molare_masse_1, volumen_2},
                  stoffmenge_1, aus_zeilen<produkt_aus_drei_durch_zwei>);
}
void berechne_c_6_5(Formelbereich& f) {  // V2 = Vn2 · n2 · m1 / (M1 · n1)
    rechne_zeilen(f, {1, "c_6_5"}, {normvolumen_2, stoffmenge_2, masse_1, molare_masse_1, stoffmenge_1},
                  volumen_2, aus_zeilen<produkt_aus_drei_durch_zwei>);
}
void berechne_c_6_6(Formelbereich& f) {  // n2 = M1 · n1 · V2 / (Vn2 · m1)
    rechne_zeilen(f, {1, "c_6_6"}, {molare_masse_1, stoffmenge_1, volumen_2, normvolumen_2, masse_1},
                  stoffmenge_2, aus_zeilen<produkt_aus_drei_durch_zwei>);
}
void berechne_c_6_7(Formelbereich& f) {  // Vn2 = M1 · n1 · V2 / (n2 · m1)
    rechne_zeilen(f, {1, "c_6_7"}, {molare_masse_1, stoffmenge_1, volumen_2, stoffmenge_2, masse_1},
                  normvolumen_2, aus_zeilen<produkt_aus_drei_durch_zwei>);
}

void formel_c_6(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"Grundformel", grundformel_c_6_1},
                            {"nach m1", berechne_c_6_2},
                            {"nach M1", berechne_c_6_3},
                            {"nach n1", berechne_c_6_4},
                            {"nach V2", berechne_c_6_5},
                            {"nach n2", berechne_c_6_6},
                            {"nach Vn2", berechne_c_6_7}}});
}
NUMAREL_GRUPPE(formel_c_6);

// --- Stöchiometrie - Verhältnisse (Volumen / Volumen): V1 / V2 = n1 / n2
// Option 1 shows the base formula; only V1 and n1 are solved for. Both options put the divisor in
// row 3.

void grundformel_c_7_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "c_7_1"}, UMFORMUNG_NOETIG);
}
void berechne_c_7_2(Formelbereich& f) {  // V1 = n1 · V2 / n2
    rechne_zeilen(f, {1, "c_7_2"}, {stoffmenge_1, volumen_2, stoffmenge_2}, volumen_1,
                  aus_zeilen<produkt_durch>);
}
void berechne_c_7_3(Formelbereich& f) {  // n1 = n2 · V1 / V2
    rechne_zeilen(f, {1, "c_7_3"}, {stoffmenge_2, volumen_1, volumen_2}, stoffmenge_1,
                  aus_zeilen<produkt_durch>);
}

void formel_c_7(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_c_7_1},
                            {"nach V1", berechne_c_7_2},
                            {"nach n1", berechne_c_7_3}}});
}
NUMAREL_GRUPPE(formel_c_7);

// --- Stöchiometrie - Ausbeute: η = n real / n max
// The η label comes first in the guarded block, then the two amounts.

namespace {
constexpr Groesse ausbeute{" - Ausbeute", "", "h"};
constexpr Groesse n_real{"n real - real erhaltene Stoffmenge", MOL};
constexpr Groesse n_max{"n max - maximal erhaltene Stoffmenge", MOL};
constexpr Dreiergesetz stoechiometrie_ausbeute{n_real, ausbeute, n_max, produktform, bewacht};
}  // namespace

void berechne_c_8_1(Formelbereich& f) {
    teil_1_aus(f, {1, "c_8_1"}, stoechiometrie_ausbeute);
}
void berechne_c_8_2(Formelbereich& f) {
    ganzes_aus(f, {1, "c_8_2"}, stoechiometrie_ausbeute);
}
void berechne_c_8_3(Formelbereich& f) {
    teil_2_aus(f, {1, "c_8_3"}, stoechiometrie_ausbeute);
}

void formel_c_8(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "h", berechne_c_8_1),
                            {"nach n real", berechne_c_8_2},
                            {"nach n max", berechne_c_8_3}}});
}
NUMAREL_GRUPPE(formel_c_8);

// --- Kinetik - Reaktionsgeschwindigkeit: v = c / t
// c is the change of concentration over the time span t; a falling concentration gives a negative
// rate, as typed.

namespace {
constexpr Groesse konzentrationsaenderung{"c - Konzentrationsänderung"};
constexpr Groesse reaktionsgeschwindigkeit{"v - Reaktionsgeschwindigkeit"};
constexpr Dreiergesetz kinetik_reaktionsgeschwindigkeit{konzentrationsaenderung, reaktionsgeschwindigkeit,
                                                        zeitspanne};
}  // namespace

void berechne_c_9_1(Formelbereich& f) {
    teil_1_aus(f, {1, "c_9_1"}, kinetik_reaktionsgeschwindigkeit);
}
void berechne_c_9_2(Formelbereich& f) {
    ganzes_aus(f, {1, "c_9_2"}, kinetik_reaktionsgeschwindigkeit);
}
void berechne_c_9_3(Formelbereich& f) {
    teil_2_aus(f, {1, "c_9_3"}, kinetik_reaktionsgeschwindigkeit);
}

void formel_c_9(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach v", berechne_c_9_1}, {"nach c", berechne_c_9_2}, {"nach t", berechne_c_9_3}}});
}
NUMAREL_GRUPPE(formel_c_9);

// --- Zusammensetzung von Lösungen: a part over the whole (wi = mi / m, φi = Vi / Vo, ...)
// Six groups solve one quotient, share = part / whole, in the same three ways: option 1 the share
// from part and whole, option 2 the whole from part and share, option 3 the part from whole and
// share. Masses are in g, volumes in m³, amounts in mol. Each writes its label block only while
// symbole_neu is set; where the share has a Greek letter, the letter's label clears the flag, so
// typing leaves the labels and the overlay as they are.

namespace {
// A share is a law of three quantities: teil = ganzes · anteil, every label in the guarded block.
constexpr Groesse masse_i{"mi - Masse der Komponente i", GRAMM};
constexpr Groesse volumen_i{"Vi - Volumen der Komponente i", KUBIKMETER};
// An amount of substance is counted in mol, not weighed in g.
constexpr Groesse stoffmenge_i{"ni - Stoffmenge der Komponente i", MOL};
constexpr Groesse gesamtvolumen_nach{"V - Gesamtvolumen nach dem Mischvorgang", KUBIKMETER};

// Masseanteil: wi = mi / m.
constexpr Dreiergesetz masseanteil{masse_i,
                                   {"m - Gesamtmenge des Stoffgemisches", GRAMM},
                                   {"wi - Massenanteil der Komponente i"},
                                   produktform,
                                   bewacht};
// Volumenanteil: φi = Vi / Vo, with Vo the total volume before mixing.
constexpr Dreiergesetz volumenanteil{volumen_i,
                                     {"Vo - Gesamtvolumen vor dem Mischvorgang", KUBIKMETER},
                                     {" i - Volumenanteil der Komponente i", "", "j"},
                                     produktform,
                                     bewacht};
// Stoffmengenanteil: Ki = ni / n. A fraction of two amounts has no unit; n keeps its label without
// one.
constexpr Dreiergesetz stoffmengenanteil{stoffmenge_i,
                                         {"n - Gesamtstoffmenge des Stoffgemisches"},
                                         {"Ki - Stoffmengenanteil der Komponente i"},
                                         produktform,
                                         bewacht};
// Massekonzentration: βi = mi / V, with V the total volume after mixing; βi keeps its label without
// a unit.
constexpr Dreiergesetz massekonzentration{
    masse_i, gesamtvolumen_nach, {" i - Massekonzentration der Komponente i", "", "b"}, produktform, bewacht};
// Volumenkonzentration: σi = Vi / V.
constexpr Dreiergesetz volumenkonzentration{volumen_i,
                                            gesamtvolumen_nach,
                                            {" i - Volumenkonzentration der Komponente i", "", "s"},
                                            produktform,
                                            bewacht};
// Stoffmengenkonzentration: ci = ni / V; ci keeps its label without a unit.
constexpr Dreiergesetz stoffmengenkonzentration_i{stoffmenge_i,
                                                  gesamtvolumen_nach,
                                                  {"ci - Stoffmengenkonzentration der Komponente i"},
                                                  produktform,
                                                  bewacht};
}  // namespace

void berechne_c_12_1(Formelbereich& f) {
    teil_2_aus(f, {2, "c_12_1"}, masseanteil);
}
void berechne_c_12_2(Formelbereich& f) {
    teil_1_aus(f, {2, "c_12_2"}, masseanteil);
}
void berechne_c_12_3(Formelbereich& f) {
    ganzes_aus(f, {2, "c_12_3"}, masseanteil);
}
void formel_c_12(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach wi", berechne_c_12_1}, {"nach m", berechne_c_12_2}, {"nach mi", berechne_c_12_3}}});
}
NUMAREL_GRUPPE(formel_c_12);

void berechne_c_13_1(Formelbereich& f) {
    teil_2_aus(f, {2, "c_13_1"}, volumenanteil);
}
void berechne_c_13_2(Formelbereich& f) {
    teil_1_aus(f, {2, "c_13_2"}, volumenanteil);
}
void berechne_c_13_3(Formelbereich& f) {
    ganzes_aus(f, {2, "c_13_3"}, volumenanteil);
}
void formel_c_13(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "j", berechne_c_13_1),
                            {"nach Vo", berechne_c_13_2},
                            {"nach Vi", berechne_c_13_3}}});
}
NUMAREL_GRUPPE(formel_c_13);

void berechne_c_14_1(Formelbereich& f) {
    teil_2_aus(f, {2, "c_14_1"}, stoffmengenanteil);
}
void berechne_c_14_2(Formelbereich& f) {
    teil_1_aus(f, {2, "c_14_2"}, stoffmengenanteil);
}
void berechne_c_14_3(Formelbereich& f) {
    ganzes_aus(f, {2, "c_14_3"}, stoffmengenanteil);
}
void formel_c_14(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Ki", berechne_c_14_1}, {"nach n", berechne_c_14_2}, {"nach ni", berechne_c_14_3}}});
}
NUMAREL_GRUPPE(formel_c_14);

void berechne_c_15_1(Formelbereich& f) {
    teil_2_aus(f, {2, "c_15_1"}, massekonzentration);
}
void berechne_c_15_2(Formelbereich& f) {
    teil_1_aus(f, {2, "c_15_2"}, massekonzentration);
}
void berechne_c_15_3(Formelbereich& f) {
    ganzes_aus(f, {2, "c_15_3"}, massekonzentration);
}
void formel_c_15(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "b", berechne_c_15_1),
                            {"nach V", berechne_c_15_2},
                            {"nach mi", berechne_c_15_3}}});
}
NUMAREL_GRUPPE(formel_c_15);

void berechne_c_16_1(Formelbereich& f) {
    teil_2_aus(f, {2, "c_16_1"}, volumenkonzentration);
}
void berechne_c_16_2(Formelbereich& f) {
    teil_1_aus(f, {2, "c_16_2"}, volumenkonzentration);
}
void berechne_c_16_3(Formelbereich& f) {
    ganzes_aus(f, {2, "c_16_3"}, volumenkonzentration);
}
void formel_c_16(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_c_16_1),
                            {"nach V", berechne_c_16_2},
                            {"nach Vi", berechne_c_16_3}}});
}
NUMAREL_GRUPPE(formel_c_16);

void berechne_c_17_1(Formelbereich& f) {
    teil_2_aus(f, {2, "c_17_1"}, stoffmengenkonzentration_i);
}
void berechne_c_17_2(Formelbereich& f) {
    teil_1_aus(f, {2, "c_17_2"}, stoffmengenkonzentration_i);
}
void berechne_c_17_3(Formelbereich& f) {
    ganzes_aus(f, {2, "c_17_3"}, stoffmengenkonzentration_i);
}
void formel_c_17(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach ci", berechne_c_17_1}, {"nach V", berechne_c_17_2}, {"nach ni", berechne_c_17_3}}});
}
NUMAREL_GRUPPE(formel_c_17);

// Äquivalentkonzentration: ceq = c · z, z the number of electrons transferred. The labels carry no
// unit, and the z label keeps its long-standing spelling.

namespace {
constexpr Groesse aequivalentkonzentration{"ceq - Äquivalentkonzentration"};
constexpr Groesse stoffmengenkonzentration{"c - Stoffmengenkonzentration"};
constexpr Groesse elektronenzahl{"z - Anzahl der Elektronen dei übertragen werden"};
}  // namespace

void berechne_c_18_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_18_1"}, {stoffmengenkonzentration, elektronenzahl}, aequivalentkonzentration,
                  produkt);
}
void berechne_c_18_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_18_2"}, {aequivalentkonzentration, elektronenzahl}, stoffmengenkonzentration,
                  quotient);
}
void berechne_c_18_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_18_3"}, {aequivalentkonzentration, stoffmengenkonzentration}, elektronenzahl,
                  quotient);
}

void formel_c_18(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach ceq", berechne_c_18_1}, {"nach c", berechne_c_18_2}, {"nach z", berechne_c_18_3}}});
}
NUMAREL_GRUPPE(formel_c_18);

// --- Mischungsgleichung: w1 · m1 + w2 · m2 = wE · (m1 + m2)
// Option 1 shows the base formula. The mass fractions may be fractions or per cent, as long as all
// three use the same scale. A mass solved for comes out negative when wE lies outside w1 … w2.

namespace {
constexpr Groesse anteil_1{"w1 - Masseanteil der Lösung"};
constexpr Groesse anteil_2{"w2 - Masseanteil der Lösung"};
constexpr Groesse anteil_e{"wE - Masseanteil der gewünschten Lösung"};
constexpr Groesse loesung_1{"m1 - Masse der Lösung", KILOGRAMM};
constexpr Groesse loesung_2{"m2 - Masse der Lösung", KILOGRAMM};

// Options 5 and 6: rows mk, wE, wk, wj give mj = (wE − wk) · mk / (wj − wE).
Ergebnis masse_aus_anteilen(const Eingaben& e) {
    const double m = e[1];
    const double we = e[2];
    const double w_andere = e[3];
    const double w_gesucht = e[4];
    return (we - w_andere) * m / (w_gesucht - we);
}
}  // namespace

void grundformel_c_19_1(Formelbereich& f) {
    zeige_grundformel(f, {2, "c_19_1"}, UMFORMUNG_NOETIG);
}
void berechne_c_19_2(Formelbereich& f) {  // w1 = ((m1 + m2) · wE − m2 · w2) / m1
    rechne_zeilen(f, {2, "c_19_2"}, {anteil_e, loesung_1, loesung_2, anteil_2}, anteil_1,
                  [](const Eingaben& e) -> Ergebnis {
                      const double we = e[1];
                      const double m1 = e[2];
                      const double m2 = e[3];
                      const double w2 = e[4];
                      return ((m1 + m2) * we - m2 * w2) / m1;
                  });
}
void berechne_c_19_3(Formelbereich& f) {  // w2 = ((m1 + m2) · wE − m1 · w1) / m2
    rechne_zeilen(f, {2, "c_19_3"}, {anteil_e, loesung_1, loesung_2, anteil_1}, anteil_2,
                  [](const Eingaben& e) -> Ergebnis {
                      const double we = e[1];
                      const double m1 = e[2];
                      const double m2 = e[3];
                      const double w1 = e[4];
                      return ((m1 + m2) * we - m1 * w1) / m2;
                  });
}
void berechne_c_19_4(Formelbereich& f) {  // wE = (w1 · m1 + w2 · m2) / (m1 + m2)
    rechne_zeilen(f, {2, "c_19_4"}, {anteil_1, loesung_1, anteil_2, loesung_2}, anteil_e,
                  [](const Eingaben& e) -> Ergebnis {
                      const double w1 = e[1];
                      const double m1 = e[2];
                      const double w2 = e[3];
                      const double m2 = e[4];
                      return (w1 * m1 + w2 * m2) / (m1 + m2);
                  });
}
void berechne_c_19_5(Formelbereich& f) {  // m1 = (wE − w2) · m2 / (w1 − wE)
    rechne_zeilen(f, {2, "c_19_5"}, {loesung_2, anteil_e, anteil_2, anteil_1}, loesung_1, masse_aus_anteilen);
}
void berechne_c_19_6(Formelbereich& f) {  // m2 = (wE − w1) · m1 / (w2 − wE)
    rechne_zeilen(f, {2, "c_19_6"}, {loesung_1, anteil_e, anteil_1, anteil_2}, loesung_2, masse_aus_anteilen);
}

void formel_c_19(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"Grundformel", grundformel_c_19_1},
                            {"nach w1", berechne_c_19_2},
                            {"nach w2", berechne_c_19_3},
                            {"nach wE", berechne_c_19_4},
                            {"nach m1", berechne_c_19_5},
                            {"nach m2", berechne_c_19_6}}});
}
NUMAREL_GRUPPE(formel_c_19);
