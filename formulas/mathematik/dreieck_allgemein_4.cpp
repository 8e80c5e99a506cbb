// Dreieck allgemein, fourth part: three lines of the general triangle, each from two sides and an
// angle, and each formula solved for every quantity in it.
//   - the median from a vertex to the middle of the opposite side, sa = ½ · √(b² + c² + 2·b·c·cos α);
//   - the bisector of an angle, Wα = 2·b·c·cos(α/2) / (b + c);
//   - the inradius from the half perimeter, a side and the angle opposite it, ρ = (s − a) · tan(α/2),
//     with the half perimeter itself from the three sides.
// Angles are typed in degrees; an angle result is shown in degrees. Where a median or a bisector
// would need a cosine outside -1..1, the result is "nan" whichever sign is chosen.
#include <cmath>

#include "formulas/mathematik/dreieck_groessen.h"

namespace {

constexpr Groesse inkreisradius{" - Inkreisradius", ZENTIMETER, "r"};

// An angle known only by its cosine, in degrees: the sign row chooses between the two angles with
// that cosine. When no angle has it (the arccosine is nan), the answer stays "nan" for either sign.
Ergebnis winkel_mit_vorzeichen(const Eingaben& e, double faktor, double bogenmass) {
    if (std::isnan(bogenmass))
        return std::nan("");
    return grad(e.plus() ? faktor * bogenmass : -faktor * bogenmass);
}

}  // namespace

// --- Seitenhalbierende (gegeben: 2 Seiten, 1 Winkel) ----------------------------------------------
// Rows of the medians: the angle, then the two sides beside it; the sign row picks the root of the
// rearranged forms, since the formula is quadratic in a side and fixes the angle only by its cosine.

namespace {

// sa = ½ · √(b² + c² + 2·b·c·cos α) with α in row 1 and the sides in rows 2 and 3.
Ergebnis seitenhalbierende(const Eingaben& e) {
    const double winkel = bogen(e[1]);
    const double x = e[2];
    const double y = e[3];
    return std::sqrt((x * x + y * y) + (2 * x) * y * std::cos(winkel)) * 0.5;
}

// A side from the other side (row 1), the angle between them (row 2) and the median (row 3): the roots
// of b² + 2·c·cos α · b + c² − 4·sa² = 0, the larger with "+".
Ergebnis seite_aus_seitenhalbierender(const Eingaben& e) {
    const double x = e[1];
    const double winkel = bogen(e[2]);
    const double s = e[3];
    const double kosinus = std::cos(winkel);
    const double radikand = (-(x * x) + (s * s) * 4) + (x * x) * (kosinus * kosinus);
    const double p = (x * -2) * kosinus;
    return e.plus() ? (2 * std::sqrt(radikand) + p) * 0.5 : (p - 2 * std::sqrt(radikand)) * 0.5;
}

// The angle between the sides of rows 1 and 2 from the median in row 3.
Ergebnis winkel_aus_seitenhalbierender(const Eingaben& e) {
    const double x = e[1];
    const double y = e[2];
    const double s = e[3];
    const double zaehler = (-(x * x) - y * y) + (s * s) * 4;
    const double nenner = (x * 2) * y;
    return winkel_mit_vorzeichen(e, 1, arccos(zaehler / nenner));
}

void seitenhalbierende_zeilen(Formelbereich& f, const char* schluessel, const Groesse& winkel,
                              const Groesse& x, const Groesse& y, const Groesse& median) {
    rechne(f, {.bild = {1, schluessel},
               .vorzeichen = Vorzeichen::verbergen,
               .labels = {auf(2, x), auf(3, y), auf(1, winkel), auf(ergebniszeile, median)},
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}},
               .formel = seitenhalbierende});
}

void seite_zeilen(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& winkel,
                  const Groesse& median, const Groesse& gesucht) {
    rechne(f, {.bild = {2, schluessel},
               .vorzeichen = Vorzeichen::zeigen,
               .labels = {auf(1, x), auf(3, median), auf(2, winkel), auf(ergebniszeile, gesucht)},
               .formel = seite_aus_seitenhalbierender});
}

void winkel_zeilen(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& y,
                   const Groesse& median, const Groesse& winkel) {
    rechne(f, {.bild = {2, schluessel},
               .vorzeichen = Vorzeichen::zeigen,
               .labels = {auf(1, x), auf(2, y), auf(3, median), auf(ergebniszeile, winkel)},
               .formel = winkel_aus_seitenhalbierender});
}

}  // namespace

