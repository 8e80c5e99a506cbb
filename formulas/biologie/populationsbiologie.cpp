// Biologie: population growth (birth, death and growth rates), bacterial growth, fitness and
// selection, heritability and the cephalisation factor.
//
// The labels are
// plain texts without a unit (only the masses of the cephalisation factor carry KILOGRAMM).
#include "formula_core/gruppe.h"

namespace {

// Every calculation of these groups takes its picture from library 2; its labels name the rows from
// row 1 on and the result row.
void rechne_population(Formelbereich& f, const char* schluessel, std::initializer_list<Label> labels,
                       Formel formel, void (*vor_dem_lesen)(Formelbereich&) = nullptr) {
    // Passes the picture key, the labels, the formula and the optional hook on unchanged. Callers
    // that leave out the last argument hand over a null hook; only the Erblichkeit options supply
    // one. The label list points to a temporary array of the calling expression, so it is valid
    // only until this call returns.
    rechne(f, {.bild = {2, schluessel}, .labels = labels, .vor_dem_lesen = vor_dem_lesen, .formel = formel});
}

Ergebnis eins_minus(const Eingaben& e) {
    const double x = e[1];
    return 1.0 - x;
}

// The population size N. The texts the group was first written with called it the total number of
// births or of deaths, which is not what the rate divides by: both groups name the population.
constexpr const char* GESAMTZAHL = "N - Gesamtzahl der Individuen";

}  // namespace

// --- Geburtenrate: GR = NG / N ---------------------------------------------------------------------------

namespace {
// The Zuwachsrate group shows this text too. The unnamed namespace blocks of one source file are
// the same namespace, so a label defined in an earlier block can be used in every later group.
constexpr const char* GEBURTENRATE = "GR - Geburtenrate pro Jahr";
constexpr const char* GEBURTEN = "NG - Anzahl der Geburten pro Jahr";
}  // namespace

void berechne_b_22_1(Formelbereich& f) {
    // The row order carries the formula: the dividend stands in row 1 and the divisor in row 2.
    // With 80 births and 1000 individuals the rate is 80 / 1000 = 0.08. Swapping the two labels
    // without changing the formula would invert the result.
    rechne_population(f, "b_22_1", {{1, GEBURTEN}, {2, GESAMTZAHL}, {ergebniszeile, GEBURTENRATE}}, quotient);
}
void berechne_b_22_2(Formelbereich& f) {
    // NG = GR · N, for example 0.08 · 1000 = 80.
    rechne_population(f, "b_22_2", {{1, GEBURTENRATE}, {2, GESAMTZAHL}, {ergebniszeile, GEBURTEN}}, produkt);
}
void berechne_b_22_3(Formelbereich& f) {
    rechne_population(f, "b_22_3", {{1, GEBURTEN}, {2, GEBURTENRATE}, {ergebniszeile, GESAMTZAHL}}, quotient);
}
void formel_b_22(Formelbereich& f) {
    // All three options use the same two input rows but give them different meanings, so each
    // option brings its own labels. The row count has to cover the highest input row that any
    // option labels or reads.
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach GR", berechne_b_22_1}, {"nach NG", berechne_b_22_2}, {"nach N", berechne_b_22_3}}});
}
NUMAREL_GRUPPE(formel_b_22);

// --- Sterberate: SR = -NT / N ----------------------------------------------------------------------------

namespace {
// The rate is negative for a positive number of deaths. The Zuwachsrate group relies on this sign,
// because it adds the rate instead of subtracting it.
constexpr const char* STERBERATE = "SR - Sterberate pro Jahr";
constexpr const char* TODESFAELLE = "NT - Anzahl der Todesfälle pro Jahr";
}  // namespace

