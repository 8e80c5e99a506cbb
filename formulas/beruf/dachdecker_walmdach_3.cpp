// Hip roof with different pitches: pitch, rafter, height, ridge, hip and face quantities. The plan is
// a rectangle of length T and width B; the side faces share the pitch D1 and the rafter S1 over B/2,
// while the two hip ends have pitches of their own (D2 over the run X1, D3 over X2), so the ridge F
// is T less both runs. A label that names two symbols ("X1 (X2)") stands for either hip end: one
// formula serves both. Every group's last option shows the drawing of this roof. The ridge's
// calculations and the side face also serve titles of the roof with an off-centre ridge.
#include "formulas/beruf/dachdecker_walmdach.h"

namespace {

constexpr Groesse T{"T - Dachlänge", METER};
constexpr Groesse X1{"X1 - Walmlänge", METER};
constexpr Groesse X2{"X2 - Walmlänge", METER};
// Quantities of one hip end or the other.
constexpr Groesse WALMSPARREN{"S2 (S3) - Sparrenlänge des Walm", METER};
constexpr Groesse WALMNEIGUNG{"D2 (D3) - Dachneigung des Walm", GRAD};
constexpr Groesse GRAT{"G1 (G2) - Gradlänge", METER};
constexpr Groesse SEITENFLAECHE{"A2 (A4) - Dachfläche Seite", QUADRATMETER};

// --- tan D = rise / run: the main faces rise H over half the width B (e_18), a hip face rises H over
// its run X (e_22). With `halb` the run's row holds the whole width, so the formulas double H where
// the run is divided and halve B where it multiplies, in the order the roof formulas are written.
enum class Neigungsgroesse { neigung, hoehe, lauf };

template <bool halb>
Ergebnis neigung_aus(const Eingaben& e) {
    const double h = e[1], l = e[2];
    return grad(std::atan(halb ? (h * 2) / l : h / l));
}
template <bool halb>
Ergebnis hoehe_aus(const Eingaben& e) {
    const double l = e[1], d = e[2];
    return halb ? (l * 0.5) * std::tan(bogen(d)) : std::tan(bogen(d)) * l;
}
template <bool halb>
Ergebnis lauf_aus(const Eingaben& e) {
    const double h = e[1], d = e[2];
    return (halb ? h * 2 : h) / std::tan(bogen(d));
}

// The pitch from rise and run; the rise from run and pitch; the run from rise and pitch.
template <bool halb>
void rechne_neigungsdreieck(Formelbereich& f, const char* schluessel, const Groesse& lauf,
                            const Groesse& neigung, Neigungsgroesse gesucht) {
    switch (gesucht) {
        case Neigungsgroesse::neigung:
            rechne_zeilen_mit_hinweis(f, {3, schluessel}, {H, lauf}, neigung, {3, HINWEIS_BOGEN_IN_GRAD},
                                      neigung_aus<halb>);
            return;
        case Neigungsgroesse::hoehe:
            rechne_zeilen_mit_hinweis(f, {3, schluessel}, {lauf, neigung}, H, {3, HINWEIS_GRAD_IN_BOGEN},
                                      hoehe_aus<halb>);
            return;
        case Neigungsgroesse::lauf:
            rechne_zeilen_mit_hinweis(f, {3, schluessel}, {H, neigung}, lauf, {3, HINWEIS_GRAD_IN_BOGEN},
                                      lauf_aus<halb>);
            return;
    }
}

// --- A right triangle with the hypotenuse c and the legs a and b, solved for one side from the other
// two (c first on the rows, then a). e_20 and e_24 stand over half the roof width: there the row of
// a holds B, a = B / 2, and B comes out as twice the leg.
enum class Seite { hypotenuse, erste_kathete, zweite_kathete };

template <bool halb>
double als_kathete(double zeilenwert) {
    return halb ? zeilenwert * 0.5 : zeilenwert;
}
template <bool halb>
Ergebnis hypotenuse_aus(const Eingaben& e) {
    return hypotenuse(als_kathete<halb>(e[1]), e[2]);
}
template <bool halb>
Ergebnis erste_kathete_aus(const Eingaben& e) {
    const double a = kathete(e[1], e[2]);
    return halb ? a * 2.0 : a;
}
template <bool halb>
Ergebnis zweite_kathete_aus(const Eingaben& e) {
    return kathete(e[1], als_kathete<halb>(e[2]));
}

template <bool halb>
void rechne_dreieck(Formelbereich& f, const char* schluessel, const Groesse& c, const Groesse& a,
                    const Groesse& b, Seite gesucht) {
    const Bild formelbild{3, schluessel};
    switch (gesucht) {
        case Seite::hypotenuse:
            rechne_zeilen(f, formelbild, {a, b}, c, hypotenuse_aus<halb>);
            return;
        case Seite::erste_kathete:
            rechne_zeilen(f, formelbild, {c, b}, a, erste_kathete_aus<halb>);
            return;
        case Seite::zweite_kathete:
            rechne_zeilen(f, formelbild, {c, a}, b, zweite_kathete_aus<halb>);
            return;
    }
}

// --- F = T − X1 − X2, row by row from the left.
Ergebnis abzug_der_zeilen(const Eingaben& e) {
    const double a = e[1], b = e[2], c = e[3];
    return (a - b) - c;
}
Ergebnis summe_der_zeilen(const Eingaben& e) {
    const double a = e[1], b = e[2], c = e[3];
    return (a + b) + c;
}

// --- A2 = S1 · (F + X1/2 + X2/2): a side face is a trapezoid of height S1 between the ridge F and
// the eaves F + X1 + X2, so its mean width is the ridge plus half of each hip run.
double mittlere_breite(double x1, double first, double x2) {
    return (x1 * 0.5 + first) + x2 * 0.5;
}
// A2 / S1 − F is half the two runs together: one run from it and the other.
Ergebnis walmlaenge_der_seite(const Eingaben& e) {
    const double flaeche = e[1], s1 = e[2], first = e[3], andere = e[4];
    return ((flaeche / s1 - first) - andere * 0.5) * 2.0;
}

}  // namespace

