// Metallbau: the power of a circular motion, partial efficiencies, the shrinkage allowance of a
// casting pattern, taper turning (top slide and tailstock) and the cutting laws of turning and
// drilling (specific cutting force, chip thickness, cutting force, metal removal rate, cutting power).
//
// Angles are typed and shown in degrees; the hint row says which way a formula converts.
//
// The arc sine of the chip-thickness groups is the shared one: a chip thicker than the feed has no
// angle, and it shows nan instead of a made-up 0°.
//
// The taper ratio C is a pure ratio (1 : x written as a number), so its label has no unit; the table
// value of the specific cutting force has the unit of kc, and its correction factors have none; the
// cutting power Fc · vc with vc in m/s is in W.
#include "formula_core/gruppe.h"

namespace {
// --- Leistung, Wirkungsgrad, Schwindung -------------------------------------------------------------------
using groessen::drehzahl;
using groessen::durchmesser;
using groessen::kreiszahl;
using groessen::leistung;
constexpr Groesse umfangskraft{"F - Umfangskraft", NEWTON};

constexpr Groesse gesamtwirkungsgrad{"  - Gesamtwirkungsgrad", "", "h"};
constexpr Groesse teilwirkungsgrad_1{"  - Teilwirkungsgrad", "", "h1"};
constexpr Groesse teilwirkungsgrad_2{"  - Teilwirkungsgrad", "", "h2"};
constexpr const char* MEHR_TEILWIRKUNGSGRADE = "Es kann auch mehr Teilwirkungsgrade geben !";

constexpr Groesse modelllaenge{"l1 - Modelllänge", ZENTIMETER};
constexpr Groesse werkstuecklaenge{"l - Werkstücklänge", ZENTIMETER};
constexpr Groesse schwindmass{"S - Schwindmaß", PROZENT};

// --- Kegeldrehen ------------------------------------------------------------------------------------------
constexpr Groesse kegelverjuengung{"C - Kegelverjüngung"};
constexpr Groesse erzeugungswinkel{" /2 - Erzeugungswinkel", GRAD, "a "};
constexpr Groesse grosser_durchmesser{"D - großer Kegeldurchmesser", MILLIMETER};
constexpr Groesse kleiner_durchmesser{"d - kleiner Kegeldurchmesser", MILLIMETER};
constexpr Groesse kegellaenge{"L - Kegellänge", MILLIMETER};
constexpr Groesse reitstockverstellung{"VR - Reitstockverstellung", MILLIMETER};
constexpr Groesse werkstuecklaenge_lw{"LW - Werkstücklänge", MILLIMETER};

// --- Zerspanen --------------------------------------------------------------------------------------------
constexpr Groesse spezifische_schnittkraft{"kc - spezifische Schnittkraft", NEWTON_JE_QUADRATMILLIMETER};
constexpr Groesse tabellenwert{"k - Tabellenwert der spezifischen Schnittkraft", NEWTON_JE_QUADRATMILLIMETER};
constexpr Groesse korrektur_schnittgeschwindigkeit{"C1 - Korrekturfaktor für Schnittgeschwindigkeit"};
constexpr Groesse korrektur_fertigungsverfahren{"C2 - Korrekturfaktor für Fertigungsverfahren"};

constexpr Groesse spanungsdicke{"h - Spanungsdicke", MILLIMETER};
// The feed's letter is the italic ƒ itself: the Latin letters of the overlay stand for Greek ones only.
constexpr Groesse vorschub{" - Vorschub", MILLIMETER, "ƒ"};
constexpr Groesse einstellwinkel{" - Einstellwinkel am Drehwerkzeug", GRAD, "c"};
constexpr Groesse spitzenwinkel{" - Spitzenwinkel am Bohrer", GRAD, "s"};

constexpr Groesse spanungsquerschnitt{"A - Spanungsquerschnitt", QUADRATMILLIMETER};
constexpr Groesse schnittkraft{"Fc - Schnittkraft", NEWTON};
constexpr Groesse zeitspanungsvolumen{"Q - Zeitspanungsvolumen", " ( mm³/ s )"};
// vc is υ (the overlay's "u") followed by a Latin c; in mm/s for the volume, in m/s for the power.
constexpr Groesse schnittgeschwindigkeit_mm{" c - Schnittgeschwindigkeit", " ( mm/ s )", "u"};
constexpr Groesse schnittgeschwindigkeit_m{" c - Schnittgeschwindigkeit", METER_JE_SEKUNDE, "u"};
constexpr Groesse schnittleistung{"Pc - Schnittleistung", WATT};

// --- Shapes shared by several groups ----------------------------------------------------------------------

// Two rows and a hint in row 3, which has no box. A group with a Greek letter writes its whole
// label block once after each row reset.
void zwei_zeilen_mit_hinweis(Formelbereich& f, const char* schluessel, const Groesse& a, const Groesse& b,
                             const Groesse& ergebnis, const char* hinweis, Formel formel) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {a, b},
               .ergebnis = ergebnis,
               .zeilen_im_block = true,
               .hinweise = {{3, hinweis}},
               .formel = formel});
}

