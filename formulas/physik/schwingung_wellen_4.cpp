// Physik, Schwingung und Wellen: the acoustic Doppler effect for a moving source and a moving
// receiver (towards and away), the Doppler effect for light, the natural frequency of an undamped
// and of a damped LC circuit, the decay coefficient of a circuit, and the propagation speed of
// electromagnetic waves in a medium.
//
// The light groups show the condition v < c as a hint only; a
// speed above c gives nan, and no acoustic group checks that a speed stays below c.
#include "formulas/physik/schwingung_wellen_groessen.h"

using groessen::dielektrizitaetszahl, groessen::elektrische_feldkonstante,
    groessen::magnetische_feldkonstante, groessen::kapazitaet, groessen::kreiszahl,
    groessen::permeabilitaetszahl;
using schwingung::ausbreitungsgeschwindigkeit, schwingung::induktivitaet;

namespace {

constexpr Groesse frequenz_sender{"fS - vom Sender abgestrahlte Frequenz", HERTZ};
constexpr Groesse frequenz_empfaenger{"fE - vom Empfänger gemessene Frequenz", HERTZ};
constexpr Groesse widerstand{"R - ohmscher Widerstand", OHM};
constexpr Groesse eigenfrequenz{"f - Eigenfrequenz", HERTZ};

}  // namespace

// --- Doppler effect for sound ----------------------------------------------------------------------------------
// Every acoustic group scales a frequency by k = 1 ± V / c, with the moving party's speed V in row 2
// and c in row 3. A moving source divides by k (hin: minus, weg: plus), a moving receiver multiplies
// by it (hin: plus, weg: minus). Solved for the speed or for c, the ratio of the two frequencies
// r = row a / row b takes the place of V / c.

