// Mathematik: Kombinatorik (factorial, permutations, binomial coefficient, combinations and
// variations), the intercept theorem (ray segments, ray and parallel segments, parallel sections)
// and the heights, medians and angle bisectors of a triangle.
//
// The counting groups refuse what their hint row states, and a refused run empties the result box
// rather than leave a result that belongs to other inputs. Negative and fractional counts are
// computed as typed: each factorial takes the whole part of its own argument, 1 below 1, inf from
// 171 on.
#include "formulas/mathematik/dreieck_groessen.h"

// --- Kombinatorik ---------------------------------------------------------------------------------------

namespace {

constexpr Groesse anzahl_elemente{"n - Anzahl der Elemente"};
constexpr Groesse teilmengen{"k - Teilmengen"};
constexpr Groesse ergebnis_x{"x - Ergebnis"};

// The counts are refused from n = 151 on; n = 150 and every n between 150 and 151 are computed,
// whatever the hint rows say.
constexpr double grenze_n = 151;

void waehle_nach_x(Formelbereich& f, int zeilen, Routine variante) {
    waehle(f, {.zeilen = zeilen, .optionen = {{"nach x", variante}}});
}

// A count of k taken from n: both rows, the hint in row 3.
void rechne_auswahl(Formelbereich& f, Bild bild, const char* hinweis, Formel formel) {
    rechne(f, {.bild = bild,
               .labels = {auf(1, anzahl_elemente), auf(2, teilmengen), auf(ergebniszeile, ergebnis_x)},
               .hinweise = {{3, hinweis}},
               .formel = formel});
}

// n! / (k! · (n − k)!). A negative k passes (k! is 1), so n − k has no upper bound.
Ergebnis binomialkoeffizient(const Eingaben& e) {
    const double n = e[1];
    const double k = e[2];
    if (k > n || n >= grenze_n)
        return abbruch;
    const double a = fakultaet(n - k);
    const double b = fakultaet(k) * a;
    const double c = fakultaet(n);
    return c / b;
}

// (n + k − 1)! / (k! · (n − 1)!). Taking k from n kinds with repetition needs no k <= n (3 from 2
// kinds can be taken in 4 ways), so only the bound on n stands; from n + k − 1 = 171 on the
// numerator is inf, and the quotient inf or nan as computed.
Ergebnis kombination_mit_wiederholung(const Eingaben& e) {
    const double n = e[1];
    const double k = e[2];
    if (n >= grenze_n)
        return abbruch;
    const double a = fakultaet(n - 1);
    const double b = fakultaet(k);
    const double d = b * a;
    const double c = fakultaet(n + k - 1);
    return c / d;
}

// n! / (n − k)!
Ergebnis variation_ohne_wiederholung(const Eingaben& e) {
    const double n = e[1];
    const double k = e[2];
    if (k > n || n >= grenze_n)
        return abbruch;
    const double a = fakultaet(n);
    const double c = fakultaet(n - k);
    return a / c;
}

// n^k: any k may be taken from n with repetition, so nothing is refused. A negative n with a
// fractional k has no real power (nan).
Ergebnis variation_mit_wiederholung(const Eingaben& e) {
    const double n = e[1];
    const double k = e[2];
    return std::pow(n, k);
}

constexpr const char* HINWEIS_N_BIS_150 = "Es gilt:  k <= n, n <= 150 ";
constexpr const char* HINWEIS_N_UNTER_150 = "Es gilt:  k <= n, n < 150 ";
// The groups that take any k state the bound on n alone.
constexpr const char* HINWEIS_NUR_N = "Es gilt:  n < 150 ";

}  // namespace

// Fakultät: x = n!
void berechne_m_32_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_32_1"},
               .labels = {{1, "n - Fakultät von n"}, auf(ergebniszeile, ergebnis_x)},
               .hinweise = {{2, " n <= 150 "}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double n = e[1];
                   if (n >= grenze_n)
                       return abbruch;
                   return fakultaet(n);
               }});
}

