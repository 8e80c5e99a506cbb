// Mathematik, regular solids: the right prism on an equilateral triangle and on a regular hexagon
// (lateral surface, surface, volume from the edge a and the height h), the right pyramid on a square
// (lateral surface and surface from the edge a and the face height hs, volume from a and the height h)
// and the regular tetrahedron (lateral surface, surface, volume from the edge a). Each group solves
// its relation for every quantity in it; its last option shows the solid's drawing, which the groups
// of one solid share. Lengths in cm, areas in cm², volumes in cm³: nothing is converted.
//
// √2 and √3 are computed when the formula runs. Two corrections of the arithmetic:
// - a third and two thirds are exact quotients, not shortened decimals, so "nach h" and "nach a"
//   invert "nach V" of the square pyramid, and "nach a" inverts "nach Am" of the tetrahedron;
// - the tetrahedron's edge from its volume is the real cube root (nte_wurzel), also for 0, for
//   negative volumes and for volumes far beyond any the Newton start could reach.
#include "formulas/mathematik/koerper_groessen.h"

namespace {

// A tetrahedron group: one row, the quantity and the edge to solve for, and the drawing all three share.
void waehle_tetraeder(Formelbereich& f, Option nach_groesse, Routine nach_kante) {
    waehle(f, {.zeilen = 1,
               .optionen = {nach_groesse, {"nach a", nach_kante}, bild_option("Bild", 1, "m_123_bild")}});
}

// The lateral surfaces made of k equal faces over the base edge a: Am = k · a · x, with k = 3 and 6
// rectangles a · h of the prisms, and the square pyramid's four triangles a · hs / 2, k = 2. Solved
// for either length, the area stands in row 1 and the other length in row 2.
template <int k>
Ergebnis mantel(const Eingaben& e) {
    const double a = e[1];
    const double x = e[2];
    return (a * k) * x;
}
template <int k>
Ergebnis laenge_aus_mantel(const Eingaben& e) {
    const double am = e[1];
    const double andere = e[2];
    return am / (andere * k);
}

}  // namespace

// --- Prisma regelmäßig dreiseitig - Mantelfläche: Am = 3 · a · h ---------------------------------------

void berechne_m_114_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_114_1"}, {kante_a, koerperhoehe}, mantelflaeche, mantel<3>);
}

void berechne_m_114_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_114_2"}, {mantelflaeche, kante_a}, koerperhoehe, laenge_aus_mantel<3>);
}

void berechne_m_114_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_114_3"}, {mantelflaeche, koerperhoehe}, kante_a, laenge_aus_mantel<3>);
}

// The three-sided prism shows the general prism's drawing, which stands on a triangular base.
void formel_m_114(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_113_bild",
        {{"nach Am", berechne_m_114_1}, {"nach h", berechne_m_114_2}, {"nach a", berechne_m_114_3}});
}
NUMAREL_GRUPPE(formel_m_114);

// --- Prisma regelmäßig dreiseitig - Oberfläche: Ao = (√3 / 2) · a² + 3 · a · h --------------------------

void berechne_m_115_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_115_1"}, {kante_a, koerperhoehe}, oberflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double h = e[2];
        return (std::sqrt(3.0) * a + h * 6.0) * (a * 0.5);
    });
}

void berechne_m_115_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_115_2"}, {kante_a, oberflaeche}, koerperhoehe, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double ao = e[2];
        return ao / (a * 3.0) - (a * std::sqrt(3.0)) / 6.0;
    });
}

// The positive root of (√3 / 2) · a² + 3 · h · a − Ao = 0; the negative one is no edge.
void berechne_m_115_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_115_3"}, {koerperhoehe, oberflaeche}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double h = e[1];
        const double ao = e[2];
        const double s = std::sqrt(3.0);
        return std::sqrt((h * h) * 3.0 + (ao * 2.0) / s) - s * h;
    });
}

void formel_m_115(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_113_bild",
        {{"nach Ao", berechne_m_115_1}, {"nach h", berechne_m_115_2}, {"nach a", berechne_m_115_3}});
}
NUMAREL_GRUPPE(formel_m_115);

// --- Prisma regelmäßig dreiseitig - Volumen: V = (√3 / 4) · a² · h ---------------------------------------

void berechne_m_116_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_116_1"}, {kante_a, koerperhoehe}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double h = e[2];
                      return (a * a) * 0.25 * h * std::sqrt(3.0);
                  });
}

void berechne_m_116_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_116_2"}, {kante_a, koerpervolumen}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double v = e[2];
                      return (v * 4.0) / ((a * a) * std::sqrt(3.0));
                  });
}

