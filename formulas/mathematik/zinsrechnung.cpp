// Zinsrechnung: simple interest by years, months and days, the interest factor, compound interest,
// the end value of yearly payments, a capital that grows or shrinks by yearly payments (made at the
// end or at the start of each year), and the yearly instalment that repays a debt.
//
// Only the rate from compound interest tests its input. Everywhere else a logarithm out of range
// shows as nan; a rate of 0 % in the payment groups is a 0 / 0.
#include "formula_core/gruppe.h"

namespace {

constexpr Groesse kapital{"K - Kapital", EURO};
constexpr Groesse zinssatz{"p - Zinssatz", PROZENT};
constexpr Groesse zinsfaktor_q{"q - Zinsfaktor"};
constexpr Groesse jahre{"n - Jahre"};
constexpr Groesse grundkapital{"Ko - Grundkapital", EURO};
constexpr Groesse endkapital{"Kn - Kapital", EURO};
constexpr Groesse endkapital_nachschuessig{"Kn - Kapital (nachschüssig)", EURO};
constexpr Groesse endkapital_vorschuessig{"Kn - Kapital (vorschüssig)", EURO};
constexpr Groesse betrag{"R - Betrag", EURO};
constexpr Groesse schuld{"S - Schuld", EURO};
constexpr Groesse jahresrate{"Rn - Jahresrate", EURO};

// The interest factor q = 1 + p / 100 comes in two forms, which differ at most in the last bit:
// the factor and compound-interest groups divide first, the payment groups add 100 first. Each
// keeps the form its results were always computed with.
double zinsfaktor(double p) {
    return p / 100 + 1;
}
double zinsfaktor_der_zahlungen(double p) {
    return (p + 100) / 100;
}

}  // namespace

// --- Jahreszins, Monatszins, Tageszins: Z = K · p · T / D --------------------------------------------
//
// Three twins that differ only in the period: years, months (D = 100 · 12) or days of a 360-day year
// (D = 100 · 360). The interest divides once by D; the three rearranged forms multiply by 100 and then
// by the periods per year, two steps.

namespace {

struct Zeitraum {
    Groesse zinsen;
    Groesse dauer;
    double divisor;
    double je_jahr;  // 1 for years: Z · 100 · 1 is exactly Z · 100
    const char* bilder[4];
};

constexpr Zeitraum zeitraum_jahre{
    {"Zn - Jahreszinsen", EURO}, jahre, 100, 1, {"m_5_1", "m_5_2", "m_5_3", "m_5_4"}};
constexpr Zeitraum zeitraum_monate{
    {"Zm - Monatszinsen", EURO}, {"m - Monate"}, 1200, 12, {"m_6_1", "m_6_2", "m_6_3", "m_6_4"}};
constexpr Zeitraum zeitraum_tage{
    {"Zt - Tageszinsen", EURO}, {"t - Tage"}, 36000, 360, {"m_7_1", "m_7_2", "m_7_3", "m_7_4"}};

template <const Zeitraum& z>
Ergebnis zinsen(const Eingaben& e) {
    const double k = e[1];
    const double p = e[2];
    const double dauer = e[3];
    return k * p * dauer / z.divisor;
}

// The rate, the capital and the period all are the interest (row 2) over the product of the other
// two rows; the product is the same whichever of them stands first.
template <const Zeitraum& z>
Ergebnis aus_zinsen(const Eingaben& e) {
    const double erste = e[1];
    const double zins = e[2];
    const double dritte = e[3];
    return zins * 100 * z.je_jahr / (erste * dritte);
}

template <const Zeitraum& z>
void nach_zinsen(Formelbereich& f) {
    rechne_zeilen(f, {1, z.bilder[0]}, {kapital, zinssatz, z.dauer}, z.zinsen, zinsen<z>);
}
template <const Zeitraum& z>
void nach_zinssatz(Formelbereich& f) {
    rechne_zeilen(f, {1, z.bilder[1]}, {kapital, z.zinsen, z.dauer}, zinssatz, aus_zinsen<z>);
}
template <const Zeitraum& z>
void nach_kapital(Formelbereich& f) {
    rechne_zeilen(f, {1, z.bilder[2]}, {zinssatz, z.zinsen, z.dauer}, kapital, aus_zinsen<z>);
}
// The period's rows stand in another order: rate, interest, capital.
template <const Zeitraum& z>
void nach_dauer(Formelbereich& f) {
    rechne_zeilen(f, {1, z.bilder[3]}, {zinssatz, z.zinsen, kapital}, z.dauer, aus_zinsen<z>);
}

}  // namespace

