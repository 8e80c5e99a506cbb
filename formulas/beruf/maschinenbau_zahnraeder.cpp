// Maschinenbau, gear dimensions of spur gears: module and number of teeth (m = d / z,
// da = m · (z + 2)), pitch (p = π · m), tooth height (h = 2 · m + c), tip and root circle of
// external gears (da = d + 2 · m, df = d − 2 · (m + c)) and of internal gears (da = d − 2 · m,
// df = d + 2 · (m + c)), and the centre distance of an external and an internal gear pair
// (a = (d1 + d2) / 2, a = (d2 − d1) / 2).
//
// The module and the pitch are shown without a unit, as they always have been, although they are
// lengths in the unit of the diameters. A tooth count is a real number like every other value and
// is not rounded, and no result is checked for sign: an impossible combination (a tip circle
// smaller than twice the module, an inner gear larger than the outer one) gives a negative result.
// Only the module and teeth groups divide by an input; their zero divisors give inf, 0 / 0 nan.
#include "formula_core/gruppe.h"

namespace {

constexpr int beruf = 3;  // the picture library of the Beruf groups

constexpr Groesse teilkreis{"d - Teilkreisdurchmesser", MILLIMETER};
constexpr Groesse kopfkreis{"da - Kopfkreisdurchmesser", MILLIMETER};
constexpr Groesse fusskreis{"df - Fusskreisdurchmesser", MILLIMETER};
constexpr Groesse modul{"m - Modul"};
using groessen::zaehne;
constexpr Groesse teilung{"p - Zahnteilung"};
using groessen::kreiszahl;
constexpr Groesse zahnhoehe{"h - Zahnhöhe", MILLIMETER};
constexpr Groesse kopfspiel{"c - Kopfspiel", MILLIMETER};
constexpr Groesse achsabstand{"a - Achsabstand", MILLIMETER};
constexpr Groesse teilkreis_1{"d1 - Teilkreisdurchmesser", MILLIMETER};
constexpr Groesse teilkreis_2{"d2 - Teilkreisdurchmesser", MILLIMETER};

// The relations the groups share. Most gear dimensions add or take away twice the module (the
// addendum on each side of the pitch circle), or halve a difference of diameters.
Ergebnis plus_doppelt(const Eingaben& e) {  // row 1 + 2 · row 2
    const double a = e[1];
    const double b = e[2];
    return b * 2.0 + a;
}
Ergebnis minus_doppelt(const Eingaben& e) {  // row 1 − 2 · row 2
    const double a = e[1];
    const double b = e[2];
    return a - b * 2.0;
}
Ergebnis doppelt_plus(const Eingaben& e) {  // 2 · row 1 + row 2
    const double a = e[1];
    const double b = e[2];
    return a * 2.0 + b;
}
Ergebnis doppelt_minus(const Eingaben& e) {  // 2 · row 1 − row 2
    const double a = e[1];
    const double b = e[2];
    return a * 2.0 - b;
}
Ergebnis halbe_summe(const Eingaben& e) {  // (row 1 + row 2) · 0.5
    const double a = e[1];
    const double b = e[2];
    return (a + b) * 0.5;
}
Ergebnis halbe_differenz(const Eingaben& e) {  // (row 1 − row 2) · 0.5
    const double a = e[1];
    const double b = e[2];
    return (a - b) * 0.5;
}

// The root circle lies the module and the clearance below the pitch circle on each side (external
// gear), or above it (internal gear).
Ergebnis minus_doppelte_summe(const Eingaben& e) {  // row 1 − (row 2 + row 3) · 2
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    return a - (b + c) * 2.0;
}
Ergebnis plus_doppelte_summe(const Eingaben& e) {  // row 1 + (row 2 + row 3) · 2
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    return (b + c) * 2.0 + a;
}
Ergebnis halbe_differenz_minus(const Eingaben& e) {  // (row 1 − row 2) · 0.5 − row 3
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    return (a - b) * 0.5 - c;
}
Ergebnis halbe_gegendifferenz_minus(const Eingaben& e) {  // (row 2 − row 1) · 0.5 − row 3
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    return (b - a) * 0.5 - c;
}

}  // namespace

