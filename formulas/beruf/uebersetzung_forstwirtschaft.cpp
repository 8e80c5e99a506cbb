// Maschinenbau - Übersetzung and Forstwirtschaft of the Beruf list: the drive formula and the
// transmission ratio of belt, gear and worm drives; the solid volume of a log, the heating value of
// firewood, and the conversions between solid, stacked and loose cubic metres of wood.
//
// Speeds, tooth counts and ratios are shown as computed, never rounded to whole numbers: the user
// sees what the relation gives.
//
// The texts are the system's own and keep their spelling ("Süttraummeter", the caption "nach hm").
// The heating value per kilogram carries KILOWATTSTUNDE_JE_KILOGRAMM: only then is H = Hm · Hn in kWh.
#include "formula_core/gruppe.h"

namespace {

// --- The three drives share their shapes ----------------------------------------------------------
// A simple drive: speed and size (diameter or tooth count) of the driving and of the driven part,
// with n1 · a1 = n2 · a2, and the ratio i = a2 / a1.
struct Trieb {
    Groesse n1;
    Groesse a1;
    Groesse n2;
    Groesse a2;
};

constexpr Groesse verhaeltnis{"i - Übersetzungsverhältnis"};

// Every rearranged drive formula is (row 1 · row 2) / row 3, the product first.
void antrieb(Formelbereich& f, const char* schluessel, std::initializer_list<Groesse> zeilen,
             const Groesse& ergebnis) {
    rechne_zeilen(f, {3, schluessel}, zeilen, ergebnis, aus_zeilen<produkt_durch>);
}
void antrieb_nach_n1(Formelbereich& f, const char* schluessel, const Trieb& t) {
    antrieb(f, schluessel, {t.n2, t.a2, t.a1}, t.n1);
}
void antrieb_nach_a1(Formelbereich& f, const char* schluessel, const Trieb& t) {
    antrieb(f, schluessel, {t.n2, t.a2, t.n1}, t.a1);
}
void antrieb_nach_n2(Formelbereich& f, const char* schluessel, const Trieb& t) {
    antrieb(f, schluessel, {t.n1, t.a1, t.a2}, t.n2);
}
void antrieb_nach_a2(Formelbereich& f, const char* schluessel, const Trieb& t) {
    antrieb(f, schluessel, {t.n1, t.a1, t.n2}, t.a2);
}

void antrieb_grundformel(Formelbereich& f, const char* schluessel) {
    zeige_grundformel(f, {3, schluessel}, UMFORMUNG_NOETIG);
}

// The ratio: i = a2 / a1, a1 = a2 / i, a2 = i · a1.
void verhaeltnis_nach_i(Formelbereich& f, const char* schluessel, const Trieb& t) {
    rechne_zeilen(f, {3, schluessel}, {t.a2, t.a1}, verhaeltnis, quotient);
}
void verhaeltnis_nach_a1(Formelbereich& f, const char* schluessel, const Trieb& t) {
    rechne_zeilen(f, {3, schluessel}, {t.a2, verhaeltnis}, t.a1, quotient);
}
void verhaeltnis_nach_a2(Formelbereich& f, const char* schluessel, const Trieb& t) {
    rechne_zeilen(f, {3, schluessel}, {verhaeltnis, t.a1}, t.a2, produkt);
}

// Speeds and tooth counts are counts per time and counts: no unit.
constexpr Trieb riemen{{"n1 - Drehzahl treibende Scheibe"},
                       {"d1 - Durchmesser treibende Scheibe", MILLIMETER},
                       {"n2 - Drehzahl getriebene Scheibe"},
                       {"d2 - Durchmesser getriebene Scheibe", MILLIMETER}};
constexpr Trieb zahnrad{{"n1 - Drehzahl treibendes Rad"},
                        {"z1 - Zähnezahl treibendes Rad"},
                        {"n2 - Drehzahl getriebenes Rad"},
                        {"z2 - Zähnezahl getriebenes Rad"}};
constexpr Trieb schnecke{{"n1 - Drehzahl der Schnecke"},
                         {"z1 - Zähnezahl der Schnecke"},
                         {"n2 - Drehzahl des Schneckenrades"},
                         {"z2 - Zähnezahl des Schneckenrades"}};

}  // namespace

