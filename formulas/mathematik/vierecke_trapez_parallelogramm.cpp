// Vierecke Trapez, Vierecke Parallelogramm and the perimeter of the cyclic quadrilateral.
//
// The trapezoid ABCD has the parallel sides a = AB and c = DC, the legs b = BC and d = AD, the
// midline m and the height h; its four groups share one drawing. The parallelogram has the sides
// a and b, the diagonals e and f, the height ha on a and the angle α between a and b; its four groups
// share another. The cyclic quadrilateral's perimeter is the trapezoid's perimeter under another
// title and drawing: same rows, same formula pictures.
//
// A side solved from too small a perimeter or area comes out zero or negative, and a diagonal or
// side that no parallelogram has (a negative radicand) gives nan. Where no angle has the typed ratio
// A / (a · b) as its sine, the angle is nan; of the two angles α and 180° − α that give the same
// area, the acute one is shown.
#include "formulas/mathematik/flaechen_groessen.h"

namespace {

constexpr Groesse mittelparallele{"m - Mittelparallele", ZENTIMETER};

constexpr Option bild_trapez = bild_option("Bild", 1, "m_74_bild");
constexpr Option bild_parallelogramm = bild_option("Bild", 1, "m_78_bild");

}  // namespace

// --- Trapez - Mittelparallele: m = (a + c) / 2 ---

namespace {
Ergebnis halbe_summe(const Eingaben& e) {  // m = (a + c) · 0.5
    const double a = e[1];
    const double c = e[2];
    return (a + c) * 0.5;
}
Ergebnis doppelt_minus(const Eingaben& e) {  // a = 2 · m − c, c = 2 · m − a
    const double m = e[1];
    const double seite = e[2];
    return (m * 2.0) - seite;
}
}  // namespace

void berechne_m_74_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_74_1"}, {seite_a, seite_c}, mittelparallele, halbe_summe);
}
void berechne_m_74_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_74_2"}, {mittelparallele, seite_c}, seite_a, doppelt_minus);
}
void berechne_m_74_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_74_3"}, {mittelparallele, seite_a}, seite_c, doppelt_minus);
}

void formel_m_74(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach m", berechne_m_74_1},
                            {"nach a", berechne_m_74_2},
                            {"nach c", berechne_m_74_3},
                            bild_trapez}});
}
NUMAREL_GRUPPE(formel_m_74);

// --- Four sides and the perimeter: u = a + b + c + d ---
// Shared by the trapezoid and the cyclic quadrilateral, which show the same rows and formula pictures.
// Option 1 solves for u; option k = 2..5 solves for the (k − 1)-th side, whose row then holds u.

namespace {

constexpr Groesse vier_seiten[] = {seite_a, seite_b, seite_c, seite_d};
constexpr const char* umfang_bilder[] = {"m_75_1", "m_75_2", "m_75_3", "m_75_4", "m_75_5"};

constexpr const Groesse& umfang_zeile(int option, int zeile) {
    return zeile == option - 1 ? umfang : vier_seiten[zeile - 1];
}
constexpr const Groesse& umfang_ergebnis(int option) {
    return option == 1 ? umfang : vier_seiten[option - 2];
}

Ergebnis summe_vier(const Eingaben& e) {  // u = ((a + b) + c) + d
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    const double d = e[4];
    return ((a + b) + c) + d;
}

// The side in place of row u_zeile: u less the other three sides, taken off in row order.
template <int u_zeile>
Ergebnis umfang_minus_drei(const Eingaben& e) {
    double wert[4];
    for (int zeile = 1; zeile <= 4; ++zeile) wert[zeile - 1] = e[zeile];
    double seite = wert[u_zeile - 1];
    for (int zeile = 1; zeile <= 4; ++zeile) {
        if (zeile != u_zeile)
            seite -= wert[zeile - 1];
    }
    return seite;
}

template <int option>
void umfang_viereck(Formelbereich& f) {
    Formel formel = summe_vier;
    if constexpr (option > 1)
        formel = umfang_minus_drei<option - 1>;
    rechne_zeilen(
        f, {1, umfang_bilder[option - 1]},
        {umfang_zeile(option, 1), umfang_zeile(option, 2), umfang_zeile(option, 3), umfang_zeile(option, 4)},
        umfang_ergebnis(option), formel);
}

// The option row of a four-sided perimeter group: its five calculations, then its drawing.
void waehle_umfang(Formelbereich& f, const Routine (&variante)[5], const Option& bild) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach u", variante[0]},
                            {"nach a", variante[1]},
                            {"nach b", variante[2]},
                            {"nach c", variante[3]},
                            {"nach d", variante[4]},
                            bild}});
}
}  // namespace

// Trapez - Umfang

void berechne_m_75_1(Formelbereich& f) {
    umfang_viereck<1>(f);
}
void berechne_m_75_2(Formelbereich& f) {
    umfang_viereck<2>(f);
}
void berechne_m_75_3(Formelbereich& f) {
    umfang_viereck<3>(f);
}
void berechne_m_75_4(Formelbereich& f) {
    umfang_viereck<4>(f);
}
void berechne_m_75_5(Formelbereich& f) {
    umfang_viereck<5>(f);
}

