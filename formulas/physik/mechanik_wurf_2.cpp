// Mechanik - Wurf, second half: the range, rise time and greatest height of the oblique throw, its
// height over time and over distance (the trajectory), its speed, and the path of the vertical throw
// upwards. The row below the last box shows only its label, which says which way the angle is
// converted.
#include "formulas/physik/mechanik_wurf_groessen.h"

using groessen::fallbeschleunigung, groessen::geschwindigkeit, groessen::weg, groessen::zeit;
using wurf::g, wurf::anfangsgeschwindigkeit, wurf::x_achse, wurf::steigzeit, wurf::wurfparabel,
    wurf::abwurfwinkel;

namespace {

// The trajectory and speed groups draw the α without the blank after it.
constexpr Groesse abwurfwinkel_bahn{" - Abwurfwinkel", GRAD, "a"};

// An oblique-throw calculation: the quantities on rows 1..N as listed, g among them and locked, the
// result, and the angle line on row N + 1 (from degrees when the angle is typed, to degrees when it
// is the result, the only quantity with a Greek letter). The α overlay stays from the first run after
// a row reset, so the whole label block, that line included, is written only then.
void rechne_schraeg(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                    const Groesse& ergebnis, Formel formel, Vorzeichen vorzeichen = Vorzeichen::keins) {
    const char* hinweis = ergebnis.symbol != nullptr ? HINWEIS_BOGEN_IN_GRAD : HINWEIS_GRAD_IN_BOGEN;
    rechne(f, {.bild = bild,
               .vorzeichen = vorzeichen,
               .zeilen = zeilen,
               .ergebnis = ergebnis,
               .zeilen_im_block = true,
               .festwerte = {festwert_in(zeilen, konstante_g)},
               .hinweise = {{static_cast<int>(zeilen.size()) + 1, hinweis, bewacht}},
               .formel = formel});
}

}  // namespace

// --- Schräger Wurf - Wurfweite: sw = vo² · sin(2α) / g -------------------------------------------------

namespace {
constexpr Groesse wurfweite{"sw - Wurfweite", METER};
}  // namespace

void berechne_p_35_1(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_35_1"}, {anfangsgeschwindigkeit, abwurfwinkel, fallbeschleunigung}, wurfweite,
                   [](const Eingaben& e) -> Ergebnis {
                       const double vo = e[1];
                       const double alpha = e[2];
                       return ((vo * vo) * std::sin(bogen(alpha) * 2)) / g;
                   });
}
// At 0° no speed gives a range (inf); beyond 90° the sine is negative and the root nan. At 90° the
// doubled angle is the double nearest π, whose sine is 1.2e-16 and not 0: a huge finite speed.
void berechne_p_35_2(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_35_2"}, {wurfweite, fallbeschleunigung, abwurfwinkel}, anfangsgeschwindigkeit,
                   [](const Eingaben& e) -> Ergebnis {
                       const double sw = e[1];
                       const double alpha = e[3];
                       return std::sqrt((sw * g) / std::sin(bogen(alpha) * 2));
                   });
}
// The principal arcsine gives the flatter of the two angles with that range (up to 45°). A range
// beyond vo² / g has no angle at all: nan.
void berechne_p_35_3(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_35_3"}, {wurfweite, fallbeschleunigung, anfangsgeschwindigkeit}, abwurfwinkel,
                   [](const Eingaben& e) -> Ergebnis {
                       const double sw = e[1];
                       const double vo = e[3];
                       return grad(arcsin((sw * g) / (vo * vo)) * 0.5);
                   });
}

void formel_p_35(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach sw", berechne_p_35_1},
                            {"nach vo", berechne_p_35_2},
                            griechisch("nach ", "a", berechne_p_35_3)}});
}
NUMAREL_GRUPPE(formel_p_35);

// --- Schräger Wurf - Steigzeit: th = vo · sin α / g -----------------------------------------------------

void berechne_p_36_1(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_36_1"}, {anfangsgeschwindigkeit, abwurfwinkel, fallbeschleunigung}, steigzeit,
                   [](const Eingaben& e) -> Ergebnis {
                       const double alpha = e[2];
                       const double vo = e[1];
                       return (std::sin(bogen(alpha)) * vo) / g;
                   });
}
// No root is taken: an angle between 180° and 360° gives a negative speed.
void berechne_p_36_2(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_36_2"}, {steigzeit, fallbeschleunigung, abwurfwinkel}, anfangsgeschwindigkeit,
                   [](const Eingaben& e) -> Ergebnis {
                       const double alpha = e[3];
                       const double th = e[1];
                       return (th * g) / std::sin(bogen(alpha));
                   });
}
// A rise longer than vo / g has no angle: nan.
void berechne_p_36_3(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_36_3"}, {steigzeit, fallbeschleunigung, anfangsgeschwindigkeit}, abwurfwinkel,
                   [](const Eingaben& e) -> Ergebnis {
                       const double vo = e[3];
                       const double th = e[1];
                       return grad(arcsin((th * g) / vo));
                   });
}

