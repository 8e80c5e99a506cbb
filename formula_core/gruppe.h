#pragma once
// The compact form of a formula group: the only header a formula source includes (with the header
// of its topic run, where the run spans several files).
//
// A group's source says only what is its own (options and captions, rows with names and units,
// constants, hints, picture keys, conditions and the arithmetic). The routine names stay real
// functions, each a short call into the shared driver: `waehle` runs a selection routine, `rechne`
// a calculation, `zeige_grundformel` a base-formula view; a "Bild" option is an `Option` with a
// picture. Texts are UTF-8 literals, exactly as the system shows them.
//
// A formula sees only its row values, whether a row holds text, and the sign (`Eingaben`); the
// driver reads them after the hook `vor_dem_lesen`, which holds every effect on the form (a lock, an
// emptied box). So a formula's arithmetic runs on values alone: Eingaben({6, 3}) is rows 1 and 2.
//
// What holds for every group unless its file says otherwise:
// - No input is tested: a zero divisor gives inf, 0 / 0, the root of a negative value or the
//   logarithm of a non-positive one nan, and the result box shows them as such.
// - A formula keeps the order of operations its results have always been computed with: (a · b) / c
//   and a · (b / c) can differ in the last digit, which the case tables pin.
// - A constant in a read-only row is never read back: the formula computes with its own double (PI
//   with all its digits, not the twelve decimals of PI_TEXT).
// - A key runs the group on what its title's choice set up: the option row and its captions, the
//   row labels and the constants stand as that run wrote them, so none of them may depend on what
//   the rows hold. The hints, the hook before reading, the rows' check and the result run on every
//   key.
//
// Shared pieces: the laws many groups have in common (a three-quantity law solved for each quantity,
// the per-cent relations, a relation of row values as a formula, a constant on the row of its
// quantity) are in gesetze.h, their arithmetic in kern/numerik.h; the quantities that recur across
// topics with the same label are in groessen.h (`using groessen::masse;`), the unit texts of the labels
// in einheiten.h (METER, NEWTON).
//
// Worked example, a complete group (weight force, two options, g in a read-only box on its row):
//
//   #include "formula_core/gruppe.h"
//
//   using groessen::fallbeschleunigung, groessen::masse;
//
//   namespace {
//   constexpr Groesse gewicht{"Fg - Gewicht", NEWTON};
//   }  // namespace
//
//   void berechne_z_1_1(Formelbereich& f) {           // Fg = m · g
//       rechne_mit_konstante(f, {1, "z_1_1"}, {masse, fallbeschleunigung}, gewicht, konstante_g,
//                            [](const Eingaben& e) -> Ergebnis { return FALLBESCHLEUNIGUNG * e[1]; });
//   }
//   void berechne_z_1_2(Formelbereich& f) {           // m = Fg / g
//       rechne_mit_konstante(f, {1, "z_1_2"}, {gewicht, fallbeschleunigung}, masse, konstante_g,
//                            [](const Eingaben& e) -> Ergebnis { return e[1] / FALLBESCHLEUNIGUNG; });
//   }
//   void formel_z_1(Formelbereich& f) {
//       waehle(f, {.zeilen = 2,
//                  .optionen = {{"nach Fg", berechne_z_1_1}, {"nach m", berechne_z_1_2}}});
//   }
//   NUMAREL_GRUPPE(formel_z_1);
//
// A second complete group: a quadratic relation with two signed solutions (sign row), an input
// condition with its hint row, π on its row, Greek letters, and a "Bild" option:
//
//   namespace {
//   constexpr Groesse flaeche{"A - Fläche", QUADRATMETER};
//   constexpr Groesse radius{"r - Radius", METER};
//   constexpr Groesse winkel{" - Winkel", GRAD, "a"};   // α drawn in front
//   }  // namespace
//
//   void berechne_z_2_1(Formelbereich& f) {           // A = π · r²
//       rechne_mit_pi(f, {1, "z_2_1"}, {radius, groessen::kreiszahl}, flaeche,
//                     [](const Eingaben& e) -> Ergebnis { return PI * e[1] * e[1]; },
//                     Vorzeichen::verbergen);            // single solution in a group with signs
//   }
//   void berechne_z_2_2(Formelbereich& f) {           // r = ±√(A / π), A ≥ 0
//       rechne(f, {.bild = {1, "z_2_2"},
//                  .vorzeichen = Vorzeichen::zeigen,     // the sign row, shown first
//                  .zeilen = {flaeche, groessen::kreiszahl},
//                  .ergebnis = radius,
//                  .festwerte = {{2, PI_TEXT}},           // shows "3,141592653589", computes with PI
//                  .hinweise = {{3, "Es gilt:  A >= 0"}}, // row 3 has no box: a hint row
//                  .formel = [](const Eingaben& e) -> Ergebnis {
//                      const double a = e[1];
//                      if (a < 0)
//                          return abbruch;                 // empties the result box
//                      const double r = std::sqrt(a / PI);
//                      return e.plus() ? r : -r;
//                  }});
//   }
//   void berechne_z_2_3(Formelbereich& f) {           // α = (A · 360) / (π · r²), in degrees
//       rechne_zeilen_mit_hinweis(f, {1, "z_2_3"}, {flaeche, radius}, winkel, {3, HINWEIS_BOGEN_IN_GRAD},
//                                 [](const Eingaben& e) -> Ergebnis {
//                                     const double a = e[1], r = e[2];
//                                     return grad(2 * a / (r * r));
//                                 });
//   }
//   void formel_z_2(Formelbereich& f) {
//       waehle(f, {.zeilen = 2,
//                  .optionen = {{"nach A", berechne_z_2_1}, {"nach r", berechne_z_2_2},
//                               griechisch("nach ", "a", berechne_z_2_3),  // caption "nach α"
//                               bild_option("Bild", 3, "z_2_bild")}});     // a drawing, no rows
//   }
//   NUMAREL_GRUPPE(formel_z_2);
//
// Its case table (tests/cases/<topic>.tsv; format in tests/faelle/fall_datei.h) states results and
// what the user reads beside them:
//
//   1  Kreis - Beispiel  2  1=12,56637     2,00             (sign "+": r = √(12,56637 / π) = 2)
//   1  Kreis - Beispiel  2  vorzeichen=minus|1=12,56637  -2,00   (the "-" button, then the value)
//   1  Kreis - Beispiel  2  1=-1                            (refused: empty result box)
//   1  Kreis - Beispiel  2                 zeigt  vorzeichen=ja  fest2=3,141592653589
//                                               hinweis3=Es gilt:  A >= 0  zeile2=π - Pi
//   1  Kreis - Beispiel  4                 zeigt  bild=z_2_bild  zeilen=0  option3=nach α
//
// More of what a group may say (each field is optional unless noted):
//   Label            {zeile, name, einheit = "", symbol = nullptr, im_block = false, versatz = 0}
//                    symbol: Latin letter(s) drawn as Greek ("a" α, "w" ω, "D " Δ with its blank);
//                    versatz: the letter this far right of the label's edge, over blanks the name
//                    holds itself (the bisector's "W   - Winkelhalbierende", 10), from a Groesse;
//                    im_block: part of the block that runs only while symbole_neu is set (sampled
//                    once, at the first guarded label or hint). auf(zeile, g) guards a label with a
//                    Greek letter, im_block(zeile, g) any label:
//                    {2, " - Winkel", GRAD, "a", bewacht}
//   Berechnung       .zeilen = {a, b}, .ergebnis = x: the quantities on rows 1, 2 and the result row
//                    as `auf` writes them, all guarded with .zeilen_im_block = true; .labels for any
//                    further or other rows.
//   Festwert         {zeile, 9.80665} shows "9,806650"; {zeile, "3,141592653589"} shows the text.
//                    Both lock the box; the formula computes with its own double (PI).
//   Hinweis          {zeile, text, im_block = false}: label of a row without a box. HINWEIS_GRAD_IN_BOGEN,
//                    HINWEIS_BOGEN_IN_GRAD, or the condition "Es gilt:  r1 < r2".
//   Vorzeichen       .vorzeichen = Vorzeichen::zeigen (two signed solutions: sign row first, read
//                    e.plus()), Vorzeichen::verbergen (single solution in a group that shows the row).
//   vor_dem_lesen    .vor_dem_lesen = hook run after the hints and constants, before the rows are
//                    read: every effect on the form, as locking the other of two ways in with
//                    sperre_bei_text(f, {1, 2}, {3, 4}), or emptying a box that holds too large a value.
//   formel           returns the result, or `abbruch` when an input condition fails (the result
//                    box is then emptied; the hint row stays). Angles: bogen(grad), grad(bogen).
//   Auswahl          .zeilen = N, .zeilen_je_option = {3, 3, 3, 3, 3, 2} (N by option, when they differ),
//                    .vorzeichen_alle = true (the group shows the sign row for every option).
//   Option           {"nach Fg", berechne_z_1_1}            caption "nach " + name
//                    griechisch("nach ", "a", berechne_z_2_3) caption "nach " + 3 blanks, α over them
//                    {"Grundformel", grundformel_z_3_1}     any literal caption
//                    bild_option("Bild", 1, "z_2_bild")      the inline picture view
//   Grundformel      void grundformel_z_3_1(Formelbereich& f) {
//                        zeige_grundformel(f, {1, "z_3_1"}, UMFORMUNG_NOETIG); }
//
// A variant that departs from the common course is written from the steps of schritte.h (declared
// below through that header), with a comment that says how it departs. For example a title whose
// routine sets up its own rows and shows a text as the result:
//
//   // Departs: one row, no option row, and the result is a text that no number formatting touches.
//   void formel_z_4(Formelbereich& f) {
//       richte_eingabezeilen_ein(f, 1);
//       setze_label(f, 1, "Dezimalzahl");
//       setze_label(f, ergebniszeile, "Hexadezimalzahl");
//       schliesse_umrechnung_ab(f, dezimal_zu_hexadezimal(text_von(f, 1)).ergebnis);
//   }

