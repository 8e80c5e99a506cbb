// Elektrizitätslehre, alternating current (effective and peak voltage, apparent, active and reactive
// power) and Optik (the lens equation, magnifying glass, image scale, refractive power, the
// magnification of instruments, microscope and telescope, and the photometric quantities). The
// active-power group is also listed under the Beruf title "Elektrotechnik - Leistung - Wechselstrom"
// and behaves the same from either list.
//
// The phase angle found from a power whose quotient lies outside -1..1 is nan: no angle has that
// cosine or sine, and a 0° would look like a valid answer.
//
// The texts are the system's own and stay as they stand: the powers S and Q carry WATT as P does
// (the text table has no volt-ampere unit), luminous intensity is written "lv", the luminous flux
// caption draws "FÚ" (Φ∨ in the Symbol font), and " 1 - Sehwinkel ohne optischem Gerät" keeps its
// grammar. The solid angle is the one exception: it is a number of steradians, used unconverted, so it
// carries STERADIANT and not a degree unit that would promise a conversion nobody makes.
#include "formula_core/gruppe.h"

using groessen::flaeche;

namespace {

constexpr Groesse spannung{"U - Spannung Effektivwert", VOLT};
constexpr Groesse stromstaerke{"I - Stromstärke Effektivwert", AMPERE};
constexpr Groesse brennweite{"f - Brennweite", METER};
constexpr Groesse gegenstandsweite{"g - Gegenstandsweite", METER};
constexpr Groesse bildweite{"b - Bildweite", METER};
constexpr Groesse sehweite{"so - deutliche Sehweite (25 cm)", METER};
// A magnification and an image scale are plain ratios: no unit.
constexpr Groesse vergroesserung{"V - Vergrößerung"};
constexpr Groesse abbildungsmassstab{"A - Abbildungsmaßstab"};
constexpr Groesse lichtstaerke{"lv - Lichtstärke", " ( cd )"};
constexpr Groesse lichtstrom{" v - Lichtstrom", " ( lm )", "F"};  // Φ v
constexpr Groesse beleuchtungsstaerke{"E - Beleuchtungsstärke", " ( lx )"};

// Most groups here are a law of three quantities (Dreiergesetz); a ratio is written in its product
// form (V = so / f as so = V · f).

}  // namespace

// --- elektrische Spannung: U = û / √2 ------------------------------------------------------------------
// √2 is taken of 2.0 at run time, and U is a true division by it, not a product with 1/√2.

namespace {
constexpr Groesse scheitelspannung{"û - Spannung Scheitelwert", VOLT};
}  // namespace

void berechne_p_171_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_171_1"}, {scheitelspannung}, spannung, [](const Eingaben& e) -> Ergebnis {
        const double scheitelwert = e[1];
        return scheitelwert / std::sqrt(2.0);
    });
}
void berechne_p_171_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_171_2"}, {spannung}, scheitelspannung, [](const Eingaben& e) -> Ergebnis {
        const double effektivwert = e[1];
        return std::sqrt(2.0) * effektivwert;
    });
}

void formel_p_171(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach U", berechne_p_171_1}, {"nach û", berechne_p_171_2}}});
}
NUMAREL_GRUPPE(formel_p_171);

// --- Scheinleistung: S = U · I -------------------------------------------------------------------------

namespace {
constexpr Dreiergesetz scheinleistung{{"S - Scheinleistung", WATT}, spannung, stromstaerke};
}  // namespace

void berechne_p_172_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_172_1"}, scheinleistung);
}
void berechne_p_172_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_172_2"}, scheinleistung);
}
void berechne_p_172_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_172_3"}, scheinleistung);
}

void formel_p_172(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach S", berechne_p_172_1}, {"nach U", berechne_p_172_2}, {"nach I", berechne_p_172_3}}});
}
NUMAREL_GRUPPE(formel_p_172);

// --- Wirkleistung P = U · I · cos α and Blindleistung Q = U · I · sin α --------------------------------
// The phase angle is typed in degrees (row 3) or found in degrees (the result); the hint on row 4
// says which way it is converted. Both groups write their whole label block, hint included, once
// after each row reset: the α overlay stays from that first run.

