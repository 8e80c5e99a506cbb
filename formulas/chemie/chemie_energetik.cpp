// Chemie: Elektrochemie (Faraday's two laws, the Nernst equation) and Energetik (reaction enthalpy,
// free reaction enthalpy, free standard enthalpy, Hess's law).
#include "formula_core/gruppe.h"

using groessen::masse, groessen::molare_masse, groessen::stoffmenge, groessen::zeit;

namespace {

// The Faraday groups show F as its text (FARADAY_TEXT); the Nernst equation writes the value.

// e to the power of x. An exponent that is itself infinite (a temperature of 0 in the divisor) has
// no meaningful power: it gives nan, as the result always showed, instead of 0 or inf.
double e_hoch(double x) {
    if (std::isinf(x))
        return std::nan("");
    return std::exp(x);
}

constexpr Groesse stromausbeute{" - Stromausbeute (Wirkungsgrad)", "", "h"};
constexpr Groesse elektronenzahl{"z - je Formelumsatz getauschter Elektronen"};
constexpr Groesse faraday_konstante{"F - Faraday Konstante", " ( As/ mol )"};
constexpr Groesse stromstaerke{"I - Stromstärke", AMPERE};

}  // namespace

// --- Faradaysches Gesetz (Stoffmenge): η · I · t = n · z · F -----------------------------------------------
// The whole label block is written only on the first run after the rows were reset; η is a plain ratio
// (1 means 100 %).

namespace {
// Labels of the Faraday groups belong to the guarded block (im_block), written once after a row reset.

// Options 2 to 4: the charge n · z · F over the product of rows 4 and 5.
Ergebnis ladung_durch_zwei(const Eingaben& e) {
    const double n = e[1];
    const double z = e[2];
    const double a = e[4];
    const double b = e[5];
    return n * z * FARADAY_KONSTANTE / (a * b);
}

// Options 5 and 6: the weighted charge η · I · t over the product of row 4 and F.
Ergebnis stromfluss_durch_faraday(const Eingaben& e) {
    const double eta = e[1];
    const double i = e[2];
    const double t = e[3];
    const double a = e[4];
    return eta * i * t / (a * FARADAY_KONSTANTE);
}
}  // namespace

void grundformel_c_10_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "c_10_1"}, UMFORMUNG_NOETIG);
}

void berechne_c_10_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_10_2"},
                           {stoffmenge, elektronenzahl, faraday_konstante, stromstaerke, zeit}, stromausbeute,
                           ladung_durch_zwei, {{3, FARADAY_TEXT}});
}

void berechne_c_10_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_10_3"},
                           {stoffmenge, elektronenzahl, faraday_konstante, stromausbeute, zeit}, stromstaerke,
                           ladung_durch_zwei, {{3, FARADAY_TEXT}});
}

void berechne_c_10_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_10_4"},
                           {stoffmenge, elektronenzahl, faraday_konstante, stromausbeute, stromstaerke}, zeit,
                           ladung_durch_zwei, {{3, FARADAY_TEXT}});
}

void berechne_c_10_5(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_10_5"},
                           {stromausbeute, stromstaerke, zeit, elektronenzahl, faraday_konstante}, stoffmenge,
                           stromfluss_durch_faraday, {{5, FARADAY_TEXT}});
}

void berechne_c_10_6(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_10_6"},
                           {stromausbeute, stromstaerke, zeit, stoffmenge, faraday_konstante}, elektronenzahl,
                           stromfluss_durch_faraday, {{5, FARADAY_TEXT}});
}

// Option 3 solves for the current I; its caption has always read "nach l".
void formel_c_10(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"Grundformel", grundformel_c_10_1},
                            griechisch("nach ", "h", berechne_c_10_2),
                            {"nach l", berechne_c_10_3},
                            {"nach t", berechne_c_10_4},
                            {"nach n", berechne_c_10_5},
                            {"nach z", berechne_c_10_6}}});
}
NUMAREL_GRUPPE(formel_c_10);