// --- e_18: tan D1 = H / (B/2), the pitch of the side faces ----------------------------------------------

void berechne_e_18_1(Formelbereich& f) {
    rechne_neigungsdreieck<true>(f, "e_18_1", B, D1, Neigungsgroesse::neigung);
}
void berechne_e_18_2(Formelbereich& f) {
    rechne_neigungsdreieck<true>(f, "e_18_2", B, D1, Neigungsgroesse::hoehe);
}
void berechne_e_18_3(Formelbereich& f) {
    rechne_neigungsdreieck<true>(f, "e_18_3", B, D1, Neigungsgroesse::lauf);
}
void formel_e_18(Formelbereich& f) {
    waehle_dreier(f, {"nach D1", berechne_e_18_1}, {"nach H", berechne_e_18_2}, {"nach B", berechne_e_18_3},
                  bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_18);

// --- e_19: cos D2 = X1 / S2, the pitch of a hip face over its run ------------------------------------------
// A run longer than the hip rafter (or no rafter) has no pitch: arccos gives nan, not 0 degrees,
// which would read as a flat hip and equals the true answer for X1 = S2.

void berechne_e_19_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_19_1"}, {WALMLAENGE, WALMSPARREN}, WALMNEIGUNG,
                              {3, HINWEIS_BOGEN_IN_GRAD}, [](const Eingaben& e) -> Ergebnis {
                                  const double x = e[1], s = e[2];
                                  return grad(arccos(x / s));
                              });
}
void berechne_e_19_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_19_2"}, {WALMSPARREN, WALMNEIGUNG}, WALMLAENGE,
                              {3, HINWEIS_GRAD_IN_BOGEN}, [](const Eingaben& e) -> Ergebnis {
                                  const double s = e[1], d = e[2];
                                  return std::cos(bogen(d)) * s;
                              });
}
void berechne_e_19_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_19_3"}, {WALMLAENGE, WALMNEIGUNG}, WALMSPARREN,
                              {3, HINWEIS_GRAD_IN_BOGEN}, [](const Eingaben& e) -> Ergebnis {
                                  const double x = e[1], d = e[2];
                                  return x / std::cos(bogen(d));
                              });
}
void formel_e_19(Formelbereich& f) {
    waehle_dreier(f, {"nach D2-D3", berechne_e_19_1}, {"nach X1-X2", berechne_e_19_2},
                  {"nach S2-S3", berechne_e_19_3}, bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_19);

// --- e_20: S1² = (B/2)² + H², the rafter of the side faces ------------------------------------------------

void berechne_e_20_1(Formelbereich& f) {
    rechne_dreieck<true>(f, "e_20_1", S1, B, H, Seite::hypotenuse);
}
void berechne_e_20_2(Formelbereich& f) {
    rechne_dreieck<true>(f, "e_20_2", S1, B, H, Seite::erste_kathete);
}
void berechne_e_20_3(Formelbereich& f) {
    rechne_dreieck<true>(f, "e_20_3", S1, B, H, Seite::zweite_kathete);
}
void formel_e_20(Formelbereich& f) {
    waehle_dreier(f, {"nach S1", berechne_e_20_1}, {"nach B", berechne_e_20_2}, {"nach H", berechne_e_20_3},
                  bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_20);

// --- e_21: S2² = X1² + H², the rafter of a hip face over its run -------------------------------------------

void berechne_e_21_1(Formelbereich& f) {
    rechne_dreieck<false>(f, "e_21_1", WALMSPARREN, WALMLAENGE, H, Seite::hypotenuse);
}
void berechne_e_21_2(Formelbereich& f) {
    rechne_dreieck<false>(f, "e_21_2", WALMSPARREN, WALMLAENGE, H, Seite::erste_kathete);
}
void berechne_e_21_3(Formelbereich& f) {
    rechne_dreieck<false>(f, "e_21_3", WALMSPARREN, WALMLAENGE, H, Seite::zweite_kathete);
}
void formel_e_21(Formelbereich& f) {
    waehle_dreier(f, {"nach S2-S3", berechne_e_21_1}, {"nach X1-X2", berechne_e_21_2},
                  {"nach H", berechne_e_21_3}, bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_21);

// --- e_22: H = X1 · tan D2, the roof height at a hip end ---------------------------------------------------

void berechne_e_22_1(Formelbereich& f) {
    rechne_neigungsdreieck<false>(f, "e_22_1", WALMLAENGE, WALMNEIGUNG, Neigungsgroesse::hoehe);
}
void berechne_e_22_2(Formelbereich& f) {
    rechne_neigungsdreieck<false>(f, "e_22_2", WALMLAENGE, WALMNEIGUNG, Neigungsgroesse::lauf);
}
void berechne_e_22_3(Formelbereich& f) {
    rechne_neigungsdreieck<false>(f, "e_22_3", WALMLAENGE, WALMNEIGUNG, Neigungsgroesse::neigung);
}
void formel_e_22(Formelbereich& f) {
    waehle_dreier(f, {"nach H", berechne_e_22_1}, {"nach X1-X2", berechne_e_22_2},
                  {"nach D2-D3", berechne_e_22_3}, bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_22);

// --- e_23: F = T − X1 − X2, the ridge between the two hip ends --------------------------------------------

void berechne_e_23_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_23_1"}, {T, X1, X2}, F, abzug_der_zeilen);
}
void berechne_e_23_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_23_2"}, {F, X1, X2}, T, summe_der_zeilen);
}
void berechne_e_23_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_23_3"}, {T, F, X2}, X1, abzug_der_zeilen);
}
void berechne_e_23_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_23_4"}, {T, F, X1}, X2, abzug_der_zeilen);
}