namespace {
constexpr Groesse geschwindigkeit_sender{"VS - Geschwindigkeit des Senders ", METER_JE_SEKUNDE};
constexpr Groesse geschwindigkeit_empfaenger{"VE - Geschwindigkeit des Empfängers ", METER_JE_SEKUNDE};

// k = 1 + s · V / c; s is +1 or -1.
template <int s>
double doppler_faktor(double v, double c) {
    const double q = v / c;
    return s > 0 ? 1 + q : 1 - q;
}

// Row 1 divided by k.
template <int s>
Ergebnis durch_faktor(const Eingaben& e) {
    const double f = e[1];
    const double v = e[2];
    const double c = e[3];
    return f / doppler_faktor<s>(v, c);
}

// k times row 1.
template <int s>
Ergebnis mal_faktor(const Eingaben& e) {
    const double f = e[1];
    const double v = e[2];
    const double c = e[3];
    return doppler_faktor<s>(v, c) * f;
}

// 1 - r (s = +1) or r - 1 (s = -1) for the ratio r of two frequencies.
template <int s>
double verhaeltnis_rest(double zaehler, double nenner) {
    const double r = zaehler / nenner;
    return s > 0 ? 1 - r : r - 1;
}

// The speed of the moving party: the rest of the frequency ratio (rows 1 and 2) times c (row 3).
template <int s>
Ergebnis geschwindigkeit_aus_verhaeltnis(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    return verhaeltnis_rest<s>(a, b) * c;
}

// c: the speed (row 1) over the rest of the frequency ratio (rows 2 and 3).
template <int s>
Ergebnis ausbreitung_aus_verhaeltnis(const Eingaben& e) {
    const double v = e[1];
    const double a = e[2];
    const double b = e[3];
    return v / verhaeltnis_rest<s>(a, b);
}

// One acoustic group: rows and formulas of its four options.
struct Doppler {
    const char* schluessel[4];
    Groesse bewegt;  // the speed of the moving party
    // Options 1 and 2 (fE, fS): row 1 is fS or fE, then V and c.
    Ergebnis (*nach_fe)(const Eingaben&);
    Ergebnis (*nach_fs)(const Eingaben&);
    // Option 3 (speed): rows as the group orders them, c last.
    Groesse zeilen_geschwindigkeit[2];
    Ergebnis (*nach_v)(const Eingaben&);
    // Option 4 (c): V, then the two frequencies.
    Groesse zeilen_ausbreitung[2];
    Ergebnis (*nach_c)(const Eingaben&);
};

void doppler_nach_fe(Formelbereich& f, const Doppler& d) {
    rechne_zeilen(f, {1, d.schluessel[0]}, {frequenz_sender, d.bewegt, ausbreitungsgeschwindigkeit},
                  frequenz_empfaenger, d.nach_fe);
}
void doppler_nach_fs(Formelbereich& f, const Doppler& d) {
    rechne_zeilen(f, {1, d.schluessel[1]}, {frequenz_empfaenger, d.bewegt, ausbreitungsgeschwindigkeit},
                  frequenz_sender, d.nach_fs);
}
void doppler_nach_v(Formelbereich& f, const Doppler& d) {
    rechne_zeilen(f, {2, d.schluessel[2]},
                  {d.zeilen_geschwindigkeit[0], d.zeilen_geschwindigkeit[1], ausbreitungsgeschwindigkeit},
                  d.bewegt, d.nach_v);
}
void doppler_nach_c(Formelbereich& f, const Doppler& d) {
    rechne_zeilen(f, {2, d.schluessel[3]}, {d.bewegt, d.zeilen_ausbreitung[0], d.zeilen_ausbreitung[1]},
                  ausbreitungsgeschwindigkeit, d.nach_c);
}

// A source moving towards the receiver: fE = fS / (1 - VS / c).
constexpr Doppler sender_hin{{"p_102_1", "p_102_2", "p_102_1_1", "p_102_1_2"},
                             geschwindigkeit_sender,
                             durch_faktor<-1>,
                             mal_faktor<-1>,
                             {frequenz_sender, frequenz_empfaenger},
                             geschwindigkeit_aus_verhaeltnis<1>,
                             {frequenz_sender, frequenz_empfaenger},
                             ausbreitung_aus_verhaeltnis<1>};
// A source moving away: fE = fS / (1 + VS / c).
constexpr Doppler sender_weg{{"p_103_1", "p_103_2", "p_103_1_1", "p_103_1_2"},
                             geschwindigkeit_sender,
                             durch_faktor<1>,
                             mal_faktor<1>,
                             {frequenz_sender, frequenz_empfaenger},
                             geschwindigkeit_aus_verhaeltnis<-1>,
                             {frequenz_sender, frequenz_empfaenger},
                             ausbreitung_aus_verhaeltnis<-1>};
// A receiver moving towards the source: fE = (1 + VE / c) · fS.
constexpr Doppler empfaenger_hin{{"p_104_1", "p_104_2", "p_104_1_1", "p_104_1_2"},
                                 geschwindigkeit_empfaenger,
                                 mal_faktor<1>,
                                 durch_faktor<1>,
                                 {frequenz_empfaenger, frequenz_sender},
                                 geschwindigkeit_aus_verhaeltnis<-1>,
                                 {frequenz_empfaenger, frequenz_sender},
                                 ausbreitung_aus_verhaeltnis<-1>};
// A receiver moving away: fE = (1 - VE / c) · fS.
constexpr Doppler empfaenger_weg{{"p_105_1", "p_105_2", "p_105_1_1", "p_105_1_2"},
                                 geschwindigkeit_empfaenger,
                                 mal_faktor<-1>,
                                 durch_faktor<-1>,
                                 {frequenz_empfaenger, frequenz_sender},
                                 geschwindigkeit_aus_verhaeltnis<1>,
                                 {frequenz_empfaenger, frequenz_sender},
                                 ausbreitung_aus_verhaeltnis<1>};
}  // namespace

void berechne_p_102_1(Formelbereich& f) {
    doppler_nach_fe(f, sender_hin);
}
void berechne_p_102_2(Formelbereich& f) {
    doppler_nach_fs(f, sender_hin);
}
void berechne_p_102_1_1(Formelbereich& f) {
    doppler_nach_v(f, sender_hin);
}
void berechne_p_102_1_2(Formelbereich& f) {
    doppler_nach_c(f, sender_hin);
}

