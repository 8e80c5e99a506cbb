// Biologie, Biochemie: the biomass balance of photosynthesis (Stoffgewinn, Primärproduktion), diffusion
// (the first and second law of diffusion, diffusion through a membrane, the diffusion potential) and
// osmosis (suction force of a cell, osmotic pressure).
//
// The groups up to the osmotic pressure write their labels in the block that runs only while
// symbole_neu is set; nothing here clears the flag, so in practice they are written on every run.
#include "formula_core/gruppe.h"

using groessen::stoffmenge;

namespace {

constexpr Groesse brutto_primaerproduktion{"Pb - Brutto Primärproduktion", KILOGRAMM};
constexpr Groesse atmungsverlust{"R - Stoffverlust durch Atmung", KILOGRAMM};

}  // namespace

// --- Stoffgewinn: S = Pb - (R + mv) ------------------------------------------------------------------------

namespace {
constexpr Groesse stoffgewinn{"S - Stoffgewinn des Organismus", KILOGRAMM};
constexpr Groesse verlustmasse{"mv - Verlustmasse", KILOGRAMM};

// row 1 - (row 2 + row 3): what is left of the gross production once two parts are taken off.
Ergebnis rest_nach_abzug(const Eingaben& e) {
    const double ganzes = e[1];
    const double teil_1 = e[2];
    const double teil_2 = e[3];
    return ganzes - (teil_1 + teil_2);
}
}  // namespace

void berechne_b_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_1_1"}, {brutto_primaerproduktion, atmungsverlust, verlustmasse},
                           stoffgewinn, rest_nach_abzug);
}
void berechne_b_1_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_1_2"}, {stoffgewinn, atmungsverlust, verlustmasse},
                           brutto_primaerproduktion, [](const Eingaben& e) -> Ergebnis {
                               const double s = e[1];
                               const double r = e[2];
                               const double mv = e[3];
                               return (r + mv) + s;
                           });
}
void berechne_b_1_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_1_3"}, {brutto_primaerproduktion, stoffgewinn, verlustmasse},
                           atmungsverlust, rest_nach_abzug);
}
void berechne_b_1_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_1_4"}, {brutto_primaerproduktion, stoffgewinn, atmungsverlust},
                           verlustmasse, rest_nach_abzug);
}
void formel_b_1(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach S", berechne_b_1_1},
                            {"nach Pb", berechne_b_1_2},
                            {"nach R", berechne_b_1_3},
                            {"nach mv", berechne_b_1_4}}});
}
NUMAREL_GRUPPE(formel_b_1);

// --- Primärproduktion: Pn = Pb - R -------------------------------------------------------------------------

namespace {
constexpr Groesse netto_primaerproduktion{"Pn - Netto Primärproduktion", KILOGRAMM};
constexpr Dreiergesetz primaerproduktion{brutto_primaerproduktion, netto_primaerproduktion, atmungsverlust,
                                         summenform, bewacht};
}  // namespace

void berechne_b_2_1(Formelbereich& f) {
    teil_1_aus(f, {1, "b_2_1"}, primaerproduktion);
}
void berechne_b_2_2(Formelbereich& f) {
    ganzes_aus(f, {1, "b_2_2"}, primaerproduktion);
}
void berechne_b_2_3(Formelbereich& f) {
    teil_2_aus(f, {1, "b_2_3"}, primaerproduktion);
}
void formel_b_2(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Pn", berechne_b_2_1}, {"nach Pb", berechne_b_2_2}, {"nach R", berechne_b_2_3}}});
}
NUMAREL_GRUPPE(formel_b_2);

// --- Fick's first law, for a path (1.ficksches Gesetz) and through a membrane (Membran) -------------------
// n / t = -D · A · c / x. The membrane group writes the concentration as the difference ci - ca of two
// rows and the path as the thickness z; otherwise both groups solve the same law in the same order of
// operations, so the solved forms below serve both: KONZENTRATION names the one row of c, DIFFERENZ
// the two rows of ci and ca. D, c, ci and ca carry no unit text. The minus sign of the law stays in
// every solved form, so positive inputs give a negative result (the sign stands for the direction of
// the gradient).