void formel_m_32(Formelbereich& f) {
    waehle_nach_x(f, 1, berechne_m_32_1);
}
NUMAREL_GRUPPE(formel_m_32);

// Permutation von n Elementen: x = n!, with the factorial's picture. Above 170 the typed value is
// taken away and the change handler runs for the emptied box once this run is over: it runs this
// formula again, marks the row missing and empties the result box.
namespace {
void nimm_zu_grosses_n_weg(Formelbereich& f) {
    if (lies_parameter(f, 1) > 170) {
        setze_text(f, 1, "");
        verlange_neuberechnung(f, 1);
    }
}
}  // namespace

void berechne_m_38_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_32_1"},
               .labels = {auf(1, anzahl_elemente), auf(ergebniszeile, ergebnis_x)},
               .hinweise = {{2, "Es gilt:  n < 170"}},
               .vor_dem_lesen = nimm_zu_grosses_n_weg,
               .formel = [](const Eingaben& e) -> Ergebnis { return fakultaet(e[1]); }});
}

void formel_m_38(Formelbereich& f) {
    waehle_nach_x(f, 1, berechne_m_38_1);
}
NUMAREL_GRUPPE(formel_m_38);

// Binominalkoeffizient and Kombination ohne Wiederholung: the same quotient, two pictures.
void berechne_m_33_1(Formelbereich& f) {
    rechne_auswahl(f, {1, "m_33_1"}, HINWEIS_N_BIS_150, binomialkoeffizient);
}

void formel_m_33(Formelbereich& f) {
    waehle_nach_x(f, 2, berechne_m_33_1);
}
NUMAREL_GRUPPE(formel_m_33);

void berechne_m_34_1(Formelbereich& f) {
    rechne_auswahl(f, {1, "m_34_1"}, HINWEIS_N_UNTER_150, binomialkoeffizient);
}

void formel_m_34(Formelbereich& f) {
    waehle_nach_x(f, 2, berechne_m_34_1);
}
NUMAREL_GRUPPE(formel_m_34);

void berechne_m_35_1(Formelbereich& f) {
    rechne_auswahl(f, {1, "m_35_1"}, HINWEIS_NUR_N, kombination_mit_wiederholung);
}

void formel_m_35(Formelbereich& f) {
    waehle_nach_x(f, 2, berechne_m_35_1);
}
NUMAREL_GRUPPE(formel_m_35);

void berechne_m_36_1(Formelbereich& f) {
    rechne_auswahl(f, {1, "m_36_1"}, HINWEIS_N_UNTER_150, variation_ohne_wiederholung);
}

void formel_m_36(Formelbereich& f) {
    waehle_nach_x(f, 2, berechne_m_36_1);
}
NUMAREL_GRUPPE(formel_m_36);

void berechne_m_37_1(Formelbereich& f) {
    rechne_auswahl(f, {1, "m_37_1"}, HINWEIS_NUR_N, variation_mit_wiederholung);
}

void formel_m_37(Formelbereich& f) {
    waehle_nach_x(f, 2, berechne_m_37_1);
}
NUMAREL_GRUPPE(formel_m_37);

// --- Strahlensatz -----------------------------------------------------------------------------------------
//
// Two rays from Z, cut by two parallels: the first in A and B, the second in A' and B' (and, for
// the parallel sections, a third ray through C and C'). Every relation is a proportion solved for
// its fourth term.

