// Materialprüfer, Festigkeit, first part: the tensile stresses and forces of a bar (Zug), the values
// of the tensile test (Zugversuch: strain, strength, elongation after fracture, reduction of area,
// modulus of elasticity) and the stresses of plastics under tension (Kunstoffe bei Zug). The
// cross-sections of the reduction of area are areas and carry QUADRATZENTIMETER.
#include "formulas/beruf/materialpruefer_festigkeit.h"

namespace {

// A change of length in per cent of the initial length L0: ε = ((L − Lo) / Lo) · 100, solved for L
// and Lo; the strain and the elongation after fracture share it.
Ergebnis laenge_aus_prozent(const Eingaben& e) {  // ((ε · Lo) / 100) + Lo
    const double prozent = e[1];
    const double lo = e[2];
    return ((prozent * lo) / 100) + lo;
}
Ergebnis prozent_zuwachs(const Eingaben& e) {  // ((L - Lo) / Lo) · 100
    const double l = e[1];
    const double lo = e[2];
    return ((l - lo) / lo) * 100;
}
Ergebnis anfang_aus_prozent(const Eingaben& e) {  // (L · 100) / (ε + 100)
    const double l = e[1];
    const double prozent = e[2];
    return (l * 100) / (prozent + 100);
}
// L from ε and Lo, ε from L and Lo, Lo from L and ε.
constexpr Beziehung zuwachs{laenge_aus_prozent, prozent_zuwachs, anfang_aus_prozent};

constexpr Groesse zugspannung{" - Zugspannung", NEWTON_JE_QUADRATMETER, "s"};
constexpr Groesse hoechstzugkraft{"Fm - Höchstzugkraft", NEWTON};
constexpr Groesse anfangsquerschnitt_probe{"So - Anfangsquerschnitt der Probe", QUADRATMETER};
constexpr Groesse anfangsmesslaenge{"Lo - Anfangsmesslänge", ZENTIMETER};

}  // namespace

// --- Zug - Zugspannung: σ = F / S ----------------------------------------------------------------------

namespace {
constexpr Dreiergesetz zug_spannung = festigkeitsgesetz(groessen::zugkraft, zugspannung, querschnitt);
}  // namespace

void berechne_e_58_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_58_1"}, zug_spannung);
}
void berechne_e_58_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_58_2"}, zug_spannung);
}
void berechne_e_58_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_58_3"}, zug_spannung);
}

void formel_e_58(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_58_1),
                            {"nach F", berechne_e_58_2},
                            {"nach S", berechne_e_58_3}}});
}
NUMAREL_GRUPPE(formel_e_58);

// --- Zug - zulässige Zugspannung: σzul = R / v (stresses in N/mm²) -----------------------------------------

namespace {
constexpr Groesse werkstoffkennwert{"R - Streckgrenze / Zugfestigkeit des Werkstoff",
                                    NEWTON_JE_QUADRATMILLIMETER};
constexpr Groesse zulaessige_spannung_mm{" zul - zulässige Zugspannung", NEWTON_JE_QUADRATMILLIMETER, "s"};
constexpr Dreiergesetz zulaessige_zug_spannung =
    festigkeitsgesetz(werkstoffkennwert, zulaessige_spannung_mm, sicherheitszahl);
}  // namespace

void berechne_e_60_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_60_1"}, zulaessige_zug_spannung);
}
void berechne_e_60_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_60_2"}, zulaessige_zug_spannung);
}
void berechne_e_60_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_60_3"}, zulaessige_zug_spannung);
}

void formel_e_60(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_60_1),
                            {"nach R", berechne_e_60_2},
                            {"nach v", berechne_e_60_3}}});
}
NUMAREL_GRUPPE(formel_e_60);

// --- Zugversuch - Dehnung: ε = (L − Lo) / Lo · 100 % -------------------------------------------------------

namespace {
constexpr Groesse messlaenge{"L - Messlänge", ZENTIMETER};
constexpr Groesse dehnung{" - Dehnung", PROZENT, "e"};
constexpr Dreiergesetz zugversuch_dehnung =
    festigkeitsgesetz(messlaenge, dehnung, anfangsmesslaenge, zuwachs);
}  // namespace