namespace {
constexpr Groesse diffusionszeit{"t - Diffusionszeit", SEKUNDE};
constexpr Groesse diffusionskonstante{"D - Diffusionskonstante"};
constexpr Groesse durchtrittsflaeche{"A - Durchtrittsfläche", QUADRATMETER};
constexpr Groesse konzentration{"c - Konzentration"};
constexpr Groesse diffusionsweg{"x - Diffusionsweg", METER};

constexpr int KONZENTRATION = 1;
constexpr int DIFFERENZ = 2;

// The concentration term from row `zeile` on: c, or ci - ca.
template <int breite>
double gefaelle(const Eingaben& e, int zeile) {
    if constexpr (breite == KONZENTRATION) {
        return e[zeile];
    } else {
        const double innen = e[zeile];
        const double aussen = e[zeile + 1];
        return innen - aussen;
    }
}

// n = ((-D) · t · A) · (c / x): D, t, A, the term, then x (or z).
template <int breite>
Ergebnis fick_stoffmenge(const Eingaben& e) {
    const double d = e[1];
    const double t = e[2];
    const double a = e[3];
    const double c = gefaelle<breite>(e, 4);
    const double x = e[4 + breite];
    return -d * t * a * (c / x);
}

// (row 1 · row 2) / ((-row 3) · row 4 · term from row 5): t, A or c of the first law, t or A of
// the membrane; the rows hold n, x (or z), then the two other factors of the divisor.
template <int breite>
Ergebnis fick_durch_minus(const Eingaben& e) {
    const double n = e[1];
    const double x = e[2];
    const double p = e[3];
    const double q = e[4];
    const double c = gefaelle<breite>(e, 5);
    return n * x / (-p * q * c);
}

// D = ((-row 1) · row 2) / (t · A · term from row 5): x (or n), n (or z), t, A, the term.
template <int breite>
Ergebnis fick_konstante(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    const double t = e[3];
    const double fl = e[4];
    const double c = gefaelle<breite>(e, 5);
    return -a * b / (t * fl * c);
}

// x = ((-D) · t · A · c) / n: D, t, A, the term, then n.
template <int breite>
Ergebnis fick_weg(const Eingaben& e) {
    const double d = e[1];
    const double t = e[2];
    const double a = e[3];
    const double c = gefaelle<breite>(e, 4);
    const double n = e[4 + breite];
    return -d * t * a * c / n;
}
}  // namespace

void grundformel_b_3_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "b_3_1"}, UMFORMUNG_NOETIG);
}
void berechne_b_3_2(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {1, "b_3_2"},
        {diffusionskonstante, diffusionszeit, durchtrittsflaeche, konzentration, diffusionsweg}, stoffmenge,
        fick_stoffmenge<KONZENTRATION>);
}
void berechne_b_3_3(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {1, "b_3_3"}, {stoffmenge, diffusionsweg, diffusionskonstante, durchtrittsflaeche, konzentration},
        diffusionszeit, fick_durch_minus<KONZENTRATION>);
}
void berechne_b_3_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_3_1_1"},
                           {diffusionsweg, stoffmenge, diffusionszeit, durchtrittsflaeche, konzentration},
                           diffusionskonstante, fick_konstante<KONZENTRATION>);
}
void berechne_b_3_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_3_4"},
                           {stoffmenge, diffusionsweg, diffusionskonstante, diffusionszeit, konzentration},
                           durchtrittsflaeche, fick_durch_minus<KONZENTRATION>);
}
// c takes the place of the term in the divisor, and A that of c: the same expression of the rows.
void berechne_b_3_5(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {1, "b_3_5"}, {stoffmenge, diffusionsweg, diffusionskonstante, diffusionszeit, durchtrittsflaeche},
        konzentration, fick_durch_minus<KONZENTRATION>);
}
void berechne_b_3_6(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {1, "b_3_6"}, {diffusionskonstante, diffusionszeit, durchtrittsflaeche, konzentration, stoffmenge},
        diffusionsweg, fick_weg<KONZENTRATION>);
}
void formel_b_3(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"Grundformel", grundformel_b_3_1},
                            {"nach n", berechne_b_3_2},
                            {"nach t", berechne_b_3_3},
                            {"nach D", berechne_b_3_1_1},
                            {"nach A", berechne_b_3_4},
                            {"nach c", berechne_b_3_5},
                            {"nach x", berechne_b_3_6}}});
}
NUMAREL_GRUPPE(formel_b_3);

