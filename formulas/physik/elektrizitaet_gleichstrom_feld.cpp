// Elektrizitätslehre: direct current (voltage, current, resistance, power, work, the resistance of
// a conductor) and the electric field (charge, Coulomb's law, field strength, flux density, flux,
// potential). The groups of Ohm's law, power, work and the conductor's resistance are also listed
// under Beruf "Elektrotechnik" titles and behave the same from either list.
//
// Most groups are one law of three quantities (Dreiergesetz); their options differ only in which
// quantity is the result. Every label of a variant belongs to the guarded block. "R - elektrische
// Widerstand" and "W - mechanische Arbeit" are the system's own texts and stay as spelled.
#include "formula_core/gruppe.h"

using groessen::dielektrizitaetszahl, groessen::elektrische_feldkonstante, groessen::elektrische_feldstaerke,
    groessen::flaeche, groessen::kraft, groessen::kreiszahl, groessen::ladung, groessen::laenge,
    groessen::spannung, groessen::stromstaerke, groessen::teilchenzahl, groessen::zeit;

namespace {

constexpr Groesse widerstand{"R - elektrische Widerstand", OHM};
constexpr Groesse flussdichte{"D - elektrische Flussdichte", " ( C/ m² )"};

}  // namespace

// --- elektrische Spannung: W = U · Q ------------------------------------------------------------------

namespace {
constexpr Dreiergesetz spannungsgesetz{
    {"W - mechanische Arbeit", JOULE}, spannung, ladung, produktform, bewacht};
}  // namespace

void berechne_p_144_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_144_1"}, spannungsgesetz);
}
void berechne_p_144_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_144_2"}, spannungsgesetz);
}
void berechne_p_144_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_144_3"}, spannungsgesetz);
}

void formel_p_144(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach U", berechne_p_144_1}, {"nach W", berechne_p_144_2}, {"nach Q", berechne_p_144_3}}});
}
NUMAREL_GRUPPE(formel_p_144);

// --- elektrische Stromstärke: Q = I · t ---------------------------------------------------------------

namespace {
constexpr Dreiergesetz stromgesetz{ladung, stromstaerke, zeit, produktform, bewacht};
}  // namespace

void berechne_p_145_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_145_1"}, stromgesetz);
}
void berechne_p_145_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_145_2"}, stromgesetz);
}
void berechne_p_145_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_145_3"}, stromgesetz);
}

void formel_p_145(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach I", berechne_p_145_1}, {"nach Q", berechne_p_145_2}, {"nach t", berechne_p_145_3}}});
}
NUMAREL_GRUPPE(formel_p_145);

// --- elektrischer Widerstand (Ohmsches Gesetz): U = R · I ---------------------------------------------

namespace {
constexpr Dreiergesetz ohmsches_gesetz{spannung, widerstand, stromstaerke, produktform, bewacht};
}  // namespace

void berechne_p_146_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_146_1"}, ohmsches_gesetz);
}
void berechne_p_146_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_146_2"}, ohmsches_gesetz);
}
void berechne_p_146_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_146_3"}, ohmsches_gesetz);
}

void formel_p_146(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach R", berechne_p_146_1}, {"nach U", berechne_p_146_2}, {"nach I", berechne_p_146_3}}});
}
NUMAREL_GRUPPE(formel_p_146);

// --- elektrische Leistung: P = U · I ------------------------------------------------------------------

namespace {
constexpr Dreiergesetz leistungsgesetz{
    {"P - elektrische Leistung", WATT}, spannung, stromstaerke, produktform, bewacht};
}  // namespace

void berechne_p_147_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_147_1"}, leistungsgesetz);
}
void berechne_p_147_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_147_2"}, leistungsgesetz);
}
void berechne_p_147_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_147_3"}, leistungsgesetz);
}

void formel_p_147(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach P", berechne_p_147_1}, {"nach U", berechne_p_147_2}, {"nach I", berechne_p_147_3}}});
}
NUMAREL_GRUPPE(formel_p_147);

// --- elektrische Arbeit: W = U · I · t, in watt-seconds ------------------------------------------------

namespace {
constexpr Groesse arbeit_elektrisch{"W - elektrische Arbeit", WATTSEKUNDE};

// One factor from the work: W in row 1, the two other factors in rows 2 and 3, divided once by
// their product.
void rechne_arbeitsfaktor(Formelbereich& f, const char* schluessel, const Groesse& ergebnis,
                          const Groesse& zweiter, const Groesse& dritter) {
    rechne_zeilen_im_block(f, {1, schluessel}, {arbeit_elektrisch, zweiter, dritter}, ergebnis,
                           aus_zeilen<durch_produkt>);
}
}  // namespace