void berechne_m_5_1(Formelbereich& f) {
    nach_zinsen<zeitraum_jahre>(f);
}
void berechne_m_5_2(Formelbereich& f) {
    nach_zinssatz<zeitraum_jahre>(f);
}
void berechne_m_5_3(Formelbereich& f) {
    nach_kapital<zeitraum_jahre>(f);
}
void berechne_m_5_4(Formelbereich& f) {
    nach_dauer<zeitraum_jahre>(f);
}

void formel_m_5(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Zn", berechne_m_5_1},
                            {"nach p", berechne_m_5_2},
                            {"nach K", berechne_m_5_3},
                            {"nach n", berechne_m_5_4}}});
}
NUMAREL_GRUPPE(formel_m_5);

void berechne_m_6_1(Formelbereich& f) {
    nach_zinsen<zeitraum_monate>(f);
}
void berechne_m_6_2(Formelbereich& f) {
    nach_zinssatz<zeitraum_monate>(f);
}
void berechne_m_6_3(Formelbereich& f) {
    nach_kapital<zeitraum_monate>(f);
}
void berechne_m_6_4(Formelbereich& f) {
    nach_dauer<zeitraum_monate>(f);
}

void formel_m_6(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Zm", berechne_m_6_1},
                            {"nach p", berechne_m_6_2},
                            {"nach K", berechne_m_6_3},
                            {"nach m", berechne_m_6_4}}});
}
NUMAREL_GRUPPE(formel_m_6);

void berechne_m_7_1(Formelbereich& f) {
    nach_zinsen<zeitraum_tage>(f);
}
void berechne_m_7_2(Formelbereich& f) {
    nach_zinssatz<zeitraum_tage>(f);
}
void berechne_m_7_3(Formelbereich& f) {
    nach_kapital<zeitraum_tage>(f);
}
void berechne_m_7_4(Formelbereich& f) {
    nach_dauer<zeitraum_tage>(f);
}

void formel_m_7(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Zt", berechne_m_7_1},
                            {"nach p", berechne_m_7_2},
                            {"nach K", berechne_m_7_3},
                            {"nach t", berechne_m_7_4}}});
}
NUMAREL_GRUPPE(formel_m_7);

// --- Zinsfaktor: q = 1 + p / 100 ------------------------------------------------------------------------

void berechne_m_8_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_8_1"},
               .labels = {auf(1, zinssatz), auf(ergebniszeile, zinsfaktor_q)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double p = e[1];
                   return zinsfaktor(p);
               }});
}

void berechne_m_8_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_8_2"},
               .labels = {auf(1, zinsfaktor_q), auf(ergebniszeile, zinssatz)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double q = e[1];
                   return (q - 1) * 100;
               }});
}

void formel_m_8(Formelbereich& f) {
    waehle(f, {.zeilen = 1, .optionen = {{"nach q", berechne_m_8_1}, {"nach p", berechne_m_8_2}}});
}
NUMAREL_GRUPPE(formel_m_8);

// --- Zinseszinsformel: Kn = Ko · qⁿ ---------------------------------------------------------------------
//
// The years are a real number in all four directions: the starting capital divides by the same
// power that the end capital multiplies with, and the rate takes the n-th root as the power 1 / n,
// so each option inverts the others for any n (a count of multiplications would round n up, and a
// whole-number root degree would cut it).

void berechne_m_9_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_9_1"}, {grundkapital, zinssatz, jahre}, endkapital,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ko = e[1];
                      const double p = e[2];
                      const double n = e[3];
                      return std::pow(zinsfaktor(p), n) * ko;
                  });
}

void berechne_m_9_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_9_2"}, {endkapital, zinssatz, jahre}, grundkapital,
                  [](const Eingaben& e) -> Ergebnis {
                      const double kn = e[1];
                      const double p = e[2];
                      const double n = e[3];
                      return kn / std::pow(zinsfaktor(p), n);
                  });
}

