// Dreieck allgemein, third part: the heights ha, hb, hc on a, b, c. Two groups: the area from one
// side and the three angles, and a height from one side and one angle, each solved for every one
// of its quantities. The angles are not checked against 180°; the arcsine gives the acute angle
// only, so an obtuse angle comes out as its supplement.
#include "formulas/mathematik/dreieck_groessen.h"

namespace {

double sin_grad(double winkel) {
    return std::sin(bogen(winkel));
}

}  // namespace

// --- Fläche (gegeben: 1 Seite, 3 Winkel) --------------------------------------------------------------
// One relation per side: A = a² · sin β · sin γ / (2 · sin α), and the same with b and with c, the
// side's opposite angle always alone in the denominator. Each relation is a block of five options:
// the area, the side and the three angles. Every variant says in row 5 that the typed angles are
// converted; an angle sought adds in row 6 that the result is converted back.
//
// The rows of a block follow one pattern, so four formulas serve all three blocks:
//   area   [angle, angle, angle, side], the side's opposite angle in row `gegenueber`
//   side   [A, opposite angle, angle, angle]
//   angle  [side, A, angle, angle] for the side's opposite angle,
//          [A, side, angle, angle] for another angle, the side's opposite angle in row 3.
// The order of operations is the one the results were always computed with.

namespace {

template <int gegenueber, int x, int y>
Ergebnis flaeche_aus_winkeln(const Eingaben& e) {
    const double seite = e[4];
    const double q = sin_grad(e[x]) * sin_grad(e[y]) / sin_grad(e[gegenueber]);
    return q * (seite * seite * 0.5);
}

Ergebnis seite_aus_flaeche(const Eingaben& e) {
    const double a = e[1];
    const double q = sin_grad(e[2]) / (sin_grad(e[3]) * sin_grad(e[4]));
    return std::sqrt(q * (a * 2.0));
}

Ergebnis gegenwinkel_aus_flaeche(const Eingaben& e) {
    const double seite = e[1], a = e[2];
    const double x = (seite * seite / (a * 2.0)) * sin_grad(e[3]) * sin_grad(e[4]);
    return grad(arcsin(x));
}

Ergebnis winkel_aus_flaeche(const Eingaben& e) {
    const double a = e[1], seite = e[2];
    const double x = ((a * 2.0) / (seite * seite)) * (sin_grad(e[3]) / sin_grad(e[4]));
    return grad(arcsin(x));
}

void rechne_flaeche(Formelbereich& f, Bild bild, const Groesse (&z)[4], const Groesse& ergebnis,
                    Formel formel) {
    const std::initializer_list<Hinweis> nur_parameter = {{5, HINWEIS_GRAD_IN_BOGEN}};
    const std::initializer_list<Hinweis> mit_ergebnis = {{5, HINWEIS_GRAD_IN_BOGEN},
                                                         {6, HINWEIS_BOGEN_IN_GRAD}};
    rechne(f,
           {.bild = bild,
            .labels = {auf(1, z[0]), auf(2, z[1]), auf(3, z[2]), auf(4, z[3]), auf(ergebniszeile, ergebnis)},
            .hinweise = ergebnis.symbol != nullptr ? mit_ergebnis : nur_parameter,
            .formel = formel});
}

}  // namespace