// --- Faradaysches Gesetz (Masse): M / m = F · z / (η · I · t) ----------------------------------------------
// The routine names do not follow the option numbers, and option 4 ("nach z") takes its picture from the
// second library. The labels are written in the order M, F, z, m, η, I, t (option 4: z, M, η, I, t, F, m), as
// one block after a row reset.

namespace {

// Options 2, 5, 6 and 7: ((row 2 · row 3) · F) / ((row 4 · row 5) · row 6), F in row 1.
Ergebnis masse_ueber_strom(const Eingaben& e) {
    const double z = e[2];
    const double m = e[3];
    const double a = e[4];
    const double b = e[5];
    const double c = e[6];
    return z * m * FARADAY_KONSTANTE / (a * b * c);
}

// Options 3 and 4: (((M · η) · I) · t) / (row 6 · F), F in row 5.
Ergebnis strom_ueber_masse(const Eingaben& e) {
    const double molmasse = e[1];
    const double eta = e[2];
    const double i = e[3];
    const double t = e[4];
    const double a = e[6];
    return molmasse * eta * i * t / (a * FARADAY_KONSTANTE);
}
}  // namespace

void grundformel_c_11_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "c_11_1"}, UMFORMUNG_NOETIG);
}

void berechne_c_11_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_11_2"},
                           {faraday_konstante, elektronenzahl, masse, stromausbeute, stromstaerke, zeit},
                           molare_masse, masse_ueber_strom, {{1, FARADAY_TEXT}});
}

void berechne_c_11_3(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {1, "c_11_3"},
        {molare_masse, stromausbeute, stromstaerke, zeit, faraday_konstante, elektronenzahl}, masse,
        strom_ueber_masse, {{5, FARADAY_TEXT}});
}

void berechne_c_11_1_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {2, "c_11_1_1"},
                           {molare_masse, stromausbeute, stromstaerke, zeit, faraday_konstante, masse},
                           elektronenzahl, strom_ueber_masse, {{5, FARADAY_TEXT}});
}

void berechne_c_11_4(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_11_4"},
                           {faraday_konstante, elektronenzahl, masse, molare_masse, stromstaerke, zeit},
                           stromausbeute, masse_ueber_strom, {{1, FARADAY_TEXT}});
}

void berechne_c_11_5(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "c_11_5"},
                           {faraday_konstante, elektronenzahl, masse, molare_masse, stromausbeute, zeit},
                           stromstaerke, masse_ueber_strom, {{1, FARADAY_TEXT}});
}

void berechne_c_11_6(Formelbereich& f) {
    rechne_zeilen_im_block(
        f, {1, "c_11_6"},
        {faraday_konstante, elektronenzahl, masse, molare_masse, stromausbeute, stromstaerke}, zeit,
        masse_ueber_strom, {{1, FARADAY_TEXT}});
}

void formel_c_11(Formelbereich& f) {
    waehle(f, {.zeilen = 6,
               .optionen = {{"Grundformel", grundformel_c_11_1},
                            {"nach M", berechne_c_11_2},
                            {"nach m", berechne_c_11_3},
                            {"nach z", berechne_c_11_1_1},
                            griechisch("nach ", "h", berechne_c_11_4),
                            {"nach I", berechne_c_11_5},
                            {"nach t", berechne_c_11_6}}});
}
NUMAREL_GRUPPE(formel_c_11);

// --- Nernstsche Gleichung: E = E° + R · T / (z · F) · ln([Ox] / [Red]) -------------------------------------
// All seven rows are used; R and F stand in read-only boxes. T is taken as typed (kelvin), z as any real
// number. The logarithm is always taken of the quotient [Ox] / [Red], formed first.

namespace {
constexpr Label nernst(int zeile, const char* name) {
    return {zeile, name};
}
constexpr const char* redoxpotential = "E - Redoxpotential";
constexpr const char* standardpotential = "E° - Standartpotenzial des entsprechenden Redoxpaares";
constexpr const char* gaskonstante = "R - universelle Gaskonstante";
constexpr const char* temperatur = "T - Temperatur";
constexpr const char* ionenwertigkeit = "z - Ionenwertigkeit";
constexpr const char* faraday_name = "F - Faraday Konstante";
constexpr const char* oxidiert = "[Ox] - Konzentration der oxidierten Seite";
constexpr const char* reduziert = "[Red] - Konzentration der reduzierten Seite";

// R · T / (z · F), the factor in front of the logarithm.
double nernst_faktor(double t, double z) {
    return GASKONSTANTE * t / (z * FARADAY_KONSTANTE);
}

// (E - E°) · z · F / (R · T): the logarithm of [Ox] / [Red] that a potential difference stands for.
double log_verhaeltnis(double e, double e0, double z, double t) {
    return (e - e0) * z * FARADAY_KONSTANTE / (GASKONSTANTE * t);
}
}  // namespace