void formel_p_102(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach fE", berechne_p_102_1},
                            {"nach fS", berechne_p_102_2},
                            {"nach VS", berechne_p_102_1_1},
                            {"nach c", berechne_p_102_1_2}}});
}
NUMAREL_GRUPPE(formel_p_102);

void berechne_p_103_1(Formelbereich& f) {
    doppler_nach_fe(f, sender_weg);
}
void berechne_p_103_2(Formelbereich& f) {
    doppler_nach_fs(f, sender_weg);
}
void berechne_p_103_1_1(Formelbereich& f) {
    doppler_nach_v(f, sender_weg);
}
void berechne_p_103_1_2(Formelbereich& f) {
    doppler_nach_c(f, sender_weg);
}

void formel_p_103(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach fE", berechne_p_103_1},
                            {"nach fS", berechne_p_103_2},
                            {"nach VS", berechne_p_103_1_1},
                            {"nach c", berechne_p_103_1_2}}});
}
NUMAREL_GRUPPE(formel_p_103);

void berechne_p_104_1(Formelbereich& f) {
    doppler_nach_fe(f, empfaenger_hin);
}
void berechne_p_104_2(Formelbereich& f) {
    doppler_nach_fs(f, empfaenger_hin);
}
void berechne_p_104_1_1(Formelbereich& f) {
    doppler_nach_v(f, empfaenger_hin);
}
void berechne_p_104_1_2(Formelbereich& f) {
    doppler_nach_c(f, empfaenger_hin);
}

void formel_p_104(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach fE", berechne_p_104_1},
                            {"nach fS", berechne_p_104_2},
                            {"nach VE", berechne_p_104_1_1},
                            {"nach c", berechne_p_104_1_2}}});
}
NUMAREL_GRUPPE(formel_p_104);

void berechne_p_105_1(Formelbereich& f) {
    doppler_nach_fe(f, empfaenger_weg);
}
void berechne_p_105_2(Formelbereich& f) {
    doppler_nach_fs(f, empfaenger_weg);
}
void berechne_p_105_1_1(Formelbereich& f) {
    doppler_nach_v(f, empfaenger_weg);
}
void berechne_p_105_1_2(Formelbereich& f) {
    doppler_nach_c(f, empfaenger_weg);
}

void formel_p_105(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach fE", berechne_p_105_1},
                            {"nach fS", berechne_p_105_2},
                            {"nach VE", berechne_p_105_1_1},
                            {"nach c", berechne_p_105_1_2}}});
}
NUMAREL_GRUPPE(formel_p_105);

// --- Doppler effect for light ------------------------------------------------------------------------------------
// fE = √((1 + b) / (1 - b)) · fS with b = v / c when source and receiver approach; receding swaps
// numerator and denominator, and the solutions for v and c change sign. The condition v < c stands
// in row 4 as a hint and is never tested. The option for v has always shown no hint in the
// approaching group; the caption "nach V" has always had the capital letter.

