// Metallbau, centroids: the centroid of a straight line and of a circular arc, and of a rectangle
// or square, a triangle, a trapezium, a circular segment and a circular sector. Each group solves
// one relation for each of its quantities; there is no drawing. Negative lengths and impossible
// shapes are calculated as typed.
#include "formula_core/gruppe.h"

namespace {

constexpr Groesse xs{"xs - Schwerpunktabstand", ZENTIMETER};
constexpr Groesse ys{"ys - Schwerpunktabstand", ZENTIMETER};
// The straight line reuses the chord's text for its length.
constexpr Groesse sehnenlaenge{"l - Sehnenlänge", ZENTIMETER};
constexpr Groesse hoehe{"h - Höhe", ZENTIMETER};

// The one-row relations: the centroid at a half (line, rectangle) or a third (triangle).
Ergebnis halbe(const Eingaben& e) {
    const double x = e[1];
    return x * 0.5;
}
Ergebnis doppelte(const Eingaben& e) {
    const double x = e[1];
    return x * 2.0;
}

}  // namespace

// --- Linienschwerpunkt Strecke: xs = l / 2 --------------------------------------------------------------

void berechne_e_41_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_41_1"}, {sehnenlaenge}, xs, halbe);
}

void berechne_e_41_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_41_2"}, {xs}, sehnenlaenge, doppelte);
}

void formel_e_41(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach xs", berechne_e_41_1}, {"nach l", berechne_e_41_2}}});
}
NUMAREL_GRUPPE(formel_e_41);

// --- Linienschwerpunkt Kreisbogen: ys = l · 180° / (π · α) ----------------------------------------------
// The arc's centroid lies r · sin(α/2) / (α/2) from the centre, which is the chord over the arc angle
// in radians. Row 2 shows π and is never read; row 4 carries the degree hint. The labels carry Greek
// letters, so the whole label block is written only after a row reset.

namespace {
using groessen::kreiszahl;
constexpr Groesse bogenwinkel{" - Winkel des Kreisbogen", GRAD, "a"};

// The three options differ in rows 1 and 3, the result and the direction of the degree hint.
void rechne_kreisbogen(Formelbereich& f, const char* schluessel, const Groesse& erste, const Groesse& dritte,
                       const Groesse& ergebnis, const char* hinweis, Formel formel) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {erste, kreiszahl, dritte},
               .ergebnis = ergebnis,
               .zeilen_im_block = true,
               .festwerte = {{2, PI_TEXT}},
               .hinweise = {{4, hinweis}},
               .formel = formel});
}
}  // namespace

void berechne_e_42_1(Formelbereich& f) {
    rechne_kreisbogen(f, "e_42_1", sehnenlaenge, bogenwinkel, ys, HINWEIS_GRAD_IN_BOGEN,
                      [](const Eingaben& e) -> Ergebnis {
                          const double l = e[1], alpha = e[3];
                          return l / bogen(alpha);
                      });
}

void berechne_e_42_2(Formelbereich& f) {
    rechne_kreisbogen(f, "e_42_2", ys, bogenwinkel, sehnenlaenge, HINWEIS_GRAD_IN_BOGEN,
                      [](const Eingaben& e) -> Ergebnis {
                          const double abstand = e[1], alpha = e[3];
                          return abstand * bogen(alpha);
                      });
}

void berechne_e_42_3(Formelbereich& f) {
    rechne_kreisbogen(f, "e_42_3", sehnenlaenge, ys, bogenwinkel, HINWEIS_BOGEN_IN_GRAD,
                      [](const Eingaben& e) -> Ergebnis {
                          const double l = e[1], abstand = e[3];
                          return grad(l / abstand);
                      });
}

void formel_e_42(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach ys", berechne_e_42_1},
                            {"nach l", berechne_e_42_2},
                            griechisch("nach ", "a", berechne_e_42_3)}});
}
NUMAREL_GRUPPE(formel_e_42);

// --- Flächenschwerpunkt Rechtecke/Quadrat: ys = h / 2 ---------------------------------------------------

void berechne_e_43_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_43_1"}, {hoehe}, ys, halbe);
}

void berechne_e_43_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_43_2"}, {ys}, hoehe, doppelte);
}

void formel_e_43(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach ys", berechne_e_43_1}, {"nach h", berechne_e_43_2}}});
}
NUMAREL_GRUPPE(formel_e_43);

// --- Flächenschwerpunkt Dreieck: ys = h / 3 -------------------------------------------------------------

void berechne_e_44_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_44_1"}, {hoehe}, ys, [](const Eingaben& e) -> Ergebnis {
        const double h = e[1];
        return h / 3.0;
    });
}

void berechne_e_44_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_44_2"}, {ys}, hoehe, [](const Eingaben& e) -> Ergebnis {
        const double abstand = e[1];
        return abstand * 3.0;
    });
}

void formel_e_44(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach ys", berechne_e_44_1}, {"nach h", berechne_e_44_2}}});
}
NUMAREL_GRUPPE(formel_e_44);

// --- Flächenschwerpunkt Trapez: ys = (b / 3) · (l1 + 2 · l2) / (l1 + l2) ----------------------------------
// ys is measured from the long side l1. The relation is linear in b and in each length, so every
// option is a single quotient; l1 < l2 or a ys outside b/3 ... b/2 is calculated as typed.