void berechne_c_27_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_27_1"},
               .labels = {nernst(1, standardpotential), nernst(2, gaskonstante), nernst(3, temperatur),
                          nernst(4, ionenwertigkeit), nernst(5, faraday_name), nernst(6, oxidiert),
                          nernst(7, reduziert), nernst(ergebniszeile, redoxpotential)},
               .festwerte = {{2, GASKONSTANTE}, {5, FARADAY_KONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double e0 = e[1];
                   const double t = e[3];
                   const double z = e[4];
                   const double ox = e[6];
                   const double red = e[7];
                   return nernst_faktor(t, z) * std::log(ox / red) + e0;
               }});
}

void berechne_c_27_2(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_27_2"},
               .labels = {nernst(1, redoxpotential), nernst(2, gaskonstante), nernst(3, temperatur),
                          nernst(4, ionenwertigkeit), nernst(5, faraday_name), nernst(6, oxidiert),
                          nernst(7, reduziert), nernst(ergebniszeile, standardpotential)},
               .festwerte = {{2, GASKONSTANTE}, {5, FARADAY_KONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double potential = e[1];
                   const double t = e[3];
                   const double z = e[4];
                   const double ox = e[6];
                   const double red = e[7];
                   return potential - nernst_faktor(t, z) * std::log(ox / red);
               }});
}

void berechne_c_27_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_27_3"},
               .labels = {nernst(1, redoxpotential), nernst(2, standardpotential), nernst(3, ionenwertigkeit),
                          nernst(4, faraday_name), nernst(5, gaskonstante), nernst(6, oxidiert),
                          nernst(7, reduziert), nernst(ergebniszeile, temperatur)},
               .festwerte = {{5, GASKONSTANTE}, {4, FARADAY_KONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double potential = e[1];
                   const double e0 = e[2];
                   const double z = e[3];
                   const double ox = e[6];
                   const double red = e[7];
                   return (potential - e0) * z * FARADAY_KONSTANTE / (std::log(ox / red) * GASKONSTANTE);
               }});
}

void berechne_c_27_4(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_27_4"},
               .labels = {nernst(1, gaskonstante), nernst(2, temperatur), nernst(3, faraday_name),
                          nernst(4, redoxpotential), nernst(5, standardpotential), nernst(6, oxidiert),
                          nernst(7, reduziert), nernst(ergebniszeile, ionenwertigkeit)},
               .festwerte = {{1, GASKONSTANTE}, {3, FARADAY_KONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double t = e[2];
                   const double potential = e[4];
                   const double e0 = e[5];
                   const double ox = e[6];
                   const double red = e[7];
                   return GASKONSTANTE * t / ((potential - e0) * FARADAY_KONSTANTE) * std::log(ox / red);
               }});
}

void berechne_c_27_5(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_27_5"},
               .labels = {nernst(1, reduziert), nernst(2, redoxpotential), nernst(3, standardpotential),
                          nernst(4, ionenwertigkeit), nernst(5, faraday_name), nernst(6, gaskonstante),
                          nernst(7, temperatur), nernst(ergebniszeile, oxidiert)},
               .festwerte = {{6, GASKONSTANTE}, {5, FARADAY_KONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double red = e[1];
                   const double potential = e[2];
                   const double e0 = e[3];
                   const double z = e[4];
                   const double t = e[7];
                   return e_hoch(log_verhaeltnis(potential, e0, z, t)) * red;
               }});
}