void berechne_p_148_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_148_1"}, {spannung, stromstaerke, zeit}, arbeit_elektrisch,
                           aus_zeilen<produkt_aus_drei>);
}
void berechne_p_148_2(Formelbereich& f) {
    rechne_arbeitsfaktor(f, "p_148_2", spannung, stromstaerke, zeit);
}
void berechne_p_148_3(Formelbereich& f) {
    rechne_arbeitsfaktor(f, "p_148_3", stromstaerke, spannung, zeit);
}
void berechne_p_148_4(Formelbereich& f) {
    rechne_arbeitsfaktor(f, "p_148_4", zeit, spannung, stromstaerke);
}

void formel_p_148(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach W", berechne_p_148_1},
                            {"nach U", berechne_p_148_2},
                            {"nach I", berechne_p_148_3},
                            {"nach t", berechne_p_148_4}}});
}
NUMAREL_GRUPPE(formel_p_148);

// --- Widerstandsgesetz: R · A = ρ · l, with A in mm² as typed ---------------------------------------
// The specific resistance is given per mm²/m, so the cross-section enters in mm² without conversion.

namespace {
constexpr Groesse spezifischer_widerstand{" - spezifischer elektrischer Widerstand", " ( Ohm*mm²/ m )",
                                          "r"};  // ρ
constexpr Groesse querschnitt{"A - Fläche", QUADRATMILLIMETER};

// Every option is (row 1 · row 2) / row 3: the product first, then the quotient.
void rechne_leiter(Formelbereich& f, Bild bild, const Groesse& erste, const Groesse& zweite,
                   const Groesse& dritte, const Groesse& ergebnis) {
    rechne_zeilen_im_block(f, bild, {erste, zweite, dritte}, ergebnis, aus_zeilen<produkt_durch>);
}
}  // namespace

void berechne_p_149_1_1(Formelbereich& f) {  // ρ = R · A / l
    rechne_leiter(f, {2, "p_149_1_1"}, widerstand, querschnitt, laenge, spezifischer_widerstand);
}
void berechne_p_149_1(Formelbereich& f) {  // R = ρ · l / A
    rechne_leiter(f, {1, "p_149_1"}, spezifischer_widerstand, laenge, querschnitt, widerstand);
}
void berechne_p_149_2(Formelbereich& f) {  // l = R · A / ρ
    rechne_leiter(f, {1, "p_149_2"}, widerstand, querschnitt, spezifischer_widerstand, laenge);
}
void berechne_p_149_3(Formelbereich& f) {  // A = ρ · l / R
    rechne_leiter(f, {1, "p_149_3"}, spezifischer_widerstand, laenge, widerstand, querschnitt);
}

void formel_p_149(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {griechisch("nach ", "r", berechne_p_149_1_1),
                            {"nach R", berechne_p_149_1},
                            {"nach l", berechne_p_149_2},
                            {"nach A", berechne_p_149_3}}});
}
NUMAREL_GRUPPE(formel_p_149);

// --- elektrische Ladung: Q = N · e ---------------------------------------------------------------------
// The count is a plain number: nothing rounds it to a whole one or refuses a fraction.

namespace {
constexpr Groesse elementarladung{"e - Elementarladung", COULOMB};
}  // namespace

void berechne_p_150_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_150_1"}, {teilchenzahl, elementarladung}, ladung,
                           [](const Eingaben& e) -> Ergebnis {
                               const double n = e[1];
                               return ELEMENTARLADUNG * n;
                           },
                           {{2, ELEMENTARLADUNG}});
}
void berechne_p_150_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_150_2"}, {ladung, elementarladung}, teilchenzahl,
                           [](const Eingaben& e) -> Ergebnis {
                               const double q = e[1];
                               return q / ELEMENTARLADUNG;
                           },
                           {{2, ELEMENTARLADUNG}});
}

void formel_p_150(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach Q", berechne_p_150_1}, {"nach N", berechne_p_150_2}}});
}
NUMAREL_GRUPPE(formel_p_150);

// --- coulombsches Gesetz: F = Q1 · Q2 / (4 · π · ε0 · εr · r²) ----------------------------------------
// π and ε0 stand in rows 1 and 2 in every option; the four other quantities change rows.

