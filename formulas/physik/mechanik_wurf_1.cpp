// Mechanik - Wurf, first half: the vertical throw (velocity downwards and upwards, rise time, rise
// height, path downwards), the horizontal throw (distance, height on the parabola, speed) and the
// horizontal distance of the oblique throw.
#include "formulas/physik/mechanik_wurf_groessen.h"

using groessen::fallbeschleunigung, groessen::geschwindigkeit, groessen::weg, groessen::zeit;
using wurf::g, wurf::anfangsgeschwindigkeit, wurf::x_achse, wurf::steigzeit, wurf::wurfparabel,
    wurf::abwurfwinkel;

// --- Senkrechter Wurf - Geschwindigkeit nach unten: v = -vo - g · t -------------------------------
// Options 1 and 2 compute the same thing, -(row 1) - g · (row 3): the relation is symmetric in v and
// vo, so each is the negated other less g · t.

namespace {
Ergebnis gegenwert_minus_fallweg(const Eingaben& e) {
    const double geschw = e[1];
    const double t = e[3];
    return (-geschw) - (g * t);
}
}  // namespace

void berechne_p_26_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_26_1"}, {anfangsgeschwindigkeit, fallbeschleunigung, zeit},
                         geschwindigkeit, konstante_g, gegenwert_minus_fallweg);
}
void berechne_p_26_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_26_2"}, {geschwindigkeit, fallbeschleunigung, zeit},
                         anfangsgeschwindigkeit, konstante_g, gegenwert_minus_fallweg);
}
void berechne_p_26_3(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_26_3"}, {anfangsgeschwindigkeit, geschwindigkeit, fallbeschleunigung},
                         zeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double v = e[2];
                             const double vo = e[1];
                             return -((vo + v) / g);
                         });
}

void formel_p_26(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach v", berechne_p_26_1}, {"nach vo", berechne_p_26_2}, {"nach t", berechne_p_26_3}}});
}
NUMAREL_GRUPPE(formel_p_26);

// --- Senkrechter Wurf - Steigzeit: th = vo / g ------------------------------------------------------
// g stands in row 2 for option 1 and in row 1 for option 2.

void berechne_p_27_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_27_1"}, {anfangsgeschwindigkeit, fallbeschleunigung}, steigzeit,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double vo = e[1];
                             return vo / g;
                         });
}
void berechne_p_27_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_27_2"}, {fallbeschleunigung, steigzeit}, anfangsgeschwindigkeit,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double th = e[2];
                             return g * th;
                         });
}

void formel_p_27(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach th", berechne_p_27_1}, {"nach vo", berechne_p_27_2}}});
}
NUMAREL_GRUPPE(formel_p_27);

// --- Senkrechter Wurf - Steighöhe: sh = vo² / (2 · g) ------------------------------------------------

namespace {
constexpr Groesse steighoehe{"sh - Steighöhe", METER};
}  // namespace

void berechne_p_28_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_28_1"}, {anfangsgeschwindigkeit, fallbeschleunigung}, steighoehe,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double vo = e[1];
                             return (vo * vo) / (g * 2.0);
                         });
}
// A negative height has no real launch speed: the root gives nan.
void berechne_p_28_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_28_2"}, {steighoehe, fallbeschleunigung}, anfangsgeschwindigkeit,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double sh = e[1];
                             return std::sqrt((sh * 2.0) * g);
                         });
}

void formel_p_28(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach sh", berechne_p_28_1}, {"nach vo", berechne_p_28_2}}});
}
NUMAREL_GRUPPE(formel_p_28);

// --- Waagerechter Wurf - x Achse: x = vo · t ---------------------------------------------------------

namespace {
constexpr Dreiergesetz waagerechter_wurf_x_achse{x_achse, anfangsgeschwindigkeit, zeit};
}  // namespace

void berechne_p_29_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_29_1"}, waagerechter_wurf_x_achse);
}
void berechne_p_29_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_29_2"}, waagerechter_wurf_x_achse);
}
void berechne_p_29_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_29_3"}, waagerechter_wurf_x_achse);
}

