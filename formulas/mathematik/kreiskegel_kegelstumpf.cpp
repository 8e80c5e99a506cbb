// Mathematik: the right circular cone (diameter and radius, slant height, lateral area, surface area,
// volume) and the right truncated cone (lateral area, surface area, volume, height). Each group solves
// its relation for every quantity in it; its last option shows the solid's drawing, which all groups of
// one solid share.
//
// Lengths in cm, areas in cm², volumes in cm³. The truncated cone's options that take both
// radii refuse r1 > r2 (equal radii pass) and then empty the result box, so that no earlier result
// stands beside inputs it does not belong to; the hint row says so on every run.
#include <array>

#include "formulas/mathematik/koerper_groessen.h"

// The cone's base circle converts like every other circle: the circle topic's two routines.
void berechne_m_138_1(Formelbereich& f);
void berechne_m_138_2(Formelbereich& f);

namespace {

constexpr Groesse mantellinie{"s - Mantellinie", ZENTIMETER};
using groessen::kreiszahl;

constexpr const char* KEGEL_BILD = "m_146_bild";
constexpr const char* STUMPF_BILD = "m_151_bild";

// The truncated cone's inner radius may not exceed the outer one.
bool radien_verkehrt(double r1, double r2) {
    return r1 > r2;
}

// --- The cone's relations ------------------------------------------------------------------------------

// The slant height is the hypotenuse over h and r (legs in rows 1 and 2); a leg comes from the slant
// height (row 1) and the other leg (row 2).
// r or s from the lateral area Am = π · r · s: rows Am, π, the other length.
Ergebnis laenge_aus_kegelmantel(const Eingaben& e) {
    const double am = e[1];
    const double andere = e[3];
    return am / (PI * andere);
}

// --- The truncated cone's relations -------------------------------------------------------------------

// A radius from the lateral area Am = π · s · (r1 + r2): rows Am, π, s, the other radius.
Ergebnis radius_aus_stumpfmantel(const Eingaben& e) {
    const double am = e[1];
    const double s = e[3];
    const double andere = e[4];
    return am / (PI * s) - andere;
}
// A radius r from the surface area, r² + s · r + (R² + s · R − Ao / π) = 0: rows s, Ao, π, R.
// r = ½ · (−s ± √(4 · Ao / π − 4R² − 4R · s + s²)); "+" is the larger root.
Ergebnis radius_aus_stumpfoberflaeche(const Eingaben& e) {
    const double s = e[1];
    const double ao = e[2];
    const double r = e[4];
    const double w = std::sqrt((((ao * 4.0) / PI - (r * r) * 4.0) - (r * 4.0) * s) + s * s);
    if (e.plus())
        return (w - s) * 0.5;
    return ((-s) - w) * 0.5;
}
// A radius r from the volume, V = π · h / 3 · (r² + r · R + R²): rows h, R, π, V.
// r = −(h · R ± √(3/π) · √(h · (4V − π · h · R²))) / (2h). The sign stands inside the negated
// quotient, so "+" gives the negative root and "-" the radius of the solid.
Ergebnis radius_aus_stumpfvolumen(const Eingaben& e) {
    const double h = e[1];
    const double r = e[2];
    const double v = e[4];
    const double w = std::sqrt((((-h) * PI) * (r * r) + v * 4.0) * (h * (3.0 / PI)));
    if (e.plus())
        return -((h * r + w) / (h * 2.0));
    return -((h * r - w) / (h * 2.0));
}
// r1² + r1 · r2 + r2², the bracket of the volume.
double radienquadrate(double r1, double r2) {
    return (r2 * r2 + r2 * r1) + r1 * r1;
}

}  // namespace

// --- Kreiskegel gerade - Durchmesser / Radius: d = 2 · r -------------------------------------------------

void formel_m_146(Formelbereich& f) {
    waehle(f, {.zeilen = 1,
               .optionen = {{"nach d", berechne_m_138_1},
                            {"nach r", berechne_m_138_2},
                            bild_option("Bild", 1, KEGEL_BILD)}});
}
NUMAREL_GRUPPE(formel_m_146);

// --- Kreiskegel gerade - Mantellinie: s = √(h² + r²) ------------------------------------------------------
// Every option takes the positive root; a leg longer than the slant height gives nan.

