// Dreieck allgemein, first part: the general triangle with its base g = c and the height h from C
// onto it. Its area from base and height (two groups with the same three calculations in another
// order), from two sides and the angle between them, and from three sides (Heron, with the half
// perimeter s as a row of its own); its perimeter; its circumradius. Only the acute angle is offered
// where an angle follows from its sine.
#include "formulas/mathematik/dreieck_groessen.h"

namespace {

constexpr Groesse grundseite{"g - Grundseite", ZENTIMETER};

}  // namespace

// --- Fläche (gegeben: Grundseite, Höhe): A = g · h / 2 ---------------------------------------
// The height group offers the same three calculations, the height first.

void berechne_m_48_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_48_1"}, {grundseite, figurhoehe}, figurflaeche, aus_zeilen<halbes_produkt>);
}
void berechne_m_48_2(Formelbereich& f) {  // g = A · 2 / h
    rechne_zeilen(f, {1, "m_48_2"}, {figurflaeche, figurhoehe}, grundseite, aus_zeilen<doppelt_durch>);
}
void berechne_m_48_3(Formelbereich& f) {  // h = A · 2 / g
    rechne_zeilen(f, {1, "m_48_3"}, {figurflaeche, grundseite}, figurhoehe, aus_zeilen<doppelt_durch>);
}

void formel_m_48(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach A", berechne_m_48_1},
                            {"nach g", berechne_m_48_2},
                            {"nach h", berechne_m_48_3},
                            bild_dreieck_hoehe}});
}
NUMAREL_GRUPPE(formel_m_48);

void formel_m_54(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach h", berechne_m_48_3},
                            {"nach A", berechne_m_48_1},
                            {"nach g", berechne_m_48_2},
                            bild_dreieck_hoehe}});
}
NUMAREL_GRUPPE(formel_m_54);

// --- Fläche (gegeben: 2 Seiten, 1 Winkel): A = ½ · a · b · sin γ and its cyclic forms -----
// Three forms of one law (A1 with γ, A2 with β, A3 with α), each solved for the area, its two sides
// and its angle. Angles are typed and shown in degrees; row 4 says which way they are converted.

namespace {

// The area from the angle in row w and the sides in rows x and y: (x · ½) · y · sin w.
template <int w, int x, int y>
Ergebnis flaeche_aus_winkel(const Eingaben& e) {
    const double r = bogen(e[w]);
    double t = e[x] * 0.5;
    t = t * e[y];
    return t * std::sin(r);
}

// A side from the area (row 1), the other side (row 2) and the angle between them (row 3).
Ergebnis seite_aus_flaeche(const Eingaben& e) {
    const double r = bogen(e[3]);
    const double d = std::sin(r) * e[2];
    const double n = e[1] * 2;
    return n / d;
}

// The angle between two sides (rows 2 and 3) from the area (row 1): the acute one, and nan where
// no angle has that sine (an area too large for the sides, or a zero side).
Ergebnis winkel_aus_flaeche(const Eingaben& e) {
    const double d = e[2] * e[3];
    const double n = e[1] * 2;
    return grad(arcsin(n / d));
}

// Three rows and the result, with the hint row that tells which way the angle is converted.
void rechne_mit_winkel(Formelbereich& f, Bild bild, const Groesse& z1, const Groesse& z2, const Groesse& z3,
                       const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = bild,
               .labels = {auf(1, z1), auf(2, z2), auf(3, z3), auf(ergebniszeile, ergebnis)},
               .hinweise = {{4, winkelhinweis(ergebnis)}},
               .formel = formel});
}

}  // namespace

