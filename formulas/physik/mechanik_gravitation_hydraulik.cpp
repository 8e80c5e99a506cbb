// Mechanik: gravitation (field strength from force and mass and from the attracting mass, work in a
// homogeneous field, orbital and escape velocity), pneumatics (air consumption of a cylinder) and
// hydraulics (volume flow, piston speed, piston force, the two-piston press, output and input power).
//
// Solving a square for its base takes the non-negative root, as no group has a sign row.
//
// The groups with η (Kolbenkraft, zugeführte Leistung) write their whole label block only on the
// first run after the rows were reset; the others write their labels on every run.
#include <array>

#include "formula_core/gruppe.h"

using groessen::abstand, groessen::fallbeschleunigung, groessen::geschwindigkeit,
    groessen::gravitationskonstante, groessen::gravitationskraft, groessen::hoehe,
    groessen::hydrostatischer_druck, groessen::luftdruck, groessen::masse, groessen::masse_1_koerper,
    groessen::masse_2_koerper, groessen::querschnittsflaeche, groessen::ueberdruck, groessen::wirkungsgrad;

namespace {

constexpr Groesse gravitationsfeldstaerke{"G* - Gravitationsfeldstärke"};
constexpr Groesse volumenstrom{"Q - Volumenstrom", " ( m³/ s )"};
constexpr Groesse kolbenflaeche{"A - Kolbenfläche", QUADRATMETER};

constexpr double G = GRAVITATIONSKONSTANTE;

}  // namespace

// --- Gravitation - Feldstärke (Masse 1): G* = F / m1 ---------------------------------------------------

namespace {
constexpr Dreiergesetz gravitation_feldstaerke_masse_1{gravitationskraft, gravitationsfeldstaerke,
                                                       masse_1_koerper};
}  // namespace

void berechne_p_109_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_109_1"}, gravitation_feldstaerke_masse_1);
}

void berechne_p_109_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_109_2"}, gravitation_feldstaerke_masse_1);
}

void berechne_p_109_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_109_3"}, gravitation_feldstaerke_masse_1);
}

void formel_p_109(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach G*", berechne_p_109_1}, {"nach F", berechne_p_109_2}, {"nach m1", berechne_p_109_3}}});
}
NUMAREL_GRUPPE(formel_p_109);

// --- Gravitation - Feldstärke (Masse 2): G* = G · m2 / r² ----------------------------------------------
// G stands in row 1, except when solving for m2, where it moves to row 3.

void berechne_p_110_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_110_1"}, {gravitationskonstante, masse_2_koerper, abstand},
                  gravitationsfeldstaerke, {{1, G}}, [](const Eingaben& e) -> Ergebnis {
                      const double m2 = e[2];
                      const double r = e[3];
                      return (m2 / (r * r)) * G;
                  });
}

void berechne_p_110_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_110_2"}, {gravitationsfeldstaerke, abstand, gravitationskonstante},
                  masse_2_koerper, {{3, G}}, [](const Eingaben& e) -> Ergebnis {
                      const double feld = e[1];
                      const double r = e[2];
                      return ((r * r) * feld) / G;
                  });
}

void berechne_p_110_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_110_3"}, {gravitationskonstante, masse_2_koerper, gravitationsfeldstaerke},
                  abstand, {{1, G}}, [](const Eingaben& e) -> Ergebnis {
                      const double feld = e[3];
                      const double m2 = e[2];
                      return std::sqrt((m2 / feld) * G);
                  });
}

void formel_p_110(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach G*", berechne_p_110_1}, {"nach m2", berechne_p_110_2}, {"nach r", berechne_p_110_3}}});
}
NUMAREL_GRUPPE(formel_p_110);

// --- Gravitation - Arbeit (homogenen Feld): W = m · g · h ----------------------------------------------
// g stands in row 2 for every option.

namespace {
constexpr Groesse arbeit{"W - Arbeit im Gravitationsfeld"};

// m = W / (g · h) and h = W / (g · m): the work in row 1 over g times row 3.
Ergebnis arbeit_durch_g_mal(const Eingaben& e) {
    const double w = e[1];
    const double faktor = e[3];
    return w / (FALLBESCHLEUNIGUNG * faktor);
}
}  // namespace

