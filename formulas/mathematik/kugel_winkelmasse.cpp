// Mathematik: the sphere (radius and diameter, surface area, volume), the spherical zone (lateral area,
// surface area, volume), the spherical sector (base-circle radius, lateral area, surface area, volume),
// the spherical segment (base-circle radius, lateral area, surface area, volume), and the conversion of
// angles between degrees and radians.
//
// Lengths in cm, areas in cm², volumes in cm³; r is the sphere's radius, R (R1, R2) a circle's radius.
// Several titles run the calculations of another group unchanged (the sphere's radius
// those of the circle, the zone's and the segment's lateral area those of the cylinder, the segment's
// base circle those of the sector): the user then sees that group's pictures, labels and hints, and
// only the drawing of the "Bild" option belongs to the title.
//
// The "Es gilt" hint is written on every run; an option tests only the parts of it that do not involve
// the quantity it solves for, equality passes, and a failed test empties the result box.
#include <cmath>
#include <limits>

#include "formulas/mathematik/koerper_groessen.h"

// The circle's diameter and radius (run by the sphere's first group) and the cylinder's lateral area
// (run by the zone's and the segment's lateral-area groups) live with their own groups.
void berechne_m_138_1(Formelbereich& f);
void berechne_m_138_2(Formelbereich& f);
void berechne_m_139_1(Formelbereich& f);
void berechne_m_139_2(Formelbereich& f);
void berechne_m_139_3(Formelbereich& f);

namespace {

constexpr Groesse kreisradius{"R - Kreisradius", ZENTIMETER};
constexpr Groesse kreisradius_r1{"R1 - Kreisradius", ZENTIMETER};
constexpr Groesse kreisradius_r2{"R2 - Kreisradius", ZENTIMETER};
using groessen::kreiszahl;
constexpr Groesse winkel_bogen{" - Winkel", BOGENMASS, "a"};

constexpr const char* ZONEN_HINWEIS = "Es gilt:  R1 > R2, h < 2r, r >= R1";
constexpr const char* SEKTOR_HINWEIS = "Es gilt:  h < 2r, r >= R";
constexpr const char* SEGMENT_HINWEIS = "Es gilt:  h < 2r";

constexpr double NAN_WERT = std::numeric_limits<double>::quiet_NaN();

// A calculation with its quantities on rows 1, 2, ... (π among them, read-only) and its condition
// hint on a row without a box.
void rechne_mit_hinweis(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                        const Groesse& ergebnis, Hinweis hinweis, Formel formel,
                        Vorzeichen vorzeichen = Vorzeichen::keins) {
    // At most five quantities here; the label list is built in place so that every row keeps its
    // quantity's guard (π is drawn only while the overlays may be drawn).
    const Groesse* g = zeilen.begin();
    const int n = static_cast<int>(zeilen.size());
    auto label = [&](int i) { return i < n ? auf(i + 1, g[i]) : Label{0, ""}; };
    const Label l1 = label(0), l2 = label(1), l3 = label(2), l4 = label(3), l5 = label(4);
    const Label e = auf(ergebniszeile, ergebnis);
    const auto mit = [&](std::initializer_list<Label> labels) {
        rechne(f, {.bild = bild,
                   .vorzeichen = vorzeichen,
                   .labels = labels,
                   .festwerte = {festwert_in(zeilen, konstante_pi)},
                   .hinweise = {hinweis},
                   .formel = formel});
    };
    switch (n) {
        case 2:
            mit({l1, l2, e});
            break;
        case 3:
            mit({l1, l2, l3, e});
            break;
        case 4:
            mit({l1, l2, l3, l4, e});
            break;
        default:
            mit({l1, l2, l3, l4, l5, e});
            break;
    }
}

}  // namespace

// --- Kugel - Durchmesser / Radius ---------------------------------------------------------------------
void formel_m_156(Formelbereich& f) {
    waehle_mit_bild(f, 1, "m_156_bild", {{"nach d", berechne_m_138_1}, {"nach r", berechne_m_138_2}});
}
NUMAREL_GRUPPE(formel_m_156);

