#pragma once
// The public steps of a formula routine, as free functions of the main form (the form is the first
// argument). The compact form of gruppe.h is built from them; a variant that departs from the common
// course calls them one by one. No Qt and no form header here: texts are UTF-8 std::string, rows are
// numbered 1..7 for the parameter rows and 8 for the result row.

#include <string>
#include <string_view>

class Form1_Numarel;

using Routine = void (*)(Form1_Numarel&);

inline constexpr int ergebniszeile = 8;

// --- The four shared steps of every calculation ---------------------------------------------------
void richte_eingabezeilen_ein(Form1_Numarel& f, int zeilen);
double lies_parameter(Form1_Numarel& f, int zeile);
bool pruefe_eingabezeilen(Form1_Numarel& f);
void zeige_ergebnis(Form1_Numarel& f);
// The closing tail of a calculation: stores the value, re-reads the decimals settings, checks the rows
// and shows the result when every row is given.
void schliesse_berechnung_ab(Form1_Numarel& f, double ergebnis_wert);
// The closing tail of a conversion whose result is a text: re-reads the decimals settings, checks the
// rows and, when every row is given, writes the text into the result box through the two text steps
// of the result display ("." becomes ",", cut after the result decimals). No value is stored and no
// number is formatted.
void schliesse_umrechnung_ab(Form1_Numarel& f, std::string_view ergebnistext);
// An input condition failed: the result box is emptied, so no old result stands next to inputs it
// does not belong to. Values, icons and the stored result stay as they were.
void verwirf_ergebnis(Form1_Numarel& f);

// The rows of the base-formula and picture views: overlays reset, labels hidden, boxes unlocked,
// boxes, result box and icons hidden.
void verberge_eingabezeilen(Form1_Numarel& f);

// --- Option row -------------------------------------------------------------------------------------
void bereite_optionen_vor(Form1_Numarel& f, int anzahl);
void verberge_optionen(Form1_Numarel& f);
void setze_optionssymbole_zurueck(Form1_Numarel& f);
void setze_option_mit_symbol(Form1_Numarel& f, int option, std::string& beschriftung,
                             std::string_view symbol);
void setze_optionstext(Form1_Numarel& f, int option, std::string_view beschriftung);

// --- Labels, Greek overlays, sign row ---------------------------------------------------------------
void setze_label_mit_symbol(Form1_Numarel& f, int zeile, std::string_view symbol, std::string& text);
void setze_zeilensymbole_zurueck(Form1_Numarel& f);
void zeige_vorzeichen(Form1_Numarel& f, bool sichtbar);
void setze_label(Form1_Numarel& f, int zeile, std::string_view text);
void zeige_label(Form1_Numarel& f, int zeile, bool sichtbar);
// An overlay placed by the group itself (a letter drawn over another spot of the label); unlike
// setze_label_mit_symbol it leaves symbole_neu alone.
void zeige_zeilensymbol(Form1_Numarel& f, int zeile, std::string_view symbol, int versatz_links);

// --- Picture and formula area -----------------------------------------------------------------------
void zeige_formelbild(Form1_Numarel& f, int bildtyp, std::string_view schluessel);
void spiele_bildwechsel(Form1_Numarel& f);
void zeige_formelbereich(Form1_Numarel& f);
void verberge_formelbereich(Form1_Numarel& f);
void zeige_formelname(Form1_Numarel& f);

// --- Boxes --------------------------------------------------------------------------------------------
void setze_festwert(Form1_Numarel& f, int zeile, double wert);
void setze_festtext(Form1_Numarel& f, int zeile, std::string_view text);
void setze_textlaenge(Form1_Numarel& f, int n);
std::string text_von(Form1_Numarel& f, int zeile);
bool hat_text(Form1_Numarel& f, int zeile);
void setze_text(Form1_Numarel& f, int zeile, std::string_view text);
// Locks an unused alternative: read-only and light grey until the next row renewal or reset.
void sperre_eingabefeld(Form1_Numarel& f, int zeile);
// Shows or hides label, box and icon of a row.
void zeige_zeile(Form1_Numarel& f, int zeile, bool sichtbar);

// --- Form state a variant may read --------------------------------------------------------------------
int option_von(const Form1_Numarel& f);
bool vorzeichen_plus_von(const Form1_Numarel& f);
bool symbole_neu_von(const Form1_Numarel& f);
bool zeilen_neu_von(const Form1_Numarel& f);

// --- Handlers a variant may call ----------------------------------------------------------------------
// The parameter-box change handler for row `zeile`, as the permutation formula calls it after it
// emptied a box.
void bei_aenderung_parameter(Form1_Numarel& f, int zeile);
