// Mathematik: the kite's perimeter, the cyclic quadrilateral's diagonals (Ptolemy) and area
// (Brahmagupta), and the circle: circumference, area, radius and diameter, tangent-chord and central
// angle, arc length and sector area with the angle in radians or in degrees, and the radius and
// diameter of a cylinder's base circle. Each group solves its relation for every quantity in it; its
// last option shows the figure's drawing, which the groups of one figure share.
//
// Lengths in cm, areas in cm²; an angle is converted nowhere: the radian groups take radians as
// typed, the degree groups work through the factor 360. Halves are products with 0.5.
#include "formulas/mathematik/flaechen_groessen.h"

namespace {

constexpr Groesse durchmesser{"d - Durchmesser", ZENTIMETER};
// π and the angles: the Greek letter covers the blanks in front of the name.
using groessen::kreiszahl;
constexpr Groesse zentriwinkel_bogen{" - Zentriwinkel", BOGENMASS, "a"};
constexpr Groesse zentriwinkel_beta{" - Zentriwinkel", GRAD, "b"};
constexpr Groesse sehnentangentenwinkel{" - Sehnentangentenwinkel", GRAD, "a"};

// The half perimeter s = (a + b + c + d) / 2 of the four sides in rows 1 to 4.
double halbe_summe(const Eingaben& e) {
    return (((e[1] + e[2]) + e[3]) + e[4]) * 0.5;
}

// A side of the kite, or of any figure with u = 2 · (x + y): x = u / 2 − y, u in row 1.
Ergebnis seite_aus_umfang(const Eingaben& e) {
    const double u = e[1];
    const double andere = e[2];
    return u * 0.5 - andere;
}

// A diagonal of the cyclic quadrilateral from the sides a, b, c, d (rows 1 to 4) and the other
// diagonal (row 5): e = (a · c + b · d) / f, f = (a · c + b · d) / e.
Ergebnis diagonale_aus_seiten(const Eingaben& e) {
    return (e[1] * e[3] + e[2] * e[4]) / e[5];
}

// A side of the cyclic quadrilateral from its area A (row 1), the three other sides (rows 2 to 4)
// and the half perimeter s (row 5): A² = (s − x)(s − p)(s − q)(s − r), so
// x = s − A² / ((s − p)(s − q)(s − r)). s is taken as typed, not compared with the sides.
Ergebnis seite_aus_flaeche(const Eingaben& e) {
    const double s = e[5];
    const double produkt_der_reste = ((s - e[2]) * (s - e[3])) * (s - e[4]);
    return s - (e[1] * e[1]) / produkt_der_reste;
}

}  // namespace

// --- Vierecke Drachenviereck - Umfang: u = 2 · (a + c) --------------------------------------------

void berechne_m_82_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_82_1"}, {seite_a, seite_c}, umfang, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double c = e[2];
        return (a + c) * 2.0;
    });
}
void berechne_m_82_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_82_2"}, {umfang, seite_c}, seite_a, seite_aus_umfang);
}
void berechne_m_82_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_82_3"}, {umfang, seite_a}, seite_c, seite_aus_umfang);
}
void formel_m_82(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_82_bild",
                    {{"nach u", berechne_m_82_1}, {"nach a", berechne_m_82_2}, {"nach c", berechne_m_82_3}});
}
NUMAREL_GRUPPE(formel_m_82);

// --- Vierecke Sehnenviereck - Diagonalen: e · f = a · c + b · d (Ptolemy) -------------------------
// The options come in the order e, f, a, c, b, d, and the rows move with them: a diagonal that is given
// stands in row 5 (e) or in row 1 or 3 (f). Each formula forms both products, adds or subtracts them, and
// divides last.

