// Elektrizitätslehre: the capacitor (capacitance from charge and voltage, field strength between
// the plates, the plate capacitor, the energy of its field) and the magnetic field (field strength
// of a conductor and of a coil, flux density, flux through an inclined area, magnetic voltage,
// magnetic resistance from voltage and from length, force on a conductor, the energy of a coil's
// field and its inductance).
//
// μ0 is computed as 1.256637e-06, the number its box shows.
//
// The two-letter overlays of some captions ("et", "mt", "mr") are drawn as ετ, μτ and μρ: the
// Symbol font has no Latin r to follow the Greek letter, and the captions have always read so.
#include "formula_core/gruppe.h"

using groessen::dielektrizitaetszahl, groessen::elektrische_feldkonstante, groessen::elektrische_feldstaerke,
    groessen::magnetische_feldkonstante, groessen::flaeche, groessen::kapazitaet, groessen::kreiszahl,
    groessen::ladung, groessen::laenge, groessen::permeabilitaetszahl, groessen::spannung,
    groessen::stromstaerke, groessen::weg;

namespace {

constexpr Groesse plattenabstand{"d - Abstand der Platten", METER};
constexpr Groesse magnetische_feldstaerke{"H - magnetische Feldstärke", " ( A/ m )"};
constexpr Groesse flussdichte{"B - magnetische Flussdichte", " ( T )"};
constexpr Groesse windungszahl{"N - Windungszahl der Spule"};
constexpr Groesse magnetischer_fluss{"  - magnetischer Fluss", " ( Wb )", "F"};  // Φ
constexpr Groesse magnetische_spannung{"V - magnetische Spannung", AMPERE};
constexpr Groesse magnetischer_widerstand{"Rm - magnetischer Widerstand", " ( 1/ H )"};
// The letters "o" and "r" after μ are part of the label text, the μ is the overlay.
// Inductance is measured in henry; 1/H is the unit of the magnetic resistance.
constexpr Groesse induktivitaet{"L - Induktivität der Spule", HENRY};

constexpr Festwert mu_0_in(int zeile) {
    return {zeile, MAGNETISCHE_FELDKONSTANTE_TEXT};
}

// The energy of a field, E = ½ · X · Y², for the capacitor (X = C, Y = U) and the coil (X = L,
// Y = I) alike, and the relation solved for X and for Y.
Ergebnis feldenergie(const Eingaben& e) {  // rows X, Y
    const double x = e[1];
    const double y = e[2];
    return (y * y) * (x * 0.5);
}
Ergebnis energiespeicher(const Eingaben& e) {  // X = 2 · E / Y², rows E, Y
    const double energie = e[1];
    const double y = e[2];
    return (energie * 2.0) / (y * y);
}
Ergebnis energiegroesse(const Eingaben& e) {  // Y = √(2 · E / X), rows E, X; the positive root only
    const double energie = e[1];
    const double x = e[2];
    return std::sqrt((energie * 2.0) / x);
}

}  // namespace

// --- Kapazität (Kondensator): Q = C · U ----------------------------------------------------------------

namespace {
constexpr Dreiergesetz kapazitaet_kondensator{ladung, kapazitaet, spannung};
}  // namespace

void berechne_p_157_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_157_1"}, kapazitaet_kondensator);
}
void berechne_p_157_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_157_2"}, kapazitaet_kondensator);
}
void berechne_p_157_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_157_3"}, kapazitaet_kondensator);
}

void formel_p_157(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach C", berechne_p_157_1}, {"nach Q", berechne_p_157_2}, {"nach U", berechne_p_157_3}}});
}
NUMAREL_GRUPPE(formel_p_157);

// --- elektrische Feldstärke (Kondensator): U = E · d ----------------------------------------------------

namespace {
constexpr Dreiergesetz elektrische_feldstaerke_kondensator{spannung, elektrische_feldstaerke, plattenabstand};
}  // namespace

void berechne_p_158_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_158_1"}, elektrische_feldstaerke_kondensator);
}
void berechne_p_158_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_158_2"}, elektrische_feldstaerke_kondensator);
}
void berechne_p_158_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_158_3"}, elektrische_feldstaerke_kondensator);
}

