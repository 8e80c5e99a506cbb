// Hip roof with an oblique eaves line, part 2: the pitches of the cross-sections and the face areas.
// The plan is the right trapezoid of part 1 (long eaves T2, short eaves T1, square end B, oblique
// end Y, Z = T2 - T1). The two gables are triangles over their eaves (A1 over Y, A3 over B), the two
// sides trapezoids between eaves and ridge (A2 on the long side, A4 on the short one); Ages adds all
// four. The last group adds the faces of the roof with different pitches under its own names. Every
// group's last option shows the drawing of its roof, and writes its whole label block only after a
// row reset.
#include "formulas/beruf/dachdecker_walmdach.h"

namespace {

constexpr Groesse D3{"D3 - Dachneigung gerader Giebel", GRAD};
constexpr Groesse AGES{"Ages - Dachfläche gesamt", QUADRATMETER};

// The four faces, named after the roof they belong to.
struct Dachflaechen {
    Groesse a[4];
};
constexpr Dachflaechen SCHRAEGE_TRAUFE{{{"A1 - Dachfläche schräger Giebel", QUADRATMETER},
                                        {"A2 - Dachfläche lange Seite", QUADRATMETER},
                                        {"A3 - Dachfläche gerader Giebel", QUADRATMETER},
                                        {"A4 - Dachfläche kurze Seite", QUADRATMETER}}};
constexpr Dachflaechen VERSCHIEDENE_NEIGUNG{{{"A1 - Dachfläche Giebel", QUADRATMETER},
                                             {"A2 - Dachfläche Seite", QUADRATMETER},
                                             {"A3 - Dachfläche Giebel", QUADRATMETER},
                                             {"A4 - Dachfläche Seite", QUADRATMETER}}};
constexpr const Groesse& A1 = SCHRAEGE_TRAUFE.a[0];
constexpr const Groesse& A2 = SCHRAEGE_TRAUFE.a[1];
constexpr const Groesse& A3 = SCHRAEGE_TRAUFE.a[2];
constexpr const Groesse& A4 = SCHRAEGE_TRAUFE.a[3];

// The pitch of the oblique gable is that of the long side; the pitch groups say so beside their rows.
constexpr const char* NEIGUNG_GLEICH = "Es gilt:  D1 - Dachneigung = D2 - Dachneigung schräger Giebel";

// --- sin D = H / S in a section through the ridge: the rafter is the hypotenuse, H the side opposite
// the pitch. Angles are typed and shown in degrees; the hint rows (each group's own) say so. A height
// above the rafter (or no rafter) has no pitch: arcsin gives nan there, never a pitch of 0 degrees.

void rechne_neigung(Formelbereich& f, const char* schluessel, const Groesse& sparren, const Groesse& neigung,
                    std::initializer_list<Hinweis> hinweise) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {H, sparren},
               .ergebnis = neigung,
               .zeilen_im_block = true,
               .hinweise = hinweise,
               .formel = winkel_aus_sinus});
}
void rechne_hoehe(Formelbereich& f, const char* schluessel, const Groesse& sparren, const Groesse& neigung,
                  std::initializer_list<Hinweis> hinweise) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {sparren, neigung},
               .ergebnis = H,
               .zeilen_im_block = true,
               .hinweise = hinweise,
               .formel = gegenseite_aus_sinus});
}
void rechne_sparren(Formelbereich& f, const char* schluessel, const Groesse& sparren, const Groesse& neigung,
                    std::initializer_list<Hinweis> hinweise) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {H, neigung},
               .ergebnis = sparren,
               .zeilen_im_block = true,
               .hinweise = hinweise,
               .formel = hypotenuse_aus_sinus});
}

// The rows of a relation solved for one of its quantities: all the others, in their order.
template <int n>
void ausser(const Groesse* const (&alle)[n], int gesucht, const Groesse* (&zeilen)[n - 1]) {
    for (int i = 0, j = 0; i < n; ++i)
        if (i != gesucht)
            zeilen[j++] = alle[i];
}

// --- A gable: a triangle with its eaves as base and its rafter as height, A = base · rafter / 2.
// Solved for the area, the eaves or the rafter (gesucht 0..2), the other two on the rows.
void rechne_giebel(Formelbereich& f, const char* schluessel, const Groesse& flaeche, const Groesse& traufe,
                   const Groesse& sparren, int gesucht) {
    constexpr Formel formeln[] = {aus_zeilen<halbes_produkt>, aus_zeilen<doppelt_durch>,
                                  aus_zeilen<doppelt_durch>};
    const Groesse* const alle[3] = {&flaeche, &traufe, &sparren};
    const Groesse* z[2] = {};
    ausser(alle, gesucht, z);
    rechne_zeilen_im_block(f, {3, schluessel}, {*z[0], *z[1]}, *alle[gesucht], formeln[gesucht]);
}

