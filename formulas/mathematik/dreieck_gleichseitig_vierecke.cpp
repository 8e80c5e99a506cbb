// Mathematik, plane figures: the equilateral triangle (area, height, perimeter from the side), the
// rectangle (diagonal, perimeter, area from the sides a and b), the square (diagonal, perimeter, area
// from the side or from the diagonal), the rhombus (diagonals, perimeter, area from the diagonals or
// from side and angle) and the kite's area from its diagonals. Each group solves its relation for
// every quantity in it; its last option shows the figure's drawing, which the groups of one figure
// share. Lengths in cm, areas in cm², angles in degrees: nothing else is converted.
//
// The rhombus angle from an area larger than a² (or a side of 0) has no sine, so it is nan; only the
// acute angle is given, not its supplement. √2 and √3 are computed when the formula runs, and halves
// are products with 0.5.
#include "formulas/mathematik/flaechen_groessen.h"

namespace {

// The rectangle's and the square's diagonals are equal: one row serves for both.
constexpr Groesse diagonale_ef{"e = f - Diagonale", ZENTIMETER};

// The relations that two options of a group share.
Ergebnis seite_aus_umfang(const Eingaben& e) {  // a = (u − 2 · b) / 2, b = (u − 2 · a) / 2
    const double u = e[1];
    const double andere = e[2];
    return (u - andere * 2.0) * 0.5;
}
Ergebnis raute_diagonale(const Eingaben& e) {  // e = √(4 · a² − f²), f = √(4 · a² − e²)
    const double andere = e[1];
    const double a = e[2];
    return std::sqrt((a * a) * 4.0 - andere * andere);
}

// The area from the diagonals, A = ½ · e · f, and a diagonal from the area and the other diagonal,
// e = 2 · A / f and f = 2 · A / e. The rhombus asks for f before e and for the other diagonal before
// the area; the kite asks for e before f and for the area first.
template <int zeile_e>
Ergebnis flaeche_aus_diagonalen(const Eingaben& e) {
    const double z1 = e[1];
    const double z2 = e[2];
    const double d_e = zeile_e == 1 ? z1 : z2;
    const double d_f = zeile_e == 1 ? z2 : z1;
    return (d_e * 0.5) * d_f;
}
template <int zeile_flaeche>
Ergebnis diagonale_aus_flaeche(const Eingaben& e) {
    const double z1 = e[1];
    const double z2 = e[2];
    const double flaeche_wert = zeile_flaeche == 1 ? z1 : z2;
    const double andere = zeile_flaeche == 1 ? z2 : z1;
    return (flaeche_wert * 2.0) / andere;
}

}  // namespace

// --- Dreieck gleichseitig: A = a² / 4 · √3, h = a / 2 · √3, u = 3 · a ------------------------------------

void berechne_m_61_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_61_1"}, {seite_a}, figurflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return ((a * a) * 0.25) * std::sqrt(3.0);
    });
}
void berechne_m_61_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_61_2"}, {figurflaeche}, seite_a, [](const Eingaben& e) -> Ergebnis {
        const double flaeche_wert = e[1];
        return std::sqrt((flaeche_wert * 4.0) / std::sqrt(3.0));
    });
}
void formel_m_61(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_61_bild", {{"nach A", berechne_m_61_1}, {"nach a", berechne_m_61_2}});
}
NUMAREL_GRUPPE(formel_m_61);

void berechne_m_62_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_62_1"}, {seite_a}, figurhoehe, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return (a * 0.5) * std::sqrt(3.0);
    });
}
void berechne_m_62_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_62_2"}, {figurhoehe}, seite_a, [](const Eingaben& e) -> Ergebnis {
        const double h = e[1];
        return (h * 2.0) / std::sqrt(3.0);
    });
}
void formel_m_62(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_61_bild", {{"nach h", berechne_m_62_1}, {"nach a", berechne_m_62_2}});
}
NUMAREL_GRUPPE(formel_m_62);

void berechne_m_63_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_63_1"}, {seite_a}, umfang,
                  [](const Eingaben& e) -> Ergebnis { return e[1] * 3.0; });
}
void berechne_m_63_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_63_2"}, {umfang}, seite_a,
                  [](const Eingaben& e) -> Ergebnis { return e[1] / 3.0; });
}
void formel_m_63(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_61_bild", {{"nach u", berechne_m_63_1}, {"nach a", berechne_m_63_2}});
}
NUMAREL_GRUPPE(formel_m_63);

