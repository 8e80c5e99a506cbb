// Dreieck allgemein, second part: the heights ha, hb, hc on a, b, c and the circumradius r. Three
// groups: a height from the two sides at its vertex and the circumradius, the sine rule and the
// cosine rule, each solved for every one of its quantities.
#include <array>

#include "formulas/mathematik/dreieck_groessen.h"

namespace {

// A squared side is an area, so its unit is cm².
constexpr Groesse quadrat_a{"a² - Seitenlänge", QUADRATZENTIMETER};
constexpr Groesse quadrat_b{"b² - Seitenlänge", QUADRATZENTIMETER};
constexpr Groesse quadrat_c{"c² - Seitenlänge", QUADRATZENTIMETER};

}  // namespace

// --- Höhen (gegeben: 2 Seiten, Umkreisradius) --------------------------------------------------------------
// ha = b · c / (2 · r), hb = a · c / (2 · r), hc = a · b / (2 · r)
// The height stands on one side and the other two sides meet at its vertex; with sin γ = c / (2 · r)
// this is ha = b · sin γ. Each law has a block of four options: the height, its two sides, r. The
// height options keep r in the row of the side the height stands on. The captions of the height
// options read "ha nach h" and so on, as they always have.

namespace {

// x · y / (2 · t) with the rows of x, y and t: a height from its two sides and r, and also r from
// the two sides and the height. Numerator and denominator first, one division last.
template <int t, int x, int y>
Ergebnis produkt_durch_doppeltes(const Eingaben& e) {
    const double zaehler = e[x] * e[y];
    const double nenner = 2.0 * e[t];
    return zaehler / nenner;
}

// A side from the height (row 1), r (row 2) and the other side (row 3): 2 · h · r / side.
Ergebnis seite_aus_hoehe(const Eingaben& e) {
    const double zaehler = (2.0 * e[1]) * e[2];
    return zaehler / e[3];
}

constexpr auto umkreisradius_aus_hoehe = produkt_durch_doppeltes<3, 1, 2>;

}  // namespace

void berechne_m_53_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_53_1"}, {umkreisradius, seite_b, seite_c}, hoehe_a,
                  produkt_durch_doppeltes<1, 2, 3>);
}
void berechne_m_53_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_1_1"}, {hoehe_a, umkreisradius, seite_c}, seite_b, seite_aus_hoehe);
}
void berechne_m_53_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_1_2"}, {hoehe_a, umkreisradius, seite_b}, seite_c, seite_aus_hoehe);
}
void berechne_m_53_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_1_3"}, {seite_b, seite_c, hoehe_a}, umkreisradius, umkreisradius_aus_hoehe);
}
void berechne_m_53_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_53_2"}, {seite_a, umkreisradius, seite_c}, hoehe_b,
                  produkt_durch_doppeltes<2, 1, 3>);
}
void berechne_m_53_2_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_2_1"}, {hoehe_b, umkreisradius, seite_c}, seite_a, seite_aus_hoehe);
}
void berechne_m_53_2_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_2_2"}, {hoehe_b, umkreisradius, seite_a}, seite_c, seite_aus_hoehe);
}
void berechne_m_53_2_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_2_3"}, {seite_a, seite_c, hoehe_b}, umkreisradius, umkreisradius_aus_hoehe);
}
void berechne_m_53_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_53_3"}, {seite_a, seite_b, umkreisradius}, hoehe_c,
                  produkt_durch_doppeltes<3, 1, 2>);
}
void berechne_m_53_3_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_3_1"}, {hoehe_c, umkreisradius, seite_b}, seite_a, seite_aus_hoehe);
}
void berechne_m_53_3_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_3_2"}, {hoehe_c, umkreisradius, seite_a}, seite_b, seite_aus_hoehe);
}
void berechne_m_53_3_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_53_3_3"}, {seite_a, seite_b, hoehe_c}, umkreisradius, umkreisradius_aus_hoehe);
}

void formel_m_53(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"ha nach h", berechne_m_53_1},
                            {"ha nach b", berechne_m_53_1_1},
                            {"ha nach c", berechne_m_53_1_2},
                            {"ha nach r", berechne_m_53_1_3},
                            {"hb nach h", berechne_m_53_2},
                            {"hb nach a", berechne_m_53_2_1},
                            {"hb nach c", berechne_m_53_2_2},
                            {"hb nach r", berechne_m_53_2_3},
                            {"hc nach h", berechne_m_53_3},
                            {"hc nach a", berechne_m_53_3_1},
                            {"hc nach b", berechne_m_53_3_2},
                            {"hc nach r", berechne_m_53_3_3},
                            bild_dreieck_hoehe}});
}
NUMAREL_GRUPPE(formel_m_53);