namespace {
constexpr Groesse konzentration_innen{"ci - Konzentration innen"};
constexpr Groesse konzentration_aussen{"ca - Konzentration außen"};
constexpr Groesse membrandicke{"z - Dicke der Membran", METER};

// n · z / (D · A · t), the concentration step across the membrane; the rows hold n, z, D, A, t from
// row 2 on.
double konzentrationssprung(const Eingaben& e) {
    const double n = e[2];
    const double z = e[3];
    const double d = e[4];
    const double a = e[5];
    const double t = e[6];
    return n * z / (d * a * t);
}
}  // namespace

void grundformel_b_6_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "b_6_1"}, UMFORMUNG_NOETIG);
}
void berechne_b_6_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_6_2"},
                           {diffusionskonstante, diffusionszeit, durchtrittsflaeche, konzentration_innen,
                            konzentration_aussen, membrandicke},
                           stoffmenge, fick_stoffmenge<DIFFERENZ>);
}
void berechne_b_6_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_6_3"},
                           {stoffmenge, membrandicke, diffusionskonstante, durchtrittsflaeche,
                            konzentration_innen, konzentration_aussen},
                           diffusionszeit, fick_durch_minus<DIFFERENZ>);
}
void berechne_b_6_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_6_1_1"},
                           {stoffmenge, membrandicke, diffusionszeit, durchtrittsflaeche, konzentration_innen,
                            konzentration_aussen},
                           diffusionskonstante, fick_konstante<DIFFERENZ>);
}
void berechne_b_6_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_6_4"},
                           {stoffmenge, membrandicke, diffusionskonstante, diffusionszeit,
                            konzentration_innen, konzentration_aussen},
                           durchtrittsflaeche, fick_durch_minus<DIFFERENZ>);
}
void berechne_b_6_1_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_6_1_2"},
                           {konzentration_aussen, stoffmenge, membrandicke, diffusionskonstante,
                            durchtrittsflaeche, diffusionszeit},
                           konzentration_innen, [](const Eingaben& e) -> Ergebnis {
                               const double ca = e[1];
                               return ca - konzentrationssprung(e);
                           });
}
void berechne_b_6_1_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_6_1_3"},
                           {konzentration_innen, stoffmenge, membrandicke, diffusionskonstante,
                            durchtrittsflaeche, diffusionszeit},
                           konzentration_aussen, [](const Eingaben& e) -> Ergebnis {
                               const double ci = e[1];
                               return konzentrationssprung(e) + ci;
                           });
}
void berechne_b_6_5(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_6_5"},
                           {diffusionskonstante, diffusionszeit, durchtrittsflaeche, konzentration_innen,
                            konzentration_aussen, stoffmenge},
                           membrandicke, fick_weg<DIFFERENZ>);
}
void formel_b_6(Formelbereich& f) {
    waehle(f, {.zeilen = 6,
               .optionen = {{"Grundformel", grundformel_b_6_1},
                            {"nach n", berechne_b_6_2},
                            {"nach t", berechne_b_6_3},
                            {"nach D", berechne_b_6_1_1},
                            {"nach A", berechne_b_6_4},
                            {"nach ci", berechne_b_6_1_2},
                            {"nach ca", berechne_b_6_1_3},
                            {"nach z", berechne_b_6_5}}});
}
NUMAREL_GRUPPE(formel_b_6);

// --- 2.ficksches Gesetz (Weg): x = D · √t ------------------------------------------------------------------
// The relation as the group has always stated it: D stands as the factor of √t, not as a diffusion
// coefficient in m²/s (for which the path would be √(2 · D · t), as the time group below implies).

void berechne_b_4_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_4_1"}, {diffusionskonstante, diffusionszeit}, diffusionsweg,
                           [](const Eingaben& e) -> Ergebnis {
                               const double d = e[1];
                               const double t = e[2];
                               return std::sqrt(t) * d;
                           });
}
void berechne_b_4_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_4_2"}, {diffusionsweg, diffusionszeit}, diffusionskonstante,
                           [](const Eingaben& e) -> Ergebnis {
                               const double x = e[1];
                               const double t = e[2];
                               return x / std::sqrt(t);
                           });
}
void berechne_b_4_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_4_3"}, {diffusionsweg, diffusionskonstante}, diffusionszeit,
                           [](const Eingaben& e) -> Ergebnis {
                               const double x = e[1];
                               const double d = e[2];
                               const double q = x / d;
                               return q * q;
                           });
}
void formel_b_4(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach x", berechne_b_4_1}, {"nach D", berechne_b_4_2}, {"nach t", berechne_b_4_3}}});
}
NUMAREL_GRUPPE(formel_b_4);