void berechne_m_179_1(Formelbereich& f) {
    seitenhalbierende_zeilen(f, "m_179_1", winkel_alpha, seite_b, seite_c, median_a);
}
void berechne_m_179_2(Formelbereich& f) {
    seitenhalbierende_zeilen(f, "m_179_2", winkel_beta, seite_a, seite_c, median_b);
}
void berechne_m_179_3(Formelbereich& f) {
    seitenhalbierende_zeilen(f, "m_179_3", winkel_gamma, seite_a, seite_b, median_c);
}
void berechne_m_179_1_1(Formelbereich& f) {
    seite_zeilen(f, "m_179_1_1", seite_c, winkel_alpha, median_a, seite_b);
}
void berechne_m_179_1_2(Formelbereich& f) {
    seite_zeilen(f, "m_179_1_2", seite_b, winkel_alpha, median_a, seite_c);
}
void berechne_m_179_1_3(Formelbereich& f) {
    winkel_zeilen(f, "m_179_1_3", seite_b, seite_c, median_a, winkel_alpha);
}
void berechne_m_179_2_1(Formelbereich& f) {
    seite_zeilen(f, "m_179_2_1", seite_c, winkel_beta, median_b, seite_a);
}
void berechne_m_179_2_2(Formelbereich& f) {
    seite_zeilen(f, "m_179_2_2", seite_a, winkel_beta, median_b, seite_c);
}
void berechne_m_179_2_3(Formelbereich& f) {
    winkel_zeilen(f, "m_179_2_3", seite_a, seite_c, median_b, winkel_beta);
}
void berechne_m_179_3_1(Formelbereich& f) {
    seite_zeilen(f, "m_179_3_1", seite_b, winkel_gamma, median_c, seite_a);
}
void berechne_m_179_3_2(Formelbereich& f) {
    seite_zeilen(f, "m_179_3_2", seite_a, winkel_gamma, median_c, seite_b);
}
void berechne_m_179_3_3(Formelbereich& f) {
    winkel_zeilen(f, "m_179_3_3", seite_a, seite_b, median_c, winkel_gamma);
}

void formel_m_179(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"sa nach sa", berechne_m_179_1},
                            {"sa nach b", berechne_m_179_1_1},
                            {"sa nach c", berechne_m_179_1_2},
                            griechisch("sa nach ", "a", berechne_m_179_1_3),
                            {"sb nach sb", berechne_m_179_2},
                            {"sb nach a", berechne_m_179_2_1},
                            {"sb nach c", berechne_m_179_2_2},
                            griechisch("sb nach ", "b", berechne_m_179_2_3),
                            {"sc nach sc", berechne_m_179_3},
                            {"sc nach a", berechne_m_179_3_1},
                            {"sc nach b", berechne_m_179_3_2},
                            griechisch("sc nach ", "g", berechne_m_179_3_3),
                            bild_dreieck_allgemein}});
}
NUMAREL_GRUPPE(formel_m_179);

// --- Winkelhalbierende (gegeben: 2 Seiten, 1 Winkel) ----------------------------------------------

namespace {

// W = 2·x·y·cos(φ/2) / (x + y) with the angle in row `winkel` and the sides x, y in the other rows.
template <int winkel, int x, int y>
Ergebnis winkelhalbierende(const Eingaben& e) {
    const double z1 = e[1];
    const double z2 = e[2];
    const double z3 = e[3];
    const double z[] = {0, z1, z2, z3};
    const double halber_winkel = bogen(z[winkel]) * 0.5;
    return (z[x] * 2 * z[y] * std::cos(halber_winkel)) / (z[x] + z[y]);
}

// A side from the other side (row 1), the bisector (row 2) and the angle (row 3).
Ergebnis seite_aus_halbierender(const Eingaben& e) {
    const double x = e[1];
    const double w = e[2];
    const double winkel = bogen(e[3]);
    return (x * w) / ((2 * x) * std::cos(winkel * 0.5) - w);
}

// The angle between the sides of rows 1 and 2 from its bisector in row 3.
Ergebnis winkel_aus_halbierender(const Eingaben& e) {
    const double x = e[1];
    const double y = e[2];
    const double w = e[3];
    const double q = ((y + x) * w) / ((2 * x) * y);
    return winkel_mit_vorzeichen(e, 2, arccos(q));
}

void halbierende_seite(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& winkel,
                       const Groesse& gesucht) {
    rechne(f, {.bild = {2, schluessel},
               .labels = {auf(1, x), auf(3, winkel), auf(2, halbierende_von(winkel)),
                          auf(ergebniszeile, gesucht)},
               .formel = seite_aus_halbierender});
}

void halbierende_winkel(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& y,
                        const Groesse& winkel) {
    rechne(f, {.bild = {2, schluessel},
               .vorzeichen = Vorzeichen::zeigen,
               .labels = {auf(1, x), auf(2, y), auf(ergebniszeile, winkel), auf(3, halbierende_von(winkel))},
               .formel = winkel_aus_halbierender});
}

}  // namespace