// --- Module: m = d / z ------------------------------------------------------------------------------------
void berechne_e_107_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_107_1"}, {teilkreis, zaehne}, modul, quotient);
}
void berechne_e_107_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_107_2"}, {modul, zaehne}, teilkreis, produkt);
}
void berechne_e_107_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_107_3"}, {teilkreis, modul}, zaehne, quotient);
}
void formel_e_107(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach m", berechne_e_107_1}, {"nach d", berechne_e_107_2}, {"nach z", berechne_e_107_3}}});
}
NUMAREL_GRUPPE(formel_e_107);

// --- Number of teeth: da = m · (z + 2) ------------------------------------------------------------------
void berechne_e_108_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_108_1"}, {kopfkreis, modul}, zaehne, [](const Eingaben& e) -> Ergebnis {
        const double da = e[1];
        const double m = e[2];
        return (da - m * 2.0) / m;
    });
}
void berechne_e_108_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_108_2"}, {zaehne, modul}, kopfkreis, [](const Eingaben& e) -> Ergebnis {
        const double z = e[1];
        const double m = e[2];
        return (z + 2.0) * m;
    });
}
void berechne_e_108_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_108_3"}, {kopfkreis, zaehne}, modul, [](const Eingaben& e) -> Ergebnis {
        const double da = e[1];
        const double z = e[2];
        return da / (z + 2.0);
    });
}
void formel_e_108(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach z", berechne_e_108_1}, {"nach da", berechne_e_108_2}, {"nach m", berechne_e_108_3}}});
}
NUMAREL_GRUPPE(formel_e_108);

// --- Pitch: p = π · m ---------------------------------------------------------------------------------------
// π stands in a read-only row, the first row for p and the second for m. Its label carries the Greek
// letter, so this group writes its whole label block only after the rows were reset; the box shows
// the short text while the formula computes with the full constant.
void berechne_e_109_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {beruf, "e_109_1"}, {kreiszahl, modul}, teilung,
                           [](const Eingaben& e) -> Ergebnis { return PI * e[2]; }, {{1, PI_TEXT}});
}
void berechne_e_109_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {beruf, "e_109_2"}, {teilung, kreiszahl}, modul,
                           [](const Eingaben& e) -> Ergebnis { return e[1] / PI; }, {{2, PI_TEXT}});
}
void formel_e_109(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach p", berechne_e_109_1}, {"nach m", berechne_e_109_2}}});
}
NUMAREL_GRUPPE(formel_e_109);

// --- Tooth height: h = 2 · m + c ----------------------------------------------------------------------------
void berechne_e_110_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_110_1"}, {modul, kopfspiel}, zahnhoehe, doppelt_plus);
}
void berechne_e_110_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_110_2"}, {zahnhoehe, kopfspiel}, modul, halbe_differenz);
}
void berechne_e_110_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_110_3"}, {zahnhoehe, modul}, kopfspiel, minus_doppelt);
}
void formel_e_110(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach h", berechne_e_110_1}, {"nach m", berechne_e_110_2}, {"nach c", berechne_e_110_3}}});
}
NUMAREL_GRUPPE(formel_e_110);

// --- Tip circle, external gear: da = d + 2 · m ----------------------------------------------------------
void berechne_e_111_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_111_1"}, {teilkreis, modul}, kopfkreis, plus_doppelt);
}
void berechne_e_111_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_111_2"}, {kopfkreis, modul}, teilkreis, minus_doppelt);
}
void berechne_e_111_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_111_3"}, {kopfkreis, teilkreis}, modul, halbe_differenz);
}
void formel_e_111(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach da", berechne_e_111_1}, {"nach d", berechne_e_111_2}, {"nach m", berechne_e_111_3}}});
}
NUMAREL_GRUPPE(formel_e_111);

