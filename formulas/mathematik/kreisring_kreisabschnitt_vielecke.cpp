// Mathematik: the annulus (ring width, perimeter, area), the circular segment (chord, height, area
// from four lengths and from the central angle) and the regular polygon (central angle, perimeter and
// side, area). Each group solves its relation for the quantities in it; its last option shows the
// figure's drawing, which the groups of one figure share.
//
// Lengths in cm, areas in cm². Angles are typed and shown in degrees; the segment formulas turn them
// into radians inside, the polygon works in degrees throughout. Halves are products with 0.5.
//
// Only the two guards below refuse values: an annulus option that takes both radii wants r1 ≤ r2, and
// the segment angle from the height wants h ≤ r. A refused run empties the result box, so no answer to
// other values stays next to these. An angle that no sine or chord fits gives nan.
#include "formulas/mathematik/flaechen_groessen.h"

namespace {

// π and the angle: the Greek letter covers the blanks in front of the name.
using groessen::kreiszahl;

}  // namespace

// --- Kreisring: a = r2 − r1, u = 2 · π · (r1 + r2), A = π · (r2² − r1²) ------------------------------
// The option that takes both radii states r1 < r2 on the label of the first row it does not use, on
// every run, and refuses an inner radius greater than the outer one; equal radii are calculated. The
// options that solve for a radius test nothing: a result that is no radius of a ring is shown as computed.

namespace {
constexpr Groesse ringbreite{"a - Ringbreite", ZENTIMETER};
// The drawing of the annulus, which all three ring groups show.
constexpr const char* RING_BILD = "m_95_bild";

// The perimeter and the area: r1 and r2, π in row 3 and the condition on row 4.
void rechne_ring_aus_radien(Formelbereich& f, Bild bild, const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = bild,
               .labels = {auf(1, innenradius), auf(2, aussenradius), auf(3, kreiszahl),
                          auf(ergebniszeile, ergebnis)},
               .festwerte = {{3, PI_TEXT}},
               .hinweise = {{4, RADIEN_HINWEIS}},
               .formel = formel});
}

}  // namespace

void berechne_m_95_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_95_1"},
               .labels = {auf(1, innenradius), auf(2, aussenradius), auf(ergebniszeile, ringbreite)},
               .hinweise = {{3, RADIEN_HINWEIS}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double r1 = e[1];
                   const double r2 = e[2];
                   if (r1 > r2)
                       return abbruch;
                   return r2 - r1;
               }});
}
void berechne_m_95_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_95_2"}, {innenradius, ringbreite}, aussenradius, summe);
}
void berechne_m_95_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_95_3"}, {ringbreite, aussenradius}, innenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double r2 = e[2];
                      return r2 - a;
                  });
}
void formel_m_95(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach a", berechne_m_95_1},
                            {"nach r2", berechne_m_95_2},
                            {"nach r1", berechne_m_95_3},
                            bild_option("Bild", 1, RING_BILD)}});
}
NUMAREL_GRUPPE(formel_m_95);

void berechne_m_96_1(Formelbereich& f) {
    rechne_ring_aus_radien(f, {1, "m_96_1"}, umfang, [](const Eingaben& e) -> Ergebnis {
        const double r1 = e[1];
        const double r2 = e[2];
        if (r1 > r2)
            return abbruch;
        return (r1 + r2) * (PI * 2.0);
    });
}
// A radius from the perimeter: r = u / (2 · π) − the other radius. A perimeter too short for the other
// radius gives a negative radius, shown as computed.
void berechne_m_96_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_96_2"}, {umfang, aussenradius, kreiszahl}, innenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double u = e[1];
                      const double r2 = e[2];
                      return u / (PI * 2.0) - r2;
                  });
}
void berechne_m_96_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_96_3"}, {innenradius, umfang, kreiszahl}, aussenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r1 = e[1];
                      const double u = e[2];
                      return u / (PI * 2.0) - r1;
                  });
}
void formel_m_96(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach u", berechne_m_96_1},
                            {"nach r1", berechne_m_96_2},
                            {"nach r2", berechne_m_96_3},
                            bild_option("Bild", 1, RING_BILD)}});
}
NUMAREL_GRUPPE(formel_m_96);

