// Schwingung und Wellen: the energy a wave carries, the fundamental frequencies of a string and of
// open and closed pipes, the period of a given frequency, and the speed of sound in gases, liquids
// and solids.
#include "formulas/physik/schwingung_wellen_groessen.h"

using groessen::dichte, groessen::druck, groessen::elastizitaetsmodul, groessen::flaeche, groessen::frequenz,
    groessen::laenge, groessen::zeit;
using schwingung::amplitude, schwingung::ausbreitungsgeschwindigkeit, schwingung::dichte_des_mediums,
    schwingung::kreisfrequenz, schwingung::periodendauer, schwingung::schallgeschwindigkeit;

namespace {

constexpr Groesse grundfrequenz{"f - Grundfrequenz", HERTZ};

// (row 1)² · row 2: c² · ρ in the gas, liquid and solid relations, the elastic modulus itself.
double quadrat_mal_wert(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return (a * a) * b;
}

}  // namespace

// --- Energie: E = ½ · ρ · ω² · ý² · A · c · t --------------------------------------------------------------
// ý is the plain letter of the amplitude, no Greek overlay. The options do not run the routines of
// their own number: option 1 (solve for ρ) has its picture in the second library.

namespace {
constexpr Groesse energie{"E - durch Welle transportierende Energie", JOULE};

// p times rows von..6, left to right: the factors that enter the energy linearly come last.
double mal_zeilen_ab(const Eingaben& e, int von, double p) {
    for (int zeile = von; zeile <= 6; ++zeile) p = p * e[zeile];
    return p;
}

// Options 3 and 4: the root of 2E over the other squared factor (row 3), ρ (row 2) and rows 4..6.
Ergebnis wurzel_der_doppelten_energie(const Eingaben& e) {
    const double energie_wert = e[1];
    const double rho = e[2];
    const double quadriert = e[3];
    return std::sqrt((energie_wert * 2.0) / mal_zeilen_ab(e, 4, quadriert * quadriert * rho));
}

// Options 5 to 7: 2E over ω² (row 3), ρ (row 2), ý² (row 4) and the two other linear factors.
Ergebnis linearer_faktor(const Eingaben& e) {
    const double energie_wert = e[1];
    const double rho = e[2];
    const double omega = e[3];
    const double y = e[4];
    return (energie_wert * 2.0) / mal_zeilen_ab(e, 5, omega * omega * rho * (y * y));
}
}  // namespace

void berechne_p_88_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_88_1_1"},
                  {energie, kreisfrequenz, amplitude, flaeche, ausbreitungsgeschwindigkeit, zeit},
                  dichte_des_mediums, [](const Eingaben& e) -> Ergebnis {
                      const double energie_wert = e[1];
                      const double omega = e[2];
                      const double y = e[3];
                      return (energie_wert * 2.0) / mal_zeilen_ab(e, 4, omega * omega * (y * y));
                  });
}

void berechne_p_88_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_88_1"},
                  {dichte_des_mediums, kreisfrequenz, amplitude, flaeche, ausbreitungsgeschwindigkeit, zeit},
                  energie, [](const Eingaben& e) -> Ergebnis {
                      const double rho = e[1];
                      const double omega = e[2];
                      const double y = e[3];
                      return mal_zeilen_ab(e, 4, rho * 0.5 * (omega * omega) * (y * y));
                  });
}

void berechne_p_88_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_88_2"},
                  {energie, dichte_des_mediums, amplitude, flaeche, ausbreitungsgeschwindigkeit, zeit},
                  kreisfrequenz, wurzel_der_doppelten_energie);
}

void berechne_p_88_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_88_3"},
                  {energie, dichte_des_mediums, kreisfrequenz, flaeche, ausbreitungsgeschwindigkeit, zeit},
                  amplitude, wurzel_der_doppelten_energie);
}

void berechne_p_88_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_88_4"},
                  {energie, dichte_des_mediums, kreisfrequenz, amplitude, ausbreitungsgeschwindigkeit, zeit},
                  flaeche, linearer_faktor);
}

void berechne_p_88_5(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_88_5"}, {energie, dichte_des_mediums, kreisfrequenz, amplitude, flaeche, zeit},
                  ausbreitungsgeschwindigkeit, linearer_faktor);
}

void berechne_p_88_6(Formelbereich& f) {
    rechne_zeilen(
        f, {1, "p_88_6"},
        {energie, dichte_des_mediums, kreisfrequenz, amplitude, flaeche, ausbreitungsgeschwindigkeit}, zeit,
        linearer_faktor);
}

void formel_p_88(Formelbereich& f) {
    waehle(f, {.zeilen = 6,
               .optionen = {griechisch("nach ", "r", berechne_p_88_1_1),
                            {"nach E", berechne_p_88_1},
                            griechisch("nach ", "w", berechne_p_88_2),
                            {"nach ý", berechne_p_88_3},
                            {"nach A", berechne_p_88_4},
                            {"nach c", berechne_p_88_5},
                            {"nach t", berechne_p_88_6}}});
}
NUMAREL_GRUPPE(formel_p_88);

