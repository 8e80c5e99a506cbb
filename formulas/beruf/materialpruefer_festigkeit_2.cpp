// Materialprüfer, Festigkeit, second part: the strains of plastics under tension (Kunstoffe bei
// Zug), the compressive stresses and forces (Druck), the surface pressure (Flächenpressung) and the
// shear values (Abscherung). The strain and compression groups draw a Greek letter in every option,
// so their whole label block is written only after a row reset.
#include "formulas/beruf/materialpruefer_festigkeit.h"

namespace {

// Cast iron bears about four times its tensile strength in compression: σdzul ≈ 4 · Rm / v, and
// v ≈ 4 · Rm / σdzul has the same shape. The inversion multiplies by 0.25 rather than divide by 4.
Ergebnis vierfacher_quotient(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return (a * 4) / b;
}
Ergebnis viertel_produkt(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return (a * b) * 0.25;
}

constexpr Groesse messlaenge{"Lo - Messlänge", ZENTIMETER};
constexpr Groesse zulaessige_druckspannung{" dzul - zulässige Druckspannung", NEWTON_JE_QUADRATMETER, "s"};
constexpr Groesse druckkraft{"F - Druckkraft", NEWTON};
constexpr Groesse zulaessige_scherspannung{"Tazul - zulässige Scherspannung", NEWTON_JE_QUADRATMETER};
constexpr Groesse zulaessige_scherkraft{"Fzul - zulässige Scherkraft", NEWTON};

}  // namespace

// --- Kunstoffe bei Zug - Höchstdehnung: εm = ΔLFm / Lo · 100 % -----------------------------------------

namespace {
constexpr Groesse laengenaenderung_hoechstkraft{" LFm - Längenänderung bei Höchstkraft", ZENTIMETER, "D"};
constexpr Groesse hoechstdehnung{" m - Höchstdehnung", PROZENT, "e"};
constexpr Dreiergesetz hoechstdehnung_gesetz =
    festigkeitsgesetz(laengenaenderung_hoechstkraft, hoechstdehnung, messlaenge, prozentform);
}  // namespace

void berechne_e_71_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_71_1"}, hoechstdehnung_gesetz);
}
void berechne_e_71_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_71_2"}, hoechstdehnung_gesetz);
}
void berechne_e_71_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_71_3"}, hoechstdehnung_gesetz);
}

void formel_e_71(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "e", berechne_e_71_1),
                            {"nach LFm", berechne_e_71_2},
                            {"nach Lo", berechne_e_71_3}}});
}
NUMAREL_GRUPPE(formel_e_71);

// --- Kunstoffe bei Zug - Streckdehnung: εy = ΔLFy / Lo · 100 % -----------------------------------------

namespace {
constexpr Groesse laengenaenderung_streckkraft{" LFy - Längenänderung bei Streckdehnungskraft", ZENTIMETER,
                                               "D"};
constexpr Groesse streckdehnung{" y - Streckdehnung", PROZENT, "e"};
constexpr Dreiergesetz streckdehnung_gesetz =
    festigkeitsgesetz(laengenaenderung_streckkraft, streckdehnung, messlaenge, prozentform);
}  // namespace

void berechne_e_72_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_72_1"}, streckdehnung_gesetz);
}
void berechne_e_72_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_72_2"}, streckdehnung_gesetz);
}
void berechne_e_72_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_72_3"}, streckdehnung_gesetz);
}

void formel_e_72(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "e", berechne_e_72_1),
                            {"nach LFy", berechne_e_72_2},
                            {"nach Lo", berechne_e_72_3}}});
}
NUMAREL_GRUPPE(formel_e_72);

// --- Druck - Druckspannung: σd = F / S ---------------------------------------------------------------------

namespace {
constexpr Groesse druckspannung{" d - Druckspannung", NEWTON_JE_QUADRATMETER, "s"};
constexpr Dreiergesetz druckspannung_gesetz = festigkeitsgesetz(druckkraft, druckspannung, querschnitt);
}  // namespace

void berechne_e_73_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_73_1"}, druckspannung_gesetz);
}
void berechne_e_73_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_73_2"}, druckspannung_gesetz);
}
void berechne_e_73_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_73_3"}, druckspannung_gesetz);
}

void formel_e_73(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_73_1),
                            {"nach F", berechne_e_73_2},
                            {"nach S", berechne_e_73_3}}});
}
NUMAREL_GRUPPE(formel_e_73);

