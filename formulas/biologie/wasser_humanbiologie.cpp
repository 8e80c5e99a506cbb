// Biologie: the water balance of a sample (dry, ash and water weight, water deficit, balance
// quotient), three formulas of human biology (Pearl index, blood alcohol, body surface area) and the
// quality of water (plankton and suspended matter, oxygen by titration, oxygen saturation and
// deficit).
#include "formula_core/gruppe.h"

namespace {

// Every calculation of these groups is its picture, its labels and its formula: no constants, no
// hints, no sign row.
void rechne_beschriftet(Formelbereich& f, Bild bild, std::initializer_list<Label> labels, Formel formel) {
    rechne(f, {.bild = bild, .labels = labels, .formel = formel});
}

// The oxygen groups write their β labels on every run, not only after a row reset; the text handed
// on is a fresh copy each time, so the blanks in front of it do not pile up.
constexpr Label stets(int zeile, const Groesse& g) {
    return {zeile, g.name, g.einheit, g.symbol, false};
}

// faktor · row 1 / (row 2 · row 3), the product of the divisors first.
double je_produkt(const Eingaben& e, double faktor) {
    const double z = e[1];
    const double a = e[2];
    const double b = e[3];
    return faktor * z / (a * b);
}

// (row 1 · row 2) · row 3 / teiler.
double dreierprodukt_durch(const Eingaben& e, double teiler) {
    const double a = e[1];
    const double b = e[2];
    const double c = e[3];
    return a * b * c / teiler;
}

constexpr Groesse trockengewicht{"TG - Trockengewicht", KILOGRAMM};
constexpr Groesse frischgewicht{"FG - Frischgewicht", KILOGRAMM};
constexpr Groesse wassergehalt{"WG - Wassergehalt", KILOGRAMM};
constexpr Groesse koerpermasse{"mK - Körpermasse", KILOGRAMM};
constexpr Groesse probenvolumen{"V - Volumen der Wasserprobe", MILLILITER};
// "(O²)" is how the system's texts write O₂; β is drawn over the blanks in front.
constexpr Groesse sauerstoffgehalt_frisch{" (O²) - gemessener Sauerstoffgehalt der Frischprobe", "", "b"};
constexpr Groesse saettigungswert{" (O²)S - theoretischer Sauerstoffsättigungswert", "", "b"};

}  // namespace

// --- Trockengewicht: TG = FG - WG ----------------------------------------------------------------------
// Its labels, like those of the groups up to the body surface (the balance quotient aside), stand in
// the block that runs only while symbole_neu is set; nothing in these groups clears the flag, so in
// practice they are written on every run.

namespace {
constexpr Dreiergesetz trockengewicht_gesetz{frischgewicht, trockengewicht, wassergehalt, summenform,
                                             bewacht};
constexpr Dreiergesetz wassergehalt_gesetz{frischgewicht, wassergehalt, trockengewicht, summenform, bewacht};
}  // namespace

void berechne_b_9_1(Formelbereich& f) {
    teil_2_aus(f, {1, "b_9_1"}, wassergehalt_gesetz);
}
void berechne_b_9_2(Formelbereich& f) {
    ganzes_aus(f, {1, "b_9_2"}, trockengewicht_gesetz);
}
void berechne_b_9_3(Formelbereich& f) {
    teil_1_aus(f, {1, "b_9_3"}, wassergehalt_gesetz);
}
void formel_b_9(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach TG", berechne_b_9_1}, {"nach FG", berechne_b_9_2}, {"nach WG", berechne_b_9_3}}});
}
NUMAREL_GRUPPE(formel_b_9);

// --- Aschegewicht: AG = TG - mv ----------------------------------------------------------------------------

namespace {
constexpr Groesse aschegewicht{"AG - Aschegewicht", KILOGRAMM};
constexpr Groesse gluehverlust{"mv - Verlustmasse beim Glühen", KILOGRAMM};
constexpr Dreiergesetz aschegewicht_gesetz{trockengewicht, aschegewicht, gluehverlust, summenform, bewacht};
}  // namespace

void berechne_b_10_1(Formelbereich& f) {
    teil_1_aus(f, {1, "b_10_1"}, aschegewicht_gesetz);
}
void berechne_b_10_2(Formelbereich& f) {
    ganzes_aus(f, {1, "b_10_2"}, aschegewicht_gesetz);
}
void berechne_b_10_3(Formelbereich& f) {
    teil_2_aus(f, {1, "b_10_3"}, aschegewicht_gesetz);
}
void formel_b_10(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach AG", berechne_b_10_1}, {"nach TG", berechne_b_10_2}, {"nach mv", berechne_b_10_3}}});
}
NUMAREL_GRUPPE(formel_b_10);