void formel_p_158(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach E", berechne_p_158_1}, {"nach U", berechne_p_158_2}, {"nach d", berechne_p_158_3}}});
}
NUMAREL_GRUPPE(formel_p_158);

// --- Kapazität (Plattenkondensator): C = ε0 · εr · A / d ------------------------------------------------
// ε0 stands in row 3 when the option solves for εr or A, in row 1 when it solves for C or d.

namespace {

// εr or A: (C · d) / (ε0 · row 4), rows C, d, ε0 and the other of the two.
Ergebnis aus_kapazitaet(const Eingaben& e) {
    const double c = e[1];
    const double d = e[2];
    const double vierte = e[4];
    return (c * d) / (ELEKTRISCHE_FELDKONSTANTE * vierte);
}
// C or d: (ε0 · εr) · (A / row 4), rows ε0, εr, A and the other of the two.
Ergebnis aus_flaeche(const Eingaben& e) {
    const double er = e[2];
    const double a = e[3];
    const double vierte = e[4];
    return (ELEKTRISCHE_FELDKONSTANTE * er) * (a / vierte);
}
}  // namespace

void berechne_p_159_1_1(Formelbereich& f) {  // εr = C · d / (ε0 · A)
    rechne_zeilen(f, {2, "p_159_1_1"}, {kapazitaet, plattenabstand, elektrische_feldkonstante, flaeche},
                  dielektrizitaetszahl, {{3, ELEKTRISCHE_FELDKONSTANTE}}, aus_kapazitaet);
}
void berechne_p_159_1(Formelbereich& f) {  // C = ε0 · εr · A / d
    rechne_zeilen(f, {1, "p_159_1"},
                  {elektrische_feldkonstante, dielektrizitaetszahl, flaeche, plattenabstand}, kapazitaet,
                  {{1, ELEKTRISCHE_FELDKONSTANTE}}, aus_flaeche);
}
void berechne_p_159_2(Formelbereich& f) {  // A = C · d / (ε0 · εr)
    rechne_zeilen(f, {1, "p_159_2"},
                  {kapazitaet, plattenabstand, elektrische_feldkonstante, dielektrizitaetszahl}, flaeche,
                  {{3, ELEKTRISCHE_FELDKONSTANTE}}, aus_kapazitaet);
}
void berechne_p_159_3(Formelbereich& f) {  // d = ε0 · εr · A / C
    rechne_zeilen(f, {1, "p_159_3"}, {elektrische_feldkonstante, dielektrizitaetszahl, flaeche, kapazitaet},
                  plattenabstand, {{1, ELEKTRISCHE_FELDKONSTANTE}}, aus_flaeche);
}

void formel_p_159(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {griechisch("nach ", "et", berechne_p_159_1_1),
                            {"nach C", berechne_p_159_1},
                            {"nach A", berechne_p_159_2},
                            {"nach d", berechne_p_159_3}}});
}
NUMAREL_GRUPPE(formel_p_159);

// --- Energie des elektrischen Feldes: E = ½ · C · U² ----------------------------------------------------

namespace {
constexpr Groesse elektrische_energie{"E - Energie des elektrischen Feldes", WATTSEKUNDE};
}  // namespace

void berechne_p_160_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_160_1"}, {kapazitaet, spannung}, elektrische_energie, feldenergie);
}
void berechne_p_160_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_160_2"}, {elektrische_energie, spannung}, kapazitaet, energiespeicher);
}
void berechne_p_160_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_160_3"}, {elektrische_energie, kapazitaet}, spannung, energiegroesse);
}

void formel_p_160(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach E", berechne_p_160_1}, {"nach C", berechne_p_160_2}, {"nach U", berechne_p_160_3}}});
}
NUMAREL_GRUPPE(formel_p_160);

// --- Feldstärke (Leiter): H = I / (2 · π · r) -----------------------------------------------------------
// π stands in row 2 in every option.

namespace {
constexpr Groesse leiterabstand{"r - Abstand vom Leiter", METER};

// H or r: row 1 / (π · 2 · row 3).
Ergebnis durch_kreisumfang(const Eingaben& e) {
    const double zaehler = e[1];
    const double dritte = e[3];
    return zaehler / ((PI * 2.0) * dritte);
}
}  // namespace

