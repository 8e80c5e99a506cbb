// The shared driver behind the compact form: the common course of a selection routine and of a
// calculation, written once from the public steps.
#include "formula_core/gruppe.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace {

// The guarded block of a calculation runs only if symbole_neu is set when the block starts; its first
// Greek label clears the flag, and the rest of the block must still run.
class Block {
  public:
    explicit Block(Formelbereich& f) : form_(f) {}
    bool laeuft() {
        if (!begonnen_) {
            laeuft_ = symbole_neu_von(form_);
            begonnen_ = true;
        }
        return laeuft_;
    }

  private:
    Formelbereich& form_;
    bool begonnen_ = false;
    bool laeuft_ = false;
};

void schreibe_label(Formelbereich& f, const Label& l) {
    std::string text = std::string(l.name) + l.einheit;
    if (l.symbol != nullptr && l.versatz != 0) {
        setze_label(f, l.zeile, text);
        zeige_zeilensymbol(f, l.zeile, l.symbol, l.versatz);
    } else if (l.symbol != nullptr) {
        setze_label_mit_symbol(f, l.zeile, l.symbol, text);
    } else {
        setze_label(f, l.zeile, text);
    }
}

void schreibe_hinweis(Formelbereich& f, const Hinweis& h) {
    zeige_label(f, h.zeile, true);
    setze_label(f, h.zeile, h.text);
}

// The constants in their read-only rows; a key's run finds them standing (einrichtung_steht).
void schreibe_festwerte(Formelbereich& f, std::initializer_list<Festwert> festwerte) {
    if (einrichtung_steht_von(f))
        return;
    for (const Festwert& w : festwerte) {
        if (w.text != nullptr) {
            setze_festtext(f, w.zeile, w.text);
        } else {
            setze_festwert(f, w.zeile, w.wert);
        }
    }
}

// The common course of a calculation, with its labels given apart so that they may come from a
// list built at run time (rechne_zeilen) as well as from the group's own braces.
void rechne_mit_labels(Formelbereich& f, const Berechnung& b, std::span<const Label> labels) {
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
    schreibe_festwerte(f, b.festwerte);
    // A hint is written on every run, a key's too: a hook may have hidden its row.
    for (const Hinweis& h : b.hinweise) {
        if (h.im_block && !block.laeuft())
            continue;
        schreibe_hinweis(f, h);
    }
    if (b.vor_dem_lesen != nullptr)
        b.vor_dem_lesen(f);

    if (b.formel == nullptr)
        return;
    const Ergebnis wert = b.formel(lies_eingaben(f));
    if (!wert) {
        verwirf_ergebnis(f);
        return;
    }
    schliesse_berechnung_ab(f, *wert);
}

}  // namespace

namespace {
// The labels of quantities on rows 1, 2, ... (at most seven) and the result row, then the group's
// further labels.
std::vector<Label> zeilenlabels(const Berechnung& b) {
    std::vector<Label> labels;
    int zeile = 1;
    for (const Groesse& g : b.zeilen) {
        if (zeile > anzahl_parameterzeilen)
            break;
        labels.push_back(b.zeilen_im_block ? im_block(zeile, g) : auf(zeile, g));
        ++zeile;
    }
    if (b.ergebnis.name != nullptr)
        labels.push_back(b.zeilen_im_block ? im_block(ergebniszeile, b.ergebnis)
                                           : auf(ergebniszeile, b.ergebnis));
    labels.insert(labels.end(), b.labels.begin(), b.labels.end());
    return labels;
}
}  // namespace

Eingaben::Eingaben(std::initializer_list<double> werte, bool plus) : plus_(plus) {
    int zeile = 1;
    for (double w : werte) {
        if (!gilt(zeile))
            break;
        werte_[zeile] = w;
        text_[zeile] = true;
        ++zeile;
    }
}

Eingaben lies_eingaben(Formelbereich& f) {
    Eingaben e;
    for (int zeile = 1; zeile <= ergebniszeile; ++zeile) {
        // An empty box reads 0, as a missing one does: it is read once, for whether it holds text.
        e.text_[zeile] = hat_text(f, zeile);
        e.werte_[zeile] = e.text_[zeile] ? lies_parameter(f, zeile) : 0;
    }
    e.plus_ = vorzeichen_plus_von(f);
    return e;
}