// --- Kugel - Oberfläche: Ao = 4 · π · r² ----------------------------------------------------------------
void berechne_m_157_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_157_1"}, {radius, kreiszahl}, oberflaeche, [](const Eingaben& e) -> Ergebnis {
        const double r = e[1];
        return (r * r) * (PI * 4.0);
    });
}
void berechne_m_157_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_157_2"}, {oberflaeche, kreiszahl}, radius, [](const Eingaben& e) -> Ergebnis {
        const double ao = e[1];
        return std::sqrt(ao / (PI * 4.0));
    });
}
void formel_m_157(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_156_bild", {{"nach Ao", berechne_m_157_1}, {"nach r", berechne_m_157_2}});
}
NUMAREL_GRUPPE(formel_m_157);

// --- Kugel - Volumen: V = 4/3 · π · r³ ------------------------------------------------------------------
// The factor is the exact 4/3, so that a large radius shows the last digits right.
void berechne_m_158_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_158_1"}, {radius, kreiszahl}, koerpervolumen, [](const Eingaben& e) -> Ergebnis {
        const double r = e[1];
        return (PI * (4.0 / 3.0)) * std::pow(r, 3);
    });
}
// The real cube root: V = 0 gives 0, a negative V the negative radius.
void berechne_m_158_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_158_2"}, {koerpervolumen, kreiszahl}, radius, [](const Eingaben& e) -> Ergebnis {
        const double v = e[1];
        const double x = (v * 3.0) / (PI * 4.0);
        return nte_wurzel(x, 3, 1e-08);
    });
}
void formel_m_158(Formelbereich& f) {
    waehle_mit_bild(f, 2, "m_156_bild", {{"nach V", berechne_m_158_1}, {"nach r", berechne_m_158_2}});
}
NUMAREL_GRUPPE(formel_m_158);

// --- Kugelschicht (Kugelzone) - Mantelfläche: the cylinder's Am = 2 · π · r · h ---------------------------
void formel_m_159(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, "m_159_bild",
        {{"nach Am", berechne_m_139_1}, {"nach r", berechne_m_139_2}, {"nach h", berechne_m_139_3}});
}
NUMAREL_GRUPPE(formel_m_159);

// --- Kugelschicht (Kugelzone) - Oberfläche: Ao = π · (R1² + R2² + 2 · r · h) ------------------------------
// Each option tests, in this order, the conditions of the hint that do not involve its result.
void berechne_m_160_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {1, "m_160_1"}, {kreiszahl, kreisradius_r1, kreisradius_r2, radius, koerperhoehe},
                       oberflaeche, {6, ZONEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double r1 = e[2];
                           const double r2 = e[3];
                           const double r = e[4];
                           const double h = e[5];
                           if (r1 < r2 || r * 2.0 < h || r < r1)
                               return abbruch;
                           return ((r1 * r1 + r2 * r2) + (h * 2.0) * r) * PI;
                       });
}
void berechne_m_160_1_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {2, "m_160_1_1"}, {oberflaeche, kreiszahl, kreisradius_r2, koerperhoehe, radius},
                       kreisradius_r1, {6, ZONEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double ao = e[1];
                           const double r2 = e[3];
                           const double h = e[4];
                           const double r = e[5];
                           if (h > r * 2.0)
                               return abbruch;
                           return std::sqrt(((ao / PI) - r2 * r2) - (h * 2.0) * r);
                       });
}
void berechne_m_160_1_2(Formelbereich& f) {
    rechne_mit_hinweis(f, {2, "m_160_1_2"}, {oberflaeche, kreiszahl, kreisradius_r1, radius, koerperhoehe},
                       kreisradius_r2, {6, ZONEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double ao = e[1];
                           const double r1 = e[3];
                           const double r = e[4];
                           const double h = e[5];
                           if (h > r * 2.0 || r < r1)
                               return abbruch;
                           return std::sqrt(((ao / PI) - r1 * r1) - (r * 2.0) * h);
                       });
}
// r and h from Ao: rows Ao, π, R1, R2 and the other length.
Ergebnis laenge_aus_zonenoberflaeche(const Eingaben& e) {
    const double ao = e[1];
    const double r1 = e[3];
    const double r2 = e[4];
    const double andere = e[5];
    return ((ao - (r1 * r1) * PI) - (r2 * r2) * PI) / ((PI * 2.0) * andere);
}
void berechne_m_160_1_3(Formelbereich& f) {
    rechne_mit_hinweis(f, {2, "m_160_1_3"},
                       {oberflaeche, kreiszahl, kreisradius_r1, kreisradius_r2, koerperhoehe}, radius,
                       {6, ZONEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double r1 = e[3];
                           const double r2 = e[4];
                           if (r1 < r2)
                               return abbruch;
                           return laenge_aus_zonenoberflaeche(e);
                       });
}
void berechne_m_160_1_4(Formelbereich& f) {
    rechne_mit_hinweis(f, {2, "m_160_1_4"}, {oberflaeche, kreiszahl, kreisradius_r1, kreisradius_r2, radius},
                       koerperhoehe, {6, ZONEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double r1 = e[3];
                           const double r2 = e[4];
                           const double r = e[5];
                           if (r1 < r2 || r < r1)
                               return abbruch;
                           return laenge_aus_zonenoberflaeche(e);
                       });
}
void formel_m_160(Formelbereich& f) {
    waehle_mit_bild(f, 5, "m_159_bild",
                    {{"nach Ao", berechne_m_160_1},
                     {"nach R1", berechne_m_160_1_1},
                     {"nach R2", berechne_m_160_1_2},
                     {"nach r", berechne_m_160_1_3},
                     {"nach h", berechne_m_160_1_4}});
}
NUMAREL_GRUPPE(formel_m_160);

