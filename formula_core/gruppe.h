#pragma once
// The compact form of a formula group: the only header a formula source includes.
//
// A group's source says only what is its own (options and captions, rows with names and units,
// constants, hints, picture keys, conditions and the arithmetic). The routine names stay real
// functions, each a short call into the shared driver: `waehle` runs a selection routine, `rechne`
// a calculation, `zeige_grundformel` a base-formula view; a "Bild" option is an `Option` with a
// picture. Texts are UTF-8 literals, exactly as the system shows them.
//
// Worked example, a complete group (weight force, two options, a constant in a read-only box):
//
//   #include "formula_core/gruppe.h"
//
//   void berechne_p_1_1(Form1_Numarel& f) {
//       rechne(f, {.bild = {1, "p_1_1"},
//                  .labels = {{1, "m - Masse", " ( kg )"},
//                             {2, "g - Fallbeschleunigung", " ( m/ s²)"},
//                             {ergebniszeile, "Fg - Gewichtskraft", " ( N )"}},
//                  .festwerte = {{2, 9.80665}},
//                  .formel = [](const Eingaben& e) -> Ergebnis { return 9.80665 * e[1]; }});
//   }
//   void berechne_p_1_2(Form1_Numarel& f) {
//       rechne(f, {.bild = {1, "p_1_2"},
//                  .labels = {{1, "Fg - Gewichtskraft", " ( N )"},
//                             {2, "g - Fallbeschleunigung", " ( m/ s²)"},
//                             {ergebniszeile, "m - Masse", " ( kg )"}},
//                  .festwerte = {{2, 9.80665}},
//                  .formel = [](const Eingaben& e) -> Ergebnis { return e[1] / 9.80665; }});
//   }
//   void formel_p_1(Form1_Numarel& f) {
//       waehle(f, {.zeilen = 2,
//                  .optionen = {{"nach Fg", berechne_p_1_1}, {"nach m", berechne_p_1_2}}});
//   }
//   NUMAREL_GRUPPE(formel_p_1);
//
// A second complete group: a quadratic relation with two signed solutions (sign row), an input
// condition with its hint row, a constant shown as text, Greek letters, and a "Bild" option. The
// quantities are declared once and put on rows with `auf`:
//
//   namespace {
//   constexpr Groesse flaeche{"A - Fläche", " ( m² )"};
//   constexpr Groesse radius{"r - Radius", " ( m )"};
//   constexpr Groesse kreiszahl{" - Kreiszahl", "", "p"};   // π drawn in front
//   constexpr Groesse winkel{" - Winkel", " ( ° Grad )", "a"};
//   }  // namespace
//
//   void berechne_m_99_1(Form1_Numarel& f) {           // A = π · r²
//       rechne(f, {.bild = {1, "m_99_1"},
//                  .vorzeichen = Vorzeichen::verbergen,  // single solution in a group with signs
//                  .labels = {auf(1, radius), auf(2, kreiszahl), auf(ergebniszeile, flaeche)},
//                  .festwerte = {{2, PI_TEXT}},           // shows "3,141592653589", computes with PI
//                  .formel = [](const Eingaben& e) -> Ergebnis { return PI * e[1] * e[1]; }});
//   }
//   void berechne_m_99_2(Form1_Numarel& f) {           // r = ±√(A / π), A ≥ 0
//       rechne(f, {.bild = {1, "m_99_2"},
//                  .vorzeichen = Vorzeichen::zeigen,     // the sign row, shown first
//                  .labels = {auf(1, flaeche), auf(2, kreiszahl), auf(ergebniszeile, radius)},
//                  .festwerte = {{2, PI_TEXT}},
//                  .hinweise = {{3, "Es gilt:  A >= 0"}}, // row 3 has no box: a hint row
//                  .formel = [](const Eingaben& e) -> Ergebnis {
//                      const double a = e[1];
//                      if (a < 0)
//                          return abbruch;                 // empties the result box
//                      const double r = std::sqrt(a / PI);
//                      return e.plus() ? r : -r;
//                  }});
//   }
//   void berechne_m_99_3(Form1_Numarel& f) {           // α = (A · 360) / (π · r²), in degrees
//       rechne(f, {.bild = {1, "m_99_3"},
//                  .labels = {auf(1, flaeche), auf(2, radius), auf(ergebniszeile, winkel)},
//                  .hinweise = {{3, HINWEIS_BOGEN_IN_GRAD}},
//                  .formel = [](const Eingaben& e) -> Ergebnis {
//                      const double a = e[1], r = e[2];
//                      return grad(2 * a / (r * r));
//                  }});
//   }
//   void formel_m_99(Form1_Numarel& f) {
//       waehle(f, {.zeilen = 2,
//                  .optionen = {{"nach A", berechne_m_99_1}, {"nach r", berechne_m_99_2},
//                               griechisch("nach ", "a", berechne_m_99_3),  // caption "nach α"
//                               bild_option("Bild", 3, "m_99_bild")}});     // a drawing, no rows
//   }
//   NUMAREL_GRUPPE(formel_m_99);
//
// Its case table (tests/cases/<topic>.tsv; format in tests/faelle/fall_datei.h) states results and
// what the user reads beside them:
//
//   1  Kreis - Fläche  2  1=12,56637     2,00             (sign "+": r = √(12,56637 / π) = 2)
//   1  Kreis - Fläche  2  vorzeichen=minus|1=12,56637  -2,00   (the "-" button, then the value)
//   1  Kreis - Fläche  2  1=-1                            (refused: empty result box)
//   1  Kreis - Fläche  2                 zeigt  vorzeichen=ja  fest2=3,141592653589
//                                               hinweis3=Es gilt:  A >= 0  zeile2=π - Kreiszahl
//   1  Kreis - Fläche  4                 zeigt  bild=m_99_bild  zeilen=0  option3=nach α
//
// More of what a group may say (each field is optional unless noted):
//   Label            {zeile, name, einheit = "", symbol = nullptr, bewacht = false}
//                    symbol: Latin letter(s) drawn as Greek ("a" α, "w" ω, "D " Δ with its blank);
//                    bewacht: part of the block that runs only while symbole_neu is set (sampled
//                    once, at the first guarded label or hint).
//                    {2, " - Winkel", " ( ° Grad )", "a", bewacht}
//   Festwert         {zeile, 9.80665} shows "9,806650"; {zeile, "3,141592653589"} shows the text.
//                    Both lock the box; the formula computes with its own double (PI).
//   Hinweis          {zeile, text, bewacht = false}: label of a row without a box. HINWEIS_GRAD_IN_BOGEN,
//                    HINWEIS_BOGEN_IN_GRAD, or the condition "Es gilt:  r1 < r2".
//   Vorzeichen       .vorzeichen = Vorzeichen::zeigen (two signed solutions: sign row first, read
//                    e.plus()), Vorzeichen::verbergen (single solution in a group that shows the row).
//   vor_dem_lesen    .vor_dem_lesen = hook run after the hints, before the rows are read: every effect
//                    on the form, as locking alternatives with sperre_bei_text(f, {j}, {k}).
//   formel           returns the result, or `abbruch` when an input condition fails (the result
//                    box is then emptied; the hint row stays). Angles: bogen(grad), grad(bogen).
//   Auswahl          .zeilen = N, .zeilen_je_option = {3, 3, 3, 3, 3, 2} (N by option, when they differ),
//                    .vorzeichen_alle = true (the group shows the sign row for every option).
//   Option           {"nach Fg", berechne_p_1_1}            caption "nach " + name
//                    griechisch("nach ", "a", berechne_p_12_3) caption "nach " + 3 blanks, α over them
//                    {"Grundformel", grundformel_p_10_1}     any literal caption
//                    bild_option("Bild", 1, "m_42_bild")     the inline picture view
//   Grundformel      void grundformel_p_10_1(Form1_Numarel& f) {
//                        zeige_grundformel(f, {1, "p_10_1"}, UMFORMUNG_NOETIG); }
//
// A variant that departs from the common course is written from the steps of schritte.h (declared
// below through that header), with a comment that says how it departs. For example a refusal that
// empties its box and lets the change handler run the formula again:
//
//   // Departs: n > 170 empties box 1 and runs the change handler for it.
//   void berechne_m_38_1(Form1_Numarel& f) {
//       zeige_formelbild(f, 1, "m_38_1");
//       setze_label(f, 1, "n - Anzahl");
//       setze_label(f, ergebniszeile, "P - Permutationen");
//       zeige_label(f, 2, true);
//       setze_label(f, 2, "Es gilt:  n < 170");
//       const double n = lies_parameter(f, 1);
//       if (n > 170) {
//           setze_text(f, 1, "");
//           bei_aenderung_parameter(f, 1);
//           return;
//       }
//       schliesse_berechnung_ab(f, fakultaet(n));
//   }

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "formula_core/kern/numerik.h"
#include "formula_core/schritte.h"