// --- A side: a trapezoid between eaves and ridge of height S1. Its mean width is F + (B + Y ± Z)/4,
// since the long eaves exceed the ridge by (B + Y + Z)/2 and the short ones by (B + Y − Z)/2. Z
// counts with `z_vorzeichen`: +1 on the long side, −1 on the short one (adding −Z is subtracting Z
// exactly).
template <int z_vorzeichen>
double viertel_zuschlag(double b, double y, double z) {
    return ((b + y) + z_vorzeichen * z) * 0.25;
}
template <int z_vorzeichen>
Ergebnis seitenflaeche(const Eingaben& e) {
    const double s1 = e[1], first = e[2], b = e[3], y = e[4], z = e[5];
    return (viertel_zuschlag<z_vorzeichen>(b, y, z) + first) * s1;
}
template <int z_vorzeichen>
Ergebnis sparren_der_seite(const Eingaben& e) {
    const double flaeche = e[1], first = e[2], b = e[3], y = e[4], z = e[5];
    return flaeche / (viertel_zuschlag<z_vorzeichen>(b, y, z) + first);
}
template <int z_vorzeichen>
Ergebnis first_der_seite(const Eingaben& e) {
    const double flaeche = e[1], s1 = e[2], b = e[3], y = e[4], z = e[5];
    return flaeche / s1 - viertel_zuschlag<z_vorzeichen>(b, y, z);
}
// B + Y ± Z = 4 · (A / S1 − F): one of B, Y, Z from the other two (rows 4 and 5; row 5 is the one
// that carries the sign of Z, row 4 is subtracted).
template <int z_vorzeichen>
Ergebnis rest_der_seite(const Eingaben& e) {
    const double flaeche = e[1], s1 = e[2], first = e[3], abzug = e[4], letzte = e[5];
    return ((flaeche / s1 - first) * 4.0 - abzug) - z_vorzeichen * letzte;
}

// A side solved for one of A, S1, F, B, Y (gesucht 0..4), the other five on the rows. Z (the last
// quantity) is solved for with rows of its own order, by each group itself.
template <int z_vorzeichen>
void rechne_seite(Formelbereich& f, const char* schluessel, const Groesse& flaeche, int gesucht) {
    constexpr Formel formeln[] = {seitenflaeche<z_vorzeichen>, sparren_der_seite<z_vorzeichen>,
                                  first_der_seite<z_vorzeichen>, rest_der_seite<z_vorzeichen>,
                                  rest_der_seite<z_vorzeichen>};
    const Groesse* const alle[6] = {&flaeche, &S1, &F, &B, &Y, &Z};
    const Groesse* z[5] = {};
    ausser(alle, gesucht, z);
    rechne_zeilen_im_block(f, {3, schluessel}, {*z[0], *z[1], *z[2], *z[3], *z[4]}, *alle[gesucht],
                           formeln[gesucht]);
}

// --- Ages = A1 + A2 + A3 + A4, and each face as the total less the other three, in index order.
Ergebnis summe_der_flaechen(const Eingaben& e) {
    const double a = e[1], b = e[2], c = e[3], d = e[4];
    return ((a + b) + c) + d;
}
Ergebnis rest_der_flaechen(const Eingaben& e) {
    const double gesamt = e[1], b = e[2], c = e[3], d = e[4];
    return ((gesamt - b) - c) - d;
}
// Solved for the total or for face k (gesucht 0, or k + 1), the other four on the rows.
void rechne_flaechen(Formelbereich& f, const char* schluessel, const Dachflaechen& d, int gesucht) {
    constexpr Formel formeln[] = {summe_der_flaechen, rest_der_flaechen, rest_der_flaechen, rest_der_flaechen,
                                  rest_der_flaechen};
    const Groesse* const alle[5] = {&AGES, &d.a[0], &d.a[1], &d.a[2], &d.a[3]};
    const Groesse* z[4] = {};
    ausser(alle, gesucht, z);
    rechne_zeilen_im_block(f, {3, schluessel}, {*z[0], *z[1], *z[2], *z[3]}, *alle[gesucht],
                           formeln[gesucht]);
}