// --- Kugelschicht (Kugelzone) - Volumen: V = π · h · (3 · R1² + 3 · R2² + h²) / 6 -------------------------
void berechne_m_161_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {1, "m_161_1"}, {kreisradius_r1, kreisradius_r2, koerperhoehe, kreiszahl},
                       koerpervolumen, {5, ZONEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double r1 = e[1];
                           const double r2 = e[2];
                           const double h = e[3];
                           if (r1 < r2)
                               return abbruch;
                           return (((r1 * r1) * 3.0 + (r2 * r2) * 3.0 + h * h) * h) * PI / 6.0;
                       });
}
// One circle's radius from V: rows V, π, h, the other radius.
Ergebnis kreisradius_aus_zonenvolumen(const Eingaben& e) {
    const double v = e[1];
    const double h = e[3];
    const double andere = e[4];
    return std::sqrt((v * 2.0) / (PI * h) - (h * h) / 3.0 - andere * andere);
}
void berechne_m_161_1_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {2, "m_161_1_1"}, {koerpervolumen, kreiszahl, koerperhoehe, kreisradius_r2},
                       kreisradius_r1, {6, ZONEN_HINWEIS}, kreisradius_aus_zonenvolumen);
}
void berechne_m_161_1_2(Formelbereich& f) {
    rechne_mit_hinweis(f, {2, "m_161_1_2"}, {koerpervolumen, kreiszahl, koerperhoehe, kreisradius_r1},
                       kreisradius_r2, {6, ZONEN_HINWEIS}, kreisradius_aus_zonenvolumen);
}
// h solves h³ + 3 · (R1² + R2²) · h − 6V / π = 0. With p = R1² + R2² ≥ 0 the cubic rises strictly,
// so it has exactly one real root (Cardano): no sign to choose.
void berechne_m_161_1_3(Formelbereich& f) {
    rechne_mit_hinweis(f, {2, "m_161_1_3"}, {kreiszahl, kreisradius_r1, kreisradius_r2, koerpervolumen},
                       koerperhoehe, {6, ZONEN_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double r1 = e[2];
                           const double r2 = e[3];
                           const double v = e[4];
                           const double p = r1 * r1 + r2 * r2;
                           const double q = 3.0 * v / PI;  // half of 6V / π
                           const double w = std::sqrt(q * q + p * p * p);
                           return std::cbrt(q + w) + std::cbrt(q - w);
                       });
}
void formel_m_161(Formelbereich& f) {
    waehle_mit_bild(f, 4, "m_159_bild",
                    {{"nach V", berechne_m_161_1},
                     {"nach R1", berechne_m_161_1_1},
                     {"nach R2", berechne_m_161_1_2},
                     {"nach h", berechne_m_161_1_3}});
}
NUMAREL_GRUPPE(formel_m_161);

