// Mathematik, pyramids and frustums: the regular hexagonal pyramid (lateral surface and surface from
// the edge a and the face height hs, volume from a and the height h), and the frustums of the square
// and of the regular three-sided pyramid (lateral surface and surface from the edges a1, a2 and the
// face height hs, volume from a1, a2 and the height h). Each group solves its relation for every
// quantity in it; its last option shows the solid's drawing, which the groups of one solid share.
// Lengths in cm, areas in cm², volumes in cm³: nothing is converted.
//
// √3 is computed when the formula runs. A third is the exact quotient, not a shortened decimal, so "nach V"
// and "nach h" of the square frustum invert each other, and the hexagonal pyramid's edge from its surface is
// the exact root.
//
// The edges of a frustum that a quadratic gives take their sign from the sign row. The square frustum's
// surface and the hexagonal pyramid's surface give the edge of a real solid with "+", the default;
// the frustum volumes and the three-sided frustum's surface are written as −(B ± √R) / D, so there
// "+" gives the negative root and "−" the edge, as these groups have always shown it.
#include "formulas/mathematik/koerper_groessen.h"

namespace {

// a1² + a1 · a2 + a2², the sum that a frustum's volume is a multiple of.
double quadratsumme(double a1, double a2) {
    return (a1 * a1 + a1 * a2) + a2 * a2;
}

// The lateral surface of a frustum: k trapezoids (a1 + a2) · hs / 2, the factor k / 2 written as the
// fraction nenner / zaehler (2 / 1 for the square, 3 / 2 for the three-sided frustum), so that the
// rearrangements divide by the same fraction turned over.
template <int zaehler, int nenner>
Ergebnis stumpf_mantel(const Eingaben& e) {
    const double a1 = e[1];
    const double a2 = e[2];
    const double hs = e[3];
    return ((a1 + a2) * (static_cast<double>(nenner) / zaehler)) * hs;
}
// One edge from Am (row 1), hs (row 2) and the other edge (row 3).
template <int zaehler, int nenner>
Ergebnis stumpf_kante_aus_mantel(const Eingaben& e) {
    const double am = e[1];
    const double hs = e[2];
    const double andere = e[3];
    return (am * zaehler) / (hs * nenner) - andere;
}
// hs from Am (row 1) and the two edges (rows 2, 3).
template <int zaehler, int nenner>
Ergebnis stumpf_hoehe_aus_mantel(const Eingaben& e) {
    const double am = e[1];
    const double a1 = e[2];
    const double a2 = e[3];
    return (am * zaehler) / ((a1 + a2) * nenner);
}

// The frustum edge x from V = c · h · (x² + x · e + e²), with e the other edge: the quadratic
// x² + e · x + (e² − V / (c · h)) = 0 times 4 · h² has the roots −(e · h ± √R) / (2 · h), with the
// radicand R the volume group computes in its own order.
double kante_aus_volumen(const Eingaben& e, double andere, double h, double radikand) {
    return e.plus() ? -((andere * h + std::sqrt(radikand)) / (2.0 * h))
                    : -((andere * h - std::sqrt(radikand)) / (2.0 * h));
}

// --- Pyramide regelmäßig sechsseitig: six triangles a · hs / 2 around a hexagon (3 / 2) · √3 · a² ------

Ergebnis sechs_dreiecke(const Eingaben& e) {
    const double a = e[1];
    const double hs = e[2];
    return (a * 3.0) * hs;
}
// The length in row 1 and Am in row 2 give the other length.
Ergebnis laenge_aus_sechs_dreiecken(const Eingaben& e) {
    const double laenge = e[1];
    const double am = e[2];
    return am / (laenge * 3.0);
}

// --- Pyramidenstumpf quadratisch: squares a1², a2² and four trapezoids ---------------------------------

// a1 from a2 (row 1), Ao, hs, or a2 from a1: the roots −hs ± √D of x² + 2 · hs · x + e² + 2 · e · hs − Ao.
Ergebnis quadratstumpf_kante_aus_oberflaeche(const Eingaben& e) {
    const double andere = e[1];
    const double ao = e[2];
    const double hs = e[3];
    const double d = ((ao - andere * andere) - andere * (hs * 2.0)) + hs * hs;
    return e.plus() ? std::sqrt(d) - hs : -hs - std::sqrt(d);
}

// a1 from a2 (row 1), h, V, or a2 from a1, with V = h / 3 · (a1² + a1 · a2 + a2²).
Ergebnis quadratstumpf_kante_aus_volumen(const Eingaben& e) {
    const double andere = e[1];
    const double h = e[2];
    const double v = e[3];
    return kante_aus_volumen(e, andere, h, (-(andere * andere) * h + 4.0 * v) * (3.0 * h));
}

// --- Pyramidenstumpf regelmäßig dreiseitig: triangles (√3 / 4) · a², three trapezoids ------------------

// a1 from hs (row 1), Ao, a2 (row 3), or a2 from a1. D is four times the discriminant of
// (√3 / 4) · x² + (3 / 2) · hs · x + (√3 / 4) · e² + (3 / 2) · e · hs − Ao = 0, whose roots are
// −(3 · hs ± √D) / √3.
Ergebnis dreiseitstumpf_kante_aus_oberflaeche(const Eingaben& e) {
    const double hs = e[1];
    const double ao = e[2];
    const double andere = e[3];
    const double s = std::sqrt(3.0);
    const double d = (s * 4.0) * ao - ((andere * andere + hs * ((s * 2.0) * andere)) - (hs * hs) * 3.0) * 3.0;
    return e.plus() ? -((std::sqrt(d) + hs * 3.0) / s) : -((hs * 3.0 - std::sqrt(d)) / s);
}

// a1 from a2 (row 1), h, V, or a2 from a1, with V = √3 / 12 · h · (a1² + a1 · a2 + a2²).
Ergebnis dreiseitstumpf_kante_aus_volumen(const Eingaben& e) {
    const double andere = e[1];
    const double h = e[2];
    const double v = e[3];
    return kante_aus_volumen(e, andere, h,
                             (((andere * andere) * (-3.0)) * h + (std::sqrt(3.0) * 16.0) * v) * h);
}

}  // namespace

