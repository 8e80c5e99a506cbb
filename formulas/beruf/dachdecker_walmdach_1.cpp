// Hip roof with an oblique eaves line, part 1: the ten groups that relate the roof's lengths, its
// height and the angles at the hip feet. The plan is a right trapezoid: long eaves T2, short eaves
// T1, the square end B and the oblique end Y, with Z = T2 - T1. Every face has the same pitch, so
// the ridge lies B/2 from every eaves line. Each group solves one relation for each of its
// quantities; its last option shows the drawing of the whole roof. The groups write their whole
// label block only after a row reset.
#include "formulas/beruf/dachdecker_walmdach.h"

namespace {

constexpr Groesse G1{"G1 - lange Gradlänge", METER};
constexpr Groesse G2{"G2 - kurze Gradlänge", METER};
constexpr Groesse G3{"G3 - gleiche Gradlänge", METER};
constexpr Groesse T1{"T1 - kurze Dachlänge", METER};
constexpr Groesse T2{"T2 - lange Dachlänge", METER};
constexpr Groesse E1{"E1 - Winkel", GRAD};
constexpr Groesse E2{"E2 - Winkel", GRAD};

// Groups whose relation has the same shape share one formula.
// Twice the leg: the full width (or the sum of two halves) under a hypotenuse.
Ergebnis doppelte_kathete(const Eingaben& e) {
    const double c = e[1], a = e[2];
    return 2 * kathete(c, a);
}

// Y + Z = 2 · √(G1² − S1²): e_2 options 3 and 4 subtract the other length from the doubled root.
Ergebnis rest_der_halbsumme(const Eingaben& e) {
    const double g1 = e[1], s1 = e[2], andere = e[3];
    return 2 * kathete(g1, s1) - andere;
}
// B + Y + Z = 2 · (T2 − F): e_5 options 3 to 5 subtract the other two lengths, row 3 first.
Ergebnis rest_der_doppelten_traufe(const Eingaben& e) {
    const double t2 = e[1], f = e[2], erste = e[3], zweite = e[4];
    return ((t2 - f) * 2 - erste) - zweite;
}

// A right triangle over the half width B/2 with the hypotenuse `lang` and the other leg `kurz`
// (e_4: G3 over S1, e_9: G3 over S2, e_10: S2 over H), solved for the leg, the hypotenuse or B.
void rechne_kathete_ueber_halber_breite(Formelbereich& f, const char* schluessel, const Groesse& lang,
                                        const Groesse& kurz) {
    rechne_zeilen_im_block(f, {3, schluessel}, {lang, B}, kurz, [](const Eingaben& e) -> Ergebnis {
        const double c = e[1], breite = e[2];
        return kathete(c, 0.5 * breite);
    });
}
void rechne_hypotenuse_ueber_halber_breite(Formelbereich& f, const char* schluessel, const Groesse& lang,
                                           const Groesse& kurz) {
    rechne_zeilen_im_block(f, {3, schluessel}, {kurz, B}, lang, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1], breite = e[2];
        return hypotenuse(a, 0.5 * breite);
    });
}
void rechne_breite(Formelbereich& f, const char* schluessel, const Groesse& lang, const Groesse& kurz) {
    rechne_zeilen_im_block(f, {3, schluessel}, {lang, kurz}, B, doppelte_kathete);
}

// sin E = S1 / G at the foot of a hip (e_7: the long hip G1 with E1, e_8: the short hip G2 with E2),
// typed and shown in degrees. Row 3 has no box; its label names the conversion on every run.
void rechne_gratwinkel(Formelbereich& f, const char* schluessel, const Groesse& grat, const Groesse& winkel) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {S1, grat},
               .ergebnis = winkel,
               .zeilen_im_block = true,
               .hinweise = {{3, HINWEIS_BOGEN_IN_GRAD}},
               .formel = winkel_aus_sinus});
}
void rechne_sparren_am_grat(Formelbereich& f, const char* schluessel, const Groesse& grat,
                            const Groesse& winkel) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {grat, winkel},
               .ergebnis = S1,
               .zeilen_im_block = true,
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN}},
               .formel = gegenseite_aus_sinus});
}
void rechne_grat_am_winkel(Formelbereich& f, const char* schluessel, const Groesse& grat,
                           const Groesse& winkel) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {S1, winkel},
               .ergebnis = grat,
               .zeilen_im_block = true,
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN}},
               .formel = hypotenuse_aus_sinus});
}

}  // namespace

// --- e_1: Y² = B² + Z², the oblique end over the width and the eaves difference ------------------