void berechne_m_97_1(Formelbereich& f) {
    rechne_ring_aus_radien(f, {1, "m_97_1"}, figurflaeche, [](const Eingaben& e) -> Ergebnis {
        const double r1 = e[1];
        const double r2 = e[2];
        if (r1 > r2)
            return abbruch;
        return (r2 * r2 - r1 * r1) * PI;
    });
}
// An area larger than the outer circle's leaves a negative value under the root: nan.
void berechne_m_97_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_97_2"}, {figurflaeche, aussenradius, kreiszahl}, innenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double flaecheninhalt = e[1];
                      const double r2 = e[2];
                      return std::sqrt(r2 * r2 - flaecheninhalt / PI);
                  });
}
void berechne_m_97_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_97_3"}, {innenradius, figurflaeche, kreiszahl}, aussenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r1 = e[1];
                      const double flaecheninhalt = e[2];
                      return std::sqrt(flaecheninhalt / PI + r1 * r1);
                  });
}
void formel_m_97(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach A", berechne_m_97_1},
                            {"nach r1", berechne_m_97_2},
                            {"nach r2", berechne_m_97_3},
                            bild_option("Bild", 1, RING_BILD)}});
}
NUMAREL_GRUPPE(formel_m_97);

// --- Kreisabschnitt/segment - Sehne: s = 2 · r · sin(α / 2), α in degrees -----------------------------
// The angle from the chord takes the principal arc sine, so it is the central angle of the smaller
// segment (at most 180°). A chord longer than the diameter, or a radius of 0, fits no angle: nan.

namespace {
constexpr Groesse sehne{"s - Sehne", ZENTIMETER};
constexpr Groesse abschnittshoehe{"h - Abschnittshöhe", ZENTIMETER};
// The drawing of the segment, which all four segment groups show.
constexpr const char* ABSCHNITT_BILD = "m_98_bild";

// Half the central angle, in radians, of an angle typed in degrees.
double halber_winkel(double alpha) {
    return bogen(alpha) * 0.5;
}
}  // namespace

void berechne_m_98_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_98_1"}, {radius, zentriwinkel}, sehne, [](const Eingaben& e) -> Ergebnis {
        const double r = e[1];
        const double alpha = e[2];
        return (r * 2.0) * std::sin(halber_winkel(alpha));
    });
}
void berechne_m_98_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_98_2"}, {sehne, zentriwinkel}, radius, [](const Eingaben& e) -> Ergebnis {
        const double s = e[1];
        const double alpha = e[2];
        return s / (std::sin(halber_winkel(alpha)) * 2.0);
    });
}
void berechne_m_98_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_98_3"}, {sehne, radius}, zentriwinkel, [](const Eingaben& e) -> Ergebnis {
        const double s = e[1];
        const double r = e[2];
        return grad(arcsin(s / (r * 2.0)) * 2.0);
    });
}
void formel_m_98(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach s", berechne_m_98_1},
                            {"nach r", berechne_m_98_2},
                            griechisch("nach ", "a", berechne_m_98_3),
                            bild_option("Bild", 1, ABSCHNITT_BILD)}});
}
NUMAREL_GRUPPE(formel_m_98);

// --- Kreisabschnitt/segment - Abschnittshöhe: h = 2 · r · sin²(α / 4), α in degrees -------------------
// The angle from the height states h < r on the label of row 4, on every run, and refuses a height
// greater than the radius; h = r is the half circle and is calculated. A negative height, or h = r = 0,
// fits no angle: nan.

namespace {
constexpr const char* H_KLEINER_R = "Es gilt:  h < r";

// sin²(α / 4) of an angle typed in degrees.
double sinus_quadrat_viertelwinkel(double alpha) {
    const double s = std::sin(bogen(alpha) * 0.25);
    return s * s;
}
}  // namespace