// --- Grundfrequenz (Saite): f = 1 / (2 · l) · √(F / (ρ · A)) ----------------------------------------------
// Option 4 (solve for ρ) has its picture in the second library and runs berechne_p_89_1_1;
// option 5 runs berechne_p_89_4.

namespace {
constexpr Groesse spannkraft{"F - Spannkraft", NEWTON};

// f from l, and l from f: the same relation, with the other of the two in row 1.
Ergebnis saite_kehrwert(const Eingaben& e) {
    const double l_oder_f = e[1];
    const double kraft = e[2];
    const double rho = e[3];
    const double a = e[4];
    return std::sqrt(kraft / (rho * a)) * (1 / (l_oder_f * 2.0));
}

// 2 · f · l from rows 3 and 4, the speed of the wave on the string.
double doppelt_f_mal_l(const Eingaben& e) {
    const double frequenz = e[3];
    const double l = e[4];
    return (frequenz * 2.0) * l;
}
}  // namespace

void berechne_p_89_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_89_1"}, {laenge, spannkraft, dichte, flaeche}, grundfrequenz, saite_kehrwert);
}

void berechne_p_89_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_89_2"}, {grundfrequenz, spannkraft, dichte, flaeche}, laenge, saite_kehrwert);
}

void berechne_p_89_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_89_3"}, {dichte, flaeche, grundfrequenz, laenge}, spannkraft,
                  [](const Eingaben& e) -> Ergebnis {
                      const double rho = e[1];
                      const double a = e[2];
                      const double v = doppelt_f_mal_l(e);
                      return (v * v) * (rho * a);
                  });
}

void berechne_p_89_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_89_1_1"}, {spannkraft, flaeche, grundfrequenz, laenge}, dichte,
                  [](const Eingaben& e) -> Ergebnis {
                      const double kraft = e[1];
                      const double a = e[2];
                      const double v = doppelt_f_mal_l(e);
                      return kraft / ((v * v) * a);
                  });
}

void berechne_p_89_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_89_4"}, {spannkraft, dichte, grundfrequenz, laenge}, flaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double kraft = e[1];
                      const double rho = e[2];
                      const double kehrwert = 1 / doppelt_f_mal_l(e);
                      return (kehrwert * kehrwert) * (kraft / rho);
                  });
}

void formel_p_89(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach f", berechne_p_89_1},
                            {"nach l", berechne_p_89_2},
                            {"nach F", berechne_p_89_3},
                            griechisch("nach ", "r", berechne_p_89_1_1),
                            {"nach A", berechne_p_89_4}}});
}
NUMAREL_GRUPPE(formel_p_89);

// --- Grundfrequenz (offene Pfeife): f = c / (2 · l); (geschl. Pfeife): f = c / (4 · l) --------------------
// The pipe length is half the wavelength of the fundamental when both ends are open, a quarter when
// one end is closed. The two groups differ only in that factor.

namespace {
template <int teile>
Ergebnis durch_vielfaches(const Eingaben& e) {  // row 1 / (row 2 · teile)
    const double a = e[1];
    const double b = e[2];
    return a / (b * teile);
}
template <int teile>
Ergebnis vielfaches_mal(const Eingaben& e) {  // (row 1 · teile) · row 2
    const double a = e[1];
    const double b = e[2];
    return (a * teile) * b;
}
}  // namespace

void berechne_p_90_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_90_1"}, {schallgeschwindigkeit, laenge}, grundfrequenz, durch_vielfaches<2>);
}

void berechne_p_90_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_90_2"}, {grundfrequenz, laenge}, schallgeschwindigkeit, vielfaches_mal<2>);
}

void berechne_p_90_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_90_3"}, {schallgeschwindigkeit, grundfrequenz}, laenge, durch_vielfaches<2>);
}

void formel_p_90(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach f", berechne_p_90_1}, {"nach c", berechne_p_90_2}, {"nach l", berechne_p_90_3}}});
}
NUMAREL_GRUPPE(formel_p_90);

void berechne_p_91_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_91_1"}, {schallgeschwindigkeit, laenge}, grundfrequenz, durch_vielfaches<4>);
}

void berechne_p_91_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_91_2"}, {grundfrequenz, laenge}, schallgeschwindigkeit, vielfaches_mal<4>);
}

void berechne_p_91_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_91_3"}, {schallgeschwindigkeit, grundfrequenz}, laenge, durch_vielfaches<4>);
}

void formel_p_91(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach f", berechne_p_91_1}, {"nach c", berechne_p_91_2}, {"nach l", berechne_p_91_3}}});
}
NUMAREL_GRUPPE(formel_p_91);

// --- Periodendauer (Frequenz): T = 1 / f ---------------------------------------------------------------------

void berechne_p_92_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_92_1"}, {frequenz}, periodendauer, aus_zeilen<kehrwert>);
}

