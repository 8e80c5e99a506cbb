#pragma once
// The laws and rows that many groups share, written once on top of the compact form. Included by
// gruppe.h; the arithmetic of the relations is in kern/numerik.h.

#include <utility>

#include "formula_core/groessen.h"
#include "formula_core/gruppentypen.h"

// --- Formulas over rows 1, 2 and 3 ------------------------------------------------------------------------
Ergebnis summe(const Eingaben& e);      // row 1 + row 2
Ergebnis differenz(const Eingaben& e);  // row 1 - row 2
Ergebnis produkt(const Eingaben& e);    // row 1 * row 2
Ergebnis quotient(const Eingaben& e);   // row 1 / row 2

// A relation of row values (numerik.h) as a group's formula: its first value from row 1, the next
// from row 2, and so on:
//   rechne_zeilen(f, {1, "z_7_2"}, {energie, dehnung}, federkonstante, aus_zeilen<doppelt_durch_quadrat>);
template <class R, class... Werte>
constexpr int anzahl_werte(R (*)(Werte...)) {
    return static_cast<int>(sizeof...(Werte));
}
template <auto relation>
Ergebnis aus_zeilen(const Eingaben& e) {
    return [&]<int... i>(std::integer_sequence<int, i...>) {
        return relation(e[i + 1]...);
    }
    (std::make_integer_sequence<int, anzahl_werte(relation)>{});
}

// --- A law of three quantities, solved for each ------------------------------------------------------------
// ganzes = teil_1 ∘ teil_2 on two rows: the whole from the parts (rows teil_1, teil_2), a part from the
// whole and the other part (rows ganzes, teil_2 or ganzes, teil_1). A ratio is written in its product
// form (v = s / t as s = v · t), a difference in its sum form.
struct Beziehung {
    Formel ganzes;
    Formel teil_1;
    Formel teil_2;
};
inline constexpr Beziehung produktform{produkt, quotient, quotient};  // ganzes = teil_1 · teil_2
inline constexpr Beziehung summenform{summe, differenz, differenz};   // ganzes = teil_1 + teil_2
// ganzes = teil_1 · teil_2 / 100, teil_1 the per cent of teil_2 that ganzes is.
inline constexpr Beziehung prozentform{aus_zeilen<anteil_aus_prozent>, aus_zeilen<prozent_von>,
                                       aus_zeilen<prozent_von>};

struct Dreiergesetz {
    Groesse ganzes;
    Groesse teil_1;
    Groesse teil_2;
    Beziehung beziehung = produktform;
    // Labels in the guarded block, for groups that write them only after a row reset.
    bool im_block = false;
};

void ganzes_aus(Formelbereich& f, Bild bild, const Dreiergesetz& g);
void teil_1_aus(Formelbereich& f, Bild bild, const Dreiergesetz& g);
void teil_2_aus(Formelbereich& f, Bild bild, const Dreiergesetz& g);

// --- A constant on the row of its quantity -------------------------------------------------------------
// The quantity stands in the row list like any other; its row shows the constant read-only on every
// run. The formula computes with its own double, never with the text of the box.
struct Konstante {
    Groesse groesse;
    Festwert festwert;  // its row is found from `groesse`
};

inline constexpr Konstante konstante_pi{groessen::kreiszahl, {0, PI_TEXT}};
inline constexpr Konstante konstante_g{groessen::fallbeschleunigung, {0, FALLBESCHLEUNIGUNG}};

// The constant on the row its quantity takes in `zeilen`, as .festwerte take it.
Festwert festwert_in(std::initializer_list<Groesse> zeilen, const Konstante& konstante);

void rechne_mit_konstante(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                          const Groesse& ergebnis, const Konstante& konstante, Formel formel,
                          Vorzeichen vorzeichen = Vorzeichen::keins);

// The same with konstante_pi:
//   rechne_mit_pi(f, {1, "z_7_1"}, {groessen::kreiszahl, radius}, flaeche, formel);
void rechne_mit_pi(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, Formel formel, Vorzeichen vorzeichen = Vorzeichen::keins);
