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

constexpr Groesse messlaenge{"Lo - Messlänge", " ( cm )"};
constexpr Groesse zulaessige_druckspannung{" dzul - zulässige Druckspannung", " ( N/ m² )", "s"};
constexpr Groesse druckkraft{"F - Druckkraft", " ( N )"};
constexpr Groesse zulaessige_scherspannung{"Tazul - zulässige Scherspannung", " ( N/ m² )"};
constexpr Groesse zulaessige_scherkraft{"Fzul - zulässige Scherkraft", " ( N )"};

}  // namespace

// --- Kunstoffe bei Zug - Höchstdehnung: εm = ΔLFm / Lo · 100 % -----------------------------------------

namespace {
constexpr Groesse laengenaenderung_hoechstkraft{" LFm - Längenänderung bei Höchstkraft", " ( cm )", "D"};
constexpr Groesse hoechstdehnung{" m - Höchstdehnung", " ( % )", "e"};
}  // namespace

void berechne_e_71_1(Form1_Numarel& f) {
    festigkeit(f, "e_71_1", laengenaenderung_hoechstkraft, messlaenge, hoechstdehnung, quotient_mal_hundert);
}
void berechne_e_71_2(Form1_Numarel& f) {
    festigkeit(f, "e_71_2", hoechstdehnung, messlaenge, laengenaenderung_hoechstkraft, produkt_durch_hundert);
}
void berechne_e_71_3(Form1_Numarel& f) {
    festigkeit(f, "e_71_3", laengenaenderung_hoechstkraft, hoechstdehnung, messlaenge, quotient_mal_hundert);
}

void formel_e_71(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "e", berechne_e_71_1),
                            {"nach LFm", berechne_e_71_2},
                            {"nach Lo", berechne_e_71_3}}});
}
NUMAREL_GRUPPE(formel_e_71);

// --- Kunstoffe bei Zug - Streckdehnung: εy = ΔLFy / Lo · 100 % -----------------------------------------

namespace {
constexpr Groesse laengenaenderung_streckkraft{" LFy - Längenänderung bei Streckdehnungskraft", " ( cm )",
                                               "D"};
constexpr Groesse streckdehnung{" y - Streckdehnung", " ( % )", "e"};
}  // namespace

void berechne_e_72_1(Form1_Numarel& f) {
    festigkeit(f, "e_72_1", laengenaenderung_streckkraft, messlaenge, streckdehnung, quotient_mal_hundert);
}
void berechne_e_72_2(Form1_Numarel& f) {
    festigkeit(f, "e_72_2", streckdehnung, messlaenge, laengenaenderung_streckkraft, produkt_durch_hundert);
}
void berechne_e_72_3(Form1_Numarel& f) {
    festigkeit(f, "e_72_3", laengenaenderung_streckkraft, streckdehnung, messlaenge, quotient_mal_hundert);
}

void formel_e_72(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "e", berechne_e_72_1),
                            {"nach LFy", berechne_e_72_2},
                            {"nach Lo", berechne_e_72_3}}});
}
NUMAREL_GRUPPE(formel_e_72);

// --- Druck - Druckspannung: σd = F / S ---------------------------------------------------------------------

namespace {
constexpr Groesse druckspannung{" d - Druckspannung", " ( N/ m² )", "s"};
}  // namespace

void berechne_e_73_1(Form1_Numarel& f) {
    festigkeit(f, "e_73_1", druckkraft, querschnitt, druckspannung, quotient);
}
void berechne_e_73_2(Form1_Numarel& f) {
    festigkeit(f, "e_73_2", druckspannung, querschnitt, druckkraft, produkt);
}
void berechne_e_73_3(Form1_Numarel& f) {
    festigkeit(f, "e_73_3", druckkraft, druckspannung, querschnitt, quotient);
}

void formel_e_73(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_73_1),
                            {"nach F", berechne_e_73_2},
                            {"nach S", berechne_e_73_3}}});
}
NUMAREL_GRUPPE(formel_e_73);

// --- Druck - zulässige Druckspannung zähe Werkstoffe: σdzul = σdF / v ------------------------------------

namespace {
constexpr Groesse quetschgrenze{" dF - Quetschgrenze", " ( N/ m² )", "s"};
}  // namespace

void berechne_e_74_1(Form1_Numarel& f) {
    festigkeit(f, "e_74_1", quetschgrenze, sicherheitszahl, zulaessige_druckspannung, quotient);
}
void berechne_e_74_2(Form1_Numarel& f) {
    festigkeit(f, "e_74_2", zulaessige_druckspannung, sicherheitszahl, quetschgrenze, produkt);
}
void berechne_e_74_3(Form1_Numarel& f) {
    festigkeit(f, "e_74_3", quetschgrenze, zulaessige_druckspannung, sicherheitszahl, quotient);
}

// The index letters stand in the caption right after "nach "; the σ goes to its usual place beside
// "nach " and the blanks left for it follow the index.
void formel_e_74(Form1_Numarel& f) {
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

void berechne_e_75_1(Form1_Numarel& f) {
    festigkeit(f, "e_75_1", zugfestigkeit, sicherheitszahl, zulaessige_druckspannung_rund, vierfacher_quotient);
}
void berechne_e_75_2(Form1_Numarel& f) {
    festigkeit(f, "e_75_2", zulaessige_druckspannung, sicherheitszahl, zugfestigkeit_rund, viertel_produkt);
}
void berechne_e_75_3(Form1_Numarel& f) {
    festigkeit(f, "e_75_3", zugfestigkeit, zulaessige_druckspannung, sicherheitszahl_rund, vierfacher_quotient);
}

void formel_e_75(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_75_1),
                            {"nach Rm", berechne_e_75_2},
                            {"nach v", berechne_e_75_3}}});
}
NUMAREL_GRUPPE(formel_e_75);

