// Kaufmännisches Rechnen: currency conversion, the rule of three (direct and inverse), percentages,
// and the base value after a surcharge (Zuschlag) or a deduction (Abschlag).
//
// The order of operations of each formula fixes its rounding ("1327,15").
#include "formula_core/gruppe.h"

// --- Währungsrechnen: K = AW / IW ----------------------------------------------------------------------

namespace {
constexpr Groesse AW{"AW - Auslandswährung"};
constexpr Groesse IW{"IW - Inlandswährung"};
constexpr Groesse K{"K - Kurs"};
}  // namespace

void berechne_m_1_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_1_1"}, {AW, IW}, K, [](const Eingaben& e) -> Ergebnis {
        const double aw = e[1];
        const double iw = e[2];
        return aw / iw;
    });
}

void berechne_m_1_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_1_2"}, {K, IW}, AW, [](const Eingaben& e) -> Ergebnis {
        const double k = e[1];
        const double iw = e[2];
        return k * iw;
    });
}

void berechne_m_1_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_1_1_1"}, {AW, K}, IW, [](const Eingaben& e) -> Ergebnis {
        const double aw = e[1];
        const double k = e[2];
        return aw / k;
    });
}

void formel_m_1(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach K", berechne_m_1_1}, {"nach AW", berechne_m_1_2}, {"nach IW", berechne_m_1_1_1}}});
}
NUMAREL_GRUPPE(formel_m_1);

// --- Dreisatz: a1 / a2 = b1 / b2 (direct), a1 / a2 = b2 / b1 (inverse) ---------------------------------

namespace {
constexpr const char* a1 = "a1 - Menge (Wert bekannt)";
constexpr const char* a2 = "a2 - Menge (Wert gesucht)";
constexpr const char* b1 = "b1 - Wert der Menge a1";
constexpr const char* b2 = "b2 - Wert der Menge a2";
constexpr const char* DIREKT = "di - direkte Proportionalität";
constexpr const char* UMGEKEHRT = "um - umgekehrte Proportionalität";

// All eight calculations are row 1 divided by row 2, times row 3; the rows are labelled so that this
// solves the option's proportion. The names stay the same whichever quantity is sought. The kind of
// proportion stands as a note in row 5, below the free row 4.
void dreisatz(Formelbereich& f, Bild bild, const char* zeile_1, const char* zeile_2, const char* zeile_3,
              const char* ergebnis, const char* art) {
    rechne(f, {.bild = bild,
               .labels = {{1, zeile_1}, {2, zeile_2}, {3, zeile_3}, {ergebniszeile, ergebnis}},
               .hinweise = {{5, art}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double zaehler = e[1];
                   const double nenner = e[2];
                   const double faktor = e[3];
                   return zaehler / nenner * faktor;
               }});
}

// The base relation alone; the kind of proportion below the notice, one row apart.
void dreisatz_grundformel(Formelbereich& f, Bild bild, const char* art) {
    zeige_grundformel(f, bild, UMFORMUNG_NOETIG, {{3, art}});
}
}  // namespace

void grundformel_m_2_1_1(Formelbereich& f) {
    dreisatz_grundformel(f, {2, "m_2_1_1"}, DIREKT);
}
void berechne_m_2_1(Formelbereich& f) {
    dreisatz(f, {1, "m_2_1"}, b1, b2, a2, a1, DIREKT);
}
void berechne_m_2_2(Formelbereich& f) {
    dreisatz(f, {1, "m_2_2"}, b2, b1, a1, a2, DIREKT);
}
void berechne_m_2_1_2(Formelbereich& f) {
    dreisatz(f, {2, "m_2_1_2"}, a1, a2, b2, b1, DIREKT);
}
void berechne_m_2_1_3(Formelbereich& f) {
    dreisatz(f, {2, "m_2_1_3"}, a2, a1, b1, b2, DIREKT);
}

void grundformel_m_2_1_4(Formelbereich& f) {
    dreisatz_grundformel(f, {2, "m_2_1_4"}, UMGEKEHRT);
}
void berechne_m_2_1_5(Formelbereich& f) {
    dreisatz(f, {2, "m_2_1_5"}, b2, b1, a2, a1, UMGEKEHRT);
}
void berechne_m_2_1_6(Formelbereich& f) {
    dreisatz(f, {2, "m_2_1_6"}, b1, b2, a1, a2, UMGEKEHRT);
}
void berechne_m_2_1_7(Formelbereich& f) {
    dreisatz(f, {2, "m_2_1_7"}, a2, a1, b2, b1, UMGEKEHRT);
}
void berechne_m_2_1_8(Formelbereich& f) {
    dreisatz(f, {2, "m_2_1_8"}, a1, a2, b1, b2, UMGEKEHRT);
}