// --- Kugelausschnitt (Kugelsektor) - Kreisradius: R = √(h · (2r − h)) -------------------------------------
// The segment's base-circle group runs these three as its own options.
void berechne_m_162_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_162_1"},
               .labels = {auf(1, radius), auf(2, koerperhoehe), auf(ergebniszeile, kreisradius)},
               .hinweise = {{3, SEKTOR_HINWEIS}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double r = e[1];
                   const double h = e[2];
                   if (h > r * 2.0)
                       return abbruch;
                   return std::sqrt(h * (r * 2.0 - h));
               }});
}
void berechne_m_162_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_162_1_1"}, {kreisradius, koerperhoehe}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double gross_r = e[1];
                      const double h = e[2];
                      return (gross_r * gross_r + h * h) / (h * 2.0);
                  });
}
// h = r ± √(r² − R²): "+" the cap beyond the centre, "−" the smaller cap.
void berechne_m_162_1_2(Formelbereich& f) {
    rechne_zeilen(
        f, {2, "m_162_1_2"}, {radius, kreisradius}, koerperhoehe,
        [](const Eingaben& e) -> Ergebnis {
            const double r = e[1];
            const double gross_r = e[2];
            const double w = kathete(r, gross_r);
            return e.plus() ? r + w : r - w;
        },
        Vorzeichen::zeigen);
}
void formel_m_162(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_162_bild",
        {{"nach R", berechne_m_162_1}, {"nach r", berechne_m_162_1_1}, {"nach h", berechne_m_162_1_2}});
}
NUMAREL_GRUPPE(formel_m_162);

// --- Kugelausschnitt (Kugelsektor) - Mantelfläche: Am = π · R · r -----------------------------------------
void berechne_m_163_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {1, "m_163_1"}, {kreisradius, radius, kreiszahl}, mantelflaeche,
                       {4, SEKTOR_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double gross_r = e[1];
                           const double r = e[2];
                           if (gross_r > r)
                               return abbruch;
                           return (PI * gross_r) * r;
                       });
}
// One radius from Am: rows the other radius, Am.
Ergebnis radius_aus_sektormantel(const Eingaben& e) {
    const double andere = e[1];
    const double am = e[2];
    return am / (PI * andere);
}
void berechne_m_163_2(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_163_2"}, {kreisradius, mantelflaeche, kreiszahl}, radius,
                  radius_aus_sektormantel);
}
void berechne_m_163_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "m_163_3"}, {radius, mantelflaeche, kreiszahl}, kreisradius,
                  radius_aus_sektormantel);
}
void formel_m_163(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, "m_162_bild",
        {{"nach Am", berechne_m_163_1}, {"nach r", berechne_m_163_2}, {"nach R", berechne_m_163_3}});
}
NUMAREL_GRUPPE(formel_m_163);