// --- Pyramide regelmäßig sechsseitig - Mantelfläche: Am = 3 · a · hs -------------------------------------

void berechne_m_126_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_126_1"}, {kante_a, seitenhoehe}, mantelflaeche, sechs_dreiecke);
}

void berechne_m_126_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_126_2"}, {kante_a, mantelflaeche}, seitenhoehe, laenge_aus_sechs_dreiecken);
}

void berechne_m_126_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_126_3"}, {seitenhoehe, mantelflaeche}, kante_a, laenge_aus_sechs_dreiecken);
}

void formel_m_126(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_126_bild",
        {{"nach Am", berechne_m_126_1}, {"nach hs", berechne_m_126_2}, {"nach a", berechne_m_126_3}});
}
NUMAREL_GRUPPE(formel_m_126);

// --- Pyramide regelmäßig sechsseitig - Oberfläche: Ao = (3 / 2) · √3 · a² + 3 · a · hs -------------------

void berechne_m_127_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_127_1"}, {kante_a, seitenhoehe}, oberflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double hs = e[2];
        return (std::sqrt(3.0) * a + hs * 2.0) * (a * 1.5);
    });
}

// (3 / 2) · √3 · a² + 3 · hs · a − Ao = 0 has the roots (−√3 · hs ± √D) / 3: "+" (the default) gives
// the edge of a real pyramid.
void berechne_m_127_1_1(Formelbereich& f) {
    rechne_zeilen(
        f, {2, "m_127_1_1"}, {seitenhoehe, oberflaeche}, kante_a,
        [](const Eingaben& e) -> Ergebnis {
            const double hs = e[1];
            const double ao = e[2];
            const double s = std::sqrt(3.0);
            const double d = (s * 2.0) * ao + (hs * hs) * 3.0;
            return e.plus() ? (std::sqrt(d) - s * hs) * (1.0 / 3) : (-s * hs - std::sqrt(d)) * (1.0 / 3);
        },
        Vorzeichen::zeigen);
}

// A surface smaller than the hexagon alone gives a negative face height, as the relation says.
void berechne_m_127_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_127_1_2"}, {kante_a, oberflaeche}, seitenhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double ao = e[2];
                      return ao / (a * 3.0) - (a * std::sqrt(3.0)) * 0.5;
                  });
}

void formel_m_127(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_126_bild",
        {{"nach Ao", berechne_m_127_1}, {"nach a", berechne_m_127_1_1}, {"nach hs", berechne_m_127_1_2}});
}
NUMAREL_GRUPPE(formel_m_127);

// --- Pyramide regelmäßig sechsseitig - Volumen: V = (√3 / 2) · a² · h -------------------------------------

void berechne_m_128_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_128_1"}, {kante_a, koerperhoehe}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double h = e[2];
                      return (a * a) * 0.5 * h * std::sqrt(3.0);
                  });
}

void berechne_m_128_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_128_2"}, {kante_a, koerpervolumen}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double v = e[2];
                      return ((v * 2.0) / ((a * a) * 3.0)) * std::sqrt(3.0);
                  });
}

