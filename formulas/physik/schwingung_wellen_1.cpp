// Schwingung und Wellen, first half: the linear and the rotary force law, the oscillation energy
// (by directional constant and by angular frequency), the periods of the thread pendulum, the
// spring oscillator, the torsion pendulum and the physical pendulum, and the energy density of a
// wave.
#include "formulas/physik/schwingung_wellen_groessen.h"

using groessen::drehmoment, groessen::fallbeschleunigung, groessen::kraft, groessen::kreiszahl,
    groessen::laenge, groessen::masse, groessen::traegheitsmoment;
using schwingung::amplitude, schwingung::auslenkung, schwingung::dichte_des_mediums,
    schwingung::kreisfrequenz, schwingung::periodendauer;

namespace {

constexpr Groesse richtgroesse{"D - Richtgröße (Federkonstante)", NEWTON_JE_METER};
// The directional constant of a rotary oscillation: M = −D · σ with σ in radians, so D is a
// moment per radian and its unit is Nm, not the N/m of a spring.
constexpr Groesse richtgroesse_dreh{"D - Richtgröße (Federkonstante)", NEWTONMETER};
constexpr Groesse winkel{" - Winkel", BOGENMASS, "s"};
constexpr Groesse energie{"E - Energie", JOULE};
constexpr Groesse abstand{"a - Abstand Drehachse - Schwerpunkt", METER};
constexpr Groesse energiedichte{"w - Energiedichte"};

// --- The force laws: row 1 is negated before it meets row 2 -----------------------------------------
// The restoring force points against the deflection, so with both given quantities positive the
// result is negative; no sign of an input is refused.
Ergebnis gegen_produkt(const Eingaben& e) {  // (−r1) · r2
    const double a = e[1];
    const double b = e[2];
    return -a * b;
}
Ergebnis gegen_quotient(const Eingaben& e) {  // (−r1) / r2
    const double a = e[1];
    const double b = e[2];
    return -a / b;
}

// --- The periods: T = 2π · √(träge / rückstellend) and its two solved forms -------------------------
// The square root is taken of the quotient alone, then multiplied by 2π.
double periode(double traege, double rueckstellend) {
    return std::sqrt(traege / rueckstellend) * (PI * 2);
}
double traege_aus_periode(double t, double rueckstellend) {
    return t * t / ((PI * 2) * (PI * 2)) * rueckstellend;
}
double rueckstellend_aus_periode(double t, double traege) {
    return (PI * 2) * (PI * 2) / (t * t) * traege;
}

// The spring oscillator and the torsion pendulum share their rows: option 1 reads rows 2 and 3,
// option 2 reads T in row 2 and the restoring quantity in row 1, option 3 T in row 3 and the
// inert quantity in row 1.
Ergebnis periode_zeilen_2_3(const Eingaben& e) {
    const double traege = e[2];
    const double rueckstellend = e[3];
    return periode(traege, rueckstellend);
}
Ergebnis traege_zeilen_2_1(const Eingaben& e) {
    const double t = e[2];
    const double rueckstellend = e[1];
    return traege_aus_periode(t, rueckstellend);
}
Ergebnis rueckstellend_zeilen_3_1(const Eingaben& e) {
    const double t = e[3];
    const double traege = e[1];
    return rueckstellend_aus_periode(t, traege);
}

// --- The energy of an oscillation, ½ · k · a²  (·ω² where the angular frequency enters) ---------------
// Energy by angular frequency and energy density of a wave are the same relation on the same rows
// (mass or density of the medium, ω, amplitude).
Ergebnis energie_aus_zeilen(const Eingaben& e) {  // ((ω·ω)·(m·0.5))·(ý·ý)
    const double m = e[1];
    const double w = e[2];
    const double y = e[3];
    return halb_mal_quadrat(m, w) * (y * y);
}
Ergebnis traege_aus_energie(const Eingaben& e) {  // (E·2)/((ω·ω)·(ý·ý))
    const double en = e[1];
    const double w = e[2];
    const double y = e[3];
    return doppelt_durch(en, (w * w) * (y * y));
}
Ergebnis kreisfrequenz_aus_energie(const Eingaben& e) {  // √((E·2)/((ý·ý)·m))
    const double en = e[1];
    const double m = e[2];
    const double y = e[3];
    return wurzel_doppelt_durch(en, (y * y) * m);
}
Ergebnis amplitude_aus_energie(const Eingaben& e) {  // √((E·2)/((ω·ω)·m))
    const double en = e[1];
    const double m = e[2];
    const double w = e[3];
    return wurzel_doppelt_durch(en, (w * w) * m);
}

}  // namespace

// --- Kraftgesetz (Auslenkung): F = −D · y ---------------------------------------------------------------

