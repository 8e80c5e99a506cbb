// The option row ("Formel umstellen"): up to fifteen solve-for options of the current formula.
#include <algorithm>

#include "formula_core/eingabezeilen.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/kern/zahltexte.h"
#include "formula_core/schritte.h"
#include "platform/wpause.h"

namespace {
constexpr int pause_nach_aufbau_ms = 200;
constexpr int buchstabe_im_knopf = 50;  // px from the button's left edge to the letter's label
}  // namespace

void bereite_optionen_vor(Formelbereich& f, int anzahl, bool zeilen_eben_geleert) {
    if (!f.optionen_neu)
        return;
    if (!zeilen_eben_geleert)
        leere_eingabezeilen(f);
    setze_optionssymbole_zurueck(f);
    for (int option = anzahl_optionen; option >= 1; --option)
        optionsknopf_von(f, option)->SetFont(f.fenster->GetFont(), true);
    // The formula's options shown, the others hidden, each button set so once: hiding one that
    // stays and showing it again would only repaint it twice. A count outside 1..15 shows none.
    f.label_formel_umstellen->SetVisible(true);
    const bool gezaehlt = anzahl >= 1 && anzahl <= anzahl_optionen;
    for (int option = anzahl_optionen; option >= 1; --option)
        optionsknopf_von(f, option)->SetVisible(gezaehlt && option <= anzahl);
    // A plain wait: painting here would flash the buttons' old captions before the group sets its own.
    WPause(pause_nach_aufbau_ms, false);
    f.optionen_neu = false;
}

void verberge_optionen(Formelbereich& f) {
    f.label_formel_umstellen->SetVisible(false);
    for (int option = anzahl_optionen; option >= 1; --option) optionsknopf_von(f, option)->SetVisible(false);
}

void setze_optionssymbole_zurueck(Formelbereich& f) {
    zeige_vorzeichen(f, false);
    f.optb_vorzeichen_plus->SetChecked(true, true);
    f.optb_vorzeichen_minus->SetChecked(false, true);
    for (int option = 1; option <= anzahl_optionen; ++option) optionssymbol_von(f, option)->SetVisible(false);
}

void setze_option_mit_symbol(Formelbereich& f, int option, std::string& beschriftung,
                             std::string_view symbol) {
    const WString vor_dem_buchstaben(beschriftung.c_str());
    beschriftung += "   ";
    WOptionButton* knopf = optionsknopf_von(f, option);
    WLabel* label = optionssymbol_von(f, option);
    if (knopf == nullptr || label == nullptr)
        return;
    const WRect lage_vorher = label->GetRectangle();
    const bool war_sichtbar = label->GetVisible();
    const WString text_vorher = label->GetText();
    label->SetVisible(true);
    knopf->SetText(beschriftung.c_str());
    label->SetText(std::string(symbol).c_str());
    // The letter stands in the blanks behind the caption, on its baseline. The row was laid out
    // with the letter 50 px into the button; a wider caption font ends the text further right,
    // and the letter then follows the text instead of covering it.
    const WPoint ende = knopf->textende(vor_dem_buchstaben);
    const WPoint anfang = label->textanfang();
    label->SetTop(knopf->GetTop() + ende.y - anfang.y, true);
    label->SetLeft(knopf->GetLeft() + std::max(buchstabe_im_knopf, ende.x - anfang.x), true);
    // Drawn anew over the button where it moved, came or changed; a formula that runs again on
    // each key leaves it standing, and repainting it there would repaint the button under it.
    if (!war_sichtbar || label->GetText() != text_vorher || label->GetRectangle() != lage_vorher)
        label->Invalidate(true);
}

void setze_optionstext(Formelbereich& f, int option, std::string_view beschriftung) {
    // A caption that stands already is left as it is, as the button itself would leave it.
    WOptionButton* knopf = optionsknopf_von(f, option);
    if (knopf != nullptr && !ist_als_wstring(knopf->GetText(), beschriftung))
        knopf->SetText(std::string(beschriftung).c_str());
}
