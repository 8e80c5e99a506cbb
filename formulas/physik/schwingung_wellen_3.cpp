// Physik, Schwingung und Wellen: wave speed, sound intensity from energy and from power, period and
// frequency from a count of oscillations in a time, angular frequency, the displacement-time and
// acceleration-time laws of a harmonic oscillation, and the period of an electromagnetic circuit.
//
// Where an arcsine has no angle (a sine ratio outside -1..1) the
// result is nan, never a false angle of 0.
#include "formulas/physik/schwingung_wellen_groessen.h"

using groessen::beschleunigung, groessen::frequenz, groessen::kapazitaet, groessen::kreiszahl,
    groessen::leistung, groessen::wellenlaenge, groessen::zeit;
using schwingung::amplitude, schwingung::auslenkung, schwingung::induktivitaet, schwingung::kreisfrequenz,
    schwingung::periodendauer, schwingung::schallgeschwindigkeit;

namespace {

constexpr Groesse schallintensitaet{"I - Schallintensität", " ( W/ m² )"};
constexpr Groesse flaeche{"A - durchdringende Fläche", QUADRATMETER};
constexpr Groesse anzahl{"n - Anzahl der Schwingung"};

}  // namespace

// --- Ausbreitungsgeschwindigkeit: c = λ · f ---------------------------------------------------------------

namespace {
constexpr Dreiergesetz ausbreitungsgeschwindigkeit{schallgeschwindigkeit, wellenlaenge, frequenz};
}  // namespace

void berechne_p_96_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_96_1"}, ausbreitungsgeschwindigkeit);
}
void berechne_p_96_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_96_2"}, ausbreitungsgeschwindigkeit);
}
void berechne_p_96_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_96_3"}, ausbreitungsgeschwindigkeit);
}

void formel_p_96(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach c", berechne_p_96_1},
                            griechisch("nach ", "l", berechne_p_96_2),
                            {"nach f", berechne_p_96_3}}});
}
NUMAREL_GRUPPE(formel_p_96);

// --- Schallintensität (Energie): I = E / (t · A) ------------------------------------------------------------

namespace {
constexpr Groesse schallenergie{"E - Schallenergie", JOULE};

}  // namespace

void berechne_p_97_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_97_1"}, {schallenergie, zeit, flaeche}, schallintensitaet,
                  aus_zeilen<durch_produkt>);
}
void berechne_p_97_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_97_2"}, {schallintensitaet, zeit, flaeche}, schallenergie,
                  aus_zeilen<produkt_aus_drei>);
}
void berechne_p_97_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_97_3"}, {schallenergie, schallintensitaet, flaeche}, zeit,
                  aus_zeilen<durch_produkt>);
}
void berechne_p_97_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_97_4"}, {schallenergie, schallintensitaet, zeit}, flaeche,
                  aus_zeilen<durch_produkt>);
}

void formel_p_97(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach I", berechne_p_97_1},
                            {"nach E", berechne_p_97_2},
                            {"nach t", berechne_p_97_3},
                            {"nach A", berechne_p_97_4}}});
}
NUMAREL_GRUPPE(formel_p_97);

// --- Schallintensität (Leistung): I = P / A ------------------------------------------------------------------

namespace {
constexpr Dreiergesetz schallintensitaet_leistung{leistung, schallintensitaet, flaeche};
}  // namespace

void berechne_p_98_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_98_1"}, schallintensitaet_leistung);
}
void berechne_p_98_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_98_2"}, schallintensitaet_leistung);
}
void berechne_p_98_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_98_3"}, schallintensitaet_leistung);
}

void formel_p_98(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach I", berechne_p_98_1}, {"nach P", berechne_p_98_2}, {"nach A", berechne_p_98_3}}});
}
NUMAREL_GRUPPE(formel_p_98);

// --- Periodendauer (Zeit): T = t / n ---------------------------------------------------------------------------

namespace {
// The period has always been shown without a unit here, unlike the circuit's period further down.
constexpr Groesse periodendauer_ohne_einheit{"T - Periodendauer"};
constexpr Dreiergesetz periodendauer_zeit{zeit, periodendauer_ohne_einheit, anzahl};
}  // namespace

void berechne_p_99_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_99_1"}, periodendauer_zeit);
}
void berechne_p_99_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_99_2"}, periodendauer_zeit);
}
void berechne_p_99_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_99_3"}, periodendauer_zeit);
}