void berechne_m_177_1(Formelbereich& f) {  // A = a² · sin β · sin γ / (2 · sin α)
    rechne_flaeche(f, {1, "m_177_1"}, {winkel_alpha, winkel_beta, winkel_gamma, seite_a}, figurflaeche,
                   flaeche_aus_winkeln<1, 2, 3>);
}
void berechne_m_177_1_1(Formelbereich& f) {  // a = √(2 · A · sin α / (sin β · sin γ))
    rechne_flaeche(f, {2, "m_177_1_1"}, {figurflaeche, winkel_alpha, winkel_beta, winkel_gamma}, seite_a,
                   seite_aus_flaeche);
}
void berechne_m_177_1_2(Formelbereich& f) {  // α = arcsin(a² · sin β · sin γ / (2 · A))
    rechne_flaeche(f, {2, "m_177_1_2"}, {seite_a, figurflaeche, winkel_beta, winkel_gamma}, winkel_alpha,
                   gegenwinkel_aus_flaeche);
}
void berechne_m_177_1_3(Formelbereich& f) {  // β = arcsin(2 · A · sin α / (a² · sin γ))
    rechne_flaeche(f, {2, "m_177_1_3"}, {figurflaeche, seite_a, winkel_alpha, winkel_gamma}, winkel_beta,
                   winkel_aus_flaeche);
}
void berechne_m_177_1_4(Formelbereich& f) {  // γ = arcsin(2 · A · sin α / (a² · sin β))
    rechne_flaeche(f, {2, "m_177_1_4"}, {figurflaeche, seite_a, winkel_alpha, winkel_beta}, winkel_gamma,
                   winkel_aus_flaeche);
}
void berechne_m_177_2(Formelbereich& f) {  // A = b² · sin α · sin γ / (2 · sin β)
    rechne_flaeche(f, {1, "m_177_2"}, {winkel_alpha, winkel_beta, winkel_gamma, seite_b}, figurflaeche,
                   flaeche_aus_winkeln<2, 1, 3>);
}
void berechne_m_177_2_1(Formelbereich& f) {  // b = √(2 · A · sin β / (sin α · sin γ))
    rechne_flaeche(f, {2, "m_177_2_1"}, {figurflaeche, winkel_beta, winkel_alpha, winkel_gamma}, seite_b,
                   seite_aus_flaeche);
}
void berechne_m_177_2_2(Formelbereich& f) {  // β = arcsin(b² · sin α · sin γ / (2 · A))
    rechne_flaeche(f, {2, "m_177_2_2"}, {seite_b, figurflaeche, winkel_alpha, winkel_gamma}, winkel_beta,
                   gegenwinkel_aus_flaeche);
}
void berechne_m_177_2_3(Formelbereich& f) {  // γ = arcsin(2 · A · sin β / (b² · sin α))
    rechne_flaeche(f, {2, "m_177_2_3"}, {figurflaeche, seite_b, winkel_beta, winkel_alpha}, winkel_gamma,
                   winkel_aus_flaeche);
}
void berechne_m_177_2_4(Formelbereich& f) {  // α = arcsin(2 · A · sin β / (b² · sin γ))
    rechne_flaeche(f, {2, "m_177_2_4"}, {figurflaeche, seite_b, winkel_beta, winkel_gamma}, winkel_alpha,
                   winkel_aus_flaeche);
}
void berechne_m_177_3(Formelbereich& f) {  // A = c² · sin α · sin β / (2 · sin γ)
    rechne_flaeche(f, {1, "m_177_3"}, {winkel_alpha, winkel_beta, winkel_gamma, seite_c}, figurflaeche,
                   flaeche_aus_winkeln<3, 1, 2>);
}
void berechne_m_177_3_1(Formelbereich& f) {  // c = √(2 · A · sin γ / (sin α · sin β))
    rechne_flaeche(f, {2, "m_177_3_1"}, {figurflaeche, winkel_gamma, winkel_alpha, winkel_beta}, seite_c,
                   seite_aus_flaeche);
}
void berechne_m_177_3_2(Formelbereich& f) {  // γ = arcsin(c² · sin α · sin β / (2 · A))
    rechne_flaeche(f, {2, "m_177_3_2"}, {seite_c, figurflaeche, winkel_alpha, winkel_beta}, winkel_gamma,
                   gegenwinkel_aus_flaeche);
}
void berechne_m_177_3_3(Formelbereich& f) {  // α = arcsin(2 · A · sin γ / (c² · sin β))
    rechne_flaeche(f, {2, "m_177_3_3"}, {figurflaeche, seite_c, winkel_gamma, winkel_beta}, winkel_alpha,
                   winkel_aus_flaeche);
}
void berechne_m_177_3_4(Formelbereich& f) {  // β = arcsin(2 · A · sin γ / (c² · sin α))
    rechne_flaeche(f, {2, "m_177_3_4"}, {figurflaeche, seite_c, winkel_gamma, winkel_alpha}, winkel_beta,
                   winkel_aus_flaeche);
}

void formel_m_177(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"A1 nach A", berechne_m_177_1},
                            {"A1 nach a", berechne_m_177_1_1},
                            griechisch("A1 nach ", "a", berechne_m_177_1_2),
                            griechisch("A1 nach ", "b", berechne_m_177_1_3),
                            griechisch("A1 nach ", "g", berechne_m_177_1_4),
                            {"A2 nach A", berechne_m_177_2},
                            {"A2 nach b", berechne_m_177_2_1},
                            griechisch("A2 nach ", "b", berechne_m_177_2_2),
                            griechisch("A2 nach ", "g", berechne_m_177_2_3),
                            griechisch("A2 nach ", "a", berechne_m_177_2_4),
                            {"A3 nach A", berechne_m_177_3},
                            {"A3 nach c", berechne_m_177_3_1},
                            griechisch("A3 nach ", "g", berechne_m_177_3_2),
                            griechisch("A3 nach ", "a", berechne_m_177_3_3),
                            griechisch("A3 nach ", "b", berechne_m_177_3_4)}});
}
NUMAREL_GRUPPE(formel_m_177);

