// Mechanik: the inclined plane (downhill and normal force, from the plane's sides or from its
// angle), deformation (strain, stress), Hooke's law for a solid and for a spring, and translation
// (uniform, circular, accelerated motion and free fall).
#include "formula_core/gruppe.h"

using groessen::beschleunigung, groessen::drehzahl, groessen::elastizitaetsmodul,
    groessen::fallbeschleunigung, groessen::federkonstante, groessen::geschwindigkeit, groessen::kreiszahl,
    groessen::querschnittsflaeche, groessen::umlaufzeit, groessen::zeit;

namespace {
constexpr Groesse gewichtskraft{"Fg - Gewichtskraft", NEWTON};
constexpr Groesse normalkraft{"Fn - Normalkraft", NEWTON};
constexpr Groesse weg{"s - Weg", METER};
// Strain is a plain ratio: no unit, and no percent factor on input or output.
constexpr Groesse dehnung{" - elastische Dehnung", "", "e"};

}  // namespace

// --- Schiefe Ebene from the plane's sides: Fh = Fg · h / l and Fn = Fg · b / l -----------------
// Both groups compute (row 1 · row 2) / row 3 in every option, the product first.

namespace {
constexpr Groesse hangabtriebskraft{"Fh - Hangabtriebskraft", NEWTON};
constexpr Groesse hoehe{"h - Höhe", METER};
constexpr Groesse laenge{"l - Länge", METER};
constexpr Groesse breite{"b - Breite", METER};

void rechne_ebene(Formelbereich& f, const char* schluessel, const Groesse& zeile_1, const Groesse& zeile_2,
                  const Groesse& zeile_3, const Groesse& ergebnis) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(1, zeile_1), auf(2, zeile_2), auf(3, zeile_3), auf(ergebniszeile, ergebnis)},
               .formel = aus_zeilen<produkt_durch>});
}
}  // namespace

void berechne_p_11_1(Formelbereich& f) {
    rechne_ebene(f, "p_11_1", gewichtskraft, hoehe, laenge, hangabtriebskraft);
}
void berechne_p_11_2(Formelbereich& f) {
    rechne_ebene(f, "p_11_2", hangabtriebskraft, laenge, hoehe, gewichtskraft);
}
void berechne_p_11_3(Formelbereich& f) {
    rechne_ebene(f, "p_11_3", hangabtriebskraft, laenge, gewichtskraft, hoehe);
}
void berechne_p_11_4(Formelbereich& f) {
    rechne_ebene(f, "p_11_4", gewichtskraft, hoehe, hangabtriebskraft, laenge);
}

void formel_p_11(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Fh", berechne_p_11_1},
                            {"nach Fg", berechne_p_11_2},
                            {"nach h", berechne_p_11_3},
                            {"nach l", berechne_p_11_4}}});
}
NUMAREL_GRUPPE(formel_p_11);

void berechne_p_13_1(Formelbereich& f) {
    rechne_ebene(f, "p_13_1", gewichtskraft, breite, laenge, normalkraft);
}
void berechne_p_13_2(Formelbereich& f) {
    rechne_ebene(f, "p_13_2", normalkraft, laenge, breite, gewichtskraft);
}
void berechne_p_13_3(Formelbereich& f) {
    rechne_ebene(f, "p_13_3", normalkraft, laenge, gewichtskraft, breite);
}
void berechne_p_13_4(Formelbereich& f) {
    rechne_ebene(f, "p_13_4", gewichtskraft, breite, normalkraft, laenge);
}

void formel_p_13(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Fn", berechne_p_13_1},
                            {"nach Fg", berechne_p_13_2},
                            {"nach b", berechne_p_13_3},
                            {"nach l", berechne_p_13_4}}});
}
NUMAREL_GRUPPE(formel_p_13);

// --- Schiefe Ebene from the angle: Fh = Fg · sin α and Fn = Fg · cos α -----------------------
// The angle is typed and shown in degrees; row 3 carries the conversion hint on every run. The
// inverse functions give nan where no angle exists (|Fh| > |Fg|, Fg = 0), never a false 0°.