// One row and the angle hint in row 2: the two directions of the taper angle.
void eine_zeile_mit_hinweis(Formelbereich& f, const char* schluessel, const Groesse& a,
                            const Groesse& ergebnis, const char* hinweis, Formel formel) {
    rechne(f, {.bild = {3, schluessel},
               .zeilen = {a},
               .ergebnis = ergebnis,
               .zeilen_im_block = true,
               .hinweise = {{2, hinweis}},
               .formel = formel});
}

// A drill cuts with two edges at a mean speed of vc / 2: the drilling twins halve the product and
// double the dividend.
constexpr Formel halbes_produkt_der_zeilen = aus_zeilen<halbes_produkt>;
constexpr Formel doppelter_quotient = aus_zeilen<doppelt_durch>;

}  // namespace

// --- Leistung - kreisförmige Bewegung: P = F · π · d · n ------------------------------------------------

void berechne_e_59_1(Formelbereich& f) {
    rechne_mit_pi(f, {3, "e_59_1"}, {umfangskraft, kreiszahl, durchmesser, drehzahl}, leistung,
                  [](const Eingaben& e) -> Ergebnis {
                      const double F = e[1], d = e[3], n = e[4];
                      return ((F * PI) * d) * n;
                  });
}
void berechne_e_59_2(Formelbereich& f) {
    rechne_mit_pi(f, {3, "e_59_2"}, {leistung, kreiszahl, durchmesser, drehzahl}, umfangskraft,
                  [](const Eingaben& e) -> Ergebnis {
                      const double P = e[1], d = e[3], n = e[4];
                      return P / ((PI * d) * n);
                  });
}
// d and n share one shape: P / ((π · F) · row 4).
static Ergebnis durch_pi_kraft_zeile_4(const Eingaben& e) {
    const double P = e[1], F = e[2], x = e[4];
    return P / ((PI * F) * x);
}
void berechne_e_59_3(Formelbereich& f) {
    rechne_mit_pi(f, {3, "e_59_3"}, {leistung, umfangskraft, kreiszahl, drehzahl}, durchmesser,
                  durch_pi_kraft_zeile_4);
}
void berechne_e_59_4(Formelbereich& f) {
    rechne_mit_pi(f, {3, "e_59_4"}, {leistung, umfangskraft, kreiszahl, durchmesser}, drehzahl,
                  durch_pi_kraft_zeile_4);
}
void formel_e_59(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach P", berechne_e_59_1},
                            {"nach F", berechne_e_59_2},
                            {"nach d", berechne_e_59_3},
                            {"nach n", berechne_e_59_4}}});
}
NUMAREL_GRUPPE(formel_e_59);

// --- Wirkungsgrad - Teilwirkungsgrad: η = η1 · η2 ---------------------------------------------------------
// The entries are taken as they stand (no 0..1 check): percentages typed in multiply as numbers.

void berechne_e_61_1(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_61_1", teilwirkungsgrad_1, teilwirkungsgrad_2, gesamtwirkungsgrad,
                            MEHR_TEILWIRKUNGSGRADE, produkt);
}
void berechne_e_61_2(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_61_2", gesamtwirkungsgrad, teilwirkungsgrad_2, teilwirkungsgrad_1,
                            MEHR_TEILWIRKUNGSGRADE, quotient);
}
void berechne_e_61_3(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_61_3", gesamtwirkungsgrad, teilwirkungsgrad_1, teilwirkungsgrad_2,
                            MEHR_TEILWIRKUNGSGRADE, quotient);
}
void formel_e_61(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "h", berechne_e_61_1),
                            griechisch("nach ", "h1", berechne_e_61_2),
                            griechisch("nach ", "h2", berechne_e_61_3)}});
}
NUMAREL_GRUPPE(formel_e_61);

