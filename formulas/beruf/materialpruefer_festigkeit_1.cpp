// Materialprüfer, Festigkeit, first part: the tensile stresses and forces of a bar (Zug), the values
// of the tensile test (Zugversuch: strain, strength, elongation after fracture, reduction of area,
// modulus of elasticity) and the stresses of plastics under tension (Kunstoffe bei Zug). The
// cross-sections of the reduction of area are areas and carry " ( cm² )".
#include "formulas/beruf/materialpruefer_festigkeit.h"

namespace {

// A change of length in per cent of the initial length, and its two inversions; the strain and
// the elongation after fracture share them.
Ergebnis prozent_zuwachs(const Eingaben& e) {  // ((L - Lo) / Lo) · 100
    const double l = e[1];
    const double lo = e[2];
    return ((l - lo) / lo) * 100;
}
Ergebnis laenge_aus_prozent(const Eingaben& e) {  // ((ε · Lo) / 100) + Lo
    const double prozent = e[1];
    const double lo = e[2];
    return ((prozent * lo) / 100) + lo;
}
Ergebnis anfang_aus_prozent(const Eingaben& e) {  // (L · 100) / (ε + 100)
    const double l = e[1];
    const double prozent = e[2];
    return (l * 100) / (prozent + 100);
}

// Most groups relate a quantity x to two others a and b and solve for each in turn on the same
// rows: x from a and b (rows a, b), a from x and b (rows x, b), b from a and x (rows a, x). A
// relation gives the formula for each of the three.
struct Beziehung {
    Ergebnis (*nach_x)(const Eingaben&);
    Ergebnis (*nach_a)(const Eingaben&);
    Ergebnis (*nach_b)(const Eingaben&);
};
constexpr Beziehung teilung{quotient, produkt, quotient};  // x = a / b
constexpr Beziehung zuwachs{prozent_zuwachs, laenge_aus_prozent,
                            anfang_aus_prozent};  // x = (a - b) / b · 100
constexpr Beziehung teilung_prozent{quotient_mal_hundert, produkt_durch_hundert,
                                    quotient_mal_hundert};  // x = a / b · 100

struct Dreiklang {
    Beziehung beziehung;
    Groesse a;
    Groesse b;
    Groesse x;
};

enum class Nach { x, a, b };

void loese(Form1_Numarel& f, const Dreiklang& d, Nach nach, const char* schluessel) {
    switch (nach) {
        case Nach::x:
            festigkeit(f, schluessel, d.a, d.b, d.x, d.beziehung.nach_x);
            break;
        case Nach::a:
            festigkeit(f, schluessel, d.x, d.b, d.a, d.beziehung.nach_a);
            break;
        case Nach::b:
            festigkeit(f, schluessel, d.a, d.x, d.b, d.beziehung.nach_b);
            break;
    }
}

constexpr Groesse zugspannung{" - Zugspannung", " ( N/ m² )", "s"};
constexpr Groesse hoechstzugkraft{"Fm - Höchstzugkraft", " ( N )"};
constexpr Groesse anfangsquerschnitt_probe{"So - Anfangsquerschnitt der Probe", " ( m² )"};
constexpr Groesse anfangsmesslaenge{"Lo - Anfangsmesslänge", " ( cm )"};

}  // namespace

// --- Zug - Zugspannung: σ = F / S ----------------------------------------------------------------------

namespace {
constexpr Groesse zugkraft{"F - Zugkraft", " ( N )"};
constexpr Dreiklang zug_spannung{teilung, zugkraft, querschnitt, zugspannung};
}  // namespace

void berechne_e_58_1(Form1_Numarel& f) {
    loese(f, zug_spannung, Nach::x, "e_58_1");
}
void berechne_e_58_2(Form1_Numarel& f) {
    loese(f, zug_spannung, Nach::a, "e_58_2");
}
void berechne_e_58_3(Form1_Numarel& f) {
    loese(f, zug_spannung, Nach::b, "e_58_3");
}

void formel_e_58(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_58_1),
                            {"nach F", berechne_e_58_2},
                            {"nach S", berechne_e_58_3}}});
}
NUMAREL_GRUPPE(formel_e_58);

// --- Zug - zulässige Zugspannung: σzul = R / v (stresses in N/mm²) -----------------------------------------

namespace {
constexpr Groesse werkstoffkennwert{"R - Streckgrenze / Zugfestigkeit des Werkstoff", " ( N/ mm² )"};
constexpr Groesse zulaessige_spannung_mm{" zul - zulässige Zugspannung", " ( N/ mm² )", "s"};
constexpr Dreiklang zulaessige_zug_spannung{teilung, werkstoffkennwert, sicherheitszahl,
                                            zulaessige_spannung_mm};
}  // namespace

void berechne_e_60_1(Form1_Numarel& f) {
    loese(f, zulaessige_zug_spannung, Nach::x, "e_60_1");
}
void berechne_e_60_2(Form1_Numarel& f) {
    loese(f, zulaessige_zug_spannung, Nach::a, "e_60_2");
}
void berechne_e_60_3(Form1_Numarel& f) {
    loese(f, zulaessige_zug_spannung, Nach::b, "e_60_3");
}