void berechne_m_99_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_99_1"}, {radius, zentriwinkel}, abschnittshoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double alpha = e[2];
                      return sinus_quadrat_viertelwinkel(alpha) * (r * 2.0);
                  });
}
void berechne_m_99_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_99_2"}, {abschnittshoehe, zentriwinkel}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double alpha = e[2];
                      return h / (sinus_quadrat_viertelwinkel(alpha) * 2.0);
                  });
}
void berechne_m_99_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_99_3"},
               .labels = {auf(1, abschnittshoehe), auf(2, radius), auf(ergebniszeile, zentriwinkel)},
               .hinweise = {{4, H_KLEINER_R}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double h = e[1];
                   const double r = e[2];
                   if (h > r)
                       return abbruch;
                   return grad(arcsin(std::sqrt(h / (r * 2.0))) * 4.0);
               }});
}
void formel_m_99(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach h", berechne_m_99_1},
                            {"nach r", berechne_m_99_2},
                            griechisch("nach ", "a", berechne_m_99_3),
                            bild_option("Bild", 1, ABSCHNITT_BILD)}});
}
NUMAREL_GRUPPE(formel_m_99);

// --- Kreisabschnitt/segment - Fläche (gegeben: r, b, s, h): A = (r · (b − s) + s · h) / 2 --------------
// The four lengths are taken as typed, not checked against one circle. The picture of the arc length
// comes from the library of the rearranged formulas.

void berechne_m_100_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_100_1"}, {radius, kreisbogen, sehne, abschnittshoehe}, figurflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double b = e[2];
                      const double s = e[3];
                      const double h = e[4];
                      return ((b - s) * r + s * h) * 0.5;
                  });
}
void berechne_m_100_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_100_2"}, {radius, kreisbogen, sehne, figurflaeche}, abschnittshoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double b = e[2];
                      const double s = e[3];
                      const double flaecheninhalt = e[4];
                      return (flaecheninhalt * 2.0 - r * b) / s + r;
                  });
}
void berechne_m_100_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_100_3"}, {abschnittshoehe, kreisbogen, sehne, figurflaeche}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double b = e[2];
                      const double s = e[3];
                      const double flaecheninhalt = e[4];
                      return (flaecheninhalt * 2.0 - s * h) / (b - s);
                  });
}
void berechne_m_100_1_1(Formelbereich& f) {  // b = (2 · A + s · r − h · s) / r
    rechne_zeilen(f, {2, "m_100_1_1"}, {figurflaeche, abschnittshoehe, sehne, radius}, kreisbogen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double flaecheninhalt = e[1];
                      const double h = e[2];
                      const double s = e[3];
                      const double r = e[4];
                      return -(((h * s) + flaecheninhalt * (-2.0)) - s * r) / r;
                  });
}
void formel_m_100(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach A", berechne_m_100_1},
                            {"nach h", berechne_m_100_2},
                            {"nach r", berechne_m_100_3},
                            {"nach b", berechne_m_100_1_1},
                            bild_option("Bild", 1, ABSCHNITT_BILD)}});
}
NUMAREL_GRUPPE(formel_m_100);

// --- Kreisabschnitt/segment - Fläche (gegeben: Zentriwinkel, r): A = r² / 2 · (α − sin α) --------------
// α is typed in degrees and enters as radians. The radius from an angle of 0 divides by 0, and from a
// negative angle with a positive area takes the root of a negative value.

void berechne_m_101_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_101_1"}, {zentriwinkel, radius, kreiszahl}, figurflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double alpha = e[1];
                      const double r = e[2];
                      const double halbes_quadrat = r * r * 0.5;
                      const double a = bogen(alpha);
                      return (a - std::sin(a)) * halbes_quadrat;
                  });
}
void berechne_m_101_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_101_2"}, {zentriwinkel, figurflaeche, kreiszahl}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double alpha = e[1];
                      const double flaecheninhalt = e[2];
                      const double a = bogen(alpha);
                      return std::sqrt((flaecheninhalt * 2.0) / (a - std::sin(a)));
                  });
}
void formel_m_101(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach A", berechne_m_101_1},
                            {"nach r", berechne_m_101_2},
                            bild_option("Bild", 1, ABSCHNITT_BILD)}});
}
NUMAREL_GRUPPE(formel_m_101);