// --- Wärmetechnik - Schwindung: l1 = l · 100 % / (100 % − S) -----------------------------------------------
// S is a percentage of the pattern length l1.

void berechne_e_62_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_62_1"}, {werkstuecklaenge, schwindmass}, modelllaenge,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l = e[1], S = e[2];
                      return (l * 100.0) / (100.0 - S);
                  });
}
void berechne_e_62_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_62_2"}, {modelllaenge, schwindmass}, werkstuecklaenge,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l1 = e[1], S = e[2];
                      return ((100.0 - S) * l1) / 100.0;
                  });
}
void berechne_e_62_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_62_3"}, {modelllaenge, werkstuecklaenge}, schwindmass,
                  [](const Eingaben& e) -> Ergebnis {
                      const double l1 = e[1], l = e[2];
                      return ((l1 - l) * 100.0) / l1;
                  });
}
void formel_e_62(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach l1", berechne_e_62_1}, {"nach l", berechne_e_62_2}, {"nach S", berechne_e_62_3}}});
}
NUMAREL_GRUPPE(formel_e_62);

// --- Kegeldrehen - Kegelerzeugungswinkel: tan α/2 = C / 2 --------------------------------------------------
// The picture keys name the quantity each picture solves for, so option 2 (α/2) shows "e_123_3" and
// option 3 (C) shows "e_123_2". tan near 90° is a huge finite value, shown in exponent form.

void grundformel_e_123_1(Formelbereich& f) {
    zeige_grundformel(f, {3, "e_123_1"}, UMFORMUNG_NOETIG);
}
void berechne_e_123_3(Formelbereich& f) {
    eine_zeile_mit_hinweis(f, "e_123_3", kegelverjuengung, erzeugungswinkel, HINWEIS_BOGEN_IN_GRAD,
                           [](const Eingaben& e) -> Ergebnis { return grad(std::atan(e[1] * 0.5)); });
}
void berechne_e_123_2(Formelbereich& f) {
    eine_zeile_mit_hinweis(f, "e_123_2", erzeugungswinkel, kegelverjuengung, HINWEIS_GRAD_IN_BOGEN,
                           [](const Eingaben& e) -> Ergebnis { return std::tan(bogen(e[1])) * 2.0; });
}
void formel_e_123(Formelbereich& f) {
    waehle(f, {.zeilen = 1,
               .optionen = {{"Grundformel", grundformel_e_123_1},
                            {"nach a/2", berechne_e_123_3},
                            {"nach C", berechne_e_123_2}}});
}
NUMAREL_GRUPPE(formel_e_123);

// --- Kegeldrehen - Kegelverjüngung: C = (D − d) / L ----------------------------------------------------------

static Ergebnis differenz_durch_zeile_3(const Eingaben& e) {  // C and L: (row 1 − row 2) / row 3
    const double a = e[1], b = e[2], c = e[3];
    return (a - b) / c;
}
void berechne_e_124_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_124_1"}, {grosser_durchmesser, kleiner_durchmesser, kegellaenge},
                  kegelverjuengung, differenz_durch_zeile_3);
}
void berechne_e_124_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_124_2"}, {grosser_durchmesser, kleiner_durchmesser, kegelverjuengung},
                  kegellaenge, differenz_durch_zeile_3);
}
void berechne_e_124_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_124_3"}, {kegelverjuengung, kegellaenge, kleiner_durchmesser},
                  grosser_durchmesser, [](const Eingaben& e) -> Ergebnis {
                      const double C = e[1], L = e[2], d = e[3];
                      return (C * L) + d;
                  });
}
void berechne_e_124_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_124_4"}, {grosser_durchmesser, kegelverjuengung, kegellaenge},
                  kleiner_durchmesser, [](const Eingaben& e) -> Ergebnis {
                      const double D = e[1], C = e[2], L = e[3];
                      return D - (C * L);
                  });
}
void formel_e_124(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach C", berechne_e_124_1},
                            {"nach L", berechne_e_124_2},
                            {"nach D", berechne_e_124_3},
                            {"nach d", berechne_e_124_4}}});
}
NUMAREL_GRUPPE(formel_e_124);

// --- Kegeldrehen - Reitstockverstellung: VR = C / 2 · LW ---------------------------------------------------