void berechne_p_79_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_79_1"}, {richtgroesse, auslenkung}, kraft, gegen_produkt);
}
void berechne_p_79_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_79_2"}, {kraft, auslenkung}, richtgroesse, gegen_quotient);
}
void berechne_p_79_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_79_3"}, {kraft, richtgroesse}, auslenkung, gegen_quotient);
}

void formel_p_79(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach F", berechne_p_79_1}, {"nach D", berechne_p_79_2}, {"nach y", berechne_p_79_3}}});
}
NUMAREL_GRUPPE(formel_p_79);

// --- Kraftgesetz (Winkel): M = −D · σ, σ in radians as typed ----------------------------------------------

void berechne_p_80_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_80_1"}, {richtgroesse_dreh, winkel}, drehmoment, gegen_produkt);
}
void berechne_p_80_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_80_2"}, {drehmoment, winkel}, richtgroesse_dreh, gegen_quotient);
}
void berechne_p_80_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_80_3"}, {drehmoment, richtgroesse_dreh}, winkel, gegen_quotient);
}

void formel_p_80(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach M", berechne_p_80_1},
                            {"nach D", berechne_p_80_2},
                            griechisch("nach ", "s", berechne_p_80_3)}});
}
NUMAREL_GRUPPE(formel_p_80);

// --- Energie (Richtgröße): E = ½ · D · ý² --------------------------------------------------------------

void berechne_p_81_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_81_1"}, {richtgroesse, amplitude}, energie, [](const Eingaben& e) -> Ergebnis {
        const double d = e[1];
        const double y = e[2];
        return halb_mal(d, y * y);
    });
}
void berechne_p_81_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_81_2"}, {energie, amplitude}, richtgroesse, aus_zeilen<doppelt_durch_quadrat>);
}
void berechne_p_81_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_81_3"}, {energie, richtgroesse}, amplitude, aus_zeilen<wurzel_doppelt_durch>);
}

void formel_p_81(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach E", berechne_p_81_1}, {"nach D", berechne_p_81_2}, {"nach ý", berechne_p_81_3}}});
}
NUMAREL_GRUPPE(formel_p_81);

// --- Energie (Kreisfrequenz): E = ½ · m · ω² · ý² ----------------------------------------------------------

void berechne_p_82_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_82_1"}, {masse, kreisfrequenz, amplitude}, energie, energie_aus_zeilen);
}
void berechne_p_82_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_82_2"}, {energie, kreisfrequenz, amplitude}, masse, traege_aus_energie);
}
void berechne_p_82_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_82_3"}, {energie, masse, amplitude}, kreisfrequenz, kreisfrequenz_aus_energie);
}
void berechne_p_82_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_82_4"}, {energie, masse, kreisfrequenz}, amplitude, amplitude_aus_energie);
}

void formel_p_82(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach E", berechne_p_82_1},
                            {"nach m", berechne_p_82_2},
                            griechisch("nach ", "w", berechne_p_82_3),
                            {"nach ý", berechne_p_82_4}}});
}
NUMAREL_GRUPPE(formel_p_82);

// --- Periodendauer (Fadenpendel): T = 2π · √(l / g) ---------------------------------------------------------
// l (or T) is the only input; π and g move with the option.

void berechne_p_83_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_83_1"}, {kreiszahl, laenge, fallbeschleunigung}, periodendauer,
                  {{1, PI_TEXT}, {3, FALLBESCHLEUNIGUNG}}, [](const Eingaben& e) -> Ergebnis {
                      const double l = e[2];
                      return periode(l, FALLBESCHLEUNIGUNG);
                  });
}
void berechne_p_83_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_83_2"}, {fallbeschleunigung, periodendauer, kreiszahl}, laenge,
                  {{3, PI_TEXT}, {1, FALLBESCHLEUNIGUNG}}, [](const Eingaben& e) -> Ergebnis {
                      const double t = e[2];
                      return traege_aus_periode(t, FALLBESCHLEUNIGUNG);
                  });
}

void formel_p_83(Formelbereich& f) {
    waehle(f, {.zeilen = 3, .optionen = {{"nach T", berechne_p_83_1}, {"nach l", berechne_p_83_2}}});
}
NUMAREL_GRUPPE(formel_p_83);

// --- Periodendauer (Federschwinger): T = 2π · √(m / D) ------------------------------------------------------

void berechne_p_84_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_84_1"}, {kreiszahl, masse, richtgroesse}, periodendauer, periode_zeilen_2_3);
}
void berechne_p_84_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_84_2"}, {richtgroesse, periodendauer, kreiszahl}, masse, traege_zeilen_2_1);
}
void berechne_p_84_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_84_3"}, {masse, kreiszahl, periodendauer}, richtgroesse,
                  rueckstellend_zeilen_3_1);
}