void berechne_m_85_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_85_1"}, {seite_a, seite_b, seite_c, seite_d, diagonale_f}, diagonale_e,
                  diagonale_aus_seiten);
}
void berechne_m_85_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_85_2"}, {seite_a, seite_b, seite_c, seite_d, diagonale_e}, diagonale_f,
                  diagonale_aus_seiten);
}
void berechne_m_85_3(Formelbereich& f) {  // a = (f · e − b · d) / c
    rechne_zeilen(f, {1, "m_85_3"}, {diagonale_f, seite_b, seite_c, seite_d, diagonale_e}, seite_a,
                  [](const Eingaben& e) -> Ergebnis { return (e[1] * e[5] - e[2] * e[4]) / e[3]; });
}
void berechne_m_85_4(Formelbereich& f) {  // c = (e · f − b · d) / a
    rechne_zeilen(f, {1, "m_85_4"}, {seite_a, seite_b, diagonale_f, seite_d, diagonale_e}, seite_c,
                  [](const Eingaben& e) -> Ergebnis { return (e[5] * e[3] - e[2] * e[4]) / e[1]; });
}
void berechne_m_85_5(Formelbereich& f) {  // b = (e · f − a · c) / d
    rechne_zeilen(f, {1, "m_85_5"}, {seite_a, seite_c, diagonale_f, seite_d, diagonale_e}, seite_b,
                  [](const Eingaben& e) -> Ergebnis { return (e[5] * e[3] - e[1] * e[2]) / e[4]; });
}
void berechne_m_85_6(Formelbereich& f) {  // d = (e · f − a · c) / b
    rechne_zeilen(f, {1, "m_85_6"}, {seite_a, seite_b, diagonale_f, seite_c, diagonale_e}, seite_d,
                  [](const Eingaben& e) -> Ergebnis { return (e[5] * e[3] - e[1] * e[4]) / e[2]; });
}
void formel_m_85(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"nach e", berechne_m_85_1},
                            {"nach f", berechne_m_85_2},
                            {"nach a", berechne_m_85_3},
                            {"nach c", berechne_m_85_4},
                            {"nach b", berechne_m_85_5},
                            {"nach d", berechne_m_85_6},
                            bild_option("Bild", 1, "m_84_bild")}});
}
NUMAREL_GRUPPE(formel_m_85);

// --- Vierecke Sehnenviereck - Fläche: A = √((s − a)(s − b)(s − c)(s − d)), s = (a + b + c + d) / 2
// Options 1 and 6 work on the four sides, the side options on five rows (A, the other three sides in the
// order a, b, c, d, and s); the drawing and any other option take five. The product under the root is not
// tested: four sides that close no quadrilateral give nan.

void berechne_m_86_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_86_1"}, {seite_a, seite_b, seite_c, seite_d}, figurflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double s = halbe_summe(e);
                      return std::sqrt((s - e[1]) * (s - e[2]) * (s - e[3]) * (s - e[4]));
                  });
}
void berechne_m_86_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_86_1_2"}, {figurflaeche, seite_b, seite_c, seite_d, halber_umfang}, seite_a,
                  seite_aus_flaeche);
}
void berechne_m_86_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_86_1_3"}, {figurflaeche, seite_a, seite_c, seite_d, halber_umfang}, seite_b,
                  seite_aus_flaeche);
}
void berechne_m_86_1_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_86_1_4"}, {figurflaeche, seite_a, seite_b, seite_d, halber_umfang}, seite_c,
                  seite_aus_flaeche);
}
void berechne_m_86_1_5(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_86_1_5"}, {figurflaeche, seite_a, seite_b, seite_c, halber_umfang}, seite_d,
                  seite_aus_flaeche);
}
void berechne_m_86_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_86_1_1"}, {seite_a, seite_b, seite_c, seite_d}, halber_umfang,
                  [](const Eingaben& e) -> Ergebnis { return halbe_summe(e); });
}
void formel_m_86(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .zeilen_je_option = {4, 5, 5, 5, 5, 4},
               .optionen = {{"nach A", berechne_m_86_1},
                            {"nach a", berechne_m_86_1_2},
                            {"nach b", berechne_m_86_1_3},
                            {"nach c", berechne_m_86_1_4},
                            {"nach d", berechne_m_86_1_5},
                            {"s entspricht", berechne_m_86_1_1},
                            bild_option("Bild", 1, "m_84_bild")}});
}
NUMAREL_GRUPPE(formel_m_86);

