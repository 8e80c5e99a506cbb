// Mathematik: the regular six-sided truncated pyramid (lateral area, surface area, volume), the right
// circular cylinder (lateral area, surface area, volume) and the right hollow cylinder (wall thickness,
// lateral area, surface area, volume). Each group solves its relation for every quantity in it; its
// last option shows the solid's drawing, which the groups of one solid share (the cylinder's drawing
// belongs to its base-circle group).
//
// Lengths in cm, areas in cm², volumes in cm³. The hollow cylinder's groups that take both
// radii as inputs refuse r1 > r2 (equal radii pass) and then empty the result box; the hint row says so
// on every run.
#include <array>

#include "formulas/mathematik/koerper_groessen.h"

namespace {

constexpr Groesse wanddicke{"a - Wanddicke", ZENTIMETER};
using groessen::kreiszahl;

// The hollow cylinder's options that take both radii refuse r1 > r2 (rows r1_zeile, r2_zeile) before
// their relation is computed; equal radii pass.
template <int r1_zeile, int r2_zeile, Formel relation>
Ergebnis mit_radienpruefung(const Eingaben& e) {
    const double r1 = e[r1_zeile];
    const double r2 = e[r2_zeile];
    if (r1 > r2)
        return abbruch;
    return relation(e);
}

// --- The truncated pyramid's relations --------------------------------------------------------------

// An edge from the lateral area Am = 3 · (a1 + a2) · hs: rows Am, hs, the other edge.
Ergebnis kante_aus_mantel(const Eingaben& e) {
    const double am = e[1];
    const double hs = e[2];
    const double andere = e[3];
    return am / (hs * 3.0) - andere;
}

// An edge x from the surface area Ao = (3√3 / 2) · (x² + a²) + 3 · (x + a) · hs: rows hs, Ao, a.
// x = −hs / √3 ± (1/3) · √(2√3 · Ao − 3 · (3a² + 2√3 · a · hs − hs²)); "+" is the larger root.
// The third is computed exactly, so that the root fits the surface option again to the last digit.
Ergebnis kante_aus_oberflaeche(const Eingaben& e) {
    const double hs = e[1];
    const double ao = e[2];
    const double a = e[3];
    const double s = std::sqrt(3.0);
    const double t = s * 2.0;
    const double q = ((a * a) * 3.0 + hs * (t * a)) - hs * hs;
    const double d = t * ao - q * 3.0;
    const double drittel = 1.0 / 3.0;
    if (e.plus())
        return std::sqrt(d) * drittel - hs / s;
    return (-(hs / s)) - std::sqrt(d) * drittel;
}

// An edge x from the volume V = (√3 / 2) · h · (x² + x · a + a²): rows a, h, V.
// x = −(3 · a · h ± √W) / (6 · h), W = h · (−27 · a² · h + 24√3 · V). The sign stands inside the
// negated quotient, so "+" gives the negative root and "-" the edge length.
Ergebnis kante_aus_volumen(const Eingaben& e) {
    const double a = e[1];
    const double h = e[2];
    const double v = e[3];
    const double s = std::sqrt(3.0);
    const double w = h * ((((a * a) * -27.0) * h) + ((s * 24.0) * v));
    const double wurzel = std::sqrt(w);
    if (e.plus())
        return -((wurzel + (a * 3.0) * h) / (h * 6.0));
    return -(((a * 3.0) * h - wurzel) / (h * 6.0));
}

// --- The cylinder's relations ------------------------------------------------------------------------

// r or h from the lateral area Am = 2π · r · h: rows Am, the other length.
Ergebnis laenge_aus_mantel(const Eingaben& e) {
    const double am = e[1];
    const double andere = e[2];
    return am / ((PI * 2.0) * andere);
}

// A radius of the hollow cylinder from its lateral area Am = 2π · h · (r1 + r2): rows Am, the other
// radius, h.
Ergebnis radius_aus_hohlmantel(const Eingaben& e) {
    const double am = e[1];
    const double andere = e[2];
    const double h = e[3];
    return am / ((PI * 2.0) * h) - andere;
}

// --- The hollow cylinder's relations that take both radii -----------------------------------------------

Ergebnis wanddicke_aus_radien(const Eingaben& e) {  // rows r1, r2
    const double r1 = e[1];
    const double r2 = e[2];
    return r2 - r1;
}
Ergebnis hohlmantel(const Eingaben& e) {  // rows r1, r2, h
    const double r1 = e[1];
    const double r2 = e[2];
    const double h = e[3];
    return ((PI * 2.0) * h) * (r2 + r1);
}
Ergebnis hoehe_aus_hohlmantel(const Eingaben& e) {  // rows Am, r1, r2
    const double am = e[1];
    const double r1 = e[2];
    const double r2 = e[3];
    return am / ((r1 + r2) * (PI * 2.0));
}
Ergebnis hohloberflaeche(const Eingaben& e) {  // rows r1, r2, h
    const double r1 = e[1];
    const double r2 = e[2];
    const double h = e[3];
    return ((r2 + r1) * (PI * 2.0)) * ((r2 + h) - r1);
}
// h = (Ao − 2π · (r2² − r1²)) / (2π · (r1 + r2)); rows Ao, π, r1, r2.
Ergebnis hoehe_aus_hohloberflaeche(const Eingaben& e) {
    const double ao = e[1];
    const double r1 = e[3];
    const double r2 = e[4];
    return -((((-ao) - (r1 * r1) * (PI * 2.0)) + (r2 * r2) * (PI * 2.0)) / ((PI * 2.0) * (r1 + r2)));
}
Ergebnis hohlvolumen(const Eingaben& e) {  // rows r1, r2, h
    const double r1 = e[1];
    const double r2 = e[2];
    const double h = e[3];
    return ((r2 * r2 - r1 * r1) * PI) * h;
}
Ergebnis hoehe_aus_hohlvolumen(const Eingaben& e) {  // rows V, r2, r1
    const double v = e[1];
    const double r2 = e[2];
    const double r1 = e[3];
    return v / ((r2 * r2 - r1 * r1) * PI);
}

}  // namespace