void formel_p_36(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach th", berechne_p_36_1},
                            {"nach vo", berechne_p_36_2},
                            griechisch("nach ", "a", berechne_p_36_3)}});
}
NUMAREL_GRUPPE(formel_p_36);

// --- Schräger Wurf - Wurfhöhe: sh = vo² · sin² α / (2 · g) ------------------------------------------
// The sine is squared: α and -α give the same height and speed.

namespace {
constexpr Groesse wurfhoehe{"sh - Wurfhöhe", METER};
}  // namespace

void berechne_p_37_1(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_37_1"}, {anfangsgeschwindigkeit, abwurfwinkel, fallbeschleunigung}, wurfhoehe,
                   [](const Eingaben& e) -> Ergebnis {
                       const double alpha = e[2];
                       const double vo = e[1];
                       const double s = std::sin(bogen(alpha));
                       return ((s * s) * (vo * vo)) / (g * 2.0);
                   });
}
void berechne_p_37_2(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_37_2"}, {wurfhoehe, fallbeschleunigung, abwurfwinkel}, anfangsgeschwindigkeit,
                   [](const Eingaben& e) -> Ergebnis {
                       const double alpha = e[3];
                       const double sh = e[1];
                       const double s = std::sin(bogen(alpha));
                       return std::sqrt(((sh * g) * 2.0) / (s * s));
                   });
}
// The root is never negative, so the angle lies between 0° and 90°. A height above vo² / (2g), or a
// negative one, has no angle: nan.
void berechne_p_37_3(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_37_3"}, {wurfhoehe, fallbeschleunigung, anfangsgeschwindigkeit}, abwurfwinkel,
                   [](const Eingaben& e) -> Ergebnis {
                       const double sh = e[1];
                       const double vo = e[3];
                       return grad(arcsin(std::sqrt(((sh * g) * 2.0) / (vo * vo))));
                   });
}

void formel_p_37(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach sh", berechne_p_37_1},
                            {"nach vo", berechne_p_37_2},
                            griechisch("nach ", "a", berechne_p_37_3)}});
}
NUMAREL_GRUPPE(formel_p_37);

// --- Senkrechter Wurf - Weg nach oben: s = vo · t - (g / 2) · t² ----------------------------------------
// No Greek letter, so the labels are written on every run. The forms for vo and t come from the
// second picture library.

void berechne_p_129_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_129_1"}, {anfangsgeschwindigkeit, zeit, fallbeschleunigung}, weg, {{3, g}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double vo = e[1];
                      const double t = e[2];
                      return (vo * t) - (t * t) * (g * 0.5);
                  });
}
void berechne_p_129_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_129_1_1"}, {weg, fallbeschleunigung, zeit}, anfangsgeschwindigkeit, {{2, g}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double s = e[1];
                      const double t = e[3];
                      return ((t * t) * g + s * 2.0) / (t * 2.0);
                  });
}
// The height s is passed twice, rising and falling: "+" gives the later time, "-" the earlier. A
// height above vo² / (2g) is never reached: nan.
void berechne_p_129_1_2(Formelbereich& f) {
    rechne_zeilen(
        f, {2, "p_129_1_2"}, {anfangsgeschwindigkeit, fallbeschleunigung, weg}, zeit, {{2, g}},
        [](const Eingaben& e) -> Ergebnis {
            const double vo = e[1];
            const double s = e[3];
            const double d = vo * vo - (g * 2.0) * s;
            return e.plus() ? (std::sqrt(d) + vo) / g : (vo - std::sqrt(d)) / g;
        },
        Vorzeichen::zeigen);
}

void formel_p_129(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach s", berechne_p_129_1},
                            {"nach vo", berechne_p_129_1_1},
                            {"nach t", berechne_p_129_1_2}}});
}
NUMAREL_GRUPPE(formel_p_129);

// --- Schräger Wurf - y Achse: y = vo · t · sin α - (g / 2) · t² --------------------------------------