void berechne_m_9_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_9_3"}, {grundkapital, zinssatz, endkapital}, jahre,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ko = e[1];
                      const double p = e[2];
                      const double kn = e[3];
                      return (std::log(kn) - std::log(ko)) / std::log(zinsfaktor(p));
                  });
}

// Both capitals and the years must be positive. A refused run empties the result box; the group has
// never shown a hint row for this condition.
void berechne_m_9_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_9_4"}, {grundkapital, endkapital, jahre}, zinssatz,
                  [](const Eingaben& e) -> Ergebnis {
                      const double ko = e[1];
                      const double kn = e[2];
                      const double n = e[3];
                      if (kn <= 0 || ko <= 0 || n <= 0)
                          return abbruch;
                      return (std::pow(kn / ko, 1 / n) - 1) * 100;
                  });
}

void formel_m_9(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Kn", berechne_m_9_1},
                            {"nach Ko", berechne_m_9_2},
                            {"nach n", berechne_m_9_3},
                            {"nach p", berechne_m_9_4}}});
}
NUMAREL_GRUPPE(formel_m_9);

// --- Payments once a year ---------------------------------------------------------------------------------
//
// A payment at the end of each year (nachschüssig) or at its start (vorschüssig), which then earns a
// year's interest more: the vorschüssig forms carry R · q wherever the nachschüssig forms carry R.
// Multiplying by 1 is exact, so one formula serves both.

namespace {

enum class Zahlung { nachschuessig, vorschuessig };

template <Zahlung z>
double zahlungsfaktor(double q) {
    return z == Zahlung::vorschuessig ? q : 1;
}

// Paying in ([+]) or taking out ([-]): the payments' share changes its sign. Negating is exact, so
// Kn = Ko · qⁿ − x and Kn = Ko · qⁿ + (−1) · x are the same number.
enum class Richtung { vermehrung = 1, minderung = -1 };

}  // namespace

// --- Zahlungsendwert: Kn = R · w · (qⁿ − 1) / (q − 1), w = 1 or q ---------------------------------------

namespace {

template <Zahlung z>
Ergebnis zahlungsendwert(const Eingaben& e) {
    const double r = e[1];
    const double p = e[2];
    const double n = e[3];
    const double q = zinsfaktor_der_zahlungen(p);
    return r * zahlungsfaktor<z>(q) * (std::pow(q, n) - 1) / (q - 1);
}

template <Zahlung z>
Ergebnis zahlung_aus_endwert(const Eingaben& e) {
    const double kn = e[1];
    const double p = e[2];
    const double n = e[3];
    const double q = zinsfaktor_der_zahlungen(p);
    return (q - 1) * kn / ((std::pow(q, n) - 1) * zahlungsfaktor<z>(q));
}

template <Zahlung z>
Ergebnis jahre_aus_endwert(const Eingaben& e) {
    const double kn = e[1];
    const double p = e[2];
    const double r = e[3];
    const double q = zinsfaktor_der_zahlungen(p);
    const double zahlung = r * zahlungsfaktor<z>(q);
    return std::log(((q - 1) * kn + zahlung) / zahlung) / std::log(q);
}

}  // namespace

void berechne_m_10_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_10_1"}, {betrag, zinssatz, jahre}, endkapital_nachschuessig,
                  zahlungsendwert<Zahlung::nachschuessig>);
}
void berechne_m_10_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_10_1_1"}, {endkapital_nachschuessig, zinssatz, jahre}, betrag,
                  zahlung_aus_endwert<Zahlung::nachschuessig>);
}
void berechne_m_10_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_10_1_2"}, {endkapital_nachschuessig, zinssatz, betrag}, jahre,
                  jahre_aus_endwert<Zahlung::nachschuessig>);
}
void berechne_m_10_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_10_2"}, {betrag, zinssatz, jahre}, endkapital_vorschuessig,
                  zahlungsendwert<Zahlung::vorschuessig>);
}
void berechne_m_10_1_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_10_1_3"}, {endkapital_vorschuessig, zinssatz, jahre}, betrag,
                  zahlung_aus_endwert<Zahlung::vorschuessig>);
}
void berechne_m_10_1_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_10_1_4"}, {endkapital_vorschuessig, zinssatz, betrag}, jahre,
                  jahre_aus_endwert<Zahlung::vorschuessig>);
}