// --- Pyramidenstumpf regelmäßig sechsseitig - Mantelfläche: Am = 3 · (a1 + a2) · hs ------------------

void berechne_m_135_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_135_1"}, {kante_a1, kante_a2, seitenhoehe}, mantelflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1];
                      const double a2 = e[2];
                      const double hs = e[3];
                      return ((a1 + a2) * 3.0) * hs;
                  });
}
void berechne_m_135_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_135_1_1"}, {mantelflaeche, seitenhoehe, kante_a2}, kante_a1, kante_aus_mantel);
}
void berechne_m_135_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_135_1_2"}, {mantelflaeche, seitenhoehe, kante_a1}, kante_a2, kante_aus_mantel);
}
void berechne_m_135_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_135_1_3"}, {mantelflaeche, kante_a1, kante_a2}, seitenhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double am = e[1];
                      const double a1 = e[2];
                      const double a2 = e[3];
                      return am / ((a1 + a2) * 3.0);
                  });
}
void formel_m_135(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_135_bild",
                    {{"nach Am", berechne_m_135_1},
                     {"nach a1", berechne_m_135_1_1},
                     {"nach a2", berechne_m_135_1_2},
                     {"nach hs", berechne_m_135_1_3}});
}
NUMAREL_GRUPPE(formel_m_135);

// --- Pyramidenstumpf regelmäßig sechsseitig - Oberfläche ----------------------------------------------
// Ao = (3√3 / 2) · (a1² + a2²) + 3 · (a1 + a2) · hs: the two hexagons and the lateral area.

void berechne_m_136_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_136_1"}, {kante_a1, kante_a2, seitenhoehe}, oberflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1];
                      const double a2 = e[2];
                      const double hs = e[3];
                      const double s = std::sqrt(3.0);
                      return (a1 * a1 + a2 * a2) * ((s * 3.0) * 0.5) + ((a1 + a2) * 3.0) * hs;
                  });
}
void berechne_m_136_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_136_1_1"}, {seitenhoehe, oberflaeche, kante_a2}, kante_a1, kante_aus_oberflaeche,
                  Vorzeichen::zeigen);
}
void berechne_m_136_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_136_1_2"}, {seitenhoehe, oberflaeche, kante_a1}, kante_a2, kante_aus_oberflaeche,
                  Vorzeichen::zeigen);
}
void berechne_m_136_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_136_1_3"}, {oberflaeche, kante_a1, kante_a2}, seitenhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ao = e[1];
                      const double a1 = e[2];
                      const double a2 = e[3];
                      const double s = std::sqrt(3.0);
                      return (ao - (a1 * a1 + a2 * a2) * (s * 1.5)) / ((a1 + a2) * 3.0);
                  });
}
void formel_m_136(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_135_bild",
                    {{"nach Ao", berechne_m_136_1},
                     {"nach a1", berechne_m_136_1_1},
                     {"nach a2", berechne_m_136_1_2},
                     {"nach hs", berechne_m_136_1_3}});
}
NUMAREL_GRUPPE(formel_m_136);

