// Metallbau, Geschwindigkeit: circular motion, crank drives, the cutting speeds of turning and
// grinding, and the feed speeds of turning, milling, cylindrical and surface grinding, screw and rack
// drives. Every group solves one product law for each of its quantities, in SI units throughout
// (m, 1/s, m/s), so no formula carries a conversion factor. The product with π or 2 is formed first.
#include "formula_core/gruppe.h"

namespace {
using groessen::drehzahl;
using groessen::durchmesser;
using groessen::geschwindigkeit;
using groessen::kreiszahl;
constexpr Groesse vorschubgeschwindigkeit{"vf - Vorschubgeschwindigkeit", METER_JE_SEKUNDE};
constexpr Groesse schnittgeschwindigkeit{"vc - Schnittgeschwindigkeit", METER_JE_SEKUNDE};

// --- The shape of the π groups: v = π · d · n ------------------------------------------------------------
// π stands in a read-only row: row 1 when solving for the product, row 2 otherwise. The formula
// computes with PI, never with the shorter box text. The π label is drawn once after each row reset
// and the group's whole label block goes with it, so all labels of these groups are in the block.

Ergebnis pi_mal_zeilen(const Eingaben& e) {  // π in row 1: (π · row 2) · row 3
    const double d = e[2];
    const double n = e[3];
    return (PI * d) * n;
}
Ergebnis durch_pi_mal(const Eingaben& e) {  // π in row 2: row 1 / (π · row 3)
    const double v = e[1];
    const double x = e[3];
    return v / (PI * x);
}

// Solves for the product: π, d, n on rows 1 to 3.
void rechne_pi_produkt(Formelbereich& f, const char* schluessel, const Groesse& d, const Groesse& n,
                       const Groesse& v) {
    rechne_zeilen_im_block(f, {3, schluessel}, {kreiszahl, d, n}, v, pi_mal_zeilen, {{1, PI_TEXT}});
}
// Solves for a factor: the product v, π and the other factor x on rows 1 to 3.
void rechne_pi_faktor(Formelbereich& f, const char* schluessel, const Groesse& v, const Groesse& x,
                      const Groesse& ergebnis) {
    rechne_zeilen_im_block(f, {3, schluessel}, {v, kreiszahl, x}, ergebnis, durch_pi_mal, {{2, PI_TEXT}});
}

// --- The shape of the three-factor laws: vf = a · b · c -----------------------------------------------------

constexpr Formel produkt_der_zeilen = aus_zeilen<produkt_aus_drei>;     // (row 1 · row 2) · row 3
constexpr Formel durch_produkt_der_zeilen = aus_zeilen<durch_produkt>;  // row 1 / (row 2 · row 3)

}  // namespace

// --- kreisförmige Bewegung: v = π · d · n ---------------------------------------------------------------

void berechne_e_48_1(Formelbereich& f) {
    rechne_pi_produkt(f, "e_48_1", durchmesser, drehzahl, geschwindigkeit);
}
void berechne_e_48_2(Formelbereich& f) {
    rechne_pi_faktor(f, "e_48_2", geschwindigkeit, drehzahl, durchmesser);
}
void berechne_e_48_3(Formelbereich& f) {
    rechne_pi_faktor(f, "e_48_3", geschwindigkeit, durchmesser, drehzahl);
}

void formel_e_48(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach v", berechne_e_48_1}, {"nach d", berechne_e_48_2}, {"nach n", berechne_e_48_3}}});
}
NUMAREL_GRUPPE(formel_e_48);

// --- Kurbeltrieben: vm = 2 · s · n ------------------------------------------------------------------------
// The mean stroke speed keeps the label "v - Geschwindigkeit" that the group has always shown,
// although caption and picture call it vm.

namespace {
constexpr Groesse hublaenge{"s - Hublänge", METER};
constexpr Groesse doppelhuebe{"n - Anzahl der Doppelhübe", JE_SEKUNDE};

Ergebnis doppelt_mal(const Eingaben& e) {  // (row 1 · 2) · row 2
    const double s = e[1];
    const double n = e[2];
    return (s * 2.0) * n;
}
Ergebnis durch_doppelt(const Eingaben& e) {  // row 1 / (row 2 · 2)
    const double vm = e[1];
    const double b = e[2];
    return vm / (b * 2.0);
}
}  // namespace

void berechne_e_49_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_49_1"}, {hublaenge, doppelhuebe}, geschwindigkeit, doppelt_mal);
}
void berechne_e_49_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_49_2"}, {geschwindigkeit, doppelhuebe}, hublaenge, durch_doppelt);
}
void berechne_e_49_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_49_3"}, {geschwindigkeit, hublaenge}, doppelhuebe, durch_doppelt);
}