namespace {
// The ridge group's select, with the drawing of the roof whose title led to it.
void waehle_first(Formelbereich& f, const Option& zeichnung) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach F", berechne_e_23_1},
                            {"nach T", berechne_e_23_2},
                            {"nach X1", berechne_e_23_3},
                            {"nach X2", berechne_e_23_4},
                            zeichnung}});
}
}  // namespace

void formel_e_23(Formelbereich& f) {
    waehle_first(f, bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_23);

// --- e_36: the same ridge under the title of the roof with an off-centre ridge (its title keeps its
// stored spelling "Fristlänge"), showing that roof's drawing.

void formel_e_36(Formelbereich& f) {
    waehle_first(f, bild_option("Bild", 3, "e_29_bild"));
}
NUMAREL_GRUPPE(formel_e_36);

// --- e_24: G1² = (B/2)² + S2², the hip over half the width and the hip face's rafter -------------------

void berechne_e_24_1(Formelbereich& f) {
    rechne_dreieck<true>(f, "e_24_1", GRAT, B, WALMSPARREN, Seite::hypotenuse);
}
void berechne_e_24_2(Formelbereich& f) {
    rechne_dreieck<true>(f, "e_24_2", GRAT, B, WALMSPARREN, Seite::erste_kathete);
}
void berechne_e_24_3(Formelbereich& f) {
    rechne_dreieck<true>(f, "e_24_3", GRAT, B, WALMSPARREN, Seite::zweite_kathete);
}
void formel_e_24(Formelbereich& f) {
    waehle_dreier(f, {"nach G1-G2", berechne_e_24_1}, {"nach B", berechne_e_24_2},
                  {"nach S2-S3", berechne_e_24_3}, bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_24);

// --- e_25: G1² = X1² + S1², the hip over the run of its hip face and the side faces' rafter -------------

void berechne_e_25_1(Formelbereich& f) {
    rechne_dreieck<false>(f, "e_25_1", GRAT, WALMLAENGE, S1, Seite::erste_kathete);
}
void berechne_e_25_2(Formelbereich& f) {
    rechne_dreieck<false>(f, "e_25_2", GRAT, WALMLAENGE, S1, Seite::hypotenuse);
}
void berechne_e_25_3(Formelbereich& f) {
    rechne_dreieck<false>(f, "e_25_3", GRAT, WALMLAENGE, S1, Seite::zweite_kathete);
}
void formel_e_25(Formelbereich& f) {
    waehle_dreier(f, {"nach X1-X2", berechne_e_25_1}, {"nach G1-G2", berechne_e_25_2},
                  {"nach S1", berechne_e_25_3}, bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_25);

// --- e_26: A1 = B · S2 / 2, a hip face as a triangle over the width ----------------------------------------

void berechne_e_26_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_26_1"}, {B, WALMSPARREN}, GIEBELFLAECHE, aus_zeilen<halbes_produkt>);
}
void berechne_e_26_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_26_2"}, {GIEBELFLAECHE, WALMSPARREN}, B, aus_zeilen<doppelt_durch>);
}
void berechne_e_26_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_26_3"}, {GIEBELFLAECHE, B}, WALMSPARREN, aus_zeilen<doppelt_durch>);
}
void formel_e_26(Formelbereich& f) {
    waehle_dreier(f, {"nach A1-A3", berechne_e_26_1}, {"nach B", berechne_e_26_2},
                  {"nach S2-S3", berechne_e_26_3}, bild_verschiedene_neigung);
}
NUMAREL_GRUPPE(formel_e_26);