// --- Rechteck: e = f = √(a² + b²), u = 2 · a + 2 · b, A = a · b -------------------------------------------

void berechne_m_64_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_64_1"}, {seite_a, seite_b}, diagonale_ef, aus_zeilen<hypotenuse>);
}
void berechne_m_64_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_64_2"}, {diagonale_ef, seite_b}, seite_a, aus_zeilen<kathete>);
}
void berechne_m_64_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_64_3"}, {diagonale_ef, seite_a}, seite_b, aus_zeilen<kathete>);
}
void formel_m_64(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_64_bild",
        {{"nach e/f", berechne_m_64_1}, {"nach a", berechne_m_64_2}, {"nach b", berechne_m_64_3}});
}
NUMAREL_GRUPPE(formel_m_64);

// The perimeter is the sum of the two doubled sides, not the doubled sum.
void berechne_m_65_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_65_1"}, {seite_a, seite_b}, umfang, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double b = e[2];
        return a * 2.0 + b * 2.0;
    });
}
void berechne_m_65_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_65_2"}, {umfang, seite_b}, seite_a, seite_aus_umfang);
}
void berechne_m_65_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_65_3"}, {umfang, seite_a}, seite_b, seite_aus_umfang);
}
void formel_m_65(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_64_bild",
                    {{"nach u", berechne_m_65_1}, {"nach a", berechne_m_65_2}, {"nach b", berechne_m_65_3}});
}
NUMAREL_GRUPPE(formel_m_65);

void berechne_m_66_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_66_1"}, {seite_a, seite_b}, figurflaeche, produkt);
}
void berechne_m_66_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_66_2"}, {figurflaeche, seite_b}, seite_a, quotient);
}
void berechne_m_66_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_66_3"}, {figurflaeche, seite_a}, seite_b, quotient);
}
void formel_m_66(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_64_bild",
                    {{"nach A", berechne_m_66_1}, {"nach a", berechne_m_66_2}, {"nach b", berechne_m_66_3}});
}
NUMAREL_GRUPPE(formel_m_66);

// --- Quadrat: e = f = a · √2, u = 4 · a, A = a², A = ½ · e² ------------------------------------------------

void berechne_m_67_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_67_1"}, {seite_a}, diagonale_ef, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return std::sqrt(2.0) * a;
    });
}
// Divided by the root, not multiplied by its reciprocal.
void berechne_m_67_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_67_2"}, {diagonale_ef}, seite_a, [](const Eingaben& e) -> Ergebnis {
        const double d = e[1];
        return d / std::sqrt(2.0);
    });
}
void formel_m_67(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_67_bild", {{"nach e/f", berechne_m_67_1}, {"nach a", berechne_m_67_2}});
}
NUMAREL_GRUPPE(formel_m_67);

// The square's perimeter routines serve the rhombus perimeter too: the relation u = 4 · a is the same.
void berechne_m_68_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_68_1"}, {seite_a}, umfang,
                  [](const Eingaben& e) -> Ergebnis { return e[1] * 4.0; });
}
void berechne_m_68_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_68_2"}, {umfang}, seite_a,
                  [](const Eingaben& e) -> Ergebnis { return e[1] * 0.25; });
}
void formel_m_68(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_67_bild", {{"nach u", berechne_m_68_1}, {"nach a", berechne_m_68_2}});
}
NUMAREL_GRUPPE(formel_m_68);

void berechne_m_69_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_69_1"}, {seite_a}, figurflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return a * a;
    });
}
void berechne_m_69_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_69_2"}, {figurflaeche}, seite_a,
                  [](const Eingaben& e) -> Ergebnis { return std::sqrt(e[1]); });
}
void formel_m_69(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_67_bild", {{"nach A", berechne_m_69_1}, {"nach a", berechne_m_69_2}});
}
NUMAREL_GRUPPE(formel_m_69);

void berechne_m_70_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_70_1"}, {diagonale_ef}, figurflaeche, [](const Eingaben& e) -> Ergebnis {
        const double d = e[1];
        return (d * d) * 0.5;
    });
}
void berechne_m_70_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_70_2"}, {figurflaeche}, diagonale_ef, [](const Eingaben& e) -> Ergebnis {
        const double flaeche_wert = e[1];
        return std::sqrt(flaeche_wert * 2.0);
    });
}
void formel_m_70(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_67_bild", {{"nach A", berechne_m_70_1}, {"nach e/f", berechne_m_70_2}});
}
NUMAREL_GRUPPE(formel_m_70);