void formel_m_10(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"[n] nach Kn", berechne_m_10_1},
                            {"[n] nach R", berechne_m_10_1_1},
                            {"[n] nach n", berechne_m_10_1_2},
                            {"[v] nach Kn", berechne_m_10_2},
                            {"[v] nach R", berechne_m_10_1_3},
                            {"[v] nach n", berechne_m_10_1_4}}});
}
NUMAREL_GRUPPE(formel_m_10);

// --- Kapitalvermehrung und -minderung: Kn = Ko · qⁿ ± R · w · (qⁿ − 1) / (q − 1) -------------------------

namespace {

// Which row holds which quantity; the payment's options order their rows differently.
struct Zeilen {
    int kn, ko, p, n;
};

template <Zahlung z, Richtung s>
Ergebnis kapital_mit_zahlungen(const Eingaben& e) {
    const double r = e[1];
    const double p = e[2];
    const double n = e[3];
    const double ko = e[4];
    const double q = zinsfaktor_der_zahlungen(p);
    const double qn = std::pow(q, n);
    return qn * ko + static_cast<int>(s) * (r * zahlungsfaktor<z>(q) * (qn - 1) / (q - 1));
}

template <Zahlung z, Richtung s>
Ergebnis grundkapital_mit_zahlungen(const Eingaben& e) {
    const double kn = e[1];
    const double p = e[2];
    const double r = e[3];
    const double n = e[4];
    const double q = zinsfaktor_der_zahlungen(p);
    const double qn = std::pow(q, n);
    return (kn * (q - 1) - static_cast<int>(s) * ((qn - 1) * (r * zahlungsfaktor<z>(q)))) / (qn * (q - 1));
}

template <Zahlung z, Richtung s, Zeilen zeilen>
Ergebnis zahlung_aus_kapital(const Eingaben& e) {
    double wert[5];
    for (int zeile = 1; zeile <= 4; ++zeile) wert[zeile] = e[zeile];
    const double kn = wert[zeilen.kn];
    const double ko = wert[zeilen.ko];
    const double q = zinsfaktor_der_zahlungen(wert[zeilen.p]);
    const double qn = std::pow(q, wert[zeilen.n]);
    return static_cast<int>(s) * (kn - ko * qn) * (q - 1) / ((qn - 1) * zahlungsfaktor<z>(q));
}

template <Zahlung z>
constexpr const Groesse& endkapital_bei =
    z == Zahlung::vorschuessig ? endkapital_vorschuessig : endkapital_nachschuessig;

template <Zahlung z, Richtung s>
void nach_endkapital(Formelbereich& f, Bild bild) {
    rechne_zeilen(f, bild, {betrag, zinssatz, jahre, grundkapital}, endkapital_bei<z>,
                  kapital_mit_zahlungen<z, s>);
}

template <Zahlung z, Richtung s>
void nach_grundkapital(Formelbereich& f, Bild bild) {
    rechne_zeilen(f, bild, {endkapital_bei<z>, zinssatz, betrag, jahre}, grundkapital,
                  grundkapital_mit_zahlungen<z, s>);
}

template <Zahlung z, Richtung s, Zeilen zeilen>
void nach_betrag(Formelbereich& f, Bild bild) {
    Groesse zeile[5]{};
    zeile[zeilen.kn] = endkapital_bei<z>;
    zeile[zeilen.ko] = grundkapital;
    zeile[zeilen.p] = zinssatz;
    zeile[zeilen.n] = jahre;
    rechne_zeilen(f, bild, {zeile[1], zeile[2], zeile[3], zeile[4]}, betrag,
                  zahlung_aus_kapital<z, s, zeilen>);
}

constexpr Zeilen kn_ko_p_n{1, 2, 3, 4};
constexpr Zeilen ko_p_kn_n{3, 1, 2, 4};

}  // namespace

// Nachschüssig. The payment taken out reads its rows as Ko, p, Kn, n.