void formel_m_75(Formelbereich& f) {
    waehle_umfang(f, {berechne_m_75_1, berechne_m_75_2, berechne_m_75_3, berechne_m_75_4, berechne_m_75_5},
                  bild_trapez);
}
NUMAREL_GRUPPE(formel_m_75);

// Sehnenviereck - Umfang: the same perimeter, with the cyclic quadrilateral's drawing.

void berechne_m_84_1(Formelbereich& f) {
    umfang_viereck<1>(f);
}
void berechne_m_84_2(Formelbereich& f) {
    umfang_viereck<2>(f);
}
void berechne_m_84_3(Formelbereich& f) {
    umfang_viereck<3>(f);
}
void berechne_m_84_4(Formelbereich& f) {
    umfang_viereck<4>(f);
}
void berechne_m_84_5(Formelbereich& f) {
    umfang_viereck<5>(f);
}

void formel_m_84(Formelbereich& f) {
    waehle_umfang(f, {berechne_m_84_1, berechne_m_84_2, berechne_m_84_3, berechne_m_84_4, berechne_m_84_5},
                  bild_option("Bild", 1, "m_84_bild"));
}
NUMAREL_GRUPPE(formel_m_84);

// --- Trapez - Fläche (gegeben: Seiten a, c und Höhe h): A = (a + c) / 2 · h ---
// Option 1 puts the height between the two sides; the others put the area first.

namespace {
Ergebnis trapezflaeche(const Eingaben& e) {  // A = ((a + c) · 0.5) · h, rows a, h, c
    const double a = e[1];
    const double h = e[2];
    const double c = e[3];
    return ((a + c) * 0.5) * h;
}
Ergebnis seite_aus_trapezflaeche(const Eingaben& e) {  // a = 2A / h − c, c = 2A / h − a
    const double a_flaeche = e[1];
    const double h = e[2];
    const double seite = e[3];
    return ((a_flaeche * 2.0) / h) - seite;
}
Ergebnis hoehe_aus_trapezflaeche(const Eingaben& e) {  // h = 2A / (a + c)
    const double a_flaeche = e[1];
    const double a = e[2];
    const double c = e[3];
    return (a_flaeche * 2.0) / (a + c);
}
}  // namespace

void berechne_m_76_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_76_1"}, {seite_a, figurhoehe, seite_c}, figurflaeche, trapezflaeche);
}
void berechne_m_76_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_76_2"}, {figurflaeche, figurhoehe, seite_c}, seite_a, seite_aus_trapezflaeche);
}
void berechne_m_76_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_76_3"}, {figurflaeche, figurhoehe, seite_a}, seite_c, seite_aus_trapezflaeche);
}
void berechne_m_76_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_76_4"}, {figurflaeche, seite_a, seite_c}, figurhoehe, hoehe_aus_trapezflaeche);
}

void formel_m_76(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach A", berechne_m_76_1},
                            {"nach a", berechne_m_76_2},
                            {"nach c", berechne_m_76_3},
                            {"nach h", berechne_m_76_4},
                            bild_trapez}});
}
NUMAREL_GRUPPE(formel_m_76);

// --- Trapez - Fläche (gegeben: Mittelparallele, Höhe): A = m · h ---

void berechne_m_77_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_77_1"}, {mittelparallele, figurhoehe}, figurflaeche, produkt);
}
void berechne_m_77_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_77_2"}, {figurflaeche, figurhoehe}, mittelparallele, quotient);
}
void berechne_m_77_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_77_3"}, {figurflaeche, mittelparallele}, figurhoehe, quotient);
}

void formel_m_77(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach A", berechne_m_77_1},
                            {"nach m", berechne_m_77_2},
                            {"nach h", berechne_m_77_3},
                            bild_trapez}});
}
NUMAREL_GRUPPE(formel_m_77);

// --- Parallelogramm - Diagonalen: e² + f² = 2 · (a² + b²) ---

namespace {

Ergebnis diagonale_aus_seiten(const Eingaben& e) {  // e = √((a² + b²) · 2 − f²), rows a, b, other diagonal
    const double a = e[1];
    const double b = e[2];
    const double andere = e[3];
    return std::sqrt((a * a + b * b) * 2.0 - andere * andere);
}
Ergebnis seite_aus_diagonalen(const Eingaben& e) {  // a = √((e² + f²) · 0.5 − b²), rows e, other side, f
    const double d1 = e[1];
    const double andere = e[2];
    const double d2 = e[3];
    return std::sqrt((d1 * d1 + d2 * d2) * 0.5 - andere * andere);
}
}  // namespace

void berechne_m_78_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_78_1"}, {seite_a, seite_b, diagonale_f}, diagonale_e, diagonale_aus_seiten);
}
void berechne_m_78_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_78_2"}, {seite_a, seite_b, diagonale_e}, diagonale_f, diagonale_aus_seiten);
}
void berechne_m_78_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_78_3"}, {diagonale_e, seite_b, diagonale_f}, seite_a, seite_aus_diagonalen);
}
void berechne_m_78_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_78_4"}, {diagonale_e, seite_a, diagonale_f}, seite_b, seite_aus_diagonalen);
}