// --- Kreis - Umfang: u = π · d --------------------------------------------------------------------

void berechne_m_87_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_87_1"}, {durchmesser, kreiszahl}, umfang,
                  [](const Eingaben& e) -> Ergebnis { return PI * e[1]; });
}
void berechne_m_87_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_87_2"}, {umfang, kreiszahl}, durchmesser,
                  [](const Eingaben& e) -> Ergebnis { return e[1] / PI; });
}
void formel_m_87(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_87_bild", {{"nach u", berechne_m_87_1}, {"nach d", berechne_m_87_2}});
}
NUMAREL_GRUPPE(formel_m_87);

// --- Kreis - Fläche: A = r² · π -------------------------------------------------------------------
// The title names the diameter, but the group has always worked with the radius; the title stays, as the
// lists and the history know it by it.

void berechne_m_88_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_88_1"}, {radius, kreiszahl}, figurflaeche, [](const Eingaben& e) -> Ergebnis {
        const double r = e[1];
        return (r * r) * PI;
    });
}
void berechne_m_88_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_88_2"}, {figurflaeche, kreiszahl}, radius,
                  [](const Eingaben& e) -> Ergebnis { return std::sqrt(e[1] / PI); });
}
void formel_m_88(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_87_bild", {{"nach A", berechne_m_88_1}, {"nach r", berechne_m_88_2}});
}
NUMAREL_GRUPPE(formel_m_88);

// --- Kreis - Radius <-> Durchmesser: d = 2 · r ----------------------------------------------------
// The cylinder's, the cone's and the sphere's base circle use the same two calculations.

void berechne_m_89_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_89_1"}, {radius}, durchmesser,
                  [](const Eingaben& e) -> Ergebnis { return e[1] * 2.0; });
}
void berechne_m_89_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_89_2"}, {durchmesser}, radius,
                  [](const Eingaben& e) -> Ergebnis { return e[1] * 0.5; });
}
void formel_m_89(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_87_bild", {{"nach d", berechne_m_89_1}, {"nach r", berechne_m_89_2}});
}
NUMAREL_GRUPPE(formel_m_89);

// --- Kreis - Sehnentangentenwinkel / Zentriwinkel: α = β / 2, both in degrees ---------------------

void berechne_m_90_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_90_1"},
               .labels = {auf(1, zentriwinkel_beta), auf(ergebniszeile, sehnentangentenwinkel)},
               .formel = [](const Eingaben& e) -> Ergebnis { return e[1] * 0.5; }});
}
void berechne_m_90_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_90_2"},
               .labels = {auf(ergebniszeile, zentriwinkel_beta), auf(1, sehnentangentenwinkel)},
               .formel = [](const Eingaben& e) -> Ergebnis { return e[1] * 2.0; }});
}
void formel_m_90(Formelbereich& f) {
    waehle(f, {.zeilen = 1,
               .optionen = {griechisch("nach ", "a", berechne_m_90_1),
                            griechisch("nach ", "b", berechne_m_90_2), bild_option("Bild", 1, "m_90_bild")}});
}
NUMAREL_GRUPPE(formel_m_90);

// --- Kreis - Kreisbogen (Bogenmaß): b = r · α, α in radians ---------------------------------------

void berechne_m_91_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_91_1"}, {radius, zentriwinkel_bogen}, kreisbogen, produkt);
}
void berechne_m_91_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_91_2"}, {kreisbogen, zentriwinkel_bogen}, radius, quotient);
}
void berechne_m_91_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_91_3"}, {radius, kreisbogen}, zentriwinkel_bogen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double b = e[2];
                      return b / r;
                  });
}
void formel_m_91(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_91_bild",
                    {{"nach b", berechne_m_91_1},
                     {"nach r", berechne_m_91_2},
                     griechisch("nach ", "a", berechne_m_91_3)});
}
NUMAREL_GRUPPE(formel_m_91);