// --- Wasserdefizit: Wd = (Wmax - Wa) / Wmax · 100 ----------------------------------------------------------
// The percent sign stands in the name of Wd; no label of the group has a unit text.

namespace {
constexpr Groesse wasserdefizit{"Wd - Wasserdefizit od. Wasserverlust in %"};
constexpr Groesse wasser_maximal{"Wmax - maximaler Wassergehalt"};
constexpr Groesse wasser_aktuell{"Wa - aktueller Wassergehalt"};
}  // namespace

void berechne_b_11_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_11_1"}, {wasser_maximal, wasser_aktuell}, wasserdefizit,
                           [](const Eingaben& e) -> Ergebnis {
                               const double wmax = e[1];
                               const double wa = e[2];
                               return (wmax - wa) / wmax * 100;
                           });
}
void berechne_b_11_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_11_1_1"}, {wasser_maximal, wasserdefizit}, wasser_aktuell,
                           [](const Eingaben& e) -> Ergebnis {
                               const double wmax = e[1];
                               const double wd = e[2];
                               return (1 - wd / 100) * wmax;
                           });
}
void berechne_b_11_1_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_11_1_2"}, {wasser_aktuell, wasserdefizit}, wasser_maximal,
                           [](const Eingaben& e) -> Ergebnis {
                               const double wa = e[1];
                               const double wd = e[2];
                               return wa * 100 / (100 - wd);
                           });
}
void formel_b_11(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Wd", berechne_b_11_1},
                            {"nach Wa", berechne_b_11_1_1},
                            {"nach Wmax", berechne_b_11_1_2}}});
}
NUMAREL_GRUPPE(formel_b_11);

// --- Pearl-Index: PI = 100 · N / (NA · t) ------------------------------------------------------------------
// The index counts unwanted pregnancies per 100 woman-years. The group was first written without the
// 100 and showed every index a hundred times too small (and N, NA, t off by the same factor); all
// four options and their pictures carry it.

namespace {
constexpr Groesse pearl_index{"PI - Pearl-Index od. Versagerquote"};
constexpr Groesse schwangerschaften{"N - Zahl der ungewollten Schwangerschaften"};
constexpr Groesse anwenderinnen{"NA - Zahl der Anwenderinnen"};
constexpr Groesse beobachtungszeit{"t - Beobachtungszeitraum (Jahre)"};

constexpr double FRAUENJAHRE = 100;  // the index is given per 100 woman-years

Ergebnis pearl_quotient(const Eingaben& e) {
    return je_produkt(e, FRAUENJAHRE);
}
}  // namespace

void berechne_b_12_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_12_1"}, {schwangerschaften, anwenderinnen, beobachtungszeit},
                           pearl_index, pearl_quotient);
}
void berechne_b_12_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_12_1_1"}, {pearl_index, anwenderinnen, beobachtungszeit},
                           schwangerschaften,
                           [](const Eingaben& e) -> Ergebnis { return dreierprodukt_durch(e, FRAUENJAHRE); });
}
void berechne_b_12_1_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_12_1_2"}, {schwangerschaften, pearl_index, beobachtungszeit},
                           anwenderinnen, pearl_quotient);
}
void berechne_b_12_1_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_12_1_3"}, {schwangerschaften, pearl_index, anwenderinnen},
                           beobachtungszeit, pearl_quotient);
}
void formel_b_12(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach PI", berechne_b_12_1},
                            {"nach N", berechne_b_12_1_1},
                            {"nach NA", berechne_b_12_1_2},
                            {"nach t", berechne_b_12_1_3}}});
}
NUMAREL_GRUPPE(formel_b_12);

// --- Blutalkoholgehalt: BAG = mA / (mK · r) ----------------------------------------------------------------
// The user types the reduction factor; its label names the usual values and has no unit.

namespace {
constexpr Groesse blutalkohol{"BAG - Blutalkoholgehalt", " ( ‰ )"};
constexpr Groesse alkoholmenge{"mA - aufgenommene Alkoholmenge", GRAMM};
constexpr Groesse reduktionsfaktor{"r - Reduktionsfaktor (Mann 0,7)(Frau 0,6)"};

Ergebnis alkohol_quotient(const Eingaben& e) {
    return je_produkt(e, 1);
}
}  // namespace