// --- Riementrieb - Antriebsformel: n1 · d1 = n2 · d2 ---------------------------------------------------

void grundformel_e_117_1(Formelbereich& f) {
    antrieb_grundformel(f, "e_117_1");
}
void berechne_e_117_2(Formelbereich& f) {
    antrieb_nach_n1(f, "e_117_2", riemen);
}
void berechne_e_117_3(Formelbereich& f) {
    antrieb_nach_a1(f, "e_117_3", riemen);
}
void berechne_e_117_4(Formelbereich& f) {
    antrieb_nach_n2(f, "e_117_4", riemen);
}
void berechne_e_117_5(Formelbereich& f) {
    antrieb_nach_a2(f, "e_117_5", riemen);
}

void formel_e_117(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_e_117_1},
                            {"nach n1", berechne_e_117_2},
                            {"nach d1", berechne_e_117_3},
                            {"nach n2", berechne_e_117_4},
                            {"nach d2", berechne_e_117_5}}});
}
NUMAREL_GRUPPE(formel_e_117);

// --- Riementrieb - Übersetzungsverhältnis: i = d2 / d1 ---------------------------------------------

void berechne_e_118_1(Formelbereich& f) {
    verhaeltnis_nach_i(f, "e_118_1", riemen);
}
void berechne_e_118_2(Formelbereich& f) {
    verhaeltnis_nach_a1(f, "e_118_2", riemen);
}
void berechne_e_118_3(Formelbereich& f) {
    verhaeltnis_nach_a2(f, "e_118_3", riemen);
}

void formel_e_118(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach i", berechne_e_118_1}, {"nach d1", berechne_e_118_2}, {"nach d2", berechne_e_118_3}}});
}
NUMAREL_GRUPPE(formel_e_118);

// --- Zahnradtrieb - Antriebsformel: n1 · z1 = n2 · z2 --------------------------------------------------

void grundformel_e_119_1(Formelbereich& f) {
    antrieb_grundformel(f, "e_119_1");
}
void berechne_e_119_2(Formelbereich& f) {
    antrieb_nach_n1(f, "e_119_2", zahnrad);
}
void berechne_e_119_3(Formelbereich& f) {
    antrieb_nach_a1(f, "e_119_3", zahnrad);
}
void berechne_e_119_4(Formelbereich& f) {
    antrieb_nach_n2(f, "e_119_4", zahnrad);
}
void berechne_e_119_5(Formelbereich& f) {
    antrieb_nach_a2(f, "e_119_5", zahnrad);
}

// Gear and worm drive offer the same options under the same captions.
namespace {
struct Antriebsvarianten {
    Routine grundformel, nach_n1, nach_z1, nach_n2, nach_z2;
};
void waehle_zahn_antrieb(Formelbereich& f, const Antriebsvarianten& v) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", v.grundformel},
                            {"nach n1", v.nach_n1},
                            {"nach z1", v.nach_z1},
                            {"nach n2", v.nach_n2},
                            {"nach z2", v.nach_z2}}});
}
void waehle_zahn_verhaeltnis(Formelbereich& f, Routine nach_i, Routine nach_z1, Routine nach_z2) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach i", nach_i}, {"nach z1", nach_z1}, {"nach z2", nach_z2}}});
}
}  // namespace

void formel_e_119(Formelbereich& f) {
    waehle_zahn_antrieb(
        f, {grundformel_e_119_1, berechne_e_119_2, berechne_e_119_3, berechne_e_119_4, berechne_e_119_5});
}
NUMAREL_GRUPPE(formel_e_119);

// --- Zahnradtrieb - Übersetzungsverhältnis: i = z2 / z1 --------------------------------------------