void berechne_b_23_1(Formelbereich& f) {
    // 50 deaths among 1000 individuals give -50 / 1000 = -0.05. A plain quotient here would turn
    // deaths into growth once the value is carried over to r = GR + SR.
    rechne_population(f, "b_23_1", {{1, TODESFAELLE}, {2, GESAMTZAHL}, {ergebniszeile, STERBERATE}},
                      aus_zeilen<negativer_quotient>);
}
void berechne_b_23_2(Formelbereich& f) {
    // The minus sign is needed again to get a positive count back from a negative rate: -(-0.05 ·
    // 1000) = 50.
    rechne_population(f, "b_23_2", {{1, STERBERATE}, {2, GESAMTZAHL}, {ergebniszeile, TODESFAELLE}},
                      aus_zeilen<negatives_produkt>);
}
void berechne_b_23_3(Formelbereich& f) {
    // The negated quotient cancels the sign of the rate: -(50 / -0.05) = 1000. A rate typed
    // without its minus sign therefore gives a negative population.
    rechne_population(f, "b_23_3", {{1, TODESFAELLE}, {2, STERBERATE}, {ergebniszeile, GESAMTZAHL}},
                      aus_zeilen<negativer_quotient>);
}
void formel_b_23(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach SR", berechne_b_23_1}, {"nach NT", berechne_b_23_2}, {"nach N", berechne_b_23_3}}});
}
NUMAREL_GRUPPE(formel_b_23);

// --- Zuwachsrate: r = GR + SR (SR enters with its sign) ---------------------------------------------------

namespace {
constexpr const char* ZUWACHSRATE = "r - Zuwachsrate";
}  // namespace

void berechne_b_24_1(Formelbereich& f) {
    // With GR = 0.08 and SR = -0.05 the growth rate is 0.08 + (-0.05) = 0.03.
    rechne_population(f, "b_24_1", {{1, GEBURTENRATE}, {2, STERBERATE}, {ergebniszeile, ZUWACHSRATE}}, summe);
}
void berechne_b_24_2(Formelbereich& f) {
    // GR = r - SR, so r has to stay in row 1. Subtracting the negative death rate raises the
    // result: 0.03 - (-0.05) = 0.08.
    rechne_population(f, "b_24_2", {{1, ZUWACHSRATE}, {2, STERBERATE}, {ergebniszeile, GEBURTENRATE}},
                      differenz);
}
void berechne_b_24_3(Formelbereich& f) {
    // SR = r - GR gives the death rate with its sign, 0.03 - 0.08 = -0.05, in the form the
    // Sterberate group uses.
    rechne_population(f, "b_24_3", {{1, ZUWACHSRATE}, {2, GEBURTENRATE}, {ergebniszeile, STERBERATE}},
                      differenz);
}
void formel_b_24(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach r", berechne_b_24_1}, {"nach GR", berechne_b_24_2}, {"nach SR", berechne_b_24_3}}});
}
NUMAREL_GRUPPE(formel_b_24);

// --- Bakterienvermehrung: N = No · 2^n --------------------------------------------------------------------

namespace {
constexpr const char* INDIVIDUEN = "N - Anzahl der Individuen nach n Teilungen";
// Shared with the Wachstumsrate group, so a change to this text shows in both.
constexpr const char* AUSGANGSZAHL = "No - Ausgangszahl der Bakterien";
constexpr const char* TEILUNGEN = "n - Teilungen";
}  // namespace

void berechne_b_25_1(Formelbereich& f) {
    rechne_population(f, "b_25_1", {{1, AUSGANGSZAHL}, {2, TEILUNGEN}, {ergebniszeile, INDIVIDUEN}},
                      [](const Eingaben& e) -> Ergebnis {
                          const double no = e[1];
                          const double n = e[2];
                          // Each division doubles the count: 100 bacteria after 3 divisions give
                          // 2^3 · 100 = 800. The exponent is a double and is not rounded, so a
                          // fractional n gives a value between two doublings.
                          return std::pow(2.0, n) * no;
                      });
}
void berechne_b_25_2(Formelbereich& f) {
    rechne_population(f, "b_25_2", {{1, INDIVIDUEN}, {2, TEILUNGEN}, {ergebniszeile, AUSGANGSZAHL}},
                      [](const Eingaben& e) -> Ergebnis {
                          const double n_end = e[1];
                          const double n = e[2];
                          // Undoes the doublings by dividing by 2^n: 800 / 2^3 = 100.
                          return n_end / std::pow(2.0, n);
                      });
}
void berechne_b_25_3(Formelbereich& f) {
    // The logarithm of the quotient, so two negative counts with a positive quotient still give n.
    rechne_population(f, "b_25_3", {{1, INDIVIDUEN}, {2, AUSGANGSZAHL}, {ergebniszeile, TEILUNGEN}},
                      [](const Eingaben& e) -> Ergebnis {
                          const double n_end = e[1];
                          const double no = e[2];
                          // Dividing by log(2) turns the natural logarithm into one to base 2:
                          // log(800 / 100) / log(2) = 3. Equal counts give 0, a final count below
                          // the initial one gives a negative n, and counts of opposite sign give
                          // nan.
                          return std::log(n_end / no) / std::log(2.0);
                      });
}
void formel_b_25(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach N", berechne_b_25_1}, {"nach No", berechne_b_25_2}, {"nach n", berechne_b_25_3}}});
}
NUMAREL_GRUPPE(formel_b_25);

