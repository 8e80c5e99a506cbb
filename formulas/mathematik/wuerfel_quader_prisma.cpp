// Mathematik, solids with flat faces: the cube (space diagonal, lateral surface, surface, volume from
// the edge a), the cuboid (the same four from the edges a, b, c) and the volume of a prism of any base.
// Each group solves its relation for every quantity in it; its last option shows the solid's drawing.
// Lengths in cm, areas in cm², volumes in cm³: the labels name the units, nothing is converted.
//
// Three corrections of the arithmetic:
// - 1/3 and 1/6 are exact quotients, not shortened decimals, so "nach a" inverts "nach e" and
//   "nach Ao" to the last digit;
// - an edge from the cuboid's diagonal is √(e² − p² − q²), and nan when the diagonal is shorter than
//   the diagonal of the face p · q: no cuboid has it, and the mirrored root gave a plausible edge;
// - the cube's edge from its volume is the real cube root (nte_wurzel), also for 0, for negative
//   volumes and for volumes far beyond any cube the Newton start could reach.
#include "formulas/mathematik/koerper_groessen.h"

namespace {

constexpr Groesse kante_b{"b - Kantenlänge", ZENTIMETER};
constexpr Groesse kante_c{"c - Kantenlänge", ZENTIMETER};
constexpr Groesse diagonale{"e - Körperdiagonale", ZENTIMETER};
constexpr Groesse grundflaeche{"Ag - Grundfläche", QUADRATZENTIMETER};

// The values of rows 1 to 3.
struct Drei {
    double z1, z2, z3;
};
Drei lies_drei(const Eingaben& e) {
    return {e[1], e[2], e[3]};
}

// A cube group: one row, the quantity and the edge to solve for, and the drawing all four share.
void waehle_wuerfel(Formelbereich& f, Option nach_groesse, Routine nach_kante) {
    waehle(f, {.zeilen = 1,
               .optionen = {nach_groesse, {"nach a", nach_kante}, bild_option("Bild", 1, "m_105_bild")}});
}

}  // namespace

// --- Würfel - Körperdiagonale: e = √3 · a ---------------------------------------------------------------

void berechne_m_105_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_105_1"}, {kante_a}, diagonale, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return std::sqrt(3.0) * a;
    });
}

void berechne_m_105_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_105_2"}, {diagonale}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double d = e[1];
        return (std::sqrt(3.0) * (1.0 / 3)) * d;
    });
}

void formel_m_105(Formelbereich& f) {
    waehle_wuerfel(f, {"nach e", berechne_m_105_1}, berechne_m_105_2);
}
NUMAREL_GRUPPE(formel_m_105);

// --- Würfel - Mantelfläche: Am = 4 · a² ------------------------------------------------------------------

void berechne_m_106_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_106_1"}, {kante_a}, mantelflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return (a * a) * 4.0;
    });
}

void berechne_m_106_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_106_2"}, {mantelflaeche}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double am = e[1];
        return std::sqrt(am) * 0.5;
    });
}

void formel_m_106(Formelbereich& f) {
    waehle_wuerfel(f, {"nach Am", berechne_m_106_1}, berechne_m_106_2);
}
NUMAREL_GRUPPE(formel_m_106);

// --- Würfel - Oberfläche: Ao = 6 · a² --------------------------------------------------------------------

void berechne_m_107_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_107_1"}, {kante_a}, oberflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return (a * a) * 6.0;
    });
}

void berechne_m_107_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_107_2"}, {oberflaeche}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double ao = e[1];
        return std::sqrt(ao * (1.0 / 6));
    });
}

void formel_m_107(Formelbereich& f) {
    waehle_wuerfel(f, {"nach Ao", berechne_m_107_1}, berechne_m_107_2);
}
NUMAREL_GRUPPE(formel_m_107);

// --- Würfel - Volumen: V = a³ ---------------------------------------------------------------------------

void berechne_m_108_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_108_1"}, {kante_a}, koerpervolumen, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return (a * a) * a;
    });
}

void berechne_m_108_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_108_2"}, {koerpervolumen}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double v = e[1];
        return nte_wurzel(v, 3, 1e-08);
    });
}

void formel_m_108(Formelbereich& f) {
    waehle_wuerfel(f, {"nach V", berechne_m_108_1}, berechne_m_108_2);
}
NUMAREL_GRUPPE(formel_m_108);

// --- Quader - Körperdiagonale: e = √(a² + b² + c²) ------------------------------------------------------

namespace {
// The edge left over when the face p · q and the diagonal e are given: its square is e² − (p² + q²).
// A diagonal shorter than the face's diagonal makes that negative and the root nan, never an edge.
double kante_aus_diagonale(double p, double q, double e) {
    return std::sqrt(e * e - (p * p + q * q));
}
}  // namespace

void berechne_m_109_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_109_1"}, {kante_a, kante_b, kante_c}, diagonale,
                  [](const Eingaben& e) -> Ergebnis {
                      const auto [a, b, c] = lies_drei(e);
                      return std::sqrt((a * a + b * b) + c * c);
                  });
}

void berechne_m_109_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_109_2"}, {kante_a, kante_b, diagonale}, kante_c,
                  [](const Eingaben& e) -> Ergebnis {
                      const auto [a, b, d] = lies_drei(e);
                      return kante_aus_diagonale(a, b, d);
                  });
}

namespace {
// Options "nach b" and "nach a" put the diagonal in row 2, between the two given edges.
Ergebnis kante_um_diagonale(const Eingaben& e) {
    const auto [p, d, q] = lies_drei(e);
    return kante_aus_diagonale(p, q, d);
}
}  // namespace