void formel_p_29(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach x", berechne_p_29_1}, {"nach vo", berechne_p_29_2}, {"nach t", berechne_p_29_3}}});
}
NUMAREL_GRUPPE(formel_p_29);

// --- Waagerechter Wurf - y Achse: y = -(g / (2 · vo²)) · x² ------------------------------------------
// y is the height relative to the launch point, negative below it. A y above the launch point has
// no real x or vo (the roots give nan); so has y = 0 for vo.

void berechne_p_30_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_30_1"}, {fallbeschleunigung, anfangsgeschwindigkeit, x_achse}, wurfparabel,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double vo = e[2];
                             const double x = e[3];
                             return -(g / ((vo * 2) * vo)) * (x * x);
                         });
}
void berechne_p_30_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_30_2"}, {wurfparabel, anfangsgeschwindigkeit, fallbeschleunigung}, x_achse,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double vo = e[2];
                             const double y = e[1];
                             return std::sqrt(-((((y * 2) * vo) * vo) / g));
                         });
}
void berechne_p_30_3(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_30_3"}, {fallbeschleunigung, x_achse, wurfparabel}, anfangsgeschwindigkeit,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double x = e[2];
                             const double y = e[3];
                             return std::sqrt(-(g / (y * 2)) * (x * x));
                         });
}

void formel_p_30(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach y", berechne_p_30_1}, {"nach x", berechne_p_30_2}, {"nach vo", berechne_p_30_3}}});
}
NUMAREL_GRUPPE(formel_p_30);

// --- Waagerechter Wurf - Geschwindigkeit: v = √(vo² + (g · t)²) ----------------------------------------
// The principal root: a result that is a number is never negative, whatever the typed signs.

void berechne_p_31_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_31_1"}, {anfangsgeschwindigkeit, fallbeschleunigung, zeit},
                         geschwindigkeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double vo = e[1];
                             const double t = e[3];
                             return std::sqrt((g * g) * (t * t) + vo * vo);
                         });
}
// g · |t| above |v| is faster than the body can be: nan.
void berechne_p_31_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_31_2"}, {geschwindigkeit, fallbeschleunigung, zeit},
                         anfangsgeschwindigkeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double v = e[1];
                             const double t = e[3];
                             return std::sqrt(v * v - (g * g) * (t * t));
                         });
}
// |vo| above |v|: the body never gets that slow, nan.
void berechne_p_31_3(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_31_3"}, {anfangsgeschwindigkeit, geschwindigkeit, fallbeschleunigung},
                         zeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double v = e[2];
                             const double vo = e[1];
                             return std::sqrt((v * v - vo * vo) / (g * g));
                         });
}

void formel_p_31(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach v", berechne_p_31_1}, {"nach vo", berechne_p_31_2}, {"nach t", berechne_p_31_3}}});
}
NUMAREL_GRUPPE(formel_p_31);

// --- Schräger Wurf - x Achse: x = vo · t · cos α -------------------------------------------------------
// α is typed and shown in degrees. It stands on row 3, or on the result row when the option solves
// for it; row 4 shows only its label, which says which way the angle is converted. All labels and
// that line form the block written once after a row reset, the α label first.

namespace {

// The three other quantities fill rows 1, 2 and the remaining one of row 3 and the result row.
void rechne_x_achse(Formelbereich& f, const char* schluessel, int winkelzeile, const Groesse& zeile_1,
                    const Groesse& zeile_2, const Groesse& dritte, Formel formel) {
    const bool winkel_gesucht = winkelzeile == ergebniszeile;
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(winkelzeile, abwurfwinkel), im_block(1, zeile_1), im_block(2, zeile_2),
                          im_block(winkel_gesucht ? 3 : ergebniszeile, dritte)},
               .hinweise = {{4, winkel_gesucht ? HINWEIS_BOGEN_IN_GRAD : HINWEIS_GRAD_IN_BOGEN, bewacht}},
               .formel = formel});
}

}  // namespace