using Ergebnis = std::optional<double>;
inline constexpr std::nullopt_t abbruch = std::nullopt;

// --- Texts shared by many groups ------------------------------------------------------------------------
inline constexpr const char* HINWEIS_GRAD_IN_BOGEN =
    "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
inline constexpr const char* HINWEIS_BOGEN_IN_GRAD =
    "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
inline constexpr const char* UMFORMUNG_NOETIG = "Berechnung nur nach Umformung ! ";
inline constexpr const char* KEINE_UMFORMUNG = "Keine Umformung nötig ! ";

// --- Calculation ----------------------------------------------------------------------------------------
struct Bild {
    int typ = 0;  // 1, 2 or 3: the picture library
    const char* schluessel = "";
};

inline constexpr bool bewacht = true;

struct Label {
    int zeile;  // 1..7, or ergebniszeile
    const char* name;
    const char* einheit = "";
    const char* symbol = nullptr;
    bool im_block = false;
    int versatz = 0;  // see Groesse
};

// A quantity as its row label shows it: name, unit where it has one, and the Greek letter drawn in
// front of the name where it has one (the name then starts with the blanks the letter covers, as
// " - Winkel"). Quantities live in their topic's file: labels differ from topic to topic.
struct Groesse {
    const char* name;
    const char* einheit = "";
    const char* symbol = nullptr;
    // Set: the letter is drawn this far right of the label's edge, over blanks the name holds itself
    // ("W  " of a bisector), and the label keeps its text as it is.
    int versatz = 0;
};