namespace {
constexpr Groesse neigungswinkel{" - Winkel", GRAD, "a "};

// Options 1 and 2: the force from the weight, or the weight from the force; α is on row 2.
template <double (*winkelfunktion)(double)>
Ergebnis kraft_aus_winkel(const Eingaben& e) {
    const double alpha = e[2];
    const double fg = e[1];
    return winkelfunktion(bogen(alpha)) * fg;
}
template <double (*winkelfunktion)(double)>
Ergebnis gewicht_aus_winkel(const Eingaben& e) {
    const double alpha = e[2];
    const double kraft = e[1];
    return kraft / winkelfunktion(bogen(alpha));
}
// Option 3: the angle in degrees from the force (row 1) and the weight (row 2).
template <double (*umkehrfunktion)(double)>
Ergebnis winkel_aus_kraeften(const Eingaben& e) {
    const double kraft = e[1];
    const double fg = e[2];
    return grad(umkehrfunktion(kraft / fg));
}

void rechne_mit_winkel(Formelbereich& f, const char* schluessel, const Groesse& zeile_1,
                       const Groesse& ergebnis, Formel formel) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(1, zeile_1), auf(2, neigungswinkel), auf(ergebniszeile, ergebnis)},
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN}},
               .formel = formel});
}
void rechne_winkel(Formelbereich& f, const char* schluessel, const Groesse& zeile_1, Formel formel) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(1, zeile_1), auf(2, gewichtskraft), auf(ergebniszeile, neigungswinkel)},
               .hinweise = {{3, HINWEIS_BOGEN_IN_GRAD}},
               .formel = formel});
}
}  // namespace

void berechne_p_12_1(Formelbereich& f) {
    rechne_mit_winkel(f, "p_12_1", gewichtskraft, hangabtriebskraft, kraft_aus_winkel<sinus>);
}
void berechne_p_12_2(Formelbereich& f) {
    rechne_mit_winkel(f, "p_12_2", hangabtriebskraft, gewichtskraft, gewicht_aus_winkel<sinus>);
}
void berechne_p_12_3(Formelbereich& f) {
    rechne_winkel(f, "p_12_3", hangabtriebskraft, winkel_aus_kraeften<arcsin>);
}

void formel_p_12(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Fh", berechne_p_12_1},
                            {"nach Fg", berechne_p_12_2},
                            griechisch("nach ", "a", berechne_p_12_3)}});
}
NUMAREL_GRUPPE(formel_p_12);

void berechne_p_14_1(Formelbereich& f) {
    rechne_mit_winkel(f, "p_14_1", gewichtskraft, normalkraft, kraft_aus_winkel<kosinus>);
}
void berechne_p_14_2(Formelbereich& f) {
    rechne_mit_winkel(f, "p_14_2", normalkraft, gewichtskraft, gewicht_aus_winkel<kosinus>);
}
void berechne_p_14_3(Formelbereich& f) {
    rechne_winkel(f, "p_14_3", normalkraft, winkel_aus_kraeften<arccos>);
}

void formel_p_14(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Fn", berechne_p_14_1},
                            {"nach Fg", berechne_p_14_2},
                            griechisch("nach ", "a", berechne_p_14_3)}});
}
NUMAREL_GRUPPE(formel_p_14);

// --- Verformung - elastische Dehnung: ε = Δl / l0 ----------------------------------------------
// Only the result Δl of option 2 draws the Δ in front of its label; where Δl is typed (options 1
// and 3) the row reads "l - Längenänderung", as the caption "nach l" does. The first label is part
// of the block written after a row reset.

namespace {
constexpr Groesse laengenaenderung{"l - Längenänderung", METER};
constexpr Groesse laengenaenderung_delta{"l - Längenänderung", METER, "D "};
constexpr Groesse ausgangslaenge{"l o - Ausgangslänge", METER};
}  // namespace