// --- Druck - zulässige Druckspannung zähe Werkstoffe: σdzul = σdF / v ------------------------------------

namespace {
constexpr Groesse quetschgrenze{" dF - Quetschgrenze", NEWTON_JE_QUADRATMETER, "s"};
constexpr Dreiergesetz druckspannung_zaeh =
    festigkeitsgesetz(quetschgrenze, zulaessige_druckspannung, sicherheitszahl);
}  // namespace

void berechne_e_74_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_74_1"}, druckspannung_zaeh);
}
void berechne_e_74_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_74_2"}, druckspannung_zaeh);
}
void berechne_e_74_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_74_3"}, druckspannung_zaeh);
}

// The index letters stand in the caption right after "nach "; the σ goes to its usual place beside
// "nach " and the blanks left for it follow the index.
void formel_e_74(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach dzul", "s", berechne_e_74_1),
                            griechisch("nach dF", "s", berechne_e_74_2),
                            {"nach v", berechne_e_74_3}}});
}
NUMAREL_GRUPPE(formel_e_74);

// --- Druck - zulässige Druckspannung Gusseisen: σdzul ≈ 4 · Rm / v ---------------------------------------
// The relation is a rule of thumb, so every result label ends in " rund".

namespace {
constexpr Groesse zulaessige_druckspannung_rund{" dzul - zulässige Druckspannung", " ( N/ m² ) rund", "s"};
constexpr Groesse zugfestigkeit_rund{"Rm - Zugfestigkeit", " ( N/ m² ) rund"};
constexpr Groesse sicherheitszahl_rund{"v - Sicherheitszahl", " rund"};
}  // namespace

void berechne_e_75_1(Formelbereich& f) {
    festigkeit(f, "e_75_1", zugfestigkeit, sicherheitszahl, zulaessige_druckspannung_rund,
               vierfacher_quotient);
}
void berechne_e_75_2(Formelbereich& f) {
    festigkeit(f, "e_75_2", zulaessige_druckspannung, sicherheitszahl, zugfestigkeit_rund, viertel_produkt);
}
void berechne_e_75_3(Formelbereich& f) {
    festigkeit(f, "e_75_3", zugfestigkeit, zulaessige_druckspannung, sicherheitszahl_rund,
               vierfacher_quotient);
}

void formel_e_75(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_75_1),
                            {"nach Rm", berechne_e_75_2},
                            {"nach v", berechne_e_75_3}}});
}
NUMAREL_GRUPPE(formel_e_75);

// --- Druck - zulässige Druckkraft: Fzul = σdzul · S --------------------------------------------------------

namespace {
constexpr Groesse zulaessige_druckkraft{"Fzul - zulässige Druckkraft", NEWTON};
constexpr Dreiergesetz druckkraft_gesetz =
    festigkeitsgesetz(zulaessige_druckkraft, zulaessige_druckspannung, querschnitt);
}  // namespace

void berechne_e_76_1(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_76_1"}, druckkraft_gesetz);
}
void berechne_e_76_2(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_76_2"}, druckkraft_gesetz);
}
void berechne_e_76_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_76_3"}, druckkraft_gesetz);
}

// The stress is the second option: a newly chosen title starts with the force.
void formel_e_76(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Fzul", berechne_e_76_1},
                            griechisch("nach ", "s", berechne_e_76_2),
                            {"nach S", berechne_e_76_3}}});
}
NUMAREL_GRUPPE(formel_e_76);

// --- Flächenpressung: p = F / A -----------------------------------------------------------------------------
// From here on no label has a Greek letter (the shear stress is written "Ta"), so the labels are
// written on every run.

namespace {
constexpr Groesse beruehrungsflaeche{"A - Berührungsfläche", QUADRATMETER};
constexpr Groesse flaechenpressung{"p - Flächenpressung", NEWTON_JE_QUADRATMETER};
constexpr Dreiergesetz flaechenpressung_gesetz =
    festigkeitsgesetz(druckkraft, flaechenpressung, beruehrungsflaeche);
}  // namespace

void berechne_e_77_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_77_1"}, flaechenpressung_gesetz);
}
void berechne_e_77_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_77_2"}, flaechenpressung_gesetz);
}
void berechne_e_77_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_77_3"}, flaechenpressung_gesetz);
}