void berechne_m_147_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_147_1"}, {koerperhoehe, radius}, mantellinie, aus_zeilen<hypotenuse>);
}
void berechne_m_147_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_147_2"}, {mantellinie, radius}, koerperhoehe, aus_zeilen<kathete>);
}
void berechne_m_147_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_147_3"}, {mantellinie, koerperhoehe}, radius, aus_zeilen<kathete>);
}
void formel_m_147(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, KEGEL_BILD,
        {{"nach s", berechne_m_147_1}, {"nach h", berechne_m_147_2}, {"nach r", berechne_m_147_3}});
}
NUMAREL_GRUPPE(formel_m_147);

// --- Kreiskegel gerade - Mantelfläche: Am = π · r · s ---------------------------------------------------
// The cone's mantle unrolls into a circular sector of radius s and arc 2π · r, so its area is π · r · s;
// 2π · r · h, which the group once computed, is the mantle of a cylinder. The slant height therefore
// takes the place of the body height in every option.

void berechne_m_148_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_148_1"}, {radius, mantellinie, kreiszahl}, mantelflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double s = e[2];
                      return (PI * r) * s;
                  });
}
void berechne_m_148_1_1(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_148_1_1"}, {mantelflaeche, kreiszahl, mantellinie}, radius,
                  laenge_aus_kegelmantel);
}
void berechne_m_148_1_2(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_148_1_2"}, {mantelflaeche, kreiszahl, radius}, mantellinie,
                  laenge_aus_kegelmantel);
}
void formel_m_148(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, KEGEL_BILD,
        {{"nach Am", berechne_m_148_1}, {"nach r", berechne_m_148_1_1}, {"nach s", berechne_m_148_1_2}});
}
NUMAREL_GRUPPE(formel_m_148);

// --- Kreiskegel gerade - Oberfläche: Ao = π · r · (r + s), base circle and mantle ------------------------

void berechne_m_149_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_149_1"}, {radius, mantellinie, kreiszahl}, oberflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double s = e[2];
                      return (PI * r) * (r + s);
                  });
}
void berechne_m_149_1_1(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_149_1_1"}, {oberflaeche, kreiszahl, radius}, mantellinie,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ao = e[1];
                      const double r = e[3];
                      return -((((r * r) * PI) - ao) / (PI * r));
                  });
}
// π · r² + π · s · r = Ao: r = ½ · (−s ± √(4 · Ao / π + s²)); "+" is the larger root.
void berechne_m_149_1_2(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_149_1_2"}, {mantellinie, oberflaeche, kreiszahl}, radius,
        [](const Eingaben& e) -> Ergebnis {
            const double s = e[1];
            const double ao = e[2];
            const double a = ao * 4.0;
            const double b = s * s;
            const double t = std::sqrt(a / PI + b);
            if (e.plus())
                return (t - s) * 0.5;
            return ((-s) - t) * 0.5;
        },
        Vorzeichen::zeigen);
}
void formel_m_149(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, KEGEL_BILD,
        {{"nach Ao", berechne_m_149_1}, {"nach s", berechne_m_149_1_1}, {"nach r", berechne_m_149_1_2}});
}
NUMAREL_GRUPPE(formel_m_149);

// --- Kreiskegel gerade - Volumen: V = π / 3 · r² · h ------------------------------------------------------
// Solved for r, the sign row only chooses the sign of the one root; its picture shows the root alone.

void berechne_m_150_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_150_1"}, {radius, koerperhoehe, kreiszahl}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double h = e[2];
                      return ((r * r) * (PI / 3.0)) * h;
                  });
}
void berechne_m_150_1_1(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_150_1_1"}, {koerpervolumen, kreiszahl, radius}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double r = e[3];
                      return (v * 3.0) / ((r * r) * PI);
                  });
}
void berechne_m_150_1_2(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_150_1_2"}, {koerpervolumen, kreiszahl, koerperhoehe}, radius,
        [](const Eingaben& e) -> Ergebnis {
            const double v = e[1];
            const double h = e[3];
            const double a = v * 3.0;
            const double b = PI * h;
            const double r = std::sqrt(a / b);
            return e.plus() ? r : -r;
        },
        Vorzeichen::zeigen);
}
void formel_m_150(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, KEGEL_BILD,
        {{"nach V", berechne_m_150_1}, {"nach h", berechne_m_150_1_1}, {"nach r", berechne_m_150_1_2}});
}
NUMAREL_GRUPPE(formel_m_150);

