// Mechanik: energy (potential energy from weight and from a spring's extension, kinetic energy of
// translation and of rotation), power (from work and time, from constant force along a path, from
// constant force and speed, from constant torque and angular velocity), efficiency and density.
//
// Solving a square for its base takes the non-negative root, as no group has a sign row.
//
// The groups with a Greek letter (ω, η, ρ) write their whole label block only on the first run after
// the rows were reset; the plain groups write their labels on every run.
#include "formula_core/gruppe.h"

using groessen::dehnung, groessen::dichte, groessen::drehmoment, groessen::geschwindigkeit,
    groessen::gewichtskraft, groessen::hoehe, groessen::kraft, groessen::leistung, groessen::masse,
    groessen::traegheitsmoment, groessen::volumen, groessen::weg, groessen::winkelgeschwindigkeit,
    groessen::wirkungsgrad, groessen::zeit;

namespace {

constexpr Groesse potentielle_energie{"Epot - potentielle Energie", JOULE};
constexpr Groesse kinetische_energie{"Ekin - kinetische Energie", JOULE};

}  // namespace

// --- Energie - potentiell (Gewichtskraft): Epot = Fg · h ---------------------------------------------

namespace {
constexpr Dreiergesetz energie_potentiell_gewichtskraft{potentielle_energie, gewichtskraft, hoehe};
}  // namespace

void berechne_p_61_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_61_1"}, energie_potentiell_gewichtskraft);
}
void berechne_p_61_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_61_2"}, energie_potentiell_gewichtskraft);
}
void berechne_p_61_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_61_3"}, energie_potentiell_gewichtskraft);
}

void formel_p_61(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Epot", berechne_p_61_1}, {"nach Fg", berechne_p_61_2}, {"nach h", berechne_p_61_3}}});
}
NUMAREL_GRUPPE(formel_p_61);

// --- Energie - potentiell (Dehnung): Epot = ½ · Fe · s -------------------------------------------------

namespace {
constexpr Groesse endkraft{"Fe - Endkraft", NEWTON};
}  // namespace

void berechne_p_62_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_62_1"}, {endkraft, dehnung}, potentielle_energie, aus_zeilen<halb_mal>);
}
void berechne_p_62_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_62_2"}, {potentielle_energie, dehnung}, endkraft, aus_zeilen<doppelt_durch>);
}
void berechne_p_62_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_62_3"}, {potentielle_energie, endkraft}, dehnung, aus_zeilen<doppelt_durch>);
}

void formel_p_62(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Epot", berechne_p_62_1}, {"nach Fe", berechne_p_62_2}, {"nach s", berechne_p_62_3}}});
}
NUMAREL_GRUPPE(formel_p_62);

// --- Energie - kinetisch (Translation): Ekin = ½ · m · v² ---------------------------------------------

void berechne_p_63_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_63_1"}, {masse, geschwindigkeit}, kinetische_energie,
                  aus_zeilen<halb_mal_quadrat>);
}
void berechne_p_63_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_63_2"}, {kinetische_energie, geschwindigkeit}, masse,
                  aus_zeilen<doppelt_durch_quadrat>);
}
void berechne_p_63_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_63_3"}, {kinetische_energie, masse}, geschwindigkeit,
                  aus_zeilen<wurzel_doppelt_durch>);
}

void formel_p_63(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Ekin", berechne_p_63_1}, {"nach m", berechne_p_63_2}, {"nach v", berechne_p_63_3}}});
}
NUMAREL_GRUPPE(formel_p_63);

// --- Energie - kinetisch (Rotation): Ekin = ½ · J · ω² ------------------------------------------------

void berechne_p_64_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_64_1"}, {traegheitsmoment, winkelgeschwindigkeit}, kinetische_energie,
                           aus_zeilen<halb_mal_quadrat>);
}
void berechne_p_64_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_64_2"}, {kinetische_energie, winkelgeschwindigkeit}, traegheitsmoment,
                           aus_zeilen<doppelt_durch_quadrat>);
}
void berechne_p_64_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_64_3"}, {kinetische_energie, traegheitsmoment}, winkelgeschwindigkeit,
                           aus_zeilen<wurzel_doppelt_durch>);
}

void formel_p_64(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Ekin", berechne_p_64_1},
                            {"nach J", berechne_p_64_2},
                            griechisch("nach ", "w", berechne_p_64_3)}});
}
NUMAREL_GRUPPE(formel_p_64);

// --- Leistung: P = W / t -------------------------------------------------------------------------------

namespace {
constexpr Groesse arbeit{"W - verrichtete Arbeit", JOULE};
// This group alone calls the power "mechanische Leistung".
constexpr Groesse mechanische_leistung{"P - mechanische Leistung", WATT};
constexpr Dreiergesetz leistung_gesetz{arbeit, mechanische_leistung, zeit};
}  // namespace