void berechne_m_180_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_180_1"},
               .labels = {auf(2, seite_b), auf(3, seite_c), auf(1, winkel_alpha),
                          auf(ergebniszeile, halbierende_von(winkel_alpha))},
               .formel = winkelhalbierende<1, 2, 3>});
}
void berechne_m_180_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_180_2"},
               .labels = {auf(1, seite_a), auf(3, seite_c), auf(2, winkel_beta),
                          auf(ergebniszeile, halbierende_von(winkel_beta))},
               .formel = winkelhalbierende<2, 1, 3>});
}
void berechne_m_180_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_180_3"},
               .labels = {auf(1, seite_a), auf(2, seite_b), auf(3, winkel_gamma),
                          auf(ergebniszeile, halbierende_von(winkel_gamma))},
               .formel = winkelhalbierende<3, 1, 2>});
}
void berechne_m_180_1_1(Formelbereich& f) {
    halbierende_seite(f, "m_180_1_1", seite_c, winkel_alpha, seite_b);
}
void berechne_m_180_1_2(Formelbereich& f) {
    halbierende_seite(f, "m_180_1_2", seite_b, winkel_alpha, seite_c);
}
void berechne_m_180_1_3(Formelbereich& f) {
    halbierende_winkel(f, "m_180_1_3", seite_b, seite_c, winkel_alpha);
}
void berechne_m_180_2_1(Formelbereich& f) {
    halbierende_seite(f, "m_180_2_1", seite_c, winkel_beta, seite_a);
}
void berechne_m_180_2_2(Formelbereich& f) {
    halbierende_seite(f, "m_180_2_2", seite_a, winkel_beta, seite_c);
}
void berechne_m_180_2_3(Formelbereich& f) {
    halbierende_winkel(f, "m_180_2_3", seite_a, seite_c, winkel_beta);
}
void berechne_m_180_3_1(Formelbereich& f) {
    halbierende_seite(f, "m_180_3_1", seite_a, winkel_gamma, seite_b);
}
void berechne_m_180_3_2(Formelbereich& f) {
    halbierende_seite(f, "m_180_3_2", seite_b, winkel_gamma, seite_a);
}
void berechne_m_180_3_3(Formelbereich& f) {
    halbierende_winkel(f, "m_180_3_3", seite_a, seite_b, winkel_gamma);
}

void formel_m_180(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {griechisch("nach W", "a", berechne_m_180_1),
                            {"nach b", berechne_m_180_1_1},
                            {"nach c", berechne_m_180_1_2},
                            griechisch("nach ", "a", berechne_m_180_1_3),
                            griechisch("nach W", "b", berechne_m_180_2),
                            {"nach a", berechne_m_180_2_1},
                            {"nach c", berechne_m_180_2_2},
                            griechisch("nach ", "b", berechne_m_180_2_3),
                            griechisch("nach W", "g", berechne_m_180_3),
                            {"nach b", berechne_m_180_3_1},
                            {"nach a", berechne_m_180_3_2},
                            griechisch("nach ", "g", berechne_m_180_3_3),
                            bild_dreieck_allgemein}});
}
NUMAREL_GRUPPE(formel_m_180);

// --- Inkreisradius (gegeben: 3 Seiten, 1 Winkel) ----------------------------------------------------
// ρ = (s − x) · tan(φ/2) for a side x and the angle φ opposite it, in three families: p1 (a, α),
// p2 (b, β), p3 (c, γ). Every calculating option but the half perimeter says in row 4 which way its
// angle is converted.

