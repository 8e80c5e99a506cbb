// Placeholder bodies of the public steps, so that formula groups link before the main form exists.
// They do nothing; the steps on the real controls replace them.
#include "formula_core/schritte.h"

void richte_eingabezeilen_ein(Form1_Numarel& /*f*/, int /*zeilen*/) {}
double lies_parameter(Form1_Numarel& /*f*/, int /*zeile*/) {
    return 0;
}
bool pruefe_eingabezeilen(Form1_Numarel& /*f*/) {
    return false;
}
void zeige_ergebnis(Form1_Numarel& /*f*/) {}
void schliesse_berechnung_ab(Form1_Numarel& /*f*/, double /*ergebnis_wert*/) {}
void schliesse_umrechnung_ab(Form1_Numarel& /*f*/, std::string_view /*ergebnistext*/) {}
void verwirf_ergebnis(Form1_Numarel& /*f*/) {}
void verberge_eingabezeilen(Form1_Numarel& /*f*/) {}
void bereite_optionen_vor(Form1_Numarel& /*f*/, int /*anzahl*/) {}
void verberge_optionen(Form1_Numarel& /*f*/) {}
void setze_optionssymbole_zurueck(Form1_Numarel& /*f*/) {}
void setze_option_mit_symbol(Form1_Numarel& /*f*/, int /*option*/, std::string& /*beschriftung*/,
                             std::string_view /*symbol*/) {}
void setze_optionstext(Form1_Numarel& /*f*/, int /*option*/, std::string_view /*beschriftung*/) {}
void setze_label_mit_symbol(Form1_Numarel& /*f*/, int /*zeile*/, std::string_view /*symbol*/,
                            std::string& /*text*/) {}
void setze_zeilensymbole_zurueck(Form1_Numarel& /*f*/) {}
void zeige_vorzeichen(Form1_Numarel& /*f*/, bool /*sichtbar*/) {}
void setze_label(Form1_Numarel& /*f*/, int /*zeile*/, std::string_view /*text*/) {}
void zeige_label(Form1_Numarel& /*f*/, int /*zeile*/, bool /*sichtbar*/) {}
void zeige_zeilensymbol(Form1_Numarel& /*f*/, int /*zeile*/, std::string_view /*symbol*/,
                        int /*versatz_links*/) {}
void zeige_formelbild(Form1_Numarel& /*f*/, int /*bildtyp*/, std::string_view /*schluessel*/) {}
void spiele_bildwechsel(Form1_Numarel& /*f*/) {}
void zeige_formelbereich(Form1_Numarel& /*f*/) {}
void verberge_formelbereich(Form1_Numarel& /*f*/) {}
void zeige_formelname(Form1_Numarel& /*f*/) {}
void setze_festwert(Form1_Numarel& /*f*/, int /*zeile*/, double /*wert*/) {}
void setze_festtext(Form1_Numarel& /*f*/, int /*zeile*/, std::string_view /*text*/) {}
void setze_textlaenge(Form1_Numarel& /*f*/, int /*n*/) {}
std::string text_von(Form1_Numarel& /*f*/, int /*zeile*/) {
    return {};
}
bool hat_text(Form1_Numarel& /*f*/, int /*zeile*/) {
    return false;
}
void setze_text(Form1_Numarel& /*f*/, int /*zeile*/, std::string_view /*text*/) {}
void sperre_eingabefeld(Form1_Numarel& /*f*/, int /*zeile*/) {}
void zeige_zeile(Form1_Numarel& /*f*/, int /*zeile*/, bool /*sichtbar*/) {}
int option_von(const Form1_Numarel& /*f*/) {
    return 0;
}
bool vorzeichen_plus_von(const Form1_Numarel& /*f*/) {
    return false;
}
bool symbole_neu_von(const Form1_Numarel& /*f*/) {
    return false;
}
bool zeilen_neu_von(const Form1_Numarel& /*f*/) {
    return false;
}
int eingabeart_von(const Form1_Numarel& /*f*/) {
    return 0;
}
void bei_aenderung_parameter(Form1_Numarel& /*f*/, int /*zeile*/) {}