void berechne_e_63_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_63_1"}, zugversuch_dehnung);
}
void berechne_e_63_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_63_2"}, zugversuch_dehnung);
}
void berechne_e_63_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_63_3"}, zugversuch_dehnung);
}

void formel_e_63(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "e", berechne_e_63_1),
                            {"nach L", berechne_e_63_2},
                            {"nach Lo", berechne_e_63_3}}});
}
NUMAREL_GRUPPE(formel_e_63);

// --- Zug - zulässige Zugkraft: Fzul = σzul · S (stress in N/m²) ------------------------------------------

namespace {
constexpr Groesse zulaessige_zugkraft{"Fzul - zulässige Zugkraft", NEWTON};
constexpr Groesse zulaessige_spannung{" zul - zulässige Zugspannung", NEWTON_JE_QUADRATMETER, "s"};
// Read as Fzul = σzul · S, the force is the whole of the law.
constexpr Dreiergesetz zulaessige_zug_kraft =
    festigkeitsgesetz(zulaessige_zugkraft, zulaessige_spannung, querschnitt);
}  // namespace

void berechne_e_64_1(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_64_1"}, zulaessige_zug_kraft);
}
void berechne_e_64_2(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_64_2"}, zulaessige_zug_kraft);
}
void berechne_e_64_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_64_3"}, zulaessige_zug_kraft);
}

// The stress is the second option here: a newly chosen title starts with the force.
void formel_e_64(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Fzul", berechne_e_64_1},
                            griechisch("nach ", "s", berechne_e_64_2),
                            {"nach S", berechne_e_64_3}}});
}
NUMAREL_GRUPPE(formel_e_64);

// --- Zugversuch - Zugfestigkeit: Rm = Fm / So --------------------------------------------------------------

namespace {
constexpr Dreiergesetz zugversuch_festigkeit =
    festigkeitsgesetz(hoechstzugkraft, zugfestigkeit, anfangsquerschnitt_probe);
}  // namespace

void berechne_e_65_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_65_1"}, zugversuch_festigkeit);
}
void berechne_e_65_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_65_2"}, zugversuch_festigkeit);
}
void berechne_e_65_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_65_3"}, zugversuch_festigkeit);
}

void formel_e_65(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Rm", berechne_e_65_1}, {"nach Fm", berechne_e_65_2}, {"nach So", berechne_e_65_3}}});
}
NUMAREL_GRUPPE(formel_e_65);

// --- Zugversuch - Bruchdehnung: A = (Lu − Lo) / Lo · 100 % -------------------------------------------------

namespace {
constexpr Groesse messlaenge_bruch{"Lu - Messlänge nach dem Bruch", ZENTIMETER};
constexpr Groesse bruchdehnung{"A - Bruchdehnung", PROZENT};
constexpr Dreiergesetz zugversuch_bruchdehnung =
    festigkeitsgesetz(messlaenge_bruch, bruchdehnung, anfangsmesslaenge, zuwachs);
}  // namespace

void berechne_e_66_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_66_1"}, zugversuch_bruchdehnung);
}
void berechne_e_66_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_66_2"}, zugversuch_bruchdehnung);
}
void berechne_e_66_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_66_3"}, zugversuch_bruchdehnung);
}

void formel_e_66(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach A", berechne_e_66_1}, {"nach Lu", berechne_e_66_2}, {"nach Lo", berechne_e_66_3}}});
}
NUMAREL_GRUPPE(formel_e_66);

// --- Zugversuch - Brucheinschnürung: Z = (So − Su) / So · 100 % --------------------------------------------

namespace {
constexpr Groesse anfangsquerschnitt_cm{"So - Anfangsquerschnitt der Probe", QUADRATZENTIMETER};
constexpr Groesse kleinster_querschnitt{"Su - kleinster Querschnitt nach dem Bruch", QUADRATZENTIMETER};
constexpr Groesse brucheinschnuerung{"Z - Brucheinschnürung", PROZENT};
}  // namespace