void berechne_b_13_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_13_1"}, {alkoholmenge, koerpermasse, reduktionsfaktor}, blutalkohol,
                           alkohol_quotient);
}
void berechne_b_13_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_13_2"}, {blutalkohol, koerpermasse, reduktionsfaktor}, alkoholmenge,
                           [](const Eingaben& e) -> Ergebnis { return dreierprodukt_durch(e, 1); });
}
void berechne_b_13_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "b_13_3"}, {alkoholmenge, blutalkohol, reduktionsfaktor}, koerpermasse,
                           alkohol_quotient);
}
void berechne_b_13_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_13_1_1"}, {alkoholmenge, koerpermasse, blutalkohol}, reduktionsfaktor,
                           alkohol_quotient);
}
void formel_b_13(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach BAG", berechne_b_13_1},
                            {"nach mA", berechne_b_13_2},
                            {"nach mK", berechne_b_13_3},
                            {"nach r", berechne_b_13_1_1}}});
}
NUMAREL_GRUPPE(formel_b_13);

// --- Bilanzquotient Wasser: BQ = m.ab / m.auf --------------------------------------------------------------
// Labels on every run, without units. "Bilanzquozient" is the system's own spelling of the label.

namespace {
constexpr Groesse bilanzquotient{"BQ - Bilanzquozient des Wassers"};
constexpr Groesse wasser_abgegeben{"m.ab - Masse der abgegebenen Wassermenge pro Zeiteinheit"};
constexpr Groesse wasser_aufgenommen{"m.auf - Masse der aufgenommenen Wassermenge pro Zeiteinheit"};
}  // namespace

void berechne_b_15_1(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_15_1"},
        {auf(1, wasser_abgegeben), auf(2, wasser_aufgenommen), auf(ergebniszeile, bilanzquotient)}, quotient);
}
void berechne_b_15_2(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_15_2"},
        {auf(1, bilanzquotient), auf(2, wasser_aufgenommen), auf(ergebniszeile, wasser_abgegeben)}, produkt);
}
void berechne_b_15_3(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_15_3"},
        {auf(1, wasser_abgegeben), auf(2, bilanzquotient), auf(ergebniszeile, wasser_aufgenommen)}, quotient);
}
void formel_b_15(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach BQ", berechne_b_15_1},
                            {"nach m.ab", berechne_b_15_2},
                            {"nach m.auf", berechne_b_15_3}}});
}
NUMAREL_GRUPPE(formel_b_15);

// --- Wassergehalt: WG = FG - TG ----------------------------------------------------------------------------
// The relation of the Trockengewicht group, with its own option order, rows and pictures.

void berechne_b_16_1(Formelbereich& f) {
    teil_1_aus(f, {2, "b_16_1"}, wassergehalt_gesetz);
}
void berechne_b_16_2(Formelbereich& f) {
    ganzes_aus(f, {2, "b_16_2"}, wassergehalt_gesetz);
}
void berechne_b_16_3(Formelbereich& f) {
    teil_2_aus(f, {2, "b_16_3"}, wassergehalt_gesetz);
}
void formel_b_16(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach WG", berechne_b_16_1}, {"nach FG", berechne_b_16_2}, {"nach TG", berechne_b_16_3}}});
}
NUMAREL_GRUPPE(formel_b_16);

// --- menschliche Körperfläche (Du Bois): O = 0,007184 · mK^0,425 · Kgr^0,725 -------------------------------
// O in m², mK in kg, Kgr in cm. Options 2 and 3 raise the quotient to the reciprocal exponent, so a
// negative area gives nan and a zero divisor inf.

namespace {
constexpr Groesse koerperflaeche{"O - menschliche Körperfläche", QUADRATMETER};
constexpr Groesse koerpergroesse{"Kgr - Körpergröße", ZENTIMETER};

constexpr double DU_BOIS = 0.007184;
constexpr double MASSE_HOCH = 0.425;
constexpr double GROESSE_HOCH = 0.725;

// pow(O / (pow(bekannt, hoch_bekannt) · 0,007184), kehrwert), O in row 1, the known one in row 2.
// The reciprocal exponents are the doubles nearest to 1 / 0,425 and 1 / 0,725 (2,3529411764705883
// and 1,3793103448275863), the values the inverse was always raised to.
double du_bois_aufgeloest(const Eingaben& e, double hoch_bekannt, double kehrwert) {
    const double o = e[1];
    const double bekannt = e[2];
    const double d = std::pow(bekannt, hoch_bekannt) * DU_BOIS;
    return std::pow(o / d, kehrwert);
}
}  // namespace