void berechne_p_111_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_111_1"}, {masse, fallbeschleunigung, hoehe}, arbeit, {{2, FALLBESCHLEUNIGUNG}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double m = e[1];
                      const double h = e[3];
                      return (m * FALLBESCHLEUNIGUNG) * h;
                  });
}

void berechne_p_111_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_111_2"}, {arbeit, fallbeschleunigung, hoehe}, masse, {{2, FALLBESCHLEUNIGUNG}},
                  arbeit_durch_g_mal);
}

void berechne_p_111_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_111_3"}, {arbeit, fallbeschleunigung, masse}, hoehe, {{2, FALLBESCHLEUNIGUNG}},
                  arbeit_durch_g_mal);
}

void formel_p_111(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach W", berechne_p_111_1}, {"nach m", berechne_p_111_2}, {"nach h", berechne_p_111_3}}});
}
NUMAREL_GRUPPE(formel_p_111);

// --- Gravitation - kosmische Geschwindigkeit: v² = k · G · m / r ---------------------------------------
// k is 1 for the orbital velocity (Bahngeschwindigkeit) and 2 for the escape velocity
// (Fluchtgeschwindigkeit). The factor enters as the formulas were written, G · k first; for k = 1
// that product is G itself, bit for bit. G stands in row 1, except when solving for m (row 3).

namespace {

template <int k>
void kosmisch_nach_v(Formelbereich& f, const char* schluessel) {
    rechne_zeilen(f, {1, schluessel}, {gravitationskonstante, masse, abstand}, geschwindigkeit, {{1, G}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double m = e[2];
                      const double r = e[3];
                      return std::sqrt(((G * k) * m) / r);
                  });
}

template <int k>
void kosmisch_nach_m(Formelbereich& f, const char* schluessel) {
    rechne_zeilen(f, {1, schluessel}, {abstand, geschwindigkeit, gravitationskonstante}, masse, {{3, G}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[2];
                      const double r = e[1];
                      return ((v * v) / (G * k)) * r;
                  });
}

template <int k>
void kosmisch_nach_r(Formelbereich& f, const char* schluessel) {
    rechne_zeilen(f, {1, schluessel}, {gravitationskonstante, masse, geschwindigkeit}, abstand, {{1, G}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double v = e[3];
                      const double m = e[2];
                      return ((G * k) * m) / (v * v);
                  });
}

// Both groups offer the same three options.
void waehle_kosmisch(Formelbereich& f, Routine nach_v, Routine nach_m, Routine nach_r) {
    waehle(f, {.zeilen = 3, .optionen = {{"nach v", nach_v}, {"nach m", nach_m}, {"nach r", nach_r}}});
}
}  // namespace

void berechne_p_112_1(Formelbereich& f) {
    kosmisch_nach_v<1>(f, "p_112_1");
}

void berechne_p_112_2(Formelbereich& f) {
    kosmisch_nach_m<1>(f, "p_112_2");
}

void berechne_p_112_3(Formelbereich& f) {
    kosmisch_nach_r<1>(f, "p_112_3");
}

void formel_p_112(Formelbereich& f) {
    waehle_kosmisch(f, berechne_p_112_1, berechne_p_112_2, berechne_p_112_3);
}
NUMAREL_GRUPPE(formel_p_112);

void berechne_p_113_1(Formelbereich& f) {
    kosmisch_nach_v<2>(f, "p_113_1");
}

void berechne_p_113_2(Formelbereich& f) {
    kosmisch_nach_m<2>(f, "p_113_2");
}

void berechne_p_113_3(Formelbereich& f) {
    kosmisch_nach_r<2>(f, "p_113_3");
}

void formel_p_113(Formelbereich& f) {
    waehle_kosmisch(f, berechne_p_113_1, berechne_p_113_2, berechne_p_113_3);
}
NUMAREL_GRUPPE(formel_p_113);

// --- Pneumatik - Zylinder - Luftverbrauch: Q = A · s · n · (pe + pamb) / pamb --------------------------
// The swept volume of n strokes at the absolute pressure pe + pamb, expanded to the air pressure.
// No unit factor: cm² times cm gives cm³, and the pressures only enter as a ratio.

