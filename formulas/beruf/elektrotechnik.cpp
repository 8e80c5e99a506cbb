// Elektrotechnik of the Beruf list: series and parallel circuits (totals, divider rules), the ideal
// transformer, and three-phase star and delta connections (strand values, line values, power with
// and without a power factor). The titles "elektrische Arbeit" and the two "Leistung" titles of the
// same list run the Physik groups.
//
// The texts are the system's own and keep their grammar ("elektrische Einzelwiderstand",
// "Windungszahlen"). The total three-phase power P = √3 · U · I carries WATT: without a power
// factor it is an apparent power, but the text table has no volt-ampere unit.
#include "formula_core/gruppe.h"

namespace {
constexpr Groesse gesamtwiderstand{"R - elektrische Gesamtwiderstand", OHM};
constexpr Groesse einzelwiderstand_1{"R1 - elektrische Einzelwiderstand", OHM};
constexpr Groesse einzelwiderstand_2{"R2 - elektrische Einzelwiderstand", OHM};
constexpr Groesse gesamtspannung{"U - elektrische Gesamtspannung", VOLT};
constexpr Groesse teilspannung_1{"U1 - elektrische Teilspannung", VOLT};
constexpr Groesse teilspannung_2{"U2 - elektrische Teilspannung", VOLT};
constexpr Groesse gesamtstrom{"I - elektrische Gesamtstromstärke", AMPERE};
constexpr Groesse teilstrom_1{"I1 - elektrische Teilstromstärke", AMPERE};
constexpr Groesse teilstrom_2{"I2 - elektrische Teilstromstärke", AMPERE};
// Numbers of turns are counts: no unit.
constexpr Groesse windungen_1{"N1 - Windungszahlen"};
constexpr Groesse windungen_2{"N2 - Windungszahlen"};
constexpr Groesse strangspannung{"Ustr - Strangspannung", VOLT};
constexpr Groesse strangwiderstand{"Rstr - Strangwiderstand", OHM};
constexpr Groesse strangstrom{"Istr - Strangstrom", AMPERE};
constexpr Groesse leiterspannung{"U - Leiterspannung", VOLT};
constexpr Groesse leiterstrom{"I - Leiterstrom", AMPERE};
using groessen::leistung;

// The proportion rules (voltage and current divider, transformer): every rearranged option is
// (row 1 / row 2) · row 3, the division first; only the quantities on the rows differ.
Ergebnis verhaeltnis_mal(const Eingaben& e) {
    const double zaehler = e[1];
    const double nenner = e[2];
    const double faktor = e[3];
    return (zaehler / nenner) * faktor;
}

void rechne_verhaeltnis(Formelbereich& f, const char* schluessel, const Groesse& zaehler,
                        const Groesse& nenner, const Groesse& faktor, const Groesse& ergebnis) {
    rechne_zeilen(f, {3, schluessel}, {zaehler, nenner, faktor}, ergebnis, verhaeltnis_mal);
}

void grundformel(Formelbereich& f, const char* schluessel, const char* hinweis) {
    zeige_grundformel(f, {3, schluessel}, hinweis);
}

}  // namespace

// --- Reihenschaltung - Gesamtwiderstand: R = R1 + R2 ------------------------------------------------

namespace {
// A total that is the sum of two parts.
constexpr Dreiergesetz reihe_widerstand{gesamtwiderstand, einzelwiderstand_1, einzelwiderstand_2, summenform};
}  // namespace

void berechne_e_82_1(Formelbereich& f) {
    ganzes_aus(f, {3, "e_82_1"}, reihe_widerstand);
}
void berechne_e_82_2(Formelbereich& f) {
    teil_1_aus(f, {3, "e_82_2"}, reihe_widerstand);
}

void formel_e_82(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach R", berechne_e_82_1}, {"nach R1", berechne_e_82_2}}});
}
NUMAREL_GRUPPE(formel_e_82);

// --- Reihenschaltung - Gesamtspannung: U = U1 + U2 --------------------------------------------------
// The pictures show the general sum with further terms; the calculation takes two partial voltages.

namespace {
constexpr Dreiergesetz reihe_spannung{gesamtspannung, teilspannung_1, teilspannung_2, summenform};
}  // namespace