void berechne_b_17_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "b_17_1"}, {koerpermasse, koerpergroesse}, koerperflaeche,
                           [](const Eingaben& e) -> Ergebnis {
                               const double mk = e[1];
                               const double kgr = e[2];
                               return std::pow(mk, MASSE_HOCH) * DU_BOIS * std::pow(kgr, GROESSE_HOCH);
                           });
}
void berechne_b_17_2(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {2, "b_17_2"}, {koerperflaeche, koerpergroesse}, koerpermasse,
        [](const Eingaben& e) -> Ergebnis { return du_bois_aufgeloest(e, GROESSE_HOCH, 1.0 / MASSE_HOCH); });
}
void berechne_b_17_3(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {2, "b_17_3"}, {koerperflaeche, koerpermasse}, koerpergroesse,
        [](const Eingaben& e) -> Ergebnis { return du_bois_aufgeloest(e, MASSE_HOCH, 1.0 / GROESSE_HOCH); });
}
void formel_b_17(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach O", berechne_b_17_1}, {"nach mK", berechne_b_17_2}, {"nach Kgr", berechne_b_17_3}}});
}
NUMAREL_GRUPPE(formel_b_17);

// --- Planktongehalt und Schwebstoffgehalt: GPS = (m2 - m1) · 1000 / V --------------------------------------
// Labels on every run; GPS has no unit text, as a row as well as the result.

namespace {
constexpr Groesse plankton{"GPS - Plankton-Schwebstoffgehalt"};
constexpr Groesse filter_leer{"m1 - Masse des getrockneten Filterpapiers", GRAMM};
constexpr Groesse filter_voll{"m2 - Masse des getrockneten Filterpapiers mit Plankton und Schwebstoffen",
                              GRAMM};

// (m2 - m1) · 1000 / row 3: GPS from V, or V from GPS.
Ergebnis filtrat_je(const Eingaben& e) {
    const double m2 = e[1];
    const double m1 = e[2];
    const double teiler = e[3];
    return (m2 - m1) * 1000 / teiler;
}
// GPS · V / 1000, the mass the filter took up; GPS in row 2, V in row 3.
double filtratmasse(const Eingaben& e) {
    const double gps = e[2];
    const double v = e[3];
    return gps * v / 1000;
}
}  // namespace

void berechne_b_18_1(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_18_1"},
        {auf(1, filter_voll), auf(2, filter_leer), auf(3, probenvolumen), auf(ergebniszeile, plankton)},
        filtrat_je);
}
void berechne_b_18_2(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_18_2"},
        {auf(1, filter_voll), auf(2, filter_leer), auf(3, plankton), auf(ergebniszeile, probenvolumen)},
        filtrat_je);
}
void berechne_b_18_3(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_18_3"},
        {auf(1, filter_voll), auf(2, plankton), auf(3, probenvolumen), auf(ergebniszeile, filter_leer)},
        [](const Eingaben& e) -> Ergebnis {
            const double m2 = e[1];
            return m2 - filtratmasse(e);
        });
}
void berechne_b_18_4(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_18_4"},
        {auf(1, filter_leer), auf(2, plankton), auf(3, probenvolumen), auf(ergebniszeile, filter_voll)},
        [](const Eingaben& e) -> Ergebnis {
            const double m1 = e[1];
            return filtratmasse(e) + m1;
        });
}
void formel_b_18(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach GPS", berechne_b_18_1},
                            {"nach V", berechne_b_18_2},
                            {"nach m1", berechne_b_18_3},
                            {"nach m2", berechne_b_18_4}}});
}
NUMAREL_GRUPPE(formel_b_18);

// --- Quantitative Sauerstoffbestimmung: β(O²) = a · 0,08 · 1000 / (V - b) ----------------------------------
// A titration: 1 ml of the thiosulfate solution stands for 0,08 mg of oxygen. The captions show no β,
// the labels draw it in front of "(O²)".

namespace {
constexpr Groesse sauerstoffgehalt{" (O²) - quantitativer Sauerstoffgehalt", "", "b"};
constexpr Groesse thiosulfat{"a - Verbrauch an Natriumthiosulfatlösung", MILLILITER};
constexpr Groesse reagenzien{"b - zugesetzte Reagenzienmengen", MILLILITER};

// a · 0,08 · 1000 / β(O²), the sample volume less the reagents; a in row 2, β(O²) in row 3.
double titriertes_volumen(const Eingaben& e) {
    const double a = e[2];
    const double beta = e[3];
    return a * 0.08 * 1000 / beta;
}
}  // namespace