void berechne_c_27_6(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_27_6"},
               .labels = {nernst(1, oxidiert), nernst(2, redoxpotential), nernst(3, standardpotential),
                          nernst(4, ionenwertigkeit), nernst(5, faraday_name), nernst(6, gaskonstante),
                          nernst(7, temperatur), nernst(ergebniszeile, reduziert)},
               .festwerte = {{6, GASKONSTANTE}, {5, FARADAY_KONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double ox = e[1];
                   const double potential = e[2];
                   const double e0 = e[3];
                   const double z = e[4];
                   const double t = e[7];
                   return e_hoch(-log_verhaeltnis(potential, e0, z, t)) * ox;
               }});
}

void formel_c_27(Formelbereich& f) {
    waehle(f, {.zeilen = 7,
               .optionen = {{"nach E", berechne_c_27_1},
                            {"nach E°", berechne_c_27_2},
                            {"nach T", berechne_c_27_3},
                            {"nach z", berechne_c_27_4},
                            {"nach [Ox]", berechne_c_27_5},
                            {"nach [Red]", berechne_c_27_6}}});
}
NUMAREL_GRUPPE(formel_c_27);

// --- Energetik: the Δ in front of a label is the Symbol font's "D", drawn on every run ---------------------

namespace {
// A label with the Δ overlay, written on every run (not only after a row reset).
constexpr Label delta(int zeile, const char* name, const char* einheit = "") {
    return {zeile, name, einheit, "D"};
}
constexpr Label schlicht(int zeile, const char* name, const char* einheit = "") {
    return {zeile, name, einheit};
}

constexpr const char* reaktionsenthalpie = " RH - Reaktionsenthalpie";
}  // namespace

// --- Molare Reaktionsenthalpie: ΔRH = ΔU + p · V -----------------------------------------------------------

namespace {
constexpr const char* innere_energie = " U - Änderung der inneren Energie";
constexpr const char* volumenarbeit = "p*V - Volumenarbeit";
}  // namespace

void berechne_c_28_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_28_1"},
               .labels = {delta(1, innere_energie), schlicht(2, volumenarbeit),
                          delta(ergebniszeile, reaktionsenthalpie)},
               .formel = summe});
}

void berechne_c_28_2(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_28_2"},
               .labels = {delta(1, reaktionsenthalpie), schlicht(2, volumenarbeit),
                          delta(ergebniszeile, innere_energie)},
               .formel = differenz});
}

void berechne_c_28_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_28_3"},
               .labels = {delta(1, reaktionsenthalpie), delta(2, innere_energie),
                          schlicht(ergebniszeile, volumenarbeit)},
               .formel = differenz});
}

void formel_c_28(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach RH", berechne_c_28_1}, {"nach U", berechne_c_28_2}, {"nach p*V", berechne_c_28_3}}});
}
NUMAREL_GRUPPE(formel_c_28);

// --- Molare freie Reaktionsenthalpie (Gibbs-Helmholtz): ΔRG = ΔRH - T · ΔRS --------------------------------
// Two titles lead here. ΔRS is the reaction entropy, and its label names it so.

namespace {
constexpr const char* freie_enthalpie = " RG - freie Reaktionsenthalpie";
constexpr const char* reaktionsentropie = " RS - molare Reaktionsentropie";
constexpr const char* reaktionstemperatur = "T - Reaktionstemperatur";
}  // namespace

void berechne_c_29_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_29_1"},
               .labels = {delta(1, reaktionsenthalpie), schlicht(2, reaktionstemperatur, KELVIN),
                          delta(3, reaktionsentropie), delta(ergebniszeile, freie_enthalpie)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double h = e[1];
                   const double t = e[2];
                   const double s = e[3];
                   return h - t * s;
               }});
}

void berechne_c_29_2(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_29_2"},
               .labels = {delta(1, freie_enthalpie), schlicht(2, reaktionstemperatur, KELVIN),
                          delta(3, reaktionsentropie), delta(ergebniszeile, reaktionsenthalpie)},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double g = e[1];
                   const double t = e[2];
                   const double s = e[3];
                   return t * s + g;
               }});
}

void berechne_c_29_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_29_3"},
               .labels = {delta(1, reaktionsenthalpie), delta(2, freie_enthalpie),
                          delta(3, reaktionsentropie), schlicht(ergebniszeile, reaktionstemperatur, KELVIN)},
               .formel = aus_zeilen<differenz_durch>});
}