void rechne(Formelbereich& f, const Berechnung& b) {
    // A key's run finds the labels standing as the choice's run wrote them (einrichtung_steht).
    if (einrichtung_steht_von(f)) {
        rechne_mit_labels(f, b, {});
        return;
    }
    if (b.zeilen.size() == 0 && b.ergebnis.name == nullptr) {
        rechne_mit_labels(f, b, std::span<const Label>(b.labels.begin(), b.labels.size()));
        return;
    }
    const std::vector<Label> labels = zeilenlabels(b);
    rechne_mit_labels(f, b, labels);
}

void rechne_zeilen(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, Formel formel, Vorzeichen vorzeichen) {
    rechne(
        f,
        {.bild = bild, .vorzeichen = vorzeichen, .zeilen = zeilen, .ergebnis = ergebnis, .formel = formel});
}

void rechne_zeilen(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, std::initializer_list<Festwert> festwerte, Formel formel,
                   Vorzeichen vorzeichen) {
    rechne(f, {.bild = bild,
               .vorzeichen = vorzeichen,
               .zeilen = zeilen,
               .ergebnis = ergebnis,
               .festwerte = festwerte,
               .formel = formel});
}

void rechne_zeilen_im_block(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                            const Groesse& ergebnis, Formel formel,
                            std::initializer_list<Festwert> festwerte) {
    rechne(f, {.bild = bild,
               .zeilen = zeilen,
               .ergebnis = ergebnis,
               .zeilen_im_block = true,
               .festwerte = festwerte,
               .formel = formel});
}

void rechne_zeilen_mit_hinweis(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                               const Groesse& ergebnis, Hinweis hinweis, Formel formel) {
    rechne(f,
           {.bild = bild, .zeilen = zeilen, .ergebnis = ergebnis, .hinweise = {hinweis}, .formel = formel});
}

void sperre_bei_text(Formelbereich& f, std::initializer_list<int> wenn, std::initializer_list<int> gesperrt) {
    for (int zeile : wenn) {
        if (hat_text(f, zeile)) {
            for (int z : gesperrt) sperre_eingabefeld(f, z);
            return;
        }
    }
}

void zeige_grundformel(Formelbereich& f, Bild bild, const char* hinweis,
                       std::initializer_list<Hinweis> weitere) {
    verberge_eingabezeilen(f);
    zeige_formelbereich(f);
    zeige_formelbild(f, bild.typ, bild.schluessel);
    schreibe_hinweis(f, {1, hinweis});
    for (const Hinweis& h : weitere) schreibe_hinweis(f, h);
}

void zeige_bild(Formelbereich& f, Bild bild) {
    zeige_formelbild(f, bild.typ, bild.schluessel);
    verberge_eingabezeilen(f);
}

namespace {
// The options' captions, a Greek letter drawn over its blanks where an option has one.
void schreibe_optionen(Formelbereich& f, std::initializer_list<Option> optionen) {
    int k = 1;
    for (const Option& o : optionen) {
        if (o.symbol != nullptr) {
            std::string beschriftung = o.beschriftung;
            setze_option_mit_symbol(f, k, beschriftung, o.symbol);
        } else {
            setze_optionstext(f, k, o.beschriftung);
        }
        ++k;
    }
}
}  // namespace

void waehle(Formelbereich& f, const Auswahl& a) {
    const int option = option_von(f);
    const int anzahl = static_cast<int>(a.optionen.size());
    const bool gueltig = option >= 1 && option <= anzahl;

    // A renewal of the rows empties them; the options' set-up right after it need not again.
    const bool zeilen_eingerichtet = zeilen_neu_von(f);
    if (zeilen_eingerichtet) {
        int zeilen = a.zeilen;
        const int je_option = static_cast<int>(a.zeilen_je_option.size());
        if (option >= 1 && option <= je_option)
            zeilen = a.zeilen_je_option.begin()[option - 1];
        richte_eingabezeilen_ein(f, zeilen);
    }
    if (!einrichtung_steht_von(f))
        bereite_optionen_vor(f, anzahl, zeilen_eingerichtet);
    if (a.vorzeichen_alle)
        zeige_vorzeichen(f, true);
    if (!einrichtung_steht_von(f))
        schreibe_optionen(f, a.optionen);
    if (!gueltig)
        return;

    const Option& gewaehlt = a.optionen.begin()[option - 1];
    if (gewaehlt.variante != nullptr) {
        gewaehlt.variante(f);
    } else if (gewaehlt.bild.typ != 0 || *gewaehlt.bild.schluessel != '\0') {
        zeige_bild(f, gewaehlt.bild);
    }
}