void berechne_e_125_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_125_1"}, {kegelverjuengung, werkstuecklaenge_lw}, reitstockverstellung,
                  halbes_produkt_der_zeilen);
}
void berechne_e_125_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_125_2"}, {reitstockverstellung, werkstuecklaenge_lw}, kegelverjuengung,
                  doppelter_quotient);
}
void berechne_e_125_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_125_3"}, {reitstockverstellung, kegelverjuengung}, werkstuecklaenge_lw,
                  doppelter_quotient);
}
void formel_e_125(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach VR", berechne_e_125_1}, {"nach C", berechne_e_125_2}, {"nach LW", berechne_e_125_3}}});
}
NUMAREL_GRUPPE(formel_e_125);

// --- Zerspanen - spezifische Schnittkraft: kc = k · C1 · C2 ------------------------------------------------

void berechne_e_126_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_126_1"},
                  {tabellenwert, korrektur_schnittgeschwindigkeit, korrektur_fertigungsverfahren},
                  spezifische_schnittkraft, aus_zeilen<produkt_aus_drei>);
}
void berechne_e_126_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_126_2"},
                  {spezifische_schnittkraft, korrektur_schnittgeschwindigkeit, korrektur_fertigungsverfahren},
                  tabellenwert, aus_zeilen<durch_produkt>);
}
void berechne_e_126_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_126_3"}, {spezifische_schnittkraft, tabellenwert, korrektur_fertigungsverfahren},
                  korrektur_schnittgeschwindigkeit, aus_zeilen<durch_produkt>);
}
void berechne_e_126_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_126_4"},
                  {spezifische_schnittkraft, tabellenwert, korrektur_schnittgeschwindigkeit},
                  korrektur_fertigungsverfahren, aus_zeilen<durch_produkt>);
}
void formel_e_126(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach kc", berechne_e_126_1},
                            {"nach k", berechne_e_126_2},
                            {"nach C1", berechne_e_126_3},
                            {"nach C2", berechne_e_126_4}}});
}
NUMAREL_GRUPPE(formel_e_126);

// --- Zerspanen - Spanungsdicke: h = f · sin χ (turning), h = f · sin σ/2 (drilling) ------------------------
// The feed enters whole in both, not split over the drill's cutting edges.

void berechne_e_127_1(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_127_1", vorschub, einstellwinkel, spanungsdicke, HINWEIS_GRAD_IN_BOGEN,
                            [](const Eingaben& e) -> Ergebnis {
                                const double vf = e[1], chi = e[2];
                                return std::sin(bogen(chi)) * vf;
                            });
}
void berechne_e_127_2(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_127_2", spanungsdicke, einstellwinkel, vorschub, HINWEIS_GRAD_IN_BOGEN,
                            [](const Eingaben& e) -> Ergebnis {
                                const double h = e[1], chi = e[2];
                                return h / std::sin(bogen(chi));
                            });
}
void berechne_e_127_3(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_127_3", spanungsdicke, vorschub, einstellwinkel, HINWEIS_BOGEN_IN_GRAD,
                            [](const Eingaben& e) -> Ergebnis {
                                const double h = e[1], vf = e[2];
                                return grad(arcsin(h / vf));
                            });
}
void formel_e_127(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach h", berechne_e_127_1},
                            griechisch("nach ", "ƒ", berechne_e_127_2),
                            griechisch("nach ", "c", berechne_e_127_3)}});
}
NUMAREL_GRUPPE(formel_e_127);

void berechne_e_128_1(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_128_1", vorschub, spitzenwinkel, spanungsdicke, HINWEIS_GRAD_IN_BOGEN,
                            [](const Eingaben& e) -> Ergebnis {
                                const double vf = e[1], sigma = e[2];
                                return std::sin(bogen(sigma) * 0.5) * vf;
                            });
}
void berechne_e_128_2(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_128_2", spanungsdicke, spitzenwinkel, vorschub, HINWEIS_GRAD_IN_BOGEN,
                            [](const Eingaben& e) -> Ergebnis {
                                const double h = e[1], sigma = e[2];
                                return h / std::sin(bogen(sigma) * 0.5);
                            });
}
void berechne_e_128_3(Formelbereich& f) {
    zwei_zeilen_mit_hinweis(f, "e_128_3", spanungsdicke, vorschub, spitzenwinkel, HINWEIS_BOGEN_IN_GRAD,
                            [](const Eingaben& e) -> Ergebnis {
                                const double h = e[1], vf = e[2];
                                return grad(arcsin(h / vf) * 2.0);
                            });
}
void formel_e_128(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach h", berechne_e_128_1},
                            griechisch("nach ", "ƒ", berechne_e_128_2),
                            griechisch("nach ", "s", berechne_e_128_3)}});
}
NUMAREL_GRUPPE(formel_e_128);