void berechne_m_11_1(Formelbereich& f) {
    nach_endkapital<Zahlung::nachschuessig, Richtung::vermehrung>(f, {1, "m_11_1"});
}
void berechne_m_11_1_1(Formelbereich& f) {
    nach_grundkapital<Zahlung::nachschuessig, Richtung::vermehrung>(f, {2, "m_11_1_1"});
}
void berechne_m_11_1_2(Formelbereich& f) {
    nach_betrag<Zahlung::nachschuessig, Richtung::vermehrung, kn_ko_p_n>(f, {2, "m_11_1_2"});
}
void berechne_m_11_2(Formelbereich& f) {
    nach_endkapital<Zahlung::nachschuessig, Richtung::minderung>(f, {1, "m_11_2"});
}
void berechne_m_11_1_3(Formelbereich& f) {
    nach_grundkapital<Zahlung::nachschuessig, Richtung::minderung>(f, {2, "m_11_1_3"});
}
void berechne_m_11_1_4(Formelbereich& f) {
    nach_betrag<Zahlung::nachschuessig, Richtung::minderung, ko_p_kn_n>(f, {2, "m_11_1_4"});
}

void formel_m_11(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"[+] nach Kn", berechne_m_11_1},
                            {"[+] nach Ko", berechne_m_11_1_1},
                            {"[+] nach R", berechne_m_11_1_2},
                            {"[-] nach Kn", berechne_m_11_2},
                            {"[-] nach Ko", berechne_m_11_1_3},
                            {"[-] nach R", berechne_m_11_1_4}}});
}
NUMAREL_GRUPPE(formel_m_11);

// Vorschüssig. Both payments read their rows as Kn, Ko, p, n, and the rate row is the rate p in
// percent in every option.

void berechne_m_12_1(Formelbereich& f) {
    nach_endkapital<Zahlung::vorschuessig, Richtung::vermehrung>(f, {1, "m_12_1"});
}
void berechne_m_12_1_1(Formelbereich& f) {
    nach_grundkapital<Zahlung::vorschuessig, Richtung::vermehrung>(f, {2, "m_12_1_1"});
}
void berechne_m_12_1_2(Formelbereich& f) {
    nach_betrag<Zahlung::vorschuessig, Richtung::vermehrung, kn_ko_p_n>(f, {2, "m_12_1_2"});
}
void berechne_m_12_2(Formelbereich& f) {
    nach_endkapital<Zahlung::vorschuessig, Richtung::minderung>(f, {1, "m_12_2"});
}
void berechne_m_12_1_3(Formelbereich& f) {
    nach_grundkapital<Zahlung::vorschuessig, Richtung::minderung>(f, {2, "m_12_1_3"});
}
void berechne_m_12_1_4(Formelbereich& f) {
    nach_betrag<Zahlung::vorschuessig, Richtung::minderung, kn_ko_p_n>(f, {2, "m_12_1_4"});
}

void formel_m_12(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"[+] nach Kn", berechne_m_12_1},
                            {"[+] nach Ko", berechne_m_12_1_1},
                            {"[+] nach R", berechne_m_12_1_2},
                            {"[-] nach Kn", berechne_m_12_2},
                            {"[-] nach Ko", berechne_m_12_1_3},
                            {"[-] nach R", berechne_m_12_1_4}}});
}
NUMAREL_GRUPPE(formel_m_12);

// --- Tilgungsrate einer Schuld: Rn = S · qⁿ · (q − 1) / (qⁿ − 1) ----------------------------------------

void berechne_m_13_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_13_1"}, {schuld, zinssatz, jahre}, jahresrate, [](const Eingaben& e) -> Ergebnis {
        const double s = e[1];
        const double p = e[2];
        const double n = e[3];
        const double q = zinsfaktor_der_zahlungen(p);
        const double qn = std::pow(q, n);
        return s * qn * (q - 1) / (qn - 1);
    });
}

void berechne_m_13_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_13_2"}, {jahresrate, zinssatz, jahre}, schuld, [](const Eingaben& e) -> Ergebnis {
        const double rn = e[1];
        const double p = e[2];
        const double n = e[3];
        const double q = zinsfaktor_der_zahlungen(p);
        const double qn = std::pow(q, n);
        return (qn - 1) * rn / (qn * (q - 1));
    });
}

void formel_m_13(Formelbereich& f) {
    waehle(f, {.zeilen = 3, .optionen = {{"nach Rn", berechne_m_13_1}, {"nach S", berechne_m_13_2}}});
}
NUMAREL_GRUPPE(formel_m_13);