void formel_e_77(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach p", berechne_e_77_1}, {"nach F", berechne_e_77_2}, {"nach A", berechne_e_77_3}}});
}
NUMAREL_GRUPPE(formel_e_77);

// --- Abscherung - Scherspannung: Ta = F / S -----------------------------------------------------------------

namespace {
constexpr Groesse scherkraft{"F - Scherkraft", NEWTON};
constexpr Groesse scherspannung{"Ta - Scherspannung", NEWTON_JE_QUADRATMETER};
constexpr Dreiergesetz scherspannung_gesetz = festigkeitsgesetz(scherkraft, scherspannung, querschnitt);
}  // namespace

void berechne_e_78_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_78_1"}, scherspannung_gesetz);
}
void berechne_e_78_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_78_2"}, scherspannung_gesetz);
}
void berechne_e_78_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_78_3"}, scherspannung_gesetz);
}

void formel_e_78(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Ta", berechne_e_78_1}, {"nach F", berechne_e_78_2}, {"nach S", berechne_e_78_3}}});
}
NUMAREL_GRUPPE(formel_e_78);

// --- Abscherung - zulässige Scherspannung: Tazul = Re / v ---------------------------------------------------
// Taken from the yield strength, as the permissible tensile stress is; the safety factor has no
// unit text.

namespace {
constexpr Groesse streckgrenze{"Re - Streckgrenze", NEWTON_JE_QUADRATMETER};
constexpr Dreiergesetz scherspannung_zulaessig =
    festigkeitsgesetz(streckgrenze, zulaessige_scherspannung, sicherheitszahl);
}  // namespace

void berechne_e_79_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_79_1"}, scherspannung_zulaessig);
}
void berechne_e_79_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_79_2"}, scherspannung_zulaessig);
}
void berechne_e_79_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_79_3"}, scherspannung_zulaessig);
}

void formel_e_79(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Tazul", berechne_e_79_1}, {"nach Re", berechne_e_79_2}, {"nach v", berechne_e_79_3}}});
}
NUMAREL_GRUPPE(formel_e_79);

// --- Abscherung - zulässige Scherkraft: Fzul = S · Tazul ---------------------------------------------------

namespace {
constexpr Dreiergesetz scherkraft_zulaessig =
    festigkeitsgesetz(zulaessige_scherkraft, querschnitt, zulaessige_scherspannung);
}  // namespace

void berechne_e_80_1(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_80_1"}, scherkraft_zulaessig);
}
void berechne_e_80_2(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_80_2"}, scherkraft_zulaessig);
}
void berechne_e_80_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_80_3"}, scherkraft_zulaessig);
}

void formel_e_80(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Fzul", berechne_e_80_1},
                            {"nach S", berechne_e_80_2},
                            {"nach Tazul", berechne_e_80_3}}});
}
NUMAREL_GRUPPE(formel_e_80);

// --- Abscherung - Scherfestigkeit zähe Metalle: TaB ≈ 0,8 · Rm ---------------------------------------------
// The factor stands in a read-only row; the formula computes with its own constant and never reads
// that box back.

namespace {
constexpr double scherfaktor = 0.8;
constexpr Konstante faktor{groessen::faktor, {0, scherfaktor}};
constexpr Groesse scherfestigkeit{"TaB - Scherfestigkeit", NEWTON_JE_QUADRATMETER};
constexpr Groesse scherfestigkeit_rund{"TaB - Scherfestigkeit", " ( N/ m² ) rund"};
}  // namespace

void berechne_e_81_1(Formelbereich& f) {
    rechne_mit_konstante(f, {beruf, "e_81_1"}, {groessen::faktor, zugfestigkeit}, scherfestigkeit_rund,
                         faktor, [](const Eingaben& e) -> Ergebnis { return e[2] * scherfaktor; });
}
void berechne_e_81_2(Formelbereich& f) {
    rechne_mit_konstante(f, {beruf, "e_81_2"}, {scherfestigkeit, groessen::faktor}, zugfestigkeit_rund,
                         faktor, [](const Eingaben& e) -> Ergebnis { return e[1] / scherfaktor; });
}

void formel_e_81(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach TaB", berechne_e_81_1}, {"nach Rm", berechne_e_81_2}}});
}
NUMAREL_GRUPPE(formel_e_81);