void berechne_m_109_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_109_3"}, {kante_a, diagonale, kante_c}, kante_b, kante_um_diagonale);
}

void berechne_m_109_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_109_4"}, {kante_b, diagonale, kante_c}, kante_a, kante_um_diagonale);
}

// The edges are offered last to first.
void formel_m_109(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_109_bild",
                    {{"nach e", berechne_m_109_1},
                     {"nach c", berechne_m_109_2},
                     {"nach b", berechne_m_109_3},
                     {"nach a", berechne_m_109_4}});
}
NUMAREL_GRUPPE(formel_m_109);

// --- Quader - Mantelfläche: Am = 2 · (a + b) · c, the four faces around a · b ----------------------------

void berechne_m_110_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_110_1"}, {kante_a, kante_b, kante_c}, mantelflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const auto [a, b, c] = lies_drei(e);
                      return (a * c + b * c) * 2.0;
                  });
}

namespace {
// "nach a" and "nach b": the other edge of the base in row 1, Am in row 2, the height c in row 3.
Ergebnis kante_aus_mantel(const Eingaben& e) {
    const auto [andere, am, c] = lies_drei(e);
    return am / (c * 2.0) - andere;
}
}  // namespace

void berechne_m_110_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_110_2"}, {kante_b, mantelflaeche, kante_c}, kante_a, kante_aus_mantel);
}

void berechne_m_110_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_110_3"}, {kante_a, mantelflaeche, kante_c}, kante_b, kante_aus_mantel);
}

void berechne_m_110_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_110_4"}, {kante_a, kante_b, mantelflaeche}, kante_c,
                  [](const Eingaben& e) -> Ergebnis {
                      const auto [a, b, am] = lies_drei(e);
                      return am / ((a + b) * 2.0);
                  });
}

void formel_m_110(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_109_bild",
                    {{"nach Am", berechne_m_110_1},
                     {"nach a", berechne_m_110_2},
                     {"nach b", berechne_m_110_3},
                     {"nach c", berechne_m_110_4}});
}
NUMAREL_GRUPPE(formel_m_110);

// --- Quader - Oberfläche: Ao = 2 · (a · b + a · c + b · c) ----------------------------------------------

namespace {
// The third edge from the surface and the two edges x and y.
double kante_aus_oberflaeche(double x, double y, double ao) {
    return (ao - 2.0 * x * y) / ((x + y) * 2.0);
}
// "nach a" and "nach b": the surface in row 2, between the two given edges.
Ergebnis kante_um_oberflaeche(const Eingaben& e) {
    const auto [x, ao, y] = lies_drei(e);
    return kante_aus_oberflaeche(x, y, ao);
}
}  // namespace

void berechne_m_111_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_111_1"}, {kante_a, kante_b, kante_c}, oberflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const auto [a, b, c] = lies_drei(e);
                      return ((a * b + a * c) + b * c) * 2.0;
                  });
}

void berechne_m_111_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_111_2"}, {kante_b, oberflaeche, kante_c}, kante_a, kante_um_oberflaeche);
}

void berechne_m_111_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_111_3"}, {kante_a, oberflaeche, kante_c}, kante_b, kante_um_oberflaeche);
}

void berechne_m_111_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_111_4"}, {kante_a, kante_b, oberflaeche}, kante_c,
                  [](const Eingaben& e) -> Ergebnis {
                      const auto [a, b, ao] = lies_drei(e);
                      return kante_aus_oberflaeche(a, b, ao);
                  });
}

void formel_m_111(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_109_bild",
                    {{"nach Ao", berechne_m_111_1},
                     {"nach a", berechne_m_111_2},
                     {"nach b", berechne_m_111_3},
                     {"nach c", berechne_m_111_4}});
}
NUMAREL_GRUPPE(formel_m_111);

// --- Quader - Volumen: V = a · b · c, V in the row of the edge each option solves for ---------------------

void berechne_m_112_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_112_1"}, {kante_a, kante_b, kante_c}, koerpervolumen,
                  aus_zeilen<produkt_aus_drei>);
}

void berechne_m_112_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_112_2"}, {koerpervolumen, kante_b, kante_c}, kante_a, aus_zeilen<durch_produkt>);
}

void berechne_m_112_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_112_3"}, {kante_a, koerpervolumen, kante_c}, kante_b,
                  [](const Eingaben& e) -> Ergebnis { return durch_produkt(e[2], e[1], e[3]); });
}

void berechne_m_112_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_112_4"}, {kante_a, kante_b, koerpervolumen}, kante_c,
                  [](const Eingaben& e) -> Ergebnis { return durch_produkt(e[3], e[1], e[2]); });
}

void formel_m_112(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_109_bild",
                    {{"nach V", berechne_m_112_1},
                     {"nach a", berechne_m_112_2},
                     {"nach b", berechne_m_112_3},
                     {"nach c", berechne_m_112_4}});
}
NUMAREL_GRUPPE(formel_m_112);

// --- Prisma allgemein - Volumen: V = Ag · h -------------------------------------------------------------

void berechne_m_113_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_113_1"}, {grundflaeche, koerperhoehe}, koerpervolumen, produkt);
}

void berechne_m_113_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_113_2"}, {koerpervolumen, koerperhoehe}, grundflaeche, quotient);
}

void berechne_m_113_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_113_3"}, {koerpervolumen, grundflaeche}, koerperhoehe, quotient);
}

void formel_m_113(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach V", berechne_m_113_1},
                            {"nach Ag", berechne_m_113_2},
                            {"nach h", berechne_m_113_3},
                            bild_option("Bild", 1, "m_113_bild")}});
}
NUMAREL_GRUPPE(formel_m_113);
