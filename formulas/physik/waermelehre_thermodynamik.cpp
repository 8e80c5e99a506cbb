// Wärmelehre: heat quantity, heat capacity (from temperature and from mass), heat of combustion (by
// mass and by volume), power of heat sources, thermal efficiency, and the Thermodynamik groups: first
// law, internal energy (from particle energy and from temperature), volume work and enthalpy (from
// volume and from temperature).
//
// Temperatures are used in kelvin exactly as typed; no offset and no unit factor enters any formula.
// A quotient by two rows takes the product of rows 2 and 3 first, then row 1 divided by it.
//
// The specific heat capacity c (Wärmemenge, Wärmekapazität (Masse)) carries J/(kg·K), per kilogram
// of the body; J/K is the unit of the body's whole heat capacity Cth and belongs to that row only.
#include "formula_core/gruppe.h"

using groessen::druck, groessen::masse, groessen::teilchenzahl, groessen::temperatur,
    groessen::temperatur_theta, groessen::volumen, groessen::waerme, groessen::zeit;

namespace {

constexpr Groesse waermemenge{"Q - Wärme (Wärmemenge)", JOULE};
constexpr Groesse spezifische_waermekapazitaet{"c - spezifische Wärmekapazität", JOULE_JE_KILOGRAMM_KELVIN};
constexpr Groesse waermekapazitaet{"Cth - Wärmekapazität (Wärmeinhalt)", " ( J/ K )"};
// The temperature difference of the heat laws, named as the system has always named it.
constexpr Groesse innere_energie{"U - innere Energie", JOULE};
constexpr Groesse abgegebene_waerme{"Qab - abgegebene (nutzbare) Wärme", JOULE};
// Volume work and enthalpy take the volume as it is typed (the change of volume in W = −p · V).
constexpr Groesse enthalpie{"H - Enthalpie (Wärmeinhalt)", JOULE};

}  // namespace

// --- Wärmemenge: Q = c · m · ϑ -----------------------------------------------------------------------------

void berechne_p_116_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_116_1"}, {spezifische_waermekapazitaet, masse, temperatur_theta}, waermemenge,
                  aus_zeilen<produkt_aus_drei>);
}

void berechne_p_116_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_116_1_1"}, {waermemenge, masse, temperatur_theta}, spezifische_waermekapazitaet,
                  aus_zeilen<durch_produkt>);
}

void berechne_p_116_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_116_2"}, {waermemenge, spezifische_waermekapazitaet, temperatur_theta}, masse,
                  aus_zeilen<durch_produkt>);
}

void berechne_p_116_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_116_3"}, {waermemenge, spezifische_waermekapazitaet, masse}, temperatur_theta,
                  aus_zeilen<durch_produkt>);
}

void formel_p_116(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach Q", berechne_p_116_1},
                            {"nach c", berechne_p_116_1_1},
                            {"nach m", berechne_p_116_2},
                            griechisch("nach ", "J", berechne_p_116_3)}});
}
NUMAREL_GRUPPE(formel_p_116);

// --- Wärmekapazität (Temperatur): Cth = Q / ϑ --------------------------------------------------------------

namespace {
constexpr Dreiergesetz waermekapazitaet_temperatur{waermemenge, waermekapazitaet, temperatur_theta};
}  // namespace

void berechne_p_117_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_117_1"}, waermekapazitaet_temperatur);
}

void berechne_p_117_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_117_2"}, waermekapazitaet_temperatur);
}

void berechne_p_117_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_117_3"}, waermekapazitaet_temperatur);
}

void formel_p_117(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Cth", berechne_p_117_1},
                            {"nach Q", berechne_p_117_2},
                            griechisch("nach ", "J", berechne_p_117_3)}});
}
NUMAREL_GRUPPE(formel_p_117);

// --- Wärmekapazität (Masse): Cth = c · m -------------------------------------------------------------------

namespace {
constexpr Dreiergesetz waermekapazitaet_masse{waermekapazitaet, spezifische_waermekapazitaet, masse};
}  // namespace

void berechne_p_118_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_118_1"}, waermekapazitaet_masse);
}

void berechne_p_118_1_1(Formelbereich& f) {
    teil_1_aus(f, {2, "p_118_1_1"}, waermekapazitaet_masse);
}

void berechne_p_118_2(Formelbereich& f) {
    teil_2_aus(f, {1, "p_118_2"}, waermekapazitaet_masse);
}

void formel_p_118(Formelbereich& f) {
    // "Cht" for Cth is the caption the option has always carried.
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Cht", berechne_p_118_1},
                            {"nach c", berechne_p_118_1_1},
                            {"nach m", berechne_p_118_2}}});
}
NUMAREL_GRUPPE(formel_p_118);

// --- Verbrennungswärme (Masse): Q = H · m ------------------------------------------------------------------

namespace {
constexpr Groesse heizwert_masse{"H - Heizwert", JOULE_JE_KILOGRAMM};
constexpr Dreiergesetz verbrennungswaerme_masse{waermemenge, heizwert_masse, masse};
}  // namespace

void berechne_p_119_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_119_1"}, verbrennungswaerme_masse);
}