void berechne_p_15_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_15_1"},
               .labels = {im_block(1, laengenaenderung), auf(ergebniszeile, dehnung), auf(2, ausgangslaenge)},
               .formel = quotient});
}
void berechne_p_15_2(Formelbereich& f) {
    rechne(f,
           {.bild = {1, "p_15_2"},
            .labels = {auf(ergebniszeile, laengenaenderung_delta), auf(1, dehnung), auf(2, ausgangslaenge)},
            .formel = produkt});
}
void berechne_p_15_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_15_3"},
               .labels = {im_block(1, laengenaenderung), auf(2, dehnung), auf(ergebniszeile, ausgangslaenge)},
               .formel = quotient});
}

void formel_p_15(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "e", berechne_p_15_1),
                            {"nach l", berechne_p_15_2},
                            {"nach l o", berechne_p_15_3}}});
}
NUMAREL_GRUPPE(formel_p_15);

// --- Verformung - mechanische Spannung: σ = F / A -----------------------------------------------
// The σ label keeps this group's own unit text " N/m²", without brackets.

namespace {
constexpr Groesse zugspannung{" - mechanische Spannung", " N/m²", "s"};
constexpr Groesse zugkraft{"F - Zugkraft", NEWTON};
}  // namespace

void berechne_p_16_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_16_1"},
               .labels = {auf(ergebniszeile, zugspannung), auf(1, zugkraft), auf(2, querschnittsflaeche)},
               .formel = quotient});
}
void berechne_p_16_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_16_2"},
               .labels = {auf(1, zugspannung), auf(ergebniszeile, zugkraft), auf(2, querschnittsflaeche)},
               .formel = produkt});
}
void berechne_p_16_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_16_3"},
               .labels = {auf(2, zugspannung), auf(1, zugkraft), auf(ergebniszeile, querschnittsflaeche)},
               .formel = quotient});
}

void formel_p_16(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_p_16_1),
                            {"nach F", berechne_p_16_2},
                            {"nach A", berechne_p_16_3}}});
}
NUMAREL_GRUPPE(formel_p_16);

// --- Hookesches Gesetz: σ = E · ε -------------------------------------------------------------
// All three labels form the block written after a row reset, in the order σ, ε, E.

namespace {
constexpr Groesse spannung{" - mechanische Spannung", NEWTON_JE_QUADRATMETER, "s"};
}  // namespace

void berechne_p_17_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_17_1"},
               .labels = {auf(ergebniszeile, spannung), auf(2, dehnung), im_block(1, elastizitaetsmodul)},
               .formel = produkt});
}
void berechne_p_17_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_17_2"},
               .labels = {auf(1, spannung), auf(2, dehnung), im_block(ergebniszeile, elastizitaetsmodul)},
               .formel = quotient});
}
void berechne_p_17_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_17_3"},
               .labels = {auf(1, spannung), auf(ergebniszeile, dehnung), im_block(2, elastizitaetsmodul)},
               .formel = quotient});
}

void formel_p_17(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_p_17_1),
                            {"nach E", berechne_p_17_2},
                            griechisch("nach ", "e", berechne_p_17_3)}});
}
NUMAREL_GRUPPE(formel_p_17);

// --- Hookesches Gesetz für eine Feder: F = D · s -----------------------------------------------

namespace {
constexpr Groesse kraft{"F - Kraft", NEWTON};
constexpr Groesse federdehnung{"s - Dehnung der Feder", METER};
}  // namespace

void berechne_p_18_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_18_1"},
               .labels = {auf(ergebniszeile, kraft), auf(1, federkonstante), auf(2, federdehnung)},
               .formel = produkt});
}
void berechne_p_18_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_18_2"},
               .labels = {auf(1, kraft), auf(ergebniszeile, federkonstante), auf(2, federdehnung)},
               .formel = quotient});
}
void berechne_p_18_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_18_3"},
               .labels = {auf(1, kraft), auf(2, federkonstante), auf(ergebniszeile, federdehnung)},
               .formel = quotient});
}

void formel_p_18(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach F", berechne_p_18_1}, {"nach D", berechne_p_18_2}, {"nach s", berechne_p_18_3}}});
}
NUMAREL_GRUPPE(formel_p_18);