namespace {

// ρ from s (row 1), the side (row 2) and its opposite angle (row 3).
Ergebnis inkreisradius_aus(const Eingaben& e) {
    const double s = e[1];
    const double x = e[2];
    const double winkel = bogen(e[3]);
    return (s - x) * std::tan(winkel * 0.5);
}
// s from ρ (row 1), the angle (row 2) and the side (row 3).
Ergebnis halber_umfang_aus(const Eingaben& e) {
    const double rho = e[1];
    const double winkel = bogen(e[2]);
    const double x = e[3];
    return rho / std::tan(winkel * 0.5) + x;
}
// The side from s (row 1), ρ (row 2) and the angle (row 3).
Ergebnis seite_aus_inkreisradius(const Eingaben& e) {
    const double s = e[1];
    const double rho = e[2];
    const double winkel = bogen(e[3]);
    return s - rho / std::tan(winkel * 0.5);
}
// The angle from ρ (row 1), s (row 2) and the side (row 3); an infinite quotient (s equal to the
// side) gives ±180.
Ergebnis winkel_aus_inkreisradius(const Eingaben& e) {
    const double rho = e[1];
    const double s = e[2];
    const double x = e[3];
    return grad(std::atan(rho / (s - x)) * 2);
}

void inkreis_rho(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& winkel) {
    rechne(f,
           {.bild = {1, schluessel},
            .labels = {auf(1, halber_umfang), auf(2, x), auf(3, winkel), auf(ergebniszeile, inkreisradius)},
            .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}},
            .formel = inkreisradius_aus});
}
void inkreis_s(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& winkel) {
    rechne(f,
           {.bild = {2, schluessel},
            .labels = {auf(3, x), auf(2, winkel), auf(1, inkreisradius), auf(ergebniszeile, halber_umfang)},
            .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}},
            .formel = halber_umfang_aus});
}
void inkreis_seite(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& winkel) {
    rechne(f,
           {.bild = {2, schluessel},
            .labels = {auf(1, halber_umfang), auf(3, winkel), auf(2, inkreisradius), auf(ergebniszeile, x)},
            .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}},
            .formel = seite_aus_inkreisradius});
}
void inkreis_winkel(Formelbereich& f, const char* schluessel, const Groesse& x, const Groesse& winkel) {
    rechne(f,
           {.bild = {2, schluessel},
            .labels = {auf(2, halber_umfang), auf(3, x), auf(ergebniszeile, winkel), auf(1, inkreisradius)},
            .hinweise = {{4, HINWEIS_BOGEN_IN_GRAD}},
            .formel = winkel_aus_inkreisradius});
}

}  // namespace

void berechne_m_181_1(Formelbereich& f) {
    inkreis_rho(f, "m_181_1", seite_a, winkel_alpha);
}
void berechne_m_181_2(Formelbereich& f) {
    inkreis_rho(f, "m_181_2", seite_b, winkel_beta);
}
void berechne_m_181_3(Formelbereich& f) {
    inkreis_rho(f, "m_181_3", seite_c, winkel_gamma);
}
void berechne_m_181_1_1(Formelbereich& f) {
    inkreis_s(f, "m_181_1_1", seite_a, winkel_alpha);
}
void berechne_m_181_1_2(Formelbereich& f) {
    inkreis_seite(f, "m_181_1_2", seite_a, winkel_alpha);
}
void berechne_m_181_1_3(Formelbereich& f) {
    inkreis_winkel(f, "m_181_1_3", seite_a, winkel_alpha);
}
void berechne_m_181_2_1(Formelbereich& f) {
    inkreis_s(f, "m_181_2_1", seite_b, winkel_beta);
}
void berechne_m_181_2_2(Formelbereich& f) {
    inkreis_seite(f, "m_181_2_2", seite_b, winkel_beta);
}
void berechne_m_181_2_3(Formelbereich& f) {
    inkreis_winkel(f, "m_181_2_3", seite_b, winkel_beta);
}
void berechne_m_181_3_1(Formelbereich& f) {
    inkreis_s(f, "m_181_3_1", seite_c, winkel_gamma);
}
void berechne_m_181_3_2(Formelbereich& f) {
    inkreis_seite(f, "m_181_3_2", seite_c, winkel_gamma);
}
void berechne_m_181_3_3(Formelbereich& f) {
    inkreis_winkel(f, "m_181_3_3", seite_c, winkel_gamma);
}

void formel_m_181(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {griechisch("p1 nach ", "r", berechne_m_181_1),
                            {"p1 nach s", berechne_m_181_1_1},
                            {"p1 nach a", berechne_m_181_1_2},
                            griechisch("p1 nach ", "a", berechne_m_181_1_3),
                            griechisch("p2 nach ", "r", berechne_m_181_2),
                            {"p2 nach s", berechne_m_181_2_1},
                            {"p2 nach b", berechne_m_181_2_2},
                            griechisch("p2 nach ", "b", berechne_m_181_2_3),
                            griechisch("p3 nach ", "r", berechne_m_181_3),
                            {"p3 nach s", berechne_m_181_3_1},
                            {"p3 nach c", berechne_m_181_3_2},
                            griechisch("p3 nach ", "g", berechne_m_181_3_3),
                            {"s entspricht", berechne_m_51_1_4},
                            bild_dreieck_allgemein}});
}
NUMAREL_GRUPPE(formel_m_181);