namespace {
constexpr Groesse ladung_1{"Q1 - elektrische Ladung 1", COULOMB};
constexpr Groesse ladung_2{"Q2 - elektrische Ladung 2", COULOMB};
constexpr Groesse abstand{"r - Abstand der Punktladung", METER};

// 4 · π · ε0, multiplied in this order.
constexpr double vier_pi_epsilon_0 = (PI * 4) * ELEKTRISCHE_FELDKONSTANTE;

void rechne_coulomb(Formelbereich& f, Bild bild, const Groesse& zeile_3, const Groesse& zeile_4,
                    const Groesse& zeile_5, const Groesse& zeile_6, const Groesse& ergebnis, Formel formel) {
    rechne_zeilen_im_block(f, bild,
                           {kreiszahl, elektrische_feldkonstante, zeile_3, zeile_4, zeile_5, zeile_6},
                           ergebnis, formel, {{1, PI_TEXT}, {2, ELEKTRISCHE_FELDKONSTANTE}});
}

// Q1 from Q2 or Q2 from Q1: the same rows, the known charge in row 6.
Ergebnis eine_ladung(const Eingaben& e) {
    const double er = e[3];
    const double kraft_f = e[4];
    const double r = e[5];
    const double andere = e[6];
    return (((r * r) * kraft_f) / andere) * (vier_pi_epsilon_0 * er);
}
}  // namespace

void berechne_p_151_1(Formelbereich& f) {
    rechne_coulomb(f, {1, "p_151_1"}, dielektrizitaetszahl, ladung_1, ladung_2, abstand, groessen::kraft,
                   [](const Eingaben& e) -> Ergebnis {
                       const double er = e[3];
                       const double q1 = e[4];
                       const double q2 = e[5];
                       const double r = e[6];
                       const double a = 1 / (vier_pi_epsilon_0 * er);
                       return a * ((q1 * q2) / (r * r));
                   });
}
void berechne_p_151_2(Formelbereich& f) {
    rechne_coulomb(f, {1, "p_151_2"}, dielektrizitaetszahl, groessen::kraft, abstand, ladung_2, ladung_1,
                   eine_ladung);
}
void berechne_p_151_1_1(Formelbereich& f) {
    rechne_coulomb(f, {2, "p_151_1_1"}, dielektrizitaetszahl, groessen::kraft, abstand, ladung_1, ladung_2,
                   eine_ladung);
}
void berechne_p_151_1_2(Formelbereich& f) {
    rechne_coulomb(f, {2, "p_151_1_2"}, ladung_2, ladung_1, groessen::kraft, abstand, dielektrizitaetszahl,
                   [](const Eingaben& e) -> Ergebnis {
                       const double q2 = e[3];
                       const double q1 = e[4];
                       const double kraft_f = e[5];
                       const double r = e[6];
                       return ((q2 * q1) / ((r * r) * kraft_f)) * (1 / vier_pi_epsilon_0);
                   });
}
void berechne_p_151_3(Formelbereich& f) {
    rechne_coulomb(f, {1, "p_151_3"}, dielektrizitaetszahl, ladung_1, ladung_2, groessen::kraft, abstand,
                   [](const Eingaben& e) -> Ergebnis {
                       const double er = e[3];
                       const double q1 = e[4];
                       const double q2 = e[5];
                       const double kraft_f = e[6];
                       return std::sqrt((1 / (vier_pi_epsilon_0 * er)) * ((q1 * q2) / kraft_f));
                   });
}

// The caption "et" of the εr option is drawn as ετ: the Symbol font has no Latin r to follow ε.
void formel_p_151(Formelbereich& f) {
    waehle(f, {.zeilen = 6,
               .optionen = {{"nach F", berechne_p_151_1},
                            {"nach Q1", berechne_p_151_2},
                            {"nach Q2", berechne_p_151_1_1},
                            griechisch("nach ", "et", berechne_p_151_1_2),
                            {"nach r", berechne_p_151_3}}});
}
NUMAREL_GRUPPE(formel_p_151);

// --- Feldstärke (Kraft): F = E · Q ---------------------------------------------------------------------

namespace {
constexpr Dreiergesetz feld_aus_kraft{kraft, elektrische_feldstaerke, ladung, produktform, bewacht};
}  // namespace

void berechne_p_152_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_152_1"}, feld_aus_kraft);
}
void berechne_p_152_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_152_2"}, feld_aus_kraft);
}
void berechne_p_152_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_152_3"}, feld_aus_kraft);
}