// --- Kegelstumpf gerade - Mantelfläche: Am = π · s · (r1 + r2) --------------------------------------------
// Solved for a radius the result is not held against the other radius: the user may be after the
// other end of the solid.

void berechne_m_152_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {1, "m_152_1"}, {innenradius, aussenradius, mantellinie, kreiszahl},
                               mantelflaeche, [](const Eingaben& e) -> Ergebnis {
                                   const double r1 = e[1];
                                   const double r2 = e[2];
                                   const double s = e[3];
                                   if (radien_verkehrt(r1, r2))
                                       return abbruch;
                                   return (PI * s) * (r2 + r1);
                               });
}
void berechne_m_152_1_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {2, "m_152_1_1"}, {mantelflaeche, kreiszahl, aussenradius, innenradius},
                               mantellinie, [](const Eingaben& e) -> Ergebnis {
                                   const double am = e[1];
                                   const double r2 = e[3];
                                   const double r1 = e[4];
                                   if (radien_verkehrt(r1, r2))
                                       return abbruch;
                                   return am / ((r2 + r1) * PI);
                               });
}
void berechne_m_152_1_2(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "m_152_1_2"}, {mantelflaeche, kreiszahl, mantellinie, aussenradius},
                         innenradius, konstante_pi, radius_aus_stumpfmantel);
}
void berechne_m_152_1_3(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "m_152_1_3"}, {mantelflaeche, kreiszahl, mantellinie, innenradius},
                         aussenradius, konstante_pi, radius_aus_stumpfmantel);
}
void formel_m_152(Formelbereich& f) {
    waehle_mit_bild(f, 4, STUMPF_BILD,
                    {{"nach Am", berechne_m_152_1},
                     {"nach s", berechne_m_152_1_1},
                     {"nach r1", berechne_m_152_1_2},
                     {"nach r2", berechne_m_152_1_3}});
}
NUMAREL_GRUPPE(formel_m_152);

// --- Kegelstumpf gerade - Oberfläche: Ao = π · (r1² + r2² + (r1 + r2) · s) --------------------------------
// Both end circles and the mantle. The surface is symmetric in r1 and r2, so both radius options solve
// the same quadratic.

void berechne_m_153_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {1, "m_153_1"}, {kreiszahl, aussenradius, innenradius, mantellinie},
                               oberflaeche, [](const Eingaben& e) -> Ergebnis {
                                   const double r2 = e[2];
                                   const double r1 = e[3];
                                   const double s = e[4];
                                   if (radien_verkehrt(r1, r2))
                                       return abbruch;
                                   return ((r2 * r2 + r1 * r1) + (r2 + r1) * s) * PI;
                               });
}
void berechne_m_153_1_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {2, "m_153_1_1"}, {oberflaeche, kreiszahl, innenradius, aussenradius},
                               mantellinie, [](const Eingaben& e) -> Ergebnis {
                                   const double ao = e[1];
                                   const double r1 = e[3];
                                   const double r2 = e[4];
                                   if (radien_verkehrt(r1, r2))
                                       return abbruch;
                                   return -((((PI * r1) * r1 - ao) + (PI * r2) * r2) / ((r1 + r2) * PI));
                               });
}
void berechne_m_153_1_2(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "m_153_1_2"}, {mantellinie, oberflaeche, kreiszahl, aussenradius},
                         innenradius, konstante_pi, radius_aus_stumpfoberflaeche, Vorzeichen::zeigen);
}
void berechne_m_153_1_3(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "m_153_1_3"}, {mantellinie, oberflaeche, kreiszahl, innenradius},
                         aussenradius, konstante_pi, radius_aus_stumpfoberflaeche, Vorzeichen::zeigen);
}
void formel_m_153(Formelbereich& f) {
    waehle_mit_bild(f, 4, STUMPF_BILD,
                    {{"nach Ao", berechne_m_153_1},
                     {"nach s", berechne_m_153_1_1},
                     {"nach r1", berechne_m_153_1_2},
                     {"nach r2", berechne_m_153_1_3}});
}
NUMAREL_GRUPPE(formel_m_153);