// --- Translation - geradlinige Bewegung: v = s / t -----------------------------------------------

void berechne_p_19_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_19_1"},
               .labels = {auf(ergebniszeile, geschwindigkeit), auf(1, weg), auf(2, zeit)},
               .formel = quotient});
}
void berechne_p_19_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_19_2"},
               .labels = {auf(ergebniszeile, weg), auf(1, geschwindigkeit), auf(2, zeit)},
               .formel = produkt});
}
void berechne_p_19_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_19_3"},
               .labels = {auf(ergebniszeile, zeit), auf(1, weg), auf(2, geschwindigkeit)},
               .formel = quotient});
}

void formel_p_19(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach v", berechne_p_19_1}, {"nach s", berechne_p_19_2}, {"nach t", berechne_p_19_3}}});
}
NUMAREL_GRUPPE(formel_p_19);

// --- Translation - Kreisbewegung: v = 2π · r / T and v = 2π · r · n -------------------------
// The π row only shows the circle constant ("3,141592653589", read-only); the formulas compute with
// the double PI and never read it. Its label is part of the block written after a row reset, and
// so are the others. The rotational speed n counts revolutions per second: no factor 60.

namespace {
constexpr Groesse radius{"r - Radius", METER};

// v and T of the period group: the circumference (row 1 the radius) divided by row 2.
Ergebnis umfang_durch_zweite(const Eingaben& e) {
    const double r = e[1];
    const double teiler = e[2];
    return ((PI * 2) * r) / teiler;
}
// r and n of the rotation group: v (row 1) over 2π times the other quantity (row 3).
Ergebnis geschwindigkeit_durch_umlauf(const Eingaben& e) {
    const double v = e[1];
    const double andere = e[3];
    return v / ((PI * 2) * andere);
}
}  // namespace

void berechne_p_20_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_20_1"}, {radius, umlaufzeit, kreiszahl}, geschwindigkeit,
                           umfang_durch_zweite, {{3, PI_TEXT}});
}
void berechne_p_20_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_20_2"}, {geschwindigkeit, umlaufzeit, kreiszahl}, radius,
                           [](const Eingaben& e) -> Ergebnis {
                               const double v = e[1];
                               const double t = e[2];
                               return (v * t) / (PI * 2);
                           },
                           {{3, PI_TEXT}});
}
void berechne_p_20_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_20_3"}, {radius, geschwindigkeit, kreiszahl}, umlaufzeit,
                           umfang_durch_zweite, {{3, PI_TEXT}});
}

void formel_p_20(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach v", berechne_p_20_1}, {"nach r", berechne_p_20_2}, {"nach T", berechne_p_20_3}}});
}
NUMAREL_GRUPPE(formel_p_20);

// The rows follow the formula v, π, r, n less the result, so π is row 1 in option 1 and row 2 in
// options 2 and 3; its label comes first in the block.
void berechne_p_25_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_25_1"}, {kreiszahl, radius, drehzahl}, geschwindigkeit,
                           [](const Eingaben& e) -> Ergebnis {
                               const double r = e[2];
                               const double n = e[3];
                               return ((PI * 2) * r) * n;
                           },
                           {{1, PI_TEXT}});
}
void berechne_p_25_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_25_2"}, {geschwindigkeit, kreiszahl, drehzahl}, radius,
                           geschwindigkeit_durch_umlauf, {{2, PI_TEXT}});
}
void berechne_p_25_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_25_3"}, {geschwindigkeit, kreiszahl, radius}, drehzahl,
                           geschwindigkeit_durch_umlauf, {{2, PI_TEXT}});
}

void formel_p_25(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach v", berechne_p_25_1}, {"nach r", berechne_p_25_2}, {"nach n", berechne_p_25_3}}});
}
NUMAREL_GRUPPE(formel_p_25);

// --- Translation - Beschleunigung (Weg): s = a/2 · t² ------------------------------------------
// The routines bear the names of their pictures, which number the forms s, a, t; the options run
// a, s, t. So option 1 runs berechne_p_21_2 and option 2 berechne_p_21_1.