void formel_e_49(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach vm", berechne_e_49_1}, {"nach s", berechne_e_49_2}, {"nach n", berechne_e_49_3}}});
}
NUMAREL_GRUPPE(formel_e_49);

// --- Schnittgeschwindigkeit Drehen: vc = π · d · n --------------------------------------------------------

void berechne_e_50_1(Formelbereich& f) {
    rechne_pi_produkt(f, "e_50_1", durchmesser, drehzahl, schnittgeschwindigkeit);
}
void berechne_e_50_2(Formelbereich& f) {
    rechne_pi_faktor(f, "e_50_2", schnittgeschwindigkeit, drehzahl, durchmesser);
}
void berechne_e_50_3(Formelbereich& f) {
    rechne_pi_faktor(f, "e_50_3", schnittgeschwindigkeit, durchmesser, drehzahl);
}

void formel_e_50(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach vc", berechne_e_50_1}, {"nach d", berechne_e_50_2}, {"nach n", berechne_e_50_3}}});
}
NUMAREL_GRUPPE(formel_e_50);

// --- Schnittgeschwindigkeit Schleifen: vc = π · ds · ns ---------------------------------------------------

namespace {
constexpr Groesse scheibendurchmesser{"ds - Durchmesser der Schleifscheibe", METER};
constexpr Groesse scheibendrehzahl{"ns - Drehzahl der Schleifscheibe", JE_SEKUNDE};
}  // namespace

void berechne_e_51_1(Formelbereich& f) {
    rechne_pi_produkt(f, "e_51_1", scheibendurchmesser, scheibendrehzahl, schnittgeschwindigkeit);
}
void berechne_e_51_2(Formelbereich& f) {
    rechne_pi_faktor(f, "e_51_2", schnittgeschwindigkeit, scheibendrehzahl, scheibendurchmesser);
}
void berechne_e_51_3(Formelbereich& f) {
    rechne_pi_faktor(f, "e_51_3", schnittgeschwindigkeit, scheibendurchmesser, scheibendrehzahl);
}

void formel_e_51(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach vc", berechne_e_51_1}, {"nach ds", berechne_e_51_2}, {"nach ns", berechne_e_51_3}}});
}
NUMAREL_GRUPPE(formel_e_51);

// --- Vorschub Drehen: vf = n · f ------------------------------------------------------------------------------
// The two-factor feed laws use the shared product of rows 1 and 2 and the quotient that solves it back.

namespace {
constexpr Groesse vorschub{"f - Vorschub", METER};
}  // namespace

void berechne_e_52_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_52_1"}, {drehzahl, vorschub}, vorschubgeschwindigkeit, produkt);
}
void berechne_e_52_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_52_2"}, {vorschubgeschwindigkeit, vorschub}, drehzahl, quotient);
}
void berechne_e_52_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_52_3"}, {vorschubgeschwindigkeit, drehzahl}, vorschub, quotient);
}

void formel_e_52(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach vf", berechne_e_52_1}, {"nach n", berechne_e_52_2}, {"nach f", berechne_e_52_3}}});
}
NUMAREL_GRUPPE(formel_e_52);

// --- Vorschub Fräsen: vf = n · fz · z -------------------------------------------------------------------------
// The count of cutting edges z has no unit and is taken as typed: neither rounded nor checked for a
// whole number.

namespace {
constexpr Groesse vorschub_je_schneide{"fz - Vorschub je Schneide", METER};
constexpr Groesse schneiden{"z - Anzahl der Schneiden"};
}  // namespace

void berechne_e_53_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_53_1"}, {drehzahl, vorschub_je_schneide, schneiden}, vorschubgeschwindigkeit,
                  produkt_der_zeilen);
}
void berechne_e_53_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_53_2"}, {vorschubgeschwindigkeit, vorschub_je_schneide, schneiden}, drehzahl,
                  durch_produkt_der_zeilen);
}
void berechne_e_53_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_53_3"}, {vorschubgeschwindigkeit, drehzahl, schneiden}, vorschub_je_schneide,
                  durch_produkt_der_zeilen);
}
void berechne_e_53_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_53_4"}, {vorschubgeschwindigkeit, drehzahl, vorschub_je_schneide}, schneiden,
                  durch_produkt_der_zeilen);
}

void formel_e_53(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach vf", berechne_e_53_1},
                            {"nach n", berechne_e_53_2},
                            {"nach fz", berechne_e_53_3},
                            {"nach z", berechne_e_53_4}}});
}
NUMAREL_GRUPPE(formel_e_53);

// --- Vorschub Längsrundschleifen: vf = π · d1 · n ---------------------------------------------------------

