// Chemie: Stöchiometrie (amount of substance from mass, volume and particle number; the mass ratio
// of two substances) and Chemisches Gleichgewicht (pH value, acid and base constants, pKs and pKB,
// their sum, the Henderson-Hasselbalch buffer equation).
//
// Every label is written on
// every run; none has a Greek letter. The Stöchiometrie pictures come from the first library, the
// Gleichgewicht pictures from the second.
#include "formula_core/gruppe.h"

using groessen::masse, groessen::masse_1, groessen::masse_2, groessen::molare_masse, groessen::molare_masse_1,
    groessen::stoffmenge, groessen::stoffmenge_1, groessen::stoffmenge_2, groessen::volumen;

namespace {

// The negative decimal logarithm (pH, pKs, pKB) and its inverse. −lg 1 is −0, which the result shows
// as 0,00 like any zero.
Ergebnis minus_lg(const Eingaben& e) {
    return -std::log10(e[1]);
}
Ergebnis zehn_hoch_minus(const Eingaben& e) {
    return std::pow(10.0, -e[1]);
}

}  // namespace

// --- Stöchiometrie - Stoffmenge (Masse): n = m / M
// M is typed like m: no molar mass is built in.

namespace {
constexpr Dreiergesetz stoechiometrie_stoffmenge_masse{masse, stoffmenge, molare_masse};
}  // namespace

void berechne_c_2_1(Formelbereich& f) {
    teil_1_aus(f, {1, "c_2_1"}, stoechiometrie_stoffmenge_masse);
}
void berechne_c_2_2(Formelbereich& f) {
    ganzes_aus(f, {1, "c_2_2"}, stoechiometrie_stoffmenge_masse);
}
void berechne_c_2_3(Formelbereich& f) {
    teil_2_aus(f, {1, "c_2_3"}, stoechiometrie_stoffmenge_masse);
}

void formel_c_2(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach n", berechne_c_2_1}, {"nach m", berechne_c_2_2}, {"nach M", berechne_c_2_3}}});
}
NUMAREL_GRUPPE(formel_c_2);

// --- Stöchiometrie - Stoffmenge (Volumen): n = V / Vm
// Vm is typed: the molar volume depends on pressure and temperature, so none is built in.

namespace {
constexpr Groesse molares_volumen{"Vm - molares Volumen", KUBIKMETER_JE_MOL};
constexpr Dreiergesetz stoechiometrie_stoffmenge_volumen{volumen, stoffmenge, molares_volumen};
}  // namespace

void berechne_c_3_1(Formelbereich& f) {
    teil_1_aus(f, {1, "c_3_1"}, stoechiometrie_stoffmenge_volumen);
}
void berechne_c_3_2(Formelbereich& f) {
    ganzes_aus(f, {1, "c_3_2"}, stoechiometrie_stoffmenge_volumen);
}
void berechne_c_3_3(Formelbereich& f) {
    teil_2_aus(f, {1, "c_3_3"}, stoechiometrie_stoffmenge_volumen);
}

void formel_c_3(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach n", berechne_c_3_1}, {"nach V", berechne_c_3_2}, {"nach Vm", berechne_c_3_3}}});
}
NUMAREL_GRUPPE(formel_c_3);

// --- Stöchiometrie - Stoffmenge (Teilchenzahl): n = N / NA
// NA stands read-only in row 2, written on every run; the formula computes with the constant, never
// with the box. The label keeps its long-standing spelling.

namespace {
constexpr Groesse teilchenanzahl{"N - Teilchenanzahl"};
constexpr Groesse avogadro_konstante{"NA - Avogadro Konsatnte", " ( 1/ mol )"};

void teilchenzahl(Formelbereich& f, Bild bild, const Groesse& z1, const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = bild,
               .labels = {auf(ergebniszeile, ergebnis), auf(1, z1), auf(2, avogadro_konstante)},
               .festwerte = {{2, AVOGADRO_KONSTANTE}},
               .formel = formel});
}
}  // namespace

void berechne_c_4_1(Formelbereich& f) {
    teilchenzahl(f, {1, "c_4_1"}, teilchenanzahl, stoffmenge,
                 [](const Eingaben& e) -> Ergebnis { return e[1] / AVOGADRO_KONSTANTE; });
}
void berechne_c_4_2(Formelbereich& f) {
    teilchenzahl(f, {1, "c_4_2"}, stoffmenge, teilchenanzahl,
                 [](const Eingaben& e) -> Ergebnis { return AVOGADRO_KONSTANTE * e[1]; });
}

void formel_c_4(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach n", berechne_c_4_1}, {"nach N", berechne_c_4_2}}});
}
NUMAREL_GRUPPE(formel_c_4);

// --- Stöchiometrie - Verhältnisse (Masse / Masse): m1 / m2 = (M1 · n1) / (M2 · n2)
// Option 1 shows the base formula. Options 2 to 4 place their five quantities so that one expression
// serves all three: the first three rows form the numerator, rows 4 and 5 the denominator.