// --- e_27: A2 = S1 · (F + X1/2 + X2/2), a side face; also reached from the off-centre ridge's title,
// whose side face has the same shape. Its drawing stays that of this roof under both titles.

void berechne_e_27_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_27_1"}, {S1, F, X1, X2}, SEITENFLAECHE, [](const Eingaben& e) -> Ergebnis {
        const double s1 = e[1], first = e[2], x1 = e[3], x2 = e[4];
        return mittlere_breite(x1, first, x2) * s1;
    });
}
void berechne_e_27_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_27_2"}, {SEITENFLAECHE, F, X1, X2}, S1, [](const Eingaben& e) -> Ergebnis {
        const double flaeche = e[1], first = e[2], x1 = e[3], x2 = e[4];
        return flaeche / mittlere_breite(x1, first, x2);
    });
}
void berechne_e_27_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_27_3"}, {SEITENFLAECHE, S1, X1, X2}, F, [](const Eingaben& e) -> Ergebnis {
        const double flaeche = e[1], s1 = e[2], x1 = e[3], x2 = e[4];
        return (flaeche / s1 - x1 * 0.5) - x2 * 0.5;
    });
}
void berechne_e_27_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_27_4"}, {SEITENFLAECHE, S1, F, X2}, X1, walmlaenge_der_seite);
}
void berechne_e_27_5(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_27_5"}, {SEITENFLAECHE, S1, F, X1}, X2, walmlaenge_der_seite);
}
void formel_e_27(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach A2-A4", berechne_e_27_1},
                            {"nach S1", berechne_e_27_2},
                            {"nach F", berechne_e_27_3},
                            {"nach X1", berechne_e_27_4},
                            {"nach X2", berechne_e_27_5},
                            bild_verschiedene_neigung}});
}
NUMAREL_GRUPPE(formel_e_27);