void formel_e_60(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_60_1),
                            {"nach R", berechne_e_60_2},
                            {"nach v", berechne_e_60_3}}});
}
NUMAREL_GRUPPE(formel_e_60);

// --- Zugversuch - Dehnung: ε = (L − Lo) / Lo · 100 % -------------------------------------------------------

namespace {
constexpr Groesse messlaenge{"L - Messlänge", " ( cm )"};
constexpr Groesse dehnung{" - Dehnung", " ( % )", "e"};
constexpr Dreiklang zugversuch_dehnung{zuwachs, messlaenge, anfangsmesslaenge, dehnung};
}  // namespace

void berechne_e_63_1(Form1_Numarel& f) {
    loese(f, zugversuch_dehnung, Nach::x, "e_63_1");
}
void berechne_e_63_2(Form1_Numarel& f) {
    loese(f, zugversuch_dehnung, Nach::a, "e_63_2");
}
void berechne_e_63_3(Form1_Numarel& f) {
    loese(f, zugversuch_dehnung, Nach::b, "e_63_3");
}

void formel_e_63(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "e", berechne_e_63_1),
                            {"nach L", berechne_e_63_2},
                            {"nach Lo", berechne_e_63_3}}});
}
NUMAREL_GRUPPE(formel_e_63);

// --- Zug - zulässige Zugkraft: Fzul = σzul · S (stress in N/m²) ------------------------------------------

namespace {
constexpr Groesse zulaessige_zugkraft{"Fzul - zulässige Zugkraft", " ( N )"};
constexpr Groesse zulaessige_spannung{" zul - zulässige Zugspannung", " ( N/ m² )", "s"};
// Read as σzul = Fzul / S, so the force is the a of the quotient.
constexpr Dreiklang zulaessige_zug_kraft{teilung, zulaessige_zugkraft, querschnitt, zulaessige_spannung};
}  // namespace

void berechne_e_64_1(Form1_Numarel& f) {
    loese(f, zulaessige_zug_kraft, Nach::a, "e_64_1");
}
void berechne_e_64_2(Form1_Numarel& f) {
    loese(f, zulaessige_zug_kraft, Nach::x, "e_64_2");
}
void berechne_e_64_3(Form1_Numarel& f) {
    loese(f, zulaessige_zug_kraft, Nach::b, "e_64_3");
}

// The stress is the second option here: a newly chosen title starts with the force.
void formel_e_64(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Fzul", berechne_e_64_1},
                            griechisch("nach ", "s", berechne_e_64_2),
                            {"nach S", berechne_e_64_3}}});
}
NUMAREL_GRUPPE(formel_e_64);

// --- Zugversuch - Zugfestigkeit: Rm = Fm / So --------------------------------------------------------------

namespace {
constexpr Dreiklang zugversuch_festigkeit{teilung, hoechstzugkraft, anfangsquerschnitt_probe, zugfestigkeit};
}  // namespace

void berechne_e_65_1(Form1_Numarel& f) {
    loese(f, zugversuch_festigkeit, Nach::x, "e_65_1");
}
void berechne_e_65_2(Form1_Numarel& f) {
    loese(f, zugversuch_festigkeit, Nach::a, "e_65_2");
}
void berechne_e_65_3(Form1_Numarel& f) {
    loese(f, zugversuch_festigkeit, Nach::b, "e_65_3");
}

void formel_e_65(Form1_Numarel& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Rm", berechne_e_65_1}, {"nach Fm", berechne_e_65_2}, {"nach So", berechne_e_65_3}}});
}
NUMAREL_GRUPPE(formel_e_65);

// --- Zugversuch - Bruchdehnung: A = (Lu − Lo) / Lo · 100 % -------------------------------------------------

namespace {
constexpr Groesse messlaenge_bruch{"Lu - Messlänge nach dem Bruch", " ( cm )"};
constexpr Groesse bruchdehnung{"A - Bruchdehnung", " ( % )"};
constexpr Dreiklang zugversuch_bruchdehnung{zuwachs, messlaenge_bruch, anfangsmesslaenge, bruchdehnung};
}  // namespace

void berechne_e_66_1(Form1_Numarel& f) {
    loese(f, zugversuch_bruchdehnung, Nach::x, "e_66_1");
}
void berechne_e_66_2(Form1_Numarel& f) {
    loese(f, zugversuch_bruchdehnung, Nach::a, "e_66_2");
}
void berechne_e_66_3(Form1_Numarel& f) {
    loese(f, zugversuch_bruchdehnung, Nach::b, "e_66_3");
}

void formel_e_66(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach A", berechne_e_66_1}, {"nach Lu", berechne_e_66_2}, {"nach Lo", berechne_e_66_3}}});
}
NUMAREL_GRUPPE(formel_e_66);

// --- Zugversuch - Brucheinschnürung: Z = (So − Su) / So · 100 % --------------------------------------------