void berechne_e_67_1(Formelbereich& f) {  // ((So − Su) / So) · 100
    festigkeit(f, "e_67_1", anfangsquerschnitt_cm, kleinster_querschnitt, brucheinschnuerung,
               [](const Eingaben& e) -> Ergebnis {
                   const double so = e[1];
                   const double su = e[2];
                   return ((so - su) / so) * 100;
               });
}
void berechne_e_67_2(Formelbereich& f) {  // (Su · 100) / (100 − Z)
    festigkeit(f, "e_67_2", kleinster_querschnitt, brucheinschnuerung, anfangsquerschnitt_cm,
               [](const Eingaben& e) -> Ergebnis {
                   const double su = e[1];
                   const double z = e[2];
                   return (su * 100) / (100 - z);
               });
}
void berechne_e_67_3(Formelbereich& f) {  // ((100 − Z) · So) / 100
    festigkeit(f, "e_67_3", anfangsquerschnitt_cm, brucheinschnuerung, kleinster_querschnitt,
               [](const Eingaben& e) -> Ergebnis {
                   const double so = e[1];
                   const double z = e[2];
                   return ((100 - z) * so) / 100;
               });
}

void formel_e_67(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Z", berechne_e_67_1}, {"nach So", berechne_e_67_2}, {"nach Su", berechne_e_67_3}}});
}
NUMAREL_GRUPPE(formel_e_67);

// --- Zugversuch - Elastizitätsmodul: E = σ / ε · 100 % (ε in per cent) -----------------------------------

namespace {
constexpr Dreiergesetz zugversuch_modul =
    festigkeitsgesetz(zugspannung, groessen::elastizitaetsmodul, dehnung, prozentform);
}  // namespace

void berechne_e_68_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_68_1"}, zugversuch_modul);
}
void berechne_e_68_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_68_2"}, zugversuch_modul);
}
void berechne_e_68_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_68_3"}, zugversuch_modul);
}

void formel_e_68(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach E", berechne_e_68_1},
                            griechisch("nach ", "s", berechne_e_68_2),
                            griechisch("nach ", "e", berechne_e_68_3)}});
}
NUMAREL_GRUPPE(formel_e_68);

// --- Kunstoffe bei Zug - Zugfestigkeit: σm = Fm / So -------------------------------------------------------
// The index of σm is the first letter of the name, in the label's own font.

namespace {
constexpr Groesse zugfestigkeit_kunststoff{" m - Zugfestigkeit", NEWTON_JE_QUADRATMETER, "s"};
constexpr Dreiergesetz kunststoff_zugfestigkeit =
    festigkeitsgesetz(hoechstzugkraft, zugfestigkeit_kunststoff, anfangsquerschnitt_probe);
}  // namespace

void berechne_e_69_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_69_1"}, kunststoff_zugfestigkeit);
}
void berechne_e_69_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_69_2"}, kunststoff_zugfestigkeit);
}
void berechne_e_69_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_69_3"}, kunststoff_zugfestigkeit);
}

void formel_e_69(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_69_1),
                            {"nach Fm", berechne_e_69_2},
                            {"nach So", berechne_e_69_3}}});
}
NUMAREL_GRUPPE(formel_e_69);

// --- Kunstoffe bei Zug - Streckspannung: σy = Fy / So ------------------------------------------------------

namespace {
constexpr Groesse streckspannungskraft{"Fy - Streckspannungskraft", NEWTON};
constexpr Groesse streckspannung{" y - Streckspannung", NEWTON_JE_QUADRATMETER, "s"};
constexpr Dreiergesetz kunststoff_streckspannung =
    festigkeitsgesetz(streckspannungskraft, streckspannung, anfangsquerschnitt_probe);
}  // namespace

void berechne_e_70_1(Formelbereich& f) {
    teil_1_aus(f, {beruf, "e_70_1"}, kunststoff_streckspannung);
}
void berechne_e_70_2(Formelbereich& f) {
    ganzes_aus(f, {beruf, "e_70_2"}, kunststoff_streckspannung);
}
void berechne_e_70_3(Formelbereich& f) {
    teil_2_aus(f, {beruf, "e_70_3"}, kunststoff_streckspannung);
}

void formel_e_70(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_70_1),
                            {"nach Fy", berechne_e_70_2},
                            {"nach So", berechne_e_70_3}}});
}
NUMAREL_GRUPPE(formel_e_70);