namespace {
constexpr Groesse phasenwinkel{" - Phasenverschiebungswinkel", GRAD, "a"};  // α

// The angle function of each law with its inverse, which finds α from the quotient of the powers.
struct Kosinus {
    static double von(double bogen_wert) { return std::cos(bogen_wert); }
    static double umkehrung(double q) { return arccos(q); }
};
struct Sinus {
    static double von(double bogen_wert) { return std::sin(bogen_wert); }
    static double umkehrung(double q) { return arcsin(q); }
};

// The power from U (row 1), I (row 2) and α (row 3): U · I first, then times the angle function.
template <class Winkelfunktion>
Ergebnis leistung_aus_winkel(const Eingaben& e) {
    const double u = e[1];
    const double i = e[2];
    const double alpha = e[3];
    return (u * i) * Winkelfunktion::von(bogen(alpha));
}

// U or I from the power (row 1), the other of the two (row 2) and α (row 3): the angle function
// times row 2 first, then the power divided by it.
template <class Winkelfunktion>
Ergebnis faktor_aus_winkel(const Eingaben& e) {
    const double leistung = e[1];
    const double anderer = e[2];
    const double alpha = e[3];
    return leistung / (Winkelfunktion::von(bogen(alpha)) * anderer);
}

// α from the power (row 1), U (row 2) and I (row 3); nan where the quotient has no angle.
template <class Winkelfunktion>
Ergebnis winkel_aus_leistung(const Eingaben& e) {
    const double leistung = e[1];
    const double u = e[2];
    const double i = e[3];
    return grad(Winkelfunktion::umkehrung(leistung / (u * i)));
}

// Options 1 to 3: the angle on row 3, the result first in the block as the groups have always
// written it.
void rechne_mit_winkel(Formelbereich& f, const char* schluessel, const Groesse& zeile_1,
                       const Groesse& zeile_2, const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {im_block(ergebniszeile, ergebnis), im_block(1, zeile_1), im_block(2, zeile_2),
                          im_block(3, phasenwinkel)},
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN, bewacht}},
               .formel = formel});
}

// Option 4: the angle as the result, its picture in the second library.
void rechne_phasenwinkel(Formelbereich& f, const char* schluessel, const Groesse& leistung, Formel formel) {
    rechne(f, {.bild = {2, schluessel},
               .labels = {im_block(1, leistung), im_block(2, spannung), im_block(3, stromstaerke),
                          im_block(ergebniszeile, phasenwinkel)},
               .hinweise = {{4, HINWEIS_BOGEN_IN_GRAD, bewacht}},
               .formel = formel});
}

constexpr Groesse wirkleistung{"P - Wirkleistung", WATT};
constexpr Groesse blindleistung{"Q - Blindleistung", WATT};
}  // namespace

void berechne_p_173_1(Formelbereich& f) {
    rechne_mit_winkel(f, "p_173_1", spannung, stromstaerke, wirkleistung, leistung_aus_winkel<Kosinus>);
}
void berechne_p_173_2(Formelbereich& f) {
    rechne_mit_winkel(f, "p_173_2", wirkleistung, stromstaerke, spannung, faktor_aus_winkel<Kosinus>);
}
void berechne_p_173_3(Formelbereich& f) {
    rechne_mit_winkel(f, "p_173_3", wirkleistung, spannung, stromstaerke, faktor_aus_winkel<Kosinus>);
}
void berechne_p_173_1_1(Formelbereich& f) {
    rechne_phasenwinkel(f, "p_173_1_1", wirkleistung, winkel_aus_leistung<Kosinus>);
}

void formel_p_173(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach P", berechne_p_173_1},
                            {"nach U", berechne_p_173_2},
                            {"nach I", berechne_p_173_3},
                            griechisch("nach ", "a", berechne_p_173_1_1)}});
}
NUMAREL_GRUPPE(formel_p_173);

void berechne_p_174_1(Formelbereich& f) {
    rechne_mit_winkel(f, "p_174_1", spannung, stromstaerke, blindleistung, leistung_aus_winkel<Sinus>);
}
void berechne_p_174_2(Formelbereich& f) {
    rechne_mit_winkel(f, "p_174_2", blindleistung, stromstaerke, spannung, faktor_aus_winkel<Sinus>);
}
void berechne_p_174_3(Formelbereich& f) {
    rechne_mit_winkel(f, "p_174_3", blindleistung, spannung, stromstaerke, faktor_aus_winkel<Sinus>);
}
void berechne_p_174_1_1(Formelbereich& f) {
    rechne_phasenwinkel(f, "p_174_1_1", blindleistung, winkel_aus_leistung<Sinus>);
}

void formel_p_174(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Q", berechne_p_174_1},
                            {"nach U", berechne_p_174_2},
                            {"nach I", berechne_p_174_3},
                            griechisch("nach ", "a", berechne_p_174_1_1)}});
}
NUMAREL_GRUPPE(formel_p_174);

// --- Brennweite: 1/f = 1/g + 1/b -----------------------------------------------------------------------
// Solved without forming a reciprocal: the product of the two rows over their sum or difference.
// No sign rule: a virtual image comes out with its negative distance.

