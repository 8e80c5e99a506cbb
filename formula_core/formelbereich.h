#pragma once
// The formula area as the machinery sees it: the controls the steps work on, the state they read
// and write, and what the form supplies. Every step and every group takes it; the main form's
// generated base holds its controls through this class, under the names the form uses, and a test
// can give it controls of its own.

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

struct Formelbereich {
    // --- Controls (the form creates and deletes them) ------------------------------------------
    // The form itself, whose font the option buttons take.
    WWindow* fenster = nullptr;
    WMediaPlayer* mediapl_1 = nullptr;
    WTextBox* textb_parameter_1 = nullptr;
    WTextBox* textb_parameter_2 = nullptr;
    WTextBox* textb_parameter_3 = nullptr;
    WTextBox* textb_parameter_4 = nullptr;
    WTextBox* textb_parameter_5 = nullptr;
    WTextBox* textb_parameter_6 = nullptr;
    WTextBox* textb_parameter_7 = nullptr;
    WTextBox* textb_ergebnis = nullptr;
    WLabel* label_formel_ = nullptr;
    WLabel* label_parameter_1 = nullptr;
    WLabel* label_parameter_2 = nullptr;
    WLabel* label_parameter_3 = nullptr;
    WLabel* label_parameter_4 = nullptr;
    WLabel* label_parameter_5 = nullptr;
    WLabel* label_parameter_6 = nullptr;
    WLabel* label_parameter_7 = nullptr;
    WLabel* label_ergebnis_1 = nullptr;
    WPictureBox* pictb_parameter_1 = nullptr;
    WPictureBox* pictb_parameter_2 = nullptr;
    WPictureBox* pictb_parameter_3 = nullptr;
    WPictureBox* pictb_parameter_4 = nullptr;
    WPictureBox* pictb_parameter_7 = nullptr;
    WPictureBox* pictb_parameter_5 = nullptr;
    WPictureBox* pictb_parameter_6 = nullptr;
    WLabel* label_parametereingabe = nullptr;
    WLabel* label_ergebnis_2 = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WLabel* label_formel_umstellen = nullptr;
    WLabel* label_symbol_1 = nullptr;
    WLabel* label_symbol_2 = nullptr;
    WLabel* label_symbol_3 = nullptr;
    WLabel* label_symbol_4 = nullptr;
    WLabel* label_symbol_5 = nullptr;
    WLabel* label_symbol_6 = nullptr;
    WLabel* label_symbol_7 = nullptr;
    WLabel* label_symbol_ergebnis = nullptr;
    WLabel* label_formelname = nullptr;
    WCommandButton* cb_zurueck = nullptr;
    WCommandButton* cb_vor = nullptr;
    WOptionButton* optb_fumstellen_6 = nullptr;
    WOptionButton* optb_fumstellen_7 = nullptr;
    WOptionButton* optb_fumstellen_8 = nullptr;
    WOptionButton* optb_fumstellen_9 = nullptr;
    WOptionButton* optb_fumstellen_10 = nullptr;
    WOptionButton* optb_fumstellen_11 = nullptr;
    WOptionButton* optb_fumstellen_12 = nullptr;
    WOptionButton* optb_fumstellen_13 = nullptr;
    WOptionButton* optb_fumstellen_14 = nullptr;
    WOptionButton* optb_fumstellen_15 = nullptr;
    WOptionButton* optb_fumstellen_1 = nullptr;
    WOptionButton* optb_fumstellen_2 = nullptr;
    WOptionButton* optb_fumstellen_3 = nullptr;
    WOptionButton* optb_fumstellen_4 = nullptr;
    WOptionButton* optb_fumstellen_5 = nullptr;
    WFrame* frame_3 = nullptr;
    WFrame* frame_4 = nullptr;
    WLabel* label_symbol_optionsbutton_1 = nullptr;
    WLabel* label_symbol_optionsbutton_2 = nullptr;
    WLabel* label_symbol_optionsbutton_3 = nullptr;
    WLabel* label_symbol_optionsbutton_4 = nullptr;
    WLabel* label_symbol_optionsbutton_5 = nullptr;
    WLabel* label_symbol_optionsbutton_6 = nullptr;
    WLabel* label_symbol_optionsbutton_7 = nullptr;
    WLabel* label_symbol_optionsbutton_8 = nullptr;
    WLabel* label_symbol_optionsbutton_9 = nullptr;
    WLabel* label_symbol_optionsbutton_10 = nullptr;
    WLabel* label_symbol_optionsbutton_11 = nullptr;
    WLabel* label_symbol_optionsbutton_12 = nullptr;
    WLabel* label_symbol_optionsbutton_13 = nullptr;
    WLabel* label_symbol_optionsbutton_14 = nullptr;
    WLabel* label_symbol_optionsbutton_15 = nullptr;
    WCommandButton* cb_reset = nullptr;
    WOptionButton* optb_vorzeichen_minus = nullptr;
    WOptionButton* optb_vorzeichen_plus = nullptr;
    WLabel* label_parameter_vorzeichen = nullptr;
    WCommandButton* cb_drucken = nullptr;

    // --- State ------------------------------------------------------------------------------------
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
    double ergebnis_wert = 0.0;
    // The box whose change handler a routine asked to run after it (0: none), see
    // verlange_neuberechnung.
    int neuberechnung_nach_zeile = 0;

    // --- What the form supplies (formula_core/anbindung.h); the form sets it when it is made --------
    Formelanbindung* anbindung = nullptr;
};
