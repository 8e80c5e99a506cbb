// Dreieck rechtwinklig: the right-angled triangle ABC with the right angle at C, legs a (B to C)
// and b (A to C), hypotenuse c, the altitude h from C onto c and the sections p (next to B) and
// q (next to A) into which its foot divides c. Six groups relate lengths (two areas, the altitude
// theorem, Pythagoras, the leg theorems for a and b) and share one drawing; three apply the
// definitions of sine, cosine and tangent of the angle α at A and share another.
//
// Data that fit no right triangle (an altitude above c / 2, a section longer than the hypotenuse)
// give the number the formula gives. Angles are typed and shown in degrees and converted silently.
#include "formulas/mathematik/flaechen_groessen.h"

namespace {

constexpr Groesse kathete_a{"a - Kathete", ZENTIMETER};
constexpr Groesse kathete_b{"b - Kathete", ZENTIMETER};
constexpr Groesse hypotenuse_c{"c - Hypothenuse", ZENTIMETER};
constexpr Groesse abschnitt_p{"p - Hypothenusenabschnitt", ZENTIMETER};
constexpr Groesse abschnitt_q{"q - Hypothenusenabschnitt", ZENTIMETER};
constexpr Groesse gegenkathete{"a - Gegenkathete", ZENTIMETER};
constexpr Groesse ankathete{"b - Ankathete", ZENTIMETER};

// The length groups show the drawing with altitude and sections, the angle groups the plain one.
constexpr Option bild_hoehe = bild_option("Bild", 1, "m_55_bild");
constexpr Option bild_winkel = bild_option("Bild", 1, "m_171_bild");

// The length relations of rows 1 and 2; the areas A = a · b / 2 and A = c · h / 2 are the shared half
// product.
Ergebnis wurzel_aus_produkt(const Eingaben& e) {  // h = √(p · q), a = √(c · p), b = √(c · q)
    const double x = e[1];
    const double y = e[2];
    return std::sqrt(x * y);
}
Ergebnis quadrat_durch(const Eingaben& e) {  // row 1 squared over row 2: c = a² / p, p = a² / c
    const double x = e[1];
    const double teiler = e[2];
    return (x * x) / teiler;
}
Ergebnis durch_quadrat(const Eingaben& e) {  // row 2 squared over row 1: q = h² / p, p = h² / q
    const double teiler = e[1];
    const double x = e[2];
    return x * x / teiler;
}

}  // namespace

// --- Fläche (gegeben: 2 Seiten): A = a · b / 2 ------------------------------------------------------------

void berechne_m_55_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_55_1"}, {kathete_a, kathete_b}, figurflaeche, aus_zeilen<halbes_produkt>);
}
void berechne_m_55_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_55_2"}, {figurflaeche, kathete_b}, kathete_a, aus_zeilen<doppelt_durch>);
}
// The given leg stands in row 1 and the area in row 2 here, unlike option 2.
void berechne_m_55_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_55_3"}, {kathete_a, figurflaeche}, kathete_b, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double flaeche_wert = e[2];
        return (flaeche_wert * 2.0) / a;
    });
}

void formel_m_55(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach A", berechne_m_55_1},
                            {"nach a", berechne_m_55_2},
                            {"nach b", berechne_m_55_3},
                            bild_hoehe}});
}
NUMAREL_GRUPPE(formel_m_55);

// --- Fläche (gegeben: Hypothenuse, Höhe): A = c · h / 2 -----------------------------------------------

void berechne_m_56_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_56_1"}, {hypotenuse_c, figurhoehe}, figurflaeche, aus_zeilen<halbes_produkt>);
}
void berechne_m_56_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_56_2"}, {figurflaeche, figurhoehe}, hypotenuse_c, aus_zeilen<doppelt_durch>);
}
void berechne_m_56_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_56_3"}, {figurflaeche, hypotenuse_c}, figurhoehe, aus_zeilen<doppelt_durch>);
}

void formel_m_56(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach A", berechne_m_56_1},
                            {"nach c", berechne_m_56_2},
                            {"nach h", berechne_m_56_3},
                            bild_hoehe}});
}
NUMAREL_GRUPPE(formel_m_56);