// --- Root circle, external gear: df = d − 2 · (m + c) ---------------------------------------------------
void berechne_e_112_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_112_1"}, {teilkreis, modul, kopfspiel}, fusskreis, minus_doppelte_summe);
}
void berechne_e_112_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_112_2"}, {fusskreis, modul, kopfspiel}, teilkreis, plus_doppelte_summe);
}
void berechne_e_112_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_112_3"}, {teilkreis, fusskreis, kopfspiel}, modul, halbe_differenz_minus);
}
void berechne_e_112_4(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_112_4"}, {teilkreis, fusskreis, modul}, kopfspiel, halbe_differenz_minus);
}
void formel_e_112(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach df", berechne_e_112_1},
                            {"nach d", berechne_e_112_2},
                            {"nach m", berechne_e_112_3},
                            {"nach c", berechne_e_112_4}}});
}
NUMAREL_GRUPPE(formel_e_112);

// --- Tip circle, internal gear: da = d − 2 · m (the teeth point inwards) -------------------------------
void berechne_e_113_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_113_1"}, {teilkreis, modul}, kopfkreis, minus_doppelt);
}
void berechne_e_113_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_113_2"}, {kopfkreis, modul}, teilkreis, plus_doppelt);
}
void berechne_e_113_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_113_3"}, {teilkreis, kopfkreis}, modul, halbe_differenz);
}
void formel_e_113(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach da", berechne_e_113_1}, {"nach d", berechne_e_113_2}, {"nach m", berechne_e_113_3}}});
}
NUMAREL_GRUPPE(formel_e_113);

// --- Root circle, internal gear: df = d + 2 · (m + c) ---------------------------------------------------
// Options 3 and 4 take d in row 1 and df in row 2, so the larger diameter comes second.
void berechne_e_114_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_114_1"}, {teilkreis, modul, kopfspiel}, fusskreis, plus_doppelte_summe);
}
void berechne_e_114_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_114_2"}, {fusskreis, modul, kopfspiel}, teilkreis, minus_doppelte_summe);
}
void berechne_e_114_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_114_3"}, {teilkreis, fusskreis, kopfspiel}, modul,
                  halbe_gegendifferenz_minus);
}
void berechne_e_114_4(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_114_4"}, {teilkreis, fusskreis, modul}, kopfspiel,
                  halbe_gegendifferenz_minus);
}
void formel_e_114(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach df", berechne_e_114_1},
                            {"nach d", berechne_e_114_2},
                            {"nach m", berechne_e_114_3},
                            {"nach c", berechne_e_114_4}}});
}
NUMAREL_GRUPPE(formel_e_114);

// --- Centre distance, external gear pair: a = (d1 + d2) / 2 ---------------------------------------------
void berechne_e_115_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_115_1"}, {teilkreis_1, teilkreis_2}, achsabstand, halbe_summe);
}
void berechne_e_115_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_115_2"}, {achsabstand, teilkreis_2}, teilkreis_1, doppelt_minus);
}
void berechne_e_115_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_115_3"}, {achsabstand, teilkreis_1}, teilkreis_2, doppelt_minus);
}
void formel_e_115(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach a", berechne_e_115_1}, {"nach d1", berechne_e_115_2}, {"nach d2", berechne_e_115_3}}});
}
NUMAREL_GRUPPE(formel_e_115);

// --- Centre distance, internal gear pair: a = (d2 − d1) / 2 ---------------------------------------------
// Options 1 and 2 take the outer gear's d2 in row 1. The diameters are never swapped: d1 larger
// than d2 gives a negative distance.
void berechne_e_116_1(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_116_1"}, {teilkreis_2, teilkreis_1}, achsabstand, halbe_differenz);
}
void berechne_e_116_2(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_116_2"}, {teilkreis_2, achsabstand}, teilkreis_1, minus_doppelt);
}
void berechne_e_116_3(Formelbereich& f) {
    rechne_zeilen(f, {beruf, "e_116_3"}, {achsabstand, teilkreis_1}, teilkreis_2, doppelt_plus);
}
void formel_e_116(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach a", berechne_e_116_1}, {"nach d1", berechne_e_116_2}, {"nach d2", berechne_e_116_3}}});
}
NUMAREL_GRUPPE(formel_e_116);