namespace {
constexpr Groesse relativgeschwindigkeit{"v - Geschwindigkeit zw. Sender und Empfänger", METER_JE_SEKUNDE};
constexpr Hinweis bedingung_v_kleiner_c{4, "Bedingung: v < c"};

// √((1 + b) / (1 - b)) approaching (s = +1), √((1 - b) / (1 + b)) receding (s = -1).
template <int s>
double licht_faktor(double v, double c) {
    const double b = v / c;
    const double n = 1 + b;
    const double m = 1 - b;
    return std::sqrt(s > 0 ? n / m : m / n);
}

template <int s>
Ergebnis licht_nach_fe(const Eingaben& e) {
    const double fs = e[1];
    const double v = e[2];
    const double c = e[3];
    return licht_faktor<s>(v, c) * fs;
}

template <int s>
Ergebnis licht_nach_fs(const Eingaben& e) {
    const double fe = e[1];
    const double v = e[2];
    const double c = e[3];
    return fe / licht_faktor<s>(v, c);
}

// v from c (row 1), fE (row 2) and fS (row 3).
template <int s>
Ergebnis licht_nach_v(const Eingaben& e) {
    const double c = e[1];
    const double fe = e[2];
    const double fs = e[3];
    const double v = ((fe * fe - fs * fs) * c) / (fs * fs + fe * fe);
    return s > 0 ? v : -v;
}

// c from v (row 1), fE (row 2) and fS (row 3).
template <int s>
Ergebnis licht_nach_c(const Eingaben& e) {
    const double v = e[1];
    const double fe = e[2];
    const double fs = e[3];
    const double c = ((fe * fe + fs * fs) * v) / (fe * fe - fs * fs);
    return s > 0 ? c : -c;
}

void licht_mit_hinweis(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                       const Groesse& ergebnis, Formel formel) {
    rechne_zeilen_mit_hinweis(f, bild, zeilen, ergebnis, bedingung_v_kleiner_c, formel);
}

// The four options of a light group; only the approaching group's option for v goes without hint.
template <int s>
void licht_nach_fe_zeigen(Formelbereich& f, const char* schluessel) {
    licht_mit_hinweis(f, {1, schluessel},
                      {frequenz_sender, relativgeschwindigkeit, ausbreitungsgeschwindigkeit},
                      frequenz_empfaenger, licht_nach_fe<s>);
}
template <int s>
void licht_nach_fs_zeigen(Formelbereich& f, const char* schluessel) {
    licht_mit_hinweis(f, {1, schluessel},
                      {frequenz_empfaenger, relativgeschwindigkeit, ausbreitungsgeschwindigkeit},
                      frequenz_sender, licht_nach_fs<s>);
}
template <int s>
void licht_nach_c_zeigen(Formelbereich& f, const char* schluessel) {
    licht_mit_hinweis(f, {2, schluessel}, {relativgeschwindigkeit, frequenz_empfaenger, frequenz_sender},
                      ausbreitungsgeschwindigkeit, licht_nach_c<s>);
}
constexpr std::initializer_list<Groesse> zeilen_licht_nach_v = {ausbreitungsgeschwindigkeit,
                                                                frequenz_empfaenger, frequenz_sender};
}  // namespace

void berechne_p_106_1(Formelbereich& f) {
    licht_nach_fe_zeigen<1>(f, "p_106_1");
}
void berechne_p_106_2(Formelbereich& f) {
    licht_nach_fs_zeigen<1>(f, "p_106_2");
}
void berechne_p_106_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_106_1_1"}, zeilen_licht_nach_v, relativgeschwindigkeit, licht_nach_v<1>);
}
void berechne_p_106_1_2(Formelbereich& f) {
    licht_nach_c_zeigen<1>(f, "p_106_1_2");
}

void formel_p_106(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach fE", berechne_p_106_1},
                            {"nach fS", berechne_p_106_2},
                            {"nach V", berechne_p_106_1_1},
                            {"nach c", berechne_p_106_1_2}}});
}
NUMAREL_GRUPPE(formel_p_106);

void berechne_p_107_1(Formelbereich& f) {
    licht_nach_fe_zeigen<-1>(f, "p_107_1");
}
void berechne_p_107_2(Formelbereich& f) {
    licht_nach_fs_zeigen<-1>(f, "p_107_2");
}
void berechne_p_107_1_1(Formelbereich& f) {
    licht_mit_hinweis(f, {2, "p_107_1_1"}, zeilen_licht_nach_v, relativgeschwindigkeit, licht_nach_v<-1>);
}
void berechne_p_107_1_2(Formelbereich& f) {
    licht_nach_c_zeigen<-1>(f, "p_107_1_2");
}

void formel_p_107(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach fE", berechne_p_107_1},
                            {"nach fS", berechne_p_107_2},
                            {"nach V", berechne_p_107_1_1},
                            {"nach c", berechne_p_107_1_2}}});
}
NUMAREL_GRUPPE(formel_p_107);