void berechne_e_83_1(Formelbereich& f) {
    ganzes_aus(f, {3, "e_83_1"}, reihe_spannung);
}
void berechne_e_83_2(Formelbereich& f) {
    teil_1_aus(f, {3, "e_83_2"}, reihe_spannung);
}

void formel_e_83(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach U", berechne_e_83_1}, {"nach U1", berechne_e_83_2}}});
}
NUMAREL_GRUPPE(formel_e_83);

// --- Reihenschaltung - Gesamtstromstärke: I = I1 = I2 = ... -----------------------------------------

void grundformel_e_89_1(Formelbereich& f) {
    grundformel(f, "e_89_1", KEINE_UMFORMUNG);
}

void formel_e_89(Formelbereich& f) {
    waehle(f, {.zeilen = 0, .optionen = {{"Grundformel", grundformel_e_89_1}}});
}
NUMAREL_GRUPPE(formel_e_89);

// --- Reihenschaltung - Teilspannung: U1 / U2 = R1 / R2 ----------------------------------------------

void grundformel_e_85_1(Formelbereich& f) {
    grundformel(f, "e_85_1", UMFORMUNG_NOETIG);
}
void berechne_e_85_2(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_85_2", einzelwiderstand_1, einzelwiderstand_2, teilspannung_2, teilspannung_1);
}
void berechne_e_85_3(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_85_3", einzelwiderstand_2, einzelwiderstand_1, teilspannung_1, teilspannung_2);
}
void berechne_e_85_4(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_85_4", teilspannung_1, teilspannung_2, einzelwiderstand_2, einzelwiderstand_1);
}
void berechne_e_85_5(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_85_5", teilspannung_2, teilspannung_1, einzelwiderstand_1, einzelwiderstand_2);
}

void formel_e_85(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_e_85_1},
                            {"nach U1", berechne_e_85_2},
                            {"nach U2", berechne_e_85_3},
                            {"nach R1", berechne_e_85_4},
                            {"nach R2", berechne_e_85_5}}});
}
NUMAREL_GRUPPE(formel_e_85);

// --- Parallelschaltung - Gesamtstromstärke: I = I1 + I2 ---------------------------------------------

namespace {
constexpr Dreiergesetz parallel_strom{gesamtstrom, teilstrom_1, teilstrom_2, summenform};
}  // namespace

void berechne_e_84_1(Formelbereich& f) {
    ganzes_aus(f, {3, "e_84_1"}, parallel_strom);
}
void berechne_e_84_2(Formelbereich& f) {
    teil_1_aus(f, {3, "e_84_2"}, parallel_strom);
}

void formel_e_84(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach I", berechne_e_84_1}, {"nach I1", berechne_e_84_2}}});
}
NUMAREL_GRUPPE(formel_e_84);

// --- Parallelschaltung - Gesamtwiderstand: 1/R = 1/R1 + 1/R2 ----------------------------------------
// The rows take the resistances themselves and the result is the resistance, not its reciprocal, so
// labels and captions name R, R1 and R2 (a "1/ R" label would ask for a reciprocal nobody types).

void berechne_e_86_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_86_1"}, {einzelwiderstand_1, einzelwiderstand_2}, gesamtwiderstand,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r1 = e[1];
                      const double r2 = e[2];
                      return 1 / (1 / r1 + 1 / r2);
                  });
}
void berechne_e_86_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_86_2"}, {gesamtwiderstand, einzelwiderstand_2}, einzelwiderstand_1,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double r2 = e[2];
                      return 1 / (1 / r - 1 / r2);
                  });
}

void formel_e_86(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach R", berechne_e_86_1}, {"nach R1", berechne_e_86_2}}});
}
NUMAREL_GRUPPE(formel_e_86);

// --- Parallelschaltung - Gesamtspannung: U = U1 = U2 = ... ------------------------------------------

void grundformel_e_88_1(Formelbereich& f) {
    grundformel(f, "e_88_1", KEINE_UMFORMUNG);
}

void formel_e_88(Formelbereich& f) {
    waehle(f, {.zeilen = 0, .optionen = {{"Grundformel", grundformel_e_88_1}}});
}
NUMAREL_GRUPPE(formel_e_88);