namespace {
constexpr Groesse luftverbrauch{"Q - Luftverbrauch", KUBIKZENTIMETER};
constexpr Groesse zylinderflaeche{"A - Kolbenfläche", QUADRATZENTIMETER};
constexpr Groesse kolbenhub{"s - Kolbenhub", ZENTIMETER};
constexpr Groesse hubzahl{"n - Hubzahl"};

// A, s and n: Q over the product of rows 2 and 3, times pamb (row 4) over pe (row 5) + pamb.
Ergebnis luft_je_faktor(const Eingaben& e) {
    const double q = e[1];
    const double a = e[2];
    const double b = e[3];
    const double pamb = e[4];
    const double pe = e[5];
    return (q / (a * b)) * (pamb / (pe + pamb));
}
}  // namespace

void berechne_p_205_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_205_1"}, {zylinderflaeche, kolbenhub, hubzahl, ueberdruck, luftdruck},
                  luftverbrauch, [](const Eingaben& e) -> Ergebnis {
                      const double a = e[1];
                      const double s = e[2];
                      const double n = e[3];
                      const double pe = e[4];
                      const double pamb = e[5];
                      return ((a * s) * n) * ((pe + pamb) / pamb);
                  });
}

void berechne_p_205_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_205_2"}, {luftverbrauch, kolbenhub, hubzahl, luftdruck, ueberdruck},
                  zylinderflaeche, luft_je_faktor);
}

void berechne_p_205_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_205_3"}, {luftverbrauch, zylinderflaeche, hubzahl, luftdruck, ueberdruck},
                  kolbenhub, luft_je_faktor);
}

void berechne_p_205_4(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_205_4"}, {luftverbrauch, kolbenhub, zylinderflaeche, luftdruck, ueberdruck},
                  hubzahl, luft_je_faktor);
}

void berechne_p_205_5(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_205_5"}, {luftdruck, luftverbrauch, zylinderflaeche, kolbenhub, hubzahl},
                  ueberdruck, [](const Eingaben& e) -> Ergebnis {
                      const double pamb = e[1];
                      const double q = e[2];
                      const double a = e[3];
                      const double s = e[4];
                      const double n = e[5];
                      return (q / ((a * s) * n) + (-1)) * pamb;
                  });
}

void berechne_p_205_6(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_205_6"}, {ueberdruck, zylinderflaeche, kolbenhub, hubzahl, luftverbrauch},
                  luftdruck, [](const Eingaben& e) -> Ergebnis {
                      const double pe = e[1];
                      const double a = e[2];
                      const double s = e[3];
                      const double n = e[4];
                      const double q = e[5];
                      return (((pe * a) * s) * n) / (q - ((s * a) * n));
                  });
}

// The caption of option 6 reads "pamp", while its quantity's label reads "pamb": both are the
// texts the users know.
void formel_p_205(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"nach Q", berechne_p_205_1},
                            {"nach A", berechne_p_205_2},
                            {"nach s", berechne_p_205_3},
                            {"nach n", berechne_p_205_4},
                            {"nach pe", berechne_p_205_5},
                            {"nach pamp", berechne_p_205_6}}});
}
NUMAREL_GRUPPE(formel_p_205);

// --- Hydraulik - Durchflussgeschwindigkeit - Volumenstrom: Q = A · v -----------------------------------

namespace {
constexpr Groesse durchflussgeschwindigkeit{"v - Durchflussgeschwindigkeit", METER_JE_SEKUNDE};
}  // namespace

void berechne_p_208_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_208_1"}, {querschnittsflaeche, durchflussgeschwindigkeit}, volumenstrom, produkt);
}

void berechne_p_208_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_208_2"}, {volumenstrom, durchflussgeschwindigkeit}, querschnittsflaeche,
                  quotient);
}

void berechne_p_208_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_208_3"}, {volumenstrom, querschnittsflaeche}, durchflussgeschwindigkeit,
                  quotient);
}

void formel_p_208(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach Q", berechne_p_208_1}, {"nach A", berechne_p_208_2}, {"nach v", berechne_p_208_3}}});
}
NUMAREL_GRUPPE(formel_p_208);