void berechne_p_119_1_1(Formelbereich& f) {
    teil_1_aus(f, {2, "p_119_1_1"}, verbrennungswaerme_masse);
}

void berechne_p_119_2(Formelbereich& f) {
    teil_2_aus(f, {1, "p_119_2"}, verbrennungswaerme_masse);
}

void formel_p_119(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Q", berechne_p_119_1}, {"nach H", berechne_p_119_1_1}, {"nach m", berechne_p_119_2}}});
}
NUMAREL_GRUPPE(formel_p_119);

// --- Verbrennungswärme (Volumen): Q = H · Vn ---------------------------------------------------------------
// The volume typed is taken as the volume under standard conditions; nothing converts it.

namespace {
constexpr Groesse heizwert_volumen{"H - Heizwert", " ( J/ m³ )"};
constexpr Groesse normvolumen{"Vn - Volumen im Normalzustand", KUBIKMETER};
constexpr Dreiergesetz verbrennungswaerme_volumen{waermemenge, heizwert_volumen, normvolumen};
}  // namespace

void berechne_p_120_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_120_1"}, verbrennungswaerme_volumen);
}

void berechne_p_120_1_1(Formelbereich& f) {
    teil_1_aus(f, {2, "p_120_1_1"}, verbrennungswaerme_volumen);
}

void berechne_p_120_2(Formelbereich& f) {
    teil_2_aus(f, {1, "p_120_2"}, verbrennungswaerme_volumen);
}

void formel_p_120(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Q", berechne_p_120_1},
                            {"nach H", berechne_p_120_1_1},
                            {"nach Vn", berechne_p_120_2}}});
}
NUMAREL_GRUPPE(formel_p_120);

// --- Leistung von Wärmequellen: Pht = Qab / t --------------------------------------------------------------

namespace {
constexpr Groesse waermeleistung{"Pht - Leistung von Wärmequellen", WATT};
constexpr Dreiergesetz leistung_von_waermequellen{abgegebene_waerme, waermeleistung, zeit};
}  // namespace

void berechne_p_121_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_121_1"}, leistung_von_waermequellen);
}

void berechne_p_121_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_121_2"}, leistung_von_waermequellen);
}

void berechne_p_121_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_121_3"}, leistung_von_waermequellen);
}

void formel_p_121(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Pht", berechne_p_121_1},
                            {"nach Qab", berechne_p_121_2},
                            {"nach t", berechne_p_121_3}}});
}
NUMAREL_GRUPPE(formel_p_121);

// --- Thermischer Wirkungsgrad: η = Qab / Qzu ---------------------------------------------------------------
// η is a plain ratio (0,35 for 35 %): never scaled by 100 and never held below 1.

namespace {
constexpr Groesse zugefuehrte_waerme{"Qzu - zugeführte (aufgewandte) Wärme", JOULE};
constexpr Groesse wirkungsgrad{" - Thermischer Wirkungsgrad", "", "h"};
constexpr Dreiergesetz thermischer_wirkungsgrad{abgegebene_waerme, wirkungsgrad, zugefuehrte_waerme};
}  // namespace

void berechne_p_122_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_122_1"}, thermischer_wirkungsgrad);
}

void berechne_p_122_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_122_2"}, thermischer_wirkungsgrad);
}

void berechne_p_122_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_122_3"}, thermischer_wirkungsgrad);
}

void formel_p_122(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "h", berechne_p_122_1),
                            {"nach Qab", berechne_p_122_2},
                            {"nach Qzu", berechne_p_122_3}}});
}
NUMAREL_GRUPPE(formel_p_122);

// --- 1. Hauptsatz: U = Q + W -------------------------------------------------------------------------------
// Heat and work both count as added to the system, so they enter with the same sign.

namespace {
constexpr Groesse arbeit{"W - Arbeit", JOULE};
constexpr Dreiergesetz erster_hauptsatz{innere_energie, waerme, arbeit, summenform};
}  // namespace

void berechne_p_123_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_123_1"}, erster_hauptsatz);
}

void berechne_p_123_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_123_2"}, erster_hauptsatz);
}

void berechne_p_123_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_123_3"}, erster_hauptsatz);
}

void formel_p_123(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach U", berechne_p_123_1}, {"nach Q", berechne_p_123_2}, {"nach W", berechne_p_123_3}}});
}
NUMAREL_GRUPPE(formel_p_123);

// --- Innere Energie aus der Teilchenenergie: U = N · EK ----------------------------------------------------
// The particle number is an ordinary number: typed or computed, it is never rounded to a whole one.

namespace {
constexpr Groesse teilchenenergie{"EK - mittlere kinetische Energie der Teilchen", JOULE};
constexpr Dreiergesetz innere_energie_aus_der_teilchenenergie{innere_energie, teilchenzahl, teilchenenergie};
}  // namespace

void berechne_p_124_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_124_1"}, innere_energie_aus_der_teilchenenergie);
}

void berechne_p_124_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_124_2"}, innere_energie_aus_der_teilchenenergie);
}

void berechne_p_124_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_124_3"}, innere_energie_aus_der_teilchenenergie);
}

