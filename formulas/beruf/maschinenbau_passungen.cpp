// Maschinenbau, fits and process capability: the upper and lower limits of size of bores and shafts
// (G = N + deviation), the tolerances of bores and shafts (T = ES - EI) and the machine capability
// index (Cm = T / (6 · σ)).
//
// Every group relates three quantities on two rows and solves the relation for each of them. The
// values are used as typed: a deviation enters with its sign, and an impossible combination (a
// lower deviation above the upper one, a negative σ) gives a negative result, as it always has.
// No divisor is guarded: σ = 0 or Cm = 0 gives inf, 0 / 0 nan.
#include "formula_core/gruppe.h"

namespace {

constexpr int beruf = 3;  // the picture library of the Beruf groups

constexpr Groesse nennmass{"N - Nennmaß", MILLIMETER};

// The three picture keys of a group, one per option.
struct Schluessel {
    const char* nach_1;
    const char* nach_2;
    const char* nach_3;
};

// A limit of size: G = N + E, with E the deviation that belongs to the limit (ES for the maximum,
// EI for the minimum). Option 1 gives G from N and E, option 2 N from G and E, option 3 E from G
// and N.
struct Grenzmass {
    Groesse grenze;
    Groesse abmass;
    Schluessel bild;
};

void grenzmass_nach_grenze(Formelbereich& f, const Grenzmass& g) {
    rechne_zeilen(f, {beruf, g.bild.nach_1}, {nennmass, g.abmass}, g.grenze, summe);
}
void grenzmass_nach_nennmass(Formelbereich& f, const Grenzmass& g) {
    rechne_zeilen(f, {beruf, g.bild.nach_2}, {g.grenze, g.abmass}, nennmass, differenz);
}
void grenzmass_nach_abmass(Formelbereich& f, const Grenzmass& g) {
    rechne_zeilen(f, {beruf, g.bild.nach_3}, {g.grenze, nennmass}, g.abmass, differenz);
}

// A tolerance: T = ES - EI. Option 1 gives T from ES and EI, option 2 ES from T and EI, option 3 EI
// from ES and T. Bores and shafts differ only in their texts and pictures.
struct Toleranz {
    Groesse toleranz;
    Groesse oberes;
    Groesse unteres;
    Schluessel bild;
};

void toleranz_nach_toleranz(Formelbereich& f, const Toleranz& t) {
    rechne_zeilen(f, {beruf, t.bild.nach_1}, {t.oberes, t.unteres}, t.toleranz, differenz);
}
void toleranz_nach_oberem(Formelbereich& f, const Toleranz& t) {
    rechne_zeilen(f, {beruf, t.bild.nach_2}, {t.toleranz, t.unteres}, t.oberes, summe);
}
void toleranz_nach_unterem(Formelbereich& f, const Toleranz& t) {
    rechne_zeilen(f, {beruf, t.bild.nach_3}, {t.oberes, t.toleranz}, t.unteres, differenz);
}

// The shaft's deviations keep the capital letters ES and EI of the bore's, as the system has
// always named them; only the words say that they belong to the shaft.
constexpr Groesse oberes_abmass_bohrung{"ES - oberes Abmaß der Bohrung", MILLIMETER};
constexpr Groesse unteres_abmass_bohrung{"EI - unteres Abmaß der Bohrung", MILLIMETER};
constexpr Groesse oberes_abmass_welle{"ES - oberes Abmaß der Welle", MILLIMETER};
constexpr Groesse unteres_abmass_welle{"EI - unteres Abmaß der Welle", MILLIMETER};

constexpr Grenzmass bohrung_hoechstmass{
    {"GoB - Höchstmaß der Bohrung", MILLIMETER}, oberes_abmass_bohrung, {"e_100_1", "e_100_2", "e_100_3"}};
constexpr Grenzmass bohrung_mindestmass{
    {"GuB - Mindestmaß der Bohrung", MILLIMETER}, unteres_abmass_bohrung, {"e_101_1", "e_101_2", "e_101_3"}};
constexpr Grenzmass welle_hoechstmass{
    {"GoW - Höchstmaß der Welle", MILLIMETER}, oberes_abmass_welle, {"e_103_1", "e_103_2", "e_103_3"}};
constexpr Grenzmass welle_mindestmass{
    {"GuW - Mindestmaß der Welle", MILLIMETER}, unteres_abmass_welle, {"e_104_1", "e_104_2", "e_104_3"}};

constexpr Toleranz bohrung_toleranz{{"TB - Toleranz", MILLIMETER},
                                    oberes_abmass_bohrung,
                                    unteres_abmass_bohrung,
                                    {"e_102_1", "e_102_2", "e_102_3"}};
constexpr Toleranz welle_toleranz{{"TW - Toleranz", MILLIMETER},
                                  oberes_abmass_welle,
                                  unteres_abmass_welle,
                                  {"e_105_1", "e_105_2", "e_105_3"}};

}  // namespace

// --- Grenzmaße für Bohrungen, Höchstmaß: GoB = N + ES ----------------------------------------------------

void berechne_e_100_1(Formelbereich& f) {
    grenzmass_nach_grenze(f, bohrung_hoechstmass);
}
void berechne_e_100_2(Formelbereich& f) {
    grenzmass_nach_nennmass(f, bohrung_hoechstmass);
}
void berechne_e_100_3(Formelbereich& f) {
    grenzmass_nach_abmass(f, bohrung_hoechstmass);
}

void formel_e_100(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach GoB", berechne_e_100_1},
                            {"nach N", berechne_e_100_2},
                            {"nach ES", berechne_e_100_3}}});
}
NUMAREL_GRUPPE(formel_e_100);