// --- Kreis - Kreisbogen (Grad): b = 2 · π · r · α / 360, α in degrees -----------------------------

void berechne_m_92_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_92_1"}, {radius, zentriwinkel, kreiszahl}, kreisbogen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double alpha = e[2];
                      return (((r * 2.0) * PI) * alpha) / 360.0;
                  });
}
void berechne_m_92_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_92_2"}, {kreisbogen, zentriwinkel, kreiszahl}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double b = e[1];
                      const double alpha = e[2];
                      return (b * 360.0) / ((alpha * PI) * 2.0);
                  });
}
void berechne_m_92_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_92_3"}, {radius, kreisbogen, kreiszahl}, zentriwinkel,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double b = e[2];
                      return (b * 360.0) / ((r * PI) * 2.0);
                  });
}
void formel_m_92(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_91_bild",
                    {{"nach b", berechne_m_92_1},
                     {"nach r", berechne_m_92_2},
                     griechisch("nach ", "a", berechne_m_92_3)});
}
NUMAREL_GRUPPE(formel_m_92);

// --- Kreis - Fläche Kreissektor (Bogenmaß): A = r² · α / 2, α in radians --------------------------

void berechne_m_93_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_93_1"}, {radius, zentriwinkel_bogen}, figurflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double alpha = e[2];
                      return ((r * r) * alpha) * 0.5;
                  });
}
void berechne_m_93_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_93_2"}, {figurflaeche, zentriwinkel_bogen}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double alpha = e[2];
                      return std::sqrt((a * 2.0) / alpha);
                  });
}
void berechne_m_93_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_93_3"}, {radius, figurflaeche}, zentriwinkel_bogen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double a = e[2];
                      return (a * 2.0) / (r * r);
                  });
}
void formel_m_93(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_91_bild",
                    {{"nach A", berechne_m_93_1},
                     {"nach r", berechne_m_93_2},
                     griechisch("nach ", "a", berechne_m_93_3)});
}
NUMAREL_GRUPPE(formel_m_93);

// --- Kreis - Fläche Kreissektor (Grad): A = r² · π · α / 360, α in degrees ------------------------

void berechne_m_94_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_94_1"}, {radius, zentriwinkel, kreiszahl}, figurflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double alpha = e[2];
                      return (((r * r) * PI) * alpha) / 360.0;
                  });
}
void berechne_m_94_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_94_2"}, {figurflaeche, zentriwinkel, kreiszahl}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double alpha = e[2];
                      return std::sqrt((a * 360.0) / (alpha * PI));
                  });
}
void berechne_m_94_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_94_3"}, {radius, figurflaeche, kreiszahl}, zentriwinkel,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double a = e[2];
                      return (a * 360.0) / ((r * r) * PI);
                  });
}
void formel_m_94(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_91_bild",
                    {{"nach A", berechne_m_94_1},
                     {"nach r", berechne_m_94_2},
                     griechisch("nach ", "a", berechne_m_94_3)});
}
NUMAREL_GRUPPE(formel_m_94);

// --- Kreiszylinder gerade - Durchmesser / Radius --------------------------------------------------
// The base circle's radius and diameter: the circle's own calculations, with their pictures and labels.
// The cone's and the sphere's groups run these two as well; they read nothing that would tell them which
// group called them.

void berechne_m_138_1(Formelbereich& f) {
    berechne_m_89_1(f);
}
void berechne_m_138_2(Formelbereich& f) {
    berechne_m_89_2(f);
}
void formel_m_138(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_138_bild", {{"nach d", berechne_m_138_1}, {"nach r", berechne_m_138_2}});
}
NUMAREL_GRUPPE(formel_m_138);