void berechne_m_49_1(Formelbereich& f) {
    rechne_mit_winkel(f, {1, "m_49_1"}, seite_a, seite_b, winkel_gamma, figurflaeche,
                      flaeche_aus_winkel<3, 1, 2>);
}
void berechne_m_49_1_1(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_1_1"}, figurflaeche, seite_b, winkel_gamma, seite_a, seite_aus_flaeche);
}
void berechne_m_49_1_2(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_1_2"}, figurflaeche, seite_a, winkel_gamma, seite_b, seite_aus_flaeche);
}
void berechne_m_49_1_3(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_1_3"}, figurflaeche, seite_a, seite_b, winkel_gamma, winkel_aus_flaeche);
}
void berechne_m_49_2(Formelbereich& f) {
    rechne_mit_winkel(f, {1, "m_49_2"}, seite_a, winkel_beta, seite_c, figurflaeche,
                      flaeche_aus_winkel<2, 3, 1>);
}
void berechne_m_49_2_1(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_2_1"}, figurflaeche, seite_a, winkel_beta, seite_c, seite_aus_flaeche);
}
void berechne_m_49_2_2(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_2_2"}, figurflaeche, seite_c, winkel_beta, seite_a, seite_aus_flaeche);
}
void berechne_m_49_2_3(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_2_3"}, figurflaeche, seite_c, seite_a, winkel_beta, winkel_aus_flaeche);
}
void berechne_m_49_3(Formelbereich& f) {
    rechne_mit_winkel(f, {1, "m_49_3"}, winkel_alpha, seite_b, seite_c, figurflaeche,
                      flaeche_aus_winkel<1, 2, 3>);
}
void berechne_m_49_3_1(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_3_1"}, figurflaeche, seite_c, winkel_alpha, seite_b, seite_aus_flaeche);
}
void berechne_m_49_3_2(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_3_2"}, figurflaeche, seite_b, winkel_alpha, seite_c, seite_aus_flaeche);
}
void berechne_m_49_3_3(Formelbereich& f) {
    rechne_mit_winkel(f, {2, "m_49_3_3"}, figurflaeche, seite_b, seite_c, winkel_alpha, winkel_aus_flaeche);
}

void formel_m_49(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"A1 nach A", berechne_m_49_1},
                            {"A1 nach a", berechne_m_49_1_1},
                            {"A1 nach b", berechne_m_49_1_2},
                            griechisch("A1 nach", "g", berechne_m_49_1_3),
                            {"A2 nach A", berechne_m_49_2},
                            {"A2 nach c", berechne_m_49_2_1},
                            {"A2 nach a", berechne_m_49_2_2},
                            griechisch("A2 nach", "b", berechne_m_49_2_3),
                            {"A3 nach A", berechne_m_49_3},
                            {"A3 nach b", berechne_m_49_3_1},
                            {"A3 nach c", berechne_m_49_3_2},
                            griechisch("A3 nach", "a", berechne_m_49_3_3),
                            bild_dreieck_hoehe}});
}
NUMAREL_GRUPPE(formel_m_49);

// --- Umfang (gegeben: 3 Seiten): u = a + b + c --------------------------------------------------
// The caption says "nach U" while the rows name the perimeter u.

namespace {
// The side sought from the perimeter in row u and the other two sides in rows x and y.
template <int u, int x, int y>
Ergebnis seite_aus_umfang(const Eingaben& e) {
    return (e[u] - e[x]) - e[y];
}
}  // namespace

void berechne_m_50_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_50_1"}, {seite_a, seite_b, seite_c}, umfang,
                  [](const Eingaben& e) -> Ergebnis { return (e[1] + e[2]) + e[3]; });
}
void berechne_m_50_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_50_2"}, {umfang, seite_b, seite_c}, seite_a, seite_aus_umfang<1, 2, 3>);
}
void berechne_m_50_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_50_3"}, {seite_a, umfang, seite_c}, seite_b, seite_aus_umfang<2, 1, 3>);
}
void berechne_m_50_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_50_4"}, {seite_a, seite_b, umfang}, seite_c, seite_aus_umfang<3, 1, 2>);
}

void formel_m_50(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach U", berechne_m_50_1},
                            {"nach a", berechne_m_50_2},
                            {"nach b", berechne_m_50_3},
                            {"nach c", berechne_m_50_4},
                            bild_dreieck_kreise}});
}
NUMAREL_GRUPPE(formel_m_50);

// --- Fläche (gegeben: 3 Seiten): A = √(s · (s − a) · (s − b) · (s − c)) -------------
// A side is the one factor (s − x) that holds it, so it has a single solution. The half perimeter
// from the three sides is also an option of the angle-bisector and incircle groups, which show its
// three rows themselves before they run it.