// --- Pyramidenstumpf regelmäßig sechsseitig - Volumen: V = (√3 / 2) · h · (a1² + a1 · a2 + a2²) -------

void berechne_m_137_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_137_1"}, {kante_a1, kante_a2, koerperhoehe}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1];
                      const double a2 = e[2];
                      const double h = e[3];
                      return ((a1 * a1 + a1 * a2) + a2 * a2) * ((std::sqrt(3.0) * 0.5) * h);
                  });
}
void berechne_m_137_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_137_1_1"}, {kante_a2, koerperhoehe, koerpervolumen}, kante_a1, kante_aus_volumen,
                  Vorzeichen::zeigen);
}
void berechne_m_137_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_137_1_2"}, {kante_a1, koerperhoehe, koerpervolumen}, kante_a2, kante_aus_volumen,
                  Vorzeichen::zeigen);
}
void berechne_m_137_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_137_1_3"}, {koerpervolumen, kante_a1, kante_a2}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double a1 = e[2];
                      const double a2 = e[3];
                      return (v * 2.0) / (((a1 * a1 + a1 * a2) + a2 * a2) * std::sqrt(3.0));
                  });
}
void formel_m_137(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_135_bild",
                    {{"nach V", berechne_m_137_1},
                     {"nach a1", berechne_m_137_1_1},
                     {"nach a2", berechne_m_137_1_2},
                     {"nach h", berechne_m_137_1_3}});
}
NUMAREL_GRUPPE(formel_m_137);

// --- Kreiszylinder gerade - Mantelfläche: Am = 2π · r · h ---------------------------------------------
// The spherical zone's and segment's lateral-area groups run these three as their own options: they
// read nothing that would tell them which group called them.

void berechne_m_139_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_139_1"}, {radius, koerperhoehe, kreiszahl}, mantelflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double h = e[2];
                      return ((PI * 2.0) * r) * h;
                  });
}
void berechne_m_139_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_139_2"}, {mantelflaeche, koerperhoehe, kreiszahl}, radius, laenge_aus_mantel);
}
void berechne_m_139_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_139_3"}, {mantelflaeche, radius, kreiszahl}, koerperhoehe, laenge_aus_mantel);
}
void formel_m_139(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, "m_138_bild",
        {{"nach Am", berechne_m_139_1}, {"nach r", berechne_m_139_2}, {"nach h", berechne_m_139_3}});
}
NUMAREL_GRUPPE(formel_m_139);

// --- Kreiszylinder gerade - Oberfläche: Ao = 2π · r · (r + h) ------------------------------------------
// The routines are named after the picture each shows, not after the option that runs it.

void berechne_m_140_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_140_1"}, {radius, koerperhoehe, kreiszahl}, oberflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double h = e[2];
                      return ((PI * 2.0) * r) * (r + h);
                  });
}
void berechne_m_140_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_140_3"}, {oberflaeche, radius, kreiszahl}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ao = e[1];
                      const double r = e[2];
                      return (ao - (r * r) * (PI * 2.0)) / ((r * 2.0) * PI);
                  });
}
// r = ½ · (−h ± √(h² + 2 · Ao / π)); "+" is the non-negative radius for Ao, h ≥ 0.
void berechne_m_140_1_1(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_140_1_1"}, {oberflaeche, koerperhoehe, kreiszahl}, radius,
        [](const Eingaben& e) -> Ergebnis {
            const double ao = e[1];
            const double h = e[2];
            const double q = (ao * 2.0) / PI + h * h;
            if (e.plus())
                return (std::sqrt(q) - h) * 0.5;
            return ((-h) - std::sqrt(q)) * 0.5;
        },
        Vorzeichen::zeigen);
}
void formel_m_140(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, "m_138_bild",
        {{"nach Ao", berechne_m_140_1}, {"nach h", berechne_m_140_3}, {"nach r", berechne_m_140_1_1}});
}
NUMAREL_GRUPPE(formel_m_140);