void berechne_p_161_1(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_161_1"}, {stromstaerke, kreiszahl, leiterabstand}, magnetische_feldstaerke,
                  durch_kreisumfang);
}
void berechne_p_161_2(Formelbereich& f) {  // I = H · 2 · π · r
    rechne_mit_pi(f, {1, "p_161_2"}, {magnetische_feldstaerke, kreiszahl, leiterabstand}, stromstaerke,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double r = e[3];
                      return ((h * 2.0) * PI) * r;
                  });
}
void berechne_p_161_3(Formelbereich& f) {
    rechne_mit_pi(f, {1, "p_161_3"}, {stromstaerke, kreiszahl, magnetische_feldstaerke}, leiterabstand,
                  durch_kreisumfang);
}

void formel_p_161(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach H", berechne_p_161_1}, {"nach I", berechne_p_161_2}, {"nach r", berechne_p_161_3}}});
}
NUMAREL_GRUPPE(formel_p_161);

// --- Feldstärke (Spule): H = N · I / l ------------------------------------------------------------------
// The turn count is a plain number: nothing rounds it to a whole one or refuses a fraction.

namespace {
constexpr Groesse spulenlaenge{"l - Länge der Spule", METER};
}  // namespace

void berechne_p_162_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_162_1"}, {windungszahl, stromstaerke, spulenlaenge}, magnetische_feldstaerke,
                  aus_zeilen<produkt_durch>);
}
void berechne_p_162_2(Formelbereich& f) {  // N = H · l / I
    rechne_zeilen(f, {1, "p_162_2"}, {magnetische_feldstaerke, spulenlaenge, stromstaerke}, windungszahl,
                  aus_zeilen<produkt_durch>);
}
void berechne_p_162_3(Formelbereich& f) {  // I = H · l / N, with N in row 2
    rechne_zeilen(f, {1, "p_162_3"}, {magnetische_feldstaerke, windungszahl, spulenlaenge}, stromstaerke,
                  [](const Eingaben& e) -> Ergebnis {
                      const double h = e[1];
                      const double n = e[2];
                      const double l = e[3];
                      return (h * l) / n;
                  });
}
void berechne_p_162_4(Formelbereich& f) {  // l = N · I / H
    rechne_zeilen(f, {1, "p_162_4"}, {windungszahl, stromstaerke, magnetische_feldstaerke}, spulenlaenge,
                  aus_zeilen<produkt_durch>);
}

void formel_p_162(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach H", berechne_p_162_1},
                            {"nach N", berechne_p_162_2},
                            {"nach I", berechne_p_162_3},
                            {"nach l", berechne_p_162_4}}});
}
NUMAREL_GRUPPE(formel_p_162);

// --- magnetische Flussdichte: B = μ0 · μr · H -----------------------------------------------------------
// μ0 stands in row 1 for B, in row 2 for the two other options.

namespace {
// μr or H: B / (μ0 · row 3).
Ergebnis flussdichte_durch_mu_0(const Eingaben& e) {
    const double b = e[1];
    const double dritte = e[3];
    return b / (MAGNETISCHE_FELDKONSTANTE * dritte);
}
}  // namespace

void berechne_p_163_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_163_1"},
                  {magnetische_feldkonstante, permeabilitaetszahl, magnetische_feldstaerke}, flussdichte,
                  {mu_0_in(1)}, [](const Eingaben& e) -> Ergebnis {
                      const double mr = e[2];
                      const double h = e[3];
                      return (MAGNETISCHE_FELDKONSTANTE * mr) * h;
                  });
}
void berechne_p_163_1_1(Formelbereich& f) {  // μr = B / (μ0 · H)
    rechne_zeilen(f, {2, "p_163_1_1"}, {flussdichte, magnetische_feldkonstante, magnetische_feldstaerke},
                  permeabilitaetszahl, {mu_0_in(2)}, flussdichte_durch_mu_0);
}
void berechne_p_163_2(Formelbereich& f) {  // H = B / (μ0 · μr)
    rechne_zeilen(f, {1, "p_163_2"}, {flussdichte, magnetische_feldkonstante, permeabilitaetszahl},
                  magnetische_feldstaerke, {mu_0_in(2)}, flussdichte_durch_mu_0);
}