namespace {

constexpr Groesse za{"ZA - Strahlenabschnitt", ZENTIMETER};
constexpr Groesse za_strich{"ZA' - Strahlenabschnitt", ZENTIMETER};
constexpr Groesse zb{"ZB - Strahlenabschnitt", ZENTIMETER};
constexpr Groesse zb_strich{"ZB' - Strahlenabschnitt", ZENTIMETER};
constexpr Groesse ab{"AB - Parallelenabschnitt", ZENTIMETER};
constexpr Groesse ab_strich{"A'B' - Parallelenabschnitt", ZENTIMETER};
constexpr Groesse bc{"BC - Parallelenabschnitt", ZENTIMETER};
constexpr Groesse bc_strich{"B'C' - Parallelenabschnitt", ZENTIMETER};

// The fourth term of a proportion: the product of rows p and q first, then divided by row d.
template <int p, int q, int d>
Ergebnis produkt_durch(const Eingaben& e) {
    const double x = e[p];
    const double y = e[q];
    const double teiler = e[d];
    return x * y / teiler;
}
constexpr auto erste_mal_zweite_durch_dritte = produkt_durch<1, 2, 3>;

// Ray and parallel segments: the ratio is known from either of two pairs of rows, the pair among
// rows 1 to 3 beside the common row, or rows 4 and 5. The first text in a box of one pair locks the
// other pair in grey, so the user types one ratio only; the lock lasts until the rows are renewed
// or reset, also when the text that caused it is deleted. When both pairs hold text (the program
// filled them), the pair in rows 4 and 5 wins and all four rows end locked.
template <int gemeinsam>
Ergebnis nach_einem_paar(const Eingaben& e) {
    constexpr int erstes_paar = gemeinsam == 1 ? 2 : 1;  // with row 3
    const double r1 = e[1];
    const double r2 = e[2];
    const double r3 = e[3];
    const double r4 = e[4];
    const double r5 = e[5];
    // With neither pair in use, two editable rows of a pair are empty, so no result is shown.
    double wert = NAN;
    if (e.hat_text(erstes_paar) || e.hat_text(3))
        wert = r1 * r2 / r3;
    if (e.hat_text(4) || e.hat_text(5)) {
        const double g = gemeinsam == 1 ? r1 : r2;
        wert = g * r4 / r5;
    }
    return wert;
}
template <int gemeinsam>
void sperre_anderes_paar(Formelbereich& f) {
    constexpr int erstes_paar = gemeinsam == 1 ? 2 : 1;
    sperre_gegenseitig(f, {erstes_paar, 3}, {4, 5});
}

// The five rows of a ray-section ratio, with the pair locks.
template <int gemeinsam>
void rechne_paare(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                  const Groesse& ergebnis) {
    rechne(f, {.bild = bild,
               .zeilen = zeilen,
               .ergebnis = ergebnis,
               .vor_dem_lesen = sperre_anderes_paar<gemeinsam>,
               .formel = nach_einem_paar<gemeinsam>});
}

}  // namespace

// Verhältnis von Strahlenabschnitten: ZA / ZA' = ZB / ZB'.
void grundformel_m_39_1_1(Formelbereich& f) {
    zeige_grundformel(f, {2, "m_39_1_1"}, UMFORMUNG_NOETIG);
}
void berechne_m_39_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_39_1"}, {zb, za_strich, zb_strich}, za, erste_mal_zweite_durch_dritte);
}
void berechne_m_39_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_39_2"}, {za, zb_strich, zb}, za_strich, erste_mal_zweite_durch_dritte);
}
void berechne_m_39_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_39_3"}, {za, zb_strich, za_strich}, zb, erste_mal_zweite_durch_dritte);
}
void berechne_m_39_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_39_4"}, {zb, za_strich, za}, zb_strich, erste_mal_zweite_durch_dritte);
}

namespace {
// Both ray groups show the same drawing of the two rays.
constexpr Option bild_strahlen = bild_option("Bild", 1, "m_39_bild");
}  // namespace

void formel_m_39(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_m_39_1_1},
                            {"nach ZA", berechne_m_39_1},
                            {"nach ZA'", berechne_m_39_2},
                            {"nach ZB", berechne_m_39_3},
                            {"nach ZB'", berechne_m_39_4},
                            bild_strahlen}});
}
NUMAREL_GRUPPE(formel_m_39);

