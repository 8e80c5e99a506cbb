// Dreieck allgemein, fifth part: the circumradius r. Two groups: the projection theorem (each side
// is the sum of the projections of the two others onto it), solved for each of its quantities, and
// the circumradius from one side and the angle opposite it. A typed 90° under a cosine divisor
// gives the huge finite number its computed cosine (about 6e-17) leads to; the arcsine gives the
// acute angle only.
#include "formulas/mathematik/dreieck_groessen.h"

// --- Projektionssatz: a = b · cos γ + c · cos β, b = c · cos α + a · cos γ, c = a · cos β + b · cos α
// Three blocks of five options, one per side: the side itself, then the equation solved for each of
// the two other sides and for each of the two angles. Every option shows in row 5 that the typed
// angles are converted; row 6 points to the sine rule where a side is sought from all four others,
// and says that an angle result is converted back.

namespace {

constexpr const char* SINUSSATZ = "1 Winkel fehlt? ->  Sinussatz";

// The side: row 1 · cos(row 4) + row 2 · cos(row 3). Rows 1 and 2 are the other sides, each paired
// with the angle opposite the other one (b · cos γ + c · cos β).
Ergebnis seite(const Eingaben& e) {
    const double s1 = e[1];
    const double s2 = e[2];
    const double w3 = e[3];
    const double w4 = e[4];
    return s1 * std::cos(bogen(w4)) + s2 * std::cos(bogen(w3));
}

// One side of the sum from the other: (row 1 − row 2 · cos(row 3)) / cos(row 4).
Ergebnis seite_umgestellt(const Eingaben& e) {
    const double s1 = e[1];
    const double s2 = e[2];
    const double w3 = e[3];
    const double w4 = e[4];
    return (s1 - s2 * std::cos(bogen(w3))) / std::cos(bogen(w4));
}

// The angle of the other projection: arccos((row 1 − row 2 · cos(row 3)) / row 4), row 4 a side.
Ergebnis winkel_umgestellt(const Eingaben& e) {
    const double s1 = e[1];
    const double s2 = e[2];
    const double w3 = e[3];
    const double s4 = e[4];
    return grad(arccos((s1 - s2 * std::cos(bogen(w3))) / s4));
}

// Rows 1 to 4, the result, the conversion hint of row 5 and, where it has one, the hint of row 6.
void rechne_projektion(Formelbereich& f, Bild bild, const Groesse (&z)[4], const Groesse& ergebnis,
                       const char* hinweis6, Formel formel) {
    const std::initializer_list<Hinweis> nur_parameter = {{5, HINWEIS_GRAD_IN_BOGEN}};
    const std::initializer_list<Hinweis> zwei = {{5, HINWEIS_GRAD_IN_BOGEN}, {6, hinweis6}};
    rechne(f,
           {.bild = bild,
            .labels = {auf(1, z[0]), auf(2, z[1]), auf(3, z[2]), auf(4, z[3]), auf(ergebniszeile, ergebnis)},
            .hinweise = hinweis6 ? zwei : nur_parameter,
            .formel = formel});
}

void projektion_seite(Formelbereich& f, Bild bild, const Groesse (&z)[4], const Groesse& ergebnis) {
    rechne_projektion(f, bild, z, ergebnis, SINUSSATZ, seite);
}
void projektion_nach_seite(Formelbereich& f, Bild bild, const Groesse (&z)[4], const Groesse& ergebnis) {
    rechne_projektion(f, bild, z, ergebnis, nullptr, seite_umgestellt);
}
void projektion_nach_winkel(Formelbereich& f, Bild bild, const Groesse (&z)[4], const Groesse& ergebnis) {
    rechne_projektion(f, bild, z, ergebnis, HINWEIS_BOGEN_IN_GRAD, winkel_umgestellt);
}

}  // namespace

