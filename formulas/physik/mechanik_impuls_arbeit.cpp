// Mechanik: the relation of path and angular acceleration, momentum (from velocity and from force),
// angular momentum (from moment of inertia and from torque), and work: the fundamental law, lifting
// work, work of acceleration (from force and from speed), friction work and the work stored in a
// spring (from its end force and from its spring constant).
//
// Every group is one law of three quantities on two rows, solved for each of them: option 1 for the
// law's left side from its two factors, option 2 for the first factor, option 3 for the second.
// Solving a square for its base takes the non-negative root, as no group has a sign row.
#include "formula_core/gruppe.h"

using groessen::beschleunigung, groessen::dehnung, groessen::drehmoment, groessen::federkonstante,
    groessen::geschwindigkeit, groessen::gewichtskraft, groessen::kraft, groessen::masse,
    groessen::traegheitsmoment, groessen::weg, groessen::winkelgeschwindigkeit, groessen::zeit;

namespace {

constexpr Groesse impuls{"p - Impuls", " ( Ns )"};
constexpr Groesse drehimpuls{"L - Drehimpuls", " ( Nms )"};
constexpr Groesse beschleunigungsarbeit{"W - Beschleunigungsarbeit", JOULE};
constexpr Groesse federspannarbeit{"W - Federspannarbeit", JOULE};

}  // namespace

// --- Zusammenhang Translation / Rotation (Beschleunigung): a = α · r ----------------------------------
// Only α is drawn as a Greek letter; the path acceleration keeps the Latin "a" in its label and in the
// caption of option 1.

namespace {
// The spelling is the system's own text and stays as it is. The unit of α has a blank before its
// closing parenthesis, the unit of a has none.
constexpr Dreiergesetz bahnbeschleunigung{
    beschleunigung, {" - Winkelbeschleunignung", JE_QUADRATSEKUNDE, "a"}, {"r - Radius", METER}};
}  // namespace

void berechne_p_49_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_49_1"}, bahnbeschleunigung);
}
void berechne_p_49_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_49_2"}, bahnbeschleunigung);
}
void berechne_p_49_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_49_3"}, bahnbeschleunigung);
}

void formel_p_49(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach a", berechne_p_49_1},
                            griechisch("nach ", "a", berechne_p_49_2),
                            {"nach r", berechne_p_49_3}}});
}
NUMAREL_GRUPPE(formel_p_49);

// --- Impuls (Geschwindigkeit): p = m · v ------------------------------------------------------------

namespace {
constexpr Dreiergesetz impuls_aus_geschwindigkeit{impuls, masse, geschwindigkeit};
}  // namespace

void berechne_p_50_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_50_1"}, impuls_aus_geschwindigkeit);
}
void berechne_p_50_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_50_2"}, impuls_aus_geschwindigkeit);
}
void berechne_p_50_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_50_3"}, impuls_aus_geschwindigkeit);
}

void formel_p_50(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach p", berechne_p_50_1}, {"nach m", berechne_p_50_2}, {"nach v", berechne_p_50_3}}});
}
NUMAREL_GRUPPE(formel_p_50);

// --- Impuls (Kraft): p = F · t ---------------------------------------------------------------------

namespace {
constexpr Dreiergesetz kraftstoss{impuls, kraft, zeit};
}  // namespace

void berechne_p_51_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_51_1"}, kraftstoss);
}
void berechne_p_51_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_51_2"}, kraftstoss);
}
void berechne_p_51_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_51_3"}, kraftstoss);
}

void formel_p_51(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach p", berechne_p_51_1}, {"nach F", berechne_p_51_2}, {"nach t", berechne_p_51_3}}});
}
NUMAREL_GRUPPE(formel_p_51);

// --- Impuls - Drehimpuls (Trägheitsmoment): L = J · ω -----------------------------------------------

namespace {
constexpr Dreiergesetz drehimpuls_aus_traegheit{drehimpuls, traegheitsmoment, winkelgeschwindigkeit};
}  // namespace

void berechne_p_52_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_52_1"}, drehimpuls_aus_traegheit);
}
void berechne_p_52_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_52_2"}, drehimpuls_aus_traegheit);
}
void berechne_p_52_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_52_3"}, drehimpuls_aus_traegheit);
}

void formel_p_52(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach L", berechne_p_52_1},
                            {"nach J", berechne_p_52_2},
                            griechisch("nach ", "w", berechne_p_52_3)}});
}
NUMAREL_GRUPPE(formel_p_52);

// --- Impuls - Drehimpuls (Drehmoment): L = M · t ----------------------------------------------------

namespace {
constexpr Dreiergesetz drehimpuls_aus_drehmoment{drehimpuls, drehmoment, zeit};
}  // namespace

void berechne_p_53_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_53_1"}, drehimpuls_aus_drehmoment);
}
void berechne_p_53_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_53_2"}, drehimpuls_aus_drehmoment);
}
void berechne_p_53_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_53_3"}, drehimpuls_aus_drehmoment);
}

void formel_p_53(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach L", berechne_p_53_1}, {"nach M", berechne_p_53_2}, {"nach t", berechne_p_53_3}}});
}
NUMAREL_GRUPPE(formel_p_53);

// --- Arbeit - Grundgesetz: W = F · s ------------------------------------------------------------------

namespace {
constexpr Dreiergesetz arbeit{{"W - mechanische Arbeit", JOULE}, kraft, weg};
}  // namespace

void berechne_p_54_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_54_1"}, arbeit);
}
void berechne_p_54_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_54_2"}, arbeit);
}
void berechne_p_54_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_54_3"}, arbeit);
}