// --- Kegelstumpf gerade - Volumen: V = π · h / 3 · (r1² + r1 · r2 + r2²) ----------------------------------
// Symmetric in r1 and r2 as well: both radius options solve the same quadratic.

void berechne_m_154_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {1, "m_154_1"}, {kreiszahl, koerperhoehe, aussenradius, innenradius},
                               koerpervolumen, [](const Eingaben& e) -> Ergebnis {
                                   const double h = e[2];
                                   const double r2 = e[3];
                                   const double r1 = e[4];
                                   if (radien_verkehrt(r1, r2))
                                       return abbruch;
                                   const double hq = h * radienquadrate(r1, r2);
                                   return hq * (PI / 3.0);
                               });
}
void berechne_m_154_1_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {2, "m_154_1_1"}, {koerpervolumen, kreiszahl, aussenradius, innenradius},
                               koerperhoehe, [](const Eingaben& e) -> Ergebnis {
                                   const double v = e[1];
                                   const double r2 = e[3];
                                   const double r1 = e[4];
                                   if (radien_verkehrt(r1, r2))
                                       return abbruch;
                                   return (v * 3.0) / (radienquadrate(r1, r2) * PI);
                               });
}
void berechne_m_154_1_2(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "m_154_1_2"}, {koerperhoehe, aussenradius, kreiszahl, koerpervolumen},
                         innenradius, konstante_pi, radius_aus_stumpfvolumen, Vorzeichen::zeigen);
}
void berechne_m_154_1_3(Formelbereich& f) {
    rechne_mit_konstante(f, {2, "m_154_1_3"}, {koerperhoehe, innenradius, kreiszahl, koerpervolumen},
                         aussenradius, konstante_pi, radius_aus_stumpfvolumen, Vorzeichen::zeigen);
}
void formel_m_154(Formelbereich& f) {
    waehle_mit_bild(f, 4, STUMPF_BILD,
                    {{"nach V", berechne_m_154_1},
                     {"nach h", berechne_m_154_1_1},
                     {"nach r1", berechne_m_154_1_2},
                     {"nach r2", berechne_m_154_1_3}});
}
NUMAREL_GRUPPE(formel_m_154);

// --- Kegelstumpf gerade - Körperhöhe: h = √(s² − (r2 − r1)²) ----------------------------------------------
// The slant height is the hypotenuse over the height and the difference of the radii. No π here; the
// hint stands in row 4 for the height and in row 5 for the slant height.

void berechne_m_155_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {1, "m_155_1"}, {innenradius, aussenradius, mantellinie}, koerperhoehe,
                              {4, RADIEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                                  const double r1 = e[1];
                                  const double r2 = e[2];
                                  const double s = e[3];
                                  if (radien_verkehrt(r1, r2))
                                      return abbruch;
                                  return std::sqrt(s * s - (r2 - r1) * (r2 - r1));
                              });
}
void berechne_m_155_1_1(Formelbereich& f) {
    rechne_zeilen_mit_hinweis(f, {2, "m_155_1_1"}, {koerperhoehe, aussenradius, innenradius}, mantellinie,
                              {5, RADIEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                                  const double h = e[1];
                                  const double r2 = e[2];
                                  const double r1 = e[3];
                                  if (radien_verkehrt(r1, r2))
                                      return abbruch;
                                  return std::sqrt((r2 - r1) * (r2 - r1) + h * h);
                              });
}
void berechne_m_155_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_155_1_2"}, {aussenradius, mantellinie, koerperhoehe}, innenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r2 = e[1];
                      const double s = e[2];
                      const double h = e[3];
                      return r2 - kathete(s, h);
                  });
}
void berechne_m_155_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_155_1_3"}, {innenradius, mantellinie, koerperhoehe}, aussenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r1 = e[1];
                      const double s = e[2];
                      const double h = e[3];
                      return kathete(s, h) + r1;
                  });
}
void formel_m_155(Formelbereich& f) {
    waehle_mit_bild(f, 3, STUMPF_BILD,
                    {{"nach h", berechne_m_155_1},
                     {"nach s", berechne_m_155_1_1},
                     {"nach r1", berechne_m_155_1_2},
                     {"nach r2", berechne_m_155_1_3}});
}
NUMAREL_GRUPPE(formel_m_155);
