// Hip roof with an off-centre ridge: pitches, ridge angle, rafters, height, widths, hips and the
// gable face. The ridge lies B1 from one eaves and B2 from the other, so the two side faces have
// pitches (D1, D2) and rafters (S1, S2) of their own and meet at the ridge angle E; the hip ends
// rise H over their runs X1 and X2 at the pitches D3 and D4 with the rafters S3 and S4. A label
// that names two symbols ("S1 (S2)") stands for either side: one formula serves both. Every
// group's last option shows the drawing of this roof.
#include "formulas/beruf/dachdecker_walmdach.h"

namespace {

constexpr Groesse E{"E - Firstwinkel", GRAD};
constexpr Groesse D2{"D2 - Dachneigung", GRAD};
constexpr Groesse B1{"B1 - Dachbreite bis zum First", METER};
constexpr Groesse B2{"B2 - Dachbreite bis zum First", METER};
// Quantities of one side, one hip end or one hip or the other.
constexpr Groesse NEIGUNG{"D1 (D2) - Dachneigung", GRAD};
constexpr Groesse SPARREN{"S1 (S2) - Sparrenlänge", METER};
constexpr Groesse TEILBREITE{"B1 (B2) - Dachbreite bis zum First", METER};
constexpr Groesse WALMNEIGUNG{"D3 (D4) - Dachneigung des Walm", GRAD};
constexpr Groesse WALMSPARREN{"S3 (S4) - Sparrenlänge des Walm", METER};
// The sine rule pairs a rafter with the pitch at the opposite eaves: S1 with D2, S2 with D1.
constexpr Groesse GEGENNEIGUNG{"D2 (D1) - Dachneigung", GRAD};
constexpr Groesse GRAT_TEILBREITE{"G1 (G3) - Gradlänge", METER};
constexpr Groesse GRAT_TEILBREITE_BREITE{"B2 (B1) - Dachbreite bis zum First", METER};
// The hips over a hip-end run are G2 and G4 (the caption says "G2-G4"); the stored label named G2
// twice. The rafter's name stays as it always was.
constexpr Groesse GRAT_WALMLAENGE{"G2 (G4) - Gradlänge", METER};
constexpr Groesse GRAT_WALMLAENGE_SPARREN{"S1 (S2) - Sparrenlänge des Walm", METER};

constexpr Option bild = bild_option("Bild", 3, "e_29_bild");

// --- sin D = H / S: the side faces in e_29, the hip faces in e_30.
void waehle_sinusdreieck(Formelbereich& f, const char* neigung, const char* sparren, Routine nach_neigung,
                         Routine nach_hoehe, Routine nach_sparren) {
    waehle_dreier(f, {neigung, nach_neigung}, {"nach H", nach_hoehe}, {sparren, nach_sparren}, bild);
}

// --- The sine rule in the section across the ridge: S / sin D = B / sin E, with D the pitch at the
// eaves opposite the rafter S. A length is the sine of row `winkel` times row `laenge` over the sine
// of row 3; an angle is the arcsine of that product over row 3.
template <int winkel, int laenge>
Ergebnis laenge_nach_sinussatz(const Eingaben& e) {
    const double zaehler = std::sin(bogen(e[winkel])) * e[laenge];
    return zaehler / std::sin(bogen(e[3]));
}
// The arcsine gives the acute angle only, as the formula always has.
template <int winkel, int laenge>
Ergebnis winkel_nach_sinussatz(const Eingaben& e) {
    const double zaehler = std::sin(bogen(e[winkel])) * e[laenge];
    return grad(arcsin(zaehler / e[3]));
}

// Every option converts an entered angle (hint on row 4); the two that solve for an angle also
// convert their result (hint on row 5).
void rechne_sinussatz(Formelbereich& f, const char* schluessel, const Groesse& erste, const Groesse& zweite,
                      const Groesse& dritte, const Groesse& gesucht, Formel formel) {
    rechne(f, {.bild = {3, schluessel},
               .labels = {auf(1, erste), auf(2, zweite), auf(3, dritte), auf(ergebniszeile, gesucht)},
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}},
               .formel = formel});
}
void rechne_sinussatz_winkel(Formelbereich& f, const char* schluessel, const Groesse& erste,
                             const Groesse& zweite, const Groesse& dritte, const Groesse& gesucht,
                             Formel formel) {
    rechne(f, {.bild = {3, schluessel},
               .labels = {auf(1, erste), auf(2, zweite), auf(3, dritte), auf(ergebniszeile, gesucht)},
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}, {5, HINWEIS_BOGEN_IN_GRAD}},
               .formel = formel});
}