void grundformel_p_180_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "p_180_1"}, UMFORMUNG_NOETIG);
}
void berechne_p_180_2(Formelbereich& f) {  // f = g · b / (g + b)
    rechne_zeilen(f, {1, "p_180_2"}, {gegenstandsweite, bildweite}, brennweite,
                  [](const Eingaben& e) -> Ergebnis {
                      const double g = e[1];
                      const double b = e[2];
                      return (g * b) / (g + b);
                  });
}

namespace {
// g = f · b / (b - f) and b = f · g / (g - f): row 1 is f in both.
Ergebnis weite_aus_brennweite(const Eingaben& e) {
    const double brenn = e[1];
    const double weite = e[2];
    return (brenn * weite) / (weite - brenn);
}
}  // namespace

void berechne_p_180_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_180_3"}, {brennweite, bildweite}, gegenstandsweite, weite_aus_brennweite);
}
void berechne_p_180_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_180_4"}, {brennweite, gegenstandsweite}, bildweite, weite_aus_brennweite);
}

void formel_p_180(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"Grundformel", grundformel_p_180_1},
                            {"nach f", berechne_p_180_2},
                            {"nach g", berechne_p_180_3},
                            {"nach b", berechne_p_180_4}}});
}
NUMAREL_GRUPPE(formel_p_180);

// --- Vergrößerung (Lupe): V = so / f -------------------------------------------------------------------
// The 25 cm stand in the label only; the rows take metres, so the user types 0,25.

namespace {
constexpr Dreiergesetz lupe{sehweite, vergroesserung, brennweite};  // so = V · f
}  // namespace

void berechne_p_181_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_181_1"}, lupe);
}
void berechne_p_181_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_181_2"}, lupe);
}
void berechne_p_181_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_181_3"}, lupe);
}

void formel_p_181(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach V", berechne_p_181_1}, {"nach so", berechne_p_181_2}, {"nach f", berechne_p_181_3}}});
}
NUMAREL_GRUPPE(formel_p_181);

// --- Abbildungsmaßstab: A = b / g and A = B / G ----------------------------------------------------------

namespace {
constexpr Dreiergesetz massstab_weite{bildweite, abbildungsmassstab, gegenstandsweite};  // b = A · g
constexpr Dreiergesetz massstab_groesse{
    {"B - Bildgröße", METER}, abbildungsmassstab, {"G - Gegenstandsgröße", METER}};  // B = A · G
}  // namespace

void berechne_p_182_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_182_1"}, massstab_weite);
}
void berechne_p_182_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_182_2"}, massstab_weite);
}
void berechne_p_182_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_182_3"}, massstab_weite);
}

void formel_p_182(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach A", berechne_p_182_1}, {"nach b", berechne_p_182_2}, {"nach g", berechne_p_182_3}}});
}
NUMAREL_GRUPPE(formel_p_182);

void berechne_p_183_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_183_1"}, massstab_groesse);
}
void berechne_p_183_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_183_2"}, massstab_groesse);
}
void berechne_p_183_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_183_3"}, massstab_groesse);
}

void formel_p_183(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach A", berechne_p_183_1}, {"nach B", berechne_p_183_2}, {"nach G", berechne_p_183_3}}});
}
NUMAREL_GRUPPE(formel_p_183);

// --- Brechwert von Linsen: D = 1 / f ---------------------------------------------------------------------
// The relation is its own inverse: both options take the reciprocal of row 1.

namespace {
constexpr Groesse brechwert{"D - Brechwert", " ( dpt )"};

}  // namespace

void berechne_p_184_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_184_1"}, {brennweite}, brechwert, aus_zeilen<kehrwert>);
}
void berechne_p_184_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_184_2"}, {brechwert}, brennweite, aus_zeilen<kehrwert>);
}

void formel_p_184(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach D", berechne_p_184_1}, {"nach f", berechne_p_184_2}}});
}
NUMAREL_GRUPPE(formel_p_184);

// --- Vergrößerung (optischer Geräte): V = tan α2 / tan α1 -------------------------------------------------
// The visual angles are in degrees; row 3 carries the input hint, and where an angle is the result
// row 4 the result hint as well. The block is written once after each row reset; "Bild" shows the
// drawing of the arrangement and hides every row.