// --- Grenzmaße für Bohrungen, Mindestmaß: GuB = N + EI ---------------------------------------------------

void berechne_e_101_1(Formelbereich& f) {
    grenzmass_nach_grenze(f, bohrung_mindestmass);
}
void berechne_e_101_2(Formelbereich& f) {
    grenzmass_nach_nennmass(f, bohrung_mindestmass);
}
void berechne_e_101_3(Formelbereich& f) {
    grenzmass_nach_abmass(f, bohrung_mindestmass);
}

void formel_e_101(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach GuB", berechne_e_101_1},
                            {"nach N", berechne_e_101_2},
                            {"nach EI", berechne_e_101_3}}});
}
NUMAREL_GRUPPE(formel_e_101);

// --- Toleranz für Bohrungen: TB = ES - EI ----------------------------------------------------------------

void berechne_e_102_1(Formelbereich& f) {
    toleranz_nach_toleranz(f, bohrung_toleranz);
}
void berechne_e_102_2(Formelbereich& f) {
    toleranz_nach_oberem(f, bohrung_toleranz);
}
void berechne_e_102_3(Formelbereich& f) {
    toleranz_nach_unterem(f, bohrung_toleranz);
}

void formel_e_102(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach TB", berechne_e_102_1},
                            {"nach ES", berechne_e_102_2},
                            {"nach EI", berechne_e_102_3}}});
}
NUMAREL_GRUPPE(formel_e_102);

// --- Grenzmaße für Wellen, Höchstmaß: GoW = N + ES -------------------------------------------------------

void berechne_e_103_1(Formelbereich& f) {
    grenzmass_nach_grenze(f, welle_hoechstmass);
}
void berechne_e_103_2(Formelbereich& f) {
    grenzmass_nach_nennmass(f, welle_hoechstmass);
}
void berechne_e_103_3(Formelbereich& f) {
    grenzmass_nach_abmass(f, welle_hoechstmass);
}

void formel_e_103(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach GoW", berechne_e_103_1},
                            {"nach N", berechne_e_103_2},
                            {"nach ES", berechne_e_103_3}}});
}
NUMAREL_GRUPPE(formel_e_103);

// --- Grenzmaße für Wellen, Mindestmaß: GuW = N + EI ------------------------------------------------------

void berechne_e_104_1(Formelbereich& f) {
    grenzmass_nach_grenze(f, welle_mindestmass);
}
void berechne_e_104_2(Formelbereich& f) {
    grenzmass_nach_nennmass(f, welle_mindestmass);
}
void berechne_e_104_3(Formelbereich& f) {
    grenzmass_nach_abmass(f, welle_mindestmass);
}

void formel_e_104(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach GuW", berechne_e_104_1},
                            {"nach N", berechne_e_104_2},
                            {"nach EI", berechne_e_104_3}}});
}
NUMAREL_GRUPPE(formel_e_104);

// --- Toleranz für Wellen: TW = ES - EI -------------------------------------------------------------------

void berechne_e_105_1(Formelbereich& f) {
    toleranz_nach_toleranz(f, welle_toleranz);
}
void berechne_e_105_2(Formelbereich& f) {
    toleranz_nach_oberem(f, welle_toleranz);
}
void berechne_e_105_3(Formelbereich& f) {
    toleranz_nach_unterem(f, welle_toleranz);
}

void formel_e_105(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach TW", berechne_e_105_1},
                            {"nach ES", berechne_e_105_2},
                            {"nach EI", berechne_e_105_3}}});
}
NUMAREL_GRUPPE(formel_e_105);

// --- Maschinenfähigkeit: Cm = T / (6 · σ) ----------------------------------------------------------------
//
// The σ overlay stays until the rows are reset, so all three labels of an option are written only
// on the first run after a reset. σ carries no unit of its own: the row has always read so, and
// it is taken in the unit of T.

namespace {

constexpr Groesse toleranz{"T - Toleranz", MILLIMETER};
constexpr Groesse standardabweichung{" - geschätzte Standartabweichung", "", "s"};
constexpr Groesse faehigkeitsindex{"Cm - Maschinenfähigkeitsindex"};

// Six standard deviations span the process; the index compares the tolerance with that spread.
constexpr double streubreite = 6.0;

// a / (b · 6): Cm from T and σ, and σ from T and Cm (the second row is multiplied first).
Ergebnis durch_sechsfaches(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return a / (b * streubreite);
}
// T = Cm · 6 · σ.
Ergebnis sechsfaches_produkt(const Eingaben& e) {
    const double cm = e[1];
    const double sigma = e[2];
    return cm * streubreite * sigma;
}

void faehigkeit(Formelbereich& f, const char* schluessel, const Groesse& zeile1, const Groesse& zeile2,
                const Groesse& ergebnis, Formel formel) {
    rechne_zeilen_im_block(f, {beruf, schluessel}, {zeile1, zeile2}, ergebnis, formel);
}

}  // namespace

void berechne_e_106_1(Formelbereich& f) {
    faehigkeit(f, "e_106_1", toleranz, standardabweichung, faehigkeitsindex, durch_sechsfaches);
}
void berechne_e_106_2(Formelbereich& f) {
    faehigkeit(f, "e_106_2", faehigkeitsindex, standardabweichung, toleranz, sechsfaches_produkt);
}
void berechne_e_106_3(Formelbereich& f) {
    faehigkeit(f, "e_106_3", toleranz, faehigkeitsindex, standardabweichung, durch_sechsfaches);
}

void formel_e_106(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Cm", berechne_e_106_1},
                            {"nach T", berechne_e_106_2},
                            griechisch("nach ", "s", berechne_e_106_3)}});
}
NUMAREL_GRUPPE(formel_e_106);