void berechne_e_120_1(Formelbereich& f) {
    verhaeltnis_nach_i(f, "e_120_1", zahnrad);
}
void berechne_e_120_2(Formelbereich& f) {
    verhaeltnis_nach_a1(f, "e_120_2", zahnrad);
}
void berechne_e_120_3(Formelbereich& f) {
    verhaeltnis_nach_a2(f, "e_120_3", zahnrad);
}

void formel_e_120(Formelbereich& f) {
    waehle_zahn_verhaeltnis(f, berechne_e_120_1, berechne_e_120_2, berechne_e_120_3);
}
NUMAREL_GRUPPE(formel_e_120);

// --- Schneckentrieb - Antriebsformel: n1 · z1 = n2 · z2 ------------------------------------------------

void grundformel_e_121_1(Formelbereich& f) {
    antrieb_grundformel(f, "e_121_1");
}
void berechne_e_121_2(Formelbereich& f) {
    antrieb_nach_n1(f, "e_121_2", schnecke);
}
void berechne_e_121_3(Formelbereich& f) {
    antrieb_nach_a1(f, "e_121_3", schnecke);
}
void berechne_e_121_4(Formelbereich& f) {
    antrieb_nach_n2(f, "e_121_4", schnecke);
}
void berechne_e_121_5(Formelbereich& f) {
    antrieb_nach_a2(f, "e_121_5", schnecke);
}

void formel_e_121(Formelbereich& f) {
    waehle_zahn_antrieb(
        f, {grundformel_e_121_1, berechne_e_121_2, berechne_e_121_3, berechne_e_121_4, berechne_e_121_5});
}
NUMAREL_GRUPPE(formel_e_121);

// --- Schneckentrieb - Übersetzungsverhältnis: i = z2 / z1 ------------------------------------------

void berechne_e_122_1(Formelbereich& f) {
    verhaeltnis_nach_i(f, "e_122_1", schnecke);
}
void berechne_e_122_2(Formelbereich& f) {
    verhaeltnis_nach_a1(f, "e_122_2", schnecke);
}
void berechne_e_122_3(Formelbereich& f) {
    verhaeltnis_nach_a2(f, "e_122_3", schnecke);
}

void formel_e_122(Formelbereich& f) {
    waehle_zahn_verhaeltnis(f, berechne_e_122_1, berechne_e_122_2, berechne_e_122_3);
}
NUMAREL_GRUPPE(formel_e_122);

// --- Stammholz - Festmeter: fm = π/4 · d² · sl --------------------------------------------------------
// π stands on the row of the option's number, so the entered rows skip it. The π label is drawn with
// its Greek letter, so the whole label block is written once after the rows were reset; the box is
// locked with π's text on every run, and the formula computes with the double PI.

namespace {
constexpr Groesse festmeter{"fm - Festmeter", KUBIKMETER};
using groessen::durchmesser;
constexpr Groesse stammlaenge{"sl - Stammlänge", METER};
using groessen::kreiszahl;
}  // namespace

void berechne_e_134_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_134_1"}, {kreiszahl, durchmesser, stammlaenge}, festmeter,
                           [](const Eingaben& e) -> Ergebnis {
                               const double d = e[2];
                               const double sl = e[3];
                               return ((d * d) * (PI * 0.25)) * sl;
                           },
                           {{1, PI_TEXT}});
}

void berechne_e_134_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_134_2"}, {festmeter, kreiszahl, stammlaenge}, durchmesser,
                           [](const Eingaben& e) -> Ergebnis {
                               const double fm = e[1];
                               const double sl = e[3];
                               return std::sqrt(fm / ((PI * 0.25) * sl));
                           },
                           {{2, PI_TEXT}});
}

void berechne_e_134_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {3, "e_134_3"}, {festmeter, durchmesser, kreiszahl}, stammlaenge,
                           [](const Eingaben& e) -> Ergebnis {
                               const double fm = e[1];
                               const double d = e[2];
                               return fm / ((d * d) * (PI * 0.25));
                           },
                           {{3, PI_TEXT}});
}

void formel_e_134(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach fm", berechne_e_134_1}, {"nach d", berechne_e_134_2}, {"nach sl", berechne_e_134_3}}});
}
NUMAREL_GRUPPE(formel_e_134);