// --- Sinussatz: a / sin α = b / sin β = c / sin γ ---------------------------------------------
// A side or an angle follows from its partner (the angle opposite the side sought, or the side
// opposite the angle sought) and either of two pairs of a side and its opposite angle. The first
// text typed into a pair locks the other pair in grey, so the user fills three rows; the lock lasts
// until the rows are renewed or reset, also when the text that caused it is deleted. Should both
// pairs hold text (filled by the program, not typed), the second pair decides.
//
// Rows: 1 the side, 2 the angle, 3 the first pair's other member, 4 and 5 the second pair (side and
// angle for a side sought, angle and side for an angle sought). A side sought has its partner angle
// in row 2 and the first pair in rows 1 and 3; an angle sought has its partner side in row 1 and the
// first pair in rows 2 and 3. The arcsine gives the acute angle only.

namespace {

// The first pair (rows erstes_paar and 3) or the second (rows 4 and 5). The second pair is tested
// after the first, so its value stands when both hold text.
template <bool winkel_gesucht>
constexpr int erstes_paar = winkel_gesucht ? 2 : 1;  // with row 3

template <bool winkel_gesucht>
Ergebnis nach_sinussatz(const Eingaben& e) {
    const std::array<double, 6> z{0.0, e[1], e[2], e[3], e[4], e[5]};  // z[k]: row k
    // With neither pair in use, two editable rows of a pair are empty, so no result is shown.
    double wert = NAN;
    if (e.hat_text(erstes_paar<winkel_gesucht>) || e.hat_text(3)) {
        wert = winkel_gesucht ? arcsin((std::sin(bogen(z[2])) * z[1]) / z[3])
                              : (std::sin(bogen(z[2])) * z[1]) / std::sin(bogen(z[3]));
    }
    if (e.hat_text(4) || e.hat_text(5)) {
        wert = winkel_gesucht ? arcsin((std::sin(bogen(z[4])) * z[1]) / z[5])
                              : (std::sin(bogen(z[2])) * z[4]) / std::sin(bogen(z[5]));
    }
    return winkel_gesucht ? grad(wert) : wert;
}

// The first text typed into a pair locks the other pair.
template <bool winkel_gesucht>
void sperre_anderes_paar(Formelbereich& f) {
    sperre_gegenseitig(f, {erstes_paar<winkel_gesucht>, 3}, {4, 5});
}

// The five rows, the result and the hints: row 6 says that the typed angles are converted, row 7
// (for an angle sought) that the result is.
void rechne_sinussatz(Formelbereich& f, Bild bild, const std::array<Groesse, 5>& z, const Groesse& ergebnis) {
    const bool winkel_gesucht = ergebnis.symbol != nullptr;
    const std::initializer_list<Hinweis> nur_parameter = {{6, HINWEIS_GRAD_IN_BOGEN}};
    const std::initializer_list<Hinweis> mit_ergebnis = {{6, HINWEIS_GRAD_IN_BOGEN},
                                                         {7, HINWEIS_BOGEN_IN_GRAD}};
    rechne(f, {.bild = bild,
               .labels = {auf(1, z[0]), auf(2, z[1]), auf(3, z[2]), auf(4, z[3]), auf(5, z[4]),
                          auf(ergebniszeile, ergebnis)},
               .hinweise = winkel_gesucht ? mit_ergebnis : nur_parameter,
               .vor_dem_lesen = winkel_gesucht ? sperre_anderes_paar<true> : sperre_anderes_paar<false>,
               .formel = winkel_gesucht ? nach_sinussatz<true> : nach_sinussatz<false>});
}

}  // namespace