#include "formula_core/gesetze.h"
#include "formula_core/groessen.h"
#include "formula_core/gruppentypen.h"
#include "formula_core/register.h"

// A calculating variant: sign row, picture, labels, constants, hints, the hook before reading, the
// rows read, conditions, formula, then the closing tail.
void rechne(Formelbereich& f, const Berechnung& b);

// The most common calculation: the quantities on rows 1, 2, ... in the order given (at most seven),
// the result quantity on the result row, labels as `auf` writes them, and the formula. The same as
// rechne with .zeilen and .ergebnis:
//   rechne_zeilen(f, {1, "z_5_1"}, {masse, molare_masse}, stoffmenge, quotient);
void rechne_zeilen(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, Formel formel, Vorzeichen vorzeichen = Vorzeichen::keins);
// The same with constants in read-only rows, as their quantities' rows:
//   rechne_zeilen(f, {1, "z_1_1"}, {masse, fallbeschleunigung}, gewicht,
//                 {{2, FALLBESCHLEUNIGUNG}}, formel);
void rechne_zeilen(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, std::initializer_list<Festwert> festwerte, Formel formel,
                   Vorzeichen vorzeichen = Vorzeichen::keins);
// The same with the whole label block guarded: for groups whose labels are written only after a row
// reset (once a Greek letter among them has cleared symbole_neu).
void rechne_zeilen_im_block(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                            const Groesse& ergebnis, Formel formel,
                            std::initializer_list<Festwert> festwerte = {});