// --- Wachstumsrate: N1 = No · 2^(R · (t1 - to)) -----------------------------------------------------------

namespace {
constexpr const char* ENDZAHL = "N1 - Anzahl der Bakterien zur Endzeit";
constexpr const char* WACHSTUMSRATE = "R - Wachstumsrate";
constexpr const char* ANFANGSZEIT = "to - Anfangszeit";
constexpr const char* ENDZEIT = "t1 - Endzeit";

// The doublings between the two counts, as the difference of their base-2 logarithms.
double verdopplungen(double n1, double no) {
    const double a = std::log2(n1);
    const double b = std::log2(no);
    return a - b;
}
}  // namespace

void berechne_b_26_1(Formelbereich& f) {
    rechne_population(
        f, "b_26_1",
        {{1, ENDZAHL}, {2, AUSGANGSZAHL}, {3, ENDZEIT}, {4, ANFANGSZEIT}, {ergebniszeile, WACHSTUMSRATE}},
        [](const Eingaben& e) -> Ergebnis {
            const double n1 = e[1];
            const double no = e[2];
            const double t1 = e[3];
            const double to = e[4];
            // Doublings per unit of time: 3 doublings between to = 0 and t1 = 6 give R = 0.5. The
            // time unit of R is whatever unit both times were entered in. Equal times make the
            // divisor zero, so the result is inf, or nan when the counts are equal as well.
            return verdopplungen(n1, no) / (t1 - to);
        });
}
void berechne_b_26_2(Formelbereich& f) {
    rechne_population(
        f, "b_26_2",
        {{1, ENDZAHL}, {2, WACHSTUMSRATE}, {3, ENDZEIT}, {4, ANFANGSZEIT}, {ergebniszeile, AUSGANGSZAHL}},
        [](const Eingaben& e) -> Ergebnis {
            const double n1 = e[1];
            const double r = e[2];
            const double t1 = e[3];
            const double to = e[4];
            // Goes back in time on the logarithmic scale and then returns to a count: log2(800) -
            // (6 - 0) · 0.5 is about 6.64, and 2^6.64 is about 100. Because of the logarithm a
            // negative N1 gives nan.
            return std::pow(2.0, std::log2(n1) - (t1 - to) * r);
        });
}
void berechne_b_26_3(Formelbereich& f) {
    rechne_population(
        f, "b_26_3",
        {{1, AUSGANGSZAHL}, {2, WACHSTUMSRATE}, {3, ENDZEIT}, {4, ANFANGSZEIT}, {ergebniszeile, ENDZAHL}},
        [](const Eingaben& e) -> Ergebnis {
            const double no = e[1];
            const double r = e[2];
            const double t1 = e[3];
            const double to = e[4];
            // The same step forwards, with the doublings added: log2(100) + 6 · 0.5 is about 9.64,
            // and 2 to that power is about 800. A negative No gives nan, although N1 = No · 2^(R ·
            // (t1 - to)) could be evaluated directly.
            return std::pow(2.0, std::log2(no) + (t1 - to) * r);
        });
}
void berechne_b_26_4(Formelbereich& f) {
    rechne_population(
        f, "b_26_4",
        {{1, ENDZEIT}, {2, ENDZAHL}, {3, AUSGANGSZAHL}, {4, WACHSTUMSRATE}, {ergebniszeile, ANFANGSZEIT}},
        [](const Eingaben& e) -> Ergebnis {
            const double t1 = e[1];
            const double n1 = e[2];
            const double no = e[3];
            const double r = e[4];
            // The doublings divided by R are the elapsed time, which is taken off the end time: 6
            // - 3 / 0.5 = 0. With R = 0 the divisor is zero and no finite time results.
            return t1 - verdopplungen(n1, no) / r;
        });
}
void berechne_b_26_5(Formelbereich& f) {
    rechne_population(
        f, "b_26_5",
        {{1, ANFANGSZEIT}, {2, ENDZAHL}, {3, AUSGANGSZAHL}, {4, WACHSTUMSRATE}, {ergebniszeile, ENDZEIT}},
        [](const Eingaben& e) -> Ergebnis {
            const double to = e[1];
            const double n1 = e[2];
            const double no = e[3];
            const double r = e[4];
            // Mirrors the previous option, adding the elapsed time to the start: 0 + 3 / 0.5 = 6.
            return to + verdopplungen(n1, no) / r;
        });
}
void formel_b_26(Formelbereich& f) {
    // Four rows are needed because the relation has five quantities and each option solves for one
    // of them. The row positions differ between the options, so each formula must read its values
    // in the order of its own label list.
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach R", berechne_b_26_1},
                            {"nach No", berechne_b_26_2},
                            {"nach N1", berechne_b_26_3},
                            {"nach to", berechne_b_26_4},
                            {"nach t1", berechne_b_26_5}}});
}
NUMAREL_GRUPPE(formel_b_26);