// --- Kreiszylinder gerade - Volumen: V = r² · π · h ----------------------------------------------------

void berechne_m_141_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_141_1"}, {radius, koerperhoehe, kreiszahl}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double r = e[1];
                      const double h = e[2];
                      return ((r * r) * PI) * h;
                  });
}
// The radius is the non-negative root: this group has no sign row.
void berechne_m_141_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_141_2"}, {koerpervolumen, koerperhoehe, kreiszahl}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double h = e[2];
                      return std::sqrt(v / (PI * h));
                  });
}
void berechne_m_141_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_141_3"}, {koerpervolumen, radius, kreiszahl}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double r = e[2];
                      return v / ((r * r) * PI);
                  });
}
void formel_m_141(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, "m_138_bild",
        {{"nach V", berechne_m_141_1}, {"nach r", berechne_m_141_2}, {"nach h", berechne_m_141_3}});
}
NUMAREL_GRUPPE(formel_m_141);

// --- Hohlzylinder gerade - Wanddicke: a = r2 − r1 -------------------------------------------------------
// Only the wall thickness takes both radii, so only it states and tests r1 < r2 (hint in row 4).

void berechne_m_142_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_142_1"},
               .labels = {auf(1, innenradius), auf(2, aussenradius), auf(ergebniszeile, wanddicke)},
               .hinweise = {{4, RADIEN_HINWEIS}},
               .formel = mit_radienpruefung<1, 2, wanddicke_aus_radien>});
}
void berechne_m_142_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_142_2"}, {wanddicke, aussenradius}, innenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double r2 = e[2];
                      return r2 - a;
                  });
}
void berechne_m_142_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_142_3"}, {wanddicke, innenradius}, aussenradius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double r1 = e[2];
                      return r1 + a;
                  });
}
void formel_m_142(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_142_bild",
        {{"nach a", berechne_m_142_1}, {"nach r1", berechne_m_142_2}, {"nach r2", berechne_m_142_3}});
}
NUMAREL_GRUPPE(formel_m_142);

// --- Hohlzylinder gerade - Mantelfläche: Am = 2π · h · (r1 + r2), outer and inner mantle ---------------

void berechne_m_143_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {1, "m_143_1"}, {innenradius, aussenradius, koerperhoehe, kreiszahl},
                               mantelflaeche, mit_radienpruefung<1, 2, hohlmantel>);
}
void berechne_m_143_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_143_2"}, {mantelflaeche, aussenradius, koerperhoehe, kreiszahl}, innenradius,
                  radius_aus_hohlmantel);
}
void berechne_m_143_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_143_3"}, {mantelflaeche, innenradius, koerperhoehe, kreiszahl}, aussenradius,
                  radius_aus_hohlmantel);
}
void berechne_m_143_4(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {1, "m_143_4"}, {mantelflaeche, innenradius, aussenradius, kreiszahl},
                               koerperhoehe, mit_radienpruefung<2, 3, hoehe_aus_hohlmantel>);
}
void formel_m_143(Formelbereich& f) {
    waehle_mit_bild(f, 4, "m_142_bild",
                    {{"nach Am", berechne_m_143_1},
                     {"nach r1", berechne_m_143_2},
                     {"nach r2", berechne_m_143_3},
                     {"nach h", berechne_m_143_4}});
}
NUMAREL_GRUPPE(formel_m_143);

// --- Hohlzylinder gerade - Oberfläche: Ao = 2π · (r1 + r2) · (h + r2 − r1) ------------------------------
// Both mantles and the two ring faces. Solved for a radius it is quadratic; π stands in row 4 for the
// first option and in row 2 for the others.