void formel_p_54(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach W", berechne_p_54_1}, {"nach F", berechne_p_54_2}, {"nach s", berechne_p_54_3}}});
}
NUMAREL_GRUPPE(formel_p_54);

// --- Arbeit - Hubarbeit: W = Fg · s -------------------------------------------------------------------

namespace {
constexpr Dreiergesetz hubarbeit{{"W - Hubarbeit", JOULE}, gewichtskraft, weg};
}  // namespace

void berechne_p_55_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_55_1"}, hubarbeit);
}
void berechne_p_55_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_55_2"}, hubarbeit);
}
void berechne_p_55_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_55_3"}, hubarbeit);
}

void formel_p_55(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach W", berechne_p_55_1}, {"nach Fg", berechne_p_55_2}, {"nach s", berechne_p_55_3}}});
}
NUMAREL_GRUPPE(formel_p_55);

// --- Arbeit - Beschleunigungsarbeit (Kraft): W = Fb · s -----------------------------------------------

namespace {
constexpr Dreiergesetz beschleunigungsarbeit_kraft{
    beschleunigungsarbeit, {"Fb - Beschleunigungskraft", NEWTON}, weg};
}  // namespace

void berechne_p_56_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_56_1"}, beschleunigungsarbeit_kraft);
}
void berechne_p_56_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_56_2"}, beschleunigungsarbeit_kraft);
}
void berechne_p_56_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_56_3"}, beschleunigungsarbeit_kraft);
}

void formel_p_56(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach W", berechne_p_56_1}, {"nach Fb", berechne_p_56_2}, {"nach s", berechne_p_56_3}}});
}
NUMAREL_GRUPPE(formel_p_56);

// --- Arbeit - Beschleunigungsarbeit (Geschwindigkeit): W = ½ · m · v² ---------------------------------
// v is used only squared, so its sign does not matter; solving for v gives the non-negative root.

namespace {
constexpr Dreiergesetz beschleunigungsarbeit_geschwindigkeit{
    beschleunigungsarbeit,
    masse,
    geschwindigkeit,
    {aus_zeilen<halb_mal_quadrat>, aus_zeilen<doppelt_durch_quadrat>, aus_zeilen<wurzel_doppelt_durch>}};
}  // namespace

void berechne_p_57_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_57_1"}, beschleunigungsarbeit_geschwindigkeit);
}
void berechne_p_57_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_57_2"}, beschleunigungsarbeit_geschwindigkeit);
}
void berechne_p_57_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_57_3"}, beschleunigungsarbeit_geschwindigkeit);
}

void formel_p_57(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach W", berechne_p_57_1}, {"nach m", berechne_p_57_2}, {"nach v", berechne_p_57_3}}});
}
NUMAREL_GRUPPE(formel_p_57);

// --- Arbeit - Reibungsarbeit: W = Fr · s --------------------------------------------------------------

namespace {
constexpr Dreiergesetz reibungsarbeit{{"W - Reibungsarbeit", JOULE}, {"Fr - Reibungskraft", NEWTON}, weg};
}  // namespace

void berechne_p_58_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_58_1"}, reibungsarbeit);
}
void berechne_p_58_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_58_2"}, reibungsarbeit);
}
void berechne_p_58_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_58_3"}, reibungsarbeit);
}

void formel_p_58(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach W", berechne_p_58_1}, {"nach Fr", berechne_p_58_2}, {"nach s", berechne_p_58_3}}});
}
NUMAREL_GRUPPE(formel_p_58);

// --- Arbeit - Federspannarbeit (Endkraft): W = ½ · Fe · s ---------------------------------------------
// The force of a spring grows from 0 to its end force Fe along the extension, so the work is half of
// Fe · s.

namespace {
constexpr Dreiergesetz federspannarbeit_endkraft{
    federspannarbeit,
    {"Fe - Endkraft", NEWTON},
    dehnung,
    {aus_zeilen<halb_mal>, aus_zeilen<doppelt_durch>, aus_zeilen<doppelt_durch>}};
}  // namespace

void berechne_p_59_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_59_1"}, federspannarbeit_endkraft);
}
void berechne_p_59_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_59_2"}, federspannarbeit_endkraft);
}
void berechne_p_59_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_59_3"}, federspannarbeit_endkraft);
}

void formel_p_59(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach W", berechne_p_59_1}, {"nach Fe", berechne_p_59_2}, {"nach s", berechne_p_59_3}}});
}
NUMAREL_GRUPPE(formel_p_59);

// --- Arbeit - Federspannarbeit (Federkonstante): W = ½ · D · s² ----------------------------------------
// The sign of the extension does not matter (pulled or pushed); solving for s gives the non-negative
// root.

namespace {
constexpr Dreiergesetz federspannarbeit_federkonstante{
    federspannarbeit,
    federkonstante,
    dehnung,
    {aus_zeilen<halb_mal_quadrat>, aus_zeilen<doppelt_durch_quadrat>, aus_zeilen<wurzel_doppelt_durch>}};
}  // namespace

void berechne_p_60_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_60_1"}, federspannarbeit_federkonstante);
}
void berechne_p_60_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_60_2"}, federspannarbeit_federkonstante);
}
void berechne_p_60_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_60_3"}, federspannarbeit_federkonstante);
}

void formel_p_60(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach W", berechne_p_60_1}, {"nach D", berechne_p_60_2}, {"nach s", berechne_p_60_3}}});
}
NUMAREL_GRUPPE(formel_p_60);