// The select of both total-area groups: the total, the four faces, then the roof's drawing.
void waehle_flaechen(Formelbereich& f, const Routine (&nach)[5], const Option& zeichnung) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach Ages", nach[0]},
                            {"nach A1", nach[1]},
                            {"nach A2", nach[2]},
                            {"nach A3", nach[3]},
                            {"nach A4", nach[4]},
                            zeichnung}});
}

}  // namespace

// --- e_11: sin D1 = H / S1, the pitch of the long side ------------------------------------------------

void berechne_e_11_1(Formelbereich& f) {
    rechne_neigung(f, "e_11_1", S1, D1, {{3, NEIGUNG_GLEICH}, {4, HINWEIS_BOGEN_IN_GRAD}});
}
void berechne_e_11_2(Formelbereich& f) {
    rechne_hoehe(f, "e_11_2", S1, D1, {{3, NEIGUNG_GLEICH}, {4, HINWEIS_GRAD_IN_BOGEN}});
}
void berechne_e_11_3(Formelbereich& f) {
    rechne_sparren(f, "e_11_3", S1, D1, {{3, NEIGUNG_GLEICH}, {4, HINWEIS_GRAD_IN_BOGEN}});
}
void formel_e_11(Formelbereich& f) {
    waehle_dreier(f, {"nach D1", berechne_e_11_1}, {"nach H", berechne_e_11_2}, {"nach S1", berechne_e_11_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_11);

// --- e_12: sin D3 = H / S2, the pitch of the straight gable --------------------------------------------

void berechne_e_12_1(Formelbereich& f) {
    rechne_neigung(f, "e_12_1", S2, D3, {{3, HINWEIS_BOGEN_IN_GRAD}});
}
void berechne_e_12_2(Formelbereich& f) {
    rechne_hoehe(f, "e_12_2", S2, D3, {{3, HINWEIS_GRAD_IN_BOGEN}});
}
void berechne_e_12_3(Formelbereich& f) {
    rechne_sparren(f, "e_12_3", S2, D3, {{3, HINWEIS_GRAD_IN_BOGEN}});
}
void formel_e_12(Formelbereich& f) {
    waehle_dreier(f, {"nach D3", berechne_e_12_1}, {"nach H", berechne_e_12_2}, {"nach S2", berechne_e_12_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_12);

// --- e_13: A1 = Y · S1 / 2, the oblique gable ----------------------------------------------------------

void berechne_e_13_1(Formelbereich& f) {
    rechne_giebel(f, "e_13_1", A1, Y, S1, 0);
}
void berechne_e_13_2(Formelbereich& f) {
    rechne_giebel(f, "e_13_2", A1, Y, S1, 1);
}
void berechne_e_13_3(Formelbereich& f) {
    rechne_giebel(f, "e_13_3", A1, Y, S1, 2);
}
void formel_e_13(Formelbereich& f) {
    waehle_dreier(f, {"nach A1", berechne_e_13_1}, {"nach Y", berechne_e_13_2}, {"nach S1", berechne_e_13_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_13);

// --- e_14: A2 = S1 · (F + (B + Y + Z)/4), the long side ------------------------------------------------

void berechne_e_14_1(Formelbereich& f) {
    rechne_seite<+1>(f, "e_14_1", A2, 0);
}
void berechne_e_14_2(Formelbereich& f) {
    rechne_seite<+1>(f, "e_14_2", A2, 1);
}
void berechne_e_14_3(Formelbereich& f) {
    rechne_seite<+1>(f, "e_14_3", A2, 2);
}
void berechne_e_14_4(Formelbereich& f) {
    rechne_seite<+1>(f, "e_14_4", A2, 3);
}
void berechne_e_14_5(Formelbereich& f) {
    rechne_seite<+1>(f, "e_14_5", A2, 4);
}
// Y stands before B here, in the order in which the picture subtracts them.
void berechne_e_14_6(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_14_6"}, {A2, S1, F, Y, B}, Z, rest_der_seite<+1>);
}
void formel_e_14(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"nach A2", berechne_e_14_1},
                            {"nach S1", berechne_e_14_2},
                            {"nach F", berechne_e_14_3},
                            {"nach B", berechne_e_14_4},
                            {"nach Y", berechne_e_14_5},
                            {"nach Z", berechne_e_14_6},
                            bild_schraege_traufe}});
}
NUMAREL_GRUPPE(formel_e_14);

// --- e_15: A3 = B · S2 / 2, the straight gable ---------------------------------------------------------

void berechne_e_15_1(Formelbereich& f) {
    rechne_giebel(f, "e_15_1", A3, B, S2, 0);
}
void berechne_e_15_2(Formelbereich& f) {
    rechne_giebel(f, "e_15_2", A3, B, S2, 1);
}
void berechne_e_15_3(Formelbereich& f) {
    rechne_giebel(f, "e_15_3", A3, B, S2, 2);
}
void formel_e_15(Formelbereich& f) {
    waehle_dreier(f, {"nach A3", berechne_e_15_1}, {"nach B", berechne_e_15_2}, {"nach S2", berechne_e_15_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_15);

// --- e_16: A4 = S1 · (F + (B + Y − Z)/4), the short side -----------------------------------------------

void berechne_e_16_1(Formelbereich& f) {
    rechne_seite<-1>(f, "e_16_1", A4, 0);
}
void berechne_e_16_2(Formelbereich& f) {
    rechne_seite<-1>(f, "e_16_2", A4, 1);
}
void berechne_e_16_3(Formelbereich& f) {
    rechne_seite<-1>(f, "e_16_3", A4, 2);
}
void berechne_e_16_4(Formelbereich& f) {
    rechne_seite<-1>(f, "e_16_4", A4, 3);
}
void berechne_e_16_5(Formelbereich& f) {
    rechne_seite<-1>(f, "e_16_5", A4, 4);
}
// Z = (B + Y) − 4 · (A4 / S1 − F): B and Y come first here, A4 stands in row 3.
void berechne_e_16_6(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_16_6"}, {B, Y, A4, S1, F}, Z, [](const Eingaben& e) -> Ergebnis {
        const double b = e[1], y = e[2], flaeche = e[3], s1 = e[4], first = e[5];
        return (b + y) - (flaeche / s1 - first) * 4.0;
    });
}
void formel_e_16(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"nach A4", berechne_e_16_1},
                            {"nach S1", berechne_e_16_2},
                            {"nach F", berechne_e_16_3},
                            {"nach B", berechne_e_16_4},
                            {"nach Y", berechne_e_16_5},
                            {"nach Z", berechne_e_16_6},
                            bild_schraege_traufe}});
}
NUMAREL_GRUPPE(formel_e_16);