namespace {
constexpr Groesse anfangsquerschnitt_cm{"So - Anfangsquerschnitt der Probe", " ( cm² )"};
constexpr Groesse kleinster_querschnitt{"Su - kleinster Querschnitt nach dem Bruch", " ( cm² )"};
constexpr Groesse brucheinschnuerung{"Z - Brucheinschnürung", " ( % )"};
}  // namespace

void berechne_e_67_1(Form1_Numarel& f) {  // ((So − Su) / So) · 100
    festigkeit(f, "e_67_1", anfangsquerschnitt_cm, kleinster_querschnitt, brucheinschnuerung,
               [](const Eingaben& e) -> Ergebnis {
                   const double so = e[1];
                   const double su = e[2];
                   return ((so - su) / so) * 100;
               });
}
void berechne_e_67_2(Form1_Numarel& f) {  // (Su · 100) / (100 − Z)
    festigkeit(f, "e_67_2", kleinster_querschnitt, brucheinschnuerung, anfangsquerschnitt_cm,
               [](const Eingaben& e) -> Ergebnis {
                   const double su = e[1];
                   const double z = e[2];
                   return (su * 100) / (100 - z);
               });
}
void berechne_e_67_3(Form1_Numarel& f) {  // ((100 − Z) · So) / 100
    festigkeit(f, "e_67_3", anfangsquerschnitt_cm, brucheinschnuerung, kleinster_querschnitt,
               [](const Eingaben& e) -> Ergebnis {
                   const double so = e[1];
                   const double z = e[2];
                   return ((100 - z) * so) / 100;
               });
}

void formel_e_67(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach Z", berechne_e_67_1}, {"nach So", berechne_e_67_2}, {"nach Su", berechne_e_67_3}}});
}
NUMAREL_GRUPPE(formel_e_67);

// --- Zugversuch - Elastizitätsmodul: E = σ / ε · 100 % (ε in per cent) -----------------------------------

namespace {
constexpr Groesse elastizitaetsmodul{"E - Elastizitätsmodul", " ( N/ m² )"};
constexpr Dreiklang zugversuch_modul{teilung_prozent, zugspannung, dehnung, elastizitaetsmodul};
}  // namespace

void berechne_e_68_1(Form1_Numarel& f) {
    loese(f, zugversuch_modul, Nach::x, "e_68_1");
}
void berechne_e_68_2(Form1_Numarel& f) {
    loese(f, zugversuch_modul, Nach::a, "e_68_2");
}
void berechne_e_68_3(Form1_Numarel& f) {
    loese(f, zugversuch_modul, Nach::b, "e_68_3");
}

void formel_e_68(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach E", berechne_e_68_1},
                            griechisch("nach ", "s", berechne_e_68_2),
                            griechisch("nach ", "e", berechne_e_68_3)}});
}
NUMAREL_GRUPPE(formel_e_68);

// --- Kunstoffe bei Zug - Zugfestigkeit: σm = Fm / So -------------------------------------------------------
// The index of σm is the first letter of the name, in the label's own font.

namespace {
constexpr Groesse zugfestigkeit_kunststoff{" m - Zugfestigkeit", " ( N/ m² )", "s"};
constexpr Dreiklang kunststoff_zugfestigkeit{teilung, hoechstzugkraft, anfangsquerschnitt_probe,
                                             zugfestigkeit_kunststoff};
}  // namespace

void berechne_e_69_1(Form1_Numarel& f) {
    loese(f, kunststoff_zugfestigkeit, Nach::x, "e_69_1");
}
void berechne_e_69_2(Form1_Numarel& f) {
    loese(f, kunststoff_zugfestigkeit, Nach::a, "e_69_2");
}
void berechne_e_69_3(Form1_Numarel& f) {
    loese(f, kunststoff_zugfestigkeit, Nach::b, "e_69_3");
}

void formel_e_69(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_69_1),
                            {"nach Fm", berechne_e_69_2},
                            {"nach So", berechne_e_69_3}}});
}
NUMAREL_GRUPPE(formel_e_69);

// --- Kunstoffe bei Zug - Streckspannung: σy = Fy / So ------------------------------------------------------

namespace {
constexpr Groesse streckspannungskraft{"Fy - Streckspannungskraft", " ( N )"};
constexpr Groesse streckspannung{" y - Streckspannung", " ( N/ m² )", "s"};
constexpr Dreiklang kunststoff_streckspannung{teilung, streckspannungskraft, anfangsquerschnitt_probe,
                                              streckspannung};
}  // namespace

void berechne_e_70_1(Form1_Numarel& f) {
    loese(f, kunststoff_streckspannung, Nach::x, "e_70_1");
}
void berechne_e_70_2(Form1_Numarel& f) {
    loese(f, kunststoff_streckspannung, Nach::a, "e_70_2");
}
void berechne_e_70_3(Form1_Numarel& f) {
    loese(f, kunststoff_streckspannung, Nach::b, "e_70_3");
}

void formel_e_70(Form1_Numarel& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "s", berechne_e_70_1),
                            {"nach Fy", berechne_e_70_2},
                            {"nach So", berechne_e_70_3}}});
}
NUMAREL_GRUPPE(formel_e_70);