// Verhältnis von Strahlen- und Parallelenabschnitten: AB / A'B' = ZA / ZA' = ZB / ZB'.
void grundformel_m_40_1_1(Formelbereich& f) {
    zeige_grundformel(f, {2, "m_40_1_1"}, UMFORMUNG_NOETIG);
}
void berechne_m_40_1(Formelbereich& f) {  // AB = ZA · A'B' / ZA' = ZB · A'B' / ZB'
    rechne_paare<2>(f, {1, "m_40_1"}, {za, ab_strich, za_strich, zb, zb_strich}, ab);
}
void berechne_m_40_2(Formelbereich& f) {  // A'B' = AB · ZA' / ZA = AB · ZB' / ZB
    rechne_paare<1>(f, {1, "m_40_2"}, {ab, za_strich, za, zb_strich, zb}, ab_strich);
}
void berechne_m_40_3(Formelbereich& f) {  // ZA = AB · ZA' / A'B' = ZB · ZA' / ZB'
    rechne_paare<2>(f, {1, "m_40_3"}, {ab, za_strich, ab_strich, zb, zb_strich}, za);
}
void berechne_m_40_4(Formelbereich& f) {  // ZA' = ZA · A'B' / AB = ZA · ZB' / ZB
    rechne_paare<1>(f, {1, "m_40_4"}, {za, ab_strich, ab, zb_strich, zb}, za_strich);
}
void berechne_m_40_1_2(Formelbereich& f) {  // ZB = AB · ZB' / A'B' = ZA · ZB' / ZA'
    rechne_paare<2>(f, {2, "m_40_1_2"}, {ab, zb_strich, ab_strich, za, za_strich}, zb);
}
void berechne_m_40_1_3(Formelbereich& f) {  // ZB' = ZB · A'B' / AB = ZB · ZA' / ZA
    rechne_paare<1>(f, {2, "m_40_1_3"}, {zb, ab_strich, ab, za_strich, za}, zb_strich);
}

void formel_m_40(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"Grundformel", grundformel_m_40_1_1},
                            {"nach AB", berechne_m_40_1},
                            {"nach A'B'", berechne_m_40_2},
                            {"nach ZA", berechne_m_40_3},
                            {"nach ZA'", berechne_m_40_4},
                            {"nach ZB", berechne_m_40_1_2},
                            {"nach ZB'", berechne_m_40_1_3},
                            bild_strahlen}});
}
NUMAREL_GRUPPE(formel_m_40);

// Verhältnis von Parallelenabschnitten: AB / BC = A'B' / B'C'.
void grundformel_m_41_1_1(Formelbereich& f) {
    zeige_grundformel(f, {2, "m_41_1_1"}, UMFORMUNG_NOETIG);
}
void berechne_m_41_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_41_1"}, {ab_strich, bc, bc_strich}, ab, erste_mal_zweite_durch_dritte);
}
void berechne_m_41_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_41_2"}, {ab, bc_strich, ab_strich}, bc, erste_mal_zweite_durch_dritte);
}
void berechne_m_41_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_41_3"}, {ab, bc_strich, bc}, ab_strich, erste_mal_zweite_durch_dritte);
}
void berechne_m_41_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_41_4"}, {ab_strich, bc, ab}, bc_strich, erste_mal_zweite_durch_dritte);
}

void formel_m_41(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_m_41_1_1},
                            {"nach AB", berechne_m_41_1},
                            {"nach BC", berechne_m_41_2},
                            {"nach A'B'", berechne_m_41_3},
                            {"nach B'C'", berechne_m_41_4},
                            bild_option("Bild", 1, "m_41_bild")}});
}
NUMAREL_GRUPPE(formel_m_41);

// --- Dreiecke ----------------------------------------------------------------------------------------------

namespace {

// The heights and medians groups show the same drawing.
constexpr Option bild_hoehen_halbierende = bild_option("Bild", 1, "m_42_bild");

// A median from the three sides: ½ · √(2 · (x² + y²) − z²), z the side it halves.
template <int x, int y, int z>
Ergebnis seitenhalbierende(const Eingaben& e) {
    const double u = e[x];
    const double v = e[y];
    const double w = e[z];
    return std::sqrt((u * u + v * v) * 2.0 - w * w) * 0.5;
}

// The side that median s halves, from the two other sides: √(2 · (x² + y² − 2 · s²)).
template <int x, int y, int s>
Ergebnis seite_der_halbierenden(const Eingaben& e) {
    const double u = e[x];
    const double v = e[y];
    const double m = e[s];
    return std::sqrt(((u * u + v * v) - m * m * 2.0) * 2.0);
}

// A side from the median s of another side x and the third side y: √(½ · x² − y² + 2 · s²).
template <int x, int y, int s>
Ergebnis seite_aus_fremder_halbierender(const Eingaben& e) {
    const double u = e[x];
    const double v = e[y];
    const double m = e[s];
    return std::sqrt((u * u * 0.5 - v * v) + m * m * 2.0);
}

}  // namespace