// --- e_17: Ages = A1 + A2 + A3 + A4 ------------------------------------------------------------------------

void berechne_e_17_1(Formelbereich& f) {
    rechne_flaechen(f, "e_17_1", SCHRAEGE_TRAUFE, 0);
}
void berechne_e_17_2(Formelbereich& f) {
    rechne_flaechen(f, "e_17_2", SCHRAEGE_TRAUFE, 1);
}
void berechne_e_17_3(Formelbereich& f) {
    rechne_flaechen(f, "e_17_3", SCHRAEGE_TRAUFE, 2);
}
void berechne_e_17_4(Formelbereich& f) {
    rechne_flaechen(f, "e_17_4", SCHRAEGE_TRAUFE, 3);
}
void berechne_e_17_5(Formelbereich& f) {
    rechne_flaechen(f, "e_17_5", SCHRAEGE_TRAUFE, 4);
}
void formel_e_17(Formelbereich& f) {
    waehle_flaechen(f, {berechne_e_17_1, berechne_e_17_2, berechne_e_17_3, berechne_e_17_4, berechne_e_17_5},
                    bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_17);

// --- e_28: the same sum for the roof with different pitches, reached from that roof's title and from
// the off-centre ridge's. Its faces have that roof's names, its pictures are those of e_17, and its
// drawing is that of the roof with different pitches under both titles.

void berechne_e_28_1(Formelbereich& f) {
    rechne_flaechen(f, "e_17_1", VERSCHIEDENE_NEIGUNG, 0);
}
void berechne_e_28_2(Formelbereich& f) {
    rechne_flaechen(f, "e_17_2", VERSCHIEDENE_NEIGUNG, 1);
}
void berechne_e_28_3(Formelbereich& f) {
    rechne_flaechen(f, "e_17_3", VERSCHIEDENE_NEIGUNG, 2);
}
void berechne_e_28_4(Formelbereich& f) {
    rechne_flaechen(f, "e_17_4", VERSCHIEDENE_NEIGUNG, 3);
}
void berechne_e_28_5(Formelbereich& f) {
    rechne_flaechen(f, "e_17_5", VERSCHIEDENE_NEIGUNG, 4);
}
void formel_e_28(Formelbereich& f) {
    waehle_flaechen(f, {berechne_e_28_1, berechne_e_28_2, berechne_e_28_3, berechne_e_28_4, berechne_e_28_5},
                    bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_28);