// --- Generationszeit: tgen = 1 / R ------------------------------------------------------------------------

namespace {
constexpr const char* GENERATIONSZEIT = "tgen - Generationszeit";
}  // namespace

void berechne_b_27_1(Formelbereich& f) {
    // The rate row uses the label constant of the Zuwachsrate group, so editing that text changes
    // this group too. A rate of 0.5 doublings per unit of time gives a generation time of 1 / 0.5
    // = 2.
    rechne_population(f, "b_27_1", {{1, ZUWACHSRATE}, {ergebniszeile, GENERATIONSZEIT}},
                      aus_zeilen<kehrwert>);
}
void berechne_b_27_2(Formelbereich& f) {
    // The reciprocal is its own inverse, so the same formula serves both options: a time of 2
    // gives a rate of 0.5.
    rechne_population(f, "b_27_2", {{1, GENERATIONSZEIT}, {ergebniszeile, ZUWACHSRATE}},
                      aus_zeilen<kehrwert>);
}
void formel_b_27(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach tgen", berechne_b_27_1}, {"nach R", berechne_b_27_2}}});
}
NUMAREL_GRUPPE(formel_b_27);

// --- Individualfitness: W = Nl / Nmax ---------------------------------------------------------------------

namespace {
// Also the label of W in the Selektionskoeffizient group.
constexpr const char* FITNESS = "W - Individualfitness";
constexpr const char* GENOTYPHAEUFIGKEIT = "Nl - Genotyphäufigkeit des betrachteten Genotyps";
constexpr const char* NACHKOMMENSCHAFT = "Nmax - Nachkommenschaft des betrachteten Genotyps";
}  // namespace

void berechne_b_28_1(Formelbereich& f) {
    // W = Nl / Nmax, for example 40 / 50 = 0.8.
    rechne_population(f, "b_28_1", {{1, GENOTYPHAEUFIGKEIT}, {2, NACHKOMMENSCHAFT}, {ergebniszeile, FITNESS}},
                      quotient);
}
void berechne_b_28_2(Formelbereich& f) {
    rechne_population(f, "b_28_2", {{1, FITNESS}, {2, NACHKOMMENSCHAFT}, {ergebniszeile, GENOTYPHAEUFIGKEIT}},
                      produkt);
}
void berechne_b_28_3(Formelbereich& f) {
    // Solving for the divisor is again a quotient, with W in its place: 40 / 0.8 = 50.
    rechne_population(f, "b_28_3", {{1, GENOTYPHAEUFIGKEIT}, {2, FITNESS}, {ergebniszeile, NACHKOMMENSCHAFT}},
                      quotient);
}
void formel_b_28(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach W", berechne_b_28_1}, {"nach Nl", berechne_b_28_2}, {"nach Nmax", berechne_b_28_3}}});
}
NUMAREL_GRUPPE(formel_b_28);