namespace {
constexpr Groesse sehwinkel_mit{" 2 - Sehwinkel mit optischem Gerät", GRAD, "a "};    // α2
constexpr Groesse sehwinkel_ohne{" 1 - Sehwinkel ohne optischem Gerät", GRAD, "a "};  // α1

// Options 2 and 3: a visual angle as the result, with both hints.
void rechne_sehwinkel(Formelbereich& f, const char* schluessel, const Groesse& zeile_1,
                      const Groesse& zeile_2, const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {im_block(1, zeile_1), im_block(2, zeile_2), im_block(ergebniszeile, ergebnis)},
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN, bewacht}, {4, HINWEIS_BOGEN_IN_GRAD, bewacht}},
               .formel = formel});
}
}  // namespace

void berechne_p_185_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_185_1"},
               .labels = {im_block(1, sehwinkel_mit), im_block(2, sehwinkel_ohne),
                          im_block(ergebniszeile, vergroesserung)},
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN, bewacht}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double alpha_1 = e[2];
                   const double alpha_2 = e[1];
                   const double tan_2 = std::tan(bogen(alpha_2));
                   return tan_2 / std::tan(bogen(alpha_1));
               }});
}
void berechne_p_185_2(Formelbereich& f) {  // α2 = arctan(tan α1 · V)
    rechne_sehwinkel(f, "p_185_2", vergroesserung, sehwinkel_ohne, sehwinkel_mit,
                     [](const Eingaben& e) -> Ergebnis {
                         const double alpha_1 = e[2];
                         const double v = e[1];
                         return grad(std::atan(std::tan(bogen(alpha_1)) * v));
                     });
}
void berechne_p_185_3(Formelbereich& f) {  // α1 = arctan(tan α2 / V)
    rechne_sehwinkel(f, "p_185_3", sehwinkel_mit, vergroesserung, sehwinkel_ohne,
                     [](const Eingaben& e) -> Ergebnis {
                         const double v = e[2];
                         const double alpha_2 = e[1];
                         return grad(std::atan(std::tan(bogen(alpha_2)) / v));
                     });
}

void formel_p_185(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach V", berechne_p_185_1},
                            griechisch("nach ", "a2", berechne_p_185_2),
                            griechisch("nach ", "a1", berechne_p_185_3),
                            bild_option("Bild", 1, "p_185_bild")}});
}
NUMAREL_GRUPPE(formel_p_185);

// --- Vergrößerung (Mikroskop): V = (b / g) · (so / f) ----------------------------------------------------
// All lengths in millimetres. The five options share two shapes: two quotients multiplied, or
// three factors multiplied from the left and divided last. Option 5 is captioned "nach f2" though
// its label reads "f - Brennweite".

namespace {
constexpr Groesse bildweite_mm{"b - Bildweite", MILLIMETER};
constexpr Groesse sehweite_mm{"so - deutliche Sehweite (25 cm)", MILLIMETER};
constexpr Groesse gegenstandsweite_mm{"g - Gegenstandsweite", MILLIMETER};
constexpr Groesse brennweite_mm{"f - Brennweite", MILLIMETER};

// (row 1 / row 3) · (row 2 / row 4)
Ergebnis quotienten_produkt(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    const double d = e[4];
    return (a / c) * (b / d);
}
// ((row 1 · row 2) · row 3) / row 4
Ergebnis produkt_quotient(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    const double d = e[4];
    return ((a * b) * c) / d;
}
}  // namespace

void berechne_p_186_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_186_1"}, {bildweite_mm, sehweite_mm, gegenstandsweite_mm, brennweite_mm},
                  vergroesserung, quotienten_produkt);
}
void berechne_p_186_2(Formelbereich& f) {  // b = V · g · f / so
    rechne_zeilen(f, {1, "p_186_2"}, {vergroesserung, gegenstandsweite_mm, brennweite_mm, sehweite_mm},
                  bildweite_mm, produkt_quotient);
}
void berechne_p_186_3(Formelbereich& f) {  // so = V · g · f / b
    rechne_zeilen(f, {1, "p_186_3"}, {vergroesserung, gegenstandsweite_mm, brennweite_mm, bildweite_mm},
                  sehweite_mm, produkt_quotient);
}
void berechne_p_186_4(Formelbereich& f) {  // g = (b / V) · (so / f)
    rechne_zeilen(f, {1, "p_186_4"}, {bildweite_mm, sehweite_mm, vergroesserung, brennweite_mm},
                  gegenstandsweite_mm, quotienten_produkt);
}
void berechne_p_186_5(Formelbereich& f) {  // f = (b / g) · (so / V)
    rechne_zeilen(f, {1, "p_186_5"}, {bildweite_mm, sehweite_mm, gegenstandsweite_mm, vergroesserung},
                  brennweite_mm, quotienten_produkt);
}