// --- E + D1 + D2 = 180° in the triangle of the section across the ridge, in degrees throughout.
Ergebnis rest_zum_gestreckten_winkel(const Eingaben& e) {
    const double a = e[1], b = e[2];
    return (180.0 - a) - b;
}

}  // namespace

// --- e_29: sin D1 = H / S1, the pitch of the side faces -------------------------------------------------

void berechne_e_29_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_29_1"}, {H, SPARREN}, NEIGUNG, {3, HINWEIS_BOGEN_IN_GRAD},
                              winkel_aus_sinus);
}
void berechne_e_29_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_29_2"}, {SPARREN, NEIGUNG}, H, {3, HINWEIS_GRAD_IN_BOGEN},
                              gegenseite_aus_sinus);
}
void berechne_e_29_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_29_3"}, {H, NEIGUNG}, SPARREN, {3, HINWEIS_GRAD_IN_BOGEN},
                              hypotenuse_aus_sinus);
}
void formel_e_29(Formelbereich& f) {
    waehle_sinusdreieck(f, "nach D1-D2", "nach S1-S2", berechne_e_29_1, berechne_e_29_2, berechne_e_29_3);
}
NUMAREL_GRUPPE(formel_e_29);

// --- e_30: sin D3 = H / S3, the pitch of the hip faces --------------------------------------------------

void berechne_e_30_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_30_1"}, {H, WALMSPARREN}, WALMNEIGUNG, {3, HINWEIS_BOGEN_IN_GRAD},
                              winkel_aus_sinus);
}
void berechne_e_30_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_30_2"}, {WALMSPARREN, WALMNEIGUNG}, H, {3, HINWEIS_GRAD_IN_BOGEN},
                              gegenseite_aus_sinus);
}
void berechne_e_30_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_30_3"}, {H, WALMNEIGUNG}, WALMSPARREN, {3, HINWEIS_GRAD_IN_BOGEN},
                              hypotenuse_aus_sinus);
}
void formel_e_30(Formelbereich& f) {
    waehle_sinusdreieck(f, "nach D3-D4", "nach S3-S4", berechne_e_30_1, berechne_e_30_2, berechne_e_30_3);
}
NUMAREL_GRUPPE(formel_e_30);

// --- e_31: E = 180° − D1 − D2, the ridge angle. The angles stay in degrees, so no row claims a
// conversion between degrees and radians.

void berechne_e_31_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_31_1"}, {D1, D2}, E, rest_zum_gestreckten_winkel);
}
void berechne_e_31_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_31_2"}, {E, D2}, D1, rest_zum_gestreckten_winkel);
}
void berechne_e_31_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_31_3"}, {D1, E}, D2, rest_zum_gestreckten_winkel);
}
void formel_e_31(Formelbereich& f) {
    waehle_dreier(f, {"nach E", berechne_e_31_1}, {"nach D1", berechne_e_31_2}, {"nach D2", berechne_e_31_3},
                  bild);
}
NUMAREL_GRUPPE(formel_e_31);

// --- e_32: S1 / sin D2 = B / sin E, the rafters by the sine rule ---------------------------------------