namespace {
constexpr Groesse hoehe{"y - Achse", METER};

// 2y + g·t², the part of the law that options 3 and 4 divide by 2·t and by the other factor.
double doppelte_hoehe_plus_fall(double y, double t) {
    return (t * t) * g + 2 * y;
}
}  // namespace

void berechne_p_130_1(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_130_1"}, {fallbeschleunigung, zeit, anfangsgeschwindigkeit, abwurfwinkel_bahn},
                   hoehe, [](const Eingaben& e) -> Ergebnis {
                       const double t = e[2];
                       const double vo = e[3];
                       const double alpha = bogen(e[4]);
                       return (t * vo) * std::sin(alpha) + (-(g * 0.5)) * (t * t);
                   });
}
// g·t² - 2·vo·sin α·t + 2y = 0: "+" gives the later root (falling through y), "-" the earlier
// (rising). A y above the apex vo² · sin² α / (2g) is never reached: nan.
void berechne_p_130_1_1(Formelbereich& f) {
    rechne_schraeg(
        f, {2, "p_130_1_1"}, {anfangsgeschwindigkeit, abwurfwinkel_bahn, fallbeschleunigung, hoehe}, zeit,
        [](const Eingaben& e) -> Ergebnis {
            const double vo = e[1];
            const double alpha = bogen(e[2]);
            const double y = e[4];
            const double s = std::sin(alpha);
            const double w = std::sqrt((s * s) * (4 * (vo * vo)) + (-8 * g) * y);
            return ((2 * vo) * s + (e.plus() ? w : -w)) / (2 * g);
        },
        Vorzeichen::zeigen);
}
void berechne_p_130_1_2(Formelbereich& f) {
    rechne_schraeg(f, {2, "p_130_1_2"}, {hoehe, fallbeschleunigung, zeit, abwurfwinkel_bahn},
                   anfangsgeschwindigkeit, [](const Eingaben& e) -> Ergebnis {
                       const double y = e[1];
                       const double t = e[3];
                       const double alpha = bogen(e[4]);
                       return doppelte_hoehe_plus_fall(y, t) / ((2 * t) * std::sin(alpha));
                   });
}
// A y that vo cannot reach at time t has no angle: nan.
void berechne_p_130_1_3(Formelbereich& f) {
    rechne_schraeg(f, {2, "p_130_1_3"}, {hoehe, fallbeschleunigung, zeit, anfangsgeschwindigkeit},
                   abwurfwinkel_bahn, [](const Eingaben& e) -> Ergebnis {
                       const double y = e[1];
                       const double t = e[3];
                       const double vo = e[4];
                       return grad(arcsin(doppelte_hoehe_plus_fall(y, t) / (t * (2 * vo))));
                   });
}

void formel_p_130(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach y", berechne_p_130_1},
                            {"nach t", berechne_p_130_1_1},
                            {"nach vo", berechne_p_130_1_2},
                            griechisch("nach ", "a", berechne_p_130_1_3)}});
}
NUMAREL_GRUPPE(formel_p_130);

// --- Schräger Wurf - y Achse (mit x): y = x · tan α - g · x² / (2 · vo² · cos² α) ----------------

void berechne_p_131_1(Formelbereich& f) {
    rechne_schraeg(f, {1, "p_131_1"},
                   {abwurfwinkel_bahn, x_achse, fallbeschleunigung, anfangsgeschwindigkeit}, wurfparabel,
                   [](const Eingaben& e) -> Ergebnis {
                       const double alpha = bogen(e[1]);
                       const double x = e[2];
                       const double vo = e[4];
                       const double c = std::cos(alpha);
                       return x * std::tan(alpha) - (g / ((c * c) * (2 * (vo * vo)))) * (x * x);
                   });
}
// The sign only negates the speed: "-" offers the same throw with vo counted backwards. A point
// above the launch line (tan α · x < y) is out of reach: nan.
void berechne_p_131_1_1(Formelbereich& f) {
    rechne_schraeg(
        f, {2, "p_131_1_1"}, {x_achse, abwurfwinkel_bahn, fallbeschleunigung, wurfparabel},
        anfangsgeschwindigkeit,
        [](const Eingaben& e) -> Ergebnis {
            const double x = e[1];
            const double alpha = bogen(e[2]);
            const double y = e[4];
            const double faktor = x / std::cos(alpha);
            return (e.plus() ? faktor : -faktor) * std::sqrt(g / ((std::tan(alpha) * x - y) * 2));
        },
        Vorzeichen::zeigen);
}
// The trajectory solved as a quadratic in x: "+" gives the far crossing of height y, "-" the near
// one. A y above the apex is never reached: nan.
void berechne_p_131_1_2(Formelbereich& f) {
    rechne_schraeg(
        f, {2, "p_131_1_2"}, {abwurfwinkel_bahn, anfangsgeschwindigkeit, fallbeschleunigung, wurfparabel},
        x_achse,
        [](const Eingaben& e) -> Ergebnis {
            const double alpha = bogen(e[1]);
            const double vo = e[2];
            const double y = e[4];
            const double s = std::sin(alpha);
            const double c = std::cos(alpha);
            const double vo2 = vo * vo;
            const double vo4 = vo * (vo2 * vo);
            const double w = std::sqrt(((s * s) * (4 * vo4) + ((-8 * g) * vo2) * y) / (c * c));
            return ((c * c) / (2 * g)) * ((2 * vo2) * std::tan(alpha) + (e.plus() ? w : -w));
        },
        Vorzeichen::zeigen);
}