void berechne_c_29_4(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_29_4"},
               .labels = {delta(1, reaktionsenthalpie), delta(2, freie_enthalpie),
                          schlicht(3, reaktionstemperatur, KELVIN), delta(ergebniszeile, reaktionsentropie)},
               .formel = aus_zeilen<differenz_durch>});
}

void formel_c_29(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach RG", berechne_c_29_1},
                            {"nach RH", berechne_c_29_2},
                            {"nach T", berechne_c_29_3},
                            {"nach RS", berechne_c_29_4}}});
}
NUMAREL_GRUPPE(formel_c_29);

// --- Molare freie Standartenthalpie: ΔRG° = -R · T · ln kc -------------------------------------------------
// R stands in a read-only box: row 1 in option 1, row 2 in options 2 and 3.

namespace {
constexpr const char* freie_standardenthalpie = " RG° - freie Standartenthalpie";
constexpr const char* gleichgewichtskonstante = "kc - Gleichgewichtskonstante";
}  // namespace

void berechne_c_30_1(Formelbereich& f) {
    rechne(f,
           {.bild = {2, "c_30_1"},
            .labels = {schlicht(1, gaskonstante), schlicht(2, temperatur),
                       schlicht(3, gleichgewichtskonstante), delta(ergebniszeile, freie_standardenthalpie)},
            .festwerte = {{1, GASKONSTANTE}},
            .formel = [](const Eingaben& e) -> Ergebnis {
                const double t = e[2];
                const double kc = e[3];
                return -GASKONSTANTE * t * std::log(kc);
            }});
}

void berechne_c_30_2(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_30_2"},
               .labels = {delta(1, freie_standardenthalpie), schlicht(2, gaskonstante),
                          schlicht(3, gleichgewichtskonstante), schlicht(ergebniszeile, temperatur)},
               .festwerte = {{2, GASKONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double g = e[1];
                   const double kc = e[3];
                   return g / (-GASKONSTANTE * std::log(kc));
               }});
}

void berechne_c_30_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_30_3"},
               .labels = {delta(1, freie_standardenthalpie), schlicht(2, gaskonstante),
                          schlicht(3, temperatur), schlicht(ergebniszeile, gleichgewichtskonstante)},
               .festwerte = {{2, GASKONSTANTE}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double g = e[1];
                   const double t = e[3];
                   return e_hoch(g / (-GASKONSTANTE * t));
               }});
}

void formel_c_30(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach RG°", berechne_c_30_1}, {"nach T", berechne_c_30_2}, {"nach kc", berechne_c_30_3}}});
}
NUMAREL_GRUPPE(formel_c_30);

// --- Satz von Hess: ΔRH1 = ΔRH2 + ΔRH3; option 4 shows the cycle of the three reactions --------------------

namespace {
constexpr const char* enthalpie_1 = " RH1 - Reaktionsenthalpie";
constexpr const char* enthalpie_2 = " RH2 - Reaktionsenthalpie";
constexpr const char* enthalpie_3 = " RH3 - Reaktionsenthalpie";
}  // namespace

void berechne_c_31_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_31_1"},
               .labels = {delta(1, enthalpie_2), delta(2, enthalpie_3), delta(ergebniszeile, enthalpie_1)},
               .formel = summe});
}

void berechne_c_31_2(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_31_2"},
               .labels = {delta(1, enthalpie_1), delta(2, enthalpie_3), delta(ergebniszeile, enthalpie_2)},
               .formel = differenz});
}

void berechne_c_31_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "c_31_3"},
               .labels = {delta(1, enthalpie_1), delta(2, enthalpie_2), delta(ergebniszeile, enthalpie_3)},
               .formel = differenz});
}

void formel_c_31(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach RH1", berechne_c_31_1},
                            {"nach RH2", berechne_c_31_2},
                            {"nach RH3", berechne_c_31_3},
                            bild_option("Bild", 2, "c_31_bild")}});
}
NUMAREL_GRUPPE(formel_c_31);