// --- Höhe (gegeben: 1 Seite, 1 Winkel) ---------------------------------------------------------------------
// ha = b · sin γ = c · sin β, hb = a · sin γ = c · sin α, hc = b · sin α = a · sin β
// Each height has two relations, so each variant takes either of two sets of inputs, and the first
// text typed into one set locks the other in grey. The lock lasts until the rows are renewed or
// reset, also when the text that caused it is deleted; should both sets hold text (filled by the
// program, not typed), the second set decides. The captions of the height options read "ha nach h"
// and so on, as they always have.

namespace {

// The height: rows 1 and 2 (a side and the angle that the height spans with it) or rows 3 and 4.
Ergebnis hoehe_aus_paar(const Eingaben& e) {
    const double s1 = e[1], w2 = e[2], s3 = e[3], w4 = e[4];
    // With neither pair in use, two editable rows of a pair are empty, so no result is shown.
    double wert = NAN;
    if (e.hat_text(1) || e.hat_text(2))
        wert = sin_grad(w2) * s1;
    if (e.hat_text(3) || e.hat_text(4))
        wert = sin_grad(w4) * s3;
    return wert;
}
void sperre_anderes_paar(Formelbereich& f) {
    sperre_gegenseitig(f, {1, 2}, {3, 4});
}

// A side or an angle of a height's relations, from the height (row 1) and the quantity that stands
// with it in the relation sought (row 2), or from the other relation: its side and angle (rows 3
// and 4) with row 2. Row 2 belongs to both ways and is never locked; the height way is chosen by
// the height alone and locks rows 3 and 4, the other way locks the height.
//   side sought:  row 1 / sin(row 2)    or  sin(row 4) · row 3 / sin(row 2)
//   angle sought: arcsin(row 1 / row 2) or  arcsin(sin(row 4) · row 3 / row 2)
template <bool winkel_gesucht>
Ergebnis aus_hoehe_umgestellt(const Eingaben& e) {
    const double h = e[1], z2 = e[2], s3 = e[3], w4 = e[4];
    const double teiler = winkel_gesucht ? z2 : sin_grad(z2);
    double wert = NAN;
    if (e.hat_text(1))
        wert = h / teiler;
    if (e.hat_text(3) || e.hat_text(4))
        wert = (sin_grad(w4) * s3) / teiler;
    return winkel_gesucht ? grad(arcsin(wert)) : wert;
}
void sperre_hoehe_oder_relation(Formelbereich& f) {
    sperre_gegenseitig(f, {1}, {3, 4});
}

// The height variants say in row 5 that the typed angles are converted; the rearranged ones have no
// hint row.
void rechne_hoehe(Formelbereich& f, const char* schluessel, const Groesse (&z)[4],
                  const Groesse& figurhoehe) {
    rechne(f, {.bild = {1, schluessel},
               .zeilen = {z[0], z[1], z[2], z[3]},
               .ergebnis = figurhoehe,
               .hinweise = {{5, HINWEIS_GRAD_IN_BOGEN}},
               .vor_dem_lesen = sperre_anderes_paar,
               .formel = hoehe_aus_paar});
}
void rechne_umgestellt(Formelbereich& f, const char* schluessel, const Groesse (&z)[4],
                       const Groesse& ergebnis) {
    rechne(f,
           {.bild = {2, schluessel},
            .zeilen = {z[0], z[1], z[2], z[3]},
            .ergebnis = ergebnis,
            .vor_dem_lesen = sperre_hoehe_oder_relation,
            .formel = ergebnis.symbol != nullptr ? aus_hoehe_umgestellt<true> : aus_hoehe_umgestellt<false>});
}

}  // namespace

