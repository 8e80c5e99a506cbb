// The parameter rows: their renewal, reading, checking, the result and the boxes' own steps.
#include "formula_core/eingabezeilen.h"

#include "formula_core/anbindung.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/kern/zahltexte.h"
#include "formula_core/schritte.h"

namespace {
WString als_wstring(std::string_view text) {
    return WString(std::string(text).c_str());
}
}  // namespace

void leere_eingabezeilen(Form1_Numarel& form) {
    Formelbereich& f = formelbereich_von(form);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetText("");
    f.textb_ergebnis->SetText("");
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) zeige_icon(f, zeile, icon_leer);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetBackColor(weiss);
}

namespace {
// Labels hidden, boxes unlocked, boxes, result box and icons hidden: the base-formula and picture
// views show no rows.
void verberge_zeilen(Form1_Numarel& form) {
    Formelbereich& f = formelbereich_von(form);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) label_von(f, zeile)->SetVisible(false);
    f.label_ergebnis_2->SetVisible(false);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetReadOnly(false);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetVisible(false);
    f.textb_ergebnis->SetVisible(false);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) icon_von(f, zeile)->SetVisible(false);
}
}  // namespace

void richte_eingabezeilen_ein(Form1_Numarel& form, int zeilen) {
    Formelbereich& f = formelbereich_von(form);
    leere_eingabezeilen(form);
    setze_zeilensymbole_zurueck(form);
    // Every row ends shown or hidden as the count says, the result row shown. Each control is set
    // so once: hiding a row that stays and showing it again would only repaint it twice.
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile)
        label_von(f, zeile)->SetVisible(zeile <= zeilen);
    f.label_ergebnis_2->SetVisible(true);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetReadOnly(false);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile)
        box_von(f, zeile)->SetVisible(zeile <= zeilen);
    f.textb_ergebnis->SetVisible(true);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile)
        icon_von(f, zeile)->SetVisible(zeile <= zeilen);
    f.zeilenzahl = zeilen;
    f.zeilen_neu = false;
}

void verberge_eingabezeilen(Form1_Numarel& f) {
    setze_zeilensymbole_zurueck(f);
    verberge_zeilen(f);
}

double lies_parameter(Form1_Numarel& form, int zeile) {
    Formelbereich& f = formelbereich_von(form);
    WTextBox* box = box_von(f, zeile);
    return box == nullptr ? 0 : lies_zahl(box->GetText());
}

bool pruefe_zeilen(Form1_Numarel& form) {
    Formelbereich& f = formelbereich_von(form);
    bool alle = true;
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) {
        WTextBox& box = *box_von(f, zeile);
        if (!box.GetVisible())
            continue;
        WString text = box.GetText();
        if (!text.IsEmpty()) {
            if (!box.GetReadOnly())
                box.SetText(kuerze_nachkomma_eingabe(text, f.nachkomma_parameter));
            zeige_icon(f, zeile, icon_gegeben);
        } else {
            zeige_icon(f, zeile, icon_fehlt);
            if (!box.GetReadOnly())
                alle = false;
        }
    }
    return alle;
}

bool pruefe_eingabezeilen(Form1_Numarel& f) {
    return pruefe_zeilen(f);
}

void zeige_ergebnis(Form1_Numarel& form) {
    Formelbereich& f = formelbereich_von(form);
    f.textb_ergebnis->SetText(ergebnistext(f.ergebnis_wert, f.nachkomma_ergebnis).c_str());
}

void schliesse_berechnung_ab(Form1_Numarel& form, double ergebnis_wert) {
    Formelbereich& f = formelbereich_von(form);
    f.ergebnis_wert = ergebnis_wert;
    formelanbindung().lies_kommastellen(form);
    if (pruefe_eingabezeilen(form))
        zeige_ergebnis(form);
}

void schliesse_umrechnung_ab(Form1_Numarel& form, std::string_view ergebnistext) {
    Formelbereich& f = formelbereich_von(form);
    formelanbindung().lies_kommastellen(form);
    if (!pruefe_eingabezeilen(form))
        return;
    std::string mit_komma(ergebnistext);
    for (char& c : mit_komma)
        if (c == '.')
            c = ',';
    WString text = als_wstring(mit_komma);
    f.textb_ergebnis->SetText(kuerze_nachkomma(text, f.nachkomma_ergebnis));
}

void verwirf_ergebnis(Form1_Numarel& form) {
    Formelbereich& f = formelbereich_von(form);
    f.textb_ergebnis->SetText("");
}

void setze_festwert(Form1_Numarel& f, int zeile, double wert) {
    setze_festtext(f, zeile, festwerttext(wert));
}

void setze_festtext(Form1_Numarel& form, int zeile, std::string_view text) {
    Formelbereich& f = formelbereich_von(form);
    WTextBox* box = box_von(f, zeile);
    if (box == nullptr || zeile == ergebniszeile)
        return;
    box->SetText(als_wstring(text));
    box->SetReadOnly(true);
}

void setze_textlaenge(Form1_Numarel& form, int n) {
    Formelbereich& f = formelbereich_von(form);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile)
        box_von(f, zeile)->SetTextLimit(static_cast<unsigned long>(n < 0 ? 0 : n));
}

std::string text_von(Form1_Numarel& form, int zeile) {
    Formelbereich& f = formelbereich_von(form);
    WTextBox* box = box_von(f, zeile);
    return box == nullptr ? std::string() : box->GetText().qt().toStdString();
}

bool hat_text(Form1_Numarel& form, int zeile) {
    Formelbereich& f = formelbereich_von(form);
    WTextBox* box = box_von(f, zeile);
    return box != nullptr && !box->GetText().IsEmpty();
}

void setze_text(Form1_Numarel& form, int zeile, std::string_view text) {
    Formelbereich& f = formelbereich_von(form);
    if (WTextBox* box = box_von(f, zeile))
        box->SetText(als_wstring(text));
}

void sperre_eingabefeld(Form1_Numarel& form, int zeile) {
    Formelbereich& f = formelbereich_von(form);
    WTextBox* box = box_von(f, zeile);
    if (box == nullptr || zeile == ergebniszeile)
        return;
    box->SetReadOnly(true);
    box->SetBackColor(hellgrau);
}

void zeige_zeile(Form1_Numarel& form, int zeile, bool sichtbar) {
    Formelbereich& f = formelbereich_von(form);
    if (WLabel* label = label_von(f, zeile))
        label->SetVisible(sichtbar);
    if (WTextBox* box = box_von(f, zeile))
        box->SetVisible(sichtbar);
    if (WPictureBox* icon = icon_von(f, zeile))
        icon->SetVisible(sichtbar);
}

int option_von(const Form1_Numarel& form) {
    const Formelbereich& f = formelbereich_von(form);
    return f.aktuelle_option;
}
bool vorzeichen_plus_von(const Form1_Numarel& form) {
    const Formelbereich& f = formelbereich_von(form);
    return f.vorzeichen_plus;
}
bool symbole_neu_von(const Form1_Numarel& form) {
    const Formelbereich& f = formelbereich_von(form);
    return f.symbole_neu;
}
bool zeilen_neu_von(const Form1_Numarel& form) {
    const Formelbereich& f = formelbereich_von(form);
    return f.zeilen_neu;
}
