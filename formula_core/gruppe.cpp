// The shared driver behind the compact form: the common course of a selection routine and of a
// calculation, written once from the public steps.
#include "formula_core/gruppe.h"

#include <array>
#include <span>
#include <string>

namespace {

// The guarded block of a calculation runs only if symbole_neu is set when the block starts; its first
// Greek label clears the flag, and the rest of the block must still run.
class Block {
  public:
    explicit Block(Form1_Numarel& f) : form_(f) {}
    bool laeuft() {
        if (!begonnen_) {
            laeuft_ = symbole_neu_von(form_);
            begonnen_ = true;
        }
        return laeuft_;
    }

  private:
    Form1_Numarel& form_;
    bool begonnen_ = false;
    bool laeuft_ = false;
};

void schreibe_label(Form1_Numarel& f, const Label& l) {
    std::string text = std::string(l.name) + l.einheit;
    if (l.symbol != nullptr) {
        setze_label_mit_symbol(f, l.zeile, l.symbol, text);
    } else {
        setze_label(f, l.zeile, text);
    }
}

void schreibe_hinweis(Form1_Numarel& f, const Hinweis& h) {
    zeige_label(f, h.zeile, true);
    setze_label(f, h.zeile, h.text);
}

// The common course of a calculation, with its labels given apart so that they may come from a
// list built at run time (rechne_zeilen) as well as from the group's own braces.
void rechne_mit_labels(Form1_Numarel& f, const Berechnung& b, std::span<const Label> labels) {
    if (b.vorzeichen == Vorzeichen::zeigen)
        zeige_vorzeichen(f, true);
    zeige_formelbild(f, b.bild.typ, b.bild.schluessel);
    if (b.vorzeichen == Vorzeichen::verbergen)
        zeige_vorzeichen(f, false);

    Block block(f);
    for (const Label& l : labels) {
        if (l.im_block && !block.laeuft())
            continue;
        schreibe_label(f, l);
    }
    for (const Festwert& w : b.festwerte) {
        if (w.text != nullptr) {
            setze_festtext(f, w.zeile, w.text);
        } else {
            setze_festwert(f, w.zeile, w.wert);
        }
    }
    for (const Hinweis& h : b.hinweise) {
        if (h.im_block && !block.laeuft())
            continue;
        schreibe_hinweis(f, h);
    }
    if (b.sperre != nullptr)
        b.sperre(f);

    if (b.formel == nullptr)
        return;
    const Ergebnis wert = b.formel(Eingaben(f));
    if (!wert) {
        verwirf_ergebnis(f);
        return;
    }
    schliesse_berechnung_ab(f, *wert);
}

}  // namespace

void rechne(Form1_Numarel& f, const Berechnung& b) {
    rechne_mit_labels(f, b, std::span<const Label>(b.labels.begin(), b.labels.size()));
}

void rechne_zeilen(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen, const Groesse& ergebnis,
                   Ergebnis (*formel)(const Eingaben&), Vorzeichen vorzeichen) {
    rechne_zeilen(f, bild, zeilen, ergebnis, {}, formel, vorzeichen);
}

namespace {
// The labels of quantities on rows 1, 2, ... and the result row, as `auf` writes them.
struct Zeilenlabels {
    Zeilenlabels(std::initializer_list<Groesse> zeilen, const Groesse& ergebnis) {
        constexpr std::size_t parameterzeilen = 7;
        for (const Groesse& g : zeilen) {
            if (anzahl == parameterzeilen)
                break;
            labels[anzahl] = auf(static_cast<int>(anzahl) + 1, g);
            ++anzahl;
        }
        labels[anzahl++] = auf(ergebniszeile, ergebnis);
    }
    std::span<const Label> alle() const { return {labels.data(), anzahl}; }
    std::array<Label, 8> labels{};
    std::size_t anzahl = 0;
};
}  // namespace

void rechne_zeilen(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen, const Groesse& ergebnis,
                   std::initializer_list<Festwert> festwerte, Ergebnis (*formel)(const Eingaben&),
                   Vorzeichen vorzeichen) {
    const Zeilenlabels labels(zeilen, ergebnis);
    rechne_mit_labels(f, {.bild = bild, .vorzeichen = vorzeichen, .festwerte = festwerte, .formel = formel},
                      labels.alle());
}

void rechne_zeilen_mit_hinweis(Form1_Numarel& f, Bild bild, std::initializer_list<Groesse> zeilen,
                               const Groesse& ergebnis, Hinweis hinweis, Ergebnis (*formel)(const Eingaben&)) {
    const Zeilenlabels labels(zeilen, ergebnis);
    rechne_mit_labels(f, {.bild = bild, .hinweise = {hinweis}, .formel = formel}, labels.alle());
}

void zeige_grundformel(Form1_Numarel& f, Bild bild, const char* hinweis,
                       std::initializer_list<Hinweis> weitere) {
    verberge_eingabezeilen(f);
    zeige_formelbereich(f);
    zeige_formelbild(f, bild.typ, bild.schluessel);
    schreibe_hinweis(f, {1, hinweis});
    for (const Hinweis& h : weitere) schreibe_hinweis(f, h);
}

void zeige_bild(Form1_Numarel& f, Bild bild) {
    zeige_formelbild(f, bild.typ, bild.schluessel);
    verberge_eingabezeilen(f);
}

void waehle(Form1_Numarel& f, const Auswahl& a) {
    const int option = option_von(f);
    const int anzahl = static_cast<int>(a.optionen.size());
    const bool gueltig = option >= 1 && option <= anzahl;

    if (zeilen_neu_von(f)) {
        int zeilen = a.zeilen;
        const int je_option = static_cast<int>(a.zeilen_je_option.size());
        if (option >= 1 && option <= je_option)
            zeilen = a.zeilen_je_option.begin()[option - 1];
        richte_eingabezeilen_ein(f, zeilen);
    }
    bereite_optionen_vor(f, anzahl);
    if (a.vorzeichen_alle)
        zeige_vorzeichen(f, true);

    int k = 1;
    for (const Option& o : a.optionen) {
        if (o.symbol != nullptr) {
            std::string beschriftung = o.beschriftung;
            setze_option_mit_symbol(f, k, beschriftung, o.symbol);
        } else {
            setze_optionstext(f, k, o.beschriftung);
        }
        ++k;
    }
    if (!gueltig)
        return;

    const Option& gewaehlt = a.optionen.begin()[option - 1];
    if (gewaehlt.variante != nullptr) {
        gewaehlt.variante(f);
    } else if (gewaehlt.bild.typ != 0 || *gewaehlt.bild.schluessel != '\0') {
        zeige_bild(f, gewaehlt.bild);
    }
}

Ergebnis summe(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return a + b;
}

Ergebnis differenz(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return a - b;
}

Ergebnis produkt(const Eingaben& e) {
    const double a = e[1];
    const double b = e[2];
    return a * b;
}

Ergebnis quotient(const Eingaben& e) {
    const double zaehler = e[1];
    const double nenner = e[2];
    return zaehler / nenner;
}