// --- Rhombus (Raute): e² + f² = 4 · a², u = 4 · a --------------------------------------------------------
// The side is option 2, between the two diagonals.

void berechne_m_71_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_71_1"}, {diagonale_f, seite_a}, diagonale_e, raute_diagonale);
}
void berechne_m_71_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_71_2"}, {diagonale_f, diagonale_e}, seite_a, [](const Eingaben& e) -> Ergebnis {
        const double d_f = e[1];
        const double d_e = e[2];
        return hypotenuse(d_e, d_f) * 0.5;
    });
}
void berechne_m_71_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_71_3"}, {diagonale_e, seite_a}, diagonale_f, raute_diagonale);
}
void formel_m_71(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_71_bild",
                    {{"nach e", berechne_m_71_1}, {"nach a", berechne_m_71_2}, {"nach f", berechne_m_71_3}});
}
NUMAREL_GRUPPE(formel_m_71);

// The square's group with the rhombus drawing: its pictures and labels are the square's.
void formel_m_68_raute(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_71_bild", {{"nach u", berechne_m_68_1}, {"nach a", berechne_m_68_2}});
}
NUMAREL_GRUPPE(formel_m_68_raute);

// --- Rhombus und Drachenviereck - Fläche (gegeben: Diagonalen): A = ½ · e · f ------------------------------
// Both groups show the same formula pictures, but their rows stand in another order: the rhombus asks
// for the other diagonal first and the area second, the kite for the area first. The same numbers
// typed into the same rows therefore give different diagonals in the two groups.

void berechne_m_72_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_72_1"}, {diagonale_f, diagonale_e}, figurflaeche, flaeche_aus_diagonalen<2>);
}
void berechne_m_72_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_72_2"}, {diagonale_f, figurflaeche}, diagonale_e, diagonale_aus_flaeche<2>);
}
void berechne_m_72_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_72_3"}, {diagonale_e, figurflaeche}, diagonale_f, diagonale_aus_flaeche<2>);
}
void formel_m_72(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_71_bild",
                    {{"nach A", berechne_m_72_1}, {"nach e", berechne_m_72_2}, {"nach f", berechne_m_72_3}});
}
NUMAREL_GRUPPE(formel_m_72);

void berechne_m_83_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_72_1"}, {diagonale_e, diagonale_f}, figurflaeche, flaeche_aus_diagonalen<1>);
}
void berechne_m_83_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_72_2"}, {figurflaeche, diagonale_f}, diagonale_e, diagonale_aus_flaeche<1>);
}
void berechne_m_83_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_72_3"}, {figurflaeche, diagonale_e}, diagonale_f, diagonale_aus_flaeche<1>);
}
void formel_m_83(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_82_bild",
                    {{"nach A", berechne_m_83_1}, {"nach e", berechne_m_83_2}, {"nach f", berechne_m_83_3}});
}
NUMAREL_GRUPPE(formel_m_83);

// --- Rhombus (Raute) - Fläche (gegeben: Seitenlänge, Winkel): A = a² · sin α ------------------------------
// The angle is typed and shown in degrees; row 3 says which way it is converted.

void berechne_m_73_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_73_1"},
               .labels = {auf(1, seite_a), auf(2, winkel_alpha), auf(ergebniszeile, figurflaeche)},
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double a = e[1];
                   const double alpha = e[2];
                   return (a * a) * std::sin(bogen(alpha));
               }});
}
void berechne_m_73_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_73_2"},
               .labels = {auf(1, figurflaeche), auf(2, winkel_alpha), auf(ergebniszeile, seite_a)},
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double flaeche_wert = e[1];
                   const double alpha = e[2];
                   return std::sqrt(flaeche_wert / std::sin(bogen(alpha)));
               }});
}
// The principal arc sine: the acute angle, never its supplement. An area above a² (or a side of 0)
// fits no angle, and the result says so with nan rather than the angle 0.
void berechne_m_73_1_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "m_73_1_1"},
               .labels = {auf(1, figurflaeche), auf(2, seite_a), auf(ergebniszeile, winkel_alpha)},
               .hinweise = {{3, HINWEIS_BOGEN_IN_GRAD}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double flaeche_wert = e[1];
                   const double a = e[2];
                   return grad(arcsin(flaeche_wert / (a * a)));
               }});
}
void formel_m_73(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_71_bild",
                    {{"nach A", berechne_m_73_1},
                     {"nach a", berechne_m_73_2},
                     griechisch("nach ", "a", berechne_m_73_1_1)});
}
NUMAREL_GRUPPE(formel_m_73);