// --- Druck - zulässige Druckkraft: Fzul = σdzul · S --------------------------------------------------------

namespace {
constexpr Groesse zulaessige_druckkraft{"Fzul - zulässige Druckkraft", " ( N )"};
}  // namespace

void berechne_e_76_1(Form1_Numarel& f) {
    festigkeit(f, "e_76_1", zulaessige_druckspannung, querschnitt, zulaessige_druckkraft, produkt);
}
void berechne_e_76_2(Form1_Numarel& f) {
    festigkeit(f, "e_76_2", zulaessige_druckkraft, querschnitt, zulaessige_druckspannung, quotient);
}
void berechne_e_76_3(Form1_Numarel& f) {
    festigkeit(f, "e_76_3", zulaessige_druckkraft, zulaessige_druckspannung, querschnitt, quotient);
}

// The stress is the second option: a newly chosen title starts with the force.
void formel_e_76(Form1_Numarel& f) {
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
constexpr Groesse beruehrungsflaeche{"A - Berührungsfläche", " ( m² )"};
constexpr Groesse flaechenpressung{"p - Flächenpressung", " ( N/ m² )"};
}  // namespace

void berechne_e_77_1(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_77_1"}, {druckkraft, beruehrungsflaeche}, flaechenpressung, quotient);
}
void berechne_e_77_2(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_77_2"}, {flaechenpressung, beruehrungsflaeche}, druckkraft, produkt);
}
void berechne_e_77_3(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_77_3"}, {druckkraft, flaechenpressung}, beruehrungsflaeche, quotient);
}

void formel_e_77(Form1_Numarel& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {{"nach p", berechne_e_77_1}, {"nach F", berechne_e_77_2}, {"nach A", berechne_e_77_3}}});
}
NUMAREL_GRUPPE(formel_e_77);

// --- Abscherung - Scherspannung: Ta = F / S -----------------------------------------------------------------

namespace {
constexpr Groesse scherkraft{"F - Scherkraft", " ( N )"};
constexpr Groesse scherspannung{"Ta - Scherspannung", " ( N/ m² )"};
}  // namespace

void berechne_e_78_1(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_78_1"}, {scherkraft, querschnitt}, scherspannung, quotient);
}
void berechne_e_78_2(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_78_2"}, {scherspannung, querschnitt}, scherkraft, produkt);
}
void berechne_e_78_3(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_78_3"}, {scherkraft, scherspannung}, querschnitt, quotient);
}

void formel_e_78(Form1_Numarel& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {{"nach Ta", berechne_e_78_1}, {"nach F", berechne_e_78_2}, {"nach S", berechne_e_78_3}}});
}
NUMAREL_GRUPPE(formel_e_78);

// --- Abscherung - zulässige Scherspannung: Tazul = Re / v ---------------------------------------------------
// Taken from the yield strength, as the permissible tensile stress is; the safety factor has no
// unit text.

namespace {
constexpr Groesse streckgrenze{"Re - Streckgrenze", " ( N/ m² )"};
}  // namespace

void berechne_e_79_1(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_79_1"}, {streckgrenze, sicherheitszahl}, zulaessige_scherspannung, quotient);
}
void berechne_e_79_2(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_79_2"}, {zulaessige_scherspannung, sicherheitszahl}, streckgrenze, produkt);
}
void berechne_e_79_3(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_79_3"}, {streckgrenze, zulaessige_scherspannung}, sicherheitszahl, quotient);
}

void formel_e_79(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Tazul", berechne_e_79_1},
                            {"nach Re", berechne_e_79_2},
                            {"nach v", berechne_e_79_3}}});
}
NUMAREL_GRUPPE(formel_e_79);

// --- Abscherung - zulässige Scherkraft: Fzul = S · Tazul ---------------------------------------------------

void berechne_e_80_1(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_80_1"}, {querschnitt, zulaessige_scherspannung}, zulaessige_scherkraft, produkt);
}
void berechne_e_80_2(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_80_2"}, {zulaessige_scherkraft, zulaessige_scherspannung}, querschnitt,
                  quotient);
}
void berechne_e_80_3(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_80_3"}, {zulaessige_scherkraft, querschnitt}, zulaessige_scherspannung,
                  quotient);
}

void formel_e_80(Form1_Numarel& f) {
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
constexpr Groesse faktor{"Faktor"};
constexpr Groesse scherfestigkeit{"TaB - Scherfestigkeit", " ( N/ m² )"};
constexpr Groesse scherfestigkeit_rund{"TaB - Scherfestigkeit", " ( N/ m² ) rund"};
}  // namespace

void berechne_e_81_1(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_81_1"}, {faktor, zugfestigkeit}, scherfestigkeit_rund, {{1, scherfaktor}},
                  [](const Eingaben& e) -> Ergebnis { return e[2] * scherfaktor; });
}
void berechne_e_81_2(Form1_Numarel& f) {
    rechne_zeilen(f, {beruf, "e_81_2"}, {scherfestigkeit, faktor}, zugfestigkeit_rund, {{2, scherfaktor}},
                  [](const Eingaben& e) -> Ergebnis { return e[1] / scherfaktor; });
}

void formel_e_81(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach TaB", berechne_e_81_1}, {"nach Rm", berechne_e_81_2}}});
}
NUMAREL_GRUPPE(formel_e_81);