void formel_p_186(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach V", berechne_p_186_1},
                            {"nach b", berechne_p_186_2},
                            {"nach so", berechne_p_186_3},
                            {"nach g", berechne_p_186_4},
                            {"nach f2", berechne_p_186_5}}});
}
NUMAREL_GRUPPE(formel_p_186);

// --- Vergrößerung (Fernrohr): V = f1 / f2 ---------------------------------------------------------------
// No absolute value: focal lengths of opposite signs give a negative V.

namespace {
constexpr Dreiergesetz fernrohr{{"f1 - Brennweite des Objektivs", METER},
                                vergroesserung,
                                {"f2 - Brennweite des Okulars", METER}};  // f1 = V · f2
}  // namespace

void berechne_p_187_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_187_1"}, fernrohr);
}
void berechne_p_187_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_187_2"}, fernrohr);
}
void berechne_p_187_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_187_3"}, fernrohr);
}

void formel_p_187(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach V", berechne_p_187_1}, {"nach f1", berechne_p_187_2}, {"nach f2", berechne_p_187_3}}});
}
NUMAREL_GRUPPE(formel_p_187);

// --- Lichtstärke: Iv = Φv / Ω ---------------------------------------------------------------------------

namespace {
constexpr Dreiergesetz lichtstaerkegesetz{
    lichtstrom, lichtstaerke, {" - Raumwinkel", STERADIANT, "w "}};  // Φv = Iv · Ω
}  // namespace

void berechne_p_188_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_188_1"}, lichtstaerkegesetz);
}
void berechne_p_188_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_188_2"}, lichtstaerkegesetz);
}
void berechne_p_188_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_188_3"}, lichtstaerkegesetz);
}

void formel_p_188(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach lv", berechne_p_188_1},
                            griechisch("nach ", "FÚ", berechne_p_188_2),
                            griechisch("nach ", "w", berechne_p_188_3)}});
}
NUMAREL_GRUPPE(formel_p_188);

// --- Lichtstrom: Φv = E · A -----------------------------------------------------------------------------

namespace {
constexpr Dreiergesetz lichtstromgesetz{lichtstrom, beleuchtungsstaerke, flaeche};
}  // namespace

void berechne_p_189_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_189_1"}, lichtstromgesetz);
}
void berechne_p_189_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_189_2"}, lichtstromgesetz);
}
void berechne_p_189_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_189_3"}, lichtstromgesetz);
}

void formel_p_189(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "FÚ", berechne_p_189_1),
                            {"nach E", berechne_p_189_2},
                            {"nach A", berechne_p_189_3}}});
}
NUMAREL_GRUPPE(formel_p_189);

// --- Beleuchtungsstärke: E = Iv / r² --------------------------------------------------------------------
// The square is r · r, never a power function; r comes from the positive root.

namespace {
constexpr Groesse abstand{"r - Abstand Lichtquelle - beleuchtete Fläche", METER};
}  // namespace

void berechne_p_190_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_190_1"}, {lichtstaerke, abstand}, beleuchtungsstaerke,
                  [](const Eingaben& e) -> Ergebnis {
                      const double iv = e[1];
                      const double r = e[2];
                      return iv / (r * r);
                  });
}
void berechne_p_190_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_190_2"}, {beleuchtungsstaerke, abstand}, lichtstaerke,
                  [](const Eingaben& e) -> Ergebnis {
                      const double e_v = e[1];
                      const double r = e[2];
                      return (r * r) * e_v;
                  });
}
void berechne_p_190_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_190_3"}, {lichtstaerke, beleuchtungsstaerke}, abstand,
                  [](const Eingaben& e) -> Ergebnis {
                      const double iv = e[1];
                      const double e_v = e[2];
                      return std::sqrt(iv / e_v);
                  });
}

void formel_p_190(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach E", berechne_p_190_1}, {"nach lv", berechne_p_190_2}, {"nach r", berechne_p_190_3}}});
}
NUMAREL_GRUPPE(formel_p_190);

// --- Leuchtdichte: Lv = Iv / A --------------------------------------------------------------------------

namespace {
constexpr Dreiergesetz leuchtdichtegesetz{
    lichtstaerke, {"Lv - Leuchtdichte", " ( cd/ m² )"}, flaeche};  // Iv = Lv · A
}  // namespace

void berechne_p_191_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_191_1"}, leuchtdichtegesetz);
}
void berechne_p_191_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_191_2"}, leuchtdichtegesetz);
}
void berechne_p_191_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_191_3"}, leuchtdichtegesetz);
}

void formel_p_191(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Lv", berechne_p_191_1}, {"nach lv", berechne_p_191_2}, {"nach A", berechne_p_191_3}}});
}
NUMAREL_GRUPPE(formel_p_191);