void formel_p_99(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach T", berechne_p_99_1}, {"nach t", berechne_p_99_2}, {"nach n", berechne_p_99_3}}});
}
NUMAREL_GRUPPE(formel_p_99);

// --- Frequenz (Zeit): f = n / t -----------------------------------------------------------------------------------

namespace {
constexpr Dreiergesetz frequenz_zeit{anzahl, frequenz, zeit};
}  // namespace

void berechne_p_100_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_100_1"}, frequenz_zeit);
}
void berechne_p_100_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_100_2"}, frequenz_zeit);
}
void berechne_p_100_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_100_3"}, frequenz_zeit);
}

void formel_p_100(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach f", berechne_p_100_1}, {"nach n", berechne_p_100_2}, {"nach t", berechne_p_100_3}}});
}
NUMAREL_GRUPPE(formel_p_100);

// --- Kreisfrequenz: ω = 2 · π · f ------------------------------------------------------------------------------
// π stands in a read-only row for the reader; the formula computes with the double, with π · 2 first.

void berechne_p_101_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_101_1"}, {kreiszahl, frequenz}, kreisfrequenz, [](const Eingaben& e) -> Ergebnis {
        const double fr = e[2];
        return PI * 2 * fr;
    });
}
void berechne_p_101_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_101_2"}, {kreisfrequenz, kreiszahl}, frequenz, [](const Eingaben& e) -> Ergebnis {
        const double w = e[1];
        return w / (PI * 2);
    });
}

void formel_p_101(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "w", berechne_p_101_1), {"nach f", berechne_p_101_2}}});
}
NUMAREL_GRUPPE(formel_p_101);

// --- Weg Zeit Gesetz: y = ŷ · sin(ω · t + φ0) -------------------------------------------------------------------
// φ0 is typed and shown in degrees; row 5 says so on every run.

namespace {
constexpr Groesse phasenwinkel{" o - Phasenwinkel", GRAD, "j"};

constexpr Hinweis parameter_in_grad{5, HINWEIS_GRAD_IN_BOGEN};
constexpr Hinweis ergebnis_in_grad{5, HINWEIS_BOGEN_IN_GRAD};

// The phase of the oscillation at the time t, in radians.
double phase(double w, double t, double phi0_grad) {
    return w * t + bogen(phi0_grad);
}

// ω · t = arcsin(y / ŷ) - φ0, solved for the factor in row 1 (t for ω, ω for t); rows 2 to 4 hold
// y, ŷ and φ0.
Ergebnis faktor_der_phase(const Eingaben& e) {
    const double anderer = e[1];
    const double y = e[2];
    const double y_dach = e[3];
    const double phi0 = e[4];
    return (arcsin(y / y_dach) - bogen(phi0)) * (1 / anderer);
}
}  // namespace

void berechne_p_114_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_114_1"}, {amplitude, kreisfrequenz, zeit, phasenwinkel}, auslenkung,
                              parameter_in_grad, [](const Eingaben& e) -> Ergebnis {
                                  const double t = e[3];
                                  const double y_dach = e[1];
                                  const double w = e[2];
                                  const double phi0 = e[4];
                                  return y_dach * std::sin(phase(w, t, phi0));
                              });
}
void berechne_p_114_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_114_2"}, {auslenkung, kreisfrequenz, zeit, phasenwinkel}, amplitude,
                              parameter_in_grad, [](const Eingaben& e) -> Ergebnis {
                                  const double t = e[3];
                                  const double y = e[1];
                                  const double w = e[2];
                                  const double phi0 = e[4];
                                  return y / std::sin(phase(w, t, phi0));
                              });
}
void berechne_p_114_1_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {2, "p_114_1_1"}, {zeit, auslenkung, amplitude, phasenwinkel}, kreisfrequenz,
                              parameter_in_grad, faktor_der_phase);
}
void berechne_p_114_1_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {2, "p_114_1_2"}, {kreisfrequenz, auslenkung, amplitude, phasenwinkel}, zeit,
                              parameter_in_grad, faktor_der_phase);
}
void berechne_p_114_1_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {2, "p_114_1_3"}, {auslenkung, amplitude, kreisfrequenz, zeit}, phasenwinkel,
                              ergebnis_in_grad, [](const Eingaben& e) -> Ergebnis {
                                  const double y = e[1];
                                  const double y_dach = e[2];
                                  const double w = e[3];
                                  const double t = e[4];
                                  return grad(arcsin(y / y_dach) - w * t);
                              });
}

