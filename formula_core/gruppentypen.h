#pragma once
// The types of the compact form: what a group writes down (pictures, labels, quantities, constants,
// hints, options) and what its formula sees (Eingaben, Ergebnis). Every header of the machinery that
// names them includes this one; a topic file includes gruppe.h, which brings it along.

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
// " - Winkel"). A quantity is declared once: in its topic's file, in the header of its topic run,
// or in groessen.h when several topics show it with the same label.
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

    friend Eingaben lies_eingaben(Formelbereich& f);

  private:
    static bool gilt(int zeile) { return zeile >= 1 && zeile <= ergebniszeile; }
    std::array<double, ergebniszeile + 1> werte_{};
    std::array<bool, ergebniszeile + 1> text_{};
    bool plus_ = true;
};

// The rows and the sign as they stand in the form.
Eingaben lies_eingaben(Formelbereich& f);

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
    void (*vor_dem_lesen)(Formelbereich&) = nullptr;
    Formel formel = nullptr;
};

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