void grundformel_m_174_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "m_174_1"}, UMFORMUNG_NOETIG);
}
void berechne_m_174_2(Formelbereich& f) {  // a = b · sin α / sin β = c · sin α / sin γ
    rechne_sinussatz(f, {1, "m_174_2"}, {seite_b, winkel_alpha, winkel_beta, seite_c, winkel_gamma}, seite_a);
}
void berechne_m_174_3(Formelbereich& f) {  // b = a · sin β / sin α = c · sin β / sin γ
    rechne_sinussatz(f, {1, "m_174_3"}, {seite_a, winkel_beta, winkel_alpha, seite_c, winkel_gamma}, seite_b);
}
void berechne_m_174_1_1(Formelbereich& f) {  // c = a · sin γ / sin α = b · sin γ / sin β
    rechne_sinussatz(f, {2, "m_174_1_1"}, {seite_a, winkel_gamma, winkel_alpha, seite_b, winkel_beta},
                     seite_c);
}
void berechne_m_174_4(Formelbereich& f) {  // α = arcsin(a · sin β / b) = arcsin(a · sin γ / c)
    rechne_sinussatz(f, {1, "m_174_4"}, {seite_a, winkel_beta, seite_b, winkel_gamma, seite_c}, winkel_alpha);
}
void berechne_m_174_5(Formelbereich& f) {  // β = arcsin(b · sin α / a) = arcsin(b · sin γ / c)
    rechne_sinussatz(f, {1, "m_174_5"}, {seite_b, winkel_alpha, seite_a, winkel_gamma, seite_c}, winkel_beta);
}
void berechne_m_174_1_2(Formelbereich& f) {  // γ = arcsin(c · sin α / a) = arcsin(c · sin β / b)
    rechne_sinussatz(f, {2, "m_174_1_2"}, {seite_c, winkel_alpha, seite_a, winkel_beta, seite_b},
                     winkel_gamma);
}

void formel_m_174(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"Grundformel", grundformel_m_174_1},
                            {"nach a", berechne_m_174_2},
                            {"nach b", berechne_m_174_3},
                            {"nach c", berechne_m_174_1_1},
                            griechisch("nach ", "a", berechne_m_174_4),
                            griechisch("nach ", "b", berechne_m_174_5),
                            griechisch("nach ", "g", berechne_m_174_1_2),
                            bild_dreieck_allgemein}});
}
NUMAREL_GRUPPE(formel_m_174);

// --- Kosinussatz: a² = b² + c² − 2 · b · c · cos α, and its cyclic forms for b² and c² ------
// Each form has a block of five options: the squared side, the side, each of the two sides that
// enclose the angle, and the angle. The sign row is shown for every option but the squared side's:
// a side enclosing the angle is a root of the quadratic
//   x² − 2 · k · cos θ · x + (k² − s²) = 0   (k the other enclosing side, s the opposite one),
// and the sign chooses the root; for the opposite side and the angle the minus sign only negates the
// result, as it always has. Row 4 has no box; it says which way the angle is converted.

namespace {

// x² + y² − 2 · x · y · cos θ with the rows of x, y and θ (θ typed in degrees).
template <int x, int y, int w>
double quadrat_gegenseite(const Eingaben& e) {
    const double sx = e[x];
    const double sy = e[y];
    const double winkel = e[w];
    const double summe = sx * sx + sy * sy;
    return summe - ((2.0 * sx) * sy) * std::cos(bogen(winkel));
}

template <int x, int y, int w>
Ergebnis quadrat_aus_winkel(const Eingaben& e) {
    return quadrat_gegenseite<x, y, w>(e);
}

// The opposite side, its sign from the sign row.
template <int x, int y, int w>
Ergebnis gegenseite(const Eingaben& e) {
    const double s = std::sqrt(quadrat_gegenseite<x, y, w>(e));
    return e.plus() ? s : -s;
}

// An enclosing side from the other one (row 1), the angle (row 2) and the opposite side (row 3): the
// root of the quadratic that the sign chooses; nan where no triangle fits (s < k · |sin θ|).
Ergebnis anliegende_seite(const Eingaben& e) {
    const double k = e[1];
    const double cos_w = std::cos(bogen(e[2]));
    const double s = e[3];
    const double d = (cos_w * cos_w) * (k * k) + (s * s - k * k);
    const double wurzel = 2.0 * std::sqrt(d);
    const double mitte = cos_w * (2.0 * k);
    return (e.plus() ? mitte + wurzel : mitte - wurzel) * 0.5;
}

// The angle θ between the sides in rows x and y, opposite the side in row s, in degrees; nan where
// the three lengths fit no triangle or an enclosing side is 0 (no angle has that cosine).
template <int s, int x, int y>
Ergebnis winkel_aus_seiten(const Eingaben& e) {
    const double sx = e[x];
    const double sy = e[y];
    const double gegen = e[s];
    const double q = ((sx * sx + sy * sy) - gegen * gegen) / ((2.0 * sx) * sy);
    const double r = arccos(q);
    return grad(e.plus() ? r : -r);
}

// Three rows and the result; the squared side hides the sign row the selection has shown.
void rechne_kosinussatz(Formelbereich& f, Bild bild, const Groesse& z1, const Groesse& z2, const Groesse& z3,
                        const Groesse& ergebnis, Formel formel, Vorzeichen vorzeichen = Vorzeichen::keins) {
    rechne(f, {.bild = bild,
               .vorzeichen = vorzeichen,
               .labels = {auf(1, z1), auf(2, z2), auf(3, z3), auf(ergebniszeile, ergebnis)},
               .hinweise = {{4, winkelhinweis(ergebnis)}},
               .formel = formel});
}

}  // namespace