// The positive root: V and h of one sign give a positive edge, of opposite signs nan.
void berechne_m_128_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_128_3"}, {koerperhoehe, koerpervolumen}, kante_a,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double v = e[2];
                      return std::sqrt(((v * 2.0) / (h * 3.0)) * std::sqrt(3.0));
                  });
}

void formel_m_128(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_126_bild",
        {{"nach V", berechne_m_128_1}, {"nach h", berechne_m_128_2}, {"nach a", berechne_m_128_3}});
}
NUMAREL_GRUPPE(formel_m_128);

// --- Pyramidenstumpf quadratisch - Mantelfläche: Am = 2 · (a1 + a2) · hs ---------------------------------

void berechne_m_129_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_129_1"}, {kante_a1, kante_a2, seitenhoehe}, mantelflaeche, stumpf_mantel<1, 2>);
}

void berechne_m_129_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_129_1_1"}, {mantelflaeche, seitenhoehe, kante_a2}, kante_a1,
                  stumpf_kante_aus_mantel<1, 2>);
}

void berechne_m_129_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_129_1_2"}, {mantelflaeche, seitenhoehe, kante_a1}, kante_a2,
                  stumpf_kante_aus_mantel<1, 2>);
}

void berechne_m_129_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_129_1_3"}, {mantelflaeche, kante_a1, kante_a2}, seitenhoehe,
                  stumpf_hoehe_aus_mantel<1, 2>);
}

void formel_m_129(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_129_bild",
                    {{"nach Am", berechne_m_129_1},
                     {"nach a1", berechne_m_129_1_1},
                     {"nach a2", berechne_m_129_1_2},
                     {"nach hs", berechne_m_129_1_3}});
}
NUMAREL_GRUPPE(formel_m_129);

// --- Pyramidenstumpf quadratisch - Oberfläche: Ao = a1² + 2 · (a1 + a2) · hs + a2² -----------------------

void berechne_m_130_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_130_1"}, {kante_a1, kante_a2, seitenhoehe}, oberflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1];
                      const double a2 = e[2];
                      const double hs = e[3];
                      return (a1 * a1 + (a1 + a2) * 2.0 * hs) + a2 * a2;
                  });
}

void berechne_m_130_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_130_1_1"}, {kante_a2, oberflaeche, seitenhoehe}, kante_a1,
                  quadratstumpf_kante_aus_oberflaeche, Vorzeichen::zeigen);
}

void berechne_m_130_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_130_1_2"}, {kante_a1, oberflaeche, seitenhoehe}, kante_a2,
                  quadratstumpf_kante_aus_oberflaeche, Vorzeichen::zeigen);
}

// The surface in row 1 here, the two edges after it.
void berechne_m_130_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_130_1_3"}, {oberflaeche, kante_a1, kante_a2}, seitenhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ao = e[1];
                      const double a1 = e[2];
                      const double a2 = e[3];
                      return ((ao - a1 * a1) - a2 * a2) / ((a1 + a2) * 2.0);
                  });
}

void formel_m_130(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_129_bild",
                    {{"nach Ao", berechne_m_130_1},
                     {"nach a1", berechne_m_130_1_1},
                     {"nach a2", berechne_m_130_1_2},
                     {"nach hs", berechne_m_130_1_3}});
}
NUMAREL_GRUPPE(formel_m_130);

// --- Pyramidenstumpf quadratisch - Volumen: V = h / 3 · (a1² + a1 · a2 + a2²) ----------------------------

void berechne_m_131_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_131_1"}, {kante_a1, kante_a2, koerperhoehe}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1];
                      const double a2 = e[2];
                      const double h = e[3];
                      return quadratsumme(a1, a2) * (h * (1.0 / 3));
                  });
}

void berechne_m_131_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_131_1_1"}, {kante_a2, koerperhoehe, koerpervolumen}, kante_a1,
                  quadratstumpf_kante_aus_volumen, Vorzeichen::zeigen);
}

void berechne_m_131_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_131_1_2"}, {kante_a1, koerperhoehe, koerpervolumen}, kante_a2,
                  quadratstumpf_kante_aus_volumen, Vorzeichen::zeigen);
}

void berechne_m_131_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_131_1_3"}, {koerpervolumen, kante_a1, kante_a2}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double a1 = e[2];
                      const double a2 = e[3];
                      return (v * 3.0) / quadratsumme(a1, a2);
                  });
}

void formel_m_131(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_129_bild",
                    {{"nach V", berechne_m_131_1},
                     {"nach a1", berechne_m_131_1_1},
                     {"nach a2", berechne_m_131_1_2},
                     {"nach h", berechne_m_131_1_3}});
}
NUMAREL_GRUPPE(formel_m_131);