namespace {
constexpr Groesse breite{"b - Breite", ZENTIMETER};
constexpr Groesse lang{"l1 - große Länge", ZENTIMETER};
constexpr Groesse kurz{"l2 - kleine Länge", ZENTIMETER};
}  // namespace

void berechne_e_45_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_45_1"}, {breite, lang, kurz}, ys, [](const Eingaben& e) -> Ergebnis {
        const double b = e[1], l1 = e[2], l2 = e[3];
        const double n = l2 * 2 + l1;
        const double d = l1 + l2;
        return (n / d) * (b / 3);
    });
}

void berechne_e_45_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_45_2"}, {ys, lang, kurz}, breite, [](const Eingaben& e) -> Ergebnis {
        const double abstand = e[1], l1 = e[2], l2 = e[3];
        const double p = (l1 + l2) * (abstand * 3);
        const double d = l2 * 2 + l1;
        return p / d;
    });
}

void berechne_e_45_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_45_3"}, {breite, kurz, ys}, lang, [](const Eingaben& e) -> Ergebnis {
        const double b = e[1], l2 = e[2], abstand = e[3];
        const double n = (b * -2.0) * l2 + (l2 * 3) * abstand;
        const double d = b - abstand * 3;
        return n / d;
    });
}

void berechne_e_45_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_45_4"}, {breite, lang, ys}, kurz, [](const Eingaben& e) -> Ergebnis {
        const double b = e[1], l1 = e[2], abstand = e[3];
        const double n = (l1 * 3) * abstand - b * l1;
        const double d = b * 2 - abstand * 3;
        return n / d;
    });
}

void formel_e_45(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach ys", berechne_e_45_1},
                            {"nach b", berechne_e_45_2},
                            {"nach l1", berechne_e_45_3},
                            {"nach l2", berechne_e_45_4}}});
}
NUMAREL_GRUPPE(formel_e_45);

// --- Flächenschwerpunkt Kreisabschnitt: ys = l³ / (12 · A) ----------------------------------------------
// ys from the circle's centre, l the chord, A the segment's area.

namespace {
constexpr Groesse flaeche{"A - Fläche", QUADRATZENTIMETER};

// Options ys and A share the quotient: row 1 cubed over twelve times row 2. The cube is two
// multiplications, so it keeps the sign of row 1.
Ergebnis kubus_durch_zwoelffach(const Eingaben& e) {
    const double a = e[1], b = e[2];
    return (a * a * a) / (b * 12.0);
}
}  // namespace

void berechne_e_46_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_46_1"}, {sehnenlaenge, flaeche}, ys, kubus_durch_zwoelffach);
}

// The cube root goes through pow, so a negative ys · A (no such segment) gives nan rather than a
// length of 0.
void berechne_e_46_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_46_2"}, {ys, flaeche}, sehnenlaenge, [](const Eingaben& e) -> Ergebnis {
        const double abstand = e[1], a = e[2];
        return std::pow((abstand * 12.0) * a, 1.0 / 3);
    });
}

void berechne_e_46_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_46_3"}, {sehnenlaenge, ys}, flaeche, kubus_durch_zwoelffach);
}

void formel_e_46(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach ys", berechne_e_46_1}, {"nach l", berechne_e_46_2}, {"nach A", berechne_e_46_3}}});
}
NUMAREL_GRUPPE(formel_e_46);

// --- Flächenschwerpunkt Kreisausschnitt: ys = 2 · r · l / (3 · lB) ----------------------------------------
// ys from the circle's centre, r the radius, l the chord, lB the arc.

namespace {
constexpr Groesse radius{"r - Radius", ZENTIMETER};
constexpr Groesse bogenlaenge{"lB - Bogenlänge", ZENTIMETER};

// Each option is row 1 times a factor, times row 2, over row 3 times the other factor.
Ergebnis zwei_drittel_quotient(const Eingaben& e) {
    const double a = e[1], b = e[2], c = e[3];
    return ((a * 2.0) * b) / (c * 3.0);
}
Ergebnis drei_halbe_quotient(const Eingaben& e) {
    const double a = e[1], b = e[2], c = e[3];
    return ((a * 3.0) * b) / (c * 2.0);
}
}  // namespace

void berechne_e_47_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_47_1"}, {radius, sehnenlaenge, bogenlaenge}, ys, zwei_drittel_quotient);
}

void berechne_e_47_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_47_2"}, {ys, bogenlaenge, sehnenlaenge}, radius, drei_halbe_quotient);
}

void berechne_e_47_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_47_3"}, {ys, bogenlaenge, radius}, sehnenlaenge, drei_halbe_quotient);
}

void berechne_e_47_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_47_4"}, {radius, sehnenlaenge, ys}, bogenlaenge, zwei_drittel_quotient);
}

void formel_e_47(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach ys", berechne_e_47_1},
                            {"nach r", berechne_e_47_2},
                            {"nach l", berechne_e_47_3},
                            {"nach lB", berechne_e_47_4}}});
}
NUMAREL_GRUPPE(formel_e_47);
