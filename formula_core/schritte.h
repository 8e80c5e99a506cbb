#pragma once
// The public steps of a formula routine, as free functions of the formula area (the area is the
// first argument). The compact form of gruppe.h is built from them; a variant that departs from the common
// course calls them one by one. No Qt and no form header here: texts are UTF-8 std::string, rows are
// numbered 1..7 for the parameter rows and 8 for the result row.

#include <string>
#include <string_view>

#include "formula_core/zeilenzahlen.h"

struct Formelbereich;

using Routine = void (*)(Formelbereich&);

// --- The four shared steps of every calculation ---------------------------------------------------
void richte_eingabezeilen_ein(Formelbereich& f, int zeilen);
double lies_parameter(Formelbereich& f, int zeile);
// The row rule over all seven rows: an editable box's typed decimals cut to nachkomma_parameter, the
// icon of each visible row given or missing; true when no visible editable row is empty. The change
// handler checks before the routine reads the rows, the closing tails check the rows as it left them
// (where it changed none of them, they take the handler's answer: formula_core/zeilenpruefung.h).
bool pruefe_eingabezeilen(Formelbereich& f);
void zeige_ergebnis(Formelbereich& f);
// The closing tail of a calculation: stores the value, checks the rows as the routine left them and
// shows the result when every row is given, with the decimals the action read (lies_vorgaben).
void schliesse_berechnung_ab(Formelbereich& f, double ergebnis_wert);
// The closing tail of a conversion whose result is a text: checks the rows and, when every row is
// given, writes the text into the result box through the two text steps of the result display
// ("." becomes ",", cut after the result decimals). No value is stored and no number is formatted.
void schliesse_umrechnung_ab(Formelbereich& f, std::string_view ergebnistext);
// An input condition failed: the result box is emptied, so no old result stands next to inputs it
// does not belong to. Values, icons and the stored result stay as they were.
void verwirf_ergebnis(Formelbereich& f);

// The rows of the base-formula and picture views: overlays reset, labels hidden, boxes unlocked,
// boxes, result box and icons hidden.
void verberge_eingabezeilen(Formelbereich& f);

// --- Option row -------------------------------------------------------------------------------------
// The rows emptied first, unless the caller emptied them just before and nothing wrote one since.
void bereite_optionen_vor(Formelbereich& f, int anzahl, bool zeilen_eben_geleert = false);
void verberge_optionen(Formelbereich& f);
void setze_optionssymbole_zurueck(Formelbereich& f);
void setze_option_mit_symbol(Formelbereich& f, int option, std::string& beschriftung,
                             std::string_view symbol);
void setze_optionstext(Formelbereich& f, int option, std::string_view beschriftung);

// --- Labels, Greek overlays, sign row ---------------------------------------------------------------
void setze_label_mit_symbol(Formelbereich& f, int zeile, std::string_view symbol, std::string& text);
void setze_zeilensymbole_zurueck(Formelbereich& f);
void zeige_vorzeichen(Formelbereich& f, bool sichtbar);
void setze_label(Formelbereich& f, int zeile, std::string_view text);
void zeige_label(Formelbereich& f, int zeile, bool sichtbar);
// An overlay placed by the group itself (a letter drawn over another spot of the label); unlike
// setze_label_mit_symbol it leaves symbole_neu alone.
void zeige_zeilensymbol(Formelbereich& f, int zeile, std::string_view symbol, int versatz_links);

// --- Picture and formula area -----------------------------------------------------------------------
void zeige_formelbild(Formelbereich& f, int bildtyp, std::string_view schluessel);
void spiele_bildwechsel(Formelbereich& f);
void zeige_formelbereich(Formelbereich& f);
void verberge_formelbereich(Formelbereich& f);
void zeige_formelname(Formelbereich& f);

// --- Boxes --------------------------------------------------------------------------------------------
void setze_festwert(Formelbereich& f, int zeile, double wert);
void setze_festtext(Formelbereich& f, int zeile, std::string_view text);
void setze_textlaenge(Formelbereich& f, int n);
std::string text_von(Formelbereich& f, int zeile);
bool hat_text(Formelbereich& f, int zeile);
void setze_text(Formelbereich& f, int zeile, std::string_view text);
// Locks an unused alternative: read-only and light grey until the next row renewal or reset.
void sperre_eingabefeld(Formelbereich& f, int zeile);
// Shows or hides label, box and icon of a row.
void zeige_zeile(Formelbereich& f, int zeile, bool sichtbar);

// --- Form state a variant may read --------------------------------------------------------------------
int option_von(const Formelbereich& f);
bool vorzeichen_plus_von(const Formelbereich& f);
bool symbole_neu_von(const Formelbereich& f);
bool zeilen_neu_von(const Formelbereich& f);
// Whether a key runs the routine on the set-up its title's choice left (Formelbereich::einrichtung_steht).
bool einrichtung_steht_von(const Formelbereich& f);

// --- Running a routine -------------------------------------------------------------------------------
// Asks for the change handler of box `zeile` to run once the routine has finished, as after a
// user's edit of that box: the permutation formula asks for it after it emptied a box.
void verlange_neuberechnung(Formelbereich& f, int zeile);
// The box whose re-run the routine just run asked for, 0 for none; the request is taken. Whoever
// ran the routine runs the re-run after it, so no run of a group starts inside another.
int verlangte_neuberechnung(Formelbereich& f);