// The label of a quantity on a row. A label with a Greek letter belongs to the guarded block: its
// overlay stays from the first run after the rows were reset, so it is written only then. Plain
// labels are written on every run.
constexpr Label auf(int zeile, const Groesse& g) {
    return {zeile, g.name, g.einheit, g.symbol, g.symbol != nullptr, g.versatz};
}
// The label of a quantity in the guarded block, for groups that write their whole label block only
// after a row reset.
constexpr Label im_block(int zeile, const Groesse& g) {
    return {zeile, g.name, g.einheit, g.symbol, bewacht, g.versatz};
}

struct Festwert {
    constexpr Festwert(int z, double w) : zeile(z), wert(w) {}
    constexpr Festwert(int z, const char* t) : zeile(z), text(t) {}
    int zeile;
    double wert = 0;
    const char* text = nullptr;  // set: shown as given (setze_festtext)
};

struct Hinweis {
    int zeile;
    const char* text;
    bool im_block = false;
};

enum class Vorzeichen { keins, zeigen, verbergen };

// What a formula sees: the values of the rows (rows 1..7 and the result row), whether each holds
// text, and the sign. The driver reads them all before the formula runs, so a formula has no way to
// the form and its arithmetic can be run on values alone.
class Eingaben {
  public:
    Eingaben() = default;
    // Values from row 1 on, as a case without a window gives them; each given row holds text.
    Eingaben(std::initializer_list<double> werte, bool plus = true);
    // 0 outside the rows, as an absent box reads.
    double operator[](int zeile) const { return gilt(zeile) ? werte_[zeile] : 0; }
    bool plus() const { return plus_; }
    bool hat_text(int zeile) const { return gilt(zeile) && text_[zeile]; }

    friend Eingaben lies_eingaben(Form1_Numarel& f);

  private:
    static bool gilt(int zeile) { return zeile >= 1 && zeile <= ergebniszeile; }
    std::array<double, ergebniszeile + 1> werte_{};
    std::array<bool, ergebniszeile + 1> text_{};
    bool plus_ = true;
};

// The rows and the sign as they stand in the form.
Eingaben lies_eingaben(Form1_Numarel& f);

using Formel = Ergebnis (*)(const Eingaben&);