void berechne_m_182_1(Formelbereich& f) {  // a = b · cos γ + c · cos β
    projektion_seite(f, {1, "m_182_1"}, {seite_b, seite_c, winkel_beta, winkel_gamma}, seite_a);
}
void berechne_m_182_1_1(Formelbereich& f) {  // b = (a − c · cos β) / cos γ
    projektion_nach_seite(f, {2, "m_182_1_1"}, {seite_a, seite_c, winkel_beta, winkel_gamma}, seite_b);
}
void berechne_m_182_1_2(Formelbereich& f) {  // c = (a − b · cos γ) / cos β
    projektion_nach_seite(f, {2, "m_182_1_2"}, {seite_a, seite_b, winkel_gamma, winkel_beta}, seite_c);
}
void berechne_m_182_1_3(Formelbereich& f) {  // β = arccos((a − b · cos γ) / c)
    projektion_nach_winkel(f, {2, "m_182_1_3"}, {seite_a, seite_b, winkel_gamma, seite_c}, winkel_beta);
}
void berechne_m_182_1_4(Formelbereich& f) {  // γ = arccos((a − c · cos β) / b)
    projektion_nach_winkel(f, {2, "m_182_1_4"}, {seite_a, seite_c, winkel_beta, seite_b}, winkel_gamma);
}
void berechne_m_182_2(Formelbereich& f) {  // b = a · cos γ + c · cos α
    projektion_seite(f, {1, "m_182_2"}, {seite_a, seite_c, winkel_alpha, winkel_gamma}, seite_b);
}
void berechne_m_182_2_1(Formelbereich& f) {  // a = (b − c · cos α) / cos γ
    projektion_nach_seite(f, {2, "m_182_2_1"}, {seite_b, seite_c, winkel_alpha, winkel_gamma}, seite_a);
}
void berechne_m_182_2_2(Formelbereich& f) {  // c = (b − a · cos γ) / cos α
    projektion_nach_seite(f, {2, "m_182_2_2"}, {seite_b, seite_a, winkel_gamma, winkel_alpha}, seite_c);
}
void berechne_m_182_2_3(Formelbereich& f) {  // γ = arccos((b − c · cos α) / a)
    projektion_nach_winkel(f, {2, "m_182_2_3"}, {seite_b, seite_c, winkel_alpha, seite_a}, winkel_gamma);
}
void berechne_m_182_2_4(Formelbereich& f) {  // α = arccos((b − a · cos γ) / c)
    projektion_nach_winkel(f, {2, "m_182_2_4"}, {seite_b, seite_a, winkel_gamma, seite_c}, winkel_alpha);
}
void berechne_m_182_3(Formelbereich& f) {  // c = a · cos β + b · cos α
    projektion_seite(f, {1, "m_182_3"}, {seite_a, seite_b, winkel_alpha, winkel_beta}, seite_c);
}
void berechne_m_182_3_1(Formelbereich& f) {  // a = (c − b · cos α) / cos β
    projektion_nach_seite(f, {2, "m_182_3_1"}, {seite_c, seite_b, winkel_alpha, winkel_beta}, seite_a);
}
void berechne_m_182_3_2(Formelbereich& f) {  // b = (c − a · cos β) / cos α
    projektion_nach_seite(f, {2, "m_182_3_2"}, {seite_c, seite_a, winkel_beta, winkel_alpha}, seite_b);
}
void berechne_m_182_3_3(Formelbereich& f) {  // β = arccos((c − b · cos α) / a)
    projektion_nach_winkel(f, {2, "m_182_3_3"}, {seite_c, seite_b, winkel_alpha, seite_a}, winkel_beta);
}
void berechne_m_182_3_4(Formelbereich& f) {  // α = arccos((c − a · cos β) / b)
    projektion_nach_winkel(f, {2, "m_182_3_4"}, {seite_c, seite_a, winkel_beta, seite_b}, winkel_alpha);
}