void berechne_m_178_1(Formelbereich& f) {
    rechne_hoehe(f, "m_178_1", {seite_b, winkel_gamma, seite_c, winkel_beta}, hoehe_a);
}
void berechne_m_178_1_1(Formelbereich& f) {  // b = ha / sin γ = c · sin β / sin γ
    rechne_umgestellt(f, "m_178_1_1", {hoehe_a, winkel_gamma, seite_c, winkel_beta}, seite_b);
}
void berechne_m_178_1_2(Formelbereich& f) {  // γ = arcsin(ha / b) = arcsin(c · sin β / b)
    rechne_umgestellt(f, "m_178_1_2", {hoehe_a, seite_b, seite_c, winkel_beta}, winkel_gamma);
}
void berechne_m_178_1_3(Formelbereich& f) {  // c = ha / sin β = b · sin γ / sin β
    rechne_umgestellt(f, "m_178_1_3", {hoehe_a, winkel_beta, seite_b, winkel_gamma}, seite_c);
}
void berechne_m_178_1_4(Formelbereich& f) {  // β = arcsin(ha / c) = arcsin(b · sin γ / c)
    rechne_umgestellt(f, "m_178_1_4", {hoehe_a, seite_c, seite_b, winkel_gamma}, winkel_beta);
}
void berechne_m_178_2(Formelbereich& f) {
    rechne_hoehe(f, "m_178_2", {seite_a, winkel_gamma, seite_c, winkel_alpha}, hoehe_b);
}
void berechne_m_178_2_1(Formelbereich& f) {  // a = hb / sin γ = c · sin α / sin γ
    rechne_umgestellt(f, "m_178_2_1", {hoehe_b, winkel_gamma, seite_c, winkel_alpha}, seite_a);
}
void berechne_m_178_2_2(Formelbereich& f) {  // γ = arcsin(hb / a) = arcsin(c · sin α / a)
    rechne_umgestellt(f, "m_178_2_2", {hoehe_b, seite_a, seite_c, winkel_alpha}, winkel_gamma);
}
void berechne_m_178_2_3(Formelbereich& f) {  // c = hb / sin α = a · sin γ / sin α
    rechne_umgestellt(f, "m_178_2_3", {hoehe_b, winkel_alpha, seite_a, winkel_gamma}, seite_c);
}
void berechne_m_178_2_4(Formelbereich& f) {  // α = arcsin(hb / c) = arcsin(a · sin γ / c)
    rechne_umgestellt(f, "m_178_2_4", {hoehe_b, seite_c, seite_a, winkel_gamma}, winkel_alpha);
}
void berechne_m_178_3(Formelbereich& f) {
    rechne_hoehe(f, "m_178_3", {seite_b, winkel_alpha, seite_a, winkel_beta}, hoehe_c);
}
void berechne_m_178_3_3(Formelbereich& f) {  // b = hc / sin α = a · sin β / sin α
    rechne_umgestellt(f, "m_178_3_3", {hoehe_c, winkel_alpha, seite_a, winkel_beta}, seite_b);
}
void berechne_m_178_3_2(Formelbereich& f) {  // α = arcsin(hc / b) = arcsin(a · sin β / b)
    rechne_umgestellt(f, "m_178_3_2", {hoehe_c, seite_b, seite_a, winkel_beta}, winkel_alpha);
}
void berechne_m_178_3_1(Formelbereich& f) {  // a = hc / sin β = b · sin α / sin β
    rechne_umgestellt(f, "m_178_3_1", {hoehe_c, winkel_beta, seite_b, winkel_alpha}, seite_a);
}
void berechne_m_178_3_4(Formelbereich& f) {  // β = arcsin(hc / a) = arcsin(b · sin α / a)
    rechne_umgestellt(f, "m_178_3_4", {hoehe_c, seite_a, seite_b, winkel_alpha}, winkel_beta);
}

void formel_m_178(Formelbereich& f) {
    // In block hc the routines follow their picture keys, not the option order.
    waehle(f, {.zeilen = 4,
               .optionen = {{"ha nach h", berechne_m_178_1},
                            {"ha nach b", berechne_m_178_1_1},
                            griechisch("ha nach ", "g", berechne_m_178_1_2),
                            {"ha nach c", berechne_m_178_1_3},
                            griechisch("ha nach ", "b", berechne_m_178_1_4),
                            {"hb nach h", berechne_m_178_2},
                            {"hb nach a", berechne_m_178_2_1},
                            griechisch("hb nach ", "g", berechne_m_178_2_2),
                            {"hb nach c", berechne_m_178_2_3},
                            griechisch("hb nach ", "a", berechne_m_178_2_4),
                            {"hc nach h", berechne_m_178_3},
                            {"hc nach b", berechne_m_178_3_3},
                            griechisch("hc nach ", "a", berechne_m_178_3_2),
                            {"hc nach a", berechne_m_178_3_1},
                            griechisch("hc nach ", "b", berechne_m_178_3_4)}});
}
NUMAREL_GRUPPE(formel_m_178);