void formel_p_163(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach B", berechne_p_163_1},
                            griechisch("nach ", "mt", berechne_p_163_1_1),
                            {"nach H", berechne_p_163_2}}});
}
NUMAREL_GRUPPE(formel_p_163);

// --- magnetischer Fluss: Φ = B · A · cos α, α in degrees ------------------------------------------------
// Row 4 has no box: it says which way the angle is converted. The options that read α convert it
// from degrees; the one that solves for α converts its result back from radians and says so.
// Φ / (B · A) outside -1 … 1 (B or A zero among them) has no angle: the result is nan, not 0.
//
// Φ = B · A · cos α holds for the angle between B and the normal of the area; the label has always
// named the angle between area and flux density, and the numbers are the same either way.

namespace {
constexpr Groesse winkel{" - Winkel zwischen Fläche u. Flussdichte", GRAD, "a"};  // α

void rechne_fluss(Formelbereich& f, Bild bild, const Groesse& erste, const Groesse& zweite,
                  const Groesse& dritte, const Groesse& ergebnis, const char* hinweis, Formel formel) {
    rechne(f, {.bild = bild,
               .labels = {auf(1, erste), auf(2, zweite), auf(3, dritte), auf(ergebniszeile, ergebnis)},
               .hinweise = {{4, hinweis, bewacht}},
               .formel = formel});
}
}  // namespace

void berechne_p_164_1(Formelbereich& f) {
    rechne_fluss(f, {1, "p_164_1"}, flussdichte, flaeche, winkel, magnetischer_fluss, HINWEIS_GRAD_IN_BOGEN,
                 aus_zeilen<mal_kosinus>);
}
void berechne_p_164_2(Formelbereich& f) {
    rechne_fluss(f, {1, "p_164_2"}, magnetischer_fluss, flaeche, winkel, flussdichte, HINWEIS_GRAD_IN_BOGEN,
                 aus_zeilen<durch_kosinus_mal>);
}
void berechne_p_164_3(Formelbereich& f) {
    rechne_fluss(f, {1, "p_164_3"}, magnetischer_fluss, flussdichte, winkel, flaeche, HINWEIS_GRAD_IN_BOGEN,
                 aus_zeilen<durch_kosinus_mal>);
}
void berechne_p_164_1_1(Formelbereich& f) {  // α = arccos(Φ / (B · A)), in degrees
    rechne_fluss(f, {2, "p_164_1_1"}, magnetischer_fluss, flussdichte, flaeche, winkel, HINWEIS_BOGEN_IN_GRAD,
                 aus_zeilen<winkel_aus_kosinus>);
}

void formel_p_164(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {griechisch("nach ", "F", berechne_p_164_1),
                            {"nach B", berechne_p_164_2},
                            {"nach A", berechne_p_164_3},
                            griechisch("nach ", "a", berechne_p_164_1_1)}});
}
NUMAREL_GRUPPE(formel_p_164);

// --- magnetische Spannung: V = H · s --------------------------------------------------------------------

namespace {
constexpr Dreiergesetz magnetische_spannung_gesetz{magnetische_spannung, magnetische_feldstaerke, weg};
}  // namespace

void berechne_p_165_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_165_1"}, magnetische_spannung_gesetz);
}
void berechne_p_165_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_165_2"}, magnetische_spannung_gesetz);
}
void berechne_p_165_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_165_3"}, magnetische_spannung_gesetz);
}

void formel_p_165(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach V", berechne_p_165_1}, {"nach H", berechne_p_165_2}, {"nach s", berechne_p_165_3}}});
}
NUMAREL_GRUPPE(formel_p_165);

// --- magnetischer Widerstand (Spannung): V = Rm · Φ -----------------------------------------------------

void berechne_p_166_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_166_1"}, {magnetische_spannung, magnetischer_fluss}, magnetischer_widerstand,
                  quotient);
}
void berechne_p_166_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_166_2"}, {magnetischer_widerstand, magnetischer_fluss}, magnetische_spannung,
                  produkt);
}
void berechne_p_166_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_166_3"}, {magnetische_spannung, magnetischer_widerstand}, magnetischer_fluss,
                  quotient);
}

void formel_p_166(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {{"nach Rm", berechne_p_166_1},
                            {"nach V", berechne_p_166_2},
                            griechisch("nach ", "F", berechne_p_166_3)}});
}
NUMAREL_GRUPPE(formel_p_166);