namespace {

// A side from s (row 1), the area (row 2) and the two other sides (rows 3 and 4).
Ergebnis seite_aus_heron(const Eingaben& e) {
    const double s = e[1];
    const double flaeche_wert = e[2];
    double q = (s - e[3]) * s;
    q = q * (s - e[4]);
    return s - (flaeche_wert * flaeche_wert) / q;
}

// Departs from the common "Bild" view in its order: the rows are hidden before the picture changes,
// so they are already gone while it changes. The end state is the same.
void zeige_dreieck_ohne_zeilen(Formelbereich& f) {
    verberge_eingabezeilen(f);
    zeige_formelbild(f, 1, "m_48_bild");
}

}  // namespace

void berechne_m_51_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_51_1"}, {halber_umfang, seite_a, seite_b, seite_c}, figurflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double s = e[1];
                      double p = (s - e[2]) * s;
                      p = p * (s - e[3]);
                      p = p * (s - e[4]);
                      return std::sqrt(p);
                  });
}
void berechne_m_51_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_51_1_1"}, {halber_umfang, figurflaeche, seite_b, seite_c}, seite_a,
                  seite_aus_heron);
}
void berechne_m_51_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_51_1_2"}, {halber_umfang, figurflaeche, seite_a, seite_c}, seite_b,
                  seite_aus_heron);
}
void berechne_m_51_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_51_1_3"}, {halber_umfang, figurflaeche, seite_a, seite_b}, seite_c,
                  seite_aus_heron);
}
// s = (a + b + c) / 2 on rows 1 to 3; it relies on the caller having shown exactly those rows.
void berechne_m_51_1_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_51_1_4"}, {seite_a, seite_b, seite_c}, halber_umfang,
                  [](const Eingaben& e) -> Ergebnis { return ((e[1] + e[2]) + e[3]) * 0.5; });
}

void formel_m_51(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .zeilen_je_option = {4, 4, 4, 4, 3, 4},
               .optionen = {{"nach A", berechne_m_51_1},
                            {"nach a", berechne_m_51_1_1},
                            {"nach b", berechne_m_51_1_2},
                            {"nach c", berechne_m_51_1_3},
                            {"s entspricht", berechne_m_51_1_4},
                            {"Bild", zeige_dreieck_ohne_zeilen}}});
}
NUMAREL_GRUPPE(formel_m_51);

// --- Umkreisradius (gegeben: 3 Seiten, Fläche): r = a · b · c / (4 · A) ---------------------

namespace {
// r from the sides and A, or A from the sides and r: ((row 1 · row 2) · row 3) / (row 4 · 4).
Ergebnis produkt_durch_vierfaches(const Eingaben& e) {
    return ((e[1] * e[2]) * e[3]) / (e[4] * 4.0);
}
// A side from A, r and the two other sides: ((row 1 · 4) · row 2) / (row 3 · row 4).
Ergebnis seite_aus_umkreis(const Eingaben& e) {
    return ((e[1] * 4.0) * e[2]) / (e[3] * e[4]);
}
}  // namespace

void berechne_m_52_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_52_1"}, {seite_a, seite_b, seite_c, figurflaeche}, umkreisradius,
                  produkt_durch_vierfaches);
}
void berechne_m_52_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_52_1_1"}, {figurflaeche, umkreisradius, seite_b, seite_c}, seite_a,
                  seite_aus_umkreis);
}
void berechne_m_52_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_52_1_2"}, {figurflaeche, umkreisradius, seite_a, seite_c}, seite_b,
                  seite_aus_umkreis);
}
void berechne_m_52_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_52_1_3"}, {figurflaeche, umkreisradius, seite_a, seite_b}, seite_c,
                  seite_aus_umkreis);
}
void berechne_m_52_1_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_52_1_4"}, {seite_a, seite_b, seite_c, umkreisradius}, figurflaeche,
                  produkt_durch_vierfaches);
}

void formel_m_52(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach r", berechne_m_52_1},
                            {"nach a", berechne_m_52_1_1},
                            {"nach b", berechne_m_52_1_2},
                            {"nach c", berechne_m_52_1_3},
                            {"nach A", berechne_m_52_1_4},
                            bild_dreieck_kreise}});
}
NUMAREL_GRUPPE(formel_m_52);
