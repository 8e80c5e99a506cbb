// The parameter rows: their renewal, reading, checking, the result and the boxes' own steps.
#include "formula_core/eingabezeilen.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "formula_core/formularzugriff.h"
#include "formula_core/kern/zahltexte.h"
#include "formula_core/schritte.h"

void leere_eingabezeilen(Formelbereich& f) {
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetText("");
    f.textb_ergebnis->SetText("");
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) zeige_icon(f, zeile, icon_leer);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetBackColor(weiss);
}

namespace {
// Labels hidden, boxes unlocked, boxes, result box and icons hidden: the base-formula and picture
// views show no rows.
void verberge_zeilen(Formelbereich& f) {
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) label_von(f, zeile)->SetVisible(false);
    f.label_ergebnis_2->SetVisible(false);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetReadOnly(false);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) box_von(f, zeile)->SetVisible(false);
    f.textb_ergebnis->SetVisible(false);
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) icon_von(f, zeile)->SetVisible(false);
}
}  // namespace

void richte_eingabezeilen_ein(Formelbereich& f, int zeilen) {
    leere_eingabezeilen(f);
    setze_zeilensymbole_zurueck(f);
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

void verberge_eingabezeilen(Formelbereich& f) {
    setze_zeilensymbole_zurueck(f);
    verberge_zeilen(f);
}

double lies_parameter(Formelbereich& f, int zeile) {
    WTextBox* box = box_von(f, zeile);
    return box == nullptr ? 0 : lies_zahl(box->GetText());
}

namespace {
std::array<std::uint64_t, 2 * anzahl_parameterzeilen> staende_der_zeilen(const Formelbereich& f) {
    std::array<std::uint64_t, 2 * anzahl_parameterzeilen> staende{};
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile) {
        const auto i = static_cast<std::size_t>(zeile - 1);
        staende[i] = box_von(f, zeile)->aenderungsstand();
        staende[anzahl_parameterzeilen + i] = icon_von(f, zeile)->aenderungsstand();
    }
    return staende;
}
}  // namespace

bool pruefe_eingabezeilen(Formelbereich& f) {
    Zeilenpruefung& gehalten = f.zeilenpruefung;
    if (gehalten.gefunden && gehalten.nachkomma_parameter == f.nachkomma_parameter &&
        gehalten.staende == staende_der_zeilen(f))
        return gehalten.alle;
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
    if (gehalten.behalten)
        gehalten = {.staende = staende_der_zeilen(f),
                    .nachkomma_parameter = f.nachkomma_parameter,
                    .alle = alle,
                    .gefunden = true,
                    .behalten = true};
    return alle;
}

void zeige_ergebnis(Formelbereich& f) {
    f.textb_ergebnis->SetText(als_wstring(ergebnistext(f.ergebnis_wert, f.nachkomma_ergebnis)));
}

void schliesse_berechnung_ab(Formelbereich& f, double ergebnis_wert) {
    f.ergebnis_wert = ergebnis_wert;
    if (pruefe_eingabezeilen(f))
        zeige_ergebnis(f);
}

void schliesse_umrechnung_ab(Formelbereich& f, std::string_view ergebnistext) {
    if (!pruefe_eingabezeilen(f))
        return;
    std::string mit_komma(ergebnistext);
    for (char& c : mit_komma)
        if (c == '.')
            c = ',';
    WString text = als_wstring(mit_komma);
    f.textb_ergebnis->SetText(kuerze_nachkomma(text, f.nachkomma_ergebnis));
}

void verwirf_ergebnis(Formelbereich& f) {
    f.textb_ergebnis->SetText("");
}

namespace {
// The text of the fixed value a row was given last, as the box takes it. A formula sets its
// constants again on every key, and festwerttext depends on the value's bits alone: the text kept
// for the same bits is the one it would make again.
struct Festwerttext {
    std::uint64_t bits = 0;
    WString text;  // empty until made: festwerttext never gives an empty text
};

const WString& festwerttext_der_zeile(int zeile, double wert) {
    thread_local std::array<Festwerttext, anzahl_parameterzeilen> zuletzt;
    Festwerttext& gemerkt = zuletzt[static_cast<std::size_t>(zeile - 1)];
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    if (gemerkt.text.IsEmpty() || gemerkt.bits != bits)
        gemerkt = {bits, als_wstring(festwerttext(wert))};
    return gemerkt.text;
}

// A fixed text into parameter row `zeile`'s box, which it locks.
void setze_festen_text(Formelbereich& f, int zeile, const WString& text) {
    WTextBox* box = box_von(f, zeile);
    if (box == nullptr || zeile == ergebniszeile)
        return;
    box->SetText(text);
    box->SetReadOnly(true);
}
}  // namespace

void setze_festwert(Formelbereich& f, int zeile, double wert) {
    // Only a parameter row takes a fixed value: setze_festtext sets no other.
    if (zeile < 1 || zeile > anzahl_parameterzeilen)
        return;
    setze_festen_text(f, zeile, festwerttext_der_zeile(zeile, wert));
}

void setze_festtext(Formelbereich& f, int zeile, std::string_view text) {
    setze_festen_text(f, zeile, als_wstring(text));
}

void setze_textlaenge(Formelbereich& f, int n) {
    for (int zeile = 1; zeile <= anzahl_parameterzeilen; ++zeile)
        box_von(f, zeile)->SetTextLimit(static_cast<unsigned long>(n < 0 ? 0 : n));
}

std::string text_von(Formelbereich& f, int zeile) {
    WTextBox* box = box_von(f, zeile);
    return box == nullptr ? std::string() : box->GetText().qt().toStdString();
}

bool hat_text(Formelbereich& f, int zeile) {
    WTextBox* box = box_von(f, zeile);
    return box != nullptr && !box->GetText().IsEmpty();
}

void setze_text(Formelbereich& f, int zeile, std::string_view text) {
    if (WTextBox* box = box_von(f, zeile))
        box->SetText(als_wstring(text));
}

void sperre_eingabefeld(Formelbereich& f, int zeile) {
    WTextBox* box = box_von(f, zeile);
    if (box == nullptr || zeile == ergebniszeile)
        return;
    box->SetReadOnly(true);
    box->SetBackColor(hellgrau);
}

void zeige_zeile(Formelbereich& f, int zeile, bool sichtbar) {
    if (WLabel* label = label_von(f, zeile))
        label->SetVisible(sichtbar);
    if (WTextBox* box = box_von(f, zeile))
        box->SetVisible(sichtbar);
    if (WPictureBox* icon = icon_von(f, zeile))
        icon->SetVisible(sichtbar);
}

int option_von(const Formelbereich& f) {
    return f.aktuelle_option;
}
bool vorzeichen_plus_von(const Formelbereich& f) {
    return f.vorzeichen_plus;
}
bool symbole_neu_von(const Formelbereich& f) {
    return f.symbole_neu;
}
bool zeilen_neu_von(const Formelbereich& f) {
    return f.zeilen_neu;
}
bool einrichtung_steht_von(const Formelbereich& f) {
    return f.einrichtung_steht;
}