// --- 2.ficksches Gesetz (Zeit): tmax = x² / (2 · D) --------------------------------------------------------

namespace {
constexpr Groesse maximale_diffusionszeit{"tmax - maximale Diffusionszeit", SEKUNDE};

// (row 1 · row 1) / (row 2 · 2): tmax from x and D, or D from x and tmax.
Ergebnis quadrat_durch_doppelt(const Eingaben& e) {
    const double x = e[1];
    const double b = e[2];
    return x * x / (b * 2);
}
}  // namespace

void berechne_b_5_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_5_1"}, {diffusionsweg, diffusionskonstante}, maximale_diffusionszeit,
                           quadrat_durch_doppelt);
}
void berechne_b_5_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_5_2"}, {maximale_diffusionszeit, diffusionskonstante}, diffusionsweg,
                           [](const Eingaben& e) -> Ergebnis {
                               const double tmax = e[1];
                               const double d = e[2];
                               return std::sqrt(tmax * 2 * d);
                           });
}
void berechne_b_5_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_5_3"}, {diffusionsweg, maximale_diffusionszeit}, diffusionskonstante,
                           quadrat_durch_doppelt);
}
void formel_b_5(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach tmax", berechne_b_5_1}, {"nach x", berechne_b_5_2}, {"nach D", berechne_b_5_3}}});
}
NUMAREL_GRUPPE(formel_b_5);

// --- Saugkraft einer Zelle: S = O - W ----------------------------------------------------------------------

namespace {
constexpr Groesse saugkraft{"S - Saugkraft der Zelle", PASCAL};
constexpr Groesse osmotischer_druck{"O - osmotischer Druck", PASCAL};
constexpr Groesse turgordruck{"W - Turgordruck od. Wanddruck", PASCAL};
constexpr Dreiergesetz saugkraft_einer_zelle{osmotischer_druck, saugkraft, turgordruck, summenform, bewacht};
}  // namespace

void berechne_b_7_1(Formelbereich& f) {
    teil_1_aus(f, {1, "b_7_1"}, saugkraft_einer_zelle);
}
void berechne_b_7_2(Formelbereich& f) {
    ganzes_aus(f, {1, "b_7_2"}, saugkraft_einer_zelle);
}
void berechne_b_7_3(Formelbereich& f) {
    teil_2_aus(f, {1, "b_7_3"}, saugkraft_einer_zelle);
}
void formel_b_7(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach S", berechne_b_7_1}, {"nach O", berechne_b_7_2}, {"nach W", berechne_b_7_3}}});
}
NUMAREL_GRUPPE(formel_b_7);

// --- osmotischer Druck: O = c · R · T ----------------------------------------------------------------------
// R stands locked in row 2 and is written on every run, outside the label block; the formulas use the
// constant itself, never the box. The temperature is taken in kelvin as typed; c has no unit text.

namespace {
constexpr Groesse gaskonstante_osmose{"R - universelle Gaskonstante", " ( J/ K mol )"};
constexpr Groesse absolute_temperatur{"T - absolute Temperatur", KELVIN};

void rechne_osmose(Formelbereich& f, const char* schluessel, const Groesse& zeile_1, const Groesse& zeile_3,
                   const Groesse& ergebnis, Formel formel) {
    rechne_zeilen_im_block(f, {1, schluessel}, {zeile_1, gaskonstante_osmose, zeile_3}, ergebnis, formel,
                           {{2, GASKONSTANTE}});
}

// row 1 / (R · row 3): c from O and T, or T from O and c.
Ergebnis durch_r_mal(const Eingaben& e) {
    const double o = e[1];
    const double b = e[3];
    return o / (GASKONSTANTE * b);
}
}  // namespace

void berechne_b_8_1(Formelbereich& f) {
    rechne_osmose(f, "b_8_1", konzentration, absolute_temperatur, osmotischer_druck,
                  [](const Eingaben& e) -> Ergebnis {
                      const double c = e[1];
                      const double t = e[3];
                      return c * GASKONSTANTE * t;
                  });
}
void berechne_b_8_2(Formelbereich& f) {
    rechne_osmose(f, "b_8_2", osmotischer_druck, absolute_temperatur, konzentration, durch_r_mal);
}
void berechne_b_8_3(Formelbereich& f) {
    rechne_osmose(f, "b_8_3", osmotischer_druck, konzentration, absolute_temperatur, durch_r_mal);
}
void formel_b_8(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach O", berechne_b_8_1}, {"nach c", berechne_b_8_2}, {"nach T", berechne_b_8_3}}});
}
NUMAREL_GRUPPE(formel_b_8);