void berechne_e_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_1_1"}, {B, Z}, Y, aus_zeilen<hypotenuse>);
}
void berechne_e_1_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_1_2"}, {Y, Z}, B, aus_zeilen<kathete>);
}
void berechne_e_1_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_1_3"}, {Y, B}, Z, aus_zeilen<kathete>);
}
void formel_e_1(Formelbereich& f) {
    waehle_dreier(f, {"nach Y", berechne_e_1_1}, {"nach B", berechne_e_1_2}, {"nach Z", berechne_e_1_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_1);

// --- e_2: G1² = (Y/2 + Z/2)² + S1², the long hip at the acute corner -----------------------------

void berechne_e_2_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_2_1"}, {Y, Z, S1}, G1, [](const Eingaben& e) -> Ergebnis {
        const double y = e[1], z = e[2], s1 = e[3];
        return hypotenuse(0.5 * z + 0.5 * y, s1);
    });
}
void berechne_e_2_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_2_2"}, {G1, Y, Z}, S1, [](const Eingaben& e) -> Ergebnis {
        const double g1 = e[1], y = e[2], z = e[3];
        return kathete(g1, 0.5 * z + 0.5 * y);
    });
}
void berechne_e_2_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_2_3"}, {G1, S1, Z}, Y, rest_der_halbsumme);
}
void berechne_e_2_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_2_4"}, {G1, S1, Y}, Z, rest_der_halbsumme);
}
void formel_e_2(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach G1", berechne_e_2_1},
                            {"nach S1", berechne_e_2_2},
                            {"nach Y", berechne_e_2_3},
                            {"nach Z", berechne_e_2_4},
                            bild_schraege_traufe}});
}
NUMAREL_GRUPPE(formel_e_2);

// --- e_3: G2² = (Y/2 − Z/2)² + S1², the short hip at the obtuse corner ---------------------------

void berechne_e_3_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_3_1"}, {Y, Z, S1}, G2, [](const Eingaben& e) -> Ergebnis {
        const double y = e[1], z = e[2], s1 = e[3];
        return hypotenuse(0.5 * y - 0.5 * z, s1);
    });
}
void berechne_e_3_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_3_2"}, {G2, Y, Z}, S1, [](const Eingaben& e) -> Ergebnis {
        const double g2 = e[1], y = e[2], z = e[3];
        return kathete(g2, 0.5 * y - 0.5 * z);
    });
}
// Y − Z = 2 · √(G2² − S1²), with the positive root: Y never comes out below Z.
void berechne_e_3_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_3_3"}, {G2, S1, Z}, Y, [](const Eingaben& e) -> Ergebnis {
        const double g2 = e[1], s1 = e[2], z = e[3];
        return 2 * kathete(g2, s1) + z;
    });
}
void berechne_e_3_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_3_4"}, {G2, S1, Y}, Z, [](const Eingaben& e) -> Ergebnis {
        const double g2 = e[1], s1 = e[2], y = e[3];
        return y - 2 * kathete(g2, s1);
    });
}
void formel_e_3(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach G2", berechne_e_3_1},
                            {"nach S1", berechne_e_3_2},
                            {"nach Y", berechne_e_3_3},
                            {"nach Z", berechne_e_3_4},
                            bild_schraege_traufe}});
}
NUMAREL_GRUPPE(formel_e_3);

// --- e_4: G3² = (B/2)² + S1², the two equal hips at the square end -------------------------------

void berechne_e_4_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_4_1"}, {B, S1}, G3, [](const Eingaben& e) -> Ergebnis {
        const double b = e[1], s1 = e[2];
        return hypotenuse(0.5 * b, s1);
    });
}
void berechne_e_4_2(Formelbereich& f) {
    rechne_breite(f, "e_4_2", G3, S1);
}
void berechne_e_4_3(Formelbereich& f) {
    rechne_kathete_ueber_halber_breite(f, "e_4_3", G3, S1);
}
void formel_e_4(Formelbereich& f) {
    waehle_dreier(f, {"nach G3", berechne_e_4_1}, {"nach B", berechne_e_4_2}, {"nach S1", berechne_e_4_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_4);

// --- e_5: F = T2 − (B + Y + Z)/2, the ridge between the two hip ends -----------------------------

void berechne_e_5_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_5_1"}, {T2, B, Y, Z}, F, [](const Eingaben& e) -> Ergebnis {
        const double t2 = e[1], b = e[2], y = e[3], z = e[4];
        return ((t2 - 0.5 * b) - 0.5 * y) - 0.5 * z;
    });
}
void berechne_e_5_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_5_2"}, {F, B, Y, Z}, T2, [](const Eingaben& e) -> Ergebnis {
        const double first = e[1], b = e[2], y = e[3], z = e[4];
        return ((0.5 * b + first) + 0.5 * y) + 0.5 * z;
    });
}
void berechne_e_5_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_5_3"}, {T2, F, Y, Z}, B, rest_der_doppelten_traufe);
}
void berechne_e_5_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_5_4"}, {T2, F, B, Z}, Y, rest_der_doppelten_traufe);
}
void berechne_e_5_5(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_5_5"}, {T2, F, Y, B}, Z, rest_der_doppelten_traufe);
}
void formel_e_5(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach F", berechne_e_5_1},
                            {"nach T2", berechne_e_5_2},
                            {"nach B", berechne_e_5_3},
                            {"nach Y", berechne_e_5_4},
                            {"nach Z", berechne_e_5_5},
                            bild_schraege_traufe}});
}
NUMAREL_GRUPPE(formel_e_5);