namespace {
constexpr Groesse molare_masse_2{"M2 - molare Masse (Stoff 2)", KILOGRAMM_JE_MOL};

void massenverhaeltnis(Formelbereich& f, const char* schluessel, const Groesse& z1, const Groesse& z2,
                       const Groesse& z3, const Groesse& z4, const Groesse& z5, const Groesse& ergebnis) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(ergebniszeile, ergebnis), auf(1, z1), auf(2, z2), auf(3, z3), auf(4, z4),
                          auf(5, z5)},
               .formel = aus_zeilen<produkt_aus_drei_durch_zwei>});
}
}  // namespace

void grundformel_c_5_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "c_5_1"}, UMFORMUNG_NOETIG);
}
void berechne_c_5_2(Formelbereich& f) {  // m1 = (M1 · n1 · m2) / (M2 · n2)
    massenverhaeltnis(f, "c_5_2", molare_masse_1, stoffmenge_1, masse_2, molare_masse_2, stoffmenge_2,
                      masse_1);
}
void berechne_c_5_3(Formelbereich& f) {  // M1 = (M2 · n2 · m1) / (n1 · m2)
    massenverhaeltnis(f, "c_5_3", molare_masse_2, stoffmenge_2, masse_1, stoffmenge_1, masse_2,
                      molare_masse_1);
}
void berechne_c_5_4(Formelbereich& f) {  // n1 = (M2 · n2 · m1) / (M1 · m2)
    massenverhaeltnis(f, "c_5_4", molare_masse_2, stoffmenge_2, masse_1, molare_masse_1, masse_2,
                      stoffmenge_1);
}

void formel_c_5(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"Grundformel", grundformel_c_5_1},
                            {"nach m1", berechne_c_5_2},
                            {"nach M1", berechne_c_5_3},
                            {"nach n1", berechne_c_5_4}}});
}
NUMAREL_GRUPPE(formel_c_5);

// --- Chemisches Gleichgewicht - ph Wert: pH = −lg [H³O]
// The concentration is in mol/l. "[H³O]" is the system's own notation for the oxonium ion, with a
// superscript three.

namespace {
constexpr Groesse oxonium_in_mol_je_liter{"[H³O] - Konzentration der Säure", " ( mol/ l )"};
constexpr Groesse ph_wert{"pH - ph Wert"};
}  // namespace

void berechne_c_20_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_20_1"}, {oxonium_in_mol_je_liter}, ph_wert, minus_lg);
}
void berechne_c_20_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_20_2"}, {ph_wert}, oxonium_in_mol_je_liter, zehn_hoch_minus);
}

void formel_c_20(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach pH", berechne_c_20_1}, {"nach [H³O]", berechne_c_20_2}}});
}
NUMAREL_GRUPPE(formel_c_20);

// --- Chemisches Gleichgewicht - Säurekonstante and Basekonstante: K = p1 · p2 / p3
// Each option puts its quantities so that the divisor stands in row 3; option 5 shows the drawing.
// These labels carry no unit.

namespace {
constexpr Groesse oxonium{"[H³O] - Konzentration der Säure"};
constexpr Groesse anion{"[A] - Konzentration der Base"};
constexpr Groesse saeure{"[HA] - Konzentration der Säure"};
constexpr Groesse saeurekonstante{"Ks - Säurekonstante"};
constexpr Groesse kation{"[HB] - Konzentration der Säure"};
constexpr Groesse hydroxid{"[OH] - Konzentration der Base"};
// [B] is the base of KB = [HB] · [OH] / [B], not an acid.
constexpr Groesse base{"[B] - Konzentration der Base"};
constexpr Groesse basekonstante{"KB - Basekonstante"};

void konstante(Formelbereich& f, const char* schluessel, const Groesse& z1, const Groesse& z2,
               const Groesse& z3, const Groesse& ergebnis) {
    rechne_zeilen(f, {2, schluessel}, {z1, z2, z3}, ergebnis, aus_zeilen<produkt_durch>);
}
}  // namespace

void berechne_c_21_1(Formelbereich& f) {  // Ks = [H³O] · [A] / [HA]
    konstante(f, "c_21_1", oxonium, anion, saeure, saeurekonstante);
}
void berechne_c_21_2(Formelbereich& f) {  // [H³O] = Ks · [HA] / [A]
    konstante(f, "c_21_2", saeurekonstante, saeure, anion, oxonium);
}
void berechne_c_21_3(Formelbereich& f) {  // [A] = Ks · [HA] / [H³O]
    konstante(f, "c_21_3", saeurekonstante, saeure, oxonium, anion);
}
void berechne_c_21_4(Formelbereich& f) {  // [HA] = [H³O] · [A] / Ks
    konstante(f, "c_21_4", oxonium, anion, saeurekonstante, saeure);
}

void formel_c_21(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Ks", berechne_c_21_1},
                            {"nach [H³O]", berechne_c_21_2},
                            {"nach [A]", berechne_c_21_3},
                            {"nach [HA]", berechne_c_21_4},
                            bild_option("Bild", 2, "c_21_bild")}});
}
NUMAREL_GRUPPE(formel_c_21);