// --- Frequenz (Schwingkreis ungedämpft): f = 1 / (2 · π · √(L · C)) ----------------------------------------------
// π stands in a read-only row for the reader; the formulas compute with the double. L and C are
// solved alike, as (1 / (2 · π · f))² over the other.

namespace {
Ergebnis aus_eigenfrequenz(const Eingaben& e) {
    const double andere = e[1];
    const double fr = e[3];
    const double b = 1 / (PI * 2 * fr);
    return b * b * (1 / andere);
}
}  // namespace

void berechne_p_176_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_176_1"}, {kreiszahl, induktivitaet, kapazitaet}, eigenfrequenz,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l = e[2];
                      const double c = e[3];
                      return 1 / (std::sqrt(c * l) * (PI * 2));
                  });
}
void berechne_p_176_1_1(Formelbereich& f) {
    rechne_mit_pi(f, {2, "p_176_1_1"}, {kapazitaet, kreiszahl, eigenfrequenz}, induktivitaet,
                  aus_eigenfrequenz);
}
void berechne_p_176_1_2(Formelbereich& f) {
    rechne_mit_pi(f, {2, "p_176_1_2"}, {induktivitaet, kreiszahl, eigenfrequenz}, kapazitaet,
                  aus_eigenfrequenz);
}

void formel_p_176(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach f", berechne_p_176_1},
                            {"nach L", berechne_p_176_1_1},
                            {"nach C", berechne_p_176_1_2}}});
}
NUMAREL_GRUPPE(formel_p_176);

// --- Frequenz (Schwingkreis gedämpft): f = 1 / (2 · π) · √(1 / (L · C) - R² / (4 · L²)) -------------------------
// Solved for L the relation is quadratic, and solved for R it has a root: both have two solutions,
// which the sign row selects. The minus solution for R is a negative resistance; it has always been
// offered. No radicand is tested: an overdamped circuit gives nan.

void berechne_p_177_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_177_1"}, {kreiszahl, induktivitaet, kapazitaet, widerstand}, eigenfrequenz,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l = e[2];
                      const double c = e[3];
                      const double r = e[4];
                      const double daempfung = (r * r) / ((l * l) * 4);
                      return std::sqrt(1 / (l * c) - daempfung) * (1 / (PI * 2));
                  });
}
void berechne_p_177_1_1(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "p_177_1_1"}, {kapazitaet, eigenfrequenz, kreiszahl, widerstand}, induktivitaet,
        [](const Eingaben& e) -> Ergebnis {
            const double c = e[1];
            const double fr = e[2];
            const double r = e[4];
            const double k = ((fr * (c * 2)) * PI) * r;
            const double wurzel = std::sqrt(1 - k * k);
            const double nenner = ((c * 8) * (fr * fr)) * (PI * PI);
            return e.plus() ? (wurzel + 1) / nenner : (1 - wurzel) / nenner;
        },
        Vorzeichen::zeigen);
}
void berechne_p_177_1_2(Formelbereich& f) {
    rechne_mit_pi(f, {2, "p_177_1_2"}, {induktivitaet, eigenfrequenz, kreiszahl, widerstand}, kapazitaet,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l = e[1];
                      const double fr = e[2];
                      const double r = e[4];
                      const double a = ((fr * 4) * l) * PI;
                      return (l * 4) / (a * a + r * r);
                  });
}
void berechne_p_177_1_3(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "p_177_1_3"}, {induktivitaet, kapazitaet, kreiszahl, eigenfrequenz}, widerstand,
        [](const Eingaben& e) -> Ergebnis {
            const double l = e[1];
            const double c = e[2];
            const double fr = e[4];
            const double b = ((fr * 2) * l) * PI;
            const double r = std::sqrt(l / c - b * b) * 2;
            return e.plus() ? r : -r;
        },
        Vorzeichen::zeigen);
}