// --- Parallelschaltung - Gesamtwiderstand 2er Teilwiderstände: R = R1 · R2 / (R1 + R2) --------------

namespace {
// A part resistance from the total (row 1) and the other part (row 2): R · R' / (R' − R).
Ergebnis teilwiderstand_parallel(const Eingaben& e) {
    const double r = e[1];
    const double anderer = e[2];
    return (r * anderer) / (anderer - r);
}
}  // namespace

void berechne_e_87_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_87_1"}, {einzelwiderstand_1, einzelwiderstand_2}, gesamtwiderstand,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r1 = e[1];
                      const double r2 = e[2];
                      return (r1 * r2) / (r1 + r2);
                  });
}
void berechne_e_87_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_87_2"}, {gesamtwiderstand, einzelwiderstand_2}, einzelwiderstand_1,
                  teilwiderstand_parallel);
}
void berechne_e_87_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_87_3"}, {gesamtwiderstand, einzelwiderstand_1}, einzelwiderstand_2,
                  teilwiderstand_parallel);
}

void formel_e_87(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach R", berechne_e_87_1}, {"nach R1", berechne_e_87_2}, {"nach R2", berechne_e_87_3}}});
}
NUMAREL_GRUPPE(formel_e_87);

// --- Parallelschaltung - Teilstromstärken: I1 · R1 = I2 · R2 ----------------------------------------

void grundformel_e_90_1(Formelbereich& f) {
    grundformel(f, "e_90_1", UMFORMUNG_NOETIG);
}
void berechne_e_90_2(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_90_2", einzelwiderstand_2, einzelwiderstand_1, teilstrom_2, teilstrom_1);
}
void berechne_e_90_3(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_90_3", einzelwiderstand_1, einzelwiderstand_2, teilstrom_1, teilstrom_2);
}
void berechne_e_90_4(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_90_4", teilstrom_2, teilstrom_1, einzelwiderstand_2, einzelwiderstand_1);
}
void berechne_e_90_5(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_90_5", teilstrom_1, teilstrom_2, einzelwiderstand_1, einzelwiderstand_2);
}

void formel_e_90(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_e_90_1},
                            {"nach I1", berechne_e_90_2},
                            {"nach I2", berechne_e_90_3},
                            {"nach R1", berechne_e_90_4},
                            {"nach R2", berechne_e_90_5}}});
}
NUMAREL_GRUPPE(formel_e_90);

// --- Transformator - Spannung: U1 / U2 = N1 / N2 ----------------------------------------------------

void grundformel_e_91_1(Formelbereich& f) {
    grundformel(f, "e_91_1", UMFORMUNG_NOETIG);
}
void berechne_e_91_2(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_91_2", windungen_1, windungen_2, teilspannung_2, teilspannung_1);
}
void berechne_e_91_3(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_91_3", windungen_2, windungen_1, teilspannung_1, teilspannung_2);
}
void berechne_e_91_4(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_91_4", teilspannung_1, teilspannung_2, windungen_2, windungen_1);
}
void berechne_e_91_5(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_91_5", teilspannung_2, teilspannung_1, windungen_1, windungen_2);
}

void formel_e_91(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_e_91_1},
                            {"nach U1", berechne_e_91_2},
                            {"nach U2", berechne_e_91_3},
                            {"nach N1", berechne_e_91_4},
                            {"nach N2", berechne_e_91_5}}});
}
NUMAREL_GRUPPE(formel_e_91);

// --- Transformator - Stromstärke: I1 / I2 = N2 / N1 -------------------------------------------------
// The currents go inversely to the turns, so the rows of turns stand the other way round than for
// the voltages.

void grundformel_e_92_1(Formelbereich& f) {
    grundformel(f, "e_92_1", UMFORMUNG_NOETIG);
}
void berechne_e_92_2(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_92_2", windungen_2, windungen_1, teilstrom_2, teilstrom_1);
}
void berechne_e_92_3(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_92_3", windungen_1, windungen_2, teilstrom_1, teilstrom_2);
}
void berechne_e_92_4(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_92_4", teilstrom_2, teilstrom_1, windungen_2, windungen_1);
}
void berechne_e_92_5(Formelbereich& f) {
    rechne_verhaeltnis(f, "e_92_5", teilstrom_1, teilstrom_2, windungen_1, windungen_2);
}