// --- Selektionskoeffizient: S = 1 - W ---------------------------------------------------------------------

namespace {
constexpr const char* SELEKTIONSKOEFFIZIENT = "S - Selektionskoeffizient";
}  // namespace

void berechne_b_29_1(Formelbereich& f) {
    rechne_population(f, "b_29_1", {{1, FITNESS}, {ergebniszeile, SELEKTIONSKOEFFIZIENT}}, eins_minus);
}
void berechne_b_29_2(Formelbereich& f) {
    rechne_population(f, "b_29_2", {{1, SELEKTIONSKOEFFIZIENT}, {ergebniszeile, FITNESS}}, eins_minus);
}
void formel_b_29(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach S", berechne_b_29_1}, {"nach W", berechne_b_29_2}}});
}
NUMAREL_GRUPPE(formel_b_29);

// --- Erblichkeit: H = VG / VP, VP = VG + VE ---------------------------------------------------------------
//
// Options 1 and 2 take either VP (row 2) or VE (row 3): the first text in one box locks the other in
// grey, and the formula follows the box that holds text (VE wins when both do). A lock lasts until
// the rows are rebuilt or reset. Options 3 and 4 lock their unused row 3 on every run.

namespace {
constexpr const char* ERBLICHKEIT = "H - Erblichkeit";
constexpr const char* GENETISCH = "VG - Genetische Varibilität";
constexpr const char* PHAENOTYPISCH = "VP - Phänotypische Varibilität";
constexpr const char* UMWELTBEDINGT = "VE - Umweltbendingte Varibilität";

// These row numbers must agree with the label lists of options 1 and 2, where the rows are written
// as plain numbers. Moving a label there without changing the constants would make the formula and
// the locks address the wrong box.
constexpr int zeile_vp = 2;
constexpr int zeile_ve = 3;

// The alternative that holds text chooses the formula: the value computed with VP, or the one
// computed with VE, which wins when both boxes hold text. Neither: no result.
Ergebnis nach_alternative(const Eingaben& e, double mit_vp, double mit_ve) {
    if (e.hat_text(zeile_ve))
        return mit_ve;
    if (e.hat_text(zeile_vp))
        return mit_vp;
    return abbruch;
}

// The first text in one alternative locks the other in grey.
void sperre_andere_alternative(Formelbereich& f) {
    // One call is needed for each direction. With only one of them, filling the other box first
    // would leave both open.
    sperre_bei_text(f, {zeile_vp}, {zeile_ve});
    sperre_bei_text(f, {zeile_ve}, {zeile_vp});
}

// The constant is used here only as row number 3. In option 4 that row carries the label of VP,
// not of VE.
void sperre_unbenutzte_zeile(Formelbereich& f) {
    sperre_eingabefeld(f, zeile_ve);
}
}  // namespace

