// Mechanik: rotation (uniform rotation, angular velocity from the period and from the rotational
// speed, uniformly accelerated rotation, angular acceleration, moment of inertia of a point mass, the
// fundamental law of rotation, rotational energy), Newton's fundamental law, and the relations of
// translation and rotation for distance and velocity.
//
// Every group has two rows.
//
// The angle σ is typed and shown in degrees, as its label says, while the laws that contain it
// (σ = ω · t, σ = ½ · α · t², s = σ · r) hold in radians: an angle typed is converted to radians
// before it enters a law, and an angle computed is converted back to degrees. Without that the
// groups would, for example, give a path of 180 m for a quarter turn on a radius of 2 m. Each of
// these options says so on row 3, as every converting group does, so that a reader of the law
// beside "° Grad" converts as the routine does.
#include "formula_core/gruppe.h"

using groessen::beschleunigung, groessen::drehmoment, groessen::drehzahl, groessen::geschwindigkeit,
    groessen::kraft, groessen::kreiszahl, groessen::masse, groessen::traegheitsmoment, groessen::umlaufzeit,
    groessen::weg, groessen::winkelgeschwindigkeit, groessen::zeit;

namespace {

// The spelling is the system's own text and stays as it is.
constexpr Groesse winkelbeschleunigung{" - Winkelbeschleunignung", JE_QUADRATSEKUNDE, "a"};
constexpr Groesse winkel{" - Winkel", GRAD, "s"};
constexpr Groesse radius{"r - Radius", METER};

}  // namespace

// --- Gleichförmige Rotation: σ = ω · t -----------------------------------------------------------------
// The input angle's letter carries a blank ("s "), the result's does not: the labels have always
// been drawn so.

namespace {
constexpr Groesse winkel_eingabe{" - Winkel", GRAD, "s "};

Ergebnis winkel_aus_produkt(const Eingaben& e) {
    const double w = e[1];
    const double t = e[2];
    return grad(w * t);
}

// ω = σ / t and t = σ / ω: the angle in row 1, in degrees.
Ergebnis winkel_durch(const Eingaben& e) {
    const double sigma = bogen(e[1]);
    const double nenner = e[2];
    return sigma / nenner;
}
}  // namespace

void berechne_p_38_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_38_1"}, {winkelgeschwindigkeit, zeit}, winkel,
                              {3, HINWEIS_BOGEN_IN_GRAD}, winkel_aus_produkt);
}
void berechne_p_38_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_38_2"}, {winkel_eingabe, zeit}, winkelgeschwindigkeit,
                              {3, HINWEIS_GRAD_IN_BOGEN}, winkel_durch);
}
void berechne_p_38_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_38_3"}, {winkel_eingabe, winkelgeschwindigkeit}, zeit,
                              {3, HINWEIS_GRAD_IN_BOGEN}, winkel_durch);
}

void formel_p_38(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_p_38_1),
                            griechisch("nach ", "w", berechne_p_38_2),
                            {"nach t", berechne_p_38_3}}});
}
NUMAREL_GRUPPE(formel_p_38);

// --- Winkelgeschwindigkeit: ω = 2 · π / T and ω = 2 · π · n ---------------------------------------------
// π stands in a read-only row, written on every run; the formula computes with PI, never with the
// shorter box text.

namespace {

// ω from T and T from ω alike: 2π over row 2.
Ergebnis zwei_pi_durch(const Eingaben& e) {
    const double nenner = e[2];
    return (PI * 2.0) / nenner;
}
Ergebnis zwei_pi_mal(const Eingaben& e) {
    const double n = e[2];
    return (PI * 2.0) * n;
}
Ergebnis durch_zwei_pi(const Eingaben& e) {
    const double w = e[1];
    return w / (PI * 2.0);
}
}  // namespace

void berechne_p_39_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_39_1"}, {kreiszahl, umlaufzeit}, winkelgeschwindigkeit, zwei_pi_durch);
}
void berechne_p_39_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_39_2"}, {kreiszahl, winkelgeschwindigkeit}, umlaufzeit, zwei_pi_durch);
}

void formel_p_39(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "w", berechne_p_39_1), {"nach T", berechne_p_39_2}}});
}
NUMAREL_GRUPPE(formel_p_39);