// The positive root: V and h of one sign give a positive edge, of opposite signs nan.
void berechne_m_116_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_116_3"}, {koerperhoehe, koerpervolumen}, kante_a,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double v = e[2];
                      return std::sqrt(v / (std::sqrt(3.0) * h)) * 2.0;
                  });
}

void formel_m_116(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_113_bild",
        {{"nach V", berechne_m_116_1}, {"nach h", berechne_m_116_2}, {"nach a", berechne_m_116_3}});
}
NUMAREL_GRUPPE(formel_m_116);

// --- Prisma regelmäßig sechsseitig - Mantelfläche: Am = 6 · a · h ---------------------------------------

void berechne_m_117_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_117_1"}, {kante_a, koerperhoehe}, mantelflaeche, mantel<6>);
}

void berechne_m_117_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_117_2"}, {mantelflaeche, kante_a}, koerperhoehe, laenge_aus_mantel<6>);
}

void berechne_m_117_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_117_3"}, {mantelflaeche, koerperhoehe}, kante_a, laenge_aus_mantel<6>);
}

void formel_m_117(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_117_bild",
        {{"nach Am", berechne_m_117_1}, {"nach h", berechne_m_117_2}, {"nach a", berechne_m_117_3}});
}
NUMAREL_GRUPPE(formel_m_117);

// --- Prisma regelmäßig sechsseitig - Oberfläche: Ao = 3 · √3 · a² + 6 · a · h ----------------------------

void berechne_m_118_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_118_1"}, {kante_a, koerperhoehe}, oberflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double h = e[2];
        return (std::sqrt(3.0) * a + h * 2.0) * (a * 3.0);
    });
}

// A surface smaller than the two hexagons alone gives a negative height, as the relation says.
void berechne_m_118_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_118_2"}, {kante_a, oberflaeche}, koerperhoehe, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double ao = e[2];
        return ao / (a * 6.0) - (a * 0.5) * std::sqrt(3.0);
    });
}

// The larger root of 3 · √3 · a² + 6 · h · a − Ao = 0.
void berechne_m_118_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_118_3"}, {koerperhoehe, oberflaeche}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double h = e[1];
        const double ao = e[2];
        const double s = std::sqrt(3.0);
        return std::sqrt((h * h) / 3.0 + ao / (s * 3.0)) - h / s;
    });
}

// The surface stands in row 2 here, where the lateral surface group takes it in row 1.
void formel_m_118(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_117_bild",
        {{"nach Ao", berechne_m_118_1}, {"nach h", berechne_m_118_2}, {"nach a", berechne_m_118_3}});
}
NUMAREL_GRUPPE(formel_m_118);

// --- Prisma regelmäßig sechsseitig - Volumen: V = (3 / 2) · √3 · a² · h ----------------------------------

void berechne_m_119_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_119_1"}, {kante_a, koerperhoehe}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double h = e[2];
                      return a * a * 3.0 * 0.5 * h * std::sqrt(3.0);
                  });
}

void berechne_m_119_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_119_2"}, {kante_a, koerpervolumen}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double v = e[2];
                      return (v * 2.0) / (((a * a) * 3.0) * std::sqrt(3.0));
                  });
}

void berechne_m_119_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_119_3"}, {koerperhoehe, koerpervolumen}, kante_a,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double v = e[2];
                      return std::sqrt((v * 2.0) / ((h * 3.0) * std::sqrt(3.0)));
                  });
}

void formel_m_119(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_117_bild",
        {{"nach V", berechne_m_119_1}, {"nach h", berechne_m_119_2}, {"nach a", berechne_m_119_3}});
}
NUMAREL_GRUPPE(formel_m_119);

// --- Pyramide gerade quadratisch - Mantelfläche: Am = 2 · a · hs -----------------------------------------

void berechne_m_120_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_120_1"}, {kante_a, seitenhoehe}, mantelflaeche, mantel<2>);
}

void berechne_m_120_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_120_2"}, {mantelflaeche, kante_a}, seitenhoehe, laenge_aus_mantel<2>);
}

void berechne_m_120_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_120_3"}, {mantelflaeche, seitenhoehe}, kante_a, laenge_aus_mantel<2>);
}

void formel_m_120(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_120_bild",
        {{"nach Am", berechne_m_120_1}, {"nach hs", berechne_m_120_2}, {"nach a", berechne_m_120_3}});
}
NUMAREL_GRUPPE(formel_m_120);

// --- Pyramide gerade quadratisch - Oberfläche: Ao = a² + 2 · a · hs --------------------------------------