// --- e_6: T1 = T2 − Z, the two eaves lengths -------------------------------------------------------

void berechne_e_6_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_6_1"}, {T2, Z}, T1, differenz);
}
void berechne_e_6_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_6_2"}, {T1, Z}, T2, [](const Eingaben& e) -> Ergebnis {
        const double t1 = e[1], z = e[2];
        return t1 + z;
    });
}
void berechne_e_6_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_6_3"}, {T2, T1}, Z, differenz);
}
void formel_e_6(Formelbereich& f) {
    waehle_dreier(f, {"nach T1", berechne_e_6_1}, {"nach T2", berechne_e_6_2}, {"nach Z", berechne_e_6_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_6);

// --- e_7 and e_8: sin E = S1 / G at the foot of the long and of the short hip ----------------------

void berechne_e_7_1(Formelbereich& f) {
    rechne_gratwinkel(f, "e_7_1", G1, E1);
}
void berechne_e_7_2(Formelbereich& f) {
    rechne_sparren_am_grat(f, "e_7_2", G1, E1);
}
void berechne_e_7_3(Formelbereich& f) {
    rechne_grat_am_winkel(f, "e_7_3", G1, E1);
}
void formel_e_7(Formelbereich& f) {
    waehle_dreier(f, {"nach E1", berechne_e_7_1}, {"nach S1", berechne_e_7_2}, {"nach G1", berechne_e_7_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_7);

void berechne_e_8_1(Formelbereich& f) {
    rechne_gratwinkel(f, "e_8_1", G2, E2);
}
void berechne_e_8_2(Formelbereich& f) {
    rechne_sparren_am_grat(f, "e_8_2", G2, E2);
}
void berechne_e_8_3(Formelbereich& f) {
    rechne_grat_am_winkel(f, "e_8_3", G2, E2);
}
void formel_e_8(Formelbereich& f) {
    waehle_dreier(f, {"nach E2", berechne_e_8_1}, {"nach S1", berechne_e_8_2}, {"nach G2", berechne_e_8_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_8);

// --- e_9: G3² = S2² + (B/2)², the rafter of the hipped square end ----------------------------------

void berechne_e_9_1(Formelbereich& f) {
    rechne_kathete_ueber_halber_breite(f, "e_9_1", G3, S2);
}
void berechne_e_9_2(Formelbereich& f) {
    rechne_hypotenuse_ueber_halber_breite(f, "e_9_2", G3, S2);
}
void berechne_e_9_3(Formelbereich& f) {
    rechne_breite(f, "e_9_3", G3, S2);
}
void formel_e_9(Formelbereich& f) {
    waehle_dreier(f, {"nach S2", berechne_e_9_1}, {"nach G3", berechne_e_9_2}, {"nach B", berechne_e_9_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_9);

// --- e_10: S2² = H² + (B/2)², the roof height in the section across the width -----------------------

void berechne_e_10_1(Formelbereich& f) {
    rechne_kathete_ueber_halber_breite(f, "e_10_1", S2, H);
}
void berechne_e_10_2(Formelbereich& f) {
    rechne_hypotenuse_ueber_halber_breite(f, "e_10_2", S2, H);
}
void berechne_e_10_3(Formelbereich& f) {
    rechne_breite(f, "e_10_3", S2, H);
}
void formel_e_10(Formelbereich& f) {
    waehle_dreier(f, {"nach H", berechne_e_10_1}, {"nach S2", berechne_e_10_2}, {"nach B", berechne_e_10_3},
                  bild_schraege_traufe);
}
NUMAREL_GRUPPE(formel_e_10);