void berechne_b_30_1(Formelbereich& f) {
    rechne_population(
        f, "b_30_1", {{1, GENETISCH}, {2, PHAENOTYPISCH}, {3, UMWELTBEDINGT}, {ergebniszeile, ERBLICHKEIT}},
        [](const Eingaben& e) -> Ergebnis {
            const double vg = e[1];
            const double vp = e[zeile_vp];
            const double ve = e[zeile_ve];
            // Both ways give the same result for consistent input: with VG = 30, VP = 50 yields 30
            // / 50 = 0.6, and VE = 20 yields 30 / (30 + 20) = 0.6.
            return nach_alternative(e, vg / vp, vg / (vg + ve));
        },
        sperre_andere_alternative);
}
void berechne_b_30_2(Formelbereich& f) {
    rechne_population(
        f, "b_30_2", {{1, ERBLICHKEIT}, {2, PHAENOTYPISCH}, {3, UMWELTBEDINGT}, {ergebniszeile, GENETISCH}},
        [](const Eingaben& e) -> Ergebnis {
            const double h = e[1];
            const double vp = e[zeile_vp];
            const double ve = e[zeile_ve];
            // The second value comes from solving H = VG / (VG + VE) for VG. With H = 0.6, VP = 50
            // gives 0.6 · 50 = 30, and VE = 20 gives 0.6 · 20 / 0.4 = 30. At H = 1 the second
            // divisor is zero, so VG cannot be found from VE.
            return nach_alternative(e, h * vp, (h * ve) / (1 - h));
        },
        sperre_andere_alternative);
}
void berechne_b_30_3(Formelbereich& f) {
    rechne_population(
        f, "b_30_3", {{1, GENETISCH}, {2, ERBLICHKEIT}, {3, UMWELTBEDINGT}, {ergebniszeile, PHAENOTYPISCH}},
        [](const Eingaben& e) -> Ergebnis {
            const double vg = e[1];
            const double h = e[2];
            // H is read from row 2, the row that holds VP in the first two options. VG and H
            // settle the result, so row 3 is not read: 30 / 0.6 = 50.
            return vg / h;
        },
        sperre_unbenutzte_zeile);
}
void berechne_b_30_4(Formelbereich& f) {
    rechne_population(
        f, "b_30_4", {{1, GENETISCH}, {2, ERBLICHKEIT}, {3, PHAENOTYPISCH}, {ergebniszeile, UMWELTBEDINGT}},
        [](const Eingaben& e) -> Ergebnis {
            const double vg = e[1];
            const double h = e[2];
            // Follows from VE = VP - VG with VP = VG / H, which is why VP itself is not read: (1 -
            // 0.6) · 30 / 0.6 = 20. H = 0 makes the divisor zero.
            return ((1 - h) * vg) / h;
        },
        sperre_unbenutzte_zeile);
}
void formel_b_30(Formelbereich& f) {
    // The third row exists for the choice between VP and VE in the first two options; the other
    // two compute from rows 1 and 2 alone.
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach H", berechne_b_30_1},
                            {"nach VG", berechne_b_30_2},
                            {"nach VP", berechne_b_30_3},
                            {"nach VE", berechne_b_30_4}}});
}
NUMAREL_GRUPPE(formel_b_30);

// --- Cephalisationsfaktor: Z = mG² / mK -------------------------------------------------------------------

namespace {
constexpr const char* CEPHALISATION = "Z - Cephalisationsfaktor";
constexpr const char* KOERPERMASSE = "mK - Körpermasse ( kg )";
constexpr const char* GEHIRNMASSE = "mG - Gehirnmasse ( kg )";

// The square is the value times itself.
Ergebnis quadrat_durch(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return (a * a) / b;
}
}  // namespace

void berechne_b_31_1(Formelbereich& f) {
    rechne_population(f, "b_31_1", {{1, GEHIRNMASSE}, {2, KOERPERMASSE}, {ergebniszeile, CEPHALISATION}},
                      quadrat_durch);
}
void berechne_b_31_2(Formelbereich& f) {
    rechne_population(f, "b_31_2", {{1, GEHIRNMASSE}, {2, CEPHALISATION}, {ergebniszeile, KOERPERMASSE}},
                      quadrat_durch);
}
void berechne_b_31_3(Formelbereich& f) {
    rechne_population(f, "b_31_3", {{1, CEPHALISATION}, {2, KOERPERMASSE}, {ergebniszeile, GEHIRNMASSE}},
                      [](const Eingaben& e) -> Ergebnis {
                          const double z = e[1];
                          const double mk = e[2];
                          // Returns the non-negative root, as a mass requires: sqrt(0.028 · 70) =
                          // 1.4. If exactly one of the two inputs is negative, the product is
                          // negative and the result is nan.
                          return std::sqrt(z * mk);
                      });
}
void formel_b_31(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Z", berechne_b_31_1}, {"nach mK", berechne_b_31_2}, {"nach mG", berechne_b_31_3}}});
}
NUMAREL_GRUPPE(formel_b_31);