void berechne_b_19_1(Formelbereich& f) {
    rechne_beschriftet(f, {2, "b_19_1"},
                       {auf(1, thiosulfat), auf(2, probenvolumen), auf(3, reagenzien),
                        stets(ergebniszeile, sauerstoffgehalt)},
                       [](const Eingaben& e) -> Ergebnis {
                           const double a = e[1];
                           const double v = e[2];
                           const double b = e[3];
                           return a * 0.08 * 1000 / (v - b);
                       });
}
void berechne_b_19_2(Formelbereich& f) {
    rechne_beschriftet(f, {2, "b_19_2"},
                       {stets(1, sauerstoffgehalt), auf(2, probenvolumen), auf(3, reagenzien),
                        auf(ergebniszeile, thiosulfat)},
                       [](const Eingaben& e) -> Ergebnis {
                           const double beta = e[1];
                           const double v = e[2];
                           const double b = e[3];
                           return (v - b) * beta / 80;
                       });
}
void berechne_b_19_3(Formelbereich& f) {
    rechne_beschriftet(f, {2, "b_19_3"},
                       {auf(1, reagenzien), auf(2, thiosulfat), stets(3, sauerstoffgehalt),
                        auf(ergebniszeile, probenvolumen)},
                       [](const Eingaben& e) -> Ergebnis {
                           const double b = e[1];
                           return titriertes_volumen(e) + b;
                       });
}
void berechne_b_19_4(Formelbereich& f) {
    rechne_beschriftet(f, {2, "b_19_4"},
                       {auf(1, probenvolumen), auf(2, thiosulfat), stets(3, sauerstoffgehalt),
                        auf(ergebniszeile, reagenzien)},
                       [](const Eingaben& e) -> Ergebnis {
                           const double v = e[1];
                           return v - titriertes_volumen(e);
                       });
}
void formel_b_19(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach (O²)", berechne_b_19_1},
                            {"nach a", berechne_b_19_2},
                            {"nach V", berechne_b_19_3},
                            {"nach b", berechne_b_19_4}}});
}
NUMAREL_GRUPPE(formel_b_19);

// --- Sauerstoffsättigung: S = β(O²) · 100 / β(O²)S ---------------------------------------------------------

namespace {
constexpr Groesse saettigung{"S - Sauerstoffsättigung", PROZENT};

}  // namespace

void berechne_b_20_1(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_20_1"},
        {stets(1, sauerstoffgehalt_frisch), stets(2, saettigungswert), auf(ergebniszeile, saettigung)},
        aus_zeilen<hundertfach_durch>);
}
void berechne_b_20_2(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_20_2"},
        {auf(1, saettigung), stets(2, saettigungswert), stets(ergebniszeile, sauerstoffgehalt_frisch)},
        [](const Eingaben& e) -> Ergebnis {
            const double s = e[1];
            const double beta_s = e[2];
            return s * beta_s / 100;
        });
}
void berechne_b_20_3(Formelbereich& f) {
    rechne_beschriftet(
        f, {2, "b_20_3"},
        {auf(2, saettigung), stets(ergebniszeile, saettigungswert), stets(1, sauerstoffgehalt_frisch)},
        aus_zeilen<hundertfach_durch>);
}
void formel_b_20(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach S", berechne_b_20_1},
                            {"nach (O²)", berechne_b_20_2},
                            {"nach (O²)S", berechne_b_20_3}}});
}
NUMAREL_GRUPPE(formel_b_20);

// --- Sauerstoffdefizit: β(O²)Def = β(O²) - β(O²)S ----------------------------------------------------------
// The deficit is the measured content less the saturation value, as the group has always shown it: a sample
// below saturation has a negative deficit. Every label draws β; none has a unit.

namespace {
constexpr Groesse sauerstoffdefizit{" (O²)Def - Sauerstoffdefizit", "", "b"};
}  // namespace

void berechne_b_21_1(Formelbereich& f) {
    rechne_beschriftet(f, {2, "b_21_1"},
                       {stets(1, sauerstoffgehalt_frisch), stets(2, saettigungswert),
                        stets(ergebniszeile, sauerstoffdefizit)},
                       differenz);
}
void berechne_b_21_2(Formelbereich& f) {
    rechne_beschriftet(f, {2, "b_21_2"},
                       {stets(ergebniszeile, sauerstoffgehalt_frisch), stets(2, saettigungswert),
                        stets(1, sauerstoffdefizit)},
                       summe);
}
void berechne_b_21_3(Formelbereich& f) {
    rechne_beschriftet(f, {2, "b_21_3"},
                       {stets(1, sauerstoffgehalt_frisch), stets(ergebniszeile, saettigungswert),
                        stets(2, sauerstoffdefizit)},
                       differenz);
}
void formel_b_21(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach (O²)Def", berechne_b_21_1},
                            {"nach (O²)", berechne_b_21_2},
                            {"nach (O²)S", berechne_b_21_3}}});
}
NUMAREL_GRUPPE(formel_b_21);