// Höhen im Dreieck: a · ha = b · hb, each the double area.
void berechne_m_42_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_42_1"}, {seite_a, seite_b, hoehe_b}, hoehe_a, produkt_durch<3, 2, 1>);
}
void berechne_m_42_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_42_2"}, {seite_a, seite_b, hoehe_a}, hoehe_b, produkt_durch<3, 1, 2>);
}
void berechne_m_42_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_42_3"}, {hoehe_a, hoehe_b, seite_b}, seite_a, produkt_durch<3, 2, 1>);
}
void berechne_m_42_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_42_4"}, {hoehe_a, hoehe_b, seite_a}, seite_b, produkt_durch<3, 1, 2>);
}

void formel_m_42(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach ha", berechne_m_42_1},
                            {"nach hb", berechne_m_42_2},
                            {"nach a", berechne_m_42_3},
                            {"nach b", berechne_m_42_4},
                            bild_hoehen_halbierende}});
}
NUMAREL_GRUPPE(formel_m_42);

// Seitenhalbierende: sa = ½ · √(2b² + 2c² − a²) and its cyclic forms, solved for each side.
void berechne_m_43_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_43_1"}, {seite_a, seite_b, seite_c}, median_a, seitenhalbierende<2, 3, 1>);
}
void berechne_m_43_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_43_2"}, {seite_a, seite_b, seite_c}, median_b, seitenhalbierende<1, 3, 2>);
}
void berechne_m_43_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_43_3"}, {seite_a, seite_b, seite_c}, median_c, seitenhalbierende<1, 2, 3>);
}
void berechne_m_44_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_44_1"}, {median_a, seite_b, seite_c}, seite_a, seite_der_halbierenden<2, 3, 1>);
}
void berechne_m_44_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_44_2"}, {seite_a, median_b, seite_c}, seite_b, seite_der_halbierenden<1, 3, 2>);
}
void berechne_m_44_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_44_3"}, {seite_a, seite_b, median_c}, seite_c, seite_der_halbierenden<1, 2, 3>);
}
void berechne_m_45_1(Formelbereich& f) {  // a from sb
    rechne_zeilen(f, {1, "m_45_1"}, {median_b, seite_b, seite_c}, seite_a,
                  seite_aus_fremder_halbierender<2, 3, 1>);
}
void berechne_m_45_2(Formelbereich& f) {  // b from sa
    rechne_zeilen(f, {1, "m_45_2"}, {seite_a, median_a, seite_c}, seite_b,
                  seite_aus_fremder_halbierender<1, 3, 2>);
}
void berechne_m_45_3(Formelbereich& f) {  // c from sa
    rechne_zeilen(f, {1, "m_45_3"}, {seite_a, seite_b, median_a}, seite_c,
                  seite_aus_fremder_halbierender<1, 2, 3>);
}
void berechne_m_43_1_1(Formelbereich& f) {  // c from sb
    rechne_zeilen(f, {2, "m_43_1_1"}, {seite_b, seite_a, median_b}, seite_c,
                  seite_aus_fremder_halbierender<1, 2, 3>);
}
void berechne_m_43_1_2(Formelbereich& f) {  // a from sc
    rechne_zeilen(f, {2, "m_43_1_2"}, {seite_c, seite_b, median_c}, seite_a,
                  seite_aus_fremder_halbierender<1, 2, 3>);
}
void berechne_m_43_1_3(Formelbereich& f) {  // b from sc
    rechne_zeilen(f, {2, "m_43_1_3"}, {seite_c, seite_a, median_c}, seite_b,
                  seite_aus_fremder_halbierender<1, 2, 3>);
}