// a² = b² + c² − 2 · b · c · cos α
void berechne_m_175_1_1(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_1_1"}, seite_b, seite_c, winkel_alpha, quadrat_a,
                       quadrat_aus_winkel<1, 2, 3>, Vorzeichen::verbergen);
}
void berechne_m_175_1(Formelbereich& f) {
    rechne_kosinussatz(f, {1, "m_175_1"}, winkel_alpha, seite_b, seite_c, seite_a, gegenseite<2, 3, 1>);
}
void berechne_m_175_1_2(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_1_2"}, seite_c, winkel_alpha, seite_a, seite_b, anliegende_seite);
}
void berechne_m_175_1_3(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_1_3"}, seite_b, winkel_alpha, seite_a, seite_c, anliegende_seite);
}
void berechne_m_176_1(Formelbereich& f) {
    rechne_kosinussatz(f, {1, "m_176_1"}, seite_a, seite_b, seite_c, winkel_alpha,
                       winkel_aus_seiten<1, 2, 3>);
}

// b² = a² + c² − 2 · a · c · cos β
void berechne_m_175_2_1(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_2_1"}, seite_a, seite_c, winkel_beta, quadrat_b,
                       quadrat_aus_winkel<1, 2, 3>, Vorzeichen::verbergen);
}
void berechne_m_175_2(Formelbereich& f) {
    rechne_kosinussatz(f, {1, "m_175_2"}, winkel_beta, seite_a, seite_c, seite_b, gegenseite<2, 3, 1>);
}
void berechne_m_175_2_2(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_2_2"}, seite_c, winkel_beta, seite_b, seite_a, anliegende_seite);
}
void berechne_m_175_2_3(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_2_3"}, seite_a, winkel_beta, seite_b, seite_c, anliegende_seite);
}
void berechne_m_176_2(Formelbereich& f) {
    rechne_kosinussatz(f, {1, "m_176_2"}, seite_a, seite_b, seite_c, winkel_beta, winkel_aus_seiten<2, 1, 3>);
}

// c² = a² + b² − 2 · a · b · cos γ
void berechne_m_175_3_1(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_3_1"}, seite_a, seite_b, winkel_gamma, quadrat_c,
                       quadrat_aus_winkel<1, 2, 3>, Vorzeichen::verbergen);
}
void berechne_m_175_3(Formelbereich& f) {
    rechne_kosinussatz(f, {1, "m_175_3"}, winkel_gamma, seite_a, seite_b, seite_c, gegenseite<2, 3, 1>);
}
void berechne_m_175_3_2(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_3_2"}, seite_b, winkel_gamma, seite_c, seite_a, anliegende_seite);
}
void berechne_m_175_3_3(Formelbereich& f) {
    rechne_kosinussatz(f, {2, "m_175_3_3"}, seite_a, winkel_gamma, seite_c, seite_b, anliegende_seite);
}
void berechne_m_176_3(Formelbereich& f) {
    rechne_kosinussatz(f, {1, "m_176_3"}, seite_a, seite_b, seite_c, winkel_gamma,
                       winkel_aus_seiten<3, 1, 2>);
}

void formel_m_175(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .vorzeichen_alle = true,
               .optionen = {{"nach a²", berechne_m_175_1_1},
                            {"a² nach a", berechne_m_175_1},
                            {"a² nach b", berechne_m_175_1_2},
                            {"a² nach c", berechne_m_175_1_3},
                            griechisch("a² nach ", "a", berechne_m_176_1),
                            {"nach b²", berechne_m_175_2_1},
                            {"b² nach b", berechne_m_175_2},
                            {"b² nach a", berechne_m_175_2_2},
                            {"b² nach c", berechne_m_175_2_3},
                            griechisch("b² nach ", "b", berechne_m_176_2),
                            {"nach c²", berechne_m_175_3_1},
                            {"c² nach c", berechne_m_175_3},
                            {"c² nach a", berechne_m_175_3_2},
                            {"c² nach b", berechne_m_175_3_3},
                            griechisch("c² nach ", "g", berechne_m_176_3)}});
}
NUMAREL_GRUPPE(formel_m_175);