// --- Brennholz - Heizwert: H = Hm · Hn, Hn = 4,03 kWh/kg -----------------------------------------------
// Hn stands read-only in row 2; the formulas compute with their own 4.03, never with the box text.

namespace {
constexpr double HEIZWERT_JE_KG = 4.03;
constexpr Groesse holzmasse{"Hm - Holzmasse", KILOGRAMM};
constexpr Groesse heizwert{"H - Heizwert", " ( kWh )"};
constexpr Groesse heizwert_je_kg{"Hn - Heizwert pro 1 Kg und 20% Holzfeuchte", KILOWATTSTUNDE_JE_KILOGRAMM};
}  // namespace

void berechne_e_135_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_135_1"}, {holzmasse, heizwert_je_kg}, heizwert, {{2, "4,03"}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double hm = e[1];
                      return HEIZWERT_JE_KG * hm;
                  });
}

void berechne_e_135_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_135_2"}, {heizwert, heizwert_je_kg}, holzmasse, {{2, "4,03"}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      return h / HEIZWERT_JE_KG;
                  });
}

void formel_e_135(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach H", berechne_e_135_1}, {"nach hm", berechne_e_135_2}}});
}
NUMAREL_GRUPPE(formel_e_135);

// --- Raummaße - Umrechnung -------------------------------------------------------------------------
// Each conversion multiplies or divides row 1 by a fixed factor that row 2 shows read-only as text;
// the formula uses its own double, never the box.

namespace {
constexpr Groesse raummeter{"rm - Raummeter", KUBIKMETER};
constexpr Groesse schuettraummeter{"srm - Süttraummeter", KUBIKMETER};
using groessen::faktor;

template <double wert>
Ergebnis mal(const Eingaben& e) {
    const double x = e[1];
    return x * wert;
}
template <double wert>
Ergebnis durch(const Eingaben& e) {
    const double x = e[1];
    return x / wert;
}

void umrechnen(Formelbereich& f, const char* schluessel, const Groesse& eingabe, const Groesse& ergebnis,
               const char* faktor_text, Formel formel) {
    rechne_zeilen(f, {3, schluessel}, {eingabe, faktor}, ergebnis, {{2, faktor_text}}, formel);
}
}  // namespace

// Festmeter in Raummeter: fm = rm · 0,62. The routine and picture numbers run opposite to the
// options: option 1 ("nach fm") is berechne_e_136_2.

void berechne_e_136_1(Formelbereich& f) {
    umrechnen(f, "e_136_1", festmeter, raummeter, "0,62", durch<0.62>);
}
void berechne_e_136_2(Formelbereich& f) {
    umrechnen(f, "e_136_2", raummeter, festmeter, "0,62", mal<0.62>);
}

void formel_e_136(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach fm", berechne_e_136_2}, {"nach rm", berechne_e_136_1}}});
}
NUMAREL_GRUPPE(formel_e_136);

// Raummeter in Schüttraummeter: srm = rm · 1,48.

void berechne_e_138_1(Formelbereich& f) {
    umrechnen(f, "e_138_1", schuettraummeter, raummeter, "1,48", durch<1.48>);
}
void berechne_e_138_2(Formelbereich& f) {
    umrechnen(f, "e_138_2", raummeter, schuettraummeter, "1,48", mal<1.48>);
}

void formel_e_138(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach rm", berechne_e_138_1}, {"nach srm", berechne_e_138_2}}});
}
NUMAREL_GRUPPE(formel_e_138);

// Schüttraummeter in Festmeter: srm = fm · 2,38.

void berechne_e_137_1(Formelbereich& f) {
    umrechnen(f, "e_137_1", festmeter, schuettraummeter, "2,38", mal<2.38>);
}
void berechne_e_137_2(Formelbereich& f) {
    umrechnen(f, "e_137_2", schuettraummeter, festmeter, "2,38", durch<2.38>);
}

void formel_e_137(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach srm", berechne_e_137_1}, {"nach fm", berechne_e_137_2}}});
}
NUMAREL_GRUPPE(formel_e_137);