void formel_m_78(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach e", berechne_m_78_1},
                            {"nach f", berechne_m_78_2},
                            {"nach a", berechne_m_78_3},
                            {"nach b", berechne_m_78_4},
                            bild_parallelogramm}});
}
NUMAREL_GRUPPE(formel_m_78);

// --- Parallelogramm - Umfang: u = 2a + 2b ---
// Option 3 keeps the known side a in row 1 and takes the perimeter from row 2.

namespace {
Ergebnis doppelte_summe(const Eingaben& e) {  // u = a · 2 + b · 2
    const double a = e[1];
    const double b = e[2];
    return a * 2.0 + b * 2.0;
}
Ergebnis seite_aus_umfang_zuerst(const Eingaben& e) {  // a = u · 0.5 − b, u in row 1
    const double u = e[1];
    const double b = e[2];
    return u * 0.5 - b;
}
Ergebnis seite_aus_umfang_danach(const Eingaben& e) {  // b = u · 0.5 − a, u in row 2
    const double a = e[1];
    const double u = e[2];
    return u * 0.5 - a;
}
}  // namespace

void berechne_m_79_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_79_1"}, {seite_a, seite_b}, umfang, doppelte_summe);
}
void berechne_m_79_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_79_2"}, {umfang, seite_b}, seite_a, seite_aus_umfang_zuerst);
}
void berechne_m_79_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_79_3"}, {seite_a, umfang}, seite_b, seite_aus_umfang_danach);
}

void formel_m_79(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach u", berechne_m_79_1},
                            {"nach a", berechne_m_79_2},
                            {"nach b", berechne_m_79_3},
                            bild_parallelogramm}});
}
NUMAREL_GRUPPE(formel_m_79);

// --- Parallelogramm - Fläche (gegeben: Seite a, Höhe h): A = a · ha ---

void berechne_m_80_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_80_1"}, {seite_a, hoehe_a}, figurflaeche, produkt);
}
void berechne_m_80_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_80_2"}, {figurflaeche, hoehe_a}, seite_a, quotient);
}
void berechne_m_80_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_80_3"}, {figurflaeche, seite_a}, hoehe_a, quotient);
}

void formel_m_80(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach A", berechne_m_80_1},
                            {"nach a", berechne_m_80_2},
                            {"nach ha", berechne_m_80_3},
                            bild_parallelogramm}});
}
NUMAREL_GRUPPE(formel_m_80);

// --- Parallelogramm - Fläche (gegeben: 2 Seiten,1 Winkel): A = a · b · sin α ---
// α is typed and shown in degrees; row 4 shows no box, only the note that the angle is converted.

namespace {

Ergebnis flaeche_aus_winkel(const Eingaben& e) {  // A = (a · b) · sin α
    const double a = e[1];
    const double b = e[2];
    const double alpha = e[3];
    return (a * b) * std::sin(bogen(alpha));
}
Ergebnis seite_aus_winkel(const Eingaben& e) {  // a = A / (sin α · b), b = A / (sin α · a)
    const double a_flaeche = e[1];
    const double seite = e[2];
    const double alpha = e[3];
    return a_flaeche / (std::sin(bogen(alpha)) * seite);
}
Ergebnis winkel_aus_flaeche(const Eingaben& e) {  // α = arcsin(A / (a · b)), the acute angle
    const double a_flaeche = e[1];
    const double a = e[2];
    const double b = e[3];
    return grad(arcsin(a_flaeche / (a * b)));
}

void parallelogramm_winkel(Formelbereich& f, Bild bild, const Groesse& zeile1, const Groesse& zeile2,
                           const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = bild,
               .labels = {auf(1, zeile1), auf(2, zeile2), auf(3, winkel_alpha), auf(ergebniszeile, ergebnis)},
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}},
               .formel = formel});
}
}  // namespace

void berechne_m_81_1(Formelbereich& f) {
    parallelogramm_winkel(f, {1, "m_81_1"}, seite_a, seite_b, figurflaeche, flaeche_aus_winkel);
}
void berechne_m_81_2(Formelbereich& f) {
    parallelogramm_winkel(f, {1, "m_81_2"}, figurflaeche, seite_b, seite_a, seite_aus_winkel);
}
void berechne_m_81_3(Formelbereich& f) {
    parallelogramm_winkel(f, {1, "m_81_3"}, figurflaeche, seite_a, seite_b, seite_aus_winkel);
}
void berechne_m_81_1_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "m_81_1_1"},
               .labels = {auf(1, figurflaeche), auf(2, seite_a), auf(3, seite_b),
                          auf(ergebniszeile, winkel_alpha)},
               .hinweise = {{4, HINWEIS_BOGEN_IN_GRAD}},
               .formel = winkel_aus_flaeche});
}

void formel_m_81(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach A", berechne_m_81_1},
                            {"nach a", berechne_m_81_2},
                            {"nach b", berechne_m_81_3},
                            griechisch("nach ", "a", berechne_m_81_1_1),
                            bild_parallelogramm}});
}
NUMAREL_GRUPPE(formel_m_81);