// --- Höhensatz: h² = p · q ------------------------------------------------------------------------------

void berechne_m_57_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_57_1"}, {abschnitt_p, abschnitt_q}, figurhoehe, wurzel_aus_produkt);
}
void berechne_m_57_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_57_2"}, {abschnitt_p, figurhoehe}, abschnitt_q, durch_quadrat);
}
void berechne_m_57_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_57_3"}, {abschnitt_q, figurhoehe}, abschnitt_p, durch_quadrat);
}

void formel_m_57(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach h", berechne_m_57_1},
                            {"nach q", berechne_m_57_2},
                            {"nach p", berechne_m_57_3},
                            bild_hoehe}});
}
NUMAREL_GRUPPE(formel_m_57);

// --- Satz des Pythagoras: a² + b² = c² --------------------------------------------------------------------
// Options 2 to 4 take the sign of the root from the sign row, so the minus sign gives a negative
// length; "Grundformel" calculates c² and neither shows nor reads the sign.

namespace {
// c² is an area: its unit is the square of the sides' unit.
constexpr Groesse hypotenusenquadrat{"c² - Hypothenuse", QUADRATZENTIMETER};

double mit_vorzeichen(const Eingaben& e, double wurzel) {
    return e.plus() ? wurzel : -wurzel;
}
Ergebnis kathete_aus_hypotenuse(const Eingaben& e) {  // a = ±√(c² − b²), b = ±√(c² − a²)
    return mit_vorzeichen(e, kathete(e[1], e[2]));
}
}  // namespace

void berechne_m_58_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_58_1_1"}, {kathete_a, kathete_b}, hypotenusenquadrat,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double b = e[2];
                      return a * a + b * b;
                  });
}
void berechne_m_58_1(Formelbereich& f) {
    rechne_zeilen(
        f, {1, "m_58_1"}, {kathete_a, kathete_b}, hypotenuse_c,
        [](const Eingaben& e) -> Ergebnis {
            const double a = e[1];
            const double b = e[2];
            return mit_vorzeichen(e, hypotenuse(a, b));
        },
        Vorzeichen::zeigen);
}
void berechne_m_58_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_58_2"}, {hypotenuse_c, kathete_b}, kathete_a, kathete_aus_hypotenuse,
                  Vorzeichen::zeigen);
}
void berechne_m_58_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_58_3"}, {hypotenuse_c, kathete_a}, kathete_b, kathete_aus_hypotenuse,
                  Vorzeichen::zeigen);
}

void formel_m_58(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"Grundformel", berechne_m_58_1_1},
                            {"nach c", berechne_m_58_1},
                            {"nach a", berechne_m_58_2},
                            {"nach b", berechne_m_58_3},
                            bild_hoehe}});
}
NUMAREL_GRUPPE(formel_m_58);

// --- Kathetensatz (gesucht: a): a² = c · p -----------------------------------------------------------------

void berechne_m_59_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_59_1"}, {kathete_a, abschnitt_p}, hypotenuse_c, quadrat_durch);
}
void berechne_m_59_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_59_2"}, {hypotenuse_c, abschnitt_p}, kathete_a, wurzel_aus_produkt);
}
void berechne_m_59_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_59_3"}, {kathete_a, hypotenuse_c}, abschnitt_p, quadrat_durch);
}

void formel_m_59(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach c", berechne_m_59_1},
                            {"nach a", berechne_m_59_2},
                            {"nach p", berechne_m_59_3},
                            bild_hoehe}});
}
NUMAREL_GRUPPE(formel_m_59);

// --- Kathetensatz (gesucht: b): b² = c · q -----------------------------------------------------------------

namespace {
// The square b² keeps the label it has always had: the leg's name, its length unit and a trailing "²".
constexpr Groesse kathetenquadrat{"b - Kathete", " ( cm )²"};
}  // namespace