void formel_e_92(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_e_92_1},
                            {"nach I1", berechne_e_92_2},
                            {"nach I2", berechne_e_92_3},
                            {"nach N1", berechne_e_92_4},
                            {"nach N2", berechne_e_92_5}}});
}
NUMAREL_GRUPPE(formel_e_92);

// --- Stern / Dreiecksschaltung - Strangstrom: Istr = Ustr / Rstr ------------------------------------

void berechne_e_93_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_93_1"}, {strangspannung, strangwiderstand}, strangstrom, quotient);
}
void berechne_e_93_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_93_2"}, {strangstrom, strangwiderstand}, strangspannung, produkt);
}
void berechne_e_93_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_93_3"}, {strangspannung, strangstrom}, strangwiderstand, quotient);
}

void formel_e_93(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Istr", berechne_e_93_1},
                            {"nach Ustr", berechne_e_93_2},
                            {"nach Rstr", berechne_e_93_3}}});
}
NUMAREL_GRUPPE(formel_e_93);

// --- Stern / Dreiecksschaltung - Leistung ohne Lastanteil: P = √3 · U · I ---------------------------
// √3 is taken of 3.0 on every run; U or I is row 1 divided by √3 times row 2.

namespace {
Ergebnis durch_wurzel_3_mal(const Eingaben& e) {
    const double p = e[1];
    const double anderer = e[2];
    return p / (std::sqrt(3.0) * anderer);
}
}  // namespace

void berechne_e_94_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_94_1"}, {leiterspannung, leiterstrom}, leistung,
                  [](const Eingaben& e) -> Ergebnis {
                      const double u = e[1];
                      const double i = e[2];
                      return (std::sqrt(3.0) * u) * i;
                  });
}
void berechne_e_94_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_94_2"}, {leistung, leiterstrom}, leiterspannung, durch_wurzel_3_mal);
}
void berechne_e_94_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_94_3"}, {leistung, leiterspannung}, leiterstrom, durch_wurzel_3_mal);
}

void formel_e_94(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach P", berechne_e_94_1}, {"nach U", berechne_e_94_2}, {"nach I", berechne_e_94_3}}});
}
NUMAREL_GRUPPE(formel_e_94);

// --- Stern / Dreiecksschaltung - Leistung mit Lastanteil: P = √3 · U · I · cos φ --------------------
// The angle is typed in degrees (row 3) or found in degrees (the result). The labels are written once
// after each row reset, as the φ overlay stays from that run; the hint on row 4, which says which way
// the angle is converted, is written on every run. The row and result name the angle: it is a phase
// angle in degrees, the power factor would be its cosine. An angle found from a quotient outside
// -1..1 is nan: no angle has that cosine, and a 0° would look like a valid answer.

namespace {
constexpr Groesse phasenwinkel{" - Phasenverschiebungswinkel", GRAD, "j"};  // φ

// U or I from P (row 1), the other of the two (row 2) and φ (row 3).
Ergebnis faktor_mit_lastanteil(const Eingaben& e) {
    const double p = e[1];
    const double anderer = e[2];
    const double phi = e[3];
    return p / ((std::sqrt(3.0) * anderer) * std::cos(bogen(phi)));
}

void rechne_mit_winkel(Formelbereich& f, const char* schluessel, const Groesse& zeile_1,
                       const Groesse& zeile_2, const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {zeile_1, zeile_2, phasenwinkel},
               .ergebnis = ergebnis,
               .zeilen_im_block = true,
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}},
               .formel = formel});
}
}  // namespace