void berechne_p_32_1(Formelbereich& f) {
    rechne_x_achse(f, "p_32_1", 3, anfangsgeschwindigkeit, zeit, x_achse, aus_zeilen<mal_kosinus>);
}
void berechne_p_32_2(Formelbereich& f) {
    rechne_x_achse(f, "p_32_2", 3, x_achse, zeit, anfangsgeschwindigkeit, aus_zeilen<durch_kosinus_mal>);
}
void berechne_p_32_3(Formelbereich& f) {
    rechne_x_achse(f, "p_32_3", 3, x_achse, anfangsgeschwindigkeit, zeit, aus_zeilen<durch_kosinus_mal>);
}
// No angle belongs to x / (vo · t) outside -1..1 (nor to vo · t = 0): nan, not a false 0°.
void berechne_p_32_4(Formelbereich& f) {
    rechne_x_achse(f, "p_32_4", ergebniszeile, x_achse, anfangsgeschwindigkeit, zeit,
                   aus_zeilen<winkel_aus_kosinus>);
}

void formel_p_32(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach x", berechne_p_32_1},
                            {"nach vo", berechne_p_32_2},
                            {"nach t", berechne_p_32_3},
                            griechisch("nach ", "a", berechne_p_32_4)}});
}
NUMAREL_GRUPPE(formel_p_32);

// --- Senkrechter Wurf - Geschwindigkeit nach oben: v = vo - g · t ---------------------------------------

void berechne_p_33_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_33_1"}, {anfangsgeschwindigkeit, fallbeschleunigung, zeit},
                         geschwindigkeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double vo = e[1];
                             const double t = e[3];
                             return vo - (g * t);
                         });
}
void berechne_p_33_2(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_33_2"}, {geschwindigkeit, fallbeschleunigung, zeit},
                         anfangsgeschwindigkeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double v = e[1];
                             const double t = e[3];
                             return (g * t) + v;
                         });
}
void berechne_p_33_3(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_33_3"}, {anfangsgeschwindigkeit, geschwindigkeit, fallbeschleunigung},
                         zeit, konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double v = e[2];
                             const double vo = e[1];
                             return (vo - v) / g;
                         });
}

void formel_p_33(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach v", berechne_p_33_1}, {"nach vo", berechne_p_33_2}, {"nach t", berechne_p_33_3}}});
}
NUMAREL_GRUPPE(formel_p_33);

// --- Senkrechter Wurf - Weg nach unten: s = -vo · t - (g / 2) · t² ---------------------------------------
// The time solves a quadratic: the sign row picks the root, "+" taking vo + √D as the ± of the
// picture reads. For a throw downwards (s < 0) that is the negative time; "-" gives the real one.
// The forms for vo and t come from the second picture library.

void berechne_p_34_1(Formelbereich& f) {
    rechne_mit_konstante(f, {1, "p_34_1"}, {anfangsgeschwindigkeit, zeit, fallbeschleunigung}, weg,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double vo = e[1];
                             const double t = e[2];
                             return (-(vo * t)) - ((t * t) * (g * 0.5));
                         });
}
void berechne_p_34_1_1(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "p_34_1_1"}, {weg, fallbeschleunigung, zeit}, anfangsgeschwindigkeit,
                         konstante_g, [](const Eingaben& e) -> Ergebnis {
                             const double s = e[1];
                             const double t = e[3];
                             return -(((t * t) * g + s * 2) / (t * 2));
                         });
}
void berechne_p_34_1_2(Formelbereich& f) {
    rechne_mit_konstante(
        f, {2, "p_34_1_2"}, {anfangsgeschwindigkeit, fallbeschleunigung, weg}, zeit, konstante_g,
        [](const Eingaben& e) -> Ergebnis {
            const double vo = e[1];
            const double s = e[3];
            const double d = (vo * vo) - (g * 2) * s;
            return e.plus() ? -((std::sqrt(d) + vo) / g) : -((vo - std::sqrt(d)) / g);
        },
        Vorzeichen::zeigen);
}

void formel_p_34(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach s", berechne_p_34_1}, {"nach vo", berechne_p_34_1_1}, {"nach t", berechne_p_34_1_2}}});
}
NUMAREL_GRUPPE(formel_p_34);