void berechne_p_21_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_21_1"},
               .labels = {auf(ergebniszeile, weg), auf(1, beschleunigung), auf(2, zeit)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double a = e[1];
                   const double t = e[2];
                   return (a * 0.5) * (t * t);
               }});
}
void berechne_p_21_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_21_2"},
               .labels = {auf(ergebniszeile, beschleunigung), auf(1, weg), auf(2, zeit)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double s = e[1];
                   const double t = e[2];
                   return (s * 2.0) / (t * t);
               }});
}
void berechne_p_21_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_21_3"},
               .labels = {auf(ergebniszeile, zeit), auf(1, weg), auf(2, beschleunigung)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double s = e[1];
                   const double a = e[2];
                   return std::sqrt((s * 2.0) / a);
               }});
}

void formel_p_21(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach a", berechne_p_21_2}, {"nach s", berechne_p_21_1}, {"nach t", berechne_p_21_3}}});
}
NUMAREL_GRUPPE(formel_p_21);

// --- Translation - Beschleunigung (Geschwindigkeit): a = v / t -----------------------------------

void berechne_p_22_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_22_1"},
               .labels = {auf(1, geschwindigkeit), auf(2, zeit), auf(ergebniszeile, beschleunigung)},
               .formel = quotient});
}
void berechne_p_22_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_22_2"},
               .labels = {auf(1, beschleunigung), auf(2, zeit), auf(ergebniszeile, geschwindigkeit)},
               .formel = produkt});
}
void berechne_p_22_3(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_22_3"},
               .labels = {auf(1, geschwindigkeit), auf(2, beschleunigung), auf(ergebniszeile, zeit)},
               .formel = quotient});
}

void formel_p_22(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach a", berechne_p_22_1}, {"nach v", berechne_p_22_2}, {"nach t", berechne_p_22_3}}});
}
NUMAREL_GRUPPE(formel_p_22);

// --- Translation - freier Fall: s = g/2 · t² and v = g · t ------------------------------------
// g stands in the read-only row 2 ("9,806650"); the formulas use the double and never read the row,
// so whether a result shows depends on row 1 alone.

namespace {

void rechne_freier_fall(Formelbereich& f, const char* schluessel, const Groesse& gegeben,
                        const Groesse& gesucht, Formel formel) {
    rechne(f, {.bild = {1, schluessel},
               .labels = {auf(2, fallbeschleunigung), auf(1, gegeben), auf(ergebniszeile, gesucht)},
               .festwerte = {{2, FALLBESCHLEUNIGUNG}},
               .formel = formel});
}
}  // namespace

void berechne_p_23_1(Formelbereich& f) {
    rechne_freier_fall(f, "p_23_1", zeit, weg, [](const Eingaben& e) -> Ergebnis {
        const double t = e[1];
        return (t * t) * (FALLBESCHLEUNIGUNG * 0.5);
    });
}
void berechne_p_23_2(Formelbereich& f) {
    rechne_freier_fall(f, "p_23_2", weg, zeit, [](const Eingaben& e) -> Ergebnis {
        const double s = e[1];
        return std::sqrt((s * 2.0) / FALLBESCHLEUNIGUNG);
    });
}

void formel_p_23(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach s", berechne_p_23_1}, {"nach t", berechne_p_23_2}}});
}
NUMAREL_GRUPPE(formel_p_23);

void berechne_p_24_1(Formelbereich& f) {
    rechne_freier_fall(f, "p_24_1", zeit, geschwindigkeit, [](const Eingaben& e) -> Ergebnis {
        const double t = e[1];
        return FALLBESCHLEUNIGUNG * t;
    });
}
void berechne_p_24_2(Formelbereich& f) {
    rechne_freier_fall(f, "p_24_2", geschwindigkeit, zeit, [](const Eingaben& e) -> Ergebnis {
        const double v = e[1];
        return v / FALLBESCHLEUNIGUNG;
    });
}

void formel_p_24(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach v", berechne_p_24_1}, {"nach t", berechne_p_24_2}}});
}
NUMAREL_GRUPPE(formel_p_24);