void berechne_e_95_1(Formelbereich& f) {
    rechne_mit_winkel(f, "e_95_1", leiterspannung, leiterstrom, leistung, [](const Eingaben& e) -> Ergebnis {
        const double u = e[1];
        const double i = e[2];
        const double phi = e[3];
        return ((std::sqrt(3.0) * u) * i) * std::cos(bogen(phi));
    });
}
void berechne_e_95_2(Formelbereich& f) {
    rechne_mit_winkel(f, "e_95_2", leistung, leiterstrom, leiterspannung, faktor_mit_lastanteil);
}
void berechne_e_95_3(Formelbereich& f) {
    rechne_mit_winkel(f, "e_95_3", leistung, leiterspannung, leiterstrom, faktor_mit_lastanteil);
}
void berechne_e_95_4(Formelbereich& f) {
    rechne(f, {.bild = {3, "e_95_4"},
               .zeilen = {leistung, leiterspannung, leiterstrom},
               .ergebnis = phasenwinkel,
               .zeilen_im_block = true,
               .hinweise = {{4, HINWEIS_BOGEN_IN_GRAD}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double p = e[1];
                   const double u = e[2];
                   const double i = e[3];
                   return grad(arccos(p / ((std::sqrt(3.0) * u) * i)));
               }});
}

void formel_e_95(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach P", berechne_e_95_1},
                            {"nach U", berechne_e_95_2},
                            {"nach I", berechne_e_95_3},
                            griechisch("nach ", "j", berechne_e_95_4)}});
}
NUMAREL_GRUPPE(formel_e_95);

// --- Sternschaltung - Leiterstrom: I = Istr ---------------------------------------------------------

void grundformel_e_96_1(Formelbereich& f) {
    grundformel(f, "e_96_1", KEINE_UMFORMUNG);
}

void formel_e_96(Formelbereich& f) {
    waehle(f, {.zeilen = 0, .optionen = {{"Grundformel", grundformel_e_96_1}}});
}
NUMAREL_GRUPPE(formel_e_96);

// --- Sternschaltung - Leiterspannung: U = √3 · Ustr, and Dreieckschaltung - Leiterstrom: I = √3 · Istr
// The line value is √3 times the strand value; √3 is taken of 3.0 on every run, and the strand value
// is a true division by it.

namespace {
struct Verkettung {
    Groesse leiterwert;
    Groesse strangwert;
};

void leiterwert_aus(Formelbereich& f, const char* schluessel, const Verkettung& v) {
    rechne_zeilen(f, {3, schluessel}, {v.strangwert}, v.leiterwert, [](const Eingaben& e) -> Ergebnis {
        const double strang = e[1];
        return std::sqrt(3.0) * strang;
    });
}
void strangwert_aus(Formelbereich& f, const char* schluessel, const Verkettung& v) {
    rechne_zeilen(f, {3, schluessel}, {v.leiterwert}, v.strangwert, [](const Eingaben& e) -> Ergebnis {
        const double leiter = e[1];
        return leiter / std::sqrt(3.0);
    });
}

constexpr Verkettung stern_spannung{leiterspannung, strangspannung};
constexpr Verkettung dreieck_strom{leiterstrom, strangstrom};
}  // namespace

void berechne_e_97_1(Formelbereich& f) {
    leiterwert_aus(f, "e_97_1", stern_spannung);
}
void berechne_e_97_2(Formelbereich& f) {
    strangwert_aus(f, "e_97_2", stern_spannung);
}

void formel_e_97(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach U", berechne_e_97_1}, {"nach Ustr", berechne_e_97_2}}});
}
NUMAREL_GRUPPE(formel_e_97);

void berechne_e_98_1(Formelbereich& f) {
    leiterwert_aus(f, "e_98_1", dreieck_strom);
}
void berechne_e_98_2(Formelbereich& f) {
    strangwert_aus(f, "e_98_2", dreieck_strom);
}

void formel_e_98(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach I", berechne_e_98_1}, {"nach Istr", berechne_e_98_2}}});
}
NUMAREL_GRUPPE(formel_e_98);

// --- Dreieckschaltung - Leiterspannung: U = Ustr ----------------------------------------------------

void grundformel_e_99_1(Formelbereich& f) {
    grundformel(f, "e_99_1", KEINE_UMFORMUNG);
}

void formel_e_99(Formelbereich& f) {
    waehle(f, {.zeilen = 0, .optionen = {{"Grundformel", grundformel_e_99_1}}});
}
NUMAREL_GRUPPE(formel_e_99);