// --- magnetischer Widerstand (Länge): Rm = l / (μ0 · μr · A) --------------------------------------------
// μ0 stands in row 2, except for μr, whose option has Rm in row 2 and μ0 in row 3. μ0 is the
// constant its box shows, not 4π · 10⁻⁷.

namespace {
// Rm or A: l / ((μ0 · μr) · row 4), rows l, μ0, μr and the other of the two.
Ergebnis laenge_durch_leitwert(const Eingaben& e) {
    const double l = e[1];
    const double mr = e[3];
    const double vierte = e[4];
    return l / ((MAGNETISCHE_FELDKONSTANTE * mr) * vierte);
}
}  // namespace

void berechne_p_167_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_167_1"}, {laenge, magnetische_feldkonstante, permeabilitaetszahl, flaeche},
                  magnetischer_widerstand, {mu_0_in(2)}, laenge_durch_leitwert);
}
void berechne_p_167_2(Formelbereich& f) {  // l = Rm · μ0 · μr · A
    rechne_zeilen(f, {1, "p_167_2"},
                  {magnetischer_widerstand, magnetische_feldkonstante, permeabilitaetszahl, flaeche}, laenge,
                  {mu_0_in(2)}, [](const Eingaben& e) -> Ergebnis {
                      const double rm = e[1];
                      const double mr = e[3];
                      const double a = e[4];
                      return ((rm * MAGNETISCHE_FELDKONSTANTE) * mr) * a;
                  });
}
void berechne_p_167_1_1(Formelbereich& f) {  // μr = l / (Rm · μ0 · A)
    rechne_zeilen(f, {2, "p_167_1_1"}, {laenge, magnetischer_widerstand, magnetische_feldkonstante, flaeche},
                  permeabilitaetszahl, {mu_0_in(3)}, [](const Eingaben& e) -> Ergebnis {
                      const double l = e[1];
                      const double rm = e[2];
                      const double a = e[4];
                      return l / ((rm * MAGNETISCHE_FELDKONSTANTE) * a);
                  });
}
void berechne_p_167_3(Formelbereich& f) {  // A = l / (μ0 · μr · Rm)
    rechne_zeilen(f, {1, "p_167_3"},
                  {laenge, magnetische_feldkonstante, permeabilitaetszahl, magnetischer_widerstand}, flaeche,
                  {mu_0_in(2)}, laenge_durch_leitwert);
}

void formel_p_167(Formelbereich& f) {
    waehle(f, {.zeilen = 4,
               .optionen = {{"nach Rm", berechne_p_167_1},
                            {"nach l", berechne_p_167_2},
                            griechisch("nach ", "mt", berechne_p_167_1_1),
                            {"nach A", berechne_p_167_3}}});
}
NUMAREL_GRUPPE(formel_p_167);

// --- Kraft (Leiter): F = B · I · l, with no angle -------------------------------------------------------
// The quantities keep the order F, l, I, B on the rows; the one solved for moves to the result.

namespace {
constexpr Groesse leiterkraft{"F - Kraft (stromdurchflossener Leiter)", NEWTON};
constexpr Groesse leiterlaenge{"l - Länge des Leiters", METER};
}  // namespace

void berechne_p_168_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_168_1"}, {leiterlaenge, stromstaerke, flussdichte}, leiterkraft,
                  aus_zeilen<produkt_aus_drei>);
}
void berechne_p_168_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_168_2"}, {leiterkraft, stromstaerke, flussdichte}, leiterlaenge,
                  aus_zeilen<durch_produkt>);
}
void berechne_p_168_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_168_3"}, {leiterkraft, leiterlaenge, flussdichte}, stromstaerke,
                  aus_zeilen<durch_produkt>);
}
void berechne_p_168_4(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_168_4"}, {leiterkraft, leiterlaenge, stromstaerke}, flussdichte,
                  aus_zeilen<durch_produkt>);
}

void formel_p_168(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach F", berechne_p_168_1},
                            {"nach l", berechne_p_168_2},
                            {"nach I", berechne_p_168_3},
                            {"nach B", berechne_p_168_4}}});
}
NUMAREL_GRUPPE(formel_p_168);