void formel_p_84(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach T", berechne_p_84_1}, {"nach m", berechne_p_84_2}, {"nach D", berechne_p_84_3}}});
}
NUMAREL_GRUPPE(formel_p_84);

// --- Periodendauer (Torsionspendel): T = 2π · √(J / D) ------------------------------------------------------
// D is a moment per radian here, as in the rotary force law.

void berechne_p_85_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_85_1"}, {kreiszahl, traegheitsmoment, richtgroesse_dreh}, periodendauer,
                  periode_zeilen_2_3);
}
void berechne_p_85_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_85_2"}, {richtgroesse_dreh, periodendauer, kreiszahl}, traegheitsmoment,
                  traege_zeilen_2_1);
}
void berechne_p_85_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_85_3"}, {traegheitsmoment, kreiszahl, periodendauer}, richtgroesse_dreh,
                  rueckstellend_zeilen_3_1);
}

void formel_p_85(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach T", berechne_p_85_1}, {"nach J", berechne_p_85_2}, {"nach D", berechne_p_85_3}}});
}
NUMAREL_GRUPPE(formel_p_85);

// --- Periodendauer (phys. Pendel): T = 2π · √(J / (m · g · a)) -------------------------------------------

void berechne_p_86_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_86_1"}, {kreiszahl, traegheitsmoment, masse, fallbeschleunigung, abstand},
                  periodendauer, {{1, PI_TEXT}, {4, FALLBESCHLEUNIGUNG}}, [](const Eingaben& e) -> Ergebnis {
                      const double j = e[2];
                      const double m = e[3];
                      const double a = e[5];
                      return periode(j, (m * FALLBESCHLEUNIGUNG) * a);
                  });
}
void berechne_p_86_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_86_2"}, {masse, fallbeschleunigung, abstand, periodendauer, kreiszahl},
                  traegheitsmoment, {{5, PI_TEXT}, {2, FALLBESCHLEUNIGUNG}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double t = e[4];
                      const double m = e[1];
                      const double a = e[3];
                      return traege_aus_periode(t, (m * FALLBESCHLEUNIGUNG) * a);
                  });
}

namespace {
// Options 3 and 4 of the physical pendulum: m and a enter the relation alike, so both solve
// (2π)² / T² · J / (g · row 3) from rows 5 (T), 1 (J) and 3.
Ergebnis pendel_masse_oder_abstand(const Eingaben& e) {
    const double t = e[5];
    const double j = e[1];
    const double x = e[3];
    return rueckstellend_aus_periode(t, j / (FALLBESCHLEUNIGUNG * x));
}
}  // namespace

void berechne_p_86_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_86_3"}, {traegheitsmoment, fallbeschleunigung, abstand, kreiszahl, periodendauer},
                  masse, {{4, PI_TEXT}, {2, FALLBESCHLEUNIGUNG}}, pendel_masse_oder_abstand);
}
void berechne_p_86_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_86_4"}, {traegheitsmoment, fallbeschleunigung, masse, kreiszahl, periodendauer},
                  abstand, {{4, PI_TEXT}, {2, FALLBESCHLEUNIGUNG}}, pendel_masse_oder_abstand);
}

void formel_p_86(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"nach T", berechne_p_86_1},
                            {"nach J", berechne_p_86_2},
                            {"nach m", berechne_p_86_3},
                            {"nach a", berechne_p_86_4}}});
}
NUMAREL_GRUPPE(formel_p_86);

// --- Energiedichte: w = ½ · ρ · ω² · ý² ---------------------------------------------------------------------
// The plain "w" is the energy density; the ω of the angular frequency is the same letter drawn
// through the Greek overlay. The energy density carries no unit in its label.

void berechne_p_87_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_87_1"}, {dichte_des_mediums, kreisfrequenz, amplitude}, energiedichte,
                  energie_aus_zeilen);
}
void berechne_p_87_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_87_2"}, {energiedichte, kreisfrequenz, amplitude}, dichte_des_mediums,
                  traege_aus_energie);
}
void berechne_p_87_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_87_3"}, {energiedichte, dichte_des_mediums, amplitude}, kreisfrequenz,
                  kreisfrequenz_aus_energie);
}
void berechne_p_87_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_87_4"}, {energiedichte, dichte_des_mediums, kreisfrequenz}, amplitude,
                  amplitude_aus_energie);
}

void formel_p_87(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach w", berechne_p_87_1},
                            griechisch("nach ", "r", berechne_p_87_2),
                            griechisch("nach ", "w", berechne_p_87_3),
                            {"nach ý", berechne_p_87_4}}});
}
NUMAREL_GRUPPE(formel_p_87);