void berechne_e_32_1(Formelbereich& f) {
    rechne_sinussatz(f, "e_32_1", GEGENNEIGUNG, B, E, SPARREN, laenge_nach_sinussatz<1, 2>);
}
void berechne_e_32_2(Formelbereich& f) {
    rechne_sinussatz_winkel(f, "e_32_2", SPARREN, E, B, GEGENNEIGUNG, winkel_nach_sinussatz<2, 1>);
}
void berechne_e_32_3(Formelbereich& f) {
    rechne_sinussatz(f, "e_32_3", SPARREN, E, GEGENNEIGUNG, B, laenge_nach_sinussatz<2, 1>);
}
void berechne_e_32_4(Formelbereich& f) {
    rechne_sinussatz_winkel(f, "e_32_4", GEGENNEIGUNG, B, SPARREN, E, winkel_nach_sinussatz<1, 2>);
}
void formel_e_32(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach S1-S2", berechne_e_32_1},
                            {"nach D2-D1", berechne_e_32_2},
                            {"nach B", berechne_e_32_3},
                            {"nach E", berechne_e_32_4},
                            bild}});
}
NUMAREL_GRUPPE(formel_e_32);

// --- e_33: S3² = X1² + H², the rafter of a hip face over its run ----------------------------------------

void berechne_e_33_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_33_1"}, {WALMLAENGE, H}, WALMSPARREN, aus_zeilen<hypotenuse>);
}
void berechne_e_33_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_33_2"}, {WALMSPARREN, H}, WALMLAENGE, aus_zeilen<kathete>);
}
void berechne_e_33_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_33_3"}, {WALMSPARREN, WALMLAENGE}, H, aus_zeilen<kathete>);
}
void formel_e_33(Formelbereich& f) {
    waehle_dreier(f, {"nach S3-S4", berechne_e_33_1}, {"nach X1-X2", berechne_e_33_2},
                  {"nach H", berechne_e_33_3}, bild);
}
NUMAREL_GRUPPE(formel_e_33);

// --- e_34: S1² = B1² + H², the height from a side face's rafter and its width to the ridge -------------

void berechne_e_34_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_34_1"}, {SPARREN, TEILBREITE}, H, aus_zeilen<kathete>);
}
void berechne_e_34_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_34_2"}, {TEILBREITE, H}, SPARREN, aus_zeilen<hypotenuse>);
}
void berechne_e_34_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_34_3"}, {SPARREN, H}, TEILBREITE, aus_zeilen<kathete>);
}
void formel_e_34(Formelbereich& f) {
    waehle_dreier(f, {"nach H", berechne_e_34_1}, {"nach S1-S2", berechne_e_34_2},
                  {"nach B1-B2", berechne_e_34_3}, bild);
}
NUMAREL_GRUPPE(formel_e_34);

// --- e_35: B = B1 + B2, the width split by the ridge ----------------------------------------------------

void berechne_e_35_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_35_1"}, {B1, B2}, B, summe);
}
void berechne_e_35_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_35_2"}, {B, B2}, B1, differenz);
}
void berechne_e_35_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_35_3"}, {B, B1}, B2, differenz);
}
void formel_e_35(Formelbereich& f) {
    waehle_dreier(f, {"nach B", berechne_e_35_1}, {"nach B1", berechne_e_35_2}, {"nach B2", berechne_e_35_3},
                  bild);
}
NUMAREL_GRUPPE(formel_e_35);

// --- e_37: G1² = B2² + S3², a hip over the width to the ridge and the hip face's rafter ----------------

void berechne_e_37_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_37_1"}, {GRAT_TEILBREITE_BREITE, WALMSPARREN}, GRAT_TEILBREITE,
                  aus_zeilen<hypotenuse>);
}
void berechne_e_37_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_37_2"}, {GRAT_TEILBREITE, WALMSPARREN}, GRAT_TEILBREITE_BREITE,
                  aus_zeilen<kathete>);
}
void berechne_e_37_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_37_3"}, {GRAT_TEILBREITE, GRAT_TEILBREITE_BREITE}, WALMSPARREN,
                  aus_zeilen<kathete>);
}
void formel_e_37(Formelbereich& f) {
    waehle_dreier(f, {"nach G1-G3", berechne_e_37_1}, {"nach B2-B1", berechne_e_37_2},
                  {"nach S3-S4", berechne_e_37_3}, bild);
}
NUMAREL_GRUPPE(formel_e_37);

