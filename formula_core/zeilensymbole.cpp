// Row labels with Greek-letter overlays, and the sign row.
#include "formula_core/formularzugriff.h"
#include "formula_core/kern/zahltexte.h"
#include "formula_core/schritte.h"

// `text` is the caller's own string and comes back changed: with a symbol, "Winkel" returns as "
// Winkel", even when the row has no label or overlay. A second call with the same string would add
// two more blanks.
void setze_label_mit_symbol(Formelbereich& f, int zeile, std::string_view symbol, std::string& text) {
    if (!symbol.empty())
        text.insert(0, "  ");
    WLabel* label = label_von(f, zeile);
    WLabel* overlay = overlay_von(f, zeile);
    if (label != nullptr && overlay != nullptr) {
        label->SetText(als_wstring(text));
        overlay->SetVisible(true);
        overlay->SetText(als_wstring(symbol));
        // Same corner as the label, so the letter stands over the two blanks put in front.
        overlay->SetTop(label->GetTop(), true);
        overlay->SetLeft(label->GetLeft(), true);
        overlay->Invalidate(true);
    }
    // Cleared even if nothing was drawn; setze_zeilensymbole_zurueck sets it again.
    f.symbole_neu = false;
}

// Leaves the label's text alone, so the caller's text must have room at the offset: a label at 20
// with versatz_links 30 puts the letter at 50.
void zeige_zeilensymbol(Formelbereich& f, int zeile, std::string_view symbol, int versatz_links) {
    WLabel* label = label_von(f, zeile);
    WLabel* overlay = overlay_von(f, zeile);
    if (label == nullptr || overlay == nullptr)
        return;
    overlay->SetVisible(true);
    overlay->SetText(als_wstring(symbol));
    overlay->SetTop(label->GetTop(), true);
    overlay->SetLeft(label->GetLeft() + versatz_links, true);
    overlay->Invalidate(true);
}

// Covers rows 1 to 8, result row included, and needs an overlay for each, since none is tested for
// null.
void setze_zeilensymbole_zurueck(Formelbereich& f) {
    for (int zeile = 1; zeile <= ergebniszeile; ++zeile) overlay_von(f, zeile)->SetVisible(false);
    for (int zeile = 1; zeile <= ergebniszeile; ++zeile) overlay_von(f, zeile)->SetText("");
    f.symbole_neu = true;
    zeige_vorzeichen(f, false);
    f.optb_vorzeichen_plus->SetChecked(true, true);
    f.optb_vorzeichen_minus->SetChecked(false, true);
    f.vorzeichen_plus = true;
}

// Changes visibility only; the chosen sign stays.
void zeige_vorzeichen(Formelbereich& f, bool sichtbar) {
    f.label_parameter_vorzeichen->SetVisible(sichtbar);
    f.optb_vorzeichen_minus->SetVisible(sichtbar);
    f.optb_vorzeichen_plus->SetVisible(sichtbar);
}

void setze_label(Formelbereich& f, int zeile, std::string_view text) {
    // A label that shows the text already would only be given it again: no size or letter of the
    // row depends on that set.
    WLabel* label = label_von(f, zeile);
    if (label != nullptr && !ist_als_wstring(label->GetText(), text))
        label->SetText(als_wstring(text));
}

// The row's overlay is not hidden along with its label.
void zeige_label(Formelbereich& f, int zeile, bool sichtbar) {
    if (WLabel* label = label_von(f, zeile))
        label->SetVisible(sichtbar);
}