// The π row moves: row 1 when solving for ω, row 2 when solving for n.
void berechne_p_40_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_40_1"}, {kreiszahl, drehzahl}, winkelgeschwindigkeit, zwei_pi_mal);
}
void berechne_p_40_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_40_2"}, {winkelgeschwindigkeit, kreiszahl}, drehzahl, durch_zwei_pi);
}

void formel_p_40(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "w", berechne_p_40_1), {"nach n", berechne_p_40_2}}});
}
NUMAREL_GRUPPE(formel_p_40);

// --- Beschleunigung (Winkel): σ = ½ · α · t² --------------------------------------------------------------

namespace {
Ergebnis winkel_beschleunigt(const Eingaben& e) {
    const double alpha = e[1];
    const double t = e[2];
    return grad(halb_mal_quadrat(alpha, t));
}
Ergebnis beschleunigung_aus_winkel(const Eingaben& e) {
    const double sigma = bogen(e[1]);
    const double t = e[2];
    return doppelt_durch_quadrat(sigma, t);
}
Ergebnis zeit_aus_winkel(const Eingaben& e) {
    const double sigma = bogen(e[1]);
    const double alpha = e[2];
    return wurzel_doppelt_durch(sigma, alpha);
}
}  // namespace

void berechne_p_41_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_41_1"}, {winkelbeschleunigung, zeit}, winkel,
                              {3, HINWEIS_BOGEN_IN_GRAD}, winkel_beschleunigt);
}
void berechne_p_41_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_41_2"}, {winkel, zeit}, winkelbeschleunigung,
                              {3, HINWEIS_GRAD_IN_BOGEN}, beschleunigung_aus_winkel);
}
void berechne_p_41_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_41_3"}, {winkel, winkelbeschleunigung}, zeit,
                              {3, HINWEIS_GRAD_IN_BOGEN}, zeit_aus_winkel);
}

void formel_p_41(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_p_41_1),
                            griechisch("nach ", "a", berechne_p_41_2),
                            {"nach t", berechne_p_41_3}}});
}
NUMAREL_GRUPPE(formel_p_41);

// --- Beschleunigung (Winkelgeschwindigkeit): α = ω / t ------------------------------------------------

namespace {
constexpr Dreiergesetz beschleunigung_winkelgeschwindigkeit{winkelgeschwindigkeit, winkelbeschleunigung,
                                                            zeit};
}  // namespace

void berechne_p_42_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_42_1"}, beschleunigung_winkelgeschwindigkeit);
}
void berechne_p_42_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_42_2"}, beschleunigung_winkelgeschwindigkeit);
}
void berechne_p_42_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_42_3"}, beschleunigung_winkelgeschwindigkeit);
}

void formel_p_42(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "a", berechne_p_42_1),
                            griechisch("nach ", "w", berechne_p_42_2),
                            {"nach t", berechne_p_42_3}}});
}
NUMAREL_GRUPPE(formel_p_42);

// --- Trägheitsmoment eines Massepunkts: J = m · r² -------------------------------------------------------

namespace {
constexpr Groesse abstand{"r - Abstand zw. Massepunkt und Drehachse", METER};

Ergebnis traegheitsmoment_punkt(const Eingaben& e) {
    const double r = e[1];
    const double m = e[2];
    return (r * r) * m;
}
Ergebnis abstand_aus_moment(const Eingaben& e) {
    const double j = e[1];
    const double m = e[2];
    return std::sqrt(j / m);
}
Ergebnis masse_aus_moment(const Eingaben& e) {
    const double j = e[1];
    const double r = e[2];
    return j / (r * r);
}
}  // namespace

void berechne_p_43_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_43_1"}, {abstand, masse}, traegheitsmoment, traegheitsmoment_punkt);
}
void berechne_p_43_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_43_2"}, {traegheitsmoment, masse}, abstand, abstand_aus_moment);
}
void berechne_p_43_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_43_3"}, {traegheitsmoment, abstand}, masse, masse_aus_moment);
}

void formel_p_43(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach J", berechne_p_43_1}, {"nach r", berechne_p_43_2}, {"nach m", berechne_p_43_3}}});
}
NUMAREL_GRUPPE(formel_p_43);

// --- Grundgesetz der Rotation: M = J · α ---------------------------------------------------------------

namespace {
constexpr Dreiergesetz grundgesetz_der_rotation{drehmoment, traegheitsmoment, winkelbeschleunigung};
}  // namespace