void berechne_m_144_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {1, "m_144_1"}, {innenradius, aussenradius, koerperhoehe, kreiszahl},
                               oberflaeche, mit_radienpruefung<1, 2, hohloberflaeche>);
}
void berechne_m_144_1_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {2, "m_144_1_1"}, {oberflaeche, kreiszahl, innenradius, aussenradius},
                               koerperhoehe, mit_radienpruefung<3, 4, hoehe_aus_hohloberflaeche>);
}
// r1² − h · r1 + (Ao / 2π − r2 · h − r2²) = 0; "+" is the larger root (the one above r2 for the usual
// inputs), as it always was.
void berechne_m_144_1_2(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_144_1_2"}, {koerperhoehe, kreiszahl, oberflaeche, aussenradius}, innenradius,
        [](const Eingaben& e) -> Ergebnis {
            const double h = e[1];
            const double ao = e[3];
            const double r2 = e[4];
            const double d1 = (((ao * -2.0) + (h * h) * PI) + ((h * 4.0) * PI) * r2) + (r2 * r2) * (PI * 4.0);
            const double w = std::sqrt(PI * d1);
            if (e.plus())
                return (w + h * PI) / (PI * 2.0);
            return (h * PI - w) / (PI * 2.0);
        },
        Vorzeichen::zeigen);
}
// r2² + h · r2 + (r1 · h − r1² − Ao / 2π) = 0; "+" is the larger root.
void berechne_m_144_1_3(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_144_1_3"}, {koerperhoehe, kreiszahl, oberflaeche, innenradius}, aussenradius,
        [](const Eingaben& e) -> Ergebnis {
            const double h = e[1];
            const double ao = e[3];
            const double r1 = e[4];
            const double d2 = (((ao * 2.0) + (h * h) * PI) - ((h * 4.0) * PI) * r1) + (r1 * r1) * (PI * 4.0);
            const double w = std::sqrt(PI * d2);
            if (e.plus())
                return (w + (-h) * PI) / (PI * 2.0);
            return ((-h) * PI - w) / (PI * 2.0);
        },
        Vorzeichen::zeigen);
}
void formel_m_144(Formelbereich& f) {
    waehle_mit_bild(f, 4, "m_142_bild",
                    {{"nach Ao", berechne_m_144_1},
                     {"nach h", berechne_m_144_1_1},
                     {"nach r1", berechne_m_144_1_2},
                     {"nach r2", berechne_m_144_1_3}});
}
NUMAREL_GRUPPE(formel_m_144);

// --- Hohlzylinder gerade - Volumen: V = π · h · (r2² − r1²) ---------------------------------------------
// Solved for a radius, the sign row only chooses the sign of the one root.

void berechne_m_145_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {1, "m_145_1"}, {innenradius, aussenradius, koerperhoehe, kreiszahl},
                               koerpervolumen, mit_radienpruefung<1, 2, hohlvolumen>);
}
void berechne_m_145_1_1(Formelbereich& f) {
    rechne_mit_radienbedingung(f, {2, "m_145_1_1"}, {koerpervolumen, aussenradius, innenradius, kreiszahl},
                               koerperhoehe, mit_radienpruefung<3, 2, hoehe_aus_hohlvolumen>);
}
void berechne_m_145_1_2(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_145_1_2"}, {aussenradius, koerpervolumen, kreiszahl, koerperhoehe}, innenradius,
        [](const Eingaben& e) -> Ergebnis {
            const double r2 = e[1];
            const double v = e[2];
            const double h = e[4];
            const double q = PI * h;
            const double r1 = std::sqrt(r2 * r2 - v / q);
            return e.plus() ? r1 : -r1;
        },
        Vorzeichen::zeigen);
}
void berechne_m_145_1_3(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_145_1_3"}, {innenradius, koerpervolumen, kreiszahl, koerperhoehe}, aussenradius,
        [](const Eingaben& e) -> Ergebnis {
            const double r1 = e[1];
            const double v = e[2];
            const double h = e[4];
            const double q = PI * h;
            const double r2 = std::sqrt(v / q + r1 * r1);
            return e.plus() ? r2 : -r2;
        },
        Vorzeichen::zeigen);
}
void formel_m_145(Formelbereich& f) {
    waehle_mit_bild(f, 4, "m_142_bild",
                    {{"nach V", berechne_m_145_1},
                     {"nach h", berechne_m_145_1_1},
                     {"nach r1", berechne_m_145_1_2},
                     {"nach r2", berechne_m_145_1_3}});
}
NUMAREL_GRUPPE(formel_m_145);