// --- Pyramidenstumpf regelmäßig dreiseitig - Mantelfläche: Am = (3 / 2) · (a1 + a2) · hs ----------------

void berechne_m_132_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_132_1"}, {kante_a1, kante_a2, seitenhoehe}, mantelflaeche, stumpf_mantel<2, 3>);
}

void berechne_m_132_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_132_1_1"}, {mantelflaeche, seitenhoehe, kante_a2}, kante_a1,
                  stumpf_kante_aus_mantel<2, 3>);
}

void berechne_m_132_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_132_1_2"}, {mantelflaeche, seitenhoehe, kante_a1}, kante_a2,
                  stumpf_kante_aus_mantel<2, 3>);
}

void berechne_m_132_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_132_1_3"}, {mantelflaeche, kante_a1, kante_a2}, seitenhoehe,
                  stumpf_hoehe_aus_mantel<2, 3>);
}

void formel_m_132(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_132_bild",
                    {{"nach Am", berechne_m_132_1},
                     {"nach a1", berechne_m_132_1_1},
                     {"nach a2", berechne_m_132_1_2},
                     {"nach hs", berechne_m_132_1_3}});
}
NUMAREL_GRUPPE(formel_m_132);

// --- Pyramidenstumpf regelmäßig dreiseitig - Oberfläche: Ao = (√3 / 4) · (a1² + a2²) + (3 / 2) · (a1 + a2) · hs

void berechne_m_133_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_133_1"}, {kante_a1, kante_a2, seitenhoehe}, oberflaeche,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1];
                      const double a2 = e[2];
                      const double hs = e[3];
                      return (a1 * a1 + a2 * a2) * (std::sqrt(3.0) * 0.25) + ((a1 + a2) * 1.5) * hs;
                  });
}

void berechne_m_133_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_133_1_1"}, {seitenhoehe, oberflaeche, kante_a2}, kante_a1,
                  dreiseitstumpf_kante_aus_oberflaeche, Vorzeichen::zeigen);
}

void berechne_m_133_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_133_1_2"}, {seitenhoehe, oberflaeche, kante_a1}, kante_a2,
                  dreiseitstumpf_kante_aus_oberflaeche, Vorzeichen::zeigen);
}

// A surface smaller than the two triangles alone gives a negative face height, as the relation says.
void berechne_m_133_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_133_1_3"}, {oberflaeche, kante_a1, kante_a2}, seitenhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ao = e[1];
                      const double a1 = e[2];
                      const double a2 = e[3];
                      return ((ao - (a1 * a1 + a2 * a2) * (std::sqrt(3.0) * 0.25)) * 2.0) / ((a1 + a2) * 3.0);
                  });
}

void formel_m_133(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_132_bild",
                    {{"nach Ao", berechne_m_133_1},
                     {"nach a1", berechne_m_133_1_1},
                     {"nach a2", berechne_m_133_1_2},
                     {"nach hs", berechne_m_133_1_3}});
}
NUMAREL_GRUPPE(formel_m_133);

// --- Pyramidenstumpf regelmäßig dreiseitig - Volumen: V = √3 / 12 · h · (a1² + a1 · a2 + a2²) -----------

void berechne_m_134_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_134_1"}, {kante_a1, kante_a2, koerperhoehe}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a1 = e[1];
                      const double a2 = e[2];
                      const double h = e[3];
                      return quadratsumme(a1, a2) * ((std::sqrt(3.0) / 12.0) * h);
                  });
}

void berechne_m_134_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_134_1_1"}, {kante_a2, koerperhoehe, koerpervolumen}, kante_a1,
                  dreiseitstumpf_kante_aus_volumen, Vorzeichen::zeigen);
}

void berechne_m_134_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_134_1_2"}, {kante_a1, koerperhoehe, koerpervolumen}, kante_a2,
                  dreiseitstumpf_kante_aus_volumen, Vorzeichen::zeigen);
}

void berechne_m_134_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_134_1_3"}, {koerpervolumen, kante_a1, kante_a2}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double a1 = e[2];
                      const double a2 = e[3];
                      return ((std::sqrt(3.0) * 4.0) * v) / quadratsumme(a1, a2);
                  });
}

void formel_m_134(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_132_bild",
                    {{"nach V", berechne_m_134_1},
                     {"nach a1", berechne_m_134_1_1},
                     {"nach a2", berechne_m_134_1_2},
                     {"nach h", berechne_m_134_1_3}});
}
NUMAREL_GRUPPE(formel_m_134);