struct Berechnung {
    Bild bild;
    Vorzeichen vorzeichen = Vorzeichen::keins;
    // Quantities on rows 1, 2, ... (at most seven) and on the result row, labelled as `auf` writes
    // them, or all in the guarded block with .zeilen_im_block; before any further .labels.
    std::initializer_list<Groesse> zeilen = {};
    Groesse ergebnis{nullptr};
    bool zeilen_im_block = false;
    std::initializer_list<Label> labels = {};
    std::initializer_list<Festwert> festwerte = {};
    std::initializer_list<Hinweis> hinweise = {};
    // Runs after the hints and constants and before the rows are read: the place for every effect
    // on the form (locks, an emptied box), since the formula sees values only.
    void (*vor_dem_lesen)(Form1_Numarel&) = nullptr;
    Formel formel = nullptr;
};

// A calculating variant: sign row, picture, labels, constants, hints, the hook before reading, the
// rows read, conditions, formula, then the closing tail.
void rechne(Form1_Numarel& f, const Berechnung& b);

// The most common calculation: the quantities on rows 1, 2, ... in the order given (at most seven),
// the result quantity on the result row, labels as `auf` writes them, and the formula. The same as
// rechne with .zeilen and .ergebnis:
//   rechne_zeilen(f, {1, "c_2_1"}, {masse, molare_masse}, stoffmenge, quotient);
void rechne_zeilen(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, Formel formel, Vorzeichen vorzeichen = Vorzeichen::keins);
// The same with constants in read-only rows, as their quantities' rows:
//   rechne_zeilen(f, {1, "p_1_1"}, {masse, fallbeschleunigung}, gewichtskraft,
//                 {{2, FALLBESCHLEUNIGUNG}}, formel);
void rechne_zeilen(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, std::initializer_list<Festwert> festwerte, Formel formel,
                   Vorzeichen vorzeichen = Vorzeichen::keins);
// The same with the whole label block guarded: for groups whose labels are written only after a row
// reset (once a Greek letter among them has cleared symbole_neu).
void rechne_zeilen_im_block(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen,
                            const Groesse& ergebnis, Formel formel,
                            std::initializer_list<Festwert> festwerte = {});

// The same with one hint row (an angle's conversion notice, a condition) written on every run:
//   rechne_zeilen_mit_hinweis(f, {3, "e_18_1"}, {H, B}, D1, {3, HINWEIS_BOGEN_IN_GRAD}, formel);
void rechne_zeilen_mit_hinweis(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen,
                               const Groesse& ergebnis, Hinweis hinweis, Formel formel);

// Alternative ways into one formula: when any row of `wenn` holds text, the rows of `gesperrt` are
// locked in grey (a hook before reading).
void sperre_bei_text(Form1_Numarel& f, std::initializer_list<int> wenn, std::initializer_list<int> gesperrt);

// A base-formula view: rows hidden, picture, the notice in row 1 and any further rows of the group.
void zeige_grundformel(Form1_Numarel& f, Bild bild, const char* hinweis,
                       std::initializer_list<Hinweis> weitere = {});

// The "Bild" view: picture, then all rows hidden.
void zeige_bild(Form1_Numarel& f, Bild bild);

// --- Selection --------------------------------------------------------------------------------------------
struct Option {
    const char* beschriftung;
    Routine variante = nullptr;
    const char* symbol = nullptr;  // set: caption gets three blanks and this letter over them
    Bild bild{};                   // set (typ != 0) and no variante: the inline "Bild" view
};

inline constexpr Option griechisch(const char* beschriftung, const char* symbol, Routine variante) {
    return Option{beschriftung, variante, symbol, {}};
}
inline constexpr Option bild_option(const char* beschriftung, int typ, const char* schluessel) {
    return Option{beschriftung, nullptr, nullptr, {typ, schluessel}};
}

struct Auswahl {
    int zeilen = 0;
    std::initializer_list<int> zeilen_je_option = {};
    bool vorzeichen_alle = false;
    std::initializer_list<Option> optionen = {};
};

void waehle(Form1_Numarel& f, const Auswahl& a);

// --- Registration by routine name
// ---------------------------------------------------------------------------
bool registriere_routine(const char* name, Routine routine);

#define NUMAREL_GRUPPE(routine) \
    [[maybe_unused]] static const bool numarel_registriert_##routine = registriere_routine(#routine, &routine)

// The laws and the quantities that many groups share.
#include "formula_core/gesetze.h"