// --- Kugelausschnitt (Kugelsektor) - Oberfläche: Ao = π · r · (2h + √(h · (2r − h))) ----------------------
void berechne_m_164_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {1, "m_164_1"}, {koerperhoehe, radius, kreiszahl}, oberflaeche, {4, SEKTOR_HINWEIS},
                       [](const Eingaben& e) -> Ergebnis {
                           const double h = e[1];
                           const double r = e[2];
                           const double d = r * 2.0;
                           if (h > d)
                               return abbruch;
                           return (PI * r) * (h * 2.0 + std::sqrt((d - h) * h));
                       });
}
// h from Ao: with k = Ao / (π · r) the relation is k − 2h = √(h · (2r − h)); squared it gives
// 5h² − (4k + 2r) · h + k² = 0, h = (p ± w) / n. Squaring adds roots with k − 2h < 0, whose surface is
// not Ao: such a root is no solution and shows as nan.
void berechne_m_164_1_1(Formelbereich& f) {
    rechne_mit_pi(
        f, {2, "m_164_1_1"}, {oberflaeche, kreiszahl, radius}, koerperhoehe,
        [](const Eingaben& e) -> Ergebnis {
            const double ao = e[1];
            const double r = e[3];
            const double pi2 = PI * PI;
            const double r2 = r * r;
            const double p = ((ao * 2.0) * PI) * r + pi2 * (r2 * r);
            const double w = std::sqrt(-(ao * ao) * pi2 * r2 + (ao * 4.0) * (pi2 * PI) * (r2 * r2) +
                                       (pi2 * pi2) * (r2 * r2 * r2));
            const double n = (pi2 * 5.0) * r2;
            const double h = e.plus() ? (p + w) / n : (p - w) / n;
            // The boundary root h = 2r (k = 4r) must pass despite rounding: a relative margin.
            const double k = ao / (PI * r);
            if (k - h * 2.0 < -1e-9 * (std::abs(k) + std::abs(r)))
                return NAN_WERT;
            return h;
        },
        Vorzeichen::zeigen);
}
void formel_m_164(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_162_bild", {{"nach Ao", berechne_m_164_1}, {"nach h", berechne_m_164_1_1}});
}
NUMAREL_GRUPPE(formel_m_164);

// --- Kugelausschnitt (Kugelsektor) - Volumen: V = 2/3 · π · r² · h ----------------------------------------
// The factor is the exact 2/3, so that large values show the last digits right.
void berechne_m_165_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {1, "m_165_1"}, {kreiszahl, radius, koerperhoehe}, koerpervolumen,
                       {4, SEKTOR_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double r = e[2];
                           const double h = e[3];
                           if (r * 2.0 < h)
                               return abbruch;
                           return (r * r) * (PI * (2.0 / 3.0)) * h;
                       });
}
void berechne_m_165_1_1(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_165_1_1"}, {koerpervolumen, kreiszahl, koerperhoehe}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double h = e[3];
                      return std::sqrt((v * 3.0) / ((PI * 2.0) * h));
                  });
}
void berechne_m_165_1_2(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_165_1_2"}, {koerpervolumen, kreiszahl, radius}, koerperhoehe,
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[1];
                      const double r = e[3];
                      return (v * 3.0) / ((r * r) * (PI * 2.0));
                  });
}
void formel_m_165(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, "m_162_bild",
        {{"nach V", berechne_m_165_1}, {"nach r", berechne_m_165_1_1}, {"nach h", berechne_m_165_1_2}});
}
NUMAREL_GRUPPE(formel_m_165);

// --- Kugelabschnitt (Kugelsegment) - Kreisradius and Mantelfläche: the sector's and the cylinder's -------
void formel_m_166(Formelbereich& f) {
    waehle_mit_bild(
        f, 2, "m_166_bild",
        {{"nach R", berechne_m_162_1}, {"nach r", berechne_m_162_1_1}, {"nach h", berechne_m_162_1_2}});
}
NUMAREL_GRUPPE(formel_m_166);

void formel_m_167(Formelbereich& f) {
    waehle_mit_bild(
        f, 3, "m_166_bild",
        {{"nach Am", berechne_m_139_1}, {"nach r", berechne_m_139_2}, {"nach h", berechne_m_139_3}});
}
NUMAREL_GRUPPE(formel_m_167);