namespace {
constexpr Groesse werkstueckdurchmesser{"d1 - Durchmesser des Werkstücks", METER};
constexpr Groesse werkstueckdrehzahl{"n - Drehzahl des Werkstücks", JE_SEKUNDE};
}  // namespace

void berechne_e_54_1(Formelbereich& f) {
    rechne_pi_produkt(f, "e_54_1", werkstueckdurchmesser, werkstueckdrehzahl, vorschubgeschwindigkeit);
}
void berechne_e_54_2(Formelbereich& f) {
    rechne_pi_faktor(f, "e_54_2", vorschubgeschwindigkeit, werkstueckdurchmesser, werkstueckdrehzahl);
}
void berechne_e_54_3(Formelbereich& f) {
    rechne_pi_faktor(f, "e_54_3", vorschubgeschwindigkeit, werkstueckdrehzahl, werkstueckdurchmesser);
}

void formel_e_54(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {
                   {"nach vf", berechne_e_54_1}, {"nach n", berechne_e_54_2}, {"nach d1", berechne_e_54_3}}});
}
NUMAREL_GRUPPE(formel_e_54);

// --- Vorschub Planschleifen: vf = L · nH ----------------------------------------------------------------------

namespace {
constexpr Groesse vorschubweg{"L - Vorschubweg", METER};
constexpr Groesse hubzahl{"nH - Hubzahl", JE_SEKUNDE};
}  // namespace

void berechne_e_55_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_55_1"}, {vorschubweg, hubzahl}, vorschubgeschwindigkeit, produkt);
}
void berechne_e_55_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_55_2"}, {vorschubgeschwindigkeit, hubzahl}, vorschubweg, quotient);
}
void berechne_e_55_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_55_3"}, {vorschubgeschwindigkeit, vorschubweg}, hubzahl, quotient);
}

void formel_e_55(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach vf", berechne_e_55_1}, {"nach L", berechne_e_55_2}, {"nach nH", berechne_e_55_3}}});
}
NUMAREL_GRUPPE(formel_e_55);

// --- Vorschub Gewindetrieb: vf = n · P ------------------------------------------------------------------------
// The pitch is in metres like every length here, not in millimetres.

namespace {
constexpr Groesse spindeldrehzahl{"n - Drehzahl der Gewindespindel", JE_SEKUNDE};
constexpr Groesse gewindesteigung{"P - Gewindesteigung", METER};
}  // namespace

void berechne_e_56_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_56_1"}, {spindeldrehzahl, gewindesteigung}, vorschubgeschwindigkeit, produkt);
}
void berechne_e_56_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_56_2"}, {vorschubgeschwindigkeit, gewindesteigung}, spindeldrehzahl, quotient);
}
void berechne_e_56_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_56_3"}, {vorschubgeschwindigkeit, spindeldrehzahl}, gewindesteigung, quotient);
}

void formel_e_56(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach vf", berechne_e_56_1}, {"nach n", berechne_e_56_2}, {"nach P", berechne_e_56_3}}});
}
NUMAREL_GRUPPE(formel_e_56);

// --- Vorschub Zahnstangentrieb: vf = n · z · p ----------------------------------------------------------------
// The tooth count z has no unit and is taken as typed. Solving for p, z stands in row 2 and n in
// row 3, the other way round from the other options.

namespace {
constexpr Groesse ritzeldrehzahl{"n - Drehzahl des Ritzel", JE_SEKUNDE};
using groessen::zaehne;
constexpr Groesse zahnteilung{"p - Zahnteilung", METER};
}  // namespace

void berechne_e_57_1(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_57_1"}, {ritzeldrehzahl, zaehne, zahnteilung}, vorschubgeschwindigkeit,
                  produkt_der_zeilen);
}
void berechne_e_57_2(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_57_2"}, {vorschubgeschwindigkeit, zaehne, zahnteilung}, ritzeldrehzahl,
                  durch_produkt_der_zeilen);
}
void berechne_e_57_3(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_57_3"}, {vorschubgeschwindigkeit, ritzeldrehzahl, zahnteilung}, zaehne,
                  durch_produkt_der_zeilen);
}
void berechne_e_57_4(Formelbereich& f) {
    rechne_zeilen(f, {3, "e_57_4"}, {vorschubgeschwindigkeit, zaehne, ritzeldrehzahl}, zahnteilung,
                  durch_produkt_der_zeilen);
}

void formel_e_57(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach vf", berechne_e_57_1},
                            {"nach n", berechne_e_57_2},
                            {"nach z", berechne_e_57_3},
                            {"nach p", berechne_e_57_4}}});
}
NUMAREL_GRUPPE(formel_e_57);