void berechne_m_60_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_60_1"}, {kathete_b, abschnitt_q}, hypotenuse_c, quadrat_durch);
}
void berechne_m_60_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_60_2"}, {hypotenuse_c, abschnitt_q}, kathete_b, wurzel_aus_produkt);
}
void berechne_m_60_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_60_3"}, {kathete_b, hypotenuse_c}, abschnitt_q, quadrat_durch);
}
void berechne_m_60_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_60_4"}, {hypotenuse_c, abschnitt_q}, kathetenquadrat, produkt);
}

void formel_m_60(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach c", berechne_m_60_1},
                            {"nach b", berechne_m_60_2},
                            {"nach q", berechne_m_60_3},
                            {"nach b²", berechne_m_60_4},
                            bild_hoehe}});
}
NUMAREL_GRUPPE(formel_m_60);

// --- Definitionen: sin α = a / c, cos α = b / c, tan α = a / b ------------------------------------------
// Each group solves its definition for α (from the two sides in rows 1 and 2), for the side that
// the function multiplies (angle in row 1, the other side in row 2) and for the side it divides.

namespace {

// The principal value, strictly inside ±90° for a finite ratio and exactly ±90° for an infinite one
// (a zero adjacent leg).
double arctan(double q) {
    return std::atan2(q, 1.0);
}

template <double (*umkehrung)(double)>
Ergebnis winkel_aus(const Eingaben& e) {  // α = arc(row 1 / row 2), in degrees
    const double zaehler = e[1];
    const double nenner = e[2];
    return grad(umkehrung(zaehler / nenner));
}
template <double (*funktion)(double)>
Ergebnis seite_mal(const Eingaben& e) {  // side = f(α) · row 2
    const double alpha = e[1];
    const double seite = e[2];
    return funktion(bogen(alpha)) * seite;
}
template <double (*funktion)(double)>
Ergebnis seite_durch(const Eingaben& e) {  // side = row 2 / f(α)
    const double alpha = e[1];
    const double seite = e[2];
    return seite / funktion(bogen(alpha));
}

}  // namespace

// Definition - Sinus (sin)

void berechne_m_171_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_171_1"}, {gegenkathete, hypotenuse_c}, winkel_alpha, winkel_aus<arcsin>);
}
void berechne_m_171_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_171_2"}, {winkel_alpha, hypotenuse_c}, gegenkathete, seite_mal<sinus>);
}
void berechne_m_171_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_171_3"}, {winkel_alpha, gegenkathete}, hypotenuse_c, seite_durch<sinus>);
}

void formel_m_171(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "a", berechne_m_171_1),
                            {"nach a", berechne_m_171_2},
                            {"nach c", berechne_m_171_3},
                            bild_winkel}});
}
NUMAREL_GRUPPE(formel_m_171);

// Definition - Kosinus (cos)

void berechne_m_172_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_172_1"}, {ankathete, hypotenuse_c}, winkel_alpha, winkel_aus<arccos>);
}
void berechne_m_172_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_172_2"}, {winkel_alpha, hypotenuse_c}, ankathete, seite_mal<kosinus>);
}
void berechne_m_172_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_172_3"}, {winkel_alpha, ankathete}, hypotenuse_c, seite_durch<kosinus>);
}

void formel_m_172(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "a", berechne_m_172_1),
                            {"nach b", berechne_m_172_2},
                            {"nach c", berechne_m_172_3},
                            bild_winkel}});
}
NUMAREL_GRUPPE(formel_m_172);

// Definition - Tangens (tan)

void berechne_m_173_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_173_1"}, {gegenkathete, ankathete}, winkel_alpha, winkel_aus<arctan>);
}
void berechne_m_173_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_173_2"}, {winkel_alpha, ankathete}, gegenkathete, seite_mal<tangens>);
}
void berechne_m_173_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_173_3"}, {winkel_alpha, gegenkathete}, ankathete, seite_durch<tangens>);
}

void formel_m_173(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "a", berechne_m_173_1),
                            {"nach a", berechne_m_173_2},
                            {"nach b", berechne_m_173_3},
                            bild_winkel}});
}
NUMAREL_GRUPPE(formel_m_173);