// --- Diffusionspotential (Nernst): ED = (R · T) / (z · F) · ln([Ion] I / [Ion] II) -------------------------
// Names only, no unit texts, written on every run (this group has no label block). R and F stand
// locked in their rows; the formulas use the constants themselves. The logarithm is taken of the
// quotient of the concentrations, so two negative concentrations give the potential of their
// absolute values, and concentrations of opposite sign give nan.

namespace {
constexpr Groesse diffusionspotential{"ED - Diffusionspotential"};
constexpr Groesse temperatur{"T - Temperatur"};
constexpr Groesse ionenwertigkeit{"z - Ionenwertigkeit"};
constexpr Groesse ion_1{"[Ion] I - Ionenkonzentration der Lösung I"};
constexpr Groesse ion_2{"[Ion] II - Ionenkonzentration der Lösung II"};
constexpr Groesse gaskonstante{"R - universelle Gaskonstante"};
constexpr Groesse faraday_konstante{"F - Faraday Konstante"};

// ((R · T) / (row 3 · F)) · ln(row 5 / row 6): ED from z, or z from ED; T in row 2.
Ergebnis nernst_faktor(const Eingaben& e) {
    const double t = e[2];
    const double teiler = e[3];
    const double i1 = e[5];
    const double i2 = e[6];
    return GASKONSTANTE * t / (teiler * FARADAY_KONSTANTE) * std::log(i1 / i2);
}

// (ED · z · F) / (R · T), the exponent of the concentration ratio; ED, z in rows 2, 3, T in row 6.
double nernst_exponent(const Eingaben& e) {
    const double ed = e[2];
    const double z = e[3];
    const double t = e[6];
    return ed * z * FARADAY_KONSTANTE / (GASKONSTANTE * t);
}
}  // namespace

void berechne_b_14_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "b_14_1"},
                  {gaskonstante, temperatur, ionenwertigkeit, faraday_konstante, ion_1, ion_2},
                  diffusionspotential, {{1, GASKONSTANTE}, {4, FARADAY_KONSTANTE}}, nernst_faktor);
}
void berechne_b_14_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "b_14_2"},
                  {diffusionspotential, ionenwertigkeit, faraday_konstante, gaskonstante, ion_1, ion_2},
                  temperatur, {{3, FARADAY_KONSTANTE}, {4, GASKONSTANTE}}, [](const Eingaben& e) -> Ergebnis {
                      const double ed = e[1];
                      const double z = e[2];
                      const double i1 = e[5];
                      const double i2 = e[6];
                      return ed * z * FARADAY_KONSTANTE / (std::log(i1 / i2) * GASKONSTANTE);
                  });
}
void berechne_b_14_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "b_14_3"},
                  {gaskonstante, temperatur, diffusionspotential, faraday_konstante, ion_1, ion_2},
                  ionenwertigkeit, {{1, GASKONSTANTE}, {4, FARADAY_KONSTANTE}}, nernst_faktor);
}
void berechne_b_14_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "b_14_4"},
                  {ion_2, diffusionspotential, ionenwertigkeit, faraday_konstante, gaskonstante, temperatur},
                  ion_1, {{4, FARADAY_KONSTANTE}, {5, GASKONSTANTE}}, [](const Eingaben& e) -> Ergebnis {
                      const double i2 = e[1];
                      return i2 * std::exp(nernst_exponent(e));
                  });
}
void berechne_b_14_5(Formelbereich& f) {
    rechne_zeilen(f, {2, "b_14_5"},
                  {ion_1, diffusionspotential, ionenwertigkeit, faraday_konstante, gaskonstante, temperatur},
                  ion_2, {{4, FARADAY_KONSTANTE}, {5, GASKONSTANTE}}, [](const Eingaben& e) -> Ergebnis {
                      const double i1 = e[1];
                      return i1 * std::exp(-nernst_exponent(e));
                  });
}
void formel_b_14(Formelbereich& f) {
    waehle(f, {.zeilen = 6,
               .optionen = {{"nach ED", berechne_b_14_1},
                            {"nach T", berechne_b_14_2},
                            {"nach z", berechne_b_14_3},
                            {"nach [Ion] I", berechne_b_14_4},
                            {"nach [Ion] II", berechne_b_14_5}}});
}
NUMAREL_GRUPPE(formel_b_14);