void formel_p_152(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach E", berechne_p_152_1}, {"nach F", berechne_p_152_2}, {"nach Q", berechne_p_152_3}}});
}
NUMAREL_GRUPPE(formel_p_152);

// --- Feldstärke (Spannung): U = E · s ------------------------------------------------------------------

namespace {
constexpr Dreiergesetz feld_aus_spannung{spannung,
                                         elektrische_feldstaerke,
                                         {"s - Abstand in dem die Spannung besteht", METER},
                                         produktform,
                                         bewacht};
}  // namespace

void berechne_p_153_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_153_1"}, feld_aus_spannung);
}
void berechne_p_153_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_153_2"}, feld_aus_spannung);
}
void berechne_p_153_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_153_3"}, feld_aus_spannung);
}

void formel_p_153(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach E", berechne_p_153_1}, {"nach U", berechne_p_153_2}, {"nach s", berechne_p_153_3}}});
}
NUMAREL_GRUPPE(formel_p_153);

// --- elektrische Flussdichte: D = ε0 · εr · E ----------------------------------------------------------
// ε0 stands in row 1 for D and in row 2 for the two other options.

void berechne_p_154_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_154_1"},
                           {elektrische_feldkonstante, dielektrizitaetszahl, elektrische_feldstaerke},
                           flussdichte,
                           [](const Eingaben& e) -> Ergebnis {
                               const double er = e[2];
                               const double feld = e[3];
                               return (ELEKTRISCHE_FELDKONSTANTE * er) * feld;
                           },
                           {{1, ELEKTRISCHE_FELDKONSTANTE}});
}

namespace {
// εr or E from D: D in row 1, ε0 in row 2, the other of the two in row 3; D divided once by ε0
// times row 3.
void rechne_aus_flussdichte(Formelbereich& f, Bild bild, const Groesse& zeile_3, const Groesse& ergebnis) {
    rechne_zeilen_im_block(f, bild, {flussdichte, elektrische_feldkonstante, zeile_3}, ergebnis,
                           [](const Eingaben& e) -> Ergebnis {
                               const double zeile3 = e[3];
                               const double d = e[1];
                               return d / (ELEKTRISCHE_FELDKONSTANTE * zeile3);
                           },
                           {{2, ELEKTRISCHE_FELDKONSTANTE}});
}
}  // namespace

void berechne_p_154_1_1(Formelbereich& f) {  // εr = D / (ε0 · E)
    rechne_aus_flussdichte(f, {2, "p_154_1_1"}, elektrische_feldstaerke, dielektrizitaetszahl);
}
void berechne_p_154_2(Formelbereich& f) {  // E = D / (ε0 · εr)
    rechne_aus_flussdichte(f, {1, "p_154_2"}, dielektrizitaetszahl, elektrische_feldstaerke);
}

void formel_p_154(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach D", berechne_p_154_1},
                            griechisch("nach ", "et", berechne_p_154_1_1),
                            {"nach E", berechne_p_154_2}}});
}
NUMAREL_GRUPPE(formel_p_154);

// --- elektrischer Fluss: Ψ = D · A ---------------------------------------------------------------------

namespace {
constexpr Dreiergesetz flussgesetz{
    {" - elektrischer Fluss", COULOMB, "Y"}, flussdichte, flaeche, produktform, bewacht};  // Ψ
}  // namespace

void berechne_p_155_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_155_1"}, flussgesetz);
}
void berechne_p_155_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_155_2"}, flussgesetz);
}
void berechne_p_155_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_155_3"}, flussgesetz);
}

void formel_p_155(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "Y", berechne_p_155_1),
                            {"nach D", berechne_p_155_2},
                            {"nach A", berechne_p_155_3}}});
}
NUMAREL_GRUPPE(formel_p_155);

// --- elektrisches Potential: W = φ · Q -----------------------------------------------------------------

namespace {
constexpr Dreiergesetz potentialgesetz{{"W - Verschiebungsarbeit an einer Ladung", JOULE},
                                       {" - elektrisches Potential", VOLT, "j"},
                                       ladung,
                                       produktform,
                                       bewacht};  // φ
}  // namespace

void berechne_p_156_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_156_1"}, potentialgesetz);
}
void berechne_p_156_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_156_2"}, potentialgesetz);
}
void berechne_p_156_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_156_3"}, potentialgesetz);
}

void formel_p_156(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "j", berechne_p_156_1),
                            {"nach W", berechne_p_156_2},
                            {"nach Q", berechne_p_156_3}}});
}
NUMAREL_GRUPPE(formel_p_156);