void formel_p_114(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach y", berechne_p_114_1},
                            {"nach ý", berechne_p_114_2},
                            griechisch("nach ", "w", berechne_p_114_1_1),
                            {"nach t", berechne_p_114_1_2},
                            griechisch("nach ", "jo", berechne_p_114_1_3)}});
}
NUMAREL_GRUPPE(formel_p_114);

// --- Beschleunigung Zeit Gesetz: a = -ŷ · ω² · sin(ω · t + φ0) -----------------------------------------------
// The second derivative of the displacement law above, so the phase angle is added to ω · t just as
// there. The caption "nach y" of the amplitude option has always read so.

namespace {

// The angle whose sine gives the acceleration a of an oscillation with amplitude ŷ and ω; nan
// where no angle has that sine.
double winkel_der_beschleunigung(double a, double y_dach, double w) {
    return arcsin(-a / (y_dach * (w * w)));
}
}  // namespace

void berechne_p_115_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_115_1"}, {amplitude, kreisfrequenz, zeit, phasenwinkel},
                              beschleunigung, parameter_in_grad, [](const Eingaben& e) -> Ergebnis {
                                  const double t = e[3];
                                  const double y_dach = e[1];
                                  const double w = e[2];
                                  const double phi0 = e[4];
                                  return w * w * -y_dach * std::sin(phase(w, t, phi0));
                              });
}
void berechne_p_115_1_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {2, "p_115_1_1"}, {beschleunigung, kreisfrequenz, zeit, phasenwinkel},
                              amplitude, parameter_in_grad, [](const Eingaben& e) -> Ergebnis {
                                  const double a = e[1];
                                  const double w = e[2];
                                  const double t = e[3];
                                  const double phi0 = e[4];
                                  return -(a / (w * w * std::sin(phase(w, t, phi0))));
                              });
}
void berechne_p_115_1_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {2, "p_115_1_2"}, {kreisfrequenz, phasenwinkel, beschleunigung, amplitude},
                              zeit, parameter_in_grad, [](const Eingaben& e) -> Ergebnis {
                                  const double w = e[1];
                                  const double phi0 = e[2];
                                  const double a = e[3];
                                  const double y_dach = e[4];
                                  return (winkel_der_beschleunigung(a, y_dach, w) - bogen(phi0)) / w;
                              });
}
void berechne_p_115_1_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {2, "p_115_1_3"}, {kreisfrequenz, zeit, beschleunigung, amplitude},
                              phasenwinkel, ergebnis_in_grad, [](const Eingaben& e) -> Ergebnis {
                                  const double w = e[1];
                                  const double t = e[2];
                                  const double a = e[3];
                                  const double y_dach = e[4];
                                  return grad(winkel_der_beschleunigung(a, y_dach, w) - w * t);
                              });
}

void formel_p_115(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach a", berechne_p_115_1},
                            {"nach y", berechne_p_115_1_1},
                            {"nach t", berechne_p_115_1_2},
                            griechisch("nach ", "jo", berechne_p_115_1_3)}});
}
NUMAREL_GRUPPE(formel_p_115);

// --- Periodendauer (elektromagn.): T = 2 · π · √(L · C) ----------------------------------------------------------
// L and C are solved alike: the period over (2π times the root of the other), squared. The
// inductance is in henry.

namespace {

Ergebnis aus_periodendauer(const Eingaben& e) {
    const double andere = e[3];
    const double t = e[1];
    const double q = t / (std::sqrt(andere) * (PI * 2));
    return q * q;
}
}  // namespace

void berechne_p_175_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_175_1"}, {kreiszahl, induktivitaet, kapazitaet}, periodendauer,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l = e[2];
                      const double c = e[3];
                      return std::sqrt(l * c) * (PI * 2);
                  });
}
void berechne_p_175_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_175_2"}, {periodendauer, kreiszahl, kapazitaet}, induktivitaet,
                  aus_periodendauer);
}
void berechne_p_175_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_175_3"}, {periodendauer, kreiszahl, induktivitaet}, kapazitaet,
                  aus_periodendauer);
}

void formel_p_175(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach T", berechne_p_175_1}, {"nach L", berechne_p_175_2}, {"nach C", berechne_p_175_3}}});
}
NUMAREL_GRUPPE(formel_p_175);