void berechne_p_92_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_92_2"}, {periodendauer}, frequenz, aus_zeilen<kehrwert>);
}

void formel_p_92(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach T", berechne_p_92_1}, {"nach f", berechne_p_92_2}}});
}
NUMAREL_GRUPPE(formel_p_92);

// --- Schallgeschwindigkeit (in Gasen): c = √(κ · p / ρ) -------------------------------------------------------
// κ has no unit; the p of the pressure is a plain letter, never a Greek π.

namespace {
constexpr Groesse adiabatenkoeffizient{" - Adiabatenkoeffitient", "", "k"};

// κ and p from the other three: c² · ρ over the remaining one (row 3).
Ergebnis quadrat_mal_durch(const Eingaben& e) {
    const double c_quadrat_mal_rho = quadrat_mal_wert(e);
    const double teiler = e[3];
    return c_quadrat_mal_rho / teiler;
}
}  // namespace

void berechne_p_93_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_93_1"}, {adiabatenkoeffizient, druck, dichte}, schallgeschwindigkeit,
                  [](const Eingaben& e) -> Ergebnis {
                      const double kappa = e[1];
                      const double p = e[2];
                      const double rho = e[3];
                      return std::sqrt((p / rho) * kappa);
                  });
}

void berechne_p_93_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_93_2"}, {schallgeschwindigkeit, dichte, druck}, adiabatenkoeffizient,
                  quadrat_mal_durch);
}

void berechne_p_93_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_93_3"}, {schallgeschwindigkeit, dichte, adiabatenkoeffizient}, druck,
                  quadrat_mal_durch);
}

void berechne_p_93_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_93_4"}, {adiabatenkoeffizient, druck, schallgeschwindigkeit}, dichte,
                  [](const Eingaben& e) -> Ergebnis {
                      const double kappa = e[1];
                      const double p = e[2];
                      const double c = e[3];
                      return (kappa * p) / (c * c);
                  });
}

void formel_p_93(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach c", berechne_p_93_1},
                            griechisch("nach ", "k", berechne_p_93_2),
                            {"nach p", berechne_p_93_3},
                            griechisch("nach ", "r", berechne_p_93_4)}});
}
NUMAREL_GRUPPE(formel_p_93);

// --- Schallgeschwindigkeit (in Flüssigkeiten): c = √(1 / (α · ρ)) ---------------------------------------------
// The compressibility α (1/Pa) is typed with its exponent (4,6e-10): the box keeps the exponent when
// its decimals are cut.

namespace {
constexpr Groesse kompressibilitaet{" - Kompressibilitätskoeffizent", "", "a"};

// ρ and α from c and the other: 1 / (c² · other).
Ergebnis kehrwert_von_quadrat_mal(const Eingaben& e) {
    return 1 / quadrat_mal_wert(e);
}
}  // namespace

void berechne_p_94_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_94_1"}, {dichte, kompressibilitaet}, schallgeschwindigkeit,
                  [](const Eingaben& e) -> Ergebnis {
                      const double rho = e[1];
                      const double alpha = e[2];
                      return std::sqrt(1 / (alpha * rho));
                  });
}

void berechne_p_94_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_94_2"}, {schallgeschwindigkeit, kompressibilitaet}, dichte,
                  kehrwert_von_quadrat_mal);
}

void berechne_p_94_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_94_3"}, {schallgeschwindigkeit, dichte}, kompressibilitaet,
                  kehrwert_von_quadrat_mal);
}

void formel_p_94(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach c", berechne_p_94_1},
                            griechisch("nach ", "r", berechne_p_94_2),
                            griechisch("nach ", "a", berechne_p_94_3)}});
}
NUMAREL_GRUPPE(formel_p_94);

// --- Schallgeschwindigkeit (in festen Stoffen): c = √(E / ρ) --------------------------------------------------
// Option 3 takes c in row 2, unlike every other option here that takes c as an input.

namespace {

Ergebnis quadrat_mal(const Eingaben& e) {
    return quadrat_mal_wert(e);
}
}  // namespace

void berechne_p_95_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_95_1"}, {elastizitaetsmodul, dichte}, schallgeschwindigkeit,
                  [](const Eingaben& e) -> Ergebnis {
                      const double modul = e[1];
                      const double rho = e[2];
                      return std::sqrt(modul / rho);
                  });
}

void berechne_p_95_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_95_2"}, {schallgeschwindigkeit, dichte}, elastizitaetsmodul, quadrat_mal);
}

void berechne_p_95_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_95_3"}, {elastizitaetsmodul, schallgeschwindigkeit}, dichte,
                  [](const Eingaben& e) -> Ergebnis {
                      const double modul = e[1];
                      const double c = e[2];
                      return modul / (c * c);
                  });
}

void formel_p_95(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach c", berechne_p_95_1},
                            {"nach E", berechne_p_95_2},
                            griechisch("nach ", "r", berechne_p_95_3)}});
}
NUMAREL_GRUPPE(formel_p_95);