void formel_m_2(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"Grundformel", grundformel_m_2_1_1},
                            {"di nach a1", berechne_m_2_1},
                            {"di nach a2", berechne_m_2_2},
                            {"di nach b1", berechne_m_2_1_2},
                            {"di nach b2", berechne_m_2_1_3},
                            {"Grundformel", grundformel_m_2_1_4},
                            {"um nach a1", berechne_m_2_1_5},
                            {"um nach a2", berechne_m_2_1_6},
                            {"um nach b1", berechne_m_2_1_7},
                            {"um nach b2", berechne_m_2_1_8}}});
}
NUMAREL_GRUPPE(formel_m_2);

// --- Prozentrechnung: P = G · p / 100 --------------------------------------------------------------------

namespace {
constexpr Groesse G{"G - Grundwert"};
constexpr Groesse P{"P - Prozentwert"};
constexpr Groesse p{"p - Prozentsatz", PROZENT};

// p and G alike: (P · 100) over the value of row 1, P on row 2.
Ergebnis prozentwert_durch_zeile_1(const Eingaben& e) {
    return hundertfach_durch(e[2], e[1]);
}
}  // namespace

void berechne_m_3_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_3_1"}, {G, p}, P, aus_zeilen<anteil_aus_prozent>);
}
void berechne_m_3_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_3_2"}, {G, P}, p, prozentwert_durch_zeile_1);
}
void berechne_m_3_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_3_3"}, {p, P}, G, prozentwert_durch_zeile_1);
}

void formel_m_3(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {
                   {"nach P", berechne_m_3_1}, {"nach p", berechne_m_3_2}, {"nach G", berechne_m_3_3}}});
}
NUMAREL_GRUPPE(formel_m_3);

// --- Grundwert (Zuschlag / Abschlag): `G is G raised or lowered by p per cent --------------------------
// The backquote before G is plain text; the pictures draw the same quantity as a G with a bar.

namespace {
constexpr Groesse G_vermehrt{"`G - Grundwert (vermehrt)"};
constexpr Groesse G_vermindert{"`G - Grundwert (vermindert)"};
}  // namespace

void berechne_m_4_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_4_1"}, {p, G}, G_vermehrt, [](const Eingaben& e) -> Ergebnis {
        const double prozentsatz = e[1];
        const double grundwert = e[2];
        return (prozentsatz + 100.0) / 100.0 * grundwert;
    });
}

void berechne_m_4_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_4_1_1"}, {G_vermehrt, p}, G, [](const Eingaben& e) -> Ergebnis {
        const double vermehrt = e[1];
        const double prozentsatz = e[2];
        return 100.0 / (prozentsatz + 100.0) * vermehrt;
    });
}

void berechne_m_4_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_4_1_2"}, {G_vermehrt, G}, p, [](const Eingaben& e) -> Ergebnis {
        const double vermehrt = e[1];
        const double grundwert = e[2];
        return vermehrt / grundwert * 100.0 - 100.0;
    });
}

void berechne_m_4_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "m_4_2"}, {p, G}, G_vermindert, [](const Eingaben& e) -> Ergebnis {
        const double prozentsatz = e[1];
        const double grundwert = e[2];
        return (100.0 - prozentsatz) / 100.0 * grundwert;
    });
}

void berechne_m_4_2_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_4_2_1"}, {G_vermindert, p}, G, [](const Eingaben& e) -> Ergebnis {
        const double vermindert = e[1];
        const double prozentsatz = e[2];
        return 100.0 / (100.0 - prozentsatz) * vermindert;
    });
}

void berechne_m_4_2_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "m_4_2_2"}, {G_vermindert, G}, p, [](const Eingaben& e) -> Ergebnis {
        const double vermindert = e[1];
        const double grundwert = e[2];
        return 100.0 - vermindert / grundwert * 100.0;
    });
}

void formel_m_4(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"Zu nach `G", berechne_m_4_1},
                            {"Zu nach G", berechne_m_4_1_1},
                            {"Zu nach p", berechne_m_4_1_2},
                            {"Ab nach `G", berechne_m_4_2},
                            {"Ab nach G", berechne_m_4_2_1},
                            {"Ab nach p", berechne_m_4_2_2}}});
}
NUMAREL_GRUPPE(formel_m_4);