// --- Hydraulik - Kolbengeschwindigkeit: v = Q / A ------------------------------------------------------
// The same relation as the volume flow, so the group shows that group's three pictures; each routine
// carries the number of the picture it shows (option 1 runs berechne_p_209_3).

namespace {
constexpr Groesse kolbengeschwindigkeit{"v - Kolbengeschwindigkeit", METER_JE_SEKUNDE};
constexpr Dreiergesetz hydraulik_kolbengeschwindigkeit{volumenstrom, kolbengeschwindigkeit, kolbenflaeche};
}  // namespace

void berechne_p_209_3(Formelbereich& f) {
    teil_1_aus(f, {2, "p_208_3"}, hydraulik_kolbengeschwindigkeit);
}

void berechne_p_209_1(Formelbereich& f) {
    ganzes_aus(f, {2, "p_208_1"}, hydraulik_kolbengeschwindigkeit);
}

void berechne_p_209_2(Formelbereich& f) {
    teil_2_aus(f, {2, "p_208_2"}, hydraulik_kolbengeschwindigkeit);
}

void formel_p_209(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach v", berechne_p_209_3}, {"nach Q", berechne_p_209_1}, {"nach A", berechne_p_209_2}}});
}
NUMAREL_GRUPPE(formel_p_209);

// --- Hydraulik - Kolbenkraft: F = pe · A · η -----------------------------------------------------------
// η is a plain factor (0,9 for 90 %), never a percentage.

namespace {
constexpr Groesse kolbenkraft{"F - Kolbenkraft", NEWTON};
constexpr Groesse wirkungsgrad_zylinder{" - Wirkungsgrad des Zylinders", "", "h"};

// The whole label block, plain labels included, waits for the next reset of the rows.
void rechne_mit_eta(Formelbereich& f, const char* schluessel, std::initializer_list<Label> labels,
                    Formel formel) {
    rechne(f, {.bild = {2, schluessel}, .labels = labels, .formel = formel});
}
}  // namespace

void berechne_p_210_1(Formelbereich& f) {
    rechne_mit_eta(f, "p_210_1",
                   {im_block(1, hydrostatischer_druck), im_block(3, wirkungsgrad_zylinder),
                    im_block(2, kolbenflaeche), im_block(ergebniszeile, kolbenkraft)},
                   aus_zeilen<produkt_aus_drei>);
}

void berechne_p_210_2(Formelbereich& f) {
    rechne_mit_eta(f, "p_210_2",
                   {im_block(1, kolbenkraft), im_block(3, wirkungsgrad_zylinder), im_block(2, kolbenflaeche),
                    im_block(ergebniszeile, hydrostatischer_druck)},
                   aus_zeilen<durch_produkt>);
}

void berechne_p_210_3(Formelbereich& f) {
    rechne_mit_eta(f, "p_210_3",
                   {im_block(1, kolbenkraft), im_block(3, wirkungsgrad_zylinder),
                    im_block(2, hydrostatischer_druck), im_block(ergebniszeile, kolbenflaeche)},
                   aus_zeilen<durch_produkt>);
}

void berechne_p_210_4(Formelbereich& f) {
    rechne_mit_eta(f, "p_210_4",
                   {im_block(1, kolbenkraft), im_block(ergebniszeile, wirkungsgrad_zylinder),
                    im_block(2, hydrostatischer_druck), im_block(3, kolbenflaeche)},
                   aus_zeilen<durch_produkt>);
}

void formel_p_210(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach F", berechne_p_210_1},
                            {"nach pe", berechne_p_210_2},
                            {"nach A", berechne_p_210_3},
                            griechisch("nach ", "h", berechne_p_210_4)}});
}
NUMAREL_GRUPPE(formel_p_210);

// --- Hydraulik - Kräfte, Flächen und Wege Verhältnis: F1 / F2 = A1 / A2, F1 · s1 = F2 · s2 -------------
// The pressure piston (1) and the working piston (2) of a hydraulic press. Row 3 holds the result's
// kind of quantity on the other piston; the ratio comes from rows 1 and 2 (pair A) or from rows 4
// and 5 (pair B).