// --- Kugelabschnitt (Kugelsegment) - Oberfläche: Ao = 2 · π · r · h + π · R² ------------------------------
void berechne_m_168_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {1, "m_168_1"}, {kreisradius, radius, koerperhoehe, kreiszahl}, oberflaeche,
                       {5, SEGMENT_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double gross_r = e[1];
                           const double r = e[2];
                           const double h = e[3];
                           if (r * 2.0 < h)
                               return abbruch;
                           return ((PI * 2.0) * r) * h + (gross_r * gross_r) * PI;
                       });
}
// R = ±√((Ao − 2πrh) / π): the sign only negates the radius.
void berechne_m_168_1_1(Formelbereich& f) {
    rechne_mit_hinweis(
        f, {2, "m_168_1_1"}, {oberflaeche, kreiszahl, radius, koerperhoehe}, kreisradius,
        {6, SEGMENT_HINWEIS},
        [](const Eingaben& e) -> Ergebnis {
            const double ao = e[1];
            const double r = e[3];
            const double h = e[4];
            if (r * 2.0 < h)
                return abbruch;
            const double t = ao - ((PI * 2.0) * r) * h;
            const double w = std::sqrt(t / PI);
            return e.plus() ? w : -w;
        },
        Vorzeichen::zeigen);
}
// r and h from Ao: rows Ao, π, R and the other length.
Ergebnis laenge_aus_segmentoberflaeche(const Eingaben& e) {
    const double ao = e[1];
    const double gross_r = e[3];
    const double andere = e[4];
    return (ao - (gross_r * gross_r) * PI) / ((PI * 2.0) * andere);
}
void berechne_m_168_1_2(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_168_1_2"}, {oberflaeche, kreiszahl, kreisradius, koerperhoehe}, radius,
                  laenge_aus_segmentoberflaeche);
}
void berechne_m_168_1_3(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_168_1_3"}, {oberflaeche, kreiszahl, kreisradius, radius}, koerperhoehe,
                  laenge_aus_segmentoberflaeche);
}
void formel_m_168(Formelbereich& f) {
    waehle_mit_bild(f, 4, "m_166_bild",
                    {{"nach Ao", berechne_m_168_1},
                     {"nach R", berechne_m_168_1_1},
                     {"nach r", berechne_m_168_1_2},
                     {"nach h", berechne_m_168_1_3}});
}
NUMAREL_GRUPPE(formel_m_168);

// --- Kugelabschnitt (Kugelsegment) - Volumen: V = π · h² · (3r − h) / 3 -----------------------------------
void berechne_m_169_1(Formelbereich& f) {
    rechne_mit_hinweis(f, {1, "m_169_1"}, {radius, koerperhoehe, kreiszahl}, koerpervolumen,
                       {4, SEGMENT_HINWEIS}, [](const Eingaben& e) -> Ergebnis {
                           const double r = e[1];
                           const double h = e[2];
                           if (r * 2.0 < h)
                               return abbruch;
                           return ((h * h) * (PI / 3.0)) * ((r * 3.0) - h);
                       });
}
void berechne_m_169_1_1(Formelbereich& f) {
    rechne_mit_pi(f, {2, "m_169_1_1"}, {koerperhoehe, kreiszahl, koerpervolumen}, radius,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double v = e[3];
                      const double h2 = h * h;
                      const double h3 = h * h2;
                      return (h3 * PI + v * 3.0) / ((h2 * 3.0) * PI);
                  });
}
void formel_m_169(Formelbereich& f) {
    waehle_mit_bild(f, 3, "m_166_bild", {{"nach V", berechne_m_169_1}, {"nach r", berechne_m_169_1_1}});
}
NUMAREL_GRUPPE(formel_m_169);

// --- Winkelmaße - Umrechnung (Grad - Bogenmaß) ------------------------------------------------------------
// All labels, the result's among them, are written once after the rows were reset: the α overlays stay.
void berechne_m_170_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "m_170_1"}, {winkel_bogen, kreiszahl}, winkel_alpha,
                           [](const Eingaben& e) -> Ergebnis { return grad(e[1]); }, {{2, PI_TEXT}});
}
void berechne_m_170_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "m_170_2"}, {winkel_alpha, kreiszahl}, winkel_bogen,
                           [](const Eingaben& e) -> Ergebnis { return bogen(e[1]); }, {{2, PI_TEXT}});
}
void formel_m_170(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach Grad", berechne_m_170_1}, {"nach rad", berechne_m_170_2}}});
}
NUMAREL_GRUPPE(formel_m_170);