// --- Zerspanen - Schnittkraft: Fc = A · kc (turning and drilling share the group) ------------------------

void berechne_e_129_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_129_1"}, {spanungsquerschnitt, spezifische_schnittkraft}, schnittkraft, produkt);
}
void berechne_e_129_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_129_2"}, {schnittkraft, spezifische_schnittkraft}, spanungsquerschnitt, quotient);
}
void berechne_e_129_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_129_3"}, {schnittkraft, spanungsquerschnitt}, spezifische_schnittkraft, quotient);
}
void formel_e_129(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Fc", berechne_e_129_1}, {"nach A", berechne_e_129_2}, {"nach kc", berechne_e_129_3}}});
}
NUMAREL_GRUPPE(formel_e_129);

// --- Zerspanen - Zeitspanungsvolumen: Q = A · vc (turning), Q = A · vc / 2 (drilling) ----------------------

void berechne_e_130_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_130_1"}, {spanungsquerschnitt, schnittgeschwindigkeit_mm}, zeitspanungsvolumen,
                  produkt);
}
void berechne_e_130_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_130_2"}, {zeitspanungsvolumen, schnittgeschwindigkeit_mm}, spanungsquerschnitt,
                  quotient);
}
void berechne_e_130_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_130_3"}, {zeitspanungsvolumen, spanungsquerschnitt}, schnittgeschwindigkeit_mm,
                  quotient);
}
void formel_e_130(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Q", berechne_e_130_1}, {"nach A", berechne_e_130_2}, {"nach vc", berechne_e_130_3}}});
}
NUMAREL_GRUPPE(formel_e_130);

void berechne_e_132_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_132_1"}, {spanungsquerschnitt, schnittgeschwindigkeit_mm}, zeitspanungsvolumen,
                  halbes_produkt_der_zeilen);
}
void berechne_e_132_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_132_2"}, {zeitspanungsvolumen, schnittgeschwindigkeit_mm}, spanungsquerschnitt,
                  doppelter_quotient);
}
void berechne_e_132_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_132_3"}, {zeitspanungsvolumen, spanungsquerschnitt}, schnittgeschwindigkeit_mm,
                  doppelter_quotient);
}
void formel_e_132(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Q", berechne_e_132_1}, {"nach A", berechne_e_132_2}, {"nach vc", berechne_e_132_3}}});
}
NUMAREL_GRUPPE(formel_e_132);

// --- Zerspanen - Schnittleistung: Pc = Fc · vc (turning), Pc = Fc · vc / 2 (drilling) ---------------------

void berechne_e_131_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_131_1"}, {schnittkraft, schnittgeschwindigkeit_m}, schnittleistung, produkt);
}
void berechne_e_131_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_131_2"}, {schnittleistung, schnittgeschwindigkeit_m}, schnittkraft, quotient);
}
void berechne_e_131_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_131_3"}, {schnittleistung, schnittkraft}, schnittgeschwindigkeit_m, quotient);
}
void formel_e_131(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Pc", berechne_e_131_1},
                            {"nach Fc", berechne_e_131_2},
                            {"nach vc", berechne_e_131_3}}});
}
NUMAREL_GRUPPE(formel_e_131);

void berechne_e_133_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_133_1"}, {schnittkraft, schnittgeschwindigkeit_m}, schnittleistung,
                  halbes_produkt_der_zeilen);
}
void berechne_e_133_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_133_2"}, {schnittleistung, schnittgeschwindigkeit_m}, schnittkraft,
                  doppelter_quotient);
}
void berechne_e_133_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_133_3"}, {schnittleistung, schnittkraft}, schnittgeschwindigkeit_m,
                  doppelter_quotient);
}
void formel_e_133(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Pc", berechne_e_133_1},
                            {"nach Fc", berechne_e_133_2},
                            {"nach vc", berechne_e_133_3}}});
}
NUMAREL_GRUPPE(formel_e_133);