void formel_m_182(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach a", berechne_m_182_1},
                            {"a nach b", berechne_m_182_1_1},
                            {"a nach c", berechne_m_182_1_2},
                            griechisch("a nach ", "b", berechne_m_182_1_3),
                            griechisch("a nach ", "g", berechne_m_182_1_4),
                            {"nach b", berechne_m_182_2},
                            {"b nach a", berechne_m_182_2_1},
                            {"b nach c", berechne_m_182_2_2},
                            griechisch("b nach ", "g", berechne_m_182_2_3),
                            griechisch("b nach ", "a", berechne_m_182_2_4),
                            {"nach c", berechne_m_182_3},
                            {"c nach a", berechne_m_182_3_1},
                            {"c nach b", berechne_m_182_3_2},
                            griechisch("c nach ", "b", berechne_m_182_3_3),
                            griechisch("c nach ", "a", berechne_m_182_3_4)}});
}
NUMAREL_GRUPPE(formel_m_182);

// --- Umkreisradius: r = a / (2 · sin α) = b / (2 · sin β) = c / (2 · sin γ) -----------------------
// One block of three options per pair of a side and its opposite angle: r, the side, the angle. The
// angles are converted without a hint.

namespace {

// r from the side (row 1) and the angle (row 2): side / (2 · sin θ).
Ergebnis umkreisradius_aus(const Eingaben& e) {
    const double s = e[1];
    const double w = e[2];
    return s / (2.0 * std::sin(bogen(w)));
}

// The side from r (row 1) and the angle (row 2): (2 · r) · sin θ.
Ergebnis seite_aus_radius(const Eingaben& e) {
    const double r = e[1];
    const double w = e[2];
    return (2.0 * r) * std::sin(bogen(w));
}

// The angle from the side (row 1) and r (row 2): arcsin(side / (2 · r)), the acute one.
Ergebnis winkel_aus_radius(const Eingaben& e) {
    const double s = e[1];
    const double r = e[2];
    return grad(arcsin(s / (2.0 * r)));
}

}  // namespace

void berechne_m_183_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_183_1"}, {seite_a, winkel_alpha}, umkreisradius, umkreisradius_aus);
}
void berechne_m_183_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_183_1_1"}, {umkreisradius, winkel_alpha}, seite_a, seite_aus_radius);
}
void berechne_m_183_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_183_1_2"}, {seite_a, umkreisradius}, winkel_alpha, winkel_aus_radius);
}
void berechne_m_183_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_183_2"}, {seite_b, winkel_beta}, umkreisradius, umkreisradius_aus);
}
void berechne_m_183_2_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_183_2_1"}, {umkreisradius, winkel_beta}, seite_b, seite_aus_radius);
}
void berechne_m_183_2_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_183_2_2"}, {seite_b, umkreisradius}, winkel_beta, winkel_aus_radius);
}
void berechne_m_183_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_183_3"}, {seite_c, winkel_gamma}, umkreisradius, umkreisradius_aus);
}
void berechne_m_183_3_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_183_3_1"}, {umkreisradius, winkel_gamma}, seite_c, seite_aus_radius);
}
void berechne_m_183_3_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_183_3_2"}, {seite_c, umkreisradius}, winkel_gamma, winkel_aus_radius);
}

void formel_m_183(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"r1 nach r", berechne_m_183_1},
                            {"r1 nach a", berechne_m_183_1_1},
                            griechisch("r1 nach ", "a", berechne_m_183_1_2),
                            {"r2 nach r", berechne_m_183_2},
                            {"r2 nach b", berechne_m_183_2_1},
                            griechisch("r2 nach ", "b", berechne_m_183_2_2),
                            {"r3 nach r", berechne_m_183_3},
                            {"r3 nach c", berechne_m_183_3_1},
                            griechisch("r3 nach ", "g", berechne_m_183_3_2),
                            // The general triangle with its sides and angles, shared with its family.
                            bild_dreieck_kreise}});
}
NUMAREL_GRUPPE(formel_m_183);