// The same with one hint row (an angle's conversion notice, a condition) written on every run:
//   rechne_zeilen_mit_hinweis(f, {3, "z_6_1"}, {hoehe, breite}, neigung, {3, HINWEIS_BOGEN_IN_GRAD}, formel);
void rechne_zeilen_mit_hinweis(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                               const Groesse& ergebnis, Hinweis hinweis, Formel formel);

// Alternative ways into one formula: when any row of `wenn` holds text, the rows of `gesperrt` are
// locked in grey (a hook before reading).
void sperre_bei_text(Formelbereich& f, std::initializer_list<int> wenn, std::initializer_list<int> gesperrt);

// A base-formula view: rows hidden, picture, the notice in row 1 and any further rows of the group.
void zeige_grundformel(Formelbereich& f, Bild bild, const char* hinweis,
                       std::initializer_list<Hinweis> weitere = {});

// The "Bild" view: picture, then all rows hidden.
void zeige_bild(Formelbereich& f, Bild bild);

// --- Selection --------------------------------------------------------------------------------------------

void waehle(Formelbereich& f, const Auswahl& a);

// --- Registration by routine name (register.h) -------------------------------------------------------------

#define NUMAREL_GRUPPE(routine) \
    [[maybe_unused]] static const bool numarel_registriert_##routine = registriere_routine(#routine, &routine)