void berechne_p_65_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_65_1"}, leistung_gesetz);
}
void berechne_p_65_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_65_2"}, leistung_gesetz);
}
void berechne_p_65_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_65_3"}, leistung_gesetz);
}

void formel_p_65(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach P", berechne_p_65_1}, {"nach W", berechne_p_65_2}, {"nach t", berechne_p_65_3}}});
}
NUMAREL_GRUPPE(formel_p_65);

// --- Leistung (Kraft konstant): P = F · s / t ----------------------------------------------------------
// Every option is the same expression of its rows, row 1 · row 2 / row 3: the rows are laid out so that
// each solved form has the two factors on top and the divisor last.

void berechne_p_66_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_66_1"}, {kraft, weg, zeit}, leistung, aus_zeilen<produkt_durch>);
}
void berechne_p_66_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_66_2"}, {leistung, zeit, weg}, kraft, aus_zeilen<produkt_durch>);
}
void berechne_p_66_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_66_3"}, {leistung, zeit, kraft}, weg, aus_zeilen<produkt_durch>);
}
void berechne_p_66_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_66_4"}, {kraft, weg, leistung}, zeit, aus_zeilen<produkt_durch>);
}

void formel_p_66(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach P", berechne_p_66_1},
                            {"nach F", berechne_p_66_2},
                            {"nach s", berechne_p_66_3},
                            {"nach t", berechne_p_66_4}}});
}
NUMAREL_GRUPPE(formel_p_66);

// --- Leistung (Kraft, Geschwindigkeit konstant): P = F · v ---------------------------------------------
// Also listed under Metallbau; it reads nothing of the list it was picked from.

namespace {
constexpr Dreiergesetz leistung_kraft_geschwindigkeit_konstant{leistung, kraft, geschwindigkeit};
}  // namespace

void berechne_p_67_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_67_1"}, leistung_kraft_geschwindigkeit_konstant);
}
void berechne_p_67_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_67_2"}, leistung_kraft_geschwindigkeit_konstant);
}
void berechne_p_67_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_67_3"}, leistung_kraft_geschwindigkeit_konstant);
}

void formel_p_67(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach P", berechne_p_67_1}, {"nach F", berechne_p_67_2}, {"nach v", berechne_p_67_3}}});
}
NUMAREL_GRUPPE(formel_p_67);

// --- Leistung (Drehmoment, Winkelgeschwindigkeit konstant): P = M · ω ----------------------------------

namespace {
constexpr Dreiergesetz leistung_drehmoment_winkelgeschwindigkeit_konstant{
    leistung, drehmoment, winkelgeschwindigkeit, produktform, bewacht};
}  // namespace

void berechne_p_68_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_68_1"}, leistung_drehmoment_winkelgeschwindigkeit_konstant);
}
void berechne_p_68_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_68_2"}, leistung_drehmoment_winkelgeschwindigkeit_konstant);
}
void berechne_p_68_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_68_3"}, leistung_drehmoment_winkelgeschwindigkeit_konstant);
}

void formel_p_68(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach P", berechne_p_68_1},
                            {"nach M", berechne_p_68_2},
                            griechisch("nach ", "w", berechne_p_68_3)}});
}
NUMAREL_GRUPPE(formel_p_68);

// --- Wirkungsgrad: η = Pab / Pzu -----------------------------------------------------------------------
// η is a plain ratio (0,85), not a percentage, and is not compared with 1. Also listed under
// Metallbau; it reads nothing of the list it was picked from.

namespace {
constexpr Groesse abgegebene_leistung{"Pab - abgegebene Leistung", WATT};
constexpr Groesse zugefuehrte_leistung{"Pzu - zugeführte Leistung", WATT};
}  // namespace

void berechne_p_69_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_69_1"}, {abgegebene_leistung, zugefuehrte_leistung}, wirkungsgrad,
                           quotient);
}
void berechne_p_69_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_69_2"}, {wirkungsgrad, zugefuehrte_leistung}, abgegebene_leistung,
                           produkt);
}
void berechne_p_69_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_69_3"}, {abgegebene_leistung, wirkungsgrad}, zugefuehrte_leistung,
                           quotient);
}

void formel_p_69(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "h", berechne_p_69_1),
                            {"nach Pab", berechne_p_69_2},
                            {"nach Pzu", berechne_p_69_3}}});
}
NUMAREL_GRUPPE(formel_p_69);

// --- Dichte: ρ = m / V ---------------------------------------------------------------------------------

namespace {
constexpr Dreiergesetz dichte_gesetz{masse, dichte, volumen, produktform, bewacht};
}  // namespace

void berechne_p_70_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_70_1"}, dichte_gesetz);
}
void berechne_p_70_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_70_2"}, dichte_gesetz);
}
void berechne_p_70_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_70_3"}, dichte_gesetz);
}

void formel_p_70(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "r", berechne_p_70_1),
                            {"nach m", berechne_p_70_2},
                            {"nach V", berechne_p_70_3}}});
}
NUMAREL_GRUPPE(formel_p_70);