// --- Energie des magnetischen Feldes: E = ½ · L · I² ----------------------------------------------------

namespace {
constexpr Groesse magnetische_energie{"E - Energie des magnetischen Feldes", WATTSEKUNDE};
}  // namespace

void berechne_p_169_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_169_1"}, {induktivitaet, stromstaerke}, magnetische_energie, feldenergie);
}
void berechne_p_169_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_169_2"}, {magnetische_energie, stromstaerke}, induktivitaet, energiespeicher);
}
void berechne_p_169_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_169_3"}, {magnetische_energie, induktivitaet}, stromstaerke, energiegroesse);
}

void formel_p_169(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach E", berechne_p_169_1}, {"nach L", berechne_p_169_2}, {"nach I", berechne_p_169_3}}});
}
NUMAREL_GRUPPE(formel_p_169);

// --- Induktivität (Spule): L = μ0 · μr · N² · A / l -----------------------------------------------------
// μ0 stands in row 1 for L and l, in row 3 for μr, N and A.

namespace {
// L or l: μ0 · μr · N² · A / row 5, rows μ0, μr, N, A and the other of the two.
Ergebnis induktivitaetsformel(const Eingaben& e) {
    const double mr = e[2];
    const double n = e[3];
    const double a = e[4];
    const double fuenfte = e[5];
    return MAGNETISCHE_FELDKONSTANTE * mr * (n * n) * a / fuenfte;
}
}  // namespace

void berechne_p_170_1_1(Formelbereich& f) {  // μr = L · l / (N² · μ0 · A)
    rechne_zeilen(f, {2, "p_170_1_1"},
                  {induktivitaet, laenge, magnetische_feldkonstante, windungszahl, flaeche},
                  permeabilitaetszahl, {mu_0_in(3)}, [](const Eingaben& e) -> Ergebnis {
                      const double l_ind = e[1];
                      const double l = e[2];
                      const double n = e[4];
                      const double a = e[5];
                      return (l_ind * l) / (n * n * MAGNETISCHE_FELDKONSTANTE * a);
                  });
}
void berechne_p_170_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_170_1"},
                  {magnetische_feldkonstante, permeabilitaetszahl, windungszahl, flaeche, laenge},
                  induktivitaet, {mu_0_in(1)}, induktivitaetsformel);
}
void berechne_p_170_2(Formelbereich& f) {  // N = √(l · L / (μ0 · μr · A)), the positive root only
    rechne_zeilen(f, {1, "p_170_2"},
                  {laenge, induktivitaet, magnetische_feldkonstante, permeabilitaetszahl, flaeche},
                  windungszahl, {mu_0_in(3)}, [](const Eingaben& e) -> Ergebnis {
                      const double l = e[1];
                      const double l_ind = e[2];
                      const double mr = e[4];
                      const double a = e[5];
                      return std::sqrt((l * l_ind) / (MAGNETISCHE_FELDKONSTANTE * mr * a));
                  });
}
void berechne_p_170_3(Formelbereich& f) {  // A = l · L / (μ0 · μr · N²)
    rechne_zeilen(f, {1, "p_170_3"},
                  {laenge, induktivitaet, magnetische_feldkonstante, permeabilitaetszahl, windungszahl},
                  flaeche, {mu_0_in(3)}, [](const Eingaben& e) -> Ergebnis {
                      const double l = e[1];
                      const double l_ind = e[2];
                      const double mr = e[4];
                      const double n = e[5];
                      return (l * l_ind) / (MAGNETISCHE_FELDKONSTANTE * mr * (n * n));
                  });
}
void berechne_p_170_4(Formelbereich& f) {  // l = μ0 · μr · N² · A / L
    rechne_zeilen(f, {1, "p_170_4"},
                  {magnetische_feldkonstante, permeabilitaetszahl, windungszahl, flaeche, induktivitaet},
                  laenge, {mu_0_in(1)}, induktivitaetsformel);
}

void formel_p_170(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {griechisch("nach ", "mr", berechne_p_170_1_1),
                            {"nach L", berechne_p_170_1},
                            {"nach N", berechne_p_170_2},
                            {"nach A", berechne_p_170_3},
                            {"nach l", berechne_p_170_4}}});
}
NUMAREL_GRUPPE(formel_p_170);