// --- Regelmäßige Vielecke (n-Ecke) -----------------------------------------------------------------------
// n is a plain number: it is neither rounded to a whole number nor required to be at least 3, and a
// number of corners that the formulas give back is shown with its decimals.

namespace {
constexpr Groesse anzahl_ecken{"n - Anzahl der Ecken"};
constexpr Groesse inkreisradius{"r1 - Inkreisradius", ZENTIMETER};
// The drawing of the regular polygon, which all three polygon groups show.
constexpr const char* VIELECK_BILD = "m_102_bild";

// α = 360° / n and n = 360° / α: the full angle divided by row 1.
Ergebnis vollwinkel_durch(const Eingaben& e) {
    return 360.0 / e[1];
}

// A = n · a · r1 / 2 solved for a or r1: A (row 2) over half n (row 1) times the third quantity (row 3).
Ergebnis flaeche_durch_halbe_ecken(const Eingaben& e) {
    const double n = e[1];
    const double flaecheninhalt = e[2];
    const double andere = e[3];
    return flaecheninhalt / ((n * 0.5) * andere);
}
}  // namespace

// --- Zentriwinkel: α = 360° / n

void berechne_m_102_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_102_1"}, {anzahl_ecken}, zentriwinkel, vollwinkel_durch);
}
void berechne_m_102_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_102_2"}, {zentriwinkel}, anzahl_ecken, vollwinkel_durch);
}
void formel_m_102(Formelbereich& f) {
    waehle(f, {.zeilen = 1,
               .optionen = {griechisch("nach ", "a", berechne_m_102_1),
                            {"nach n", berechne_m_102_2},
                            bild_option("Bild", 1, VIELECK_BILD)}});
}
NUMAREL_GRUPPE(formel_m_102);

// --- Umfang / Seitenlänge: u = n · a

void berechne_m_103_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_103_1"}, {anzahl_ecken, seite_a}, umfang, produkt);
}
void berechne_m_103_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_103_2"}, {umfang, seite_a}, anzahl_ecken, quotient);
}
void berechne_m_103_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_103_3"}, {umfang, anzahl_ecken}, seite_a, quotient);
}
void formel_m_103(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach u", berechne_m_103_1},
                            {"nach n", berechne_m_103_2},
                            {"nach a", berechne_m_103_3},
                            bild_option("Bild", 1, VIELECK_BILD)}});
}
NUMAREL_GRUPPE(formel_m_103);

// --- Fläche: A = n · a · r1 / 2, n triangles of base a and height r1. The picture of the number of
// corners comes from the library of the rearranged formulas.

void berechne_m_104_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_104_1"}, {anzahl_ecken, seite_a, inkreisradius}, figurflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double n = e[1];
                      const double a = e[2];
                      const double r1 = e[3];
                      return ((n * 0.5) * a) * r1;
                  });
}
void berechne_m_104_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_104_1_1"}, {figurflaeche, seite_a, inkreisradius}, anzahl_ecken,
                  [](const Eingaben& e) -> Ergebnis {
                      const double flaecheninhalt = e[1];
                      const double a = e[2];
                      const double r1 = e[3];
                      return (flaecheninhalt * 2.0) / (a * r1);
                  });
}
void berechne_m_104_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_104_2"}, {anzahl_ecken, figurflaeche, inkreisradius}, seite_a,
                  flaeche_durch_halbe_ecken);
}
void berechne_m_104_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_104_3"}, {anzahl_ecken, figurflaeche, seite_a}, inkreisradius,
                  flaeche_durch_halbe_ecken);
}
void formel_m_104(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach A", berechne_m_104_1},
                            {"nach n", berechne_m_104_1_1},
                            {"nach a", berechne_m_104_2},
                            {"nach r1", berechne_m_104_3},
                            bild_option("Bild", 1, VIELECK_BILD)}});
}
NUMAREL_GRUPPE(formel_m_104);
