#pragma once
// The formula area as the machinery sees it: the controls the steps work on, the state they read
// and write, and what the form supplies. Every step and every group takes it; the main form's
// generated base holds its controls through this class, and a test attaches them to a plain form
// of the same template (formelbereich_anhaengen.h).

#include <array>
#include <bit>
#include <cstdint>

#include "formula_core/zeilenpruefung.h"
#include "formula_core/zeilenzahlen.h"
#include "platform/kern/wstring.h"

class Formelanbindung;

class WCommandButton;
class WFrame;
class WLabel;
class WMediaPlayer;
class WOptionButton;
class WPictureBox;
class WTextBox;
class WWindow;

// The value of the last result. Two are the same when their bits are, so that a NaN result equals
// itself and a state holding one compares equal to its copy.
struct Ergebniswert {
    double wert = 0.0;
    operator double() const { return wert; }
    Ergebniswert& operator=(double w) {
        wert = w;
        return *this;
    }
    bool operator==(const Ergebniswert& b) const {
        return std::bit_cast<std::uint64_t>(wert) == std::bit_cast<std::uint64_t>(b.wert);
    }
};

// The formula area's state that the steps read and write, beside what its controls hold. One
// struct compared as a whole, so that whoever asks whether two states are the same (a key's
// release, catalogue/eingabestand.h) compares every field, a field added later included.
struct Formelstand {
    WString aktueller_titel = "";
    int nachkomma_parameter = 2;
    int nachkomma_ergebnis = 2;
    int sound_effekt = 1;
    // Given a defined value from the start, so that nothing reads an unset field before the first
    // option click.
    int aktuelle_option = 1;
    int zeilenzahl = 0;
    bool bild_neu = false;
    bool vorzeichen_plus = true;
    bool symbole_neu = true;
    bool zeilen_neu = false;
    bool optionen_neu = false;
    Ergebniswert ergebnis_wert;
    // The box whose change handler a routine asked to run after it (0: none), see
    // verlange_neuberechnung.
    int neuberechnung_nach_zeile = 0;

    bool operator==(const Formelstand&) const = default;
};

struct Formelbereich : Formelstand {
    // --- Controls (haenge_formelbereich_an makes them, loese_formelbereich deletes them) -----------
    // The form itself, whose font the option buttons take.
    WWindow* fenster = nullptr;
    WMediaPlayer* mediapl_1 = nullptr;
    // The parameter rows and the options by number - 1; box_von and its neighbours
    // (formularzugriff.h) take the number. The template names them textb_parameter_1 ... and
    // optb_fumstellen_1 ....
    std::array<WTextBox*, anzahl_parameterzeilen> parameterboxen{};
    std::array<WLabel*, anzahl_parameterzeilen> parameterlabels{};
    // The Greek letters drawn over the labels.
    std::array<WLabel*, anzahl_parameterzeilen> zeilensymbole{};
    // The status icons beside the boxes.
    std::array<WPictureBox*, anzahl_parameterzeilen> statusbilder{};
    std::array<WOptionButton*, anzahl_optionen> optionsknoepfe{};
    std::array<WLabel*, anzahl_optionen> optionssymbole{};
    // The result row.
    WTextBox* textb_ergebnis = nullptr;
    WLabel* label_ergebnis_2 = nullptr;
    WLabel* label_symbol_ergebnis = nullptr;
    // The headings, the picture, the buttons and the sign row.
    WLabel* label_formel_ = nullptr;
    WLabel* label_ergebnis_1 = nullptr;
    WLabel* label_parametereingabe = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WLabel* label_formel_umstellen = nullptr;
    WLabel* label_formelname = nullptr;
    WCommandButton* cb_zurueck = nullptr;
    WCommandButton* cb_vor = nullptr;
    WFrame* frame_3 = nullptr;
    WFrame* frame_4 = nullptr;
    WCommandButton* cb_reset = nullptr;
    WOptionButton* optb_vorzeichen_minus = nullptr;
    WOptionButton* optb_vorzeichen_plus = nullptr;
    WLabel* label_parameter_vorzeichen = nullptr;
    WCommandButton* cb_drucken = nullptr;

    // --- What the form supplies (formula_core/anbindung.h); the form sets it when it is made --------
    Formelanbindung* anbindung = nullptr;

    // Set while a key runs the routine that its title's choice ran (catalogue/waehle_formel.h):
    // the option row with its captions, the row labels and the fixed values stand as that run set
    // them, since nothing but another choice, an option, a sign or a history step changes them, and
    // each of those runs the routine with its set-up. The compact form's driver then leaves them
    // alone.
    bool einrichtung_steht = false;

    // What the last check of the rows found while a box's change keeps it (zeilenpruefung.h).
    Zeilenpruefung zeilenpruefung;
};