void formel_p_124(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach U", berechne_p_124_1}, {"nach N", berechne_p_124_2}, {"nach EK", berechne_p_124_3}}});
}
NUMAREL_GRUPPE(formel_p_124);

// --- Innere Energie aus der Temperatur (kalorische Zustandsgleichung): U = cv · m · T ----------------------
// The picture keys of options 3 and 4 are one below the option number: option 2's picture comes from
// the library of rearranged formulas.

namespace {
constexpr Groesse waermekapazitaet_volumen{"cv - Wärmekapazität des Gases (Volumen konstant)",
                                           JOULE_JE_KILOGRAMM_KELVIN};
}  // namespace

void berechne_p_125_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_125_1"}, {waermekapazitaet_volumen, masse, temperatur}, innere_energie,
                  aus_zeilen<produkt_aus_drei>);
}

void berechne_p_125_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_125_1_1"}, {innere_energie, masse, temperatur}, waermekapazitaet_volumen,
                  aus_zeilen<durch_produkt>);
}

void berechne_p_125_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_125_2"}, {innere_energie, waermekapazitaet_volumen, temperatur}, masse,
                  aus_zeilen<durch_produkt>);
}

void berechne_p_125_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_125_3"}, {innere_energie, waermekapazitaet_volumen, masse}, temperatur,
                  aus_zeilen<durch_produkt>);
}

void formel_p_125(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach U", berechne_p_125_1},
                            {"nach cv", berechne_p_125_1_1},
                            {"nach m", berechne_p_125_2},
                            {"nach T", berechne_p_125_3}}});
}
NUMAREL_GRUPPE(formel_p_125);

// --- Volumenarbeit: W = −p · V -----------------------------------------------------------------------------
// The minus sign belongs to every form: work done on the gas (a shrinking volume) counts as positive.

namespace {
constexpr Groesse volumenarbeit{"W - Volumenarbeit", JOULE};

}  // namespace

void berechne_p_126_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_126_1"}, {druck, volumen}, volumenarbeit, aus_zeilen<negatives_produkt>);
}

void berechne_p_126_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_126_2"}, {volumenarbeit, volumen}, druck, aus_zeilen<negativer_quotient>);
}

void berechne_p_126_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_126_3"}, {volumenarbeit, druck}, volumen, aus_zeilen<negativer_quotient>);
}

void formel_p_126(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach W", berechne_p_126_1}, {"nach p", berechne_p_126_2}, {"nach V", berechne_p_126_3}}});
}
NUMAREL_GRUPPE(formel_p_126);

// --- Enthalpie (Volumen): H = U + p · V --------------------------------------------------------------------

namespace {
Ergebnis summe_mit_produkt(const Eingaben& e) {
    const double u = e[1];
    const double p = e[2];
    const double v = e[3];
    return (p * v) + u;
}
Ergebnis differenz_mit_produkt(const Eingaben& e) {
    const double h = e[1];
    const double p = e[2];
    const double v = e[3];
    return h - (p * v);
}
}  // namespace

void berechne_p_127_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_127_1"}, {innere_energie, druck, volumen}, enthalpie, summe_mit_produkt);
}

void berechne_p_127_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_127_2"}, {enthalpie, druck, volumen}, innere_energie, differenz_mit_produkt);
}

void berechne_p_127_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_127_3"}, {enthalpie, innere_energie, volumen}, druck,
                  aus_zeilen<differenz_durch>);
}

void berechne_p_127_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_127_4"}, {enthalpie, innere_energie, druck}, volumen,
                  aus_zeilen<differenz_durch>);
}

void formel_p_127(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach H", berechne_p_127_1},
                            {"nach U", berechne_p_127_2},
                            {"nach p", berechne_p_127_3},
                            {"nach V", berechne_p_127_4}}});
}
NUMAREL_GRUPPE(formel_p_127);

// --- Enthalpie (Temperatur): H = cp · m · T ----------------------------------------------------------------

namespace {
constexpr Groesse waermekapazitaet_druck{"cp - Wärmekapazität d.Gases (Druck konstant)",
                                         JOULE_JE_KILOGRAMM_KELVIN};
}  // namespace

void berechne_p_128_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_128_1"}, {waermekapazitaet_druck, masse, temperatur}, enthalpie,
                  aus_zeilen<produkt_aus_drei>);
}

void berechne_p_128_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_128_1_1"}, {enthalpie, masse, temperatur}, waermekapazitaet_druck,
                  aus_zeilen<durch_produkt>);
}

void berechne_p_128_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_128_2"}, {enthalpie, waermekapazitaet_druck, temperatur}, masse,
                  aus_zeilen<durch_produkt>);
}

void berechne_p_128_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_128_3"}, {enthalpie, waermekapazitaet_druck, masse}, temperatur,
                  aus_zeilen<durch_produkt>);
}

void formel_p_128(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach H", berechne_p_128_1},
                            {"nach cp", berechne_p_128_1_1},
                            {"nach m", berechne_p_128_2},
                            {"nach T", berechne_p_128_3}}});
}
NUMAREL_GRUPPE(formel_p_128);