namespace {
constexpr Groesse kraft_druckkolben{"F1 - Kolbenkraft Druckkolben", NEWTON};
constexpr Groesse kraft_arbeitskolben{"F2 - Kolbenkraft Arbeitskolben", NEWTON};
constexpr Groesse flaeche_druckkolben{"A1 - Kolbenfläche Druckkolben", QUADRATMETER};
constexpr Groesse flaeche_arbeitskolben{"A2 - Kolbenfläche Arbeitskolben", QUADRATMETER};
constexpr Groesse hub_druckkolben{"s1 - Kolbenhub Druckkolben", METER};
constexpr Groesse hub_arbeitskolben{"s2 - Kolbenhub Arbeitskolben", METER};

void setze_label_von(Formelbereich& f, int zeile, const Groesse& g) {
    setze_label(f, zeile, std::string(g.name) + g.einheit);
}

// Departs from the common course: the first text in a box of one pair locks the other pair
// (read-only, light grey), so three values give a result; the lock lasts until the rows are renewed
// or reset, also when the text that caused it is deleted. When both pairs hold text (only the
// program can fill a locked box), pair B wins and all four rows end locked. With neither pair in use
// no value is stored: the last one stays, and since the open rows of a pair are empty, the row check
// shows no result (the change handler has read the decimals settings before this run).
void rechne_verhaeltnis(Formelbereich& f, const char* schluessel, const std::array<Groesse, 5>& zeilen,
                        const Groesse& ergebnis) {
    zeige_formelbild(f, 2, schluessel);
    for (int k = 1; k <= 5; ++k) setze_label_von(f, k, zeilen[k - 1]);
    setze_label_von(f, ergebniszeile, ergebnis);

    sperre_bei_text(f, {1, 2}, {5, 4});
    sperre_bei_text(f, {4, 5}, {1, 2});
    const Eingaben e = lies_eingaben(f);
    std::optional<double> wert;
    if (e.hat_text(1) || e.hat_text(2))
        wert = (e[1] / e[2]) * e[3];
    if (e.hat_text(4) || e.hat_text(5))
        wert = (e[4] / e[5]) * e[3];
    if (wert) {
        schliesse_berechnung_ab(f, *wert);
    } else if (pruefe_eingabezeilen(f)) {
        zeige_ergebnis(f);
    }
}
}  // namespace

void grundformel_p_211_1(Formelbereich& f) {
    zeige_grundformel(f, {2, "p_211_1"}, UMFORMUNG_NOETIG);
}

void berechne_p_211_2(Formelbereich& f) {  // F1 = A1 / A2 · F2 = s2 / s1 · F2
    rechne_verhaeltnis(
        f, "p_211_2",
        {flaeche_druckkolben, flaeche_arbeitskolben, kraft_arbeitskolben, hub_arbeitskolben, hub_druckkolben},
        kraft_druckkolben);
}

void berechne_p_211_3(Formelbereich& f) {  // F2 = A2 / A1 · F1 = s1 / s2 · F1
    rechne_verhaeltnis(
        f, "p_211_3",
        {flaeche_arbeitskolben, flaeche_druckkolben, kraft_druckkolben, hub_druckkolben, hub_arbeitskolben},
        kraft_arbeitskolben);
}

void berechne_p_211_4(Formelbereich& f) {  // A1 = F1 / F2 · A2 = s2 / s1 · A2
    rechne_verhaeltnis(
        f, "p_211_4",
        {kraft_druckkolben, kraft_arbeitskolben, flaeche_arbeitskolben, hub_arbeitskolben, hub_druckkolben},
        flaeche_druckkolben);
}

void berechne_p_211_5(Formelbereich& f) {  // A2 = F2 / F1 · A1 = s1 / s2 · A1
    rechne_verhaeltnis(
        f, "p_211_5",
        {kraft_arbeitskolben, kraft_druckkolben, flaeche_druckkolben, hub_druckkolben, hub_arbeitskolben},
        flaeche_arbeitskolben);
}