void berechne_m_121_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_121_1"}, {kante_a, seitenhoehe}, oberflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        const double hs = e[2];
        return a * (hs * 2.0 + a);
    });
}

// a² + 2 · hs · a − Ao = 0 has the roots −hs ± √(Ao + hs²): the sign row picks one, "+" (the default)
// the edge of a real pyramid.
void berechne_m_121_1_1(Formelbereich& f) {
    rechne_zeilen(
        f, {2, "m_121_1_1"}, {seitenhoehe, oberflaeche}, kante_a,
        [](const Eingaben& e) -> Ergebnis {
            const double hs = e[1];
            const double ao = e[2];
            const double d = ao + hs * hs;
            return e.plus() ? std::sqrt(d) - hs : (-hs) - std::sqrt(d);
        },
        Vorzeichen::zeigen);
}

// A surface smaller than the base a² alone gives a negative face height, as the relation says.
void berechne_m_121_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_121_1_2"}, {kante_a, oberflaeche}, seitenhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double ao = e[2];
                      return (ao - a * a) / (a * 2.0);
                  });
}

void formel_m_121(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_120_bild",
        {{"nach Ao", berechne_m_121_1}, {"nach a", berechne_m_121_1_1}, {"nach hs", berechne_m_121_1_2}});
}
NUMAREL_GRUPPE(formel_m_121);

// --- Pyramide gerade quadratisch - Volumen: V = a² · h / 3 -----------------------------------------------

void berechne_m_122_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_122_1"}, {kante_a, koerperhoehe}, koerpervolumen,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double h = e[2];
                      return a * a * (1.0 / 3) * h;
                  });
}

void berechne_m_122_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_122_2"}, {kante_a, koerpervolumen}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double v = e[2];
                      return (v * 3.0) / (a * a);
                  });
}

void berechne_m_122_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_122_3"}, {koerperhoehe, koerpervolumen}, kante_a,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double v = e[2];
                      return std::sqrt((v * 3.0) / h);
                  });
}

void formel_m_122(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_120_bild",
        {{"nach V", berechne_m_122_1}, {"nach h", berechne_m_122_2}, {"nach a", berechne_m_122_3}});
}
NUMAREL_GRUPPE(formel_m_122);

// --- Pyramide (Tetraeder) - Mantelfläche: Am = 3 · (√3 / 4) · a², the three faces above the base -----------

void berechne_m_123_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_123_1"}, {kante_a}, mantelflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return ((a * a) * 3.0) * 0.25 * std::sqrt(3.0);
    });
}

// a = √(4 · Am / (3 · √3)), written as (2 / 3) · √(√3 · Am).
void berechne_m_123_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_123_2"}, {mantelflaeche}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double am = e[1];
        return std::sqrt(std::sqrt(3.0) * am) * (2.0 / 3);
    });
}

void formel_m_123(Formelbereich& f) {
    waehle_tetraeder(f, {"nach Am", berechne_m_123_1}, berechne_m_123_2);
}
NUMAREL_GRUPPE(formel_m_123);

// --- Pyramide (Tetraeder) - Oberfläche: Ao = √3 · a², four equilateral faces --------------------------------

void berechne_m_124_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_124_1"}, {kante_a}, oberflaeche, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return (a * a) * std::sqrt(3.0);
    });
}

void berechne_m_124_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_124_2"}, {oberflaeche}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double ao = e[1];
        return std::sqrt(ao / std::sqrt(3.0));
    });
}

void formel_m_124(Formelbereich& f) {
    waehle_tetraeder(f, {"nach Ao", berechne_m_124_1}, berechne_m_124_2);
}
NUMAREL_GRUPPE(formel_m_124);

// --- Pyramide (Tetraeder) - Volumen: V = a³ · √2 / 12 ------------------------------------------------------

void berechne_m_125_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_125_1"}, {kante_a}, koerpervolumen, [](const Eingaben& e) -> Ergebnis {
        const double a = e[1];
        return (((a * a) * a) / 12.0) * std::sqrt(2.0);
    });
}

// a = ∛(12 · V / √2) = ∛(6 · √2 · V).
void berechne_m_125_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_125_2"}, {koerpervolumen}, kante_a, [](const Eingaben& e) -> Ergebnis {
        const double v = e[1];
        return nte_wurzel((v * 6.0) * std::sqrt(2.0), 3, 1e-08);
    });
}

void formel_m_125(Formelbereich& f) {
    waehle_tetraeder(f, {"nach V", berechne_m_125_1}, berechne_m_125_2);
}
NUMAREL_GRUPPE(formel_m_125);