void formel_p_131(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach y", berechne_p_131_1},
                            {"nach vo", berechne_p_131_1_1},
                            {"nach x", berechne_p_131_1_2}}});
}
NUMAREL_GRUPPE(formel_p_131);

// --- Schräger Wurf - Geschwindigkeit: v² = vo² + (g · t)² - 2 · vo · g · t · sin α ---------------

// The sign only negates the speed: "-" offers its negative as the other solution of v².
void berechne_p_132_1(Formelbereich& f) {
    rechne_schraeg(
        f, {1, "p_132_1"}, {anfangsgeschwindigkeit, fallbeschleunigung, zeit, abwurfwinkel_bahn},
        geschwindigkeit,
        [](const Eingaben& e) -> Ergebnis {
            const double t = e[3];
            const double vo = e[1];
            const double alpha = bogen(e[4]);
            const double v =
                std::sqrt((vo * vo + (g * g) * (t * t)) - (((2 * vo) * g) * t) * std::sin(alpha));
            return e.plus() ? v : -v;
        },
        Vorzeichen::zeigen);
}
// No launch speed makes the body slower than g · t · cos α at time t: nan below that.
void berechne_p_132_1_1(Formelbereich& f) {
    rechne_schraeg(
        f, {2, "p_132_1_1"}, {fallbeschleunigung, zeit, abwurfwinkel_bahn, geschwindigkeit},
        anfangsgeschwindigkeit,
        [](const Eingaben& e) -> Ergebnis {
            const double t = e[2];
            const double alpha = bogen(e[3]);
            const double v = e[4];
            const double s = std::sin(alpha);
            const double w = 2 * std::sqrt((s * s) * ((g * g) * (t * t)) + ((-(g * g)) * (t * t) + v * v));
            return (((2 * g) * t) * s + (e.plus() ? w : -w)) * 0.5;
        },
        Vorzeichen::zeigen);
}
// The body passes speed v twice, slowing and speeding up again: "+" gives the later time. A speed
// below vo · cos α, the least the throw ever has, is never reached: nan.
void berechne_p_132_1_2(Formelbereich& f) {
    rechne_schraeg(
        f, {2, "p_132_1_2"}, {anfangsgeschwindigkeit, abwurfwinkel_bahn, geschwindigkeit, fallbeschleunigung},
        zeit,
        [](const Eingaben& e) -> Ergebnis {
            const double vo = e[1];
            const double alpha = bogen(e[2]);
            const double v = e[3];
            const double s = std::sin(alpha);
            const double w = std::sqrt((s * s) * (vo * vo) + (v * v - vo * vo));
            return (vo * s + (e.plus() ? w : -w)) / g;
        },
        Vorzeichen::zeigen);
}
// Speeds that no angle joins at time t: nan.
void berechne_p_132_1_3(Formelbereich& f) {
    rechne_schraeg(f, {2, "p_132_1_3"}, {fallbeschleunigung, zeit, anfangsgeschwindigkeit, geschwindigkeit},
                   abwurfwinkel_bahn, [](const Eingaben& e) -> Ergebnis {
                       const double t = e[2];
                       const double vo = e[3];
                       const double v = e[4];
                       return grad(arcsin((((g * g) * (t * t) + vo * vo) - v * v) / (((2 * vo) * g) * t)));
                   });
}

void formel_p_132(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach v", berechne_p_132_1},
                            {"nach vo", berechne_p_132_1_1},
                            {"nach t", berechne_p_132_1_2},
                            griechisch("nach ", "a", berechne_p_132_1_3)}});
}
NUMAREL_GRUPPE(formel_p_132);