// --- e_38: G2² = S1² + X1², a hip over a hip-end run and the rafter beside it --------------------------

void berechne_e_38_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_38_1"}, {GRAT_WALMLAENGE_SPARREN, WALMLAENGE}, GRAT_WALMLAENGE,
                  aus_zeilen<hypotenuse>);
}
void berechne_e_38_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_38_2"}, {GRAT_WALMLAENGE, WALMLAENGE}, GRAT_WALMLAENGE_SPARREN,
                  aus_zeilen<kathete>);
}
void berechne_e_38_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_38_3"}, {GRAT_WALMLAENGE, GRAT_WALMLAENGE_SPARREN}, WALMLAENGE,
                  aus_zeilen<kathete>);
}
void formel_e_38(Formelbereich& f) {
    waehle_dreier(f, {"nach G2-G4", berechne_e_38_1}, {"nach S1-S2", berechne_e_38_2},
                  {"nach X1-X2", berechne_e_38_3}, bild);
}
NUMAREL_GRUPPE(formel_e_38);

// --- e_39: B1 = S1 · cos D1, the width from the eaves to the ridge (its title keeps its stored
// spelling "Frist"). A width longer than the rafter has no pitch: nan.

void berechne_e_39_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_39_1"}, {SPARREN, NEIGUNG}, TEILBREITE, {3, HINWEIS_GRAD_IN_BOGEN},
                              [](const Eingaben& e) -> Ergebnis {
                                  const double s = e[1], d = e[2];
                                  return std::cos(bogen(d)) * s;
                              });
}
void berechne_e_39_2(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_39_2"}, {TEILBREITE, NEIGUNG}, SPARREN, {3, HINWEIS_GRAD_IN_BOGEN},
                              [](const Eingaben& e) -> Ergebnis {
                                  const double b = e[1], d = e[2];
                                  return b / std::cos(bogen(d));
                              });
}
void berechne_e_39_3(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {3, "e_39_3"}, {TEILBREITE, SPARREN}, NEIGUNG, {3, HINWEIS_BOGEN_IN_GRAD},
                              [](const Eingaben& e) -> Ergebnis {
                                  const double b = e[1], s = e[2];
                                  return grad(arccos(b / s));
                              });
}
void formel_e_39(Formelbereich& f) {
    waehle_dreier(f, {"nach B1-B2", berechne_e_39_1}, {"nach S1-S2", berechne_e_39_2},
                  {"nach D1-D2", berechne_e_39_3}, bild);
}
NUMAREL_GRUPPE(formel_e_39);

// --- e_40: A1 = B · S3 / 2, a gable face as a triangle over the whole width ----------------------------

void berechne_e_40_1(Formelbereich& f) {
    // Halving B before or after the product gives the same double: a factor 0.5 is exact.
    rechne_zeilen(f, {3, "e_40_1"}, {B, WALMSPARREN}, GIEBELFLAECHE, aus_zeilen<halb_mal>);
}
void berechne_e_40_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_40_2"}, {GIEBELFLAECHE, WALMSPARREN}, B, aus_zeilen<doppelt_durch>);
}
void berechne_e_40_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_40_3"}, {GIEBELFLAECHE, B}, WALMSPARREN, aus_zeilen<doppelt_durch>);
}
void formel_e_40(Formelbereich& f) {
    waehle_dreier(f, {"nach A1-A3", berechne_e_40_1}, {"nach B", berechne_e_40_2},
                  {"nach S3-S4", berechne_e_40_3}, bild);
}
NUMAREL_GRUPPE(formel_e_40);