void berechne_p_211_6(Formelbereich& f) {  // s1 = F2 / F1 · s2 = A2 / A1 · s2
    rechne_verhaeltnis(f, "p_211_6",
                       {kraft_arbeitskolben, kraft_druckkolben, hub_arbeitskolben, flaeche_arbeitskolben,
                        flaeche_druckkolben},
                       hub_druckkolben);
}

void berechne_p_211_7(Formelbereich& f) {  // s2 = F1 / F2 · s1 = A1 / A2 · s1
    rechne_verhaeltnis(
        f, "p_211_7",
        {kraft_druckkolben, kraft_arbeitskolben, hub_druckkolben, flaeche_druckkolben, flaeche_arbeitskolben},
        hub_arbeitskolben);
}

void formel_p_211(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"Grundformel", grundformel_p_211_1},
                            {"nach F1", berechne_p_211_2},
                            {"nach F2", berechne_p_211_3},
                            {"nach A1", berechne_p_211_4},
                            {"nach A2", berechne_p_211_5},
                            {"nach s1", berechne_p_211_6},
                            {"nach s2", berechne_p_211_7}}});
}
NUMAREL_GRUPPE(formel_p_211);

// --- Hydraulik - Leistung - abgegebene Leistung: P2 = Q · pe / 600 -------------------------------------
// The workshop form of P = Q · p: with Q in l/min and pe in bar, Q · pe / 600 is the power in kW
// (1 l/min · 1 bar = 1/600 kW), so the labels name those units. (Labelled m³/s and W, the same
// numbers gave results that were wrong by a factor of 600.)

namespace {
constexpr Groesse volumenstrom_werkstatt{"Q - Volumenstrom", " ( l/ min )"};
constexpr Groesse abgegebene_leistung_kw{"P2 - abgegebene Leistung", " ( kW )"};

Ergebnis mal_600_durch(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return (a * 600) / b;
}
}  // namespace

void berechne_p_212_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_212_1"}, {volumenstrom_werkstatt, ueberdruck}, abgegebene_leistung_kw,
                  [](const Eingaben& e) -> Ergebnis {
                      const double q = e[1];
                      const double pe = e[2];
                      return (q * pe) / 600;
                  });
}

void berechne_p_212_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_212_2"}, {abgegebene_leistung_kw, ueberdruck}, volumenstrom_werkstatt,
                  mal_600_durch);
}

void berechne_p_212_3(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_212_3"}, {abgegebene_leistung_kw, volumenstrom_werkstatt}, ueberdruck,
                  mal_600_durch);
}

void formel_p_212(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach P2", berechne_p_212_1}, {"nach Q", berechne_p_212_2}, {"nach pe", berechne_p_212_3}}});
}
NUMAREL_GRUPPE(formel_p_212);

// --- Hydraulik - Leistung - zugeführte Leistung: P1 = P2 / η -------------------------------------------
// η is a plain ratio (0,8 for 80 %); nothing keeps it between 0 and 1.

namespace {
constexpr Groesse zugefuehrte_leistung{"P1 - zugeführte Leistung", WATT};
constexpr Groesse abgegebene_leistung{"P2 - abgegebene Leistung", WATT};
}  // namespace

void berechne_p_213_1(Formelbereich& f) {
    rechne_mit_eta(f, "p_213_1",
                   {im_block(1, abgegebene_leistung), im_block(2, wirkungsgrad),
                    im_block(ergebniszeile, zugefuehrte_leistung)},
                   quotient);
}

void berechne_p_213_2(Formelbereich& f) {
    rechne_mit_eta(f, "p_213_2",
                   {im_block(1, zugefuehrte_leistung), im_block(2, wirkungsgrad),
                    im_block(ergebniszeile, abgegebene_leistung)},
                   produkt);
}

void berechne_p_213_3(Formelbereich& f) {
    rechne_mit_eta(f, "p_213_3",
                   {im_block(1, abgegebene_leistung), im_block(2, zugefuehrte_leistung),
                    im_block(ergebniszeile, wirkungsgrad)},
                   quotient);
}

void formel_p_213(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach P1", berechne_p_213_1},
                            {"nach P2", berechne_p_213_2},
                            griechisch("nach ", "h", berechne_p_213_3)}});
}
NUMAREL_GRUPPE(formel_p_213);