void formel_m_43(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach sa", berechne_m_43_1},
                            {"sa nach a", berechne_m_44_1},
                            {"sa nach b", berechne_m_45_2},
                            {"sa nach c", berechne_m_45_3},
                            {"nach sb", berechne_m_43_2},
                            {"sb nach b", berechne_m_44_2},
                            {"sb nach a", berechne_m_45_1},
                            {"sb nach c", berechne_m_43_1_1},
                            {"nach sc", berechne_m_43_3},
                            {"sc nach c", berechne_m_44_3},
                            {"sc nach a", berechne_m_43_1_2},
                            {"sc nach b", berechne_m_43_1_3},
                            bild_hoehen_halbierende}});
}
NUMAREL_GRUPPE(formel_m_43);

// Winkelhalbierende: wα = 2 / (b + c) · √(b · c · s · (s − a)) and its cyclic forms, and each side
// from its bisector and the two other sides, a = ±√((b · c − wα²) · (b + c)² / (b · c)). Nothing
// here clears symbole_neu, so the bisector's label, the one guarded label, is written on every run.

namespace {

// The bisector of the angle between sides x and y, opposite side z; s in row 4.
template <int x, int y, int z>
Ergebnis winkelhalbierende(const Eingaben& e) {
    const double u = e[x];
    const double v = e[y];
    const double w = e[z];
    const double s = e[4];
    double p = u * v;
    p = p * s;
    p = p * (s - w);
    return std::sqrt(p) * (2 / (v + u));
}

// The side opposite the angle whose bisector stands in row w, from the sides x and y beside it.
template <int w, int x, int y>
Ergebnis seite_aus_winkelhalbierender(const Eingaben& e) {
    const double u = e[x];
    const double v = e[y];
    const double halbierende = e[w];
    const double t = u + v;
    const double q = u * v;
    const double n = (q - halbierende * halbierende) * (t * t);
    const double r = std::sqrt(n / q);
    return e.plus() ? r : -r;
}

}  // namespace

void berechne_m_46_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_46_1"}, {seite_a, seite_b, seite_c, halber_umfang}, halbierende_von(winkel_alpha),
                  winkelhalbierende<2, 3, 1>);
}
void berechne_m_46_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_46_2"}, {seite_a, seite_b, seite_c, halber_umfang}, halbierende_von(winkel_beta),
                  winkelhalbierende<1, 3, 2>);
}
void berechne_m_46_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_46_3"}, {seite_a, seite_b, seite_c, halber_umfang}, halbierende_von(winkel_gamma),
                  winkelhalbierende<1, 2, 3>);
}
void berechne_m_47_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_47_1"}, {halbierende_von(winkel_alpha), seite_b, seite_c}, seite_a,
                  seite_aus_winkelhalbierender<1, 2, 3>, Vorzeichen::zeigen);
}
void berechne_m_47_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_47_2"}, {seite_a, halbierende_von(winkel_beta), seite_c}, seite_b,
                  seite_aus_winkelhalbierender<2, 1, 3>, Vorzeichen::zeigen);
}
void berechne_m_47_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_47_3"}, {seite_a, seite_b, halbierende_von(winkel_gamma)}, seite_c,
                  seite_aus_winkelhalbierender<3, 1, 2>, Vorzeichen::zeigen);
}

void formel_m_46(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .zeilen_je_option = {4, 3, 4, 3, 4, 3, 3, 4},
               .optionen = {griechisch("nach W", "a", berechne_m_46_1),
                            {"nach a", berechne_m_47_1},
                            griechisch("nach W", "b", berechne_m_46_2),
                            {"nach b", berechne_m_47_2},
                            griechisch("nach W", "g", berechne_m_46_3),
                            {"nach c", berechne_m_47_3},
                            {"s entspricht", berechne_m_51_1_4},
                            bild_dreieck_kreise}});
}
NUMAREL_GRUPPE(formel_m_46);