void formel_p_177(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach f", berechne_p_177_1},
                            {"nach L", berechne_p_177_1_1},
                            {"nach C", berechne_p_177_1_2},
                            {"nach R", berechne_p_177_1_3}}});
}
NUMAREL_GRUPPE(formel_p_177);

// --- Abklingkoeffizient (elektromagn.): δ = R / (2 · L) ----------------------------------------------------------

namespace {
constexpr Groesse abklingkoeffizient{" - Abklingkoeffizient", JE_SEKUNDE, "d"};

// Row 1 over twice row 2: δ from R and L, and L from R and δ.
Ergebnis durch_doppeltes(const Eingaben& e) {
    const double b = e[2];
    const double a = e[1];
    return a / (b * 2);
}
}  // namespace

void berechne_p_178_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_178_1"}, {widerstand, induktivitaet}, abklingkoeffizient, durch_doppeltes);
}
void berechne_p_178_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_178_2"}, {abklingkoeffizient, induktivitaet}, widerstand,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l = e[2];
                      const double d = e[1];
                      return (d * 2) * l;
                  });
}
void berechne_p_178_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_178_3"}, {widerstand, abklingkoeffizient}, induktivitaet, durch_doppeltes);
}

void formel_p_178(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "d", berechne_p_178_1),
                            {"nach R", berechne_p_178_2},
                            {"nach L", berechne_p_178_3}}});
}
NUMAREL_GRUPPE(formel_p_178);

// --- Ausbreitungsgeschwindigkeit (elektromagnetisch): c = 1 / √(εr · ε0 · μr · μ0) --------------------------------
// ε0 and μ0 stand in read-only rows; the formulas compute with the stored doubles, so εr = μr = 1
// gives a c a few m/s above the defined speed of light. The captions for εr and μr have always
// drawn a τ after the Greek letter.

namespace {

// εr or μr: 1 over c² times ε0, the other relative number (row 2 or 3) and μ0.
Ergebnis relative_zahl(double c, double andere) {
    return 1 / ((((c * c) * ELEKTRISCHE_FELDKONSTANTE) * andere) * MAGNETISCHE_FELDKONSTANTE);
}
}  // namespace

void berechne_p_179_1(Formelbereich& f) {
    rechne_zeilen(
        f, {1, "p_179_1"},
        {dielektrizitaetszahl, elektrische_feldkonstante, permeabilitaetszahl, magnetische_feldkonstante},
        ausbreitungsgeschwindigkeit, {{2, ELEKTRISCHE_FELDKONSTANTE}, {4, MAGNETISCHE_FELDKONSTANTE_TEXT}},
        [](const Eingaben& e) -> Ergebnis {
            const double er = e[1];
            const double mr = e[3];
            const double p = ((er * ELEKTRISCHE_FELDKONSTANTE) * mr) * MAGNETISCHE_FELDKONSTANTE;
            return std::sqrt(1 / p);
        });
}
void berechne_p_179_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_179_1_1"},
                  {ausbreitungsgeschwindigkeit, elektrische_feldkonstante, permeabilitaetszahl,
                   magnetische_feldkonstante},
                  dielektrizitaetszahl, {{2, ELEKTRISCHE_FELDKONSTANTE}, {4, MAGNETISCHE_FELDKONSTANTE_TEXT}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double c = e[1];
                      const double mr = e[3];
                      return relative_zahl(c, mr);
                  });
}
void berechne_p_179_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_179_1_2"},
                  {ausbreitungsgeschwindigkeit, dielektrizitaetszahl, elektrische_feldkonstante,
                   magnetische_feldkonstante},
                  permeabilitaetszahl, {{3, ELEKTRISCHE_FELDKONSTANTE}, {4, MAGNETISCHE_FELDKONSTANTE_TEXT}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double c = e[1];
                      const double er = e[2];
                      return relative_zahl(c, er);
                  });
}

void formel_p_179(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach c", berechne_p_179_1},
                            griechisch("nach ", "et", berechne_p_179_1_1),
                            griechisch("nach ", "mt", berechne_p_179_1_2)}});
}
NUMAREL_GRUPPE(formel_p_179);