void berechne_p_44_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_44_1"}, grundgesetz_der_rotation);
}
void berechne_p_44_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_44_2"}, grundgesetz_der_rotation);
}
void berechne_p_44_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_44_3"}, grundgesetz_der_rotation);
}

void formel_p_44(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach M", berechne_p_44_1},
                            {"nach J", berechne_p_44_2},
                            griechisch("nach ", "a", berechne_p_44_3)}});
}
NUMAREL_GRUPPE(formel_p_44);

// --- Rotationsenergie: E = ½ · J · ω² -------------------------------------------------------------------
// Solving for ω takes the non-negative root: the group has no sign row.

namespace {
constexpr Groesse rotationsenergie{"E - Rotationsenergie", JOULE};

}  // namespace

void berechne_p_45_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_45_1"}, {traegheitsmoment, winkelgeschwindigkeit}, rotationsenergie,
                  aus_zeilen<halb_mal_quadrat>);
}
void berechne_p_45_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_45_2"}, {rotationsenergie, winkelgeschwindigkeit}, traegheitsmoment,
                  aus_zeilen<doppelt_durch_quadrat>);
}
void berechne_p_45_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_45_3"}, {rotationsenergie, traegheitsmoment}, winkelgeschwindigkeit,
                  aus_zeilen<wurzel_doppelt_durch>);
}

void formel_p_45(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach E", berechne_p_45_1},
                            {"nach J", berechne_p_45_2},
                            griechisch("nach ", "w", berechne_p_45_3)}});
}
NUMAREL_GRUPPE(formel_p_45);

// --- Newtonsches Grundgesetz: F = m · a -----------------------------------------------------------------

namespace {
constexpr Dreiergesetz newtonsches_grundgesetz{kraft, masse, beschleunigung};
}  // namespace

void berechne_p_46_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_46_1"}, newtonsches_grundgesetz);
}
void berechne_p_46_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_46_2"}, newtonsches_grundgesetz);
}
void berechne_p_46_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_46_3"}, newtonsches_grundgesetz);
}

void formel_p_46(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach F", berechne_p_46_1}, {"nach m", berechne_p_46_2}, {"nach a", berechne_p_46_3}}});
}
NUMAREL_GRUPPE(formel_p_46);

// --- Translation und Rotation, Weg: s = σ · r -------------------------------------------------------------
// The path keeps the Latin "s" in its label; only the angle is drawn as σ.

namespace {

Ergebnis weg_aus_winkel(const Eingaben& e) {
    const double sigma = bogen(e[1]);
    const double r = e[2];
    return sigma * r;
}
Ergebnis winkel_aus_weg(const Eingaben& e) {
    const double s = e[1];
    const double r = e[2];
    return grad(s / r);
}
Ergebnis radius_aus_weg(const Eingaben& e) {
    const double s = e[1];
    const double sigma = bogen(e[2]);
    return s / sigma;
}
}  // namespace

void berechne_p_47_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_47_1"}, {winkel, radius}, weg, {3, HINWEIS_GRAD_IN_BOGEN},
                              weg_aus_winkel);
}
void berechne_p_47_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_47_2"}, {weg, radius}, winkel, {3, HINWEIS_BOGEN_IN_GRAD},
                              winkel_aus_weg);
}
void berechne_p_47_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "p_47_3"}, {weg, winkel}, radius, {3, HINWEIS_GRAD_IN_BOGEN},
                              radius_aus_weg);
}

void formel_p_47(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach s", berechne_p_47_1},
                            griechisch("nach ", "s", berechne_p_47_2),
                            {"nach r", berechne_p_47_3}}});
}
NUMAREL_GRUPPE(formel_p_47);

// --- Translation und Rotation, Geschwindigkeit: v = ω · r ----------------------------------------------

namespace {
constexpr Dreiergesetz translation_und_rotation_geschwindigkeit{geschwindigkeit, winkelgeschwindigkeit,
                                                                radius};
}  // namespace

void berechne_p_48_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_48_1"}, translation_und_rotation_geschwindigkeit);
}
void berechne_p_48_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_48_2"}, translation_und_rotation_geschwindigkeit);
}
void berechne_p_48_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_48_3"}, translation_und_rotation_geschwindigkeit);
}

void formel_p_48(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach v", berechne_p_48_1},
                            griechisch("nach ", "w", berechne_p_48_2),
                            {"nach r", berechne_p_48_3}}});
}
NUMAREL_GRUPPE(formel_p_48);