void berechne_c_22_1(Formelbereich& f) {  // KB = [HB] · [OH] / [B]
    konstante(f, "c_22_1", kation, hydroxid, base, basekonstante);
}
void berechne_c_22_2(Formelbereich& f) {  // [HB] = KB · [B] / [OH]
    konstante(f, "c_22_2", basekonstante, base, hydroxid, kation);
}
void berechne_c_22_3(Formelbereich& f) {  // [OH] = KB · [B] / [HB]
    konstante(f, "c_22_3", basekonstante, base, kation, hydroxid);
}
void berechne_c_22_4(Formelbereich& f) {  // [B] = [HB] · [OH] / KB
    konstante(f, "c_22_4", kation, hydroxid, basekonstante, base);
}

void formel_c_22(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach KB", berechne_c_22_1},
                            {"nach [HB]", berechne_c_22_2},
                            {"nach [OH]", berechne_c_22_3},
                            {"nach [B]", berechne_c_22_4},
                            bild_option("Bild", 2, "c_22_bild")}});
}
NUMAREL_GRUPPE(formel_c_22);

// --- Chemisches Gleichgewicht - pKs Wert and pKB Wert: pK = −lg K, K = 10^(−pK)

namespace {
constexpr Groesse pks_wert{"pKs - pKs Wert"};
constexpr Groesse pkb_wert{"pKB - pKB Wert"};
}  // namespace

void berechne_c_23_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_23_1"}, {saeurekonstante}, pks_wert, minus_lg);
}
void berechne_c_23_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_23_2"}, {pks_wert}, saeurekonstante, zehn_hoch_minus);
}

void formel_c_23(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach pKs", berechne_c_23_1}, {"nach Ks", berechne_c_23_2}}});
}
NUMAREL_GRUPPE(formel_c_23);

void berechne_c_24_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_24_1"}, {basekonstante}, pkb_wert, minus_lg);
}
void berechne_c_24_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_24_2"}, {pkb_wert}, basekonstante, zehn_hoch_minus);
}

void formel_c_24(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach pKB", berechne_c_24_1}, {"nach KB", berechne_c_24_2}}});
}
NUMAREL_GRUPPE(formel_c_24);

// --- Chemisches Gleichgewicht - Zusammenhang pKs und pKB Wert: pKs + pKB = 14
// 14 is pKw, the negative decimal logarithm of water's ionic product at 25 °C; option 1 shows the
// base formula.

namespace {
Ergebnis vierzehn_minus(const Eingaben& e) {
    return 14.0 - e[1];
}
}  // namespace

void grundformel_c_25_1(Formelbereich& f) {
    zeige_grundformel(f, {2, "c_25_1"}, UMFORMUNG_NOETIG);
}
void berechne_c_25_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_25_2"}, {pkb_wert}, pks_wert, vierzehn_minus);
}
void berechne_c_25_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_25_3"}, {pks_wert}, pkb_wert, vierzehn_minus);
}

void formel_c_25(Formelbereich& f) {
    waehle(f, {.zeilen = 1,
               .optionen = {{"Grundformel", grundformel_c_25_1},
                            {"nach pKs", berechne_c_25_2},
                            {"nach pKB", berechne_c_25_3}}});
}
NUMAREL_GRUPPE(formel_c_25);

// --- Chemisches Gleichgewicht - Henderson-Hasselbalch Puffergleichung: pH = pKs + lg([A] / [HA])
// The logarithm is always taken of the quotient, formed first; the power is 10 to the difference of
// rows 2 and 3, times row 1.

void berechne_c_26_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_26_1"}, {pks_wert, anion, saeure}, ph_wert, [](const Eingaben& e) -> Ergebnis {
        const double pks = e[1];
        const double a = e[2];
        const double ha = e[3];
        return std::log10(a / ha) + pks;
    });
}
void berechne_c_26_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_26_2"}, {ph_wert, anion, saeure}, pks_wert, [](const Eingaben& e) -> Ergebnis {
        const double ph = e[1];
        const double a = e[2];
        const double ha = e[3];
        return ph - std::log10(a / ha);
    });
}
void berechne_c_26_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_26_3"}, {saeure, ph_wert, pks_wert}, anion, [](const Eingaben& e) -> Ergebnis {
        const double ha = e[1];
        const double ph = e[2];
        const double pks = e[3];
        return std::pow(10.0, ph - pks) * ha;
    });
}
void berechne_c_26_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "c_26_4"}, {anion, ph_wert, pks_wert}, saeure, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double ph = e[2];
        const double pks = e[3];
        return std::pow(10.0, -(ph - pks)) * a;
    });
}

void formel_c_26(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach pH", berechne_c_26_1},
                            {"nach pKs", berechne_c_26_2},
                            {"nach [A]", berechne_c_26_3},
                            {"nach [HA]", berechne_c_26_4}}});
}
NUMAREL_GRUPPE(formel_c_26);
